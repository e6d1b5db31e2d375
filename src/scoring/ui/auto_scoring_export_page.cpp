#include "scoring/ui/auto_scoring_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <string>

#include "foundation/message_dialog.h"
#include "league/lifecycle/open_league.h"
#include "scoring/front_desk_export.h"
#include "scoring/night_options.h"
#include "scoring/scoring_settings.h"
#include "scoring/ui/auto_scoring_kit.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

using namespace auto_scoring;

void TfrmAutoScoring2::BuildExportPage() {
  auto* grid = new QGridLayout(pgExport);
  lblWeek = new QLabel(pgExport);
  lblWeek->setObjectName("lblWeek");
  lblWeekStatus = new QLabel(pgExport);
  lblWeekStatus->setObjectName("lblWeekStatus");
  btnExport = MakeToolButton(pgExport, "btnExport", "Export to Front Desk",
                             "Send the line-up of the night to the scoring system");
  ShiftBox = Group(pgExport, "ShiftBox", "Shift/Squad");
  auto* sl = new QVBoxLayout(ShiftBox);
  cbShift = new QComboBox(ShiftBox);
  cbShift->setObjectName("cbShift");
  sl->addWidget(cbShift);
  cbLanes = Choices(pgExport, "cbLanes",
                    {"Export all lanes to front desk", "Export from first through last pair used",
                     "Export only pairs with bowlers"});
  grid->addWidget(lblWeek, 0, 0, 1, 2);
  grid->addWidget(btnExport, 0, 2);
  grid->addWidget(lblWeekStatus, 1, 0, 1, 3);
  grid->addWidget(ShiftBox, 2, 0);
  grid->addWidget(cbLanes, 2, 1);
  lblAMF = new QLabel(QStringLiteral("Event code"), pgExport);
  edAMF = new QLineEdit(pgExport);
  edAMF->setObjectName("edAMF");
  edAMF->setMaxLength(3);
  grid->addWidget(lblAMF, 1, 2);
  grid->addWidget(edAMF, 2, 2);

  GroupBox4 = Group(pgExport, "GroupBox4", "Bowling options");
  auto* bl = new QVBoxLayout(GroupBox4);
  ckSplits = MakeCheckBox(GroupBox4, "ckSplits", "Splits count as strikes");
  ckStrike369 = MakeCheckBox(GroupBox4, "ckStrike369", "Automatic strike in 3, 6, 9");
  ck10 = MakeCheckBox(GroupBox4, "ck10", "Regular Bowling");
  ck9 = MakeCheckBox(GroupBox4, "ck9", "9-pin No-Tap");
  ck8 = MakeCheckBox(GroupBox4, "ck8", "8-pin No-Tap");
  ckSpeedBowling = MakeCheckBox(GroupBox4, "ckSpeedBowling", "Speed Bowling");
  for (QWidget* w :
       std::initializer_list<QWidget*>{ckSplits, ckStrike369, ck10, ck9, ck8, ckSpeedBowling})
    bl->addWidget(w);
  grid->addWidget(GroupBox4, 3, 0);

  auto* consoles = Group(pgExport, "gbConsoles", "Lanes and consoles");
  auto* cl = new QGridLayout(consoles);
  ckAutoPrint = MakeCheckBox(consoles, "ckAutoPrint", "Auto-Print Scoresheets ");
  ckAddDelete = MakeCheckBox(consoles, "ckAddDelete", "Allow delete/add extra bowlers");
  ckModify = MakeCheckBox(consoles, "ckModify", "Allow edit names, ave && HDCP");
  ckSameLane = MakeCheckBox(consoles, "ckSameLane", "Bowl all frames on same lane");
  ckUseNicknames = MakeCheckBox(consoles, "ckUseNicknames", "Send Nicknames to the lanes");
  ckMI = MakeCheckBox(consoles, "ckMI", "Include middle initial");
  ckGame_Switch = MakeCheckBox(consoles, "ckGame_Switch", "Change starting lane each game");
  ckEnableKeyboard = MakeCheckBox(consoles, "ckEnableKeyboard", "Disable the console keyboards");
  ckPairMode = MakeCheckBox(consoles, "ckPairMode", "Bowl in normal PAIR mode");
  ckDummy = MakeCheckBox(consoles, "ckDummy", "Diagnostics: Create dummy IMPORT file");
  lstFrames_Each = new QSpinBox(consoles);
  lstFrames_Each->setObjectName("lstFrames_Each");
  lstFrames_Each->setRange(1, 10);
  cbGraphics = Choices(consoles, "cbGraphics",
                       {"Default as set from front desk", "Exciters ON", "Exciters OFF",
                        "Bowler has control of exciters"});
  int row = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{ckAutoPrint, ckAddDelete, ckModify, ckSameLane,
                                                    ckUseNicknames, ckMI, ckGame_Switch,
                                                    ckEnableKeyboard, ckPairMode, ckDummy})
    cl->addWidget(w, row++, 0, 1, 2);
  cl->addWidget(new QLabel(QStringLiteral("Frames each time up"), consoles), row, 0);
  cl->addWidget(lstFrames_Each, row++, 1);
  cl->addWidget(cbGraphics, row, 0, 1, 2);
  grid->addWidget(consoles, 3, 1, 2, 1);

  auto* movement = Group(pgExport, "gbMovement", "Lane movement");
  auto* ml = new QGridLayout(movement);
  lstMovement = new QComboBox(movement);
  lstMovement->setObjectName("lstMovement");
  for (const char* m : kMovementChoices) lstMovement->addItem(QString::fromLatin1(m));
  lstNumGames = Numbers(movement, "lstNumGames");
  lstPairs = Numbers(movement, "lstPairs");
  ckSwapPairs = MakeCheckBox(movement, "ckSwapPairs", "Swap even/odd lanes");
  ml->addWidget(lstMovement, 0, 0, 1, 2);
  lblNumGames = new QLabel(QStringLiteral("Games on each pair"), movement);
  lblPairs = new QLabel(QStringLiteral("Pairs to move"), movement);
  ml->addWidget(lblNumGames, 1, 0);
  ml->addWidget(lstNumGames, 1, 1);
  ml->addWidget(lblPairs, 2, 0);
  ml->addWidget(lstPairs, 2, 1);
  ml->addWidget(ckSwapPairs, 3, 0, 1, 2);
  grid->addWidget(movement, 4, 0);

  gbMessages = Group(pgExport, "gbMessages", "Messages");
  auto* gl = new QGridLayout(gbMessages);
  edFDmsg = new QLineEdit(gbMessages);
  edFDmsg->setObjectName("edFDmsg");
  edFDmsg->setMaxLength(255);
  edBLRmsg = new QLineEdit(gbMessages);
  edBLRmsg->setObjectName("edBLRmsg");
  edBLRmsg->setMaxLength(255);
  ckBlrMsgPractice = MakeCheckBox(gbMessages, "ckBlrMsgPractice", "During practice");
  ckBlrMsgGame1 = MakeCheckBox(gbMessages, "ckBlrMsgGame1", "Game 1");
  ckBlrMsgEndGame = MakeCheckBox(gbMessages, "ckBlrMsgEndGame", "End of each game");
  ckBlrMsgEndNight = MakeCheckBox(gbMessages, "ckBlrMsgEndNight", "End of the night");
  gl->addWidget(new QLabel(QStringLiteral("To the front desk:"), gbMessages), 0, 0);
  gl->addWidget(edFDmsg, 0, 1, 1, 4);
  gl->addWidget(new QLabel(QStringLiteral("To the bowlers:"), gbMessages), 1, 0);
  gl->addWidget(edBLRmsg, 1, 1, 1, 4);
  gl->addWidget(ckBlrMsgPractice, 2, 1);
  gl->addWidget(ckBlrMsgGame1, 2, 2);
  gl->addWidget(ckBlrMsgEndGame, 2, 3);
  gl->addWidget(ckBlrMsgEndNight, 2, 4);
  grid->addWidget(gbMessages, 5, 0, 1, 3);
  grid->setRowStretch(6, 1);
}

void TfrmAutoScoring2::ExportClicked() {
  if (LeagueNameTooLong(ScoringSettings(), OpenLeague().LeaguePath)) {
    ShowDialog(
        "The length of the filename is over 8 characters. The scoring system does not "
        "support this. You should need to copy && rename this league before using the "
        "automatic scoring functions.",
        kKindWarning, kBtnOk);
    if (ShowDialog("The filename can be truncated to 8 characters. It will probably work OK. "
                   "Should I do that and continue?",
                   kKindQuestion, kBtnYes | kBtnCancel) != kResultYes)
      return;
  }
  ExportToFrontDesk(true, std::max(cbShift->currentIndex(), 0));
}

}  // namespace nrx

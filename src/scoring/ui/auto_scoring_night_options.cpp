#include "scoring/ui/auto_scoring_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "league/files/league_settings.h"
#include "league/lifecycle/league_access.h"
#include "scoring/front_desk_export.h"
#include "scoring/import_options.h"
#include "scoring/lineup_export.h"
#include "scoring/night_options.h"
#include "scoring/recap_data.h"
#include "scoring/score_import_run.h"
#include "scoring/scoring_bridge.h"
#include "scoring/scoring_settings.h"
#include "scoring/ui/auto_scoring_kit.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

using namespace auto_scoring;

namespace opt = lineup_option;

namespace {

bool Yes(const std::string& flag) {
  return flag == "Y";
}

}  // namespace

void TfrmAutoScoring2::SetOption(std::int32_t bit, bool on) {
  std::int32_t& word = RecapData().OptionWord;
  word = on ? (word | bit) : (word & ~bit);
}

void TfrmAutoScoring2::SetBowlingKind(std::int32_t kind) {
  std::int32_t& word = RecapData().OptionWord;
  word = (word & ~opt::KindMask) | kind;
  ShowExportOptions();
}

void TfrmAutoScoring2::ConnectHandlers() {
  TLeagueScoringSettings& ini = LeagueSettings().Scoring;
  auto flag = [this](QCheckBox* box, std::int32_t bit) {
    connect(box, &QCheckBox::toggled, this, [this, bit](bool on) { SetOption(bit, on); });
  };
  auto iniFlag = [this](QCheckBox* box, bool& field) {
    connect(box, &QCheckBox::toggled, this, [&field](bool on) { field = on; });
  };
  flag(ckSplits, opt::SplitsAsStrikes);
  flag(ckStrike369, opt::Strike369);
  flag(ckUseNicknames, opt::Nicknames);
  flag(ckMI, opt::MiddleInitial);
  flag(ckFoul, opt::FoulLights);
  flag(ckAutoAssign, opt::AutoStart);
  // The line-up carries the league's own auto-print flag; the option word's bit is left as
  // the scoring system's capabilities set it.
  iniFlag(ckAutoPrint, ini.AutoPrintScoresheets);
  iniFlag(ckModify, ini.AllowModifyHdcp);
  iniFlag(ckGame_Switch, ini.GameSwitch);
  iniFlag(ckEnableKeyboard, ini.EnableKeyboard);
  iniFlag(ckStopAfterEachGame, ini.StopAfterEachGame);
  iniFlag(ckPracticePinsetters, ini.OnAfterPractice);
  iniFlag(ckPinsettersOFF, ini.OnWhenMoving);
  iniFlag(ckBlrMsgPractice, ini.BlrMsgPractice);
  iniFlag(ckBlrMsgGame1, ini.BlrMsgGame1);
  iniFlag(ckBlrMsgEndGame, ini.BlrMsgEndGame);
  iniFlag(ckBlrMsgEndNight, ini.BlrMsgEndNight);
  connect(ckAddDelete, &QCheckBox::toggled, this,
          [](bool on) { LeagueSettings().Scoring.AllowDeleteNames = on; });
  connect(ckSameLane, &QCheckBox::toggled, this, [this](bool on) {
    LeagueSettings().Scoring.AllFramesSameLane = on;
    SetOption(opt::SameLane, on);
  });
  connect(ckPairMode, &QCheckBox::toggled, this, [this](bool on) {
    TLeagueScoringSettings& s = LeagueSettings().Scoring;
    s.PairMode = on;
    if (on && !filling_) {
      s.AllFramesSameLane = false;
      SetOption(opt::SameLane, false);
      s.GameSwitch = false;
    }
    if (!filling_) ShowExportOptions();
  });
  connect(ckShadow, &QCheckBox::toggled, this,
          [](bool on) { LineupRunOptions().ShadowPractice = on; });
  connect(ckPracticeTime, &QCheckBox::toggled, this,
          [](bool on) { LineupRunOptions().ShowPracticeTime = on; });
  connect(ckDummy, &QCheckBox::toggled, this, [](bool on) { DummyExportFile() = on; });
  connect(ck10, &QCheckBox::clicked, this, [this] { SetBowlingKind(0); });
  connect(ck9, &QCheckBox::clicked, this, [this] { SetBowlingKind(opt::NinePin); });
  connect(ck8, &QCheckBox::clicked, this, [this] { SetBowlingKind(opt::EightPin); });
  connect(ckSpeedBowling, &QCheckBox::clicked, this,
          [this](bool on) { SetBowlingKind(on ? opt::SpeedBowling : 0); });
  connect(lstFrames_Each, &QSpinBox::valueChanged, this,
          [](int v) { LeagueSettings().Scoring.FramesEachTimeUp = static_cast<std::uint8_t>(v); });
  auto byte = [this](QComboBox* box, std::uint8_t& field) {
    connect(box, &QComboBox::currentIndexChanged, this,
            [&field](int i) { field = static_cast<std::uint8_t>(std::max(i, 0)); });
  };
  byte(cbGraphics, ini.LaneGraphics);
  byte(cbAges, ini.AnimationAges);
  byte(cbMood, ini.AnimationMood);
  byte(cbSexes, ini.AnimationSexes);
  connect(cbPracticeBefore, &QComboBox::currentIndexChanged, this,
          [](int i) { LeagueSettings().Scoring.PracticeBefore = i == 1; });
  connect(cbPracticeType, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (filling_) return;
    const char unit = PracticeUnitAt(i);
    LineupRunOptions().PracticeUnit = unit;
    RecapData().Scoring.OptionBytes[0] = static_cast<std::uint8_t>(unit);
    ScoringSettings().Practice_Type = std::string(1, unit);
  });
  connect(edPractice, &QSpinBox::valueChanged, this, [this](int v) {
    if (filling_) return;
    RecapData().Scoring.OptionValue = v;
    ScoringSettings().Practice_Time = v;
  });
  connect(cbLanesOFF, &QComboBox::currentIndexChanged, this,
          [](int i) { LineupRunOptions().PinsettersOff = i; });
  connect(cbMonitorsOFF, &QComboBox::currentIndexChanged, this,
          [](int i) { LineupRunOptions().MonitorsOff = i; });
  auto movementChanged = [this] {
    if (filling_) return;
    TLaneMovement m = LeagueLaneMovement();
    m.Kind = std::max(lstMovement->currentIndex(), 0);
    m.GamesEachPair = lstNumGames->currentIndex() + 1;
    m.PairsToMove = lstPairs->currentIndex() + 1;
    m.SwapEvenOdd = ckSwapPairs->isChecked();
    SetLeagueLaneMovement(m);
    ShowExportOptions();
  };
  connect(lstMovement, &QComboBox::currentIndexChanged, this, movementChanged);
  connect(lstNumGames, &QComboBox::currentIndexChanged, this, movementChanged);
  connect(lstPairs, &QComboBox::currentIndexChanged, this, movementChanged);
  connect(ckSwapPairs, &QCheckBox::toggled, this, movementChanged);
  connect(edFDmsg, &QLineEdit::textEdited, this,
          [](const QString& t) { LeagueSettings().Scoring.FrontDeskMessage = FromQString(t); });
  connect(edBLRmsg, &QLineEdit::textEdited, this,
          [](const QString& t) { LeagueSettings().Scoring.BowlerMessage = FromQString(t); });
  connect(btnExport, &QPushButton::clicked, this, &TfrmAutoScoring2::ExportClicked);
}

void TfrmAutoScoring2::ShowExportOptions() {
  filling_ = true;
  TLeagueScoringSettings& ini = LeagueSettings().Scoring;
  const TScoringSettings& sys = ScoringSettings();
  TRecapData& d = RecapData();
  const bool modern = InterfaceCarriesExtras();
  if (!modern) {
    cbLanes->setCurrentIndex(0);
    SettleForOlderInterface(ini, d);
  }
  cbLanes->setEnabled(modern);
  ckMI->setVisible(modern);
  gbMessages->setVisible(modern);
  gbKiosk->setVisible(modern);
  // Light blue boxes on an interface that carries them, silver otherwise.
  const QString boxColour = modern ? QStringLiteral("#B0EDFF") : QStringLiteral("silver");
  for (QWidget* w : std::initializer_list<QWidget*>{gbMessages, gbKiosk, cbLanes})
    w->setStyleSheet(QStringLiteral("background-color: ") + boxColour);

  const bool canStay = Yes(sys.SameLane);
  SettlePairMode(canStay, ini, d);
  ckPairMode->setChecked(ini.PairMode);
  ckSameLane->setChecked(ini.AllFramesSameLane);
  lstFrames_Each->setValue(std::max<int>(1, ini.FramesEachTimeUp));
  for (QWidget* w : std::initializer_list<QWidget*>{ckPairMode, ckSameLane, lstFrames_Each})
    w->setEnabled(canStay);
  ckGame_Switch->setVisible(canStay);
  ckGame_Switch->setChecked(ini.GameSwitch);

  ckAutoPrint->setChecked(ini.AutoPrintScoresheets);
  ckModify->setChecked(ini.AllowModifyHdcp);
  ckEnableKeyboard->setChecked(ini.EnableKeyboard);
  ckStopAfterEachGame->setChecked(ini.StopAfterEachGame);
  ckPracticePinsetters->setChecked(ini.OnAfterPractice);
  ckPinsettersOFF->setChecked(ini.OnWhenMoving);
  cbGraphics->setVisible(sys.Exciter_Control);
  cbGraphics->setCurrentIndex(ini.LaneGraphics < 4 ? ini.LaneGraphics : 0);
  cbAges->setCurrentIndex(ini.AnimationAges < 5 ? ini.AnimationAges : 0);
  cbMood->setCurrentIndex(ini.AnimationMood < 4 ? ini.AnimationMood : 0);
  cbSexes->setCurrentIndex(ini.AnimationSexes < 3 ? ini.AnimationSexes : 0);
  edFDmsg->setEnabled(sys.Front_Desk_Message);
  edBLRmsg->setEnabled(sys.Boiwler_Message);
  edFDmsg->setText(ToQString(ini.FrontDeskMessage));
  edBLRmsg->setText(ToQString(ini.BowlerMessage));
  ckBlrMsgPractice->setChecked(ini.BlrMsgPractice);
  ckBlrMsgGame1->setChecked(ini.BlrMsgGame1);
  ckBlrMsgEndGame->setChecked(ini.BlrMsgEndGame);
  ckBlrMsgEndNight->setChecked(ini.BlrMsgEndNight);

  ckDummy->setVisible(Program().DebugMode);
  ckStrike369->setVisible(StrToLongInt(sys.Auto_Strike) > 0);
  ckSplits->setVisible(StrToLongInt(sys.Splits) > 0);
  ckSpeedBowling->setVisible(Yes(sys.Speed_Bowling));
  const bool noTap = StrToLongInt(sys.Xpin_No_Tap) > 0;
  for (QCheckBox* b : {ck10, ck9, ck8}) b->setVisible(noTap);
  ckFoul->setVisible(Yes(sys.Foul_Lights));
  ckAutoPrint->setVisible(Yes(sys.Auto_Print));
  ckAutoAssign->setVisible(Yes(sys.Auto_Start));
  const bool practice = Yes(sys.Practice);
  for (QWidget* w :
       std::initializer_list<QWidget*>{lblPractice, edPractice, cbPracticeType, cbPracticeBefore})
    w->setVisible(practice);
  cbLanesOFF->setCurrentIndex(std::clamp(LineupRunOptions().PinsettersOff, 0, 14));
  cbMonitorsOFF->setCurrentIndex(std::clamp(LineupRunOptions().MonitorsOff, 0, 14));
  SettleLaneRights(sys, ini);
  ckAddDelete->setVisible(Yes(sys.DeleteOK));
  ckAddDelete->setChecked(ini.AllowDeleteNames);
  ckModify->setVisible(Yes(sys.EditInfo));
  ckModify->setChecked(ini.AllowModifyHdcp);

  cbPracticeType->setCurrentIndex(SettlePracticeUnit(d));
  cbPracticeBefore->setCurrentIndex(ini.PracticeBefore ? 1 : 0);
  edPractice->setValue(std::clamp<int>(d.Scoring.OptionValue, 0, 99));

  const bool chosen = Program().LeagueDefaults.ScoringSystem != 0;
  EnableButton(btnExport, chosen && !LeagueIsOver());
  GroupBox4->setEnabled(chosen);

  const std::int32_t w = d.OptionWord;
  if (Program().LeagueDefaults.ScoringSystem == kAmfBoss)
    d.OptionWord |= import_option::IgnoreIdNumbers;
  ckFoul->setChecked((w & opt::FoulLights) != 0);
  ckAutoAssign->setChecked((w & opt::AutoStart) != 0);
  ckUseNicknames->setChecked((w & opt::Nicknames) != 0);
  ckSplits->setChecked((w & opt::SplitsAsStrikes) != 0);
  ckStrike369->setChecked((w & opt::Strike369) != 0);
  ckMI->setChecked((d.OptionWord & opt::MiddleInitial) != 0);
  const std::int32_t kind = w & opt::KindMask;
  ck9->setChecked(kind == opt::NinePin);
  ck8->setChecked(kind == opt::EightPin);
  ckSpeedBowling->setChecked(kind == opt::SpeedBowling);
  ckNoSubs->setChecked((w & 0x8000) != 0);
  ckReorder->setChecked((w & import_option::ReorderRosters) != 0);
  ckInteractive->setChecked((w & 0x400000) != 0);
  ckIgnoreID->setChecked((d.OptionWord & import_option::IgnoreIdNumbers) != 0);
  ckMakeAverage->setEnabled(MayMakeAveragesFromHandicap());
  GroupBox2->setEnabled(chosen);
  // The special import reads files through the score import engine.
  for (QPushButton* b : {btnSelectFile, btnImportSelected, btnPreProcess})
    EnableButton(b, chosen && ScoreImportEngineInstalled());
  ck10->setChecked(kind != opt::NinePin && kind != opt::EightPin && kind != opt::SpeedBowling);

  const bool movementOffered = d.OpponentsPerNight == 1;
  const TLaneMovement m = SettleLaneMovement(LeagueLaneMovement(), movementOffered);
  lstMovement->setVisible(movementOffered);
  lstMovement->setCurrentIndex(m.Kind);
  lstNumGames->setVisible(m.Kind != 0);
  lblNumGames->setVisible(m.Kind != 0);
  lstNumGames->setCurrentIndex(m.GamesEachPair - 1);
  const bool pairs = MovementMovesPairs(m.Kind);
  lstPairs->setVisible(pairs);
  lblPairs->setVisible(pairs);
  ckSwapPairs->setVisible(pairs);
  lstPairs->setCurrentIndex(m.PairsToMove - 1);
  ckSwapPairs->setChecked(m.SwapEvenOdd);
  SetLeagueLaneMovement(m);
  lblSystem->setText(ToQString(sys.Scoring_System));
  filling_ = false;
}

}  // namespace nrx

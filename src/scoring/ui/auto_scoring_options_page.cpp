#include "scoring/ui/auto_scoring_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include <initializer_list>

#include "scoring/ui/auto_scoring_kit.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

using namespace auto_scoring;

namespace {

constexpr std::initializer_list<const char*> kTurnOff = {"Do not turn off",
                                                         "Right away",
                                                         "1 minute after ALL are finished",
                                                         "2 minutes after ALL are finished",
                                                         "3 minutes after ALL are finished",
                                                         "5 minutes after ALL are finished",
                                                         "9 minutes after ALL are finished",
                                                         "1 minute",
                                                         "2 minutes",
                                                         "3 minutes",
                                                         "5 minutes",
                                                         "10 minutes",
                                                         "15 minutes",
                                                         "20 minutes",
                                                         "30 minutes"};

}  // namespace

void TfrmAutoScoring2::BuildOptionsPage() {
  auto* grid = new QGridLayout(pgOptions);
  ckAutoAssign =
      MakeCheckBox(pgOptions, "ckAutoAssign", "Automatically start the league at designated time");
  ckFoul = MakeCheckBox(pgOptions, "ckFoul", "Foul Lights will be ON");
  edPractice = new QSpinBox(pgOptions);
  edPractice->setObjectName("edPractice");
  edPractice->setRange(0, 99);
  cbPracticeType = Choices(pgOptions, "cbPracticeType", {"minutes", "frames", "balls"});
  cbPracticeBefore =
      Choices(pgOptions, "cbPracticeBefore",
              {"Practice begins at the start time", "Practice is BEFORE the starting time"});
  ckShadow = MakeCheckBox(pgOptions, "ckShadow", "Shadow Practice (no pins)");
  ckPracticeTime = MakeCheckBox(pgOptions, "ckPracticeTime", "Show practice time remaining");
  ckPracticePinsetters =
      MakeCheckBox(pgOptions, "ckPracticePinsetters", "Pinsetters left ON after practice");
  ckPinsettersOFF =
      MakeCheckBox(pgOptions, "ckPinsettersOFF", "Pinsetters stay ON during lane movement");
  ckStopAfterEachGame =
      MakeCheckBox(pgOptions, "ckStopAfterEachGame", "Always STOP after each game");
  cbLanesOFF = Choices(pgOptions, "cbLanesOFF", kTurnOff);
  cbMonitorsOFF = Choices(pgOptions, "cbMonitorsOFF", kTurnOff);
  gbKiosk = Group(pgOptions, "gbKiosk", "Kiosk");
  auto* kl = new QFormLayout(gbKiosk);
  cbAges = Choices(gbKiosk, "cbAges", {"Everyone", "Children", "Teenager", "Adult", "Senior"});
  cbMood = Choices(gbKiosk, "cbMood", {"Everything", "Mellow", "Contemporary", "Extreme"});
  cbSexes = Choices(gbKiosk, "cbSexes", {"Everyone", "Male only", "Female only"});
  kl->addRow(QStringLiteral("Ages"), cbAges);
  kl->addRow(QStringLiteral("Mood"), cbMood);
  kl->addRow(QStringLiteral("Sexes"), cbSexes);
  int row = 0;
  grid->addWidget(ckAutoAssign, row++, 0, 1, 3);
  grid->addWidget(ckFoul, row++, 0, 1, 3);
  lblPractice = new QLabel(QStringLiteral("Practice"), pgOptions);
  grid->addWidget(lblPractice, row, 0);
  grid->addWidget(edPractice, row, 1);
  grid->addWidget(cbPracticeType, row++, 2);
  grid->addWidget(cbPracticeBefore, row++, 0, 1, 3);
  for (QWidget* w : std::initializer_list<QWidget*>{ckShadow, ckPracticeTime, ckPracticePinsetters,
                                                    ckPinsettersOFF, ckStopAfterEachGame})
    grid->addWidget(w, row++, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Turn off pinsetters after"), pgOptions), row, 0);
  grid->addWidget(cbLanesOFF, row++, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Turn off scoring monitors after"), pgOptions), row, 0);
  grid->addWidget(cbMonitorsOFF, row++, 1, 1, 2);
  grid->addWidget(gbKiosk, 0, 3, row, 1);
  grid->setRowStretch(row, 1);
}

}  // namespace nrx

#include "weekly/ui/change_week_screen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <string>

#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/league_access.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "screens/ui/form_helpers.h"
#include "weekly/unbowled_teams.h"
#include "weekly/week_change.h"

namespace nrx {

TfrmChangeWeek::TfrmChangeWeek(int mode, QWidget* parent) : TScreenForm(parent), mode_(mode) {
  setObjectName(QStringLiteral("frmChangeWeek"));
  setWindowTitle(mode_ == 1 ? QStringLiteral("Restart League") : QStringLiteral("Change Week"));

  lblWeek = new QLabel(this);
  lblWeek->setObjectName(QStringLiteral("lblWeek"));
  spnWeek = new QSpinBox(this);
  spnWeek->setObjectName(QStringLiteral("spnWeek"));
  spnWeek->setStatusTip(QStringLiteral("The week to go to"));
  const TLeagueRules& r = OpenLeague().Rules;
  spnWeek->setRange(1, std::max<int>(1, r.Get(rules::NumWeeks)));
  spnWeek->setValue(std::min<int>(r.Get(rules::CurrentWeek) + 1, spnWeek->maximum()));

  btnChange = MakeToolButton(this, "btnChange", "&Change Week",
                             "Keep this week in its archive and go to the week chosen");
  btnRestart = MakeToolButton(this, "btnRestart", "&Restart League",
                              "Start a new season at week 1, keeping the teams and their bowlers");
  btnHelp = MakeToolButton(this, "btnHelp", "&Help", "F1 -- Help on this screen");
  btnFaq = MakeToolButton(this, "btnFaq", "&FAQ", "Ctrl+F1 -- Frequently asked questions");
  btnDone = MakeToolButton(this, "btnDone", "&Done", "ESC -- Close this screen");
  connect(btnChange, &QPushButton::clicked, this, &TfrmChangeWeek::btnChangeClick);
  connect(btnRestart, &QPushButton::clicked, this, &TfrmChangeWeek::btnRestartClick);
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("Change_Week"); });
  connect(btnFaq, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnDone, &QPushButton::clicked, this, &QDialog::reject);
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, btnHelp, &QPushButton::click);
  auto* faq = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), this);
  connect(faq, &QShortcut::activated, btnFaq, &QPushButton::click);

  lblHints = new QLabel(WatchHereText(), this);
  lblHints->setObjectName(QStringLiteral("lblHints"));
  lblHints->setFrameShape(QFrame::Panel);
  lblHints->setFrameShadow(QFrame::Sunken);
  SetStatusPane(lblHints);

  auto* weekRow = new QHBoxLayout;
  weekRow->addWidget(lblWeek, 1);
  weekRow->addWidget(spnWeek);
  auto* tools = new QHBoxLayout;
  tools->addWidget(btnHelp);
  tools->addWidget(btnFaq);
  tools->addStretch(1);
  tools->addWidget(btnDone);
  auto* main = new QVBoxLayout(this);
  main->addLayout(weekRow);
  main->addWidget(mode_ == 1 ? btnRestart : btnChange);
  main->addWidget(lblHints);
  main->addLayout(tools);
  spnWeek->setVisible(mode_ != 1);
  btnChange->setVisible(mode_ != 1);
  btnRestart->setVisible(mode_ == 1);
  ShowWeek();
  ApplyHints(this);
}

void TfrmChangeWeek::ShowWeek() {
  const int week = OpenLeague().Rules.Get(rules::CurrentWeek);
  std::string text = "The league is in week " + std::to_string(week) + ".";
  if (mode_ != 1) text += "  Go to week:";
  lblWeek->setText(ToQString(text));
}

void TfrmChangeWeek::btnChangeClick() {
  const int week = spnWeek->value();
  if (!ConfirmForfeitedTeams(week)) return;
  if (ChangeWeek(week) != 0) {
    ShowWeek();
    return;
  }
  ShowInfo("The league is now in week " + std::to_string(week) + ".");
  accept();
}

void TfrmChangeWeek::btnRestartClick() {
  if (ShowDialog("Restart the league at week 1 of a new season?  Every score and total of this "
                 "season will be cleared; the teams keep their bowlers.",
                 kKindQuestion, kBtnYes | kBtnNo) != kResultYes)
    return;
  if (RestartLeague() != 0) return;
  ShowInfo("The league has been restarted at week 1.");
  accept();
}

int ShowChangeWeek(int mode) {
  TfrmChangeWeek form(mode, QApplication::activeWindow());
  return form.exec() == QDialog::Accepted ? 1 : 2;
}

}  // namespace nrx

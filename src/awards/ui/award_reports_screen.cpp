#include "awards/ui/award_reports_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>

#include "awards/award_print_list.h"
#include "forms/award_applications.h"
#include "forms/form_items.h"
#include "foundation/message_dialog.h"
#include "league/lifecycle/open_league.h"
#include "league/records/report_defs.h"
#include "league/records/rules_record.h"
#include "league/rosters/officer_texts.h"
#include "reports/awards/award_list_print.h"
#include "reports/lists/league_list_report.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

namespace {

constexpr int kYouthMode = 0;
constexpr int kAbcMode = 1;
constexpr int kWibcMode = 2;
constexpr int kQualifierListReport = 19;
// Bits of the rules' byte 849, the high byte of LeagueFlags3.
constexpr std::uint16_t kOmitPrevious = 0x0200;
constexpr std::uint16_t kOmitPinPoints = 0x0400;
constexpr std::uint8_t kBlackInkBit = 0x01;

enum { kFlagOmitPrevious, kFlagOmitPinPoints, kFlagBlackInk };

TLeagueRules& R() {
  return OpenLeague().Rules;
}

}  // namespace

TDlgYABAReps::TDlgYABAReps(int mode, int form, QWidget* parent)
    : TScreenForm(parent, "Printing_Award_Applications"), mode_(mode) {
  setObjectName("DlgYABAReps");
  auto* layout = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  lbForms = new QListWidget(this);
  lbForms->setObjectName("lbForms");
  g->addWidget(lbForms, 0, 0, 3, 1);

  gbPeriods = new QWidget(this);
  gbPeriods->setObjectName("gbPeriods");
  auto* periods = new QGridLayout(gbPeriods);
  cbPeriod1 = new QCheckBox("Period 1", gbPeriods);
  cbPeriod1->setObjectName("cbPeriod1");
  cbPeriod2 = new QCheckBox("Period 2", gbPeriods);
  cbPeriod2->setObjectName("cbPeriod2");
  rbAllDivisions = new QRadioButton("All", gbPeriods);
  rbAllDivisions->setObjectName("rbAllDivisions");
  rbOneDivision = new QRadioButton("Division ...", gbPeriods);
  rbOneDivision->setObjectName("rbOneDivision");
  cbDivision = new QComboBox(gbPeriods);
  cbDivision->setObjectName("cbDivision");
  cbDivision->addItems(
      {"11/under Girls' Hdcp", "11/under Boys' Hdcp", "12-21 Girls' Hdcp", "12-21 Boys' Hdcp"});
  cbDivision->setCurrentIndex(-1);
  periods->addWidget(cbPeriod1, 0, 0);
  periods->addWidget(cbPeriod2, 0, 1);
  periods->addWidget(rbAllDivisions, 1, 0);
  periods->addWidget(rbOneDivision, 1, 1);
  periods->addWidget(cbDivision, 2, 0, 1, 2);
  g->addWidget(gbPeriods, 0, 1);

  cbBlank = new QCheckBox("Print a Blank Form", this);
  cbBlank->setObjectName("cbBlank");
  cbBlackInk = new QCheckBox("Black ink only", this);
  cbBlackInk->setObjectName("cbBlackInk");
  cbOmitPrevious = new QCheckBox("Omit Prev. Earned Awards", this);
  cbOmitPrevious->setObjectName("cbOmitPrevious");
  cbOmitPinPoints = new QCheckBox("Omit Pin-Points", this);
  cbOmitPinPoints->setObjectName("cbOmitPinPoints");
  auto* boxes = new QVBoxLayout;
  for (QCheckBox* b : {cbBlank, cbBlackInk, cbOmitPrevious, cbOmitPinPoints}) boxes->addWidget(b);
  g->addLayout(boxes, 1, 1);

  lblMailTo = new QLabel("Awards are to be mailed to", this);
  lblMailTo->setObjectName("lblMailTo");
  lbMailTo = new QListWidget(this);
  lbMailTo->setObjectName("lbMailTo");
  lbMailTo->addItems({"League Secretary", "Bowling Center", "Owner of this Program",
                      "League President", "YABA Coach", "Youth Director", "the bowler"});
  g->addWidget(lblMailTo, 3, 0);
  g->addWidget(lbMailTo, 4, 0, 1, 2);
  layout->addLayout(g);

  auto* buttons = new QHBoxLayout;
  btnPreview = MakeToolButton(this, "btnPreview", "&Preview", "F7 -- Preview the selected form");
  btnDone = MakeToolButton(this, "btnDone", "&Done", "ESC -- Close and return");
  buttons->addWidget(btnPreview);
  buttons->addWidget(btnDone);
  layout->addLayout(buttons);
  layout->addWidget(MakeStatusPane("pnlHelp"));

  // Step 1: the omit boxes hidden, the secretary chosen.
  cbOmitPrevious->hide();
  cbOmitPinPoints->hide();
  lbMailTo->setCurrentRow(0);
  lbMailTo->hide();
  lblMailTo->hide();
  const TLeagueRules& r = R();
  const char* association = "YABA";
  if (mode_ == kYouthMode) {
    lbForms->addItems({"YABA Awards Application", " Pepsi League Worksheet",
                       "List of All Awards Earned", "Address List of Pepsi Tournament Qualifiers"});
    lbMailTo->setCurrentRow(
        std::min<int>(r.Get(rules::YouthAwardMailTo), static_cast<int>(kMailBowler)));
    lbMailTo->show();
    lblMailTo->show();
  } else if (mode_ == kAbcMode) {
    association = "ABC";
    lbForms->addItems({"ABC Awards Application", "List of All Awards Earned", "", ""});
    cbOmitPrevious->show();
  } else {
    association = "WIBC";
    lbForms->addItems({"WIBC Awards Application", "List of All Awards Earned", "", ""});
    cbOmitPinPoints->show();
    cbOmitPrevious->show();
    lbMailTo->setCurrentRow(
        std::min<int>(r.Get(rules::AwardMailTo), static_cast<int>(kMailBowler)));
    lbMailTo->show();
    lblMailTo->show();
  }
  gbPeriods->setVisible(mode_ == kYouthMode);
  cbPeriod1->setChecked(true);
  cbPeriod2->setChecked(true);
  rbAllDivisions->setChecked(true);
  setWindowTitle(QString("Print %1 Reports and Applications").arg(association));

  cbBlackInk->setChecked((r.Get(rules::PrintBlack) & kBlackInkBit) != 0);
  cbOmitPinPoints->setChecked((r.Get(rules::LeagueFlags3) & kOmitPinPoints) != 0);
  cbOmitPrevious->setChecked((r.Get(rules::LeagueFlags3) & kOmitPrevious) != 0);
  lbForms->setCurrentRow(std::clamp(form, 0, lbForms->count() - 1));
  FormChoiceChanged();

  connect(lbForms, &QListWidget::currentRowChanged, this, [this] { FormChoiceChanged(); });
  connect(rbOneDivision, &QRadioButton::toggled, this, [this] { FormChoiceChanged(); });
  connect(lbMailTo, &QListWidget::itemClicked, this, [this] { MailToClicked(); });
  connect(cbOmitPrevious, &QCheckBox::toggled, this,
          [this](bool on) { SetFlag(on, kFlagOmitPrevious); });
  connect(cbOmitPinPoints, &QCheckBox::toggled, this,
          [this](bool on) { SetFlag(on, kFlagOmitPinPoints); });
  connect(cbBlackInk, &QCheckBox::toggled, this, [this](bool on) { SetFlag(on, kFlagBlackInk); });
  connect(btnPreview, &QPushButton::clicked, this, [this] { Preview(); });
  connect(btnDone, &QPushButton::clicked, this, [this] { reject(); });
  ApplyHints(this);
}

void TDlgYABAReps::SetFlag(bool on, int which) {
  TLeagueRules& r = R();
  if (which == kFlagBlackInk) {
    const std::uint8_t v = r.Get(rules::PrintBlack);
    r.Set(rules::PrintBlack, static_cast<std::uint8_t>(on ? v | kBlackInkBit : v & ~kBlackInkBit));
    return;
  }
  const std::uint16_t bit = which == kFlagOmitPrevious ? kOmitPrevious : kOmitPinPoints;
  const std::uint16_t v = r.Get(rules::LeagueFlags3);
  r.Set(rules::LeagueFlags3, static_cast<std::uint16_t>(on ? v | bit : v & ~bit));
}

void TDlgYABAReps::FormChoiceChanged() {
  const int form = lbForms->currentRow();
  if (mode_ == kYouthMode) {
    const bool worksheet = form == 1;
    for (QWidget* w : {static_cast<QWidget*>(cbPeriod1), static_cast<QWidget*>(cbPeriod2),
                       static_cast<QWidget*>(rbAllDivisions), static_cast<QWidget*>(rbOneDivision)})
      w->setEnabled(worksheet);
    cbDivision->setEnabled(worksheet && rbOneDivision->isChecked());
    cbBlank->setEnabled(form <= 2);
  } else {
    cbBlank->setEnabled(form != 1);
  }
  if (cbDivision->isEnabled() && cbDivision->currentIndex() < 0) cbDivision->setCurrentIndex(0);
}

void TDlgYABAReps::MailToClicked() {
  int choice = lbMailTo->currentRow();
  if (choice < 0) return;
  if (mode_ != kYouthMode) {
    R().Set(rules::AwardMailTo, static_cast<std::uint8_t>(choice));
    return;
  }
  if (choice == kMailBowler) {
    ShowDialog(
        "You cannot mail YABA awards directly to the bowler because more than one bowler can "
        "appear on one of the YABA awards forms.",
        kKindMajorProblem, kBtnOk);
    choice = kMailYouthDirector;
    lbMailTo->setCurrentRow(choice);
  }
  R().Set(rules::YouthAwardMailTo, static_cast<std::uint8_t>(choice));
}

TWorksheetChoice TDlgYABAReps::WorksheetChoice() const {
  return {cbPeriod1->isChecked(), cbPeriod2->isChecked(),
          rbOneDivision->isChecked() ? cbDivision->currentIndex() + 1 : 0};
}

void TDlgYABAReps::Preview() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int form = lbForms->currentRow();
  const bool blank = cbBlank->isChecked();
  const bool includePrevious = !cbOmitPrevious->isChecked();
  // Group 3 is the youth association's, 1 ABC's and 2 WIBC's.
  const int group = mode_ == kYouthMode ? 3 : (mode_ == kAbcMode ? 1 : 2);
  const int listForm = mode_ == kYouthMode ? 2 : 1;
  if (form == listForm) {
    AwardReportGroups() = {group};
    PrintAwardList(1u << group, true, includePrevious, true);
  } else if (mode_ == kYouthMode && form == 0) {
    if (!blank) CollectYabaApplicationAwards();
    StartFormPage();
    (IsSportLeague() ? PrintYabaSportAwardApplications : PrintYabaAwardApplications)(
        true, !blank, blank ? 0 : AwardPrintList().Count, 11.0f, true, {});
  } else if (mode_ == kAbcMode && form == 0) {
    StartFormPage();
    (IsSportLeague() ? PrintAbcSportAwardApplications : PrintAbcAwardApplications)(true, !blank, 0,
                                                                                   11.0f, true, {});
  } else if (mode_ == kWibcMode && form == 0) {
    StartFormPage();
    (IsSportLeague() ? PrintWibcSportAwardApplications : PrintWibcAwardApplications)(
        true, !blank, true, 11.0f, {});
  } else if (mode_ == kYouthMode && form == 1) {
    PrintYouthChampionshipForm(true, !blank, true, 11.0f, WorksheetChoice());
  } else if (mode_ == kYouthMode && form == 3 && !blank) {
    RunLeagueReport(kQualifierListReport, 4);
  }
  QApplication::restoreOverrideCursor();
}

void TDlgYABAReps::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  TScreenForm::keyPressEvent(e);
}

int ShowAwardReports(int value) {
  const int v = std::clamp(value, 0, 8);
  TDlgYABAReps dialog(v / 3, v % 3);
  return dialog.exec();
}

}  // namespace nrx

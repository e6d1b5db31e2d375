// The "Reports & More" page of the Bowlers Sanctioning screen: the report list, its
// options, printing and the season's reset.
#include "sanctions/ui/sanc_book_screen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/message_dialog.h"
#include "foundation/screen_scale.h"
#include "league/records/treasury_header.h"
#include "reports/forms/membership_cards.h"
#include "reports/lists/league_list_report.h"
#include "reports/treasury/money_lists.h"
#include "sanctions/sanction_resets.h"
#include "sanctions/sanction_setup.h"
#include "sanctions/ui/member_cards_screen.h"
#include "sanctions/ui/sanc_book_helpers.h"
#include "screens/ui/form_helpers.h"
#include "settings/program_settings.h"

namespace nrx {

using namespace sanc_book;

void TfrmSancBook::BuildReportsPage(QWidget* page) {
  auto* column = new QVBoxLayout(page);
  lstReports = new QListWidget(page);
  lstReports->setObjectName(QStringLiteral("lstReports"));
  for (const char* r :
       {" 1 Sanction Worksheet", " 2 Sanction Records", " 3 Sanction Membership Cards",
        " 4 Membership Application", " 5 Sanction Cards List"})
    lstReports->addItem(QString::fromLatin1(r));
  lstReports->setCurrentRow(0);
  lstReports->setMaximumHeight(ScaleToScreen(100));
  column->addWidget(lstReports);
  gbSancWS = new QGroupBox(QStringLiteral(" Print Options "), page);
  gbSancWS->setObjectName(QStringLiteral("gbSancWS"));
  auto* options = new QVBoxLayout(gbSancWS);
  for (std::size_t i = 0; i < chOb_.size(); ++i) {
    chOb_[i] = MakeCheckBox(gbSancWS, ("chOb" + std::to_string(i + 1)).c_str(), "");
    options->addWidget(chOb_[i]);
    connect(chOb_[i], &QCheckBox::clicked, this,
            [this, i] { ReportOptionClick(static_cast<int>(i)); });
  }
  for (std::size_t i = 0; i < rbOb_.size(); ++i) {
    rbOb_[i] = new QRadioButton(gbSancWS);
    rbOb_[i]->setObjectName(QStringLiteral("rbOb%1").arg(i + 1));
    options->addWidget(rbOb_[i]);
    connect(rbOb_[i], &QRadioButton::clicked, this, [this] {
      if (fillingOptions_ || lstReports->currentRow() != 3) return;
      gbMemObs->show();
      memSides_->button(2)->setChecked(true);
    });
  }
  lblShowWhich = new QLabel(QStringLiteral("Show which:"), gbSancWS);
  lblShowWhich->setObjectName(QStringLiteral("lblShowWhich"));
  cbShowWhich = new QComboBox(gbSancWS);
  cbShowWhich->setObjectName(QStringLiteral("cbShowWhich"));
  cbShowWhich->addItems({QStringLiteral("All bowlers & subs"),
                         QStringLiteral("Team members & permanent subs"),
                         QStringLiteral("Temporary subs"), QStringLiteral("Non-Bowlers")});
  lblSeparate = new QLabel(QStringLiteral("Separate:"), gbSancWS);
  lblSeparate->setObjectName(QStringLiteral("lblSeparate"));
  cbSeparate = new QComboBox(gbSancWS);
  cbSeparate->setObjectName(QStringLiteral("cbSeparate"));
  cbSeparate->addItems(
      {QStringLiteral("All people together"), QStringLiteral("Separate page for each sex"),
       QStringLiteral("Separate page for Men, Women and Children"),
       QStringLiteral("Separate by Team"), QStringLiteral("Separate report for each association"),
       QStringLiteral("Separate by Bowler Division"), QStringLiteral("Sex and Bowler Division"),
       QStringLiteral("Lane Number")});
  for (QWidget* w :
       std::initializer_list<QWidget*>{lblShowWhich, cbShowWhich, lblSeparate, cbSeparate})
    options->addWidget(w);
  connect(cbShowWhich, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (fillingOptions_ || i < 0) return;
    ReportDefs().Defs[kCardsListReport].Set(report_def::Who,
                                            static_cast<std::uint8_t>(i == 3 ? 5 : i));
  });
  connect(cbSeparate, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (fillingOptions_ || i < 0) return;
    ReportDefs().Defs[kCardsListReport].Set(report_def::Separation, static_cast<std::uint8_t>(i));
  });
  column->addWidget(gbSancWS);
  gbMemObs = new QGroupBox(QStringLiteral(" Print Membership Cards "), page);
  gbMemObs->setObjectName(QStringLiteral("gbMemObs"));
  memSides_ = new QButtonGroup(gbMemObs);
  auto* sides = new QHBoxLayout(gbMemObs);
  int side = 0;
  for (const char* caption : {"Front Only", "Back Only", "Front && Back"}) {
    auto* b = new QRadioButton(QString::fromLatin1(caption), gbMemObs);
    b->setObjectName(QStringLiteral("gbMemObs%1").arg(side));
    memSides_->addButton(b, side++);
    sides->addWidget(b);
  }
  memSides_->button(2)->setChecked(true);
  gbMemObs->hide();
  column->addWidget(gbMemObs);
  btnPrintReport = MakeToolButton(page, "btnPrintReport", "Print Selected Report",
                                  "Print the report chosen in the list");
  btnReset = MakeToolButton(page, "btnReset", "Reset Sanctions",
                            "Tools that reset the sanction information");
  btnCleanSanction = MakeToolButton(page, "btnCleanSanction", "Recalc Sanction Form",
                                    "Clear the memberships of bowlers without a sanction line");
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {btnPrintReport, btnReset, btnCleanSanction}) buttons->addWidget(b);
  column->addLayout(buttons);
  gbSanctionReset = new QGroupBox(QStringLiteral(" Reset Sanctions "), page);
  gbSanctionReset->setObjectName(QStringLiteral("gbSanctionReset"));
  auto* resets = new QVBoxLayout(gbSanctionReset);
  chSanctions = MakeCheckBox(gbSanctionReset, "chSanctions", "Reset All Sanctions");
  chPayments = MakeCheckBox(gbSanctionReset, "chPayments", "Remove All Payments");
  chRecalc = MakeCheckBox(gbSanctionReset, "chRecalc", "Recalculate Sanction Payments");
  btnSancReset =
      MakeToolButton(gbSanctionReset, "btnSancReset", "Reset These Items", "Run the ticked resets");
  for (QWidget* w :
       std::initializer_list<QWidget*>{chSanctions, chPayments, chRecalc, btnSancReset})
    resets->addWidget(w);
  gbSanctionReset->hide();
  column->addWidget(gbSanctionReset);
  column->addStretch(1);
  for (QCheckBox* c : {chSanctions, chPayments, chRecalc})
    connect(c, &QCheckBox::clicked, this, [this] {
      EnableButton(btnSancReset,
                   chSanctions->isChecked() || chPayments->isChecked() || chRecalc->isChecked());
    });
  connect(lstReports, &QListWidget::currentRowChanged, this,
          [this](int r) { ShowReportOptions(r); });
  connect(btnPrintReport, &QPushButton::clicked, this, [this] { PrintReportClick(); });
  connect(btnReset, &QPushButton::clicked, this, [this] {
    if (gbSanctionReset->isVisible()) {
      gbSanctionReset->hide();
      return;
    }
    if (!ConfirmSanctionCommand(kShowSanctionResets)) return;
    for (QCheckBox* c : {chSanctions, chPayments, chRecalc}) c->setChecked(false);
    EnableButton(btnSancReset, false);
    gbSanctionReset->show();
  });
  connect(btnSancReset, &QPushButton::clicked, this, [this] { SancResetClick(); });
  connect(btnCleanSanction, &QPushButton::clicked, this, [this] {
    if (!ConfirmSanctionCommand(kCleanSanctionForm)) return;
    KeepBowlerAround([] { CleanSanctionForm(); });
    ShowInfo("Finished with resets.");
  });
  connect(tabSancInfo, &QTabWidget::currentChanged, this, [this](int i) { InfoPageChange(i); });
  ShowReportOptions(0);
}

void TfrmSancBook::ShowReportOptions(int report) {
  fillingOptions_ = true;
  for (QCheckBox* c : chOb_) {
    c->setText(QString());
    c->hide();
  }
  for (QRadioButton* r : rbOb_) {
    r->setText(QString());
    r->setChecked(false);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{lblShowWhich, cbShowWhich, lblSeparate,
                                                    cbSeparate, gbMemObs})
    w->hide();
  const std::uint8_t bits = Treasury().Header.Get(treasury::ReportOptions);
  if (report == 0) {
    const char* captions[3] = {"Show bowler average", "Show Pins && Games",
                               "Show Financial Information"};
    for (int i = 0; i < 3; ++i) {
      chOb_[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(captions[i]));
      chOb_[static_cast<std::size_t>(i)]->setChecked((bits & (1 << i)) != 0);
    }
  } else if (report == 1) {
    chOb_[0]->setText(QStringLiteral("Alphabetical Report"));
    chOb_[1]->setText(QStringLiteral("Team Report"));
    chOb_[0]->setChecked(ProgramSettings().SanctionRecordsAlpha);
    chOb_[1]->setChecked(!ProgramSettings().SanctionRecordsAlpha);
  }
  if (report == 3) {
    const char* captions[3] = {"ABC Membership Cards", "WIBC Membership Cards",
                               "YABA Membership Cards"};
    for (int a = 1; a <= 3; ++a)
      if (LeagueSanctionedBy(a))
        rbOb_[static_cast<std::size_t>(a - 1)]->setText(QString::fromLatin1(captions[a - 1]));
    gbMemObs->show();
  } else if (report == 4) {
    // The options of the sanction cards list are the general report's.
    const TReportDef& def = ReportDefs().Defs[kCardsListReport];
    const int who = def.Get(report_def::Who);
    cbShowWhich->setCurrentIndex(who <= 2 ? who : who == 5 ? 3 : -1);
    cbSeparate->setCurrentIndex(std::min<int>(def.Get(report_def::Separation), 7));
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblShowWhich, cbShowWhich, lblSeparate, cbSeparate})
      w->show();
  }
  for (QCheckBox* c : chOb_) c->setVisible(!c->text().isEmpty());
  for (QRadioButton* r : rbOb_) r->setVisible(!r->text().isEmpty());
  gbSancWS->setVisible(report == 0 || report == 1 || report == 3 || report == 4);
  fillingOptions_ = false;
}

void TfrmSancBook::ReportOptionClick(int option) {
  if (fillingOptions_) return;
  const int report = lstReports->currentRow();
  if (report == 0) {
    std::uint8_t bits = Treasury().Header.Get(treasury::ReportOptions);
    const auto bit = static_cast<std::uint8_t>(1 << option);
    bits = static_cast<std::uint8_t>(
        chOb_[static_cast<std::size_t>(option)]->isChecked() ? bits | bit : bits & ~bit);
    Treasury().Header.Set(treasury::ReportOptions, bits);
  } else if (report == 1) {
    ProgramSettings().SanctionRecordsAlpha = !ProgramSettings().SanctionRecordsAlpha;
    ShowReportOptions(1);
  }
}

void TfrmSancBook::PrintReportClick() {
  switch (lstReports->currentRow()) {
    case 0:
      KeepBowlerAround([] { PrintFinancialWorkSheet(); });
      break;
    case 1:
      KeepBowlerAround([this] {
        if (chOb_[0]->isChecked())
          PrintSanctionRecordsByAlpha();
        else
          PrintSanctionRecordsByTeam();
      });
      break;
    case 2:
      KeepBowlerAround([] { ShowMembershipCards(); });
      break;
    case 3:
      // The blank applications of the association chosen; none chosen, none printed.
      for (std::size_t a = 0; a < rbOb_.size(); ++a)
        if (rbOb_[a]->isVisible() && rbOb_[a]->isChecked())
          PrintMembershipApplications(static_cast<std::uint8_t>(a + 1), 1, {},
                                      static_cast<std::uint8_t>(memSides_->checkedId() + 1), 11.0F);
      break;
    case 4:
      RunLeagueReport(kCardsListReport, 3);
      break;
    default:
      break;
  }
}

void TfrmSancBook::SancResetClick() {
  if (!ConfirmSanctionCommand(kRunSanctionResets)) return;
  TSanctionResets resets;
  resets.Payments = chPayments->isChecked();
  resets.Sanctions = chSanctions->isChecked();
  resets.Recalc = chRecalc->isChecked();
  KeepBowlerAround([this, &resets] {
    RunSanctionResets(resets);
    // The resets close the money files; the screen goes on with its sanction file.
    ReopenSanctionFile();
  });
  chPayments->setChecked(resets.Payments);
  chSanctions->setChecked(resets.Sanctions);
  chRecalc->setChecked(resets.Recalc);
  ShowInfo("Finished with resets.");
  gbSanctionReset->hide();
}

}  // namespace nrx

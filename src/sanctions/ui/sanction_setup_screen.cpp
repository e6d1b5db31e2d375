#include "sanctions/ui/sanction_setup_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/screen_scale.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/bowler_info_link.h"
#include "league/rosters/officer_texts.h"
#include "planner/important_addresses.h"
#include "reports/forms/league_rules_print.h"
#include "reports/forms/sanction_application.h"
#include "reports/forms/yaba_sanction_application.h"
#include "sanctions/sanction_fees.h"
#include "sanctions/sanction_setup.h"
#include "screens/ui/cell_table.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/help_keys.h"
#include "screens/ui/print_screen_port.h"
#include "treasury/sanction_file.h"
#include "treasury/treasury_files.h"

namespace nrx {
namespace {

constexpr std::uint8_t kSenior = 0x04;     // at 846
constexpr std::uint8_t kTraveling = 0x20;  // at 847
constexpr std::uint8_t kMoney = 0x04;      // at 847
constexpr std::uint8_t kSport = 0x02;      // at 851
constexpr std::uint8_t kBlackInk = 0x01;   // at 5349

// The important addresses of the address book: center, bank, the local associations.
constexpr int kCenterEntry = 2;
constexpr int kBankEntry = 3;
constexpr int kLocalEntries[3] = {6, 9, 12};

constexpr const char* kPageHelp[6] = {
    "How_Sanctioned_&_Fees",  "financial_Setup_sanction_team_fees",
    "Sanctioning_Start_Here", "Sanctioning_Officers_and_Addresses",
    "Association_Addresses",  "Sanctioning_Finish_Here"};

constexpr const char* kOfficerTitles[7] = {"President",
                                           "Vice President",
                                           "Treasurer",
                                           "Secretary",
                                           "Delegate",
                                           "YABA Coach",
                                           "Youth Director / Proprietor"};

std::int16_t OfficerId(int k) {
  const TLeagueRules& r = OpenLeague().Rules;
  switch (k) {
    case 0:
      return r.Get(rules::PresidentID);
    case 1:
      return r.Get(rules::VicePresidentID);
    case 2:
      return r.Get(rules::TreasurerID);
    case 3:
      return r.Get(rules::SecretaryID);
    case 4:
      return r.Get(rules::DelegateID);
    case 5:
      return r.Get(rules::CoachID);
    default:
      return r.Get(rules::YouthDirectorID);
  }
}

std::uint8_t WithBit(std::uint8_t v, std::uint8_t bit, bool on) {
  return static_cast<std::uint8_t>(on ? v | bit : v & ~bit);
}

void SetFlag(At<std::uint8_t> at, std::uint8_t bit, bool on) {
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(at, WithBit(r.Get(at), bit, on));
}

bool Flag(At<std::uint8_t> at, std::uint8_t bit) {
  return (OpenLeague().Rules.Get(at) & bit) != 0;
}

std::string CityLine(int entry) {
  return TrimText(ImportantAddressText(entry, address_entry::City)) + ", " +
         TrimText(ImportantAddressText(entry, address_entry::State)) + "  " +
         TrimText(ImportantAddressText(entry, address_entry::Zip));
}

std::string AddressLines(int entry) {
  return TrimText(ImportantAddressText(entry, address_entry::Company)) + "\n" +
         TrimText(ImportantAddressText(entry, address_entry::Street)) + "\n" + CityLine(entry);
}

QString Q(const std::string& s) {
  return ToQString(s);
}

QLabel* AddressLabel(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

}  // namespace

TfrmSanction::TfrmSanction(int tag, QWidget* parent) : TScreenForm(parent), tag_(tag) {
  setObjectName(QStringLiteral("frmSanction"));
  // A delegate that is no bowler of the league is none.
  TLeagueRules& r = OpenLeague().Rules;
  const std::int16_t delegate = r.Get(rules::DelegateID);
  if (delegate < 0 || delegate >= r.Get(rules::NextBowlerID))
    r.Set(rules::DelegateID, std::int16_t{0});

  auto* outer = new QVBoxLayout(this);
  tabSanction = new QTabWidget(this);
  tabSanction->setObjectName(QStringLiteral("tabSanction"));
  pages_[kPageLeagueType] = BuildLeagueTypePage();
  pages_[kPageSanctionFees] = BuildFeesPage();
  pages_[kPageNumbers] = BuildNumbersPage();
  pages_[kPageOfficers] = BuildOfficersPage();
  pages_[kPageAddresses] = BuildAddressesPage();
  pages_[kPagePrinting] = BuildPrintingPage();
  const char* captions[6] = {"League Type && Sanctions", "Sanction Fees",
                             "Sanction Numbers",         "Officers && Addresses",
                             "Association Addresses",    "Printing Application"};
  for (int p = 0; p < 6; ++p) tabSanction->addTab(pages_[static_cast<std::size_t>(p)], captions[p]);
  // Room for every page's tab and three address blocks side by side.
  tabSanction->setMinimumSize(ScaleToScreen(860), ScaleToScreen(500));
  outer->addWidget(tabSanction, 1);

  auto* bar = new QHBoxLayout;
  QLabel* hints = MakeStatusPane("lblHints");
  tblSancFees->HintPane = hints;  // the column's hint while a cell of it is current
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "F1 -- Help on this page");
  btnFAQ = MakeToolButton(this, "btnFAQ", "FAQ", "Ctrl-F1 -- A list of frequently asked questions");
  btnPrintScreen = MakeToolButton(this, "btnPrintScreen", "Print Screen", "Print this screen");
  btnDone = MakeToolButton(this, "btnDone", "Close", "ESC -- Close and return to previous screen");
  bar->addWidget(hints, 1);
  for (QPushButton* b : {btnHelp, btnFAQ, btnPrintScreen, btnDone}) bar->addWidget(b);
  outer->addLayout(bar);
  connect(btnHelp, &QPushButton::clicked, this,
          [this] { ShowHelpTopic(kPageHelp[tabSanction->currentIndex()]); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { PrintScreenService().ShowPrintScreen(this, "A Sanction Form Screen"); });
  connect(btnDone, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  connect(tabSanction, &QTabWidget::currentChanged, this, [this](int to) {
    PageChanging(page_, to);
    page_ = to;
  });
  ApplyHints(this);
}

QWidget* TfrmSanction::BuildLeagueTypePage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tsLeagueType"));
  auto* column = new QVBoxLayout(page);
  auto* by = new QGroupBox(QStringLiteral("This League is Sanctioned by:"), page);
  by->setObjectName(QStringLiteral("gbxSanc"));
  auto* grid = new QGridLayout(by);
  chkAbc = MakeCheckBox(by, "chkAbc", "ABC", "The men's association sanctions this league");
  chkWibc = MakeCheckBox(by, "chkWibc", "WIBC", "The women's association sanctions this league");
  chkYaba = MakeCheckBox(by, "chkYaba", "YABA", "The youth association sanctions this league");
  chkNaba = MakeCheckBox(by, "chkNaba", "NABA", "The fourth association sanctions this league");
  QCheckBox* mains[4] = {chkAbc, chkWibc, chkYaba, chkNaba};
  for (int a = 0; a < 4; ++a) {
    grid->addWidget(mains[a], a, 0);
    auto* other = MakeCheckBox(by, ("LMDSwitch" + std::to_string(a + 1)).c_str(), "Other");
    others_[static_cast<std::size_t>(a)] = other;
    grid->addWidget(other, a, 1);
    connect(mains[a], &QCheckBox::clicked, this,
            [this, a](bool on) { AssociationClick(a + 1, on); });
    // The "Other" switch follows its association's switch.
    connect(other, &QCheckBox::clicked, this,
            [this, a, mains] { AssociationClick(a + 1, mains[a]->isChecked()); });
  }
  column->addWidget(by);
  auto* type = new QGroupBox(QStringLiteral(" Type of League "), page);
  type->setObjectName(QStringLiteral("gbxType"));
  auto* typeRow = new QHBoxLayout(type);
  chkSportsLeague = MakeCheckBox(type, "chkSportsLeague", "Sport Type");
  chkMSenior = MakeCheckBox(type, "chkMSenior", "Seniors");
  chkMTraveling = MakeCheckBox(type, "chkMTraveling", "Traveling");
  for (QCheckBox* c : {chkSportsLeague, chkMSenior, chkMTraveling}) typeRow->addWidget(c);
  column->addWidget(type);
  ckSancMoney =
      MakeCheckBox(page, "ckSancMoney", "Track sanctioning financial information for each bowler");
  column->addWidget(ckSancMoney);
  auto* note = new QLabel(
      QStringLiteral("The associations chosen here decide which awards the league's bowlers "
                     "can earn and which membership boxes the bowler screens show."),
      page);
  note->setWordWrap(true);
  column->addWidget(note);
  column->addStretch(1);
  connect(chkSportsLeague, &QCheckBox::clicked, this, [this](bool on) {
    SetFlag(rules::LeagueFlags5, kSport, on);
    Refresh();
  });
  connect(chkMSenior, &QCheckBox::clicked, this, [this](bool on) {
    SetFlag(rules::LeagueFlags1, kSenior, on);
    OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
    Refresh();
  });
  connect(chkMTraveling, &QCheckBox::clicked, this, [this](bool on) {
    SetFlag(rules::LeagueFlags2, kTraveling, on);
    Refresh();
  });
  connect(ckSancMoney, &QCheckBox::clicked, this, [this](bool on) {
    SetFlag(rules::LeagueFlags2, kMoney, on);
    Refresh();
  });
  return page;
}

QWidget* TfrmSanction::BuildFeesPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tsSanctionFees"));
  auto* rows = new QVBoxLayout(page);
  fees_ = new TCellModel(kFeeTableRows, kFeeTableColumns, this);
  for (int c = 1; c <= kFeeTableColumns; ++c) fees_->Headings.push_back(FeeCellText(0, c));
  fees_->RowHeadings.assign(kFeeTableRows, "");
  fees_->Text = [](int row, int column) { return FeeCellText(row, column); };
  fees_->Editable = [this](int row, int column) {
    return unlocked_ && !IsFeeCellLocked(row, column);
  };
  fees_->Commit = [this](int row, int column, const std::string& text) {
    if (CommitFeeCell(row, column, text)) feesChanged_ = true;
    return true;  // a refused edit keeps the old value and the move goes on
  };
  fees_->Alignment = [](int, int column) {
    return column == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter;
  };
  tblSancFees = new TCellView(fees_, "tblSancFees", page);
  tblSancFees->Hints = {"Organization or Charge Description", "Charges for ABC", "Charges for WIBC",
                        "Charges for YABA", "Charges for NABA"};
  tblSancFees->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  tblSancFees->verticalHeader()->hide();
  tblSancFees->viewport()->installEventFilter(this);
  rows->addWidget(tblSancFees, 1);
  auto* row = new QHBoxLayout;
  btnLock = MakeToolButton(page, "btnLock", "Unlock", "Unlock the table to change the prices");
  btnLock->setCheckable(true);
  row->addWidget(btnLock);
  auto* note = new QLabel(QStringLiteral("These fees are used for all leagues."), page);
  note->setObjectName(QStringLiteral("lblFeesNote"));
  row->addWidget(note, 1);
  rows->addLayout(row);
  connect(btnLock, &QPushButton::clicked, this, [this](bool down) { LockClick(down); });
  return page;
}

QWidget* TfrmSanction::BuildNumbersPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tsNumbers"));
  auto* column = new QVBoxLayout(page);
  const auto edit = [page](const char* name) {
    auto* e = new QLineEdit(page);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(10);
    return e;
  };
  gbxAbcWibc = new QGroupBox(QStringLiteral(" ABC / WIBC Sanction "), page);
  gbxAbcWibc->setObjectName(QStringLiteral("gbxAbcWibc"));
  auto* abc = new QVBoxLayout(gbxAbcWibc);
  edtABC = edit("edtABC");
  abc->addWidget(edtABC);
  lblSameNumber = new QLabel(QStringLiteral("ABC and WIBC use the same sanction number."), page);
  lblSameNumber->setObjectName(QStringLiteral("lblSameNumber"));
  abc->addWidget(lblSameNumber);
  column->addWidget(gbxAbcWibc);
  gbxStrength = new QGroupBox(QStringLiteral(" Playing Strength "), page);
  gbxStrength->setObjectName(QStringLiteral("gbxStrength"));
  auto* strength = new QVBoxLayout(gbxStrength);
  Edit2 = edit("Edit2");
  Edit2->setMaxLength(3);
  strength->addWidget(Edit2);
  column->addWidget(gbxStrength);
  auto* lane = new QGroupBox(QStringLiteral(" Lane Certification Number "), page);
  auto* laneRow = new QVBoxLayout(lane);
  edtLane_cert = edit("edtLane_cert");
  laneRow->addWidget(edtLane_cert);
  column->addWidget(lane);
  gbxYaba = new QGroupBox(QStringLiteral(" YABA Sanction "), page);
  gbxYaba->setObjectName(QStringLiteral("gbxYaba"));
  auto* yaba = new QVBoxLayout(gbxYaba);
  edtYABA = edit("edtYABA");
  yaba->addWidget(edtYABA);
  column->addWidget(gbxYaba);
  gbxNaba = new QGroupBox(QStringLiteral(" NABA Sanction  "), page);
  gbxNaba->setObjectName(QStringLiteral("gbxNaba"));
  auto* naba = new QVBoxLayout(gbxNaba);
  // NABA gives no sanction number: the box only says so and stores nothing.
  edtNABA = edit("edtNABA");
  edtNABA->setText(QStringLiteral("NONE"));
  edtNABA->setReadOnly(true);
  naba->addWidget(edtNABA);
  column->addWidget(gbxNaba);
  auto* note = new QLabel(
      QStringLiteral("The sanction number is given by the association when the league is "
                     "sanctioned; the youth association mails it back with the approved form."),
      page);
  note->setWordWrap(true);
  column->addWidget(note);
  column->addStretch(1);
  connect(edtABC, &QLineEdit::textEdited, this, [](const QString& t) {
    OpenLeague().Rules.Set(rules::MenSanctionNumber, FromQString(t).substr(0, 10));
  });
  connect(edtYABA, &QLineEdit::textEdited, this, [](const QString& t) {
    OpenLeague().Rules.Set(rules::YouthSanctionNumber, FromQString(t).substr(0, 10));
  });
  connect(edtLane_cert, &QLineEdit::textEdited, this,
          [](const QString& t) { SetLaneCertificationText(FromQString(t).substr(0, 10)); });
  connect(Edit2, &QLineEdit::textEdited, this, [](const QString& t) {
    const std::int32_t n = StrToLongInt(FromQString(t));
    OpenLeague().Rules.Set(rules::PlayingStrength,
                           static_cast<std::uint8_t>(std::clamp<std::int32_t>(n, 0, 255)));
  });
  return page;
}

QWidget* TfrmSanction::BuildOfficersPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tsOfficers"));
  auto* grid = new QGridLayout(page);
  const char* buttons[7] = {"btnPres", "btnVP",    "btnTreas",     "btnSec",
                            "BitBtn1", "btnCoach", "btnProprietor"};
  int cell = 0;
  const auto block = [&](QGroupBox* box) {
    grid->addWidget(box, cell / 3, cell % 3);
    ++cell;
  };
  for (int k = 0; k < 7; ++k) {
    auto* box = new QGroupBox(QString::fromLatin1(kOfficerTitles[k]), page);
    auto* col = new QVBoxLayout(box);
    officerText_[static_cast<std::size_t>(k)] =
        AddressLabel(box, ("lblOfficer" + std::to_string(k + 1)).c_str());
    col->addWidget(officerText_[static_cast<std::size_t>(k)], 1);
    auto* b = MakeToolButton(box, buttons[k], "Change", "Open this officer in the address book");
    col->addWidget(b, 0, Qt::AlignRight);
    connect(b, &QPushButton::clicked, this, [this, k] { ShowOfficer(OfficerId(k)); });
    officerBox_[static_cast<std::size_t>(k)] = box;
    block(box);
  }
  const auto place = [&](const char* title, const char* label, const char* button, int entry) {
    auto* box = new QGroupBox(QString::fromLatin1(title), page);
    auto* col = new QVBoxLayout(box);
    QLabel* text = AddressLabel(box, label);
    col->addWidget(text, 1);
    auto* b = MakeToolButton(box, button, "Change", "Change this address");
    col->addWidget(b, 0, Qt::AlignRight);
    connect(b, &QPushButton::clicked, this, [this, entry] { ChangeAddress(entry); });
    block(box);
    return text;
  };
  lblCenter = place("Bowling Center", "lblCenter", "BitBtn4", kCenterEntry);
  lblBank = place("Bank Account", "lblBank", "BitBtn5", kBankEntry);
  return page;
}

QWidget* TfrmSanction::BuildAddressesPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tsAddresses"));
  auto* column = new QVBoxLayout(page);
  const char* titles[3] = {" Local ABC Association ", " Local WIBC Association ",
                           " Local YABA Association "};
  const char* buttons[3] = {"BitBtn6", "BitBtn7", "BitBtn8"};
  for (int a = 0; a < 3; ++a) {
    auto* box = new QGroupBox(QString::fromLatin1(titles[a]), page);
    auto* row = new QHBoxLayout(box);
    QLabel* text = AddressLabel(box, ("lblLocal" + std::to_string(a + 1)).c_str());
    row->addWidget(text, 1);
    auto* b = MakeToolButton(box, buttons[a], "Change", "Change this association's address");
    row->addWidget(b);
    const int entry = kLocalEntries[a];
    connect(b, &QPushButton::clicked, this, [this, entry] { ChangeAddress(entry); });
    localText_[static_cast<std::size_t>(a)] = text;
    localBox_[static_cast<std::size_t>(a)] = box;
    column->addWidget(box);
  }
  column->addStretch(1);
  return page;
}

QWidget* TfrmSanction::BuildPrintingPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tsPrinting"));
  auto* column = new QVBoxLayout(page);
  lblVerify = new QLabel(
      QStringLiteral(
          "Verify all officers and addresses before printing your sanction application. "),
      page);
  lblVerify->setObjectName(QStringLiteral("lblVerify"));
  lblVerify->setWordWrap(true);
  column->addWidget(lblVerify);
  btnABCWIBCsanc = MakeToolButton(page, "btnABCWIBCsanc", "ABC/WIBC Sanction Form",
                                  "Print the men's and women's sanction application");
  btnYABASanc = MakeToolButton(page, "btnYABASanc", "YABA Sanction Form",
                               "Print the youth sanction application");
  BitBtn3 = MakeToolButton(page, "BitBtn3", "Print Bylaws", "Print the league's bylaws");
  chkRepColor = MakeCheckBox(page, "chkRepColor", "Black Ink Only");
  for (QWidget* w :
       std::initializer_list<QWidget*>{btnABCWIBCsanc, btnYABASanc, BitBtn3, chkRepColor})
    column->addWidget(w, 0, Qt::AlignLeft);
  column->addStretch(1);
  const auto colour = [] { return !Flag(rules::PrintBlack, kBlackInk); };
  connect(btnABCWIBCsanc, &QPushButton::clicked, this,
          [colour] { PrintSanctionApplication(true, true, true, 11.0F, 5, true, colour()); });
  connect(btnYABASanc, &QPushButton::clicked, this,
          [colour] { PrintYabaSanctionApplication(true, true, true, 11.0F, colour()); });
  connect(BitBtn3, &QPushButton::clicked, this, [] { PrintLeagueRules(); });
  connect(chkRepColor, &QCheckBox::clicked, this,
          [](bool on) { SetFlag(rules::PrintBlack, kBlackInk, on); });
  return page;
}

void TfrmSanction::showEvent(QShowEvent* e) {
  TScreenForm::showEvent(e);
  setWindowTitle(Q(SanctionCaptionText()));
  filling_ = true;
  chkRepColor->setChecked(Flag(rules::PrintBlack, kBlackInk));
  unlocked_ = false;
  btnLock->setChecked(false);
  Refresh();
  tabSanction->setCurrentWidget(pages_[tag_ == 1 ? kPageNumbers : kPageLeagueType]);
  page_ = tabSanction->currentIndex();
  filling_ = false;
}

void TfrmSanction::Refresh() {
  const bool was = filling_;
  filling_ = true;
  ApplySanctionSwitches();
  const TLeagueRules& r = OpenLeague().Rules;
  const bool abc = LeagueSanctionedBy(1), wibc = LeagueSanctionedBy(2),
             yaba = LeagueSanctionedBy(3), naba = LeagueSanctionedBy(4);
  chkAbc->setChecked(abc);
  chkWibc->setChecked(wibc);
  chkYaba->setChecked(yaba);
  chkNaba->setChecked(naba);
  for (int a = 0; a < 4; ++a)
    others_[static_cast<std::size_t>(a)]->setChecked(LeagueSanctionedBy(a + 1));
  chkSportsLeague->setChecked(Flag(rules::LeagueFlags5, kSport));
  chkMSenior->setChecked(Flag(rules::LeagueFlags1, kSenior));
  chkMTraveling->setChecked(Flag(rules::LeagueFlags2, kTraveling));
  ckSancMoney->setChecked(Flag(rules::LeagueFlags2, kMoney));

  edtABC->setText(Q(TrimText(r.Get(rules::MenSanctionNumber))));
  edtYABA->setText(Q(TrimText(r.Get(rules::YouthSanctionNumber))));
  edtLane_cert->setText(Q(TrimText(LaneCertificationText())));
  Edit2->setText(QString::number(r.Get(rules::PlayingStrength)));

  lblCenter->setText(Q(AddressLines(kCenterEntry) +
                       "\n  Lane Certification Number: " + TrimText(LaneCertificationText())));
  lblBank->setText(Q(AddressLines(kBankEntry)));
  for (int a = 0; a < 3; ++a) {
    const int entry = kLocalEntries[a];
    localText_[static_cast<std::size_t>(a)]->setText(
        Q(AddressLines(entry) +
          "\n  Local Association Number: " + TrimText(AssociationNumberText(entry)) +
          "\n  LABS League ID Code: " + TrimText(LabsIdText(entry))));
  }
  for (int k = 0; k < 7; ++k) {
    std::string block = BowlerAddressBlock(OfficerId(k));
    for (std::size_t at = block.find('\r'); at != std::string::npos; at = block.find('\r'))
      block.erase(at, 1);
    officerText_[static_cast<std::size_t>(k)]->setText(Q(block));
  }
  // The coach's and youth director's blocks show for a youth league or when filled.
  officerBox_[5]->setVisible(yaba || OfficerId(5) > 0);
  officerBox_[6]->setVisible(yaba || OfficerId(6) > 0);

  const bool any = Flag(rules::LeagueFlags2, 0x08);
  lblVerify->setVisible(any);
  localBox_[0]->setVisible(abc);
  localBox_[1]->setVisible(wibc);
  localBox_[2]->setVisible(yaba);
  gbxStrength->setVisible(abc && wibc);
  lblSameNumber->setVisible(abc && wibc);
  gbxAbcWibc->setVisible(abc || wibc);
  btnABCWIBCsanc->setVisible(abc || wibc);
  gbxYaba->setVisible(yaba);
  btnYABASanc->setVisible(yaba);
  gbxNaba->setVisible(naba);
  edtNABA->setText(QStringLiteral("NONE"));

  const auto shown = SanctionPagesShown(tag_);
  for (int p = 0; p < kSanctionPageCount; ++p)
    tabSanction->setTabVisible(p, shown[static_cast<std::size_t>(p)]);
  ApplyHints(this);
  btnDone->setFocus();
  fees_->Refresh();
  filling_ = was;
}

void TfrmSanction::AssociationClick(int assoc, bool on) {
  if (filling_) return;
  SetLeagueSanctionedBy(assoc, on);
  Refresh();
}

void TfrmSanction::LockClick(bool down) {
  if (down) {
    const int answer = ShowDialog(
        "WARNING: If you change the prices on this table you will be changing them for all "
        "leagues in this association. Are you sure that you want to do this?",
        kKindWarning, kBtnYes | kBtnNo);
    if (answer != kResultYes) {
      btnLock->setChecked(false);
      return;
    }
    unlocked_ = true;
    btnLock->setText(QStringLiteral("Lock"));
  } else {
    tblSancFees->CommitPending();
    unlocked_ = false;
    btnLock->setText(QStringLiteral("Unlock"));
    ShowInfo("Lock on");
  }
  fees_->Refresh();
}

bool TfrmSanction::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tblSancFees->viewport() && event->type() == QEvent::MouseButtonPress) {
    if (!unlocked_) {
      ShowInfo("You must unlock the table to make any changes to pricing.");
      return true;
    }
    const QModelIndex at = tblSancFees->indexAt(static_cast<QMouseEvent*>(event)->pos());
    int row = at.isValid() ? at.row() + 1 : 1, column = at.isValid() ? at.column() + 1 : 1;
    if (IsFeeCellLocked(row, column) && !NextEditableFeeCell(row, column, 1)) return true;
    tblSancFees->setFocus();
    tblSancFees->EditCell(row, column);
    return true;
  }
  return TScreenForm::eventFilter(watched, event);
}

void TfrmSanction::PageChanging(int from, int to) {
  if (from == kPageSanctionFees) tblSancFees->CommitPending();
  if (to >= kPageNumbers && unlocked_) {
    unlocked_ = false;
    btnLock->setChecked(false);
    btnLock->setText(QStringLiteral("Unlock"));
    fees_->Refresh();
  }
}

void TfrmSanction::ChangeAddress(int entry) {
  LeagueScreensPort().ShowBowlerInfo(entry, 0);
  Refresh();
}

void TfrmSanction::ShowOfficer(int id) {
  ShowBowlerInAddressBook(static_cast<std::int16_t>(id));
  Refresh();
}

void TfrmSanction::keyPressEvent(QKeyEvent* e) {
  const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  switch (e->key()) {
    case Qt::Key_Escape:
      done(QDialog::Accepted);
      return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      const int step = e->key() == Qt::Key_PageDown ? 1 : -1;
      for (int p = tabSanction->currentIndex() + step; p >= 0 && p < tabSanction->count();
           p += step)
        if (tabSanction->isTabVisible(p)) {
          tabSanction->setCurrentIndex(p);
          break;
        }
      return;
    }
    case Qt::Key_F1:
      if (mods == (Qt::ShiftModifier | Qt::AltModifier)) {
        AskSoundsOnOffGlobal();
        return;
      }
      HandleScreenHelpKey(
          mods, [this] { ShowHelpTopic(kPageHelp[tabSanction->currentIndex()]); },
          TOtherHelpKeys::ScreenHelp);
      return;
    default:
      if (e->key() >= Qt::Key_F2 && e->key() <= Qt::Key_F8) return;
      TScreenForm::keyPressEvent(e);
  }
}

void TfrmSanction::done(int result) {
  tblSancFees->CommitPending();
  if (feesChanged_) SaveSanctionFees();
  feesChanged_ = false;
  TScreenForm::done(result == QDialog::Rejected ? QDialog::Accepted : result);
}

void ShowSanctionSetup(int tag) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmSanction form(tag);
  CloseFinanceFiles();
  OpenSanctionFile(OpenLeague().Files.Stem, true);
  LoadSanctionFees();
  QApplication::restoreOverrideCursor();
  form.exec();
}

}  // namespace nrx

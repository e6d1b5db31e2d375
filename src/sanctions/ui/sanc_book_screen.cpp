#include "sanctions/ui/sanc_book_screen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/ui/orv_line_edit.h"
#include "foundation/dates.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/program_globals.h"
#include "foundation/screen_scale.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/report_defs.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "league/records/week_record.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/team_sides.h"
#include "planner/address_book.h"
#include "planner/bowler_fields.h"
#include "planner/bowler_history.h"
#include "planner/important_addresses.h"
#include "reports/forms/membership_cards.h"
#include "reports/lists/league_list_report.h"
#include "reports/treasury/money_lists.h"
#include "sanctions/sanction_book.h"
#include "sanctions/sanction_resets.h"
#include "sanctions/sanction_setup.h"
#include "sanctions/sanction_work.h"
#include "sanctions/ui/member_cards_screen.h"
#include "sanctions/ui/sanc_debug_screen.h"
#include "sanctions/ui/sanc_list_headers.h"
#include "sanctions/ui/sanction_setup_screen.h"
#include "screens/ui/clock_pane.h"
#include "screens/ui/field_columns.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/key_preview.h"
#include "screens/ui/list_header.h"
#include "screens/ui/print_screen_port.h"
#include "settings/program_settings.h"
#include "treasury/sanction_file.h"
#include "treasury/treasury_files.h"

namespace nrx {

namespace {

constexpr int kPaymentsPage = 1;
constexpr int kReportsPage = 2;
constexpr int kCardsListReport = 12;  // the general report of the sanction cards list

QString Q(const std::string& text) {
  return ToQString(text);
}
std::string S(const QString& text) {
  return FromQString(text);
}
std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

bool PaymentsTracked() {
  return (Rules().Get(rules::LeagueFlags2) & 0x04) != 0;
}

int TeamCount() {
  return std::clamp<int>(Rules().Get(rules::NumTeams), 0, 200);
}

std::string TeamItem(int t) {
  const std::string& name = OpenLeague().TeamNames[U(t)];
  return std::to_string(t) + " - " + name;
}

void SetItems(QListWidget* list, const std::vector<std::string>& rows) {
  list->clear();
  for (const std::string& row : rows) {
    auto* item = new QListWidgetItem(list);
    item->setData(Qt::UserRole, Q(row));
  }
}

std::string Cut(std::string text, std::size_t n) {
  if (text.size() > n) text.resize(n);
  return text;
}

// The place of the important address being edited, and its record.
int AddressPosition() {
  return SancBook().Position;
}
std::string AddressText(TextAt field) {
  const int p = AddressPosition();
  if (p >= 1 && p <= kImportantAddresses) return ImportantAddressText(p, field);
  return MakerContactEntry().Get(field);
}
void SetAddressText(TextAt field, const std::string& text) {
  const int p = AddressPosition();
  if (p >= 1 && p <= kImportantAddresses)
    SetImportantAddressText(p, field, text);
  else
    MakerContactEntry().Set(field, text);
  SancBook().AddressChanged = true;
  if (p > kLeagueAddresses && p <= kImportantAddresses) SancBook().OwnerChanged = true;
}

}  // namespace

TfrmSancBook::TfrmSancBook(int mode, int team, int bowler, QWidget* parent)
    : TScreenForm(parent, "Bowler_Sanction_Fees"), mode_(mode), teamArg_(team), bowlerArg_(bowler) {
  setObjectName(QStringLiteral("frmSancBook"));
  auto* outer = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  outer->addLayout(body, 1);
  BuildLeft();
  auto* left = new QVBoxLayout;
  left->addWidget(SpeedButton1);
  auto* tabs = new QHBoxLayout;
  tabs->addWidget(Tab1);
  tabs->addWidget(hdrNames->Frame(), 1);
  left->addLayout(tabs, 1);
  body->addLayout(left);

  tabSancInfo = new QTabWidget(this);
  tabSancInfo->setObjectName(QStringLiteral("tabSancInfo"));
  tsAddress = new QWidget;
  tsAddress->setObjectName(QStringLiteral("tsAddress"));
  tsSancPymnt = new QWidget;
  tsSancPymnt->setObjectName(QStringLiteral("tsSancPymnt"));
  tsReports = new QWidget;
  tsReports->setObjectName(QStringLiteral("tsReports"));
  tabSancInfo->addTab(tsAddress, QStringLiteral("Address Info"));
  tabSancInfo->addTab(tsSancPymnt, QStringLiteral("Sanction Payments"));
  tabSancInfo->addTab(tsReports, QStringLiteral("Reports && More"));
  BuildAddressPage(tsAddress);
  BuildPaymentsPage(tsSancPymnt);
  BuildReportsPage(tsReports);
  body->addWidget(tabSancInfo, 1);

  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("RzPanel1"));
  BuildBottomBar(bar);
  outer->addWidget(bar);

  new TKeyPreview(this, [this](QKeyEvent* e) { return PreviewKey(e); });
  ApplyHints(this);
  Start();
}

void TfrmSancBook::BuildLeft() {
  Tab1 = new QTabBar(this);
  Tab1->setObjectName(QStringLiteral("Tab1"));
  Tab1->setShape(QTabBar::RoundedWest);
  QFont tabFont = Tab1->font();
  tabFont.setPointSizeF(tabFont.pointSizeF() * 0.85);
  Tab1->setFont(tabFont);
  for (int t = 0; t <= kSancLastTab; ++t) Tab1->addTab(Q(SancTabCaption(t)));
  Tab1->setUsesScrollButtons(true);
  Tab1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  NameList = new QListWidget(this);
  NameList->setObjectName(QStringLiteral("NameList"));
  NameList->setMinimumWidth(ScaleToScreen(190));
  hdrNames = PutSancNameListHeader(NameList);
  SpeedButton1 = MakeToolButton(this, "SpeedButton1", "Tools", "Show or hide the tool buttons");
  SpeedButton1->setCheckable(true);
  SpeedButton1->setChecked(true);
  connect(Tab1, &QTabBar::currentChanged, this, [this](int i) {
    if (!filling_) Tab1Change(i);
  });
  connect(NameList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* it) { NameListClick(NameList->row(it)); });
  // Up, only the name list shows.
  connect(SpeedButton1, &QPushButton::toggled, this, [this](bool down) {
    btnPrintScreen->setVisible(down);
    btnHistory->setVisible(down);
    tabSancInfo->setVisible(down);
  });
}

void TfrmSancBook::BuildAddressPage(QWidget* page) {
  auto edit = [this](const char* name, const char* caption, int maxLength) {
    auto* e = new TOrvLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->SetCaption(caption);
    e->setMaxLength(maxLength);
    e->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return e;
  };
  auto combo = [this](const char* name, std::initializer_list<const char*> items) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(name));
    for (const char* item : items) c->addItem(QString::fromLatin1(item));
    return c;
  };
  NamePanel = new QWidget(page);
  NamePanel->setObjectName(QStringLiteral("NamePanel"));
  MagicLabel1 = new QLabel(NamePanel);
  MagicLabel1->setObjectName(QStringLiteral("MagicLabel1"));
  txtBlr_ID = edit("txtBlr_ID", "NRX  ID #", 5);
  txtMaster_ID = edit("txtMaster_ID", "Master ID #:", 10);
  lblShow = new QLabel(QStringLiteral("<a href=\"show\">Show</a>"), this);
  lblShow->setObjectName(QStringLiteral("lblShow"));
  lblShow->hide();
  txtFirst = edit("txtFirst", "First ", 25);
  txtMiddle = edit("txtMiddle", "M", 1);
  txtLast = edit("txtLast", "Last", 15);
  txtNickName = edit("txtNickName", "Nickname", 15);
  txtVintage = edit("txtVintage", "Jr, Sr", 3);
  txtCompany = edit("txtCompany", "Company/Parent", 30);
  txtAddress = edit("txtAddress", "Address", 30);
  txtCity = edit("txtCity", "City", 20);
  txtState = edit("txtState", "State", 10);
  txtZIP = edit("txtZIP", "Postal Code", 10);
  txtCountry = edit("txtCountry", "Country", 15);
  txtEmail = edit("txtEmail", "E-Mail Address", 40);
  txtSSN = edit("txtSSN", "SSN", 11);
  txtSSN->setInputMask(QStringLiteral("000-00-0000; "));
  txtSSN->setStatusTip(QStringLiteral("The bowler's Social Security Number"));
  txtBirthday = edit("txtBirthday", "Birthday", 10);
  txtBirthday->setInputMask(QStringLiteral("99/99/9999; "));
  txtGradeYear = edit("txtGradeYear", "Gr.", 2);
  txtGradeYear->setStatusTip(QStringLiteral("If a YABA league, enter the bowlers grade (1-12)"));
  txtPhone1 = edit("txtPhone1", "Phone", 20);
  txtExtension1 = edit("txtExtension1", "Ext", 8);
  txtPhone2 = edit("txtPhone2", "Phone", 20);
  txtExtension2 = edit("txtExtension2", "Ext", 8);
  txtBookAve = edit("txtBookAve", "Book Ave", 3);
  txtEnteringAve = edit("txtEnteringAve", "Ent. Ave", 3);
  txtIDnumber = edit("txtIDnumber", "ID #", 16);
  txtIDnumber->hide();
  AssocIDBox = edit("AssocIDBox", " Lane Certification ", 5);
  LabsBox = edit("LabsBox", " League's LABS ID Code ", 5);
  HandBox = combo("HandBox", {"L or R handed???", "Right Handed", "Left Handed"});
  SexBox = combo("SexBox", {"Don't Know", "Male", "Female", "Boy", "Girl"});
  cboBlr_team = combo("cboBlr_team", {"Not on the league", "Quit the League", "Is a Substitute"});
  cboBlr_team->setEnabled(false);
  cboBlr_team->hide();
  lblTeam = new QLabel(this);
  lblTeam->setObjectName(QStringLiteral("lblTeam"));
  btnShow =
      MakeToolButton(this, "btnShow", "Show Team", "Click here to display this bowler's team");
  ckSeeMe = MakeCheckBox(this, "ckSeeMe", "Remind bowler to see me",
                         "Right-click or Shift-click to clear every bowler's reminder");
  ckSeeMe->installEventFilter(this);
  spdP1 = MakeToolButton(this, "spdP1", "1", "Main Phone Number");
  spdP2 = MakeToolButton(this, "spdP2", "2", "Other Phone Numbers");
  spdP3 = MakeToolButton(this, "spdP3", "3", "Other Phone Numbers");
  spdP4 = MakeToolButton(this, "spdP4", "Fax", "Other Phone Numbers");
  auto* phones = new QButtonGroup(this);
  int k = 1;
  for (QPushButton* b : {spdP1, spdP2, spdP3, spdP4}) {
    b->setCheckable(true);
    phones->addButton(b, k++);
  }
  spdP1->setChecked(true);

  panSancInfo = new QGroupBox(QStringLiteral(" Sanctioning "), page);
  panSancInfo->setObjectName(QStringLiteral("panSancInfo"));
  edtSancNum1 = edit("edtSancNum1", "ABC/WIBC/YABA  ID #", 16);
  edtSancNum1->setStatusTip(QStringLiteral("The bowler's National ID Number, as 12-3456"));
  lblbadID = new QLabel(QStringLiteral("ID Number is Invalid"), this);
  lblbadID->setObjectName(QStringLiteral("lblbadID"));
  lblbadID->setStyleSheet(QStringLiteral("color: red"));
  lblbadID->hide();
  lblbadIDz = new QLabel(QStringLiteral("Invalid ID Number"), this);
  lblbadIDz->setObjectName(QStringLiteral("lblbadIDz"));
  lblbadIDz->hide();
  lblNABANum = new QLabel(QStringLiteral("NABA ID #"), this);
  lblNABANum->setObjectName(QStringLiteral("lblNABANum"));
  edtNABANum1 = edit("edtNABANum1", "NABA ID #", 15);
  txtNABAid = edit("txtNABAid", "NABA National ID", 15);
  txtNABAid->hide();
  auto* sanc = new QGridLayout(panSancInfo);
  sanc->addWidget(edtSancNum1, 0, 0, 1, 3);
  sanc->addWidget(lblbadID, 0, 3, 1, 2);
  static const char* const kNames[5][5] = {
      {},
      {"ckbABC", "chkLife", "ckbABCSport", "chbABCoLeague", "chkbABCAssoc"},
      {"ckbWIBC", "chkbPermanent", "ckbWIBCSport", "chkbWIBCoLeague", "chkbWIBCAssoc"},
      {"ckbYABA", nullptr, "ckbYABASport", "chkbYABAoLeague", "chkbYABAAssoc"},
      {"ckbOther", nullptr, nullptr, "chkbNABAoLeague", "chkbNABAAssoc"}};
  static const char* const kCaptions[5][5] = {
      {},
      {"ABC", "LifeTime", "Sport", "Paid Other League", "Paid Other Assoc."},
      {"WIBC", "Permanent", "Sport", "Paid Other League", "Paid Other Assoc."},
      {"YABA", "", "Sport", "Paid Other League", "Paid Other Assoc."},
      {"NABA", "", "", "Paid Other League", "Paid Other Assoc."}};
  for (int a = 1; a <= 4; ++a) {
    for (int b = 0; b < 5; ++b) {
      if (!kNames[a][b]) continue;
      QCheckBox* box = MakeCheckBox(panSancInfo, kNames[a][b], kCaptions[a][b]);
      box->setProperty("Tag", a);
      box->setProperty("Box", b);
      memberBoxes_[U(a)][U(b)] = box;
      sanc->addWidget(box, a, b);
      connect(box, &QCheckBox::clicked, this, [this, box] { MemberBoxClick(box); });
    }
  }
  sanc->addWidget(lblNABANum, 5, 0);
  sanc->addWidget(edtNABANum1, 5, 1, 1, 2);

  pnlRoster = new QGroupBox(QStringLiteral("Team Roster"), page);
  pnlRoster->setObjectName(QStringLiteral("pnlRoster"));
  lstTeams = new QListWidget(pnlRoster);
  lstTeams->setObjectName(QStringLiteral("lstTeams"));
  lstTeamRoster = new QListWidget(pnlRoster);
  lstTeamRoster->setObjectName(QStringLiteral("lstTeamRoster"));
  auto* roster = new QHBoxLayout(pnlRoster);
  roster->addWidget(lstTeams);
  roster->addWidget(PutSancRosterHeader(lstTeamRoster)->Frame(), 1);

  auto* grid = new QGridLayout(NamePanel);
  int row = 0;
  grid->addWidget(MagicLabel1, row++, 0, 1, 6);
  auto put = [&](std::initializer_list<QWidget*> ws) {
    int c = 0;
    for (QWidget* w : ws) grid->addWidget(w, row, c++);
    ++row;
  };
  put({txtBlr_ID, lblShow, txtMaster_ID, AssocIDBox, LabsBox});
  put({txtFirst, txtMiddle, txtLast, txtVintage, txtNickName});
  put({txtCompany, txtAddress, txtCity, txtState, txtZIP});
  auto* phoneButtons = new QWidget(NamePanel);
  auto* pb = new QHBoxLayout(phoneButtons);
  pb->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* b : {spdP1, spdP2, spdP3, spdP4}) pb->addWidget(b);
  put({txtPhone1, txtExtension1, txtPhone2, txtExtension2, phoneButtons});
  put({txtEmail, txtSSN, txtBirthday, txtGradeYear, txtCountry});
  put({txtBookAve, txtEnteringAve, HandBox, SexBox});
  put({lblTeam, btnShow, ckSeeMe});
  auto* column = new QVBoxLayout(page);
  column->addWidget(NamePanel);
  column->addWidget(panSancInfo);
  column->addWidget(pnlRoster, 1);

  for (TOrvLineEdit* e :
       {txtFirst,   txtMiddle,      txtLast,    txtNickName, txtVintage,    txtCompany,
        txtAddress, txtCity,        txtState,   txtZIP,      txtCountry,    txtEmail,
        txtSSN,     txtGradeYear,   txtPhone1,  txtPhone2,   txtExtension1, txtExtension2,
        txtBookAve, txtEnteringAve, AssocIDBox, LabsBox})
    connect(e, &QLineEdit::textChanged, this, [this, e] { FieldEdited(e); });
  connect(txtFirst, &QLineEdit::textEdited, this, [this] { typed_ = true; });
  connect(txtFirst, &QLineEdit::editingFinished, this, [this] { FirstExit(); });
  connect(txtBirthday, &QLineEdit::textEdited, this, [this] {
    typed_ = true;
    SancWork().BowlerChanged = true;
    EnableButton(btnCancel, true);
  });
  connect(txtBirthday, &QLineEdit::editingFinished, this, [this] { BirthdayExit(); });
  connect(txtSSN, &QLineEdit::editingFinished, this, [this] { typed_ = false; });
  connect(txtMaster_ID, &QLineEdit::editingFinished, this, [this] {
    if (filling_ || !IsSancBowlerTab(SancBook().Tab)) return;
    SancWorkBowler().Set(bowler::FyrBowlerNumber, StrToLongInt(TrimText(S(txtMaster_ID->text()))));
    EditedBowler();
  });
  connect(txtBlr_ID, &QLineEdit::textEdited, this,
          [this](const QString& t) { lblShow->setVisible(FindSancBowlerId(S(t)) > 0); });
  connect(lblShow, &QLabel::linkActivated, this, [this] { ShowClick(); });
  for (TOrvLineEdit* e : {edtSancNum1, txtIDnumber})
    connect(e, &QLineEdit::textEdited, this, [this, e] { IdEdited(e); });
  for (TOrvLineEdit* e : {edtNABANum1, txtNABAid})
    connect(e, &QLineEdit::textEdited, this, [this, e] { NabaEdited(e); });
  for (QComboBox* c : {HandBox, SexBox})
    connect(c, &QComboBox::currentIndexChanged, this, [this, c](int i) {
      if (filling_ || !IsSancBowlerTab(SancBook().Tab) || i < 0) return;
      SancWorkBowler().Set(c == HandBox ? bowler::Hand : bowler::SexClass,
                           static_cast<std::uint8_t>(i));
      EditedBowler();
      if (c == SexBox) ShowSancMemberships();  // WIBC depends on it
    });
  connect(ckSeeMe, &QCheckBox::clicked, this, [this] { SeeMeClick(false); });
  connect(phones, &QButtonGroup::idClicked, this, [this](int id) {
    phone_ = id;
    filling_ = true;
    if (SancBook().Tab == kSancAddressTab) ShowAddressPhone();
    filling_ = false;
  });
  connect(btnShow, &QPushButton::clicked, this, [this] {
    const int team = SancWorkBowler().Get(bowler::TeamNumber);
    if (team <= 0) return;
    ShowSancRosterTeam(team);
    FillRosterLists();
  });
  connect(lstTeams, &QListWidget::currentRowChanged, this, [this] {
    if (!filling_) TeamListChange(lstTeams);
  });
  connect(lstTeamRoster, &QListWidget::itemClicked, this, [this] { RosterClick(lstTeamRoster); });
}

void TfrmSancBook::BuildPaymentsPage(QWidget* page) {
  auto button = [this](const char* name, const char* caption, const char* hint) {
    return MakeToolButton(this, name, caption, hint);
  };
  auto* column = new QVBoxLayout(page);
  lblName = new QLabel(page);
  lblName->setObjectName(QStringLiteral("lblName"));
  column->addWidget(lblName);

  pnlSancCodes = new QWidget(page);
  pnlSancCodes->setObjectName(QStringLiteral("pnlSancCodes"));
  auto* codes = new QHBoxLayout(pnlSancCodes);
  btnABC = button("btnABC", "ABC", "A -- Sanction in ABC");
  btnWIBC = button("btnWIBC", "WIBC", "W -- Sanction in WIBC");
  btnYABA = button("btnYABA", "YABA", "Y -- Sanction in YABA");
  btnOther = button("btnOther", "NABA", "O -- Sanction in NABA");
  btnNone = button("btnNone", "None", "No association");
  auto* group = new QButtonGroup(this);
  int tag = 1;
  for (QPushButton* b : {btnABC, btnWIBC, btnYABA, btnOther, btnNone}) {
    b->setCheckable(true);
    group->addButton(b, tag++);
    codes->addWidget(b);
  }
  connect(group, &QButtonGroup::idClicked, this, [this](int a) { AssociationClick(a); });
  column->addWidget(pnlSancCodes);

  pnlSanctioning = new QLabel(QStringLiteral("Select sanctioning Association."), page);
  pnlSanctioning->setObjectName(QStringLiteral("pnlSanctioning"));
  column->addWidget(pnlSanctioning);

  pnlItems = new QWidget(page);
  pnlItems->setObjectName(QStringLiteral("pnlItems"));
  auto* items = new QGridLayout(pnlItems);
  swAll = MakeCheckBox(pnlItems, "swAll", "All");
  swNational = MakeCheckBox(pnlItems, "swNational", "&National");
  swState = MakeCheckBox(pnlItems, "swState", "&State");
  swLocal = MakeCheckBox(pnlItems, "swLocal", "&Local");
  swLife = MakeCheckBox(pnlItems, "swLife", "");
  lblLife = new QLabel(pnlItems);
  lblLife->setObjectName(QStringLiteral("lblLife"));
  swSport = MakeCheckBox(pnlItems, "swSport", "S&port");
  swSenior = MakeCheckBox(pnlItems, "swSenior", "Senior &Discount");
  lblTotal = new QLabel(pnlItems);
  lblTotal->setObjectName(QStringLiteral("lblTotal"));
  btnCharge = button("btnCharge", "Add &Chrgs", "C -- Charge the items checked");
  btnRefund = button("btnRefund", "&Ref./Del.", "R -- Refund or delete the items checked");
  btnRemove = button("btnRemove", "Already Paid",
                     "The items checked were paid in another league or association");
  int r = 0;
  for (QCheckBox* sw : {swAll, swNational, swState, swLocal, swSport, swSenior})
    items->addWidget(sw, r++, 0);
  items->addWidget(swLife, r, 0);
  items->addWidget(lblLife, r, 1);
  // Its letter ticks the box: shown underlined, not as an "&".
  lblLife->setBuddy(swLife);
  items->addWidget(lblTotal, 0, 1);
  items->addWidget(btnCharge, 1, 2);
  items->addWidget(btnRefund, 2, 2);
  items->addWidget(btnRemove, 3, 2);
  for (QCheckBox* sw : {swAll, swNational, swState, swLocal, swLife, swSport, swSenior})
    connect(sw, &QCheckBox::clicked, this, [this, sw] { SwitchClick(sw); });
  btnCharge->setProperty("Tag", 11);
  btnRefund->setProperty("Tag", 12);
  btnRemove->setProperty("Tag", 13);
  for (QPushButton* b : {btnCharge, btnRefund, btnRemove})
    connect(b, &QPushButton::clicked, this,
            [this, b] { ChargeClick(b->property("Tag").toInt() - 10); });
  column->addWidget(pnlItems);

  auto* ids = new QHBoxLayout;
  pnlSanc = new QWidget(page);
  pnlSanc->setObjectName(QStringLiteral("pnlSanc"));
  auto* sl = new QHBoxLayout(pnlSanc);
  edtSancNum2 = new TOrvLineEdit(pnlSanc);
  edtSancNum2->setObjectName(QStringLiteral("edtSancNum2"));
  edtSancNum2->SetCaption("ABC/WIBC/YABA  ID #");
  edtSancNum2->setMaxLength(16);
  lblbadID2 = new QLabel(QStringLiteral("ID Number is Invalid"), pnlSanc);
  lblbadID2->setObjectName(QStringLiteral("lblbadID2"));
  lblbadID2->setStyleSheet(QStringLiteral("color: red"));
  lblbadID2->hide();
  sl->addWidget(edtSancNum2);
  sl->addWidget(lblbadID2);
  pnlNABA = new QWidget(page);
  pnlNABA->setObjectName(QStringLiteral("pnlNABA"));
  auto* nl = new QHBoxLayout(pnlNABA);
  edtNABANum2 = new TOrvLineEdit(pnlNABA);
  edtNABANum2->setObjectName(QStringLiteral("edtNABANum2"));
  edtNABANum2->SetCaption("NABA ID #");
  edtNABANum2->setMaxLength(15);
  nl->addWidget(edtNABANum2);
  ids->addWidget(pnlSanc);
  ids->addWidget(pnlNABA);
  column->addLayout(ids);
  connect(edtSancNum2, &QLineEdit::textEdited, this, [this] { IdEdited(edtSancNum2); });
  connect(edtNABANum2, &QLineEdit::textEdited, this, [this] { NabaEdited(edtNABANum2); });

  Label2 = new QLabel(QStringLiteral("Warning: Invalid file name found."), page);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->hide();
  column->addWidget(Label2);
  pnlSanctions = new QWidget(page);
  pnlSanctions->setObjectName(QStringLiteral("pnlSanctions"));
  auto* sv = new QVBoxLayout(pnlSanctions);
  lstSancSumm = new QListWidget(pnlSanctions);
  lstSancSumm->setObjectName(QStringLiteral("lstSancSumm"));
  sv->addWidget(PutSancLinesHeader(lstSancSumm)->Frame(), 1);
  label8 = new QLabel(pnlSanctions);
  label8->setObjectName(QStringLiteral("label8"));
  sv->addWidget(label8);
  pnlPayment = new QWidget(pnlSanctions);
  pnlPayment->setObjectName(QStringLiteral("pnlPayment"));
  auto* pay = new QHBoxLayout(pnlPayment);
  btnPayFull = button("btnPayFull", "Pay in Full", "Pay every open sanction line");
  btnPayPart = button("btnPayPart", "Partial Pay", "Pay part of what is owed");
  auto* full = new QButtonGroup(this);
  for (QPushButton* b : {btnPayFull, btnPayPart}) {
    b->setCheckable(true);
    full->addButton(b);
    pay->addWidget(b);
  }
  btnPayFull->setChecked(true);
  btnCash = button("btnCash", "Cash", "Paid in cash");
  btnCheck = button("btnCheck", "Check", "Paid by check");
  btnCredit = button("btnCredit", "CC", "Paid by credit card");
  int kind = kPayCash;
  for (QPushButton* b : {btnCash, btnCheck, btnCredit}) {
    pay->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, kind] { PayClick(kind); });
    ++kind;
  }
  btnCleanUp = button("btnCleanUp", "Clean &Up", "U -- Remove the extra sanction lines");
  pay->addWidget(btnCleanUp);
  connect(btnCleanUp, &QPushButton::clicked, this, [this] { CleanUpClick(); });
  sv->addWidget(pnlPayment);
  pnlPartPayment = new QWidget(pnlSanctions);
  pnlPartPayment->setObjectName(QStringLiteral("pnlPartPayment"));
  auto* part = new QHBoxLayout(pnlPartPayment);
  edtPartPay = new TOrvLineEdit(pnlPartPayment);
  edtPartPay->setObjectName(QStringLiteral("edtPartPay"));
  edtPartPay->SetCaption("Amount paid");
  btnPayThis = button("btnPayThis", "Pay", "Pay the amount typed");
  btnPayCancel = button("btnPayCancel", "Cancel", "No payment");
  part->addWidget(edtPartPay);
  part->addWidget(btnPayThis);
  part->addWidget(btnPayCancel);
  pnlPartPayment->hide();
  sv->addWidget(pnlPartPayment);
  connect(edtPartPay, &QLineEdit::textChanged, this, [this](const QString& t) {
    btnPayThis->setText(Q("Pay " + CentsToMoney(MoneyToCents(TrimText(S(t))))));
  });
  connect(edtPartPay, &QLineEdit::returnPressed, this, [this] { PayThisClick(); });
  connect(btnPayThis, &QPushButton::clicked, this, [this] { PayThisClick(); });
  connect(btnPayCancel, &QPushButton::clicked, this, [this] { HidePartPayment(); });
  column->addWidget(pnlSanctions, 1);

  auto* rosters = new QHBoxLayout;
  lstSancTeams = new QListWidget(page);
  lstSancTeams->setObjectName(QStringLiteral("lstSancTeams"));
  lstTRoster = new QListWidget(page);
  lstTRoster->setObjectName(QStringLiteral("lstTRoster"));
  rosters->addWidget(lstSancTeams);
  rosters->addWidget(PutSancRosterHeader(lstTRoster)->Frame(), 1);
  column->addLayout(rosters, 1);
  connect(lstSancTeams, &QListWidget::currentRowChanged, this, [this] {
    if (!filling_) TeamListChange(lstSancTeams);
  });
  connect(lstTRoster, &QListWidget::itemClicked, this, [this] {
    HidePartPayment();
    RosterClick(lstTRoster);
  });
}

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

void TfrmSancBook::ReopenSanctionFile() {
  SetSanctionFileCode(OpenSanctionFile(OpenLeague().Files.Stem, true));
}

void TfrmSancBook::KeepBowlerAround(const std::function<void()>& action) {
  const std::int16_t id = SancWorkBowler().Get(bowler::ID);
  CommitSancBowler();
  FlushSanctionFile();
  action();
  if (id > 0)
    LoadSancBowlerById(id);
  else
    ClearBowler(SancWorkBowler());
  RefreshEntry();
  RefreshSanctionInspector();
}

void TfrmSancBook::BuildBottomBar(QWidget* bar) {
  auto button = [this](const char* name, const char* caption, const char* hint) {
    return MakeToolButton(this, name, caption, hint);
  };
  RzClockStatus1 = new TClockPane(bar);
  RzClockStatus1->setObjectName(QStringLiteral("RzClockStatus1"));
  lblHints = MakeStatusPane("lblHints");
  lblHints->setText(QStringLiteral("Watch this space for HELP"));
  btnSort = button("btnSort", "Sort", "Alphabetize the names after adding new names");
  btnSort->hide();
  btnSanctionForm = button("btnSanctionForm", "Sanction Form", "Print the league sanction form");
  btnFAQ = button("btnFAQ", "FAQ",
                  "Ctrl-F1 -- A list of frequently asked questions; list of latest updates; and "
                  "more!");
  btnCancel = button("btnCancel", "Un-Do", "Un-Do changes to current name");
  btnHistory = button("btnHistory", "History", "View bowler history");
  btnDone = button("btnDone", "Close", "ESC -- Close and return to previous screen");
  btnHelp = button("btnHelp", "Help", "F1 -- Help on this program");
  btnPrintAll = button("btnPrintAll", "Print All", "Print the sanction records of all bowlers");
  btnWorksheet = button("btnWorksheet", "Worksheet", "Print the sanction worksheet");
  btnPrint = button("btnPrint", "Print Team", "Print the sanction records of this team");
  btnPrintScreen = button("btnPrintScreen", "Print Screen", "Shift-F7 -- Print this screen");
  btnMember = button("btnMember", "Cards", "View/Print sanction membership cards ");
  auto* rows = new QVBoxLayout(bar);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  top->addWidget(RzClockStatus1);
  top->addWidget(lblHints, 1);
  rows->addLayout(top);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {btnSort, btnSanctionForm, btnFAQ, btnCancel, btnHistory, btnPrintAll,
                         btnWorksheet, btnPrint, btnPrintScreen, btnMember, btnHelp, btnDone})
    buttons->addWidget(b);
  rows->addLayout(buttons);
  connect(btnDone, &QPushButton::clicked, this, [this] { CloseClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { UndoClick(); });
  connect(btnSort, &QPushButton::clicked, this, [this] { SortClick(); });
  connect(btnHelp, &QPushButton::clicked, this, [this] {
    ShowScreenHelp();
    FocusAfter();
  });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnHistory, &QPushButton::clicked, this, [this] { HistoryClick(); });
  connect(btnPrint, &QPushButton::clicked, this, [this] { PrintClick(false); });
  connect(btnPrintAll, &QPushButton::clicked, this, [this] { PrintClick(true); });
  connect(btnWorksheet, &QPushButton::clicked, this,
          [this] { KeepBowlerAround([] { PrintFinancialWorkSheet(); }); });
  connect(btnSanctionForm, &QPushButton::clicked, this,
          [this] { KeepBowlerAround([] { ShowSanctionSetup(1); }); });
  connect(btnMember, &QPushButton::clicked, this,
          [this] { KeepBowlerAround([] { ShowMembershipCards(); }); });
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { PrintScreenService().ShowPrintScreen(this, "Sanction Book"); });
}

void TfrmSancBook::SetSanctionFileCode(int code) {
  fileCode_ = code;
  pnlSanctions->setVisible(code >= 0);
  Label2->setVisible(code < 0);
}

void TfrmSancBook::Start() {
  filling_ = true;
  ForceAddressBookDateFormat();
  for (int a = 1; a <= 4; ++a) {
    QPushButton* b = a == 1 ? btnABC : a == 2 ? btnWIBC : a == 3 ? btnYABA : btnOther;
    b->setEnabled(AssociationEnabled(a));
  }
  btnNone->setChecked(true);
  TSancWork& w = SancWork();
  w = TSancWork{};
  setWindowTitle(Q(SanctionCaptionText()));
  RzClockStatus1->Start();
  const bool tracked = PaymentsTracked();
  tabSancInfo->setTabVisible(kPaymentsPage, tracked);
  tabSancInfo->setCurrentIndex(tracked ? kPaymentsPage : 0);
  pnlItems->hide();
  EnableButton(btnCancel, false);
  ShowAssociationControls();
  IndexBowlerSearchLetters();
  BowlerSearchList().SetSorted(false);
  OpenSancBook(mode_ < 0 ? 0 : mode_);
  if (mode_ < 0) SpeedButton1->setChecked(false);
  cboBlr_team->clear();
  cboBlr_team->addItems({QStringLiteral("Not on the league"), QStringLiteral("Quit the League"),
                         QStringLiteral("Is a Substitute")});
  for (int t = 1; t <= TeamCount(); ++t) {
    cboBlr_team->addItem(Q(TeamItem(t)));
    lstTeams->addItem(Q(TeamItem(t)));
    lstSancTeams->addItem(Q(TeamItem(t)));
  }
  if (bowlerArg_ > 0) LoadSancBowlerById(static_cast<std::int16_t>(bowlerArg_));
  const int team = teamArg_ > 0 ? teamArg_ : 1;
  ShowSancRosterTeam(team);
  lstTeams->setCurrentRow(team - 1);
  lstSancTeams->setCurrentRow(team - 1);
  filling_ = false;
  opened_ = true;
  RefreshEntry();
  btnDone->setFocus();
}

// ---- the state into the controls ----

void TfrmSancBook::RefreshEntry() {
  const bool was = filling_;
  filling_ = true;
  const TSancBookState& s = SancBook();
  Tab1->setCurrentIndex(s.Tab);
  FillNameList();
  tsSancPymnt->setEnabled(IsSancBowlerTab(s.Tab));
  if (s.Tab == kSancAddressTab && tabSancInfo->currentIndex() == kPaymentsPage)
    tabSancInfo->setCurrentIndex(0);
  EnableButton(btnPrint, IsSancBowlerTab(s.Tab));
  lblShow->hide();
  for (TOrvLineEdit* e : {txtPhone1, txtPhone2}) e->setInputMask(QtInputMask(Program().PhoneMask));
  if (IsSancBowlerTab(s.Tab))
    ShowSancBowler();
  else
    ShowAddressEntry();
  FillRosterLists();
  filling_ = was;
  EnableButton(btnCancel, SancWork().LinesChanged || SancWork().BowlerChanged);
}

void TfrmSancBook::FillNameList() {
  const TSancBookState& s = SancBook();
  const std::vector<std::string> rows = SancNameListRows(s.Tab);
  ShowSancNameListHeadings(hdrNames, s.Tab == kSancAddressTab);
  SetItems(NameList, rows);
  int selected = -1;
  if (s.Tab == kSancAddressTab) {
    selected = s.Position - 1;
  } else {
    const std::string id = std::to_string(AlphaEntryBowlerId(SancTabFirst(s.Tab) + s.Position));
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].rfind(id + "\t", 0) == 0 && id != "0") selected = static_cast<int>(i);
  }
  NameList->setCurrentRow(selected);
  if (selected < 0) NameList->clearSelection();
}

void TfrmSancBook::ShowSancBowler() {
  const TBowlerRec& b = SancWorkBowler();
  const std::int16_t id = b.Get(bowler::ID);
  const TSancWork& w = SancWork();
  MagicLabel1->hide();
  txtBlr_ID->show();
  txtMaster_ID->show();
  txtFirst->SetCaption("First ");
  txtFirst->setMaxLength(25);
  for (QWidget* c : std::initializer_list<QWidget*>{
           txtMiddle, txtLast, txtNickName, txtVintage, txtCountry, txtEmail, txtSSN, txtBirthday,
           txtGradeYear, txtBookAve, txtEnteringAve, txtPhone2, txtExtension2, HandBox, SexBox,
           lblTeam, ckSeeMe})
    c->show();
  panSancInfo->show();
  txtCompany->SetCaption("Company/Parent");
  AssocIDBox->hide();
  LabsBox->hide();
  for (QPushButton* p : {spdP1, spdP2, spdP3, spdP4}) p->hide();
  txtBlr_ID->setText(id > 0 ? QString::number(id) : QString());
  EnableButton(btnHistory, id > 0);
  pnlSancCodes->setVisible(id > 0);
  pnlSanctioning->setVisible(id > 0 && w.Assoc == kNoAssociation);
  pnlItems->setVisible(w.Assoc != kNoAssociation);
  const std::int32_t master = b.Get(bowler::FyrBowlerNumber);
  txtMaster_ID->setText(master > 0 ? QString::number(master) : QString());
  txtFirst->setText(Q(b.Get(bowler::FirstName)));
  txtMiddle->setText(Q(b.Get(bowler::MiddleInitial)));
  txtLast->setText(Q(b.Get(bowler::LastName)));
  txtNickName->setText(Q(b.Get(bowler::Nickname)));
  txtVintage->setText(Q(b.Get(bowler::Suffix)));
  txtCompany->setText(Q(b.Get(bowler::Company)));
  txtEmail->setText(Q(b.Get(bowler::Email)));
  txtAddress->setText(Q(b.Get(bowler::Street)));
  txtCity->setText(Q(b.Get(bowler::City)));
  txtState->setText(Q(b.Get(bowler::State)));
  txtZIP->setText(Q(b.Get(bowler::Zip)));
  txtCountry->setText(Q(b.Get(bowler::Country)));
  txtBirthday->setText(Q(BirthdayText(b.Get(bowler::Birthday), DayFirstDates())));
  ckSeeMe->setChecked(b.Get(bowler::SeeMe) != 0);
  txtSSN->setText(Q(b.Get(bowler::IdNumber)));
  txtGradeYear->setText(Q(GradeText(b.Get(bowler::SchoolGrade))));
  txtPhone1->setText(MaskedPhone(b.Get(bowler::Phone)));
  txtPhone2->setText(MaskedPhone(b.Get(bowler::WorkPhone)));
  txtExtension1->setText(Q(b.Get(bowler::PhoneExt)));
  txtExtension2->setText(Q(b.Get(bowler::WorkPhoneExt)));
  txtBookAve->setText(QString::number(b.Get(bowler::BookAverage)));
  txtEnteringAve->setText(QString::number(b.Get(bowler::AlternateAverage)));
  ShowSancMemberships();
  HandBox->setCurrentIndex(std::min<int>(b.Get(bowler::Hand), 2));
  SexBox->setCurrentIndex(std::min<int>(b.Get(bowler::SexClass), 4));
  const int team = b.Get(bowler::TeamNumber);
  const char status = b.Get(bowler::Status);
  const int item = status == 'X' ? 0 : status == 'Q' ? 1 : team + 2;
  cboBlr_team->setCurrentIndex(std::min(item, cboBlr_team->count() - 1));
  btnShow->setVisible(team > 0);
  lblTeam->setText(item <= 2 ? cboBlr_team->itemText(item)
                             : QStringLiteral("On Team ") + QString::number(team));
  ShowNameLine();
  pnlSanctions->setVisible(fileCode_ >= 0);
  ShowItemSwitches();
  FillSanctionLines();
  ShowSanctionBalance();
}

void TfrmSancBook::ShowAddressEntry() {
  const int p = SancBook().Position;
  MagicLabel1->setText(Q(SancAddressCaption(p)));
  MagicLabel1->show();
  txtBlr_ID->hide();
  txtMaster_ID->hide();
  txtFirst->SetCaption("Name ");
  txtFirst->setMaxLength(25);
  txtCompany->SetCaption("Company ");
  for (QWidget* c : std::initializer_list<QWidget*>{
           txtMiddle,  txtLast,        txtNickName, txtVintage,  txtCountry,   txtIDnumber,
           txtBookAve, txtEnteringAve, txtBirthday, txtSSN,      txtGradeYear, SexBox,
           HandBox,    lblTeam,        btnShow,     cboBlr_team, txtEmail,     ckSeeMe,
           txtPhone2,  txtExtension2,  Label2})
    c->hide();
  panSancInfo->hide();
  pnlSanctions->hide();
  for (QPushButton* b : {spdP1, spdP2, spdP3, spdP4}) b->show();
  txtFirst->setText(Q(AddressText(address_entry::Name)));
  txtCompany->setText(Q(AddressText(address_entry::Company)));
  txtAddress->setText(Q(AddressText(address_entry::Street)));
  txtCity->setText(Q(AddressText(address_entry::City)));
  txtState->setText(Q(AddressText(address_entry::State)));
  txtZIP->setText(Q(AddressText(address_entry::Zip)));
  ShowAddressPhone();
  const bool lane = HasLaneCertification(p);
  const bool assoc = p <= kImportantAddresses && HasAssociationNumber(p);
  AssocIDBox->setVisible(lane || assoc);
  LabsBox->setVisible(assoc);
  if (lane) {
    AssocIDBox->SetCaption(" Lane Certification ");
    AssocIDBox->setMaxLength(5);
    AssocIDBox->setText(Q(LaneCertificationText()));
  } else if (assoc) {
    AssocIDBox->SetCaption(" Association Number ");
    AssocIDBox->setMaxLength(7);
    AssocIDBox->setText(Q(AssociationNumberText(p)));
    LabsBox->setText(Q(LabsIdText(p)));
  }
  EnableButton(btnHistory, false);
}

void TfrmSancBook::ShowAddressPhone() {
  txtPhone1->setInputMask(QString());
  txtPhone1->setMaxLength(11);
  txtPhone1->setText(Q(AddressText(AddressPhoneField(phone_))));
  txtExtension1->setText(Q(AddressText(AddressPhoneLabelField(phone_))));
}

void TfrmSancBook::ShowSancMemberships() {
  const bool was = filling_;
  filling_ = true;
  const TBowlerRec& b = SancWorkBowler();
  const QString id = Q(NationalIdText(b));
  for (TOrvLineEdit* e : {edtSancNum1, edtSancNum2, txtIDnumber}) e->setText(id);
  Tab1->setEnabled(true);
  for (QLabel* l : {lblbadID, lblbadID2, lblbadIDz}) l->hide();
  const bool member = MembershipBox(b, 1, TMemberBox::Member) ||
                      MembershipBox(b, 2, TMemberBox::Member) ||
                      MembershipBox(b, 3, TMemberBox::Member);
  pnlSanc->setVisible(member);
  pnlNABA->setVisible(MembershipBox(b, 4, TMemberBox::Member));
  const QString naba = Q(b.Get(bowler::NabaId));
  for (TOrvLineEdit* e : {edtNABANum1, edtNABANum2, txtNABAid}) e->setText(naba);
  const std::uint8_t sex = b.Get(bowler::SexClass);
  const bool woman = sex == 2 || sex == 4;
  for (int a = 1; a <= 4; ++a)
    for (int k = 0; k < 5; ++k)
      if (QCheckBox* box = memberBoxes_[U(a)][U(k)]) {
        box->setChecked(MembershipBox(b, a, static_cast<TMemberBox>(k)));
        box->setEnabled(!PaymentsTracked() && (a != 2 || woman));
      }
  btnWIBC->setEnabled(AssociationEnabled(2) && woman);
  btnWIBC->setStyleSheet(woman ? QString() : QStringLiteral("color: rgb(128, 128, 128)"));
  filling_ = was;
}

void TfrmSancBook::ShowAssociationControls() {
  const bool tracked = PaymentsTracked();
  for (int a = 1; a <= 4; ++a) {
    const bool on = AssociationEnabled(a);
    for (int k = 0; k < 5; ++k) {
      QCheckBox* box = memberBoxes_[U(a)][U(k)];
      if (!box) continue;
      const bool paidElsewhere = k >= 3;
      box->setVisible(a == 4 ? k == 0 && on : on && (!paidElsewhere || !tracked));
    }
  }
  lblNABANum->setVisible(AssociationEnabled(4));
  edtNABANum1->setVisible(AssociationEnabled(4));
}

void TfrmSancBook::ShowItemSwitches() {
  const bool was = filling_;
  filling_ = true;
  const int a = SancWork().Assoc;
  const auto money = [](std::int32_t v) { return Q(CentsToMoney(v)); };
  struct Sw {
    QCheckBox* box;
    std::int32_t amount;
    const char* caption;
  };
  const Sw sws[] = {{swAll, ScheduleTotal(a), "All"},
                    {swNational, ScheduleItemAmount(a, 1), "&National"},
                    {swState, ScheduleItemAmount(a, 2), "&State"},
                    {swLocal, ScheduleItemAmount(a, 3), "&Local"},
                    {swSport, ScheduleItemAmount(a, 4), "S&port"},
                    {swSenior, -ScheduleItemAmount(a, 6), "Senior &Discount"}};
  for (const Sw& s : sws) {
    s.box->setText(QString::fromLatin1(s.caption) + QStringLiteral("  ") + money(s.amount));
    s.box->setVisible(s.amount != 0);
    s.box->setChecked(false);
  }
  swLife->setVisible(a == 1 || a == 2);
  lblLife->setVisible(a == 1 || a == 2);
  lblLife->setText(a == 1 ? QStringLiteral("L&ifeTime") : QStringLiteral("P&ermanent"));
  swLife->setChecked(false);
  SancWork().Switches = {};
  lblTotal->setText(Q("Total: " + CentsToMoney(ItemSwitchTotal())));
  for (QPushButton* b : {btnCharge, btnRefund, btnRemove}) EnableButton(b, false);
  const TBowlerRec& bw = SancWorkBowler();
  pnlSanc->setVisible(MembershipBox(bw, 1, TMemberBox::Member) ||
                      MembershipBox(bw, 2, TMemberBox::Member) ||
                      MembershipBox(bw, 3, TMemberBox::Member));
  pnlNABA->setVisible(MembershipBox(bw, 4, TMemberBox::Member));
  filling_ = was;
}

void TfrmSancBook::ShowSanctionBalance() {
  const std::int64_t balance = SanctionLineBalance().Balance;
  const auto money = CentsToMoney(static_cast<std::int32_t>(
      std::clamp<std::int64_t>(balance < 0 ? -balance : balance, 0, INT32_MAX)));
  if (balance < 0) {
    label8->setText(Q("Balance Due is " + money));
    label8->setStyleSheet(QStringLiteral("color: red"));
  } else if (balance > 0) {
    label8->setText(Q("Credit Available of " + money));
    label8->setStyleSheet(QStringLiteral("color: green"));
  } else {
    label8->clear();
  }
  const bool due = balance < 0;
  for (QPushButton* b : {btnCash, btnCheck, btnCredit}) b->setEnabled(due);
  btnPayFull->setEnabled(due);
  btnPayPart->setEnabled(due);
}

void TfrmSancBook::FillSanctionLines() {
  std::vector<std::string> rows;
  const int n = CountSanctionLines() > 0 ? CountSanctionLines() : SanctionLineCount();
  for (int i = 0; i < n && i < kSanctionLineSlots; ++i) {
    const TSanctionRec& l = SancWork().Lines[U(i)];
    if (!IsNonBlank(l.Get(sanction::Code))) continue;
    const int a = l.Get(sanction::Assoc);
    const std::int32_t when =
        l.Get(sanction::WeekStart) > 0 ? l.Get(sanction::WeekStart) : l.Get(sanction::Date);
    const std::uint8_t credit = l.Get(sanction::Credit);
    const std::string due = credit == 2 || l.Get(sanction::AddType) == 3
                                ? ""
                                : CentsToMoneyBlankZero(l.Get(sanction::AmountDue));
    const std::int32_t recd = l.Get(sanction::AmountReceived);
    rows.push_back(std::to_string(i + 1) + "\t" + l.Get(sanction::Code) + "\t" +
                   (a >= 1 && a <= 3 ? AssociationName(a) : "") + "\t" + l.Get(sanction::Desc) +
                   "\t" + (when > 0 ? FormatShortDate(when) : "") + "\t" + due + "\t" +
                   (recd != 0 && credit > 1 ? CentsToMoney(recd) : "") + "\t");
  }
  if (rows.empty()) rows.push_back("No Sanction Records for this bowler.\t");
  SetItems(lstSancSumm, rows);
  const bool any = SanctionLineCount() > 0;
  EnableShowButton(btnCleanUp, any && SancWork().Assoc != kNoAssociation, true);
}

void TfrmSancBook::FillRosterLists() {
  const bool was = filling_;
  filling_ = true;
  const int team = SancRosterTeam();
  pnlRoster->setTitle(QStringLiteral("Team ") + QString::number(team));
  std::vector<std::string> texts;
  int selected = -1;
  const std::int16_t id = SancWorkBowler().Get(bowler::ID);
  const std::vector<TSancRosterRow> rows = SancRosterRows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    texts.push_back(rows[r].Text);
    if (rows[r].Id == id) selected = static_cast<int>(r);
  }
  for (QListWidget* list : {lstTeamRoster, lstTRoster}) {
    SetItems(list, texts);
    for (int r = 0; r < list->count(); ++r)
      list->item(r)->setData(Qt::UserRole + 1, rows[U(r)].Slot);
    list->setCurrentRow(selected);
  }
  if (team >= 1) {
    lstTeams->setCurrentRow(team - 1);
    lstSancTeams->setCurrentRow(team - 1);
  }
  filling_ = was;
}

void TfrmSancBook::ShowNameLine() {
  lblName->setText(Q(SancNameLine(SancWorkBowler())));
}

void TfrmSancBook::AfterAction(bool changed) {
  if (changed) SancWork().LinesChanged = true;
  ShowSanctionBalance();
  FillSanctionLines();
  EnableButton(btnCancel, SancWork().LinesChanged || SancWork().BowlerChanged);
  RefreshSanctionInspector();
}

void TfrmSancBook::AfterLinesLoaded() {
  RefreshEntry();
  RefreshSanctionInspector();
}

// ---- handlers ----

bool TfrmSancBook::PreviewKey(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const bool payments = tabSancInfo->currentIndex() == kPaymentsPage;
  switch (e->key()) {
    case Qt::Key_Escape:
      closing_ = true;
      CloseClick();
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      const bool down = e->key() == Qt::Key_PageDown;
      if (txtBirthday->hasFocus()) BirthdayExit();
      if (payments) {
        // Through the roster, and on into the next or the previous team.
        const int rows = lstTRoster->count();
        int r = lstTRoster->currentRow() + (down ? 1 : -1);
        const int team = SancRosterTeam();
        if (r < 0 && rows > 0 && team > 1) {
          ShowSancRosterTeam(team - 1);
          FillRosterLists();
          r = lstTRoster->count() - 1;
        } else if (r >= rows && team < TeamCount()) {
          ShowSancRosterTeam(team + 1);
          FillRosterLists();
          r = 0;
        }
        if (r >= 0 && r < lstTRoster->count()) {
          lstTRoster->setCurrentRow(r);
          RosterClick(lstTRoster);
        }
        return true;
      }
      if (mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
        const int row = lstTeams->currentRow() + (down ? 1 : -1);
        if (row >= 0 && row < lstTeams->count()) lstTeams->setCurrentRow(row);
        return true;
      }
      if (mods == Qt::ControlModifier) {
        const int tab = SancBook().Tab + (down ? 1 : -1);
        if (tab >= 0 && tab <= kSancLastTab) Tab1Change(tab);
        return true;
      }
      if (txtFirst->hasFocus()) FirstExit();
      PageTo(down);
      return true;
    }
    case Qt::Key_Home:
      tabSancInfo->setCurrentIndex(payments ? 0 : PaymentsTracked() ? kPaymentsPage : 0);
      return true;
    case Qt::Key_F1:
      if (mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
        AskHintsOnOffGlobal();
      } else if (mods == Qt::ControlModifier) {
        ShowHelpFaq();
      } else if (mods != Qt::ShiftModifier) {
        btnHelp->click();
      }
      return true;
    case Qt::Key_F7:
      if (mods == Qt::ShiftModifier)
        btnPrintScreen->click();
      else if (tabSancInfo->currentIndex() == kReportsPage)
        btnPrintReport->click();
      else
        btnPrint->click();
      return true;
    case Qt::Key_F12:
      if (mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
        TfrmSancDebug* inspector = ShowSanctionInspector(this);
        connect(inspector, &TfrmSancDebug::PaymentsCleared, this, &TfrmSancBook::ReopenSanctionFile,
                Qt::UniqueConnection);
      }
      return true;
    default:
      break;
  }
  if (!payments || mods & (Qt::ControlModifier | Qt::AltModifier)) return false;
  // Letters typed into an edit of the page are the edit's.
  if (qobject_cast<QLineEdit*>(QApplication::focusWidget())) return false;
  return PaymentKey(e->key());
}

bool TfrmSancBook::PaymentKey(int key) {
  const bool items = pnlItems->isVisible();
  const auto toggle = [](QCheckBox* sw) {
    if (sw->isVisible()) sw->setChecked(!sw->isChecked());
  };
  const auto focusCharge = [this] {
    if (btnCharge->isEnabled()) btnCharge->setFocus();
  };
  switch (key) {
    case Qt::Key_A:
    case Qt::Key_W:
    case Qt::Key_Y:
    case Qt::Key_O: {
      QPushButton* b = key == Qt::Key_A   ? btnABC
                       : key == Qt::Key_W ? btnWIBC
                       : key == Qt::Key_Y ? btnYABA
                                          : btnOther;
      if (b->isEnabled()) b->click();
      return true;
    }
    case Qt::Key_U:
      CleanUpClick();
      return true;
    default:
      break;
  }
  if (!items) return false;
  switch (key) {
    case Qt::Key_C:
      if (btnCharge->isEnabled()) btnCharge->click();
      if (pnlPayment->isVisible()) btnCash->setFocus();
      return true;
    case Qt::Key_D:
    case Qt::Key_L: {
      QCheckBox* sw = key == Qt::Key_D ? swSenior : swLocal;
      toggle(sw);
      SwitchClick(sw);
      focusCharge();
      return true;
    }
    case Qt::Key_P:
      toggle(swSport);
      focusCharge();
      SwitchClick(swSport);
      return true;
    case Qt::Key_I:
    case Qt::Key_E:
      if ((key == Qt::Key_I ? btnABC : btnWIBC)->isChecked()) {
        toggle(swLife);
        SwitchClick(swLife);
        focusCharge();
      }
      return true;
    case Qt::Key_N:
      if (swNational->isVisible()) {
        for (QCheckBox* sw : {swNational, swState, swLocal}) toggle(sw);
        SwitchClick(swNational);
        focusCharge();
      }
      return true;
    case Qt::Key_S:
      if (swState->isVisible()) {
        for (QCheckBox* sw : {swState, swLocal}) toggle(sw);
        SwitchClick(swState);
        focusCharge();
      }
      return true;
    case Qt::Key_R:
      if (btnRefund->isEnabled()) btnRefund->click();
      return true;
    default:
      return false;
  }
}

void TfrmSancBook::Tab1Change(int index) {
  HidePartPayment();
  ChangeSancTab(index);
  btnDone->setFocus();
  RefreshEntry();
}

void TfrmSancBook::NameListClick(int row) {
  HidePartPayment();
  PickSancRow(row);
  RefreshEntry();
  const int item = cboBlr_team->currentIndex();
  if (IsSancBowlerTab(SancBook().Tab) && item >= 3) {
    ShowSancRosterTeam(item - 2);
    FillRosterLists();
  }
}

void TfrmSancBook::PageTo(bool forward) {
  if (forward)
    NextSancEntry();
  else
    PrevSancEntry();
  RefreshEntry();
  if (edtSancNum1->isVisible())
    edtSancNum1->setFocus();
  else if (txtFirst->isEnabled())
    txtFirst->setFocus();
}

void TfrmSancBook::EditedBowler() {
  if (SancBook().Tab == kSancAddressTab)
    SancBook().AddressChanged = true;
  else
    SancWork().BowlerChanged = true;
  EnableButton(btnCancel, true);
}

void TfrmSancBook::FieldEdited(TOrvLineEdit* e) {
  if (filling_ || !opened_) return;
  const std::string text = S(e->text());
  const bool bowlerTab = IsSancBowlerTab(SancBook().Tab);
  if (!bowlerTab) {
    if (e == AssocIDBox || e == LabsBox) {
      const int p = SancBook().Position;
      if (e == LabsBox)
        SetLabsIdText(p, text);
      else if (HasLaneCertification(p))
        SetLaneCertificationText(text);
      else
        SetAssociationNumberText(p, text);
      // Kept with the rules and the owner record, as every other address edit is.
      SancBook().AddressChanged = true;
      if (e == AssocIDBox && !HasLaneCertification(p)) SancBook().OwnerChanged = true;
      EnableButton(btnCancel, true);
      return;
    }
    if (closing_ && e == txtPhone1) return;
    struct Field {
      TOrvLineEdit* edit;
      TextAt field;
    };
    const Field fields[] = {{txtCompany, address_entry::Company}, {txtFirst, address_entry::Name},
                            {txtAddress, address_entry::Street},  {txtCity, address_entry::City},
                            {txtState, address_entry::State},     {txtZIP, address_entry::Zip}};
    for (const Field& f : fields)
      if (f.edit == e) SetAddressText(f.field, text);
    if (e == txtPhone1) SetAddressText(AddressPhoneField(phone_), text);
    if (e == txtExtension1) SetAddressText(AddressPhoneLabelField(phone_), text);
    EnableButton(btnCancel, true);
    return;
  }
  TBowlerRec& b = SancWorkBowler();
  struct Field {
    TOrvLineEdit* edit;
    TextAt field;
    bool trim;
  };
  const Field fields[] = {{txtMiddle, bowler::MiddleInitial, false},
                          {txtLast, bowler::LastName, true},
                          {txtNickName, bowler::Nickname, true},
                          {txtVintage, bowler::Suffix, true},
                          {txtCompany, bowler::Company, false},
                          {txtAddress, bowler::Street, true},
                          {txtCity, bowler::City, false},
                          {txtState, bowler::State, false},
                          {txtZIP, bowler::Zip, false},
                          {txtCountry, bowler::Country, false},
                          {txtEmail, bowler::Email, false},
                          {txtExtension1, bowler::PhoneExt, false},
                          {txtExtension2, bowler::WorkPhoneExt, false}};
  for (const Field& f : fields)
    if (f.edit == e) b.Set(f.field, f.trim ? TrimText(text) : text);
  if (e == txtFirst) b.Set(bowler::FirstName, Cut(TrimText(text), 15));
  if ((e == txtPhone1 || e == txtPhone2) && !closing_)
    b.Set(e == txtPhone1 ? bowler::Phone : bowler::WorkPhone,
          MaskInputText(Program().PhoneMask, S(e->displayText())));
  if (e == txtSSN) {
    std::string digits;
    for (char c : text)
      if (c >= '0' && c <= '9') digits += c;
    b.Set(bowler::IdNumber, digits);
  }
  if (e == txtGradeYear) b.Set(bowler::SchoolGrade, ParseGradeText(text));
  if (e == txtBookAve) SetAverageText(b, bowler::BookAverage, text);
  if (e == txtEnteringAve) SetAverageText(b, bowler::AlternateAverage, text);
  if (e == txtFirst || e == txtLast) btnSort->show();
  if (e == txtFirst || e == txtMiddle || e == txtLast || e == txtNickName || e == txtVintage)
    ShowNameLine();
  EditedBowler();
}

void TfrmSancBook::FirstExit() {
  if (!typed_) return;
  typed_ = false;
  if (!IsSancBowlerTab(SancBook().Tab)) return;
  SancWorkBowler().Set(bowler::FirstName, Cut(TrimText(S(txtFirst->text())), 15));
  btnSort->show();
}

void TfrmSancBook::BirthdayExit() {
  const TBirthdayParse p = ParseBirthdayText(S(txtBirthday->text()), DayFirstDates());
  const bool typed = typed_;
  typed_ = false;
  if (p.Kind == TBirthdayText::Empty || !IsSancBowlerTab(SancBook().Tab)) return;
  if (p.Kind == TBirthdayText::Invalid) {
    ShowDialogHelp("Invalid Date Of Birth", kKindMajorProblem, kBtnOk, "");
    txtBirthday->clear();
    txtBirthday->setFocus();
    return;
  }
  if (p.Kind == TBirthdayText::Valid && !typed) return;
  if (SancWorkBowler().Get(bowler::Birthday) == p.DayNumber) return;
  SancWorkBowler().Set(bowler::Birthday, p.DayNumber);
  EditedBowler();
}

void TfrmSancBook::IdEdited(TOrvLineEdit* e) {
  if (filling_ || !IsSancBowlerTab(SancBook().Tab)) return;
  const std::string text = S(e->text());
  const bool ok = SetNationalIdText(SancWorkBowler(), text);
  QLabel* warning = e == edtSancNum1 ? lblbadID : e == edtSancNum2 ? lblbadID2 : lblbadIDz;
  warning->setVisible(!ok);
  Tab1->setEnabled(ok);
  if (!ok) return;
  filling_ = true;
  for (TOrvLineEdit* other : {edtSancNum1, edtSancNum2, txtIDnumber})
    if (other != e) other->setText(e->text());
  filling_ = false;
  EditedBowler();
}

void TfrmSancBook::NabaEdited(TOrvLineEdit* e) {
  if (filling_ || !IsSancBowlerTab(SancBook().Tab)) return;
  const std::string text = Cut(S(e->text()), 15);
  SancWorkBowler().Set(bowler::NabaId, text);
  filling_ = true;
  for (TOrvLineEdit* other : {edtNABANum1, edtNABANum2, txtNABAid})
    if (other != e) other->setText(Q(text));
  filling_ = false;
  EditedBowler();
}

void TfrmSancBook::MemberBoxClick(QCheckBox* box) {
  if (filling_ || !IsSancBowlerTab(SancBook().Tab)) return;
  SetMembershipBox(box->property("Tag").toInt(),
                   static_cast<TMemberBox>(box->property("Box").toInt()), box->isChecked());
  ShowSancMemberships();
  EditedBowler();
}

bool TfrmSancBook::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ckSeeMe && event->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(event);
    if (m->button() == Qt::RightButton ||
        (m->button() == Qt::LeftButton && (m->modifiers() & Qt::ShiftModifier))) {
      SeeMeClick(true);
      return true;
    }
  }
  return TScreenForm::eventFilter(watched, event);
}

void TfrmSancBook::SeeMeClick(bool clearAll) {
  if (filling_ || !IsSancBowlerTab(SancBook().Tab)) return;
  TBowlerRec& b = SancWorkBowler();
  if (!clearAll) {
    b.Set(bowler::SeeMe, static_cast<std::uint8_t>(ckSeeMe->isChecked() ? 1 : 0));
    EditedBowler();
    return;
  }
  ckSeeMe->setChecked(b.Get(bowler::SeeMe) != 0);
  // The clearing reads every bowler through the team sides: the work record is kept.
  const TBowlerRec kept = b;
  const bool cleared = ClearAllSeeMeFlags();
  SancWorkBowler() = kept;
  if (!cleared) return;
  SancWorkBowler().Set(bowler::SeeMe, std::uint8_t{0});
  ckSeeMe->setChecked(false);
  EditedBowler();
}

void TfrmSancBook::AssociationClick(int assoc) {
  if (pnlPartPayment->isVisible() || assoc == SancWork().Assoc) {
    btnNone->group()->button(SancWork().Assoc)->setChecked(true);
    return;
  }
  if (!ChooseSanctionAssociation(assoc)) {
    btnNone->group()->button(SancWork().Assoc)->setChecked(true);
    return;
  }
  btnNone->group()->button(assoc)->setChecked(true);
  pnlSanctioning->setVisible(assoc == kNoAssociation);
  pnlItems->setVisible(assoc != kNoAssociation);
  ShowItemSwitches();
  FillSanctionLines();
}

void TfrmSancBook::SwitchClick(QCheckBox* sw) {
  if (filling_ || pnlPartPayment->isVisible()) return;
  TItemSwitches& s = SancWork().Switches;
  if (sw == swAll) {
    SetAllSwitches(swAll->isChecked());
  } else if (sw == swSport) {
    SetSportSwitch(swSport->isChecked());
  } else {
    s.National = swNational->isChecked();
    s.State = swState->isChecked();
    s.Local = swLocal->isChecked();
    s.Life = swLife->isChecked();
    s.Senior = swSenior->isChecked();
  }
  filling_ = true;
  swNational->setChecked(s.National);
  swState->setChecked(s.State);
  swLocal->setChecked(s.Local);
  swSport->setChecked(s.Sport);
  filling_ = false;
  lblTotal->setText(Q("Total: " + CentsToMoney(ItemSwitchTotal())));
  for (QPushButton* b : {btnCharge, btnRefund, btnRemove}) EnableButton(b, ItemActionsEnabled());
}

void TfrmSancBook::ChargeClick(int type) {
  if (pnlPartPayment->isVisible()) return;
  const int changes = ApplySanctionItems(type);
  ShowItemSwitches();
  ShowSancMemberships();
  AfterAction(changes > 0);
}

void TfrmSancBook::PayClick(int kind) {
  if (pnlPartPayment->isVisible()) return;
  if (btnPayFull->isChecked()) {
    AfterAction(PaySanctionLines(kind) > 0);
    return;
  }
  const std::int32_t open = OpenSanctionAmount();
  if (open <= 0) return;
  partKind_ = kind;
  edtPartPay->setText(Q(CentsToMoney(open)));
  pnlPartPayment->show();
  pnlPartPayment->raise();
  edtPartPay->setFocus();
}

void TfrmSancBook::PayThisClick() {
  const int changed = ApplyPartPayment(partKind_, S(edtPartPay->text()));
  HidePartPayment();
  AfterAction(changed > 0);
}

void TfrmSancBook::HidePartPayment() {
  pnlPartPayment->hide();
}

void TfrmSancBook::CleanUpClick() {
  if (SanctionLineCount() == 0 || SancWork().Assoc == kNoAssociation) return;
  const int level = Program().ExpertiseLevel;
  if (level < 3 &&
      ShowDialog("This will remove the extra sanction lines from this bowler. Are you sure you "
                 "want to do this?",
                 kKindQuestion, kBtnYes | kBtnNo) != kResultYes)
    return;
  if (level < 2 &&
      ShowDialog("Some of your payment record information may be lost, Are you sure you want to "
                 "continue?",
                 kKindQuestion, kBtnYes | kBtnNo) != kResultYes)
    return;
  CleanUpSanctionLines(std::min(CountSanctionLines() > 0 ? CountSanctionLines() : 100, 100));
  AfterAction(true);
}

void TfrmSancBook::UndoClick() {
  HidePartPayment();
  UndoSancBowler();
  btnNone->setChecked(true);
  RefreshEntry();
  EnableButton(btnCancel, false);
}

void TfrmSancBook::CloseClick() {
  if (txtBirthday->hasFocus()) BirthdayExit();
  accept();
}

void TfrmSancBook::done(int result) {
  BowlerSearchList().SetSorted(true);
  if (txtBirthday->hasFocus()) BirthdayExit();
  CloseSancBook();
  IndexBowlerSearchLetters();
  EnableButton(btnCancel, false);
  TScreenForm::done(result);
}

void TfrmSancBook::SortClick() {
  ResortSancBowlers();
  btnSort->hide();
  RefreshEntry();
  FocusAfter();
}

void TfrmSancBook::ShowClick() {
  if (ShowSancJumpTarget()) {
    RefreshEntry();
    txtFirst->setFocus();
  }
}

void TfrmSancBook::TeamListChange(QListWidget* list) {
  pnlRoster->show();
  ShowSancRosterTeam(list->currentRow() + 1);
  FillRosterLists();
}

void TfrmSancBook::RosterClick(QListWidget* list) {
  QListWidgetItem* item = list->currentItem();
  const int slot = item ? item->data(Qt::UserRole + 1).toInt() : 0;
  SelectSancRosterSlot(slot);
  RefreshEntry();
}

void TfrmSancBook::PrintClick(bool allBowlers) {
  KeepBowlerAround([allBowlers] {
    if (allBowlers) {
      PrintSanctionRecordsByAlpha();
      return;
    }
    if (SancRosterTeam() > 0) WriteTeamByNumber();
    PrintSanctionRecordsByTeam();
  });
}

void TfrmSancBook::HistoryClick() {
  // The history hooks have nothing to show yet.
  BowlerHook();
  AwardHistoryNoOp();
  FocusAfter();
}

void TfrmSancBook::InfoPageChange(int index) {
  if (!opened_ || filling_) return;
  if (index == kReportsPage) {
    CommitSancBowler();
    FlushSanctionFile();
    return;
  }
  RefreshEntry();
}

void TfrmSancBook::FocusAfter() {
  const int page = tabSancInfo->currentIndex();
  if (page == kPaymentsPage)
    lstSancTeams->setFocus();
  else if (page == kReportsPage)
    lstReports->setFocus();
  else if (edtSancNum1->isVisible())
    edtSancNum1->setFocus();
  else if (txtFirst->isEnabled())
    txtFirst->setFocus();
}

int ShowSanctioning(int mode, int team, int bowler) {
  Rules().Set(rules::NeedsRecompute, std::uint8_t{255});
  QApplication::setOverrideCursor(Qt::WaitCursor);
  CloseFinanceFiles();
  const int code = OpenSanctionFile(OpenLeague().Files.Stem, true);
  QApplication::restoreOverrideCursor();
  if (code <= -100) return -1;
  LoadSanctionFees();
  TfrmSancBook form(mode, team, bowler);
  form.SetSanctionFileCode(code);
  if (mode < 0) form.move(0, 0);
  const int result = form.exec();
  return SancBookResult(result == QDialog::Accepted);
}

}  // namespace nrx

#include "planner/ui/addr_book_screen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "controls/ui/orv_line_edit.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/screen_scale.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/open_league.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/team_sides.h"
#include "planner/address_book.h"
#include "planner/bowler_fields.h"
#include "planner/bowler_history.h"
#include "planner/bowler_history_report.h"
#include "planner/important_addresses.h"
#include "planner/mailing_label.h"
#include "planner/officer_posts.h"
#include "planner/roster_panel.h"
#include "planner/statistics_block.h"
#include "planner/ui/planner_screen.h"
#include "print/engine/mailing_label.h"
#include "print/ui/print_screen.h"
#include "reports/ui/reports_screen.h"
#include "screens/calculator.h"
#include "screens/ui/field_columns.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/list_header.h"
#include "screens/ui/screen_fit.h"
#include "settings/program_settings.h"

namespace nrx {

namespace {

struct TBowlerTextField {
  TOrvLineEdit* TfrmAddrBook::*Edit;
  TextAt Field;
  bool Trim;
};

QString Q(const std::string& text) {
  return ToQString(text);
}

int TeamCount() {
  return std::clamp<int>(Rules().Get(rules::NumTeams), 0, 200);
}

std::string TeamItem(int t) {
  const std::string& name = OpenLeague().TeamNames[static_cast<std::size_t>(t)];
  return std::to_string(t) + " - " + (name.empty() ? "Team " + std::to_string(t) : name);
}

std::string CaptionText() {
  const TLeagueRules& r = Rules();
  const int week = r.Get(rules::CurrentWeek);
  std::string date;
  if (week >= 0 && week < static_cast<int>(OpenLeague().Weeks.size())) {
    const bool dayFirst = DayFirstDates();
    date = BirthdayText(OpenLeague().Weeks[static_cast<std::size_t>(week)].Get(week::WeekDate),
                        dayFirst);
  }
  return "Week " + std::to_string(week) + " of " + std::to_string(r.Get(rules::NumWeeks)) +
         "  ---  " + r.Get(rules::LeagueName) + "  ---  " + date;
}

// The statistics block: a red heading centred, or a value in black ending 55 pixels
// from the left and its label in blue from 62 pixels.
class TStatisticsItems : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const TStatisticsItem it =
        SplitStatisticsItem(FromQString(index.data(Qt::UserRole).toString()));
    p->save();
    p->fillRect(option.rect, option.state & QStyle::State_Selected ? QColor(Qt::cyan) : Qt::white);
    if (it.Heading) {
      QFont f = option.font;
      f.setPointSizeF(f.pointSizeF() * 1.5);
      p->setFont(f);
      p->setPen(Qt::red);
      p->drawText(option.rect, Qt::AlignCenter, Q(it.Label));
    } else {
      const QRect value(option.rect.left(), option.rect.top(), ScaleToScreen(55),
                        option.rect.height());
      p->setPen(Qt::black);
      p->drawText(value, Qt::AlignVCenter | Qt::AlignRight, Q(it.Value));
      QRect label = option.rect;
      label.setLeft(option.rect.left() + ScaleToScreen(62));
      p->setPen(Qt::blue);
      p->drawText(label, Qt::AlignVCenter | Qt::AlignLeft, Q(it.Label));
    }
    p->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QFont f = option.font;
    if (index.row() == 0) f.setPointSizeF(f.pointSizeF() * 1.5);
    return {option.rect.width(), QFontMetrics(f).height() + 2};
  }
};

}  // namespace

TfrmAddrBook::TfrmAddrBook(int tag, int team, QWidget* parent)
    : TScreenForm(parent, "Address_Book_Functions") {
  setObjectName(QStringLiteral("frmAddrBook"));
  ForceAddressBookDateFormat();
  setWindowTitle(Q(CaptionText()));

  auto edit = [this](const char* name, const char* caption, int maxLength) {
    auto* e = new TOrvLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->SetCaption(caption);
    e->setMaxLength(maxLength);
    e->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return e;
  };
  auto button = [this](const char* name, const char* caption, const char* hint) {
    return MakeToolButton(this, name, caption, hint);
  };
  auto combo = [this](const char* name, std::initializer_list<const char*> items) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(name));
    for (const char* item : items) c->addItem(QString::fromLatin1(item));
    return c;
  };

  Tab1 = new QTabBar(this);
  Tab1->setObjectName(QStringLiteral("Tab1"));
  Tab1->setShape(QTabBar::RoundedWest);
  // 28 tabs in one column: small print, as the letters need no more.
  QFont tabFont = Tab1->font();
  tabFont.setPointSizeF(tabFont.pointSizeF() * 0.85);
  Tab1->setFont(tabFont);
  for (int t = 0; t < kAddressBookTabs; ++t) Tab1->addTab(Q(AddressBookTabCaption(t)));
  // Taller than a laptop's screen: the column scrolls rather than the window growing.
  Tab1->setUsesScrollButtons(true);
  Tab1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  NameList = new QListWidget(this);
  NameList->setObjectName(QStringLiteral("NameList"));
  NameList->setMinimumWidth(ScaleToScreen(230));
  hdrNames =
      new TListHeader(NameList, new TFieldColumns(NameList, {}), NameListColumns(false, 35, 129));

  NamePanel = new QWidget(this);
  NamePanel->setObjectName(QStringLiteral("NamePanel"));
  MagicLabel1 = new QLabel(NamePanel);
  MagicLabel1->setObjectName(QStringLiteral("MagicLabel1"));
  txtBlr_ID = edit("txtBlr_ID", "NRX  ID #", 5);
  txtMaster_ID = edit("txtMaster_ID", "Master ID #:", 10);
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
  txtSSN->setInputMask(QStringLiteral("999-99-9999;_"));
  txtBirthday = edit("txtBirthday", "Birthday", 10);
  txtBirthday->setInputMask(QStringLiteral("99/99/9999; "));
  // Empty, the field shows the order its parts are typed in.
  txtBirthday->setPlaceholderText(Q(Program().ShortDateFormat));
  txtGradeYear = edit("txtGradeYear", "Grade", 2);
  txtGradeYear->setStatusTip(QStringLiteral("If a YABA league, enter the bowlers grade (1-12)"));
  txtPhone1 = edit("txtPhone1", "Phone", 20);
  txtPhone2 = edit("txtPhone2", "Phone", 20);
  txtExtension1 = edit("txtExtension1", "Ext", 8);
  txtExtension2 = edit("txtExtension2", "Ext", 8);
  txtIDnumber = edit("txtIDnumber", "ABC/WIBC/YABA  ID #", 16);
  txtIDnumber->setStatusTip(QStringLiteral("The bowler's unique National ID Number."));
  txtBookAve = edit("txtBookAve", "Book Ave", 3);
  txtBookGames = edit("txtBookGames", "Bk # Gms", 3);
  txtEnteringAve = edit("txtEnteringAve", "Alt. Ave", 3);
  txtAltGames = edit("txtAltGames", "AA # Gms", 3);
  // Averages and game counts are whole numbers of up to three digits.
  for (TOrvLineEdit* e : {txtBookAve, txtBookGames, txtEnteringAve, txtAltGames})
    e->setValidator(new QIntValidator(0, 999, e));
  txtNABAid = edit("txtNABAid", "NABA National ID", 15);
  Edit2 = edit("Edit2", "Notes about this person:", 100);
  txtLaneCertification = edit("txtLaneCertification", " Lane Certification ", 5);
  txtAssociationNumber = edit("txtAssociationNumber", " Association Number ", 7);
  txtLabsID = edit("txtLabsID", " League's LABS ID Code ", 5);
  lblbadID = new QLabel(QStringLiteral("ID Number is Invalid"), this);
  lblbadID->setObjectName(QStringLiteral("lblbadID"));
  lblbadID->setStyleSheet(QStringLiteral("color: red"));
  lblSub = new QLabel(this);
  lblSub->setObjectName(QStringLiteral("lblSub"));
  lblShow = new QLabel(QStringLiteral("<a href=\"show\">Show</a>"), this);
  lblShow->setObjectName(QStringLiteral("lblShow"));
  lblShow->setStatusTip(
      QStringLiteral("Click this button to go to a different week to enter or correct scores"));

  HandBox = combo("HandBox", {"L or R handed???", "Right Handed", "Left Handed"});
  OfficerBox = combo("OfficerBox", {});
  for (int i = 0; i < kOfficerItems; ++i) OfficerBox->addItem(Q(OfficerItemText(i)));
  OfficerBox->setStatusTip(
      QStringLiteral("Indicate which associations this bowler is sanctioned in."));
  SexBox = combo("SexBox", {"Don't Know", "Male", "Female", "Boy", "Girl"});
  SexBox->setStatusTip(QStringLiteral("What is the sex of this person?"));
  AssocBox = combo("AssocBox", {});
  for (int i = 0; i < kAssociationItems; ++i) AssocBox->addItem(Q(AssociationItemText(i)));
  cboBlr_team = combo("cboBlr_team", {"Not on the league", "Quit the League", "Is a Substitute"});
  for (int t = 1; t <= TeamCount(); ++t) cboBlr_team->addItem(Q(TeamItem(t)));
  chkCaptain = new QCheckBox(QStringLiteral("Team Captain"), this);
  chkCaptain->setObjectName(QStringLiteral("chkCaptain"));
  ckDelegate = new QCheckBox(QStringLiteral("Leg Delegate"), this);
  ckDelegate->setObjectName(QStringLiteral("ckDelegate"));
  ckSeeMe = new QCheckBox(QStringLiteral("Remind bowler to see me"), this);
  ckSeeMe->setObjectName(QStringLiteral("ckSeeMe"));

  spdP1 = button("spdP1", "1", "Main Phone Number");
  spdP2 = button("spdP2", "2", "Other Phone Numbers");
  spdP3 = button("spdP3", "3", "Other Phone Numbers");
  spdP4 = button("spdP4", "Fax", "Other Phone Numbers");
  btnQuit = button("btnQuit", "Quit",
                   "This person quit the league and will be on the final average report.");
  btnNotPart = button("btnNotPart", "Not Part of League",
                      "indicate this bowler is not a member of this league");
  btnSub = button("btnSub", "Permanent Sub",
                  "Change this bowler from regular to sub or sub to regular player");
  btnTempSub = button("btnTempSub", "Temporary Sub",
                      "Change this bowler from regular to sub or sub to regular player");
  btnDelete = button("btnDelete", "Delete", "Remove this name from the file");
  btnAdd = button("btnAdd", "Add to Team", "Add this bowler to the team shown at the right");
  btnDrop = button("btnDrop", "Drop from Team", "Remove selected bowler from this team");
  btnShow = button("btnShow", "Show Team", "Click here to display this bowler's team");
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setItemDelegate(new TStatisticsItems(ListBox1));

  btnCancel = button("btnCancel", "Un-Do", "Un-Do changes to current name");
  btnNew = button("btnNew", "New", "Add a new name");
  btnSort = button("btnSort", "Sort", "Alphabetize the names after adding new names");
  btnLabels = button("btnLabels", "Labels", "Send E-Mail and Print Mailing Labels");
  btnInstantLabel =
      button("btnInstantLabel", "Instant Label", "Print a label on desktop label printer");
  btnHistory = button("btnHistory", "History", "View bowler history");
  btnPrint = button("btnPrint", "Reports", "Go to Bowler Reports");
  btnCalculator = button("btnCalculator", "Calculator", "F11 -- Bowling Calculator");
  btnPrintScreen = button("btnPrintScreen", "Print Screen", "Print this screen");
  btnDone = button("btnDone", "Close", "ESC -- Close address book and return to previous screen");
  btnCalendar = button("btnCalendar", "Calendar", "F9 -- League calendar and datebook");
  btnHelp = button("btnHelp", "Help", "F1 -- Help on this program");
  btnFAQ = button("btnFAQ", "FAQ",
                  "Ctrl-F1 -- A list of frequently asked questions; list of latest updates; and "
                  "more!");
  SpeedButton1 = button("SpeedButton1", "Tools", "Show or hide the tool buttons");
  SpeedButton1->setCheckable(true);
  SpeedButton1->setChecked(true);
  hiddenInCompact_ = {btnPrintScreen, btnInstantLabel, btnHistory, btnLabels, btnPrint};

  RzPanel2 = new QWidget(this);
  RzPanel2->setObjectName(QStringLiteral("RzPanel2"));
  btnShowInfo = button("btnShowInfo", "Show Bowler Info",
                       "Display the statistics and additional information on this bowler");
  lstTeams = new QListWidget(RzPanel2);
  lstTeams->setObjectName(QStringLiteral("lstTeams"));
  for (int t = 1; t <= TeamCount(); ++t) lstTeams->addItem(Q(TeamItem(t)));
  btnShowTeam =
      button("btnShowTeam", "Show This Team", "Display the roster for the team selected below");
  pnlRoster = new QWidget(this);
  pnlRoster->setObjectName(QStringLiteral("pnlRoster"));
  lstTeamRoster = new QListWidget(pnlRoster);
  lstTeamRoster->setObjectName(QStringLiteral("lstTeamRoster"));
  lstTeamRoster->setItemDelegate(new TFieldColumns(
      lstTeamRoster, {{2, 20, false}, {20, 30, true}, {54, 103, false}, {164, 30, false}}));
  edTeamName = new TOrvLineEdit(pnlRoster);
  edTeamName->setObjectName(QStringLiteral("edTeamName"));
  edTeamName->setStatusTip(QStringLiteral("Type in the Team name here!"));
  edTeamName->setReadOnly(true);
  pnlActions = new QWidget(this);
  pnlActions->setObjectName(QStringLiteral("pnlActions"));
  btnUp = button("btnUp", "Move", "Move selected bowler up one position");
  btnDown = button("btnDown", "Move", "Move selected bowler down one position");
  epFocusButton4 =
      button("epFocusButton4", "Add NEW Bowler", "Create a new bowler record and add to this team");

  // Layout: tabs and list on the left, the panel in the middle, the roster at the right.
  auto* panelColumn = new QVBoxLayout(NamePanel);
  auto* grid = new QGridLayout;
  panelColumn->addLayout(grid);
  // The rows keep their height; the room left stays below them.
  panelColumn->addStretch(1);
  int row = 0;
  grid->addWidget(MagicLabel1, row++, 0, 1, 6);
  auto put = [&](std::initializer_list<QWidget*> ws) {
    int c = 0;
    for (QWidget* w : ws) grid->addWidget(w, row, c++);
    ++row;
  };
  put({txtBlr_ID, txtMaster_ID, lblShow, txtLaneCertification, txtAssociationNumber, txtLabsID});
  put({txtFirst, txtMiddle, txtLast, txtVintage, txtNickName});
  put({txtCompany, txtAddress, txtCity, txtState, txtZIP, txtCountry});
  auto* phoneButtons = new QWidget(NamePanel);
  auto* pb = new QHBoxLayout(phoneButtons);
  pb->setContentsMargins(0, 0, 0, 0);
  // The phone shown is the button that stays down.
  auto* phoneGroup = new QButtonGroup(this);
  for (QPushButton* b : {spdP1, spdP2, spdP3, spdP4}) {
    b->setCheckable(true);
    phoneGroup->addButton(b);
    b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("Fax")) + 24);
    pb->addWidget(b);
  }
  put({txtPhone1, txtExtension1, txtPhone2, txtExtension2, phoneButtons});
  put({txtEmail, txtSSN, txtBirthday, txtGradeYear});
  put({HandBox, SexBox, OfficerBox, AssocBox, txtIDnumber, lblbadID});
  put({txtBookAve, txtBookGames, txtEnteringAve, txtAltGames, txtNABAid});
  put({cboBlr_team, lblSub, btnShow, chkCaptain, ckDelegate, ckSeeMe});
  put({btnQuit, btnNotPart, btnSub, btnTempSub, btnDelete});
  put({btnAdd, btnDrop});
  grid->addWidget(Edit2, row++, 0, 1, 6);
  grid->addWidget(ListBox1, row++, 0, 1, 3);
  ListBox1->setMaximumHeight(ListBox1->fontMetrics().height() * 12);

  auto* p2 = new QVBoxLayout(RzPanel2);
  p2->addWidget(btnShowInfo);
  p2->addWidget(lstTeams);
  p2->addWidget(btnShowTeam);
  auto* pr = new QVBoxLayout(pnlRoster);
  pr->addWidget(new QLabel(QStringLiteral("Team Roster"), pnlRoster));
  pr->addWidget(edTeamName);
  pr->addWidget(lstTeamRoster);
  auto* pa = new QHBoxLayout(pnlActions);
  pa->addWidget(btnUp);
  pa->addWidget(btnDown);
  pa->addWidget(epFocusButton4);
  auto* right = new QVBoxLayout;
  right->addWidget(RzPanel2);
  right->addWidget(pnlRoster, 1);
  right->addWidget(pnlActions);

  RzPanel1 = new QWidget(this);
  RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
  lblHints = new QLabel(QStringLiteral("Watch this space for HELP"), RzPanel1);
  lblHints->setObjectName(QStringLiteral("lblHints"));
  SetStatusPane(lblHints);
  // The tool buttons wrap onto a second row on a narrow screen.
  RzPanel1->setLayout(
      WrappedRows({SpeedButton1, btnCancel, btnNew, btnSort, btnLabels, btnInstantLabel, btnHistory,
                   btnPrint, btnCalculator, btnPrintScreen, btnCalendar, btnHelp, btnFAQ, btnDone},
                  this));
  // The entry fields scroll where the screen is smaller than they are.
  auto* namePanelScroll = new TScrollPanel(NamePanel, this);
  auto* all = new QGridLayout(this);
  all->addWidget(Tab1, 0, 0);
  all->addWidget(hdrNames->Frame(), 0, 1);
  all->addWidget(namePanelScroll, 0, 2);
  all->addLayout(right, 0, 3);
  all->addWidget(RzPanel1, 1, 0, 1, 4);
  all->addWidget(lblHints, 2, 0, 1, 4);

  // Every typed change goes into the record at once.
  for (TOrvLineEdit* e : findChildren<TOrvLineEdit*>()) {
    if (e == txtIDnumber || e == edTeamName || e == txtBlr_ID) continue;
    connect(e, &QLineEdit::textEdited, this, [this, e](const QString& t) { FieldEdited(e, t); });
  }
  connect(txtIDnumber, &QLineEdit::textEdited, this,
          [this](const QString& t) { IdNumberEdited(t); });
  connect(txtBlr_ID, &QLineEdit::textEdited, this,
          [this](const QString& t) { lblShow->setVisible(LookUpBowlerId(FromQString(t)) > 0); });
  connect(lblShow, &QLabel::linkActivated, this, [this] {
    // Leaving a new bowler lists it, which moves the lines: the ID is looked up again.
    SaveCurrentEntry();
    const int at = LookUpBowlerId(FromQString(txtBlr_ID->text()));
    if (!BirthdayCheck() || at <= 0) return;
    LoadBowlerEntry(at);
    NoteEntryShown();
    RefreshEntryView();
  });
  connect(txtBirthday, &QLineEdit::editingFinished, this, [this] { BirthdayCheck(); });
  connect(txtFirst, &QLineEdit::editingFinished, this, [this] {
    // The first name is stored as typed once the field is left.
    TAddrBookState& s = AddrBookState();
    if (s.NameTyped && IsBowlerTab(s.Tab)) {
      WorkBowler().Set(bowler::FirstName, FromQString(txtFirst->text()));
      if (RefuseReservedWorkFirstName()) txtFirst->setText(Q(WorkBowler().Get(bowler::FirstName)));
    }
    s.NameTyped = false;
  });
  connect(Tab1, &QTabBar::currentChanged, this, [this](int i) { Tab1Change(i); });
  connect(NameList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { NameListClick(NameList->row(item)); });
  connect(OfficerBox, &QComboBox::activated, this, [this](int i) { OfficerBoxChange(i); });
  connect(cboBlr_team, &QComboBox::activated, this, [this](int i) { TeamBoxChange(i); });
  connect(AssocBox, &QComboBox::activated, this, [this](int i) { AssocBoxClick(i); });
  connect(HandBox, &QComboBox::activated, this, [this](int i) {
    if (!IsBowlerTab(AddrBookState().Tab)) return;
    WorkBowler().Set(bowler::Hand, static_cast<std::uint8_t>(i));
    AddrBookState().Modified = true;
  });
  connect(SexBox, &QComboBox::activated, this, [this](int i) {
    if (!IsBowlerTab(AddrBookState().Tab)) return;
    WorkBowler().Set(bowler::SexClass, static_cast<std::uint8_t>(i));
    AddrBookState().Modified = true;
  });
  connect(chkCaptain, &QCheckBox::clicked, this, [](bool on) {
    if (!IsBowlerTab(AddrBookState().Tab)) return;
    WorkBowler().Set(bowler::Captain, static_cast<std::uint8_t>(on ? 1 : 0));
    AddrBookState().Modified = true;
  });
  connect(ckDelegate, &QCheckBox::clicked, this, [this](bool on) {
    const QSignalBlocker block(ckDelegate);
    ckDelegate->setChecked(ChooseDelegate(on));
  });
  connect(ckSeeMe, &QCheckBox::clicked, this, [](bool on) {
    if (!IsBowlerTab(AddrBookState().Tab)) return;
    WorkBowler().Set(bowler::SeeMe, static_cast<std::uint8_t>(on ? 1 : 0));
    AddrBookState().Modified = true;
  });
  int phone = 1;
  for (QPushButton* b : {spdP1, spdP2, spdP3, spdP4}) {
    connect(b, &QPushButton::clicked, this, [this, phone] {
      phone_ = phone;
      if (IsBowlerTab(AddrBookState().Tab))
        ShowBowlerPhones();
      else
        ShowAddressPhone();
    });
    ++phone;
  }
  connect(btnQuit, &QPushButton::clicked, this, [this] { TeamBoxChange(kTeamBoxQuit); });
  connect(btnNotPart, &QPushButton::clicked, this, [this] { TeamBoxChange(kTeamBoxNotOnLeague); });
  connect(btnSub, &QPushButton::clicked, this, [this] {
    MarkWorkBowlerSubstitute('P');
    ShowBowlerFromSlot();
    AddrBookState().Modified = true;
  });
  connect(btnTempSub, &QPushButton::clicked, this, [this] {
    MarkWorkBowlerSubstitute('T');
    ShowBowlerFromSlot();
    AddrBookState().Modified = true;
  });
  connect(btnDelete, &QPushButton::clicked, this, [this] {
    DeleteWorkBowler();
    RefreshEntryView();
  });
  connect(btnAdd, &QPushButton::clicked, this, [this] {
    AddWorkBowlerToTeam();
    RefreshEntryView();
  });
  connect(btnDrop, &QPushButton::clicked, this, [this] {
    DropWorkBowlerFromTeam();
    RefreshEntryView();
  });
  connect(btnShow, &QPushButton::clicked, this, [this] {
    AddrBookState().Pinned = true;
    ShowTeamRoster(WorkBowler().Get(bowler::TeamNumber));
    UpdateRosterPanels();
  });
  connect(btnShowTeam, &QPushButton::clicked, this, [this] {
    AddrBookState().Pinned = true;
    ShowTeamRoster(lstTeams->currentRow() + 1);
    UpdateRosterPanels();
  });
  connect(lstTeams, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    AddrBookState().Pinned = true;
    ShowTeamRoster(lstTeams->row(item) + 1);
    UpdateRosterPanels();
  });
  connect(btnShowInfo, &QPushButton::clicked, this, [this] {
    AddrBookState().Pinned = false;
    UpdateRosterPanels();
  });
  connect(lstTeamRoster, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { RosterRowClick(lstTeamRoster->row(item)); });
  connect(btnUp, &QPushButton::clicked, this, [this] { MoveRosterBowler(-1); });
  connect(btnDown, &QPushButton::clicked, this, [this] { MoveRosterBowler(1); });
  connect(epFocusButton4, &QPushButton::clicked, this, [this] {
    const int r = NewBowlerForTeam();
    RefreshEntryView();
    if (r >= 0) lstTeamRoster->setCurrentRow(r);
  });

  connect(btnDone, &QPushButton::clicked, this, [this] { CloseBook(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] {
    ReloadEntry();
    RefreshEntryView();
  });
  connect(btnNew, &QPushButton::clicked, this, [this] {
    GoToNewBowler();
    RefreshEntryView();
    txtFirst->setFocus();
  });
  connect(btnSort, &QPushButton::clicked, this, [this] {
    ResortBowlers();
    btnSort->hide();
    RefreshEntryView();
  });
  connect(btnInstantLabel, &QPushButton::clicked, this, [this] {
    SaveCurrentEntry();
    const TAddrBookState& s = AddrBookState();
    const TMailingLabelLines lines =
        IsBowlerTab(s.Tab) ? BowlerLabelLines(WorkBowler()) : AddressLabelLines(s.Entry);
    PrintMailingLabel(lines.Name, lines.SecondLine, lines.Street, lines.ReturnAddress,
                      lines.CityLine);
    txtFirst->setFocus();
  });
  connect(btnHistory, &QPushButton::clicked, this, [this] {
    const TKeepWorkBowler keep;
    SlotBowler(2, 13) = WorkBowler();
    PrintBowlerHistory(BowlerHistoryLines(SlotBowler(2, 13), Rules()));
    BowlerHook();
    AwardHistoryNoOp();
    txtFirst->setFocus();
  });
  // The mass e-mail screen (its own labels for the bowlers chosen there), the reports
  // screen and the league planner; the book is left and come back to around each.
  connect(btnLabels, &QPushButton::clicked, this,
          [this] { RunOverBook([] { LeagueScreensPort().ShowEmailList(); }); });
  connect(btnPrint, &QPushButton::clicked, this,
          [this] { RunOverBook([] { ShowReportsScreen(0); }); });
  connect(btnCalendar, &QPushButton::clicked, this, [this] { RunOverBook(ShowLeaguePlanner); });
  connect(btnPrintScreen, &QPushButton::clicked, this, [this] {
    AddrBookState().Modified = true;
    const TKeepWorkBowler keep;
    ShowPrintScreen(this, "Bowler Information");
  });
  connect(btnCalculator, &QPushButton::clicked, this, [] {
    SaveCurrentEntry();
    StartCalculator();
  });
  connect(btnHelp, &QPushButton::clicked, this, [this] {
    SaveCurrentEntry();
    ShowHelpTopic("Address_Book_Functions");
    txtFirst->setFocus();
  });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  // Released, the book is only its tabs and list: a narrow window to pick a bowler.
  connect(SpeedButton1, &QPushButton::toggled, this, [this, namePanelScroll](bool on) {
    for (QPushButton* b : hiddenInCompact_) b->setVisible(on);
    NamePanel->setVisible(on);
    namePanelScroll->setVisible(on);
    if (on) {
      RefreshEntryView();
    } else {
      RzPanel2->hide();
      SetRosterPanelsVisible(false);
    }
    RefitWindow(this);
  });

  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  for (QWidget* w :
       {static_cast<QWidget*>(btnAdd), NamePanel, static_cast<QWidget*>(Tab1), RzPanel1})
    w->setAttribute(Qt::WA_Hover);

  // Showing: the Bowler Search list stays as this screen puts it while it is open.
  TAddrBookState& s = AddrBookState();
  s.Modified = false;
  s.Pinned = false;
  s.LoadedTeam = 0;
  IndexBowlerSearchLetters();
  BowlerSearchList().SetSorted(false);
  ApplyShowTag(tag);
  if (team > 0 && team <= TeamCount()) {
    lstTeams->setCurrentRow(team - 1);
    s.Pinned = true;
    ShowTeamRoster(team);
  } else if (lstTeams->count() > 0) {
    lstTeams->setCurrentRow(0);
  }
  btnSort->hide();
  lblShow->hide();
  lblbadID->setVisible(!s.IdValid);
  ApplyHints(this);
  RefreshEntryView();
  if (tag < 0) SpeedButton1->setChecked(false);
  btnDone->setFocus();
}

void TfrmAddrBook::RefreshEntryView() {
  TAddrBookState& s = AddrBookState();
  filling_ = true;
  lblShow->hide();
  {
    const QSignalBlocker block(Tab1);
    Tab1->setCurrentIndex(s.Tab);
  }
  Tab1->setEnabled(s.IdValid);
  FillEntryList();
  NamePanel->setEnabled(false);
  if (IsBowlerTab(s.Tab)) {
    RzPanel2->show();
    ShowBowlerFromSlot();
  } else {
    RzPanel2->hide();
    SetRosterPanelsVisible(false);
    for (QPushButton* b : {btnNotPart, btnSub, btnDelete, btnQuit, btnAdd, btnDrop})
      EnableButton(b, false);
    ListBox1->clear();
    ShowImportantAddress();
    EnableButton(btnHistory, false);
  }
  NamePanel->setEnabled(true);
  UpdateRosterPanels();
  if (!SpeedButton1->isChecked()) {
    RzPanel2->hide();
    SetRosterPanelsVisible(false);
  }
  filling_ = false;
}

void TfrmAddrBook::FillEntryList() {
  const TAddrBookState& s = AddrBookState();
  const QSignalBlocker block(NameList);
  hdrNames->SetColumns(NameListColumns(s.Tab == 0, 35, 129));
  NameList->clear();
  for (const std::string& row : EntryListRows(s.Tab)) {
    std::string shown = row;
    std::replace(shown.begin(), shown.end(), '\t', ' ');
    auto* item = new QListWidgetItem(Q(TrimText(shown)), NameList);
    item->setData(Qt::UserRole, Q(row));
  }
  NameList->setCurrentRow(s.Entry - 1);
}

void TfrmAddrBook::ShowBowlerFromSlot() {
  const TBowlerRec& b = WorkBowler();
  const TAddrBookState& s = AddrBookState();
  const bool was = filling_;
  filling_ = true;
  const std::int16_t id = b.Get(bowler::ID);
  for (QWidget* w : std::initializer_list<QWidget*>{
           txtBlr_ID,  txtMaster_ID, txtMiddle,      txtLast,     txtNickName, txtVintage,
           txtCompany, txtEmail,     txtCountry,     AssocBox,    txtIDnumber, txtNABAid,
           txtBookAve, txtBookGames, txtEnteringAve, txtAltGames, btnDelete,   btnSub,
           btnTempSub, btnQuit,      btnNotPart,     btnAdd,      btnDrop,     txtBirthday,
           txtSSN,     txtGradeYear, SexBox,         HandBox,     OfficerBox,  cboBlr_team,
           chkCaptain, ckDelegate,   Edit2,          ckSeeMe,     txtPhone2,   txtExtension2})
    w->show();
  for (QWidget* w : {txtLaneCertification, txtAssociationNumber, txtLabsID}) w->hide();
  for (QPushButton* p : {spdP1, spdP2, spdP3, spdP4}) p->hide();
  MagicLabel1->setText(QString());
  txtFirst->SetCaption("First ");
  txtFirst->setMaxLength(25);
  txtCompany->SetCaption("Company/Parent");
  txtCompany->setMaxLength(30);
  txtBlr_ID->setText(id > 0 ? QString::number(id) : QString());
  const std::int32_t master = b.Get(bowler::FyrBowlerNumber);
  txtMaster_ID->setText(master > 0 ? QString::number(master) : QString());
  txtFirst->setText(Q(b.Get(bowler::FirstName)));
  txtMiddle->setText(Q(b.Get(bowler::MiddleInitial)));
  txtLast->setText(Q(b.Get(bowler::LastName)));
  txtNickName->setText(Q(b.Get(bowler::Nickname)));
  txtVintage->setText(Q(b.Get(bowler::Suffix)));
  txtCompany->setText(Q(b.Get(bowler::Company)));
  txtAddress->setText(Q(b.Get(bowler::Street)));
  txtCity->setText(Q(b.Get(bowler::City)));
  txtState->setText(Q(b.Get(bowler::State)));
  txtZIP->setText(Q(b.Get(bowler::Zip)));
  txtCountry->setText(Q(b.Get(bowler::Country)));
  txtEmail->setText(Q(b.Get(bowler::Email)));
  txtSSN->setText(Q(b.Get(bowler::IdNumber)));
  txtBirthday->setText(Q(BirthdayText(b.Get(bowler::Birthday), DayFirstDates())));
  txtGradeYear->setText(Q(GradeText(b.Get(bowler::SchoolGrade))));
  ShowBowlerPhones();
  txtIDnumber->setText(Q(NationalIdText(b)));
  AssocBox->setCurrentIndex(AssociationIndex(b));
  txtBookAve->setText(Q(IntToStrBlankZero(b.Get(bowler::BookAverage))));
  txtBookGames->setText(Q(IntToStrBlankZero(b.Get(bowler::BookAverageGames))));
  txtEnteringAve->setText(Q(IntToStrBlankZero(b.Get(bowler::AlternateAverage))));
  txtAltGames->setText(Q(IntToStrBlankZero(b.Get(bowler::AlternateAverageGames))));
  txtNABAid->setText(Q(b.Get(bowler::NabaId)));
  const int hand = b.Get(bowler::Hand);
  HandBox->setCurrentIndex(hand > 2 ? 0 : hand);
  SexBox->setCurrentIndex(std::min<int>(b.Get(bowler::SexClass), 4));
  OfficerBox->setCurrentIndex(std::min<int>(b.Get(bowler::Officer), kOfficerItems - 1));
  chkCaptain->setChecked(b.Get(bowler::Captain) != 0);
  ckDelegate->setChecked(IsLeagueDelegate(id));
  ckSeeMe->setChecked(b.Get(bowler::SeeMe) != 0);
  Edit2->setText(Q(s.Notes));
  cboBlr_team->setEnabled(false);
  cboBlr_team->setCurrentIndex(std::min(TeamBoxIndex(), cboBlr_team->count() - 1));
  cboBlr_team->setEnabled(true);
  const int team = b.Get(bowler::TeamNumber);
  btnShow->setVisible(team > 0);
  lblSub->setText(Q(TeamStatusText(b)));
  const char status = b.Get(bowler::Status);
  EnableButton(btnDelete, CanDeleteWorkBowler());
  EnableButton(btnQuit, id > 0 && status != 'Q');
  EnableButton(btnSub, id > 0 && status != 'L');
  EnableButton(btnTempSub, id > 0);
  EnableButton(btnNotPart, id > 0 && status != 'X');
  EnableButton(btnDrop, id > 0 && team > 0);
  // A bowler on a team is moved or loaned through the team box, not added to a second.
  EnableButton(btnAdd, id > 0 && s.LoadedTeam > 0 && team <= 0);
  FillStatistics();
  EnableButton(btnHistory, id >= 1 && status != 'X');
  lblbadID->setVisible(!s.IdValid);
  filling_ = was;
}

void TfrmAddrBook::ShowBowlerPhones() {
  const TBowlerRec& b = WorkBowler();
  for (TOrvLineEdit* e : {txtPhone1, txtPhone2}) {
    e->setMaxLength(32767);
    e->setInputMask(QtInputMask(Program().PhoneMask));
  }
  txtPhone1->setText(MaskedPhone(b.Get(bowler::Phone)));
  txtPhone2->setText(MaskedPhone(b.Get(bowler::WorkPhone)));
  txtExtension1->SetCaption("Ext");
  txtExtension1->setMaxLength(8);
  txtExtension1->setText(Q(b.Get(bowler::PhoneExt)));
  txtExtension2->setText(Q(b.Get(bowler::WorkPhoneExt)));
}

void TfrmAddrBook::ShowImportantAddress() {
  const int e = AddrBookState().Entry;
  MagicLabel1->setText(Q(ImportantAddressTitle(e)));
  for (QWidget* w : std::initializer_list<QWidget*>{
           txtBlr_ID,    txtMaster_ID,   lblShow,      txtMiddle,   txtLast,    txtNickName,
           txtVintage,   txtCountry,     AssocBox,     txtIDnumber, txtNABAid,  txtBookAve,
           txtBookGames, txtEnteringAve, txtAltGames,  txtBirthday, txtSSN,     txtGradeYear,
           SexBox,       HandBox,        OfficerBox,   cboBlr_team, lblSub,     btnShow,
           chkCaptain,   ckDelegate,     txtEmail,     Edit2,       ckSeeMe,    ListBox1,
           btnDelete,    btnSub,         btnTempSub,   btnQuit,     btnNotPart, btnAdd,
           btnDrop,      txtPhone2,      txtExtension2})
    w->hide();
  txtCompany->show();
  txtCompany->SetCaption("Company ");
  txtCompany->setMaxLength(30);
  txtFirst->SetCaption("Name ");
  txtFirst->setMaxLength(25);
  txtFirst->setText(Q(ImportantAddressText(e, address_entry::Name)));
  txtCompany->setText(Q(ImportantAddressText(e, address_entry::Company)));
  txtAddress->setText(Q(ImportantAddressText(e, address_entry::Street)));
  txtCity->setText(Q(ImportantAddressText(e, address_entry::City)));
  txtState->setText(Q(ImportantAddressText(e, address_entry::State)));
  txtZIP->setText(Q(ImportantAddressText(e, address_entry::Zip)));
  for (QPushButton* p : {spdP1, spdP2, spdP3, spdP4}) p->show();
  ShowAddressPhone();
  txtLaneCertification->setVisible(HasLaneCertification(e));
  txtLaneCertification->setText(Q(LaneCertificationText()));
  txtAssociationNumber->setVisible(HasAssociationNumber(e));
  txtAssociationNumber->setText(Q(AssociationNumberText(e)));
  txtLabsID->setVisible(HasAssociationNumber(e));
  txtLabsID->setText(Q(LabsIdText(e)));
  AddrBookState().Modified = false;
}

void TfrmAddrBook::ShowAddressPhone() {
  const int e = AddrBookState().Entry;
  txtPhone1->setInputMask(QString());
  txtPhone1->setMaxLength(11);
  txtPhone1->setText(Q(ImportantAddressText(e, AddressPhoneField(phone_))));
  const std::array<QPushButton*, 4> buttons = {spdP1, spdP2, spdP3, spdP4};
  buttons[static_cast<std::size_t>(std::clamp(phone_, 1, 4) - 1)]->setChecked(true);
  txtExtension1->SetCaption("Ext");
  txtExtension1->setMaxLength(7);
  txtExtension1->setText(Q(ImportantAddressText(e, AddressPhoneLabelField(phone_))));
}

void TfrmAddrBook::FillStatistics() {
  ListBox1->clear();
  const bool handicap = (Rules().Get(rules::LeagueFlags1) & 1) != 0;
  for (const std::string& raw : StatisticsBlockItems(WorkBowler(), handicap)) {
    const TStatisticsItem it = SplitStatisticsItem(raw);
    auto* item = new QListWidgetItem(ListBox1);
    item->setData(Qt::UserRole, Q(raw));
    if (it.Heading) {
      item->setText(Q(it.Label));
      item->setTextAlignment(Qt::AlignHCenter);
      item->setForeground(Qt::red);
    } else {
      item->setText(Q(it.Value + "  " + it.Label));
    }
  }
}

void TfrmAddrBook::FillRosterList() {
  const TAddrBookState& s = AddrBookState();
  const QSignalBlocker block(lstTeamRoster);
  lstTeamRoster->clear();
  const std::vector<TRosterRow> rows = RosterPanelRows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const TRosterRow& row = rows[r];
    const std::string id = row.ID > 0 ? std::to_string(row.ID) : std::string();
    auto* item = new QListWidgetItem(
        Q(TrimText(std::to_string(r + 1) + "  " + id + "  " + row.Name)), lstTeamRoster);
    item->setData(Qt::UserRole,
                  Q(std::to_string(r + 1) + "\t" + id + "\t" + row.Name + "\t" + row.SubMark));
  }
  edTeamName->setText(Q(CurrentTeam().Team.Get(team::Name)));
  pnlRoster->setWindowTitle(Q("Team " + std::to_string(s.LoadedTeam)));
  const int selected = RosterRowOf(WorkBowler().Get(bowler::ID));
  lstTeamRoster->setCurrentRow(selected);
  const TRosterButtons b = RosterButtonStates(selected);
  EnableButton(btnUp, b.MoveUp);
  EnableButton(btnDown, b.MoveDown);
  btnShowTeam->setVisible(!(!pnlRoster->isHidden() && lstTeams->currentRow() + 1 == s.LoadedTeam));
}

void TfrmAddrBook::SetRosterPanelsVisible(bool visible) {
  pnlRoster->setVisible(visible);
  pnlActions->setVisible(visible);
}

void TfrmAddrBook::UpdateRosterPanels() {
  const TAddrBookState& s = AddrBookState();
  const bool bowler = IsBowlerTab(s.Tab);
  SetRosterPanelsVisible(bowler && s.Pinned && s.LoadedTeam > 0);
  EnableShowButton2(btnShowInfo, s.Pinned, bowler);
  if (s.LoadedTeam > 0) FillRosterList();
}

bool TfrmAddrBook::BirthdayCheck() {
  TAddrBookState& s = AddrBookState();
  if (filling_) return !s.BirthdayInvalid;
  const TBirthdayParse p = ParseBirthdayText(FromQString(txtBirthday->text()), DayFirstDates());
  if (p.Kind == TBirthdayText::Invalid) {
    s.BirthdayInvalid = true;
    ShowDialog("Invalid Date Of Birth. Type it as " + Program().ShortDateFormat + ".",
               kKindMajorProblem, kBtnOk);
    txtBirthday->clear();
    txtBirthday->setFocus();
  } else {
    s.BirthdayInvalid = false;
    if (p.Kind != TBirthdayText::Empty && IsBowlerTab(s.Tab) &&
        WorkBowler().Get(bowler::Birthday) != p.DayNumber) {
      WorkBowler().Set(bowler::Birthday, p.DayNumber);
      s.Modified = true;
    }
  }
  s.NameTyped = false;
  return !s.BirthdayInvalid;
}

void TfrmAddrBook::FieldEdited(QObject* field, const QString& qtext) {
  if (filling_) return;
  TAddrBookState& s = AddrBookState();
  const std::string text = FromQString(qtext);
  if (field == Edit2) return SetWorkBowlerNotes(text);
  if (field == txtBirthday) {
    s.NameTyped = true;
    s.BirthdayInvalid = false;
    return;
  }
  if (field == txtLaneCertification) return SetLaneCertificationText(text);
  if (field == txtAssociationNumber) return SetAssociationNumberText(s.Entry, text);
  if (field == txtLabsID) return SetLabsIdText(s.Entry, text);
  if (!IsBowlerTab(s.Tab)) {
    const int e = s.Entry;
    if (field == txtFirst)
      SetImportantAddressText(e, address_entry::Name, text);
    else if (field == txtCompany)
      SetImportantAddressText(e, address_entry::Company, text);
    else if (field == txtAddress)
      SetImportantAddressText(e, address_entry::Street, text);
    else if (field == txtCity)
      SetImportantAddressText(e, address_entry::City, text);
    else if (field == txtState)
      SetImportantAddressText(e, address_entry::State, text);
    else if (field == txtZIP)
      SetImportantAddressText(e, address_entry::Zip, text);
    else if (field == txtPhone1)
      SetImportantAddressText(e, AddressPhoneField(phone_), text);
    else if (field == txtExtension1)
      SetImportantAddressText(e, AddressPhoneLabelField(phone_), text);
    else
      return;
    s.Modified = true;
    return;
  }
  static const TBowlerTextField kFields[] = {
      {&TfrmAddrBook::txtFirst, bowler::FirstName, true},
      {&TfrmAddrBook::txtMiddle, bowler::MiddleInitial, false},
      {&TfrmAddrBook::txtLast, bowler::LastName, true},
      {&TfrmAddrBook::txtNickName, bowler::Nickname, true},
      {&TfrmAddrBook::txtVintage, bowler::Suffix, true},
      {&TfrmAddrBook::txtCompany, bowler::Company, false},
      {&TfrmAddrBook::txtAddress, bowler::Street, true},
      {&TfrmAddrBook::txtCity, bowler::City, false},
      {&TfrmAddrBook::txtState, bowler::State, false},
      {&TfrmAddrBook::txtZIP, bowler::Zip, false},
      {&TfrmAddrBook::txtCountry, bowler::Country, false},
      {&TfrmAddrBook::txtEmail, bowler::Email, false},
      {&TfrmAddrBook::txtExtension1, bowler::PhoneExt, false},
      {&TfrmAddrBook::txtExtension2, bowler::WorkPhoneExt, false},
      {&TfrmAddrBook::txtNABAid, bowler::NabaId, false},
  };
  TBowlerRec& b = WorkBowler();
  for (const TBowlerTextField& f : kFields) {
    if (this->*f.Edit != field) continue;
    b.Set(f.Field, f.Trim ? TrimText(text) : text);
    s.Modified = true;
    if (field == txtFirst || field == txtLast) btnSort->show();
    if (field == txtFirst) s.NameTyped = true;
    return;
  }
  if (field == txtPhone1 || field == txtPhone2) {
    const std::string raw = MaskInputText(
        Program().PhoneMask, FromQString(static_cast<QLineEdit*>(field)->displayText()));
    b.Set(field == txtPhone1 ? bowler::Phone : bowler::WorkPhone, raw);
  } else if (field == txtSSN) {
    std::string digits;
    for (char c : text)
      if (c >= '0' && c <= '9') digits += c;
    b.Set(bowler::IdNumber, digits);
  } else if (field == txtGradeYear) {
    b.Set(bowler::SchoolGrade, ParseGradeText(text));
  } else if (field == txtBookAve) {
    SetAverageText(b, bowler::BookAverage, text);
  } else if (field == txtBookGames) {
    SetAverageText(b, bowler::BookAverageGames, text);
  } else if (field == txtEnteringAve) {
    SetAverageText(b, bowler::AlternateAverage, text);
  } else if (field == txtAltGames) {
    SetAverageText(b, bowler::AlternateAverageGames, text);
  } else if (field == txtMaster_ID) {
    b.Set(bowler::FyrBowlerNumber, std::max<std::int32_t>(0, StrToLongInt(TrimText(text))));
  } else {
    return;
  }
  s.Modified = true;
}

void TfrmAddrBook::IdNumberEdited(const QString& text) {
  TAddrBookState& s = AddrBookState();
  s.IdValid = true;
  if (IsBowlerTab(s.Tab)) {
    s.IdValid = SetNationalIdText(WorkBowler(), FromQString(text));
    if (s.IdValid) s.Modified = true;
  }
  Tab1->setEnabled(s.IdValid);
  lblbadID->setVisible(!s.IdValid);
  if (!s.IdValid) txtIDnumber->setFocus();
}

void TfrmAddrBook::Tab1Change(int index) {
  TAddrBookState& s = AddrBookState();
  btnDone->setFocus();
  if (!ChangeTab(index)) {
    const QSignalBlocker block(Tab1);
    Tab1->setCurrentIndex(s.Tab);
    txtBirthday->setFocus();
    return;
  }
  RefreshEntryView();
  if (txtFirst->isEnabled()) txtFirst->setFocus();
}

void TfrmAddrBook::NameListClick(int row) {
  if (!PickEntry(row)) {
    txtBirthday->setFocus();
    return;
  }
  RefreshEntryView();
}

void TfrmAddrBook::PageTo(bool forward) {
  TAddrBookState& s = AddrBookState();
  if (!s.IdValid) return;
  if (txtBirthday->hasFocus() && !BirthdayCheck()) {
    ShowDialog("Value is not a valid date", kKindMajorProblem, kBtnOk);
    return;
  }
  if (s.BirthdayInvalid) {
    ShowDialog("Value is not a valid date", kKindMajorProblem, kBtnOk);
    return;
  }
  if (forward)
    NextEntry();
  else
    PreviousEntry();
  RefreshEntryView();
  if (txtFirst->isEnabled()) txtFirst->setFocus();
}

void TfrmAddrBook::CloseBook() {
  TAddrBookState& s = AddrBookState();
  if (txtBirthday->hasFocus()) BirthdayCheck();
  done(1);
  static_cast<void>(s);
}

void TfrmAddrBook::done(int result) {
  TAddrBookState& s = AddrBookState();
  // An ID number that cannot be read keeps the book open until it is mended.
  if (!s.IdValid) return;
  SaveCurrentEntry();
  s.LastShownEntry = -1;
  BowlerSearchList().SetSorted(true);
  IndexBowlerSearchLetters();
  TScreenForm::done(result);
}

void TfrmAddrBook::OfficerBoxChange(int index) {
  if (!IsBowlerTab(AddrBookState().Tab)) return;
  const int now = ChooseOfficerPost(index);
  const QSignalBlocker block(OfficerBox);
  OfficerBox->setCurrentIndex(now);
}

void TfrmAddrBook::TeamBoxChange(int index) {
  if (!IsBowlerTab(AddrBookState().Tab)) return;
  // The roster operations leave the bowler's new assignment in the work record.
  ChooseTeamBoxItem(index);
  RefreshEntryView();
}

void TfrmAddrBook::AssocBoxClick(int index) {
  if (!IsBowlerTab(AddrBookState().Tab)) return;
  SetAssociationIndex(WorkBowler(), index);
  AddrBookState().Modified = true;
}

void TfrmAddrBook::RosterRowClick(int row) {
  SaveCurrentEntry();
  EnableButton(btnAdd, false);
  const std::vector<TRosterRow> rows = RosterPanelRows();
  if (row < 0 || row >= static_cast<int>(rows.size())) {
    for (QPushButton* b : {btnDrop, btnUp, btnDown}) EnableButton(b, false);
    return;
  }
  const std::int16_t id = rows[static_cast<std::size_t>(row)].ID;
  const TRosterButtons b = RosterButtonStates(row);
  EnableButton(btnUp, b.MoveUp);
  EnableButton(btnDown, b.MoveDown);
  EnableButton(btnDrop, id > 0);
  EnableButton(btnNew, id <= 0);
  if (id <= 0) return;
  ShowRosterBowler(id);
  ShowBowlerFromSlot();
  lblShow->hide();
  lstTeamRoster->setCurrentRow(row);
  EnableButton(btnUp, b.MoveUp);
  EnableButton(btnDown, b.MoveDown);
}

void TfrmAddrBook::MoveRosterBowler(int step) {
  const int row = lstTeamRoster->currentRow();
  if (row < 0) return;
  SaveCurrentEntry();
  SwapRosterSlots(row + 1, row + 1 + step);
  FillRosterList();
  lstTeamRoster->setCurrentRow(row + step);
  const TRosterButtons b = RosterButtonStates(row + step);
  EnableButton(btnUp, b.MoveUp);
  EnableButton(btnDown, b.MoveDown);
  EnableButton(btnCancel, true);
}

void TfrmAddrBook::RunOverBook(void (*run)()) {
  DeactivateAddressBook();
  if (run) run();
  ActivateAddressBook();
  RefreshEntryView();
}

bool TfrmAddrBook::HandleKey(QKeyEvent* e) {
  const TAddrBookState& s = AddrBookState();
  switch (e->key()) {
    case Qt::Key_Escape:
      if (!s.IdValid) return true;
      AddrBookState().Escaped = true;
      CloseBook();
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      PageTo(e->key() == Qt::Key_PageDown);
      return true;
    case Qt::Key_F7:
      if (e->modifiers() & Qt::ShiftModifier)
        btnPrintScreen->click();
      else
        btnPrint->click();
      return true;
    case Qt::Key_F9:
      btnCalendar->click();
      return true;
    case Qt::Key_F1: {
      const auto m = e->modifiers();
      if ((m & Qt::ControlModifier) && (m & Qt::ShiftModifier)) {
        AskHintsOnOff();
        ApplyHints(this);
      } else if (m & Qt::ControlModifier) {
        ShowHelpFaq();
      } else if (!(m & Qt::ShiftModifier)) {
        btnHelp->click();
      }
      return true;
    }
    default:
      return false;
  }
}

bool TfrmAddrBook::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // These fields say what they want as soon as they are entered.
  if (event->type() == QEvent::FocusIn &&
      (watched == txtSSN || watched == txtIDnumber || watched == txtGradeYear ||
       watched == OfficerBox) &&
      !widget->statusTip().isEmpty())
    lblHints->setText(widget->statusTip());
  if (watched == ckSeeMe && event->type() == QEvent::MouseButtonPress) {
    // A right click, or a left click with Shift, offers to clear every bowler's reminder
    // instead of changing this one.
    const auto* m = static_cast<QMouseEvent*>(event);
    if (m->button() == Qt::RightButton ||
        (m->button() == Qt::LeftButton && (m->modifiers() & Qt::ShiftModifier))) {
      if (ClearAllSeeMeFlags()) ckSeeMe->setChecked(false);
      return true;
    }
  }
  // Keys of the book's own window only: an open drop-down list keeps its Esc.
  if (event->type() == QEvent::KeyPress && widget && widget->window() == this) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (HandleKey(k)) return true;
  } else if (event->type() == QEvent::Enter || event->type() == QEvent::HoverEnter) {
    const TAddrBookState& s = AddrBookState();
    if (watched == btnAdd && !s.Pinned && IsBowlerTab(s.Tab) && s.LoadedTeam > 0) {
      SetRosterPanelsVisible(true);
      FillRosterList();
    } else if ((watched == NamePanel || watched == Tab1 || watched == RzPanel1) && !s.Pinned) {
      SetRosterPanelsVisible(false);
      lblHints->clear();
    }
  } else if ((event->type() == QEvent::Leave || event->type() == QEvent::HoverLeave) &&
             watched == btnAdd && !AddrBookState().Pinned) {
    // Unpinned, the panel shows the team the bowler would join only while the mouse
    // rests on "Add to Team".
    SetRosterPanelsVisible(false);
  }
  return TScreenForm::eventFilter(watched, event);
}

void TfrmAddrBook::keyPressEvent(QKeyEvent* e) {
  if (HandleKey(e)) return;
  TScreenForm::keyPressEvent(e);
}

int ShowBowlerInfo(int tag, int team) {
  Rules().Set(rules::NeedsRecompute, std::uint8_t{255});
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string laneCertification = Program().LeagueDefaults.LaneCertification;
  int result = 0;
  {
    AddrBookState().BirthdayInvalid = false;
    TfrmAddrBook form(tag, team, QApplication::activeWindow());
    SetOpeningPlace(&form, tag < 0 ? TOpeningPlace::TopLeft : TOpeningPlace::ScreenCentre);
    QApplication::restoreOverrideCursor();
    result = AddressBookResult(form.exec());
  }
  SaveOwnerRecord();
  if (Program().LeagueDefaults.LaneCertification != laneCertification) WriteProgramSettings();
  return static_cast<std::int16_t>(result);
}

}  // namespace nrx

// The address book's controls and their layout: tabs and list at the left, the entry
// panel in the middle, the roster at the right, the tool buttons below.
#include "planner/ui/addr_book_screen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

#include "controls/ui/orv_line_edit.h"
#include "foundation/program_globals.h"
#include "foundation/screen_scale.h"
#include "planner/address_book.h"
#include "planner/bowler_fields.h"
#include "planner/officer_posts.h"
#include "planner/statistics_block.h"
#include "planner/ui/addr_book_helpers.h"
#include "screens/ui/address_panel.h"
#include "screens/ui/field_columns.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/list_header.h"
#include "screens/ui/screen_fit.h"

namespace nrx {

using namespace addr_book;

namespace {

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

void TfrmAddrBook::BuildControls() {
  const auto edit = [this](const char* name, const char* caption, int maxLength) {
    return MakePanelEdit<TOrvLineEdit>(this, name, caption, maxLength);
  };
  auto button = [this](const char* name, const char* caption, const char* hint) {
    return MakeToolButton(this, name, caption, hint);
  };
  const auto combo = [this](const char* name, std::initializer_list<const char*> items) {
    return MakePanelCombo(this, name, items);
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
  std::tie(txtFirst, txtMiddle, txtLast, txtNickName, txtVintage, txtCompany, txtAddress, txtCity,
           txtState, txtZIP, txtCountry, txtEmail) = MakeAddressEdits<TOrvLineEdit>(this);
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

  HandBox = MakeHandBox(this);
  OfficerBox = combo("OfficerBox", {});
  for (int i = 0; i < kOfficerItems; ++i) OfficerBox->addItem(Q(OfficerItemText(i)));
  OfficerBox->setStatusTip(
      QStringLiteral("Indicate which associations this bowler is sanctioned in."));
  SexBox = MakeSexBox(this);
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

  std::tie(spdP1, spdP2, spdP3, spdP4) = MakePhoneButtons(this);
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
  namePanelScroll_ = new TScrollPanel(NamePanel, this);
  auto* all = new QGridLayout(this);
  all->addWidget(Tab1, 0, 0);
  all->addWidget(hdrNames->Frame(), 0, 1);
  all->addWidget(namePanelScroll_, 0, 2);
  all->addLayout(right, 0, 3);
  all->addWidget(RzPanel1, 1, 0, 1, 4);
  all->addWidget(lblHints, 2, 0, 1, 4);
}

}  // namespace nrx

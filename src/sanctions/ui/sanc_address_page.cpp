// The "Address Info" page of the Bowlers Sanctioning screen: the bowler's or the
// address's fields, shown and typed into.
#include "sanctions/ui/sanc_book_screen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

#include "controls/ui/orv_line_edit.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "planner/address_book.h"
#include "planner/bowler_fields.h"
#include "sanctions/sanction_work.h"
#include "sanctions/ui/sanc_book_helpers.h"
#include "sanctions/ui/sanc_list_headers.h"
#include "screens/ui/address_panel.h"
#include "screens/ui/field_columns.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/list_header.h"

namespace nrx {

using namespace sanc_book;

void TfrmSancBook::BuildAddressPage(QWidget* page) {
  const auto edit = [this](const char* name, const char* caption, int maxLength) {
    return MakePanelEdit<TOrvLineEdit>(this, name, caption, maxLength);
  };
  const auto combo = [this](const char* name, std::initializer_list<const char*> items) {
    return MakePanelCombo(this, name, items);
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
  std::tie(txtFirst, txtMiddle, txtLast, txtNickName, txtVintage, txtCompany, txtAddress, txtCity,
           txtState, txtZIP, txtCountry, txtEmail) = MakeAddressEdits<TOrvLineEdit>(this);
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
  HandBox = MakeHandBox(this);
  SexBox = MakeSexBox(this);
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
  std::tie(spdP1, spdP2, spdP3, spdP4) = MakePhoneButtons(this);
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
  ShowBowlerAddress({txtFirst, txtMiddle, txtLast, txtNickName, txtVintage, txtCompany, txtAddress,
                     txtCity, txtState, txtZIP, txtCountry, txtEmail},
                    b);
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
  for (QWidget* c : std::initializer_list<QWidget*>{
           txtMiddle,  txtLast,        txtNickName, txtVintage,  txtCountry,   txtIDnumber,
           txtBookAve, txtEnteringAve, txtBirthday, txtSSN,      txtGradeYear, SexBox,
           HandBox,    lblTeam,        btnShow,     cboBlr_team, txtEmail,     ckSeeMe,
           txtPhone2,  txtExtension2,  Label2})
    c->hide();
  panSancInfo->hide();
  pnlSanctions->hide();
  for (QPushButton* b : {spdP1, spdP2, spdP3, spdP4}) b->show();
  ShowAddressLines(txtFirst, txtCompany, {txtAddress, txtCity, txtState, txtZIP}, AddressText);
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

}  // namespace nrx

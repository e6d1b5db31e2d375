// The address book's entry panel: a bowler or an important address shown in the fields,
// and each typed change or pick put into the record.
#include "planner/ui/addr_book_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "controls/ui/orv_line_edit.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_fields.h"
#include "planner/address_book.h"
#include "planner/bowler_fields.h"
#include "planner/mailing_label.h"
#include "planner/officer_posts.h"
#include "planner/roster_panel.h"
#include "planner/statistics_block.h"
#include "planner/ui/addr_book_helpers.h"
#include "screens/ui/address_panel.h"
#include "screens/ui/field_columns.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

using namespace addr_book;

namespace {

struct TBowlerTextField {
  TOrvLineEdit* TfrmAddrBook::*Edit;
  TextAt Field;
  bool Trim;
};

}  // namespace

void TfrmAddrBook::ConnectEntryPanel() {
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
  ShowBowlerAddress({txtFirst, txtMiddle, txtLast, txtNickName, txtVintage, txtCompany, txtAddress,
                     txtCity, txtState, txtZIP, txtCountry, txtEmail},
                    b);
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
  txtCompany->setMaxLength(30);
  ShowAddressLines(txtFirst, txtCompany, {txtAddress, txtCity, txtState, txtZIP},
                   [e](TextAt field) { return ImportantAddressText(e, field); });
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

}  // namespace nrx

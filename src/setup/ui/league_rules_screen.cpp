#include "setup/ui/league_rules_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "controls/ui/orv_calendar.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/password_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "league/files/lane_schedule.h"
#include "league/files/league_change.h"
#include "league/files/week_file.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_derived.h"
#include "league/records/week_record.h"
#include "screens/ui/form_helpers.h"
#include "setup/league_rules_edit.h"

namespace nrx {

namespace {

const QDate kDayZero(1899, 12, 30);

QDate DateOf(double day) {
  return kDayZero.addDays(static_cast<qint64>(std::floor(day)));
}

// The day ages are taken on; unset, August 1 of the season's first year, as a read takes it.
QDate AgeDateOf(const TLeagueRules& r) {
  const double day = r.Get(rules::AgeDate);
  return day >= 1.0 ? DateOf(day) : QDate(DateOf(r.Get(rules::StartDate)).year(), 8, 1);
}

QTime TimeOf(double day) {
  const double frac = day - std::floor(day);
  return QTime::fromMSecsSinceStartOfDay(static_cast<int>(std::lround(frac * 86400000.0)) %
                                         86400000);
}

double FractionOf(const QTime& t) {
  return t.msecsSinceStartOfDay() / 86400000.0;
}

QString SpinName(const TRuleNumber& n, int index) {
  QString name = QStringLiteral("spn") + ToQString(n.Name);
  if (n.Last > 0) name += QString::number(index);
  return name;
}

QString TableHeader(const TRuleNumber& n, int index) {
  static const char* const kClasses[] = {"", "Men", "Women", "Boys", "Girls"};
  if (n.ClassTable) return ToQString(kClasses[index]);
  if (n.Page == kRulePageSplit) return QStringLiteral("Part %1").arg(index + 1);
  return index == 7 ? QStringLiteral("Series") : QStringLiteral("Game %1").arg(index);
}

QString TableCaption(const TRuleNumber& n) {
  if (*n.Caption) return ToQString(n.Caption);
  if (n.Page == kRulePageSplit) return QStringLiteral("Starts in week:");
  return ToQString(std::string_view(n.Name) == "GamePoints" ? "Points (handicap):"
                                                            : "Points (scratch):");
}

const std::vector<std::string> kAbsentWinTexts = {
    "Points won by absent players are unearned",
    "Go only to the team winning the game",
    "Go only to the absent player's team",
    "Absent players win and lose as if present",
};

// A number box that keeps what was typed: a value outside the field's range or text
// that is no number stays in the box, to be refused with a message when the rules are
// saved, instead of being cut or dropped key by key.
class TRuleSpin : public QSpinBox {
 public:
  TRuleSpin(QWidget* parent, QString label) : QSpinBox(parent), label_(std::move(label)) {
    lineEdit()->setValidator(nullptr);
  }

  // Why the typed text can not be taken; empty when it can.
  QString Problem() const {
    const QString typed = lineEdit()->text().trimmed();
    bool number = false;
    const long long v = typed.toLongLong(&number);
    const QString range = QStringLiteral("%1 to %2").arg(minimum()).arg(maximum());
    if (!number)
      return QStringLiteral("%1: \"%2\" is not a number. Type a whole number from %3.")
          .arg(label_, typed, range);
    if (v < minimum() || v > maximum())
      return QStringLiteral("%1: %2 is outside the range %3.").arg(label_).arg(v).arg(range);
    return {};
  }

 protected:
  QValidator::State validate(QString& text, int& pos) const override {
    const QValidator::State state = QSpinBox::validate(text, pos);
    // Anything may be typed; only a number in range is taken as the value.
    return state == QValidator::Acceptable ? state : QValidator::Intermediate;
  }
  void keyPressEvent(QKeyEvent* e) override {
    // Enter would put the old value back before the rules are saved: the form's OK
    // takes the key with the text as typed.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !Problem().isEmpty()) {
      e->ignore();
      return;
    }
    QSpinBox::keyPressEvent(e);
  }
  void focusOutEvent(QFocusEvent* e) override {
    if (Problem().isEmpty()) {
      QSpinBox::focusOutEvent(e);
      return;
    }
    // Left as typed, so that saving can name what is wrong.
    lineEdit()->event(e);
    QWidget::focusOutEvent(e);
  }

 private:
  QString label_;
};

// The date and time fields: the click that brings the focus selects the first part, a
// later click the part clicked, so that what is typed replaces it and runs on part by
// part; Tab leaves the field rather than stepping through its parts.
template <class Base>
class TTypedDateTime final : public Base {
 public:
  explicit TTypedDateTime(QWidget* parent) : Base(parent) {
    this->lineEdit()->installEventFilter(this);
  }

 protected:
  void focusInEvent(QFocusEvent* e) override {
    Base::focusInEvent(e);
    clickFocused_ = e->reason() == Qt::MouseFocusReason;
  }
  bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == this->lineEdit() && e->type() == QEvent::MouseButtonRelease)
      QTimer::singleShot(0, this, [this] {
        if (clickFocused_) this->setCurrentSectionIndex(0);
        clickFocused_ = false;
        this->setSelectedSection(this->currentSection());
      });
    return Base::eventFilter(watched, e);
  }

 private:
  bool clickFocused_ = false;
};

// The Qt display format of the program's date setting ("mm/dd/yyyy" or "dd/mm/yyyy"):
// two digits a part, so that the digits typed fill the parts in order.
QString DateFieldFormat() {
  return Program().ShortDateFormat.rfind("dd", 0) == 0 ? QStringLiteral("dd/MM/yyyy")
                                                       : QStringLiteral("MM/dd/yyyy");
}

// A button beside a date field that picks its date on the calendar.
QToolButton* DatePickButton(QDateEdit* field, const char* name, const char* caption) {
  auto* b = new QToolButton(field->parentWidget());
  b->setObjectName(QString::fromLatin1(name));
  b->setText(QStringLiteral("..."));
  b->setStatusTip(QStringLiteral("Pick the date on a calendar"));
  QObject::connect(b, &QToolButton::clicked, field, [field, caption] {
    TDateTime date = static_cast<double>(kDayZero.daysTo(field->date()));
    if (date < 1.0) date = 0;  // no date yet: the calendar opens on today
    if (PickDate(date, caption) == 1) field->setDate(DateOf(date));
  });
  return b;
}

QString CaptionLabel(QString caption) {
  while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char(' '))) caption.chop(1);
  return caption;
}

}  // namespace

TfrmLeagueRules::TfrmLeagueRules(int mode, QWidget* parent)
    : TScreenForm(parent, "League_Rules"), mode_(mode), edited_(OpenLeague().Rules) {
  setObjectName(QStringLiteral("frmLeagueRules"));
  setWindowTitle(ToQString(Program().ApplicationTitle +
                           (mode_ == 1 ? "Rules of the New League" : "League Rules")));

  btnPassword =
      MakeToolButton(this, "btnPassword", "League &Password...",
                     "Set, change or remove the password asked when the league is opened");
  btnPrint = MakeToolButton(this, "btnPrint", "P&rint",
                            "F7 -- Print the league rules (Ctrl+F7: the blank League Rules "
                            "Worksheet)");
  btnHelp = MakeToolButton(this, "btnHelp", "&Help", "Help for this screen (F1)");
  btnFaq = MakeToolButton(this, "btnFaq", "&FAQ", "Frequently asked questions (Ctrl+F1)");
  btnCancel = MakeToolButton(this, "btnCancel", "&Cancel", "Close without saving any change (Esc)");
  btnOK = MakeToolButton(this, "btnOK", "&OK", "Save the rules and close");
  btnOK->setDefault(true);
  connect(btnPassword, &QPushButton::clicked, this, &TfrmLeagueRules::btnPasswordClick);
  connect(btnPrint, &QPushButton::clicked, this, [this] { PrintRules(false); });
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("League_Rules"); });
  connect(btnFaq, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnCancel, &QPushButton::clicked, this, &TfrmLeagueRules::reject);
  connect(btnOK, &QPushButton::clicked, this, &TfrmLeagueRules::accept);

  pgRules = new QTabWidget(this);
  pgRules->setObjectName(QStringLiteral("pgRules"));
  pgRules->setUsesScrollButtons(false);  // every page title in sight
  BuildPages();

  auto* tools = new QHBoxLayout;
  tools->addWidget(btnPrint);
  tools->addWidget(btnHelp);
  tools->addWidget(btnFaq);
  tools->addStretch();
  tools->addWidget(btnCancel);
  tools->addWidget(btnOK);
  pnlStatus = MakeStatusPane("pnlStatus");
  auto* all = new QVBoxLayout(this);
  all->addWidget(pgRules);
  all->addLayout(tools);
  all->addWidget(pnlStatus);

  Fill();
  ApplyHints(this);
}

void TfrmLeagueRules::BuildPages() {
  std::vector<QFormLayout*> forms;
  std::vector<QVBoxLayout*> pages;
  for (int p = 0; p < kRulePageCount; ++p) {
    auto* page = new QWidget(pgRules);
    page->setObjectName(QStringLiteral("tab%1").arg(p + 1));
    auto* box = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    box->addLayout(form);
    pages.push_back(box);
    forms.push_back(form);
    pgRules->addTab(page, ToQString(RulePageTitle(p)));
  }

  auto line = [this](const char* name, int cap, const char* hint) {
    auto* ed = new QLineEdit(this);
    ed->setObjectName(ToQString(name));
    ed->setMaxLength(cap);
    ed->setStatusTip(ToQString(hint));
    return ed;
  };
  edLeagueName = line("edLeagueName", 40, "The league's name as every report prints it");
  edCenterName = line("edCenterName", 30, "The bowling center where the league bowls");
  edByeTeamName = line("edByeTeamName", 20, "The name the team without an opponent bowls against");
  dtStartDate = new TTypedDateTime<QDateEdit>(this);
  dtStartDate->setObjectName(QStringLiteral("dtStartDate"));
  dtStartDate->setDisplayFormat(DateFieldFormat());
  dtStartDate->setStatusTip(QStringLiteral("The first night of the season"));
  btnStartDate = DatePickButton(dtStartDate, "btnStartDate", "First Night of the Season");
  dtAgeDate = new TTypedDateTime<QDateEdit>(this);
  dtAgeDate->setObjectName(QStringLiteral("dtAgeDate"));
  dtAgeDate->setDisplayFormat(DateFieldFormat());
  dtAgeDate->setStatusTip(
      QStringLiteral("The day bowlers' ages are taken on, for divisions and awards by age"));
  tmBowlingTime = new TTypedDateTime<QTimeEdit>(this);
  tmBowlingTime->setObjectName(QStringLiteral("tmBowlingTime"));
  tmBowlingTime->setStatusTip(QStringLiteral("The time bowling starts"));
  tmEndingTime = new TTypedDateTime<QTimeEdit>(this);
  tmEndingTime->setObjectName(QStringLiteral("tmEndingTime"));
  tmEndingTime->setStatusTip(QStringLiteral("The time bowling ends"));

  QFormLayout* league = forms[kRulePageLeague];
  league->addRow(QStringLiteral("League name:"), edLeagueName);
  league->addRow(QStringLiteral("Bowling center:"), edCenterName);
  auto* startRow = new QHBoxLayout;
  startRow->addWidget(dtStartDate, 1);
  startRow->addWidget(btnStartDate);
  league->addRow(QStringLiteral("First night:"), startRow);
  league->addRow(QStringLiteral("Bowling starts:"), tmBowlingTime);
  league->addRow(QStringLiteral("Bowling ends:"), tmEndingTime);
  league->addRow(QStringLiteral("Ages taken on:"), dtAgeDate);
  forms[kRulePageTeams]->addRow(QStringLiteral("Bye team's name:"), edByeTeamName);

  // Single numbers on the page's form; tables in a grid below it, one per page.
  std::vector<QGridLayout*> grids(kRulePageCount, nullptr);
  std::vector<int> gridRows(kRulePageCount, 0);
  for (const TRuleNumber& n : RuleNumbers()) {
    if (n.Last == 0) {
      auto* spn = new TRuleSpin(this, CaptionLabel(ToQString(n.Caption)));
      spn->setObjectName(SpinName(n, 0));
      spn->setRange(n.Min, n.Max);
      spn->setStatusTip(ToQString(n.Hint));
      forms[static_cast<std::size_t>(n.Page)]->addRow(ToQString(n.Caption), spn);
      continue;
    }
    QGridLayout*& grid = grids[static_cast<std::size_t>(n.Page)];
    int& row = gridRows[static_cast<std::size_t>(n.Page)];
    if (!grid) {
      grid = new QGridLayout;
      pages[static_cast<std::size_t>(n.Page)]->addLayout(grid);
      for (int i = n.First; i <= n.Last; ++i)
        grid->addWidget(new QLabel(TableHeader(n, i), this), 0, i - n.First + 1, Qt::AlignCenter);
      row = 1;
    }
    grid->addWidget(new QLabel(TableCaption(n), this), row, 0);
    for (int i = n.First; i <= n.Last; ++i) {
      auto* spn = new TRuleSpin(
          this, CaptionLabel(TableCaption(n)) + QStringLiteral(", ") + TableHeader(n, i));
      spn->setObjectName(SpinName(n, i));
      spn->setRange(n.Min, n.Max);
      spn->setStatusTip(ToQString(n.Hint) + QStringLiteral(": ") + TableHeader(n, i));
      grid->addWidget(spn, row, i - n.First + 1);
    }
    ++row;
  }
  for (const TRuleChoice& c : RuleChoices()) {
    auto* cmb = new QComboBox(this);
    cmb->setObjectName(QStringLiteral("cmb") + ToQString(c.Name));
    for (const std::string& t : c.Texts) cmb->addItem(ToQString(t));
    cmb->setStatusTip(ToQString(c.Hint));
    forms[static_cast<std::size_t>(c.Page)]->addRow(ToQString(c.Caption), cmb);
  }
  auto* cmbAbsentWin = new QComboBox(this);
  cmbAbsentWin->setObjectName(QStringLiteral("cmbAbsentWinRule"));
  for (const std::string& t : kAbsentWinTexts) cmbAbsentWin->addItem(ToQString(t));
  cmbAbsentWin->setStatusTip(QStringLiteral("What happens to the points an absent player wins"));
  forms[kRulePagePoints]->addRow(QStringLiteral("Absent players:"), cmbAbsentWin);
  for (const TRuleSwitch& s : RuleSwitches()) {
    auto* ck = new QCheckBox(ToQString(s.Caption), this);
    ck->setObjectName(QStringLiteral("ck") + ToQString(s.Name));
    ck->setStatusTip(ToQString(s.Hint));
    forms[static_cast<std::size_t>(s.Page)]->addRow(ck);
  }
  league->addRow(btnPassword);
  for (QVBoxLayout* box : pages) box->addStretch();

  // With one handicap for all classes the other classes take the men's values.
  auto* same = findChild<QCheckBox*>(QStringLiteral("ckSameHdcpAllClasses"));
  auto follow = [this](bool sameForAll) {
    for (const char* table : {"HdcpPercent", "HdcpBase", "HdcpNegPercent", "HdcpMax",
                              "VacancyScore", "DummyScore", "AbsenteePins", "AbsenteePercent"})
      for (int c = 2; c <= 4; ++c)
        if (auto* spn = findChild<QSpinBox*>(SpinName(*FindRuleNumber(table), c)))
          spn->setEnabled(!sameForAll);
  };
  if (same) connect(same, &QCheckBox::toggled, this, follow);
  connect(this, &TfrmLeagueRules::filled, this, [same, follow] {
    if (same) follow(same->isChecked());
  });
}

void TfrmLeagueRules::Fill() {
  const TLeagueRules& r = edited_;
  edLeagueName->setText(ToQString(r.Get(rules::LeagueName)));
  edCenterName->setText(ToQString(r.Get(rules::CenterName).substr(0, 30)));
  edByeTeamName->setText(ToQString(r.Get(rules::ByeTeamName)));
  dtStartDate->setDate(DateOf(r.Get(rules::StartDate)));
  dtAgeDate->setDate(AgeDateOf(r));
  tmBowlingTime->setTime(TimeOf(r.Get(rules::BowlingTime)));
  tmEndingTime->setTime(TimeOf(r.Get(rules::EndingTime)));
  for (const TRuleNumber& n : RuleNumbers())
    for (int i = n.First; i <= n.Last; ++i)
      if (auto* spn = findChild<QSpinBox*>(SpinName(n, i))) spn->setValue(GetRuleNumber(r, n, i));
  for (const TRuleChoice& c : RuleChoices())
    if (auto* cmb = findChild<QComboBox*>(QStringLiteral("cmb") + ToQString(c.Name)))
      cmb->setCurrentIndex(GetRuleChoice(r, c));
  if (auto* cmb = findChild<QComboBox*>(QStringLiteral("cmbAbsentWinRule")))
    cmb->setCurrentIndex(GetAbsentWinChoice(r));
  for (const TRuleSwitch& s : RuleSwitches())
    if (auto* ck = findChild<QCheckBox*>(QStringLiteral("ck") + ToQString(s.Name)))
      ck->setChecked(GetRuleSwitch(r, s));
  emit filled();
}

void TfrmLeagueRules::Store() {
  TLeagueRules& r = edited_;
  r.Set(rules::LeagueName, FromQString(edLeagueName->text()));
  r.Set(TextAt{rules::CenterName.off, 30}, FromQString(edCenterName->text()));
  r.Set(rules::ByeTeamName, FromQString(edByeTeamName->text()));
  // The stored dates keep their time of day; only a changed day is written.
  const double start = r.Get(rules::StartDate);
  if (dtStartDate->date() != DateOf(start))
    r.Set(rules::StartDate, static_cast<double>(kDayZero.daysTo(dtStartDate->date())));
  if (dtAgeDate->date() != AgeDateOf(r))
    r.Set(rules::AgeDate, static_cast<double>(kDayZero.daysTo(dtAgeDate->date())));
  if (tmBowlingTime->time() != TimeOf(r.Get(rules::BowlingTime)))
    r.Set(rules::BowlingTime, FractionOf(tmBowlingTime->time()));
  if (tmEndingTime->time() != TimeOf(r.Get(rules::EndingTime)))
    r.Set(rules::EndingTime, FractionOf(tmEndingTime->time()));
  for (const TRuleNumber& n : RuleNumbers())
    for (int i = n.First; i <= n.Last; ++i)
      if (auto* spn = findChild<QSpinBox*>(SpinName(n, i)))
        if (spn->value() != GetRuleNumber(r, n, i)) SetRuleNumber(r, n, spn->value(), i);
  for (const TRuleChoice& c : RuleChoices())
    if (auto* cmb = findChild<QComboBox*>(QStringLiteral("cmb") + ToQString(c.Name)))
      if (cmb->currentIndex() != GetRuleChoice(r, c)) SetRuleChoice(r, c, cmb->currentIndex());
  if (auto* cmb = findChild<QComboBox*>(QStringLiteral("cmbAbsentWinRule")))
    if (cmb->currentIndex() != GetAbsentWinChoice(r)) SetAbsentWinChoice(r, cmb->currentIndex());
  for (const TRuleSwitch& s : RuleSwitches())
    if (auto* ck = findChild<QCheckBox*>(QStringLiteral("ck") + ToQString(s.Name)))
      SetRuleSwitch(r, s, ck->isChecked());
  SyncHandicapColumns(r);
}

void TfrmLeagueRules::btnPasswordClick() {
  std::string password = edited_.Get(rules::LeaguePassword);
  std::string hint = edited_.Get(rules::PasswordHint);
  ChangePassword(password, rules::LeaguePassword.cap, hint, rules::PasswordHint.cap);
  edited_.Set(rules::LeaguePassword, password);
  edited_.Set(rules::PasswordHint, hint);
}

void TfrmLeagueRules::PrintRules(bool worksheet) {
  Store();
  // The printouts read the open league's rules: for their length they are the ones on
  // the screen, and afterwards the league's own again.
  struct TShownRules {
    explicit TShownRules(const TLeagueRules& shown) : kept(OpenLeague().Rules) {
      OpenLeague().Rules = shown;
    }
    ~TShownRules() { OpenLeague().Rules = kept; }
    TLeagueRules kept;
  } shown(edited_);
  if (worksheet)
    LeagueFormsPort().PrintBlankBylaws(true, true, true, true,
                                       (edited_.Get(rules::PrintBlack) & 0x01) == 0);
  else
    LeagueFormsPort().PrintLeagueRules();
}

void TfrmLeagueRules::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F7 && e->modifiers() == Qt::NoModifier) {
    PrintRules(false);
    return;
  }
  if (e->key() == Qt::Key_F7 && e->modifiers() == Qt::ControlModifier) {
    PrintRules(true);
    return;
  }
  TScreenForm::keyPressEvent(e);
}

void TfrmLeagueRules::GoToField(const std::string& field) {
  const QString name = QString::fromStdString(field);
  QWidget* w = nullptr;
  for (QWidget* c : findChildren<QWidget*>()) {
    const QString n = c->objectName();
    if (n == QStringLiteral("ed") + name || n == QStringLiteral("ck") + name ||
        n == QStringLiteral("cmb") + name || n == QStringLiteral("spn") + name ||
        (n.startsWith(QStringLiteral("spn") + name) && n.mid(3 + name.size()).toInt() > 0)) {
      w = c;
      break;
    }
  }
  if (!w) return;
  for (int p = 0; p < pgRules->count(); ++p)
    if (pgRules->widget(p)->isAncestorOf(w)) pgRules->setCurrentIndex(p);
  w->setFocus();
}

void TfrmLeagueRules::accept() {
  for (const TRuleNumber& n : RuleNumbers())
    for (int i = n.First; i <= n.Last; ++i) {
      auto* spn = findChild<TRuleSpin*>(SpinName(n, i));
      const QString problem = spn && spn->isEnabled() ? spn->Problem() : QString();
      if (problem.isEmpty()) continue;
      ShowDialog(FromQString(problem), kKindOops, kBtnOk);
      GoToField(n.Name);
      spn->setFocus();
      spn->selectAll();
      return;
    }
  Store();
  const std::vector<TRuleFinding> found = CheckEditedRules(edited_);
  const TRuleFinding* refused = nullptr;
  for (const TRuleFinding& f : found) {
    if (f.Refused) {
      ShowDialog(f.Message, kKindOops, kBtnOk);
      if (!refused) refused = &f;
    } else {
      ShowInfo(f.Message);
    }
  }
  if (refused) {
    Fill();  // shows the repairs made so far
    GoToField(refused->Field);
    return;
  }
  TOpenLeague& league = OpenLeague();
  const int teamsBefore = league.Rules.Get(rules::NumTeams);
  if (mode_ != 1 && edited_ == league.Rules) {
    done(kResultOk);  // nothing changed: nothing to save or recompute
    return;
  }
  edited_.Set(rules::NeedsRecompute, std::uint8_t{255});
  // The rules and the schedule they change are saved together or not at all.
  TLeagueChange change;
  league.Rules = edited_;
  const int teams = edited_.Get(rules::NumTeams);
  if (mode_ != 1 && teams != teamsBefore) {
    // The weeks still to come follow the new team count; weeks bowled keep theirs.
    const int current = std::max<int>(edited_.Get(rules::CurrentWeek), 1);
    for (std::size_t w = static_cast<std::size_t>(current); w < league.Weeks.size(); ++w)
      league.Weeks[w].Set(week::WeekTeamCount, static_cast<std::uint8_t>(teams));
    WriteLanes();
    ShowInfo("The number of teams has changed. Please check the lane assignments.");
  }
  // Weeks that have no date yet take theirs from the first night now, not only when
  // the league is next opened.
  if (CheckWeekDates()) WriteLanes();
  // The record file has told the user what failed.
  if (WriteLeagueRules() != 0 || change.Commit() != 0) return;
  done(kResultOk);
}

void TfrmLeagueRules::reject() {
  done(kResultCancel);
}

int ShowLeagueRules(int mode) {
  TfrmLeagueRules form(mode, QApplication::activeWindow());
  return form.exec();
}

}  // namespace nrx

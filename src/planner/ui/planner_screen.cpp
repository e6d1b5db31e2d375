#include "planner/ui/planner_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include "foundation/dates.h"
#include "foundation/help_calls.h"
#include "foundation/locale_values.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "planner/ui/edit_label_dialog.h"
#include "planner/ui/king_calendar_widget.h"
#include "planner/ui/print_planner_screen.h"
#include "planner/ui/year_screen.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/print_screen_port.h"

namespace nrx {

namespace {

// The labels list hands its row's text to the drop, as plain text.
class TLabelList : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
    auto* mime = new QMimeData;
    if (!items.isEmpty()) mime->setText(items.first()->text());
    return mime;
  }
};

constexpr TKingColor kRed = 0x0000FF, kPurple = 0x800080, kBlue = 0xFF0000, kGreen = 0x008000,
                     kLime = 0x00FF00, kOlive = 0x008080, kYellow = 0x00FFFF, kMaroon = 0x000080,
                     kAqua = 0xFFFF00;

}  // namespace

TfrmPlanner::TfrmPlanner(QWidget* parent) : TScreenForm(parent, "League_Planner_and_Calendar") {
  setObjectName("frmPlanner");
  setWindowTitle("League Planner");
  book_.Open();

  const auto button = [this](const char* name, const char* caption, const char* hint) {
    return MakeToolButton(this, name, caption, hint);
  };
  btnToday = button("btnToday", "Today", "Display TODAY");
  btnPrevYear =
      button("btnPrevYear", "<< Year", "Display the previous year,  (same month and day)");
  btnPrevMonth = button("btnPrevMonth", "< Month", "Display the previous month");
  btnNextMonth = button("btnNextMonth", "Month >", "Display the next month");
  btnNextyear = button("btnNextyear", "Year >>", "Display the next year,  (same month and day)");
  btnWholeSeason = button("btnWholeSeason", "Season", "Display the entire bowling season");
  btnPrint = button("btnPrint", "Print", "Print a variety of league calendars and planners");
  btnPrintScreen = button("btnPrintScreen", "Print Screen",
                          "Print this screen or make a file image of this screen.");
  btnHelp = button("btnHelp", "Help", "F1 -- Help on this program");
  btnFAQ = button("btnFAQ", "FAQ",
                  "Ctrl-F1 -- A list of frequently asked questions; list of latest updates; and "
                  "more!");
  btnDone = button("btnDone", "&Close", "Exit and return back to previous screen.");

  KingCalendar1 = new TKingCalendar(this);
  KingCalendar1->setObjectName("KingCalendar1");
  KingCalendar1->setFixedSize(620, 499);
  KingCalendar1->TextInCell = true;
  KingCalendar1->ColorCellText = true;
  QFont dayFont = font();
  dayFont.setBold(true);
  KingCalendar1->setFont(dayFont);
  KingCalendar1->TitleFont = dayFont;
  KingCalendar1->TitleFont.setPointSize(10);
  KingCalendar1->TextFont = font();
  KingCalendar1->TextFont.setPixelSize(10);
  QPalette pal = KingCalendar1->palette();
  pal.setColor(QPalette::Highlight, KingQColor(kYellow));
  pal.setColor(QPalette::HighlightedText, Qt::black);
  KingCalendar1->setPalette(pal);
  TKingCalendarModel& cal = KingCalendar1->Model();
  cal.DowNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  cal.ColorSets = {kRed, kPurple, kBlue, kGreen, kLime, kOlive, kYellow, kMaroon, kAqua};
  KingCalendar1->installEventFilter(this);

  KingLabel1 = new TKingLabel(KingCalendar1, this);
  KingLabel1->setObjectName("KingLabel1");
  KingLabel1->hide();  // its text goes to the tool bar's title
  lblTitle = new QLabel(this);
  lblTitle->setObjectName("lblTitle");
  QFont titleFont = font();
  titleFont.setBold(true);
  titleFont.setPointSize(12);
  lblTitle->setFont(titleFont);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setStatusTip("Enter personal notes for the current date");
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->viewport()->installEventFilter(this);
  ListBox1 = new TLabelList(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setStatusTip("Drag labels and drop in the Calendar");
  ListBox1->setDragEnabled(true);
  ListBox1->setDragDropMode(QAbstractItemView::DragOnly);
  for (const std::string& label : DefaultSpecialLabels()) ListBox1->addItem(ToQString(label));
  ListBox1->setCurrentRow(0);
  CheckBox1 = MakeCheckBox(this, "CheckBox1", "Display Birthdays",
                           "Add the bowlers' birthdays to the calendar");

  auto* tools = new QHBoxLayout;
  for (QPushButton* b : {btnToday, btnPrevYear, btnPrevMonth, btnNextMonth, btnNextyear})
    tools->addWidget(b);
  tools->addWidget(btnWholeSeason);
  tools->addSpacing(12);
  tools->addWidget(lblTitle, 1);
  for (QPushButton* b : {btnPrint, btnPrintScreen, btnHelp, btnFAQ, btnDone}) tools->addWidget(b);
  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel("Notes", this));
  side->addWidget(Memo1, 3);
  side->addWidget(new QLabel("Special Labels", this));
  side->addWidget(ListBox1, 2);
  side->addWidget(CheckBox1);
  auto* body = new QHBoxLayout;
  body->addWidget(KingCalendar1, 0, Qt::AlignTop);
  body->addLayout(side, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tools);
  layout->addLayout(body, 1);
  layout->addWidget(MakeStatusPane("StatusPane"));
  resize(940, 600);

  cal.OnChange = [this] { KingCalendar1Change(); };
  cal.OnDroppedCell = [this](int day) {
    if (!draggedLabel_.empty()) {
      book_.DropLabel(KingCalendar1->Model(), day, draggedLabel_);
      ShowCurrentNote();
    }
    draggedLabel_.clear();
  };
  cal.OnClick = [this] { ShowTitle(); };
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(); });
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
  connect(btnToday, &QPushButton::clicked, this, [this] {
    KingCalendar1->Model().GoToToday();
    ShowTitle();
    KingCalendar1->setFocus();
  });
  connect(btnPrevMonth, &QPushButton::clicked, this,
          [this] { KingCalendar1->Model().PrevMonth(); });
  connect(btnNextMonth, &QPushButton::clicked, this,
          [this] { KingCalendar1->Model().NextMonth(); });
  connect(btnPrevYear, &QPushButton::clicked, this, [this] { KingCalendar1->Model().PrevYear(); });
  connect(btnNextyear, &QPushButton::clicked, this, [this] { KingCalendar1->Model().NextYear(); });
  connect(btnWholeSeason, &QPushButton::clicked, this, [this] {
    ShowYear(this);
    KingCalendar1->setFocus();
  });
  connect(btnPrint, &QPushButton::clicked, this, [this] { PrintPlanner(); });
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { PrintScreenService().ShowPrintScreen(this, "League Planner"); });
  connect(btnHelp, &QPushButton::clicked, this,
          [] { ShowHelpTopic("League_Planner_and_Calendar"); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnDone, &QPushButton::clicked, this, &QDialog::accept);

  // The calendar starts on today, filled.
  CheckBox1->setChecked(book_.ShowBirthdays());
  cal.SetDatePart(5, 1);
  book_.FillCalendar(cal);
  book_.LoadCurrentNote(cal.Date());
  ready_ = true;
  ShowCurrentNote();
  setWindowTitle(ToQString(book_.Caption(cal.Date())));
  ShowTitle();
  ApplyHints(this);
  KingCalendar1->setFocus();
}

TfrmPlanner::~TfrmPlanner() {
  book_.StoreCurrentNote();
  book_.Close();
}

void TfrmPlanner::ShowTitle() {
  // The calendar tells its change before its labels: the label is brought up to date
  // first.
  KingLabel1->UpdateCaption();
  lblTitle->setText(KingLabel1->text());
}

void TfrmPlanner::PrintPlanner() {
  TKingCalendarModel& cal = KingCalendar1->Model();
  book_.StoreCurrentNote();
  TPlannerPrintSource source{
      book_, cal, [this] { book_.DateChanged(KingCalendar1->Model()); },
      FormatDateTime(Locale().ShortTimeFormat, Rules().Get(rules::BowlingTime)),
      TrimBlanks(Rules().Get(rules::LeagueName))};
  // The printing walks the calendar through the days and loads each day's note itself:
  // the screen follows again once it is done.
  ready_ = false;
  ShowPrintPlanner(source, cal.Month() - 1, cal.Year(), WeekOfMonth(cal.Date()), this);
  ready_ = true;
  // Away to another day and back, so the screen shows the date's notes as they stand.
  const int day = cal.Day();
  cal.SetDatePart(3, day == 1 ? 2 : 1);
  cal.SetDatePart(3, day);
}

void TfrmPlanner::KingCalendar1Change() {
  if (!ready_) return;
  TKingCalendarModel& cal = KingCalendar1->Model();
  book_.DateChanged(cal);
  ShowCurrentNote();
  setWindowTitle(ToQString(book_.Caption(cal.Date())));
  ShowTitle();
}

void TfrmPlanner::ShowCurrentNote() {
  loadingMemo_ = true;
  QStringList lines;
  for (const std::string& line : book_.MemoLines()) lines << ToQString(line);
  Memo1->setPlainText(lines.join('\n'));
  Memo1->setVerticalScrollBarPolicy(lines.size() > 12 ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAsNeeded);
  loadingMemo_ = false;
}

void TfrmPlanner::Memo1Change() {
  if (loadingMemo_ || !ready_) return;
  std::vector<std::string> lines;
  for (const QString& line : Memo1->toPlainText().split('\n')) lines.push_back(FromQString(line));
  book_.TakeMemoLines(std::move(lines));
}

void TfrmPlanner::CheckBox1Click() {
  book_.SetShowBirthdays(CheckBox1->isChecked());
  book_.FillCalendar(KingCalendar1->Model());
  book_.LoadCurrentNote(KingCalendar1->Model().Date());
  ShowCurrentNote();
  KingCalendar1->setFocus();
}

void TfrmPlanner::EditLabels() {
  std::string labels = book_.CurrentNote.Title;
  if (EditSpecialLabels(labels, this) != 1) return;
  book_.SetLabels(KingCalendar1->Model(), labels);
  ShowCurrentNote();
}

bool TfrmPlanner::eventFilter(QObject* watched, QEvent* event) {
  if (watched == KingCalendar1 && event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    draggedLabel_ = drop->mimeData()->hasText() ? FromQString(drop->mimeData()->text()) : "";
    return false;  // the calendar stores it and names the day
  }
  if (watched == KingCalendar1 && event->type() == QEvent::MouseButtonDblClick) {
    EditLabels();
    return true;
  }
  if (watched == Memo1->viewport() && event->type() == QEvent::Drop) {
    // A label dropped on the notes is one more line of them.
    auto* drop = static_cast<QDropEvent*>(event);
    if (drop->mimeData()->hasText()) {
      Memo1->moveCursor(QTextCursor::End);
      if (!Memo1->toPlainText().isEmpty()) Memo1->insertPlainText("\n");
      Memo1->insertPlainText(drop->mimeData()->text());
      drop->acceptProposedAction();
    }
    return true;
  }
  return TScreenForm::eventFilter(watched, event);
}

void TfrmPlanner::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_PageUp:
      KingCalendar1->Model().PrevMonth();
      return;
    case Qt::Key_PageDown:
      KingCalendar1->Model().NextMonth();
      return;
    case Qt::Key_F7:
      if (event->modifiers() & Qt::ShiftModifier)
        PrintScreenService().ShowPrintScreen(this, "League Planner");
      else
        PrintPlanner();
      return;
    default:
      TScreenForm::keyPressEvent(event);
  }
}

void ShowLeaguePlanner() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmPlanner form(QApplication::activeWindow());
  QApplication::restoreOverrideCursor();
  form.exec();
}

}  // namespace nrx

#include "reports/ui/past_standings_screen.h"

#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <system_error>

#include "foundation/dates.h"
#include "foundation/file_checks.h"
#include "foundation/help_calls.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/league_access.h"
#include "league/lifecycle/open_league.h"
#include "print/engine/print_engine.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/print_screen_port.h"

namespace nrx {

namespace {

constexpr char kReportCode = 66;
constexpr int kEntryRole = Qt::UserRole;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string ShortDate(TDateTime value) {
  return FormatDateTime(Program().ShortDateFormat, value);
}

// Draws an entry as the week with its date, the kind and the file's date.
class TPastSheetDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    p->save();
    p->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    p->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    const QStringList parts = index.data(kEntryRole).toString().split('\t');
    const int n = 999 - parts.value(0).toInt();
    const int week = n / 10;
    const int kind = n % 10;
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    p->setFont(font);
    const QRect r = option.rect;
    p->drawText(r.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                ToQString("Week " + std::to_string(week) + "    " + ShortDate(GetWeekDate(week))));
    font.setBold(false);
    p->setFont(font);
    const char* kindText = kind == 2 ? "web version" : kind == 3 ? "Press Sheet" : "";
    p->drawText(r.adjusted(200, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, kindText);
    p->drawText(r.adjusted(350, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                QStringLiteral("created ") + parts.value(2));
    p->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {520, 20};
  }
};

}  // namespace

std::vector<TPastSheetEntry> ListPastStandingSheets(const std::filesystem::path& folder,
                                                    const std::string& stem) {
  std::vector<TPastSheetEntry> out;
  std::error_code ec;
  if (folder.empty() || stem.empty() || !std::filesystem::is_directory(folder, ec)) return out;
  const std::string prefix = Lower(stem + "__ss");
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::string lower = Lower(name);
    // <stem>__ss + three digits + .sss, nothing else.
    if (lower.size() != prefix.size() + 7 || lower.rfind(prefix, 0) != 0 ||
        lower.compare(lower.size() - 4, 4, ".sss") != 0)
      continue;
    const std::string digits = name.substr(prefix.size(), 3);
    if (!std::all_of(digits.begin(), digits.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; }))
      continue;
    if (!it->is_regular_file(ec)) continue;
    files.push_back(it->path());
  }
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
  for (const std::filesystem::path& file : files) {
    const std::string name = file.filename().string();
    const int n = std::stoi(name.substr(name.size() - 7, 3));
    TPastSheetEntry e;
    e.FileName = name;
    e.Week = n / 10;
    e.Kind = n % 10;
    e.Entry = IntTo3Digits(999 - n) + "\t" + name + "\t" + ShortDate(GetFileDateTime(file));
    out.push_back(std::move(e));
  }
  return out;
}

TfrmStandings_Past::TfrmStandings_Past(QWidget* parent)
    : TScreenForm(parent, "Past Standing Sheets") {
  setObjectName(QStringLiteral("frmStandings_Past"));
  setWindowTitle(QStringLiteral("Past Week's Standings"));
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);
  lblHeading = new QLabel(QStringLiteral("Standing Sheets Available"), this);
  lblHeading->setObjectName(QStringLiteral("lblHeading"));
  QFont heading = lblHeading->font();
  heading.setBold(true);
  lblHeading->setFont(heading);
  layout->addWidget(lblHeading);

  auto* row = new QHBoxLayout;
  lstStandings = new QListWidget(this);
  lstStandings->setObjectName(QStringLiteral("lstStandings"));
  lstStandings->setItemDelegate(new TPastSheetDelegate(lstStandings));
  lstStandings->setMinimumSize(540, 240);
  lstStandings->installEventFilter(this);
  row->addWidget(lstStandings);
  auto* arrows = new QVBoxLayout;
  btnUP = MakeToolButton(this, "btnUP", "Up", "Select the sheet above");
  btnDown = MakeToolButton(this, "btnDown", "Down", "Select the sheet below");
  arrows->addWidget(btnUP);
  arrows->addWidget(btnDown);
  arrows->addStretch();
  row->addLayout(arrows);
  layout->addLayout(row);

  lblNote = new QLabel(
      QStringLiteral("Past standing sheets are not affected by any changes to rules or team "
                     "rosters unless you return to that week and reprint standing sheet for "
                     "that week."),
      this);
  lblNote->setObjectName(QStringLiteral("lblNote"));
  lblNote->setWordWrap(true);
  layout->addWidget(lblNote);

  auto* buttons = new QHBoxLayout;
  btnViewStandings = MakeToolButton(this, "btnViewStandings", "View Standing Sheet",
                                    "Show the chosen standing sheet in the preview");
  btnPrintScreen = MakeToolButton(this, "btnPrintScreen", "Print Screen", "Print this screen");
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "Help for this screen");
  btnFAQ = MakeToolButton(this, "btnFAQ", "FAQ", "Frequently asked questions");
  btnDone = MakeToolButton(this, "btnDone", "Close", "Close this screen");
  for (QPushButton* b : {btnViewStandings, btnPrintScreen, btnHelp, btnFAQ, btnDone})
    buttons->addWidget(b);
  layout->addLayout(buttons);
  layout->addWidget(MakeStatusPane("pnlStatus"));
  setFixedSize(sizeHint());

  connect(btnViewStandings, &QPushButton::clicked, this, [this] { ViewStandings(); });
  connect(lstStandings, &QListWidget::itemDoubleClicked, this, [this] { ViewStandings(); });
  connect(btnUP, &QPushButton::clicked, this, [this] { MoveSelection(-1); });
  connect(btnDown, &QPushButton::clicked, this, [this] { MoveSelection(1); });
  connect(btnDone, &QPushButton::clicked, this, [this] { accept(); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { ShowScreenHelp(); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { PrintScreenService().ShowPrintScreen(this, "Past Week's Standings"); });
}

void TfrmStandings_Past::showEvent(QShowEvent* e) {
  ApplyHints(this);
  RebuildList();
  TScreenForm::showEvent(e);
}

void TfrmStandings_Past::RebuildList() {
  const std::filesystem::path stem = OpenLeague().LeaguePath;
  entries_ = ListPastStandingSheets(stem.parent_path(), stem.filename().string());
  lstStandings->clear();
  for (const TPastSheetEntry& e : entries_) {
    auto* item = new QListWidgetItem(ToQString(e.FileName), lstStandings);
    item->setData(kEntryRole, ToQString(e.Entry));
  }
  const bool any = !entries_.empty();
  for (QPushButton* b : {btnViewStandings, btnUP, btnDown}) EnableButton(b, any);
  if (any) lstStandings->setCurrentRow(0);
}

void TfrmStandings_Past::MoveSelection(int step) {
  const int row = lstStandings->currentRow() + step;
  if (row >= 0 && row < lstStandings->count()) lstStandings->setCurrentRow(row);
}

void TfrmStandings_Past::ViewStandings() {
  const int row = lstStandings->currentRow();
  if (row < 0 || row >= static_cast<int>(entries_.size())) return;
  const std::filesystem::path file =
      OpenLeague().LeaguePath.parent_path() / entries_[static_cast<std::size_t>(row)].FileName;
  TPrintEngine& e = PrintEngine();
  // A damaged file is reported by the engine, by name, and left as it is.
  if (e.LoadRecordedReport(file.string()) != 0) return;
  if (e.TotalPages <= 0) return;
  e.ReportPreview().ShowReportPreview(kReportCode);
  lstStandings->setFocus();
}

void TfrmStandings_Past::keyPressEvent(QKeyEvent* e) {
  const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ViewStandings();
      return;
    case Qt::Key_Escape:
      accept();
      return;
    case Qt::Key_Up:
      MoveSelection(-1);
      return;
    case Qt::Key_Down:
      MoveSelection(1);
      return;
    case Qt::Key_F1:
      if (mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
        AskHintsOnOffGlobal();
        return;
      }
      if (mods == Qt::ShiftModifier) return;
      break;
    case Qt::Key_F7:
      if (mods == Qt::ShiftModifier) {
        PrintScreenService().ShowPrintScreen(this, "Past Week's Standings");
        return;
      }
      break;
    default:
      break;
  }
  TScreenForm::keyPressEvent(e);
}

bool TfrmStandings_Past::eventFilter(QObject* watched, QEvent* e) {
  if (watched == lstStandings && e->type() == QEvent::KeyPress) {
    keyPressEvent(static_cast<QKeyEvent*>(e));
    return true;
  }
  return TScreenForm::eventFilter(watched, e);
}

int ShowPastStandingSheets() {
  TfrmStandings_Past form;
  form.exec();
  // Closing the form always answers OK.
  return QDialog::Accepted;
}

}  // namespace nrx

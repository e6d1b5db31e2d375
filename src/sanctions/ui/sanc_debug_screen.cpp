#include "sanctions/ui/sanc_debug_screen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "foundation/message_dialog.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/qt_text.h"
#include "league/records/treasury_header.h"
#include "reports/treasury/money_lists.h"
#include "sanctions/sanction_inspector.h"
#include "sanctions/sanction_resets.h"
#include "sanctions/sanction_work.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/print_screen_port.h"
#include "treasury/treasury_files.h"

namespace nrx {
namespace {

QPointer<TfrmSancDebug> g_inspector;

template <std::size_t N>
QTableWidget* MakeTable(QWidget* parent, const char* name, int rows,
                        const std::array<const char*, N>& headings) {
  auto* t = new QTableWidget(rows, static_cast<int>(N), parent);
  t->setObjectName(QString::fromLatin1(name));
  QStringList labels;
  for (const char* h : headings) labels << QString::fromLatin1(h);
  t->setHorizontalHeaderLabels(labels);
  t->verticalHeader()->hide();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->horizontalHeader()->setDefaultSectionSize(ScaleToScreen(64));
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  t->verticalHeader()->setDefaultSectionSize(ScaleToScreen(18));
  return t;
}

void FillRow(QTableWidget* t, int row, const std::vector<std::string>& cells) {
  for (std::size_t c = 0; c < cells.size() && static_cast<int>(c) < t->columnCount(); ++c) {
    QTableWidgetItem* item = t->item(row, static_cast<int>(c));
    if (!item) {
      item = new QTableWidgetItem;
      t->setItem(row, static_cast<int>(c), item);
    }
    item->setText(ToQString(cells[c]));
  }
}

}  // namespace

TfrmSancDebug::TfrmSancDebug(QWidget* parent) : TScreenForm(parent) {
  setObjectName(QStringLiteral("frmSancDebug"));
  setWindowTitle(QStringLiteral("Sanction Debug"));
  setModal(false);
  setWindowFlag(Qt::Window);
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  lblName = new QLabel(this);
  lblName->setObjectName(QStringLiteral("lblName"));
  lblID = new QLabel(this);
  lblID->setObjectName(QStringLiteral("lblID"));
  lblFirstLine = new QLabel(this);
  lblFirstLine->setObjectName(QStringLiteral("lblFirstLine"));
  for (QLabel* l : {lblName, lblID, lblFirstLine}) top->addWidget(l, 1);
  outer->addLayout(top);

  tblPayItems = MakeTable(this, "tblPayItems", kSanctionLineSlots - 1, InspectorLineHeadings());
  tblPayItems->setMinimumSize(ScaleToScreen(1120), ScaleToScreen(260));
  outer->addWidget(tblPayItems, 3);
  tblSummary = MakeTable(this, "tblSummary", 3, InspectorSummaryHeadings());
  tblSummary->horizontalHeader()->setDefaultSectionSize(ScaleToScreen(56));
  tblSummary->setFixedHeight(tblSummary->horizontalHeader()->sizeHint().height() +
                             3 * ScaleToScreen(18) + ScaleToScreen(22));
  outer->addWidget(tblSummary);

  auto* assocRow = new QHBoxLayout;
  const auto button = [this](const char* name, const char* caption, const char* hint) {
    return MakeToolButton(this, name, caption, hint);
  };
  btnABC = button("btnABC", "ABC", "The ABC totals");
  btnWIBC = button("btnWIBC", "WIBC", "The WIBC totals");
  btnYABA = button("btnYABA", "YABA", "The YABA totals");
  btnOther = button("btnOther", "Other", "The other association's totals");
  btnTotal = button("btnTotal", "Total", "The totals of every association");
  lblTempSport = new QLabel(this);
  lblTempSport->setObjectName(QStringLiteral("lblTempSport"));
  lblSportSumm = new QLabel(this);
  lblSportSumm->setObjectName(QStringLiteral("lblSportSumm"));
  int tag = 1;
  for (QPushButton* b : {btnABC, btnWIBC, btnYABA, btnOther, btnTotal}) {
    assocRow->addWidget(b);
    const int assoc = tag == 5 ? 0 : tag;
    ++tag;
    connect(b, &QPushButton::clicked, this, [this, assoc] {
      assoc_ = assoc;
      Refresh();
    });
  }
  assocRow->addWidget(lblTempSport);
  assocRow->addWidget(lblSportSumm);
  assocRow->addStretch(1);
  outer->addLayout(assocRow);

  auto* bar = new QHBoxLayout;
  QLabel* hints = MakeStatusPane("lblHints");
  btnUpdate = button("btnUpdate", "Update", "Show the lines and totals again");
  btnClearP = button("btnClearP", "Pymnts", "Clear all payment records of all bowlers");
  btnClearS = button("btnClearS", "Sancs", "Clear all sanctioning information of all bowlers");
  btnPrintHowSanc =
      button("btnPrintHowSanc", "Print Info", "Print the bowler sanction information");
  btnPrintScreen = button("btnPrintScreen", "Print Screen", "Print this window");
  btnDone = button("btnDone", "Close", "Close this window");
  bar->addWidget(hints, 1);
  for (QPushButton* b : {btnUpdate, btnClearP, btnClearS, btnPrintHowSanc, btnPrintScreen, btnDone})
    bar->addWidget(b);
  outer->addLayout(bar);

  connect(btnUpdate, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(btnClearP, &QPushButton::clicked, this, [this] { ClearPaymentsClick(); });
  connect(btnClearS, &QPushButton::clicked, this, [this] { ClearSanctionsClick(); });
  connect(btnPrintHowSanc, &QPushButton::clicked, this, [] { PrintBowlerSanctionInfo(); });
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { PrintScreenService().ShowPrintScreen(this, "Sanction Debug"); });
  connect(btnDone, &QPushButton::clicked, this, &QWidget::hide);
  ApplyHints(this);
}

TfrmSancDebug::~TfrmSancDebug() {
  if (g_inspector == this) g_inspector = nullptr;
}

void TfrmSancDebug::showEvent(QShowEvent* e) {
  TScreenForm::showEvent(e);
  Refresh();
}

void TfrmSancDebug::Refresh() {
  const TSancWork& w = SancWork();
  lblName->setText(ToQString(InspectorNameText()));
  lblID->setText(ToQString(InspectorIdText()));
  lblFirstLine->setText(ToQString(InspectorFirstLineText()));
  // Row 1 is slot 1: slot 0 of the table is the work line, never a stored one.
  for (int slot = 1; slot < kSanctionLineSlots; ++slot)
    FillRow(tblPayItems, slot - 1, InspectorLineRow(w.Lines[static_cast<std::size_t>(slot)], slot));
  for (int row = 1; row <= 3; ++row) FillRow(tblSummary, row - 1, InspectorSummaryRow(row, assoc_));
  lblTempSport->setText(ToQString(InspectorSportText(false, assoc_)));
  lblSportSumm->setText(ToQString(InspectorSportText(true, assoc_)));
}

void TfrmSancDebug::ClearPaymentsClick() {
  if (ShowDialog("Do you wish to permenantly clear ALL payment records for ALL bowlers?",
                 kKindQuestion, kBtnYes | kBtnNo | kBtnCancel) != kResultYes)
    return;
  if (ClearAllSanctionPayments() != 0) return;
  emit PaymentsCleared();
  TSancWork& w = SancWork();
  w.Pending = {};
  w.Screen = {};
  w.PendingSport = {};
  w.ScreenSport = {};
  auto& h = Treasury().Header;
  for (std::size_t k = 0; k < 5; ++k)
    ClearSanctionEntry(std::span<std::uint8_t>(h.bytes).subspan(
        treasury::SanctionEntries.off + kSanctionEntrySize * k, kSanctionEntrySize));
  Refresh();
}

void TfrmSancDebug::ClearSanctionsClick() {
  if (ShowDialog("Do you wish to permenantly clear ALL Sanctioning information for ALL bowlers?",
                 kKindQuestion, kBtnYes | kBtnNo | kBtnCancel) != kResultYes)
    return;
  ClearAllSanctioning();
  Refresh();
}

TfrmSancDebug* SanctionInspector() {
  return g_inspector.data();
}

TfrmSancDebug* ShowSanctionInspector(QWidget* owner) {
  if (!g_inspector) g_inspector = new TfrmSancDebug(owner);
  g_inspector->show();
  g_inspector->raise();
  return g_inspector.data();
}

void RefreshSanctionInspector() {
  if (g_inspector && g_inspector->isVisible()) g_inspector->Refresh();
}

}  // namespace nrx

#include "print/ui/preview_screen.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "foundation/dates.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/qt_text.h"
#include "print/engine/print_engine.h"
#include "print/preview/preview_commands.h"
#include "print/preview/preview_paging.h"
#include "print/ui/page_pictures.h"
#include "print/ui/print_screen.h"
#include "print/ui/qt_report_printer.h"
#include "screens/ui/clock_pane.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/screen_fit.h"

namespace nrx {

TfrmPreview::TfrmPreview(TQtReportPrinter& printer, QWidget* parent)
    : TScreenForm(parent), printer_(printer) {
  setObjectName(QStringLiteral("frmPreview"));
  setWindowTitle(QStringLiteral("Report Preview"));
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("RzPanel1"));
  std::vector<QWidget*> buttons;
  const auto button = [&](const char* name, const char* caption, const char* hint) {
    QPushButton* b = MakeToolButton(bar, name, caption, hint);
    buttons.push_back(b);
    return b;
  };
  btnZoomOut = button("btnZoomOut", "-: Zoom Out", "-: Zoom Out");
  btnZoomIn = button("btnZoomIn", "+: Zoom IN", "+: Zoom IN");
  btnPageUP = button("btnPageUP", "PgUp", "PgUp:  Previous Page");
  btnPageDown = button("btnPageDown", "PgDn", "PgDn:  Next Page");
  btnPrint = button("btnPrint", "Print", "F7:  Print this report");
  btnPrintPage = button("btnPrintPage", "Print Page", "Print only the page being displayed");
  btnPdf = button("btnPdf", "PDF", "Print this report into a PDF file");
  btnLayout = button("btnLayout", "Change Layout", "Change the layout or style of this report");
  btnLabels = button("btnLabels", "Labels", "Print mailing labels for this list of bowlers");
  btnCards = button("btnCards", "Cards", "Print file cards for this list of bowlers");
  btnCoupons = button("btnCoupons", "Coupons", "Print Coupons for this list of bowlers");
  btnExport = button("btnExport", "Export", "Export this report to a text file");
  btnSendToWeb = button("btnSendToWeb", "Web", "Send this report to your web site");
  btnCopy = button("btnCopy", "Copy", "Copy this page to the Windows Clipboard");
  btnReportInfo = button("btnReportInfo", "Info", "View information abouut the report");
  btnHelp = button("btnHelp", "Help", "F1 -- Help on this program");
  btnFAQ = button("btnFAQ", "FAQ",
                  "Ctrl-F1 -- A list of frequently asked questions; list of latest updates; "
                  "and more!");
  btnDone = button("btnDone", "Done", "ESC -- Close this report preview screen");
  buttons.push_back(nullptr);
  // On a narrow screen the buttons wrap onto a second row.
  QBoxLayout* rows = WrappedRows(buttons, this);
  rows->setContentsMargins(2, 2, 2, 2);
  bar->setLayout(rows);

  Image1 = new QLabel;
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->installEventFilter(this);
  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  ScrollBox1->setWidget(Image1);
  ScrollBox1->setWidgetResizable(false);
  ScrollBox1->horizontalScrollBar()->setSingleStep(16);
  ScrollBox1->verticalScrollBar()->setSingleStep(16);

  pnlReportInfo = new QGroupBox(QStringLiteral("Information Regarding this Report"), this);
  pnlReportInfo->setObjectName(QStringLiteral("pnlReportInfo"));
  lstReportInfo = new QListWidget(pnlReportInfo);
  lstReportInfo->setObjectName(QStringLiteral("lstReportInfo"));
  btnHideInfo = new QPushButton(QStringLiteral("Hide Information"), pnlReportInfo);
  btnHideInfo->setObjectName(QStringLiteral("btnHideInfo"));
  auto* info = new QVBoxLayout(pnlReportInfo);
  info->addWidget(lstReportInfo);
  info->addWidget(btnHideInfo);
  pnlReportInfo->hide();
  pnlReportInfo->setEnabled(false);

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setFixedSize(1, 1);
  lblHints = MakeStatusPane("lblHints");
  lblSuggestion = new QLabel(this);
  lblSuggestion->setObjectName(QStringLiteral("lblSuggestion"));
  lblSuggestion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* status = new QHBoxLayout;
  status->addWidget(lblHints, 1);
  status->addWidget(lblSuggestion);
  status->addWidget(new TClockPane(this));
  status->addWidget(Edit1);

  auto* middle = new QHBoxLayout;
  middle->addWidget(ScrollBox1, 1);
  middle->addWidget(pnlReportInfo);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bar);
  layout->addLayout(middle, 1);
  layout->addLayout(status);

  connect(btnZoomIn, &QPushButton::clicked, this, [this] { PreviewZoomIn(); });
  connect(btnZoomOut, &QPushButton::clicked, this, [this] { PreviewZoomOut(); });
  btnPageUP->installEventFilter(this);
  btnPageDown->installEventFilter(this);
  connect(btnPageUP, &QPushButton::clicked, this, [this] {
    StepPages(pageStep_ ? -10 : -1);
    pageStep_ = false;
  });
  connect(btnPageDown, &QPushButton::clicked, this, [this] {
    StepPages(pageStep_ ? 10 : 1);
    pageStep_ = false;
  });
  connect(btnPrint, &QPushButton::clicked, this, [this] { PrintAll(); });
  connect(btnPrintPage, &QPushButton::clicked, this, [this] { PrintThisPage(); });
  connect(btnPdf, &QPushButton::clicked, this, [this] {
    const QString file =
        QFileDialog::getSaveFileName(this, QStringLiteral("Print into a PDF file"), QString(),
                                     QStringLiteral("PDF files (*.pdf)"));
    if (!file.isEmpty()) PrintReportToPdf(FromQString(file));
  });
  connect(btnCopy, &QPushButton::clicked, this, [this] { CopyPreviewPageToClipboard(); });
  connect(btnReportInfo, &QPushButton::clicked, this,
          [this] { ShowInfoPanel(!pnlReportInfo->isVisible()); });
  connect(btnHideInfo, &QPushButton::clicked, this, [this] { ShowInfoPanel(false); });
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("Print_Preview_Screen"); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnDone, &QPushButton::clicked, this, [this] { done(1); });
  connect(btnLabels, &QPushButton::clicked, this,
          [] { PreviewCommands().PrintLabelsFromPreview(0); });
  connect(btnCards, &QPushButton::clicked, this,
          [] { PreviewCommands().PrintLabelsFromPreview(1); });
  connect(btnCoupons, &QPushButton::clicked, this,
          [] { PreviewCommands().PrintLabelsFromPreview(2); });
  connect(btnExport, &QPushButton::clicked, this,
          [this] { done(PreviewCommands().ExportPreviewText(0)); });
  connect(btnSendToWeb, &QPushButton::clicked, this, [] { PreviewCommands().SendReportToWeb(); });
  connect(btnLayout, &QPushButton::clicked, this, [this] {
    const int result = PreviewCommands().ChangeReportLayout();
    if (result != 0) done(result);
  });
}

int TfrmPreview::ShowReportPreview(char flags) {
  TPrintEngine& e = PrintEngine();
  PreviewState().Flags = static_cast<std::uint8_t>(flags);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int screenWidth = screen ? screen->geometry().width() : 1024;
  e.Scale = screenWidth > ScaleToScreen(800)   ? 1.0f
            : screenWidth > ScaleToScreen(640) ? 0.9f
                                               : 0.75f;
  e.RecordMode = false;
  e.RenderPage = 1;
  Replay();
  FormActivate();
  const int result = exec();
  e.FontScaleFactor = 1.0f;
  e.Enable_Color = true;
  return result;
}

void TfrmPreview::Clear() {
  lstReportInfo->clear();
}

void TfrmPreview::Add(std::string_view line) {
  lstReportInfo->addItem(ToQString(line));
}

void TfrmPreview::Replay() {
  TPrintEngine& e = PrintEngine();
  // The page's picture is kept from one page to the next; the frame goes on the copy shown.
  RenderPreviewPageOn(page_, e.RenderPage, e.Scale, &pageArea_);
  QPixmap shown = QPixmap::fromImage(page_);
  {
    QPainter p(&shown);
    p.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(pageArea_.adjusted(0, 0, -1, -1));
  }
  Image1->setPixmap(shown);
  Image1->resize(shown.size());
}

void TfrmPreview::UpdatePreviewCaption() {
  const TPreviewControls c = PreviewControls(PrintEngine(), PreviewState());
  setWindowTitle(ToQString(c.Caption));
  EnableButton(btnZoomIn, c.ZoomIn);
  EnableButton(btnZoomOut, c.ZoomOut);
  EnableButton(btnPageUP, c.PageUp);
  EnableButton(btnPageDown, c.PageDown);
}

void TfrmPreview::FormActivate() {
  const TPrintEngine& e = PrintEngine();
  const TPreviewState& s = PreviewState();
  btnLayout->setVisible(s.Flags & kPreviewLayout);
  // Printing needs a printer; a PDF file can be written without one.
  btnPrint->setVisible((s.Flags & kPreviewPrint) && printer_.HasPrinter());
  btnPrintPage->setVisible(printer_.HasPrinter());
  btnLabels->setVisible(s.Flags & kPreviewLabels);
  btnCards->setVisible(s.Flags & kPreviewCards);
  btnCoupons->setVisible(s.Flags & kPreviewCoupons);
  btnExport->setVisible(s.Flags & kPreviewExport);
  btnSendToWeb->setVisible(s.ReportNumber > 0);
  btnCopy->setVisible(true);
  const bool suggest = s.SuggestedStyle > 0 && s.SuggestedStyle != s.CurrentStyle;
  lblSuggestion->setVisible(suggest);
  if (suggest)
    lblSuggestion->setText(
        btnLayout->isVisible()
            ? QStringLiteral("Suggested style: %1 Click TOOLS to change").arg(s.SuggestedStyle)
            : QStringLiteral("Suggested style: %1").arg(s.SuggestedStyle));
  ShowInfoPanel(e.ErrorCount + e.WarningCount > 0);
  UpdatePreviewCaption();
  ScrollBox1->horizontalScrollBar()->setValue(0);
  ScrollBox1->verticalScrollBar()->setValue(0);
}

void TfrmPreview::showEvent(QShowEvent* e) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen) {
    const QRect area = screen->availableGeometry();
    resize(std::max(ScaleToScreen(640), std::min(area.width() - 10, page_.width() + 40)),
           area.height() - ScaleToScreen(8));
    move(area.topLeft());
  }
  TScreenForm::showEvent(e);
  Edit1->setFocus();
}

void TfrmPreview::closeEvent(QCloseEvent* e) {
  TScreenForm::closeEvent(e);
}

void TfrmPreview::done(int result) {
  // The list starts again for the next report.
  lstReportInfo->clear();
  const TDateTime now = Now();
  Add("---- Start Generating Report ---- " + FormatDateTime(Program().ShortDateFormat, now) + "  " +
      FormatDateTime("t", now));
  TScreenForm::done(result);
}

void TfrmPreview::GoToPage(int page) {
  PrintEngine().RenderPage = PreviewStepPage(page, PrintEngine().TotalPages, 0);
  Replay();
  UpdatePreviewCaption();
}

void TfrmPreview::StepPages(int steps) {
  const TPrintEngine& e = PrintEngine();
  const int page = PreviewStepPage(e.RenderPage, e.TotalPages, steps);
  if (page != e.RenderPage) GoToPage(page);
}

void TfrmPreview::PreviewZoomIn() {
  TPrintEngine& e = PrintEngine();
  e.Scale = PreviewZoomInScale(ZoomPercent(e.Scale));
  UpdatePreviewCaption();
  Replay();
}

void TfrmPreview::PreviewZoomOut() {
  TPrintEngine& e = PrintEngine();
  e.Scale = PreviewZoomOutScale(ZoomPercent(e.Scale));
  UpdatePreviewCaption();
  Replay();
}

void TfrmPreview::PrintAll() {
  const float zoom = PrintEngine().Scale;
  const int page = PrintEngine().RenderPage;
  PreviewPrintAll(PrintEngine(), PreviewState());
  PrintEngine().Scale = zoom;
  GoToPage(page);
}

void TfrmPreview::PrintThisPage() {
  TPrintEngine& e = PrintEngine();
  const float zoom = e.Scale;
  const int page = e.RenderPage;
  e.PrnPrintPages(page, page, 1);
  e.Scale = zoom;
  GoToPage(page);
}

void TfrmPreview::PrintReportToPdf(const std::string& file) {
  TPrintEngine& e = PrintEngine();
  const float zoom = e.Scale;
  const int page = e.RenderPage;
  printer_.PrintToPdf(file);
  const bool keptSkip = e.SkipPrintDialog;
  e.SkipPrintDialog = true;
  e.PrnPrintReport();
  e.SkipPrintDialog = keptSkip;
  printer_.PrintToPdf({});
  e.Scale = zoom;
  GoToPage(page);
}

void TfrmPreview::CopyPreviewPageToClipboard() {
  const QRect a = pageArea_;
  // From half the left and top margins, as wide and high as the page area's far edges.
  const QRect r(a.left() / 2, a.top() / 2, a.left() + a.width(), a.top() + a.height());
  QApplication::clipboard()->setImage(page_.copy(r));
  ShowExcellent("Image of page has been copied to the Windows ClipBoard");
}

void TfrmPreview::ShowInfoPanel(bool show) {
  pnlReportInfo->setVisible(show);
  pnlReportInfo->setEnabled(show);
}

bool TfrmPreview::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    if (watched == Image1) ShowInfoPanel(false);
    if (watched == btnPageUP || watched == btnPageDown)
      pageStep_ = QApplication::keyboardModifiers() & Qt::ControlModifier;
  }
  return TScreenForm::eventFilter(watched, e);
}

void TfrmPreview::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const bool ctrl = mods & Qt::ControlModifier;
  TPrintEngine& eng = PrintEngine();
  QScrollBar* v = ScrollBox1->verticalScrollBar();
  QScrollBar* h = ScrollBox1->horizontalScrollBar();
  switch (e->key()) {
    case Qt::Key_Escape:
      done(1);
      break;
    case Qt::Key_PageUp:
      StepPages(ctrl ? -10 : -1);
      break;
    case Qt::Key_PageDown:
      StepPages(ctrl ? 10 : 1);
      break;
    case Qt::Key_Home:
      if (ctrl) {
        GoToPage(1);
      } else {
        h->setValue(0);
        v->setValue(0);
      }
      break;
    case Qt::Key_End:
      if (ctrl)
        GoToPage(eng.TotalPages);
      else
        v->setValue(v->maximum());
      break;
    case Qt::Key_Up:
      v->setValue(v->value() - 16);
      break;
    case Qt::Key_Down:
      v->setValue(v->value() + 16);
      break;
    case Qt::Key_Left:
      h->setValue(h->value() - 16);
      break;
    case Qt::Key_Right:
      h->setValue(h->value() + 16);
      break;
    case Qt::Key_Plus:
      PreviewZoomIn();
      break;
    case Qt::Key_Minus:
      PreviewZoomOut();
      break;
    case Qt::Key_F1:
      if (mods == Qt::NoModifier) ShowHelpTopic("Print_Preview_Screen");
      if (mods == Qt::ControlModifier) ShowHelpFaq();
      if (mods == (Qt::ShiftModifier | Qt::ControlModifier)) AskHintsOnOff();
      if (mods == (Qt::ShiftModifier | Qt::AltModifier)) AskSoundsOnOff();
      break;
    case Qt::Key_F7:
      if (mods == Qt::ShiftModifier)
        PrintThisPage();
      else if (ctrl)
        ShowPrintScreenForPreview(this, "Report Preview");
      else if (btnPrint->isVisible())
        PrintAll();
      UpdatePreviewCaption();
      break;
    case Qt::Key_F12:
      if (mods == (Qt::ShiftModifier | Qt::ControlModifier))
        AskHintsOnOff();
      else
        setWindowState(windowState() ^ Qt::WindowMaximized);
      break;
    default:
      break;
  }
  e->accept();
}

}  // namespace nrx

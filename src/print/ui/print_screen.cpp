#include "print/ui/print_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryFile>

#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/ui/qt_text.h"
#include "print/engine/print_engine.h"
#include "print/preview/print_screen_layout.h"
#include "print/ui/page_pictures.h"

namespace nrx {

namespace {

QPointer<QWidget>& PreviewForm() {
  static QPointer<QWidget> form;
  return form;
}

const char* const kFilters[] = {"Bitmap files (*.bmp)", "JPEG Files (*.jpg)", "GIF files (*.gif)",
                                "TIFF files (*.tif)",   "PNG files (*.png)",  "PCX files (*.pcx)",
                                "TGA files (*.tga)"};

QImage Capture(QWidget* form) {
  if (!form) return QImage(1, 1, QImage::Format_RGB888);
  QApplication::setOverrideCursor(Qt::BlankCursor);
  const QImage picture = form->grab().toImage().convertToFormat(QImage::Format_RGB888);
  QApplication::restoreOverrideCursor();
  return picture;
}

void RunDialog(QWidget* form, const std::string& title, bool fromPreview) {
  TfrmPrintScreen dialog(form, title, Capture(form), fromPreview, QApplication::activeWindow());
  dialog.exec();
}

}  // namespace

void SetPreviewForm(QWidget* preview) {
  PreviewForm() = preview;
}

TfrmPrintScreen::TfrmPrintScreen(QWidget* form, std::string title, QImage picture, bool fromPreview,
                                 QWidget* parent)
    : QDialog(parent), form_(form), title_(std::move(title)), picture_(std::move(picture)) {
  setObjectName(QStringLiteral("frmPrintScreen"));
  setWindowTitle(QStringLiteral("Print  Screen"));
  lblInfo = new QLabel(QStringLiteral("Where do you want to send the current screen?"), this);
  lblInfo->setObjectName(QStringLiteral("lblInfo"));
  ckPaperSize = new QCheckBox(QStringLiteral("11\""), this);
  ckPaperSize->setObjectName(QStringLiteral("ckPaperSize"));
  connect(ckPaperSize, &QCheckBox::toggled, this, [this](bool on) {
    ckPaperSize->setText(on ? QStringLiteral("14\"") : QStringLiteral("11\""));
  });
  ckLandscape = new QCheckBox(QStringLiteral("Landscape orientation"), this);
  ckLandscape->setObjectName(QStringLiteral("ckLandscape"));
  ckLandscape->setToolTip(
      QStringLiteral("When printing, the screen can be printed either \"Tall\" (portrait) or "
                     "\"Wide\" (landscape)"));
  btnPrint = new QPushButton(QStringLiteral("Printer"), this);
  btnPrint->setObjectName(QStringLiteral("btnPrint"));
  btnSave = new QPushButton(QStringLiteral("Disk File"), this);
  btnSave->setObjectName(QStringLiteral("btnSave"));
  btnCopy = new QPushButton(QStringLiteral("Clipboard"), this);
  btnCopy->setObjectName(QStringLiteral("btnCopy"));
  btnExit = new QPushButton(QStringLiteral("Close"), this);
  btnExit->setObjectName(QStringLiteral("btnExit"));
  btnHELP = new QPushButton(QStringLiteral("Help"), this);
  btnHELP->setObjectName(QStringLiteral("btnHELP"));
  for (QPushButton* b : {btnPrint, btnSave, btnCopy, btnExit, btnHELP}) b->setAutoDefault(false);
  auto* grid = new QGridLayout(this);
  grid->addWidget(lblInfo, 0, 0, 1, 3);
  grid->addWidget(ckPaperSize, 1, 0);
  grid->addWidget(ckLandscape, 1, 1, 1, 2);
  grid->addWidget(btnPrint, 2, 0);
  grid->addWidget(btnSave, 2, 1);
  grid->addWidget(btnCopy, 2, 2);
  grid->addWidget(btnHELP, 3, 0);
  grid->addWidget(btnExit, 3, 2);
  setFixedSize(sizeHint());

  btnPrint->setVisible(!fromPreview);
  // The engine holds the previewed report: no second one while it is on screen.
  if (PreviewForm() && PreviewForm()->isVisible()) btnPrint->setEnabled(false);
  connect(ckLandscape, &QCheckBox::clicked, this, [this] { btnPrint->setFocus(); });
  connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
  connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { btnCopyClick(); });
  connect(btnExit, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnHELP, &QPushButton::clicked, this, [] { ShowHelpTopic("Print_Screen"); });
}

void TfrmPrintScreen::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  switch (e->key()) {
    case Qt::Key_Escape:
      accept();
      return;
    case Qt::Key_F1:
      ShowHelpTopic("Print_Screen");
      return;
    case Qt::Key_F7:
      if (mods == Qt::NoModifier && btnPrint->isVisible() && btnPrint->isEnabled()) btnPrintClick();
      return;
    default:
      QDialog::keyPressEvent(e);
  }
}

void TfrmPrintScreen::btnPrintClick() {
  if (!form_) return;
  const float aspect =
      ScreenAspect(form_->frameGeometry().width(), form_->frameGeometry().height());
  TPrintEngine& e = PrintEngine();
  e.PrnPrepareRecording();
  e.ResetPageHeaderTexts();
  const bool landscape = ckLandscape->isChecked();
  const float length = ckPaperSize->isChecked() ? 14.0f : 11.0f;
  const float high = landscape ? 8.5f : length;
  const float wide = landscape ? length : 8.5f;
  e.PageSizeHi = high;
  e.PageSizeWide = wide;
  e.PrnStartReport(true, true, title_, high, wide, title_, "", 0x1100, true, true, -1, false, 8,
                   landscape, true);
  // The heading's title is the screen's.
  e.Header.Title = title_;
  e.PrnPageHeader();
  e.PrnHalfLine();

  // A per-user temporary picture, removed once the report has been shown.
  QTemporaryFile file(QDir::tempPath() + QStringLiteral("/nrx2004-screen-XXXXXX.bmp"));
  if (!file.open() || !picture_.save(&file, "BMP") || !file.flush()) {
    ShowInfo("Unable to save temporary file");
    e.PrnCloseReportPreview(false, 'B');
    return;
  }
  file.close();
  const TScreenPicturePlace place =
      PlaceScreenPicture(e.PrintableWidth, e.BottomLimit, e.CurYIn, aspect);
  e.PrnSetTopPixels(e.CurY);
  e.PrnBox(0x800000, 0xFFFFFF, place.FrameX, 0.01f, place.FrameWidth, place.FrameHeight, 0.02f);
  e.PrnPicture(FromQString(file.fileName()), place.X, 0.03f, place.Width, place.Height);
  e.PrnCloseReportPreview(true, 0x42);
  e.ScaleToFit = false;
  e.CheckPaperSize = true;
}

void TfrmPrintScreen::SaveAs(int format, const std::string& name) {
  SaveImageFile(picture_, format, name);
}

void TfrmPrintScreen::btnSaveClick() {
  QStringList filters;
  QList<int> formats;
  for (int f = 0; f < 7; ++f)
    if (CanWriteImageFormat(f)) {
      filters << QString::fromLatin1(kFilters[f]);
      formats << f;
    }
  QFileDialog dialog(this);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(QStringLiteral("bmp"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const int format = formats.value(static_cast<int>(filters.indexOf(dialog.selectedNameFilter())));
  SaveAs(format, FromQString(dialog.selectedFiles().front()));
}

void TfrmPrintScreen::btnCopyClick() {
  QApplication::clipboard()->setImage(picture_);
  accept();
}

void ShowPrintScreen(QWidget* form, const std::string& title) {
  RunDialog(form, title, false);
}

void ShowPrintScreenForPreview(QWidget* form, const std::string& title) {
  RunDialog(form, title, true);
}

}  // namespace nrx

#include "internet/ui/zip_screen.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

#include "foundation/ui/qt_text.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, const char* colour,
                  bool bold) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet(QStringLiteral("color: %1; %2")
                           .arg(QString::fromLatin1(colour),
                                bold ? QStringLiteral("font-weight: bold;") : QString()));
  return label;
}

QProgressBar* MakeBar(QWidget* parent, const char* name) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setRange(0, 100);
  bar->setTextVisible(true);
  bar->setAlignment(Qt::AlignCenter);
  return bar;
}

}  // namespace

TfrmZipFunc::TfrmZipFunc(QWidget* parent) : TScreenForm(parent) {
  setObjectName(QStringLiteral("frmZipFunc"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  lblFunction = MakeLabel(this, "lblFunction", "Backing Up Files", "white", true);
  QFont big = lblFunction->font();
  big.setPixelSize(16);
  lblFunction->setFont(big);
  lblTotalProgress = MakeLabel(this, "lblTotalProgress", "Total Archive Progress", "yellow", true);
  prgArchive = MakeBar(this, "prgArchive");
  lblarchivefile = MakeLabel(this, "lblarchivefile", "Archive File Name", "white", false);
  lblCurrentProgress =
      MakeLabel(this, "lblCurrentProgress", "Current File Progress", "yellow", true);
  prgfile = MakeBar(this, "prgfile");
  prgfile->setFormat(QString());
  auto* layout = new QVBoxLayout(this);
  for (QWidget* w : std::initializer_list<QWidget*>{lblFunction, lblTotalProgress, prgArchive,
                                                    lblarchivefile, lblCurrentProgress, prgfile})
    layout->addWidget(w);
  setMinimumSize(356, 153);
}

void TfrmZipFunc::SetTitle(const QString& title) {
  lblFunction->setText(title);
}

void TfrmZipFunc::SetArchiveText(const QString& text) {
  // A long path loses its middle rather than pushing the bars out of the window.
  lblarchivefile->setText(lblarchivefile->fontMetrics().elidedText(text, Qt::ElideMiddle, 336));
  lblarchivefile->setToolTip(text);
}

void TfrmZipFunc::SetFileProgress(const QString& name, int percent) {
  prgfile->setValue(percent);
  prgfile->setFormat(name);
}

void TfrmZipFunc::SetArchiveProgress(int percent) {
  prgArchive->setValue(percent);
}

void TfrmZipFunc::showEvent(QShowEvent* e) {
  ApplyHints(this);
  prgArchive->setValue(0);
  prgfile->setValue(0);
  TScreenForm::showEvent(e);
}

void TfrmZipFunc::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient gradient(rect().topLeft(), rect().bottomLeft());
  gradient.setColorAt(0, QColor(0, 0, 128));
  gradient.setColorAt(1, QColor(192, 0, 0));
  painter.fillRect(rect(), gradient);
}

QtZipForm::QtZipForm() {
  SetZipFormPort(this);
}

QtZipForm::~QtZipForm() {
  SetZipFormPort(nullptr);
}

void QtZipForm::Prepare() {
  // No parent: the window is released by this port alone, whatever closes before it.
  if (!form_) form_ = std::make_unique<TfrmZipFunc>();
}

void QtZipForm::SetVisible(bool visible) {
  if (!form_) return;
  form_->setVisible(visible);
  QApplication::processEvents();
}

void QtZipForm::SetTitle(std::string_view title) {
  if (form_) form_->SetTitle(ToQString(title));
}

void QtZipForm::SetArchiveText(std::string_view text) {
  if (form_) form_->SetArchiveText(ToQString(text));
}

void QtZipForm::Release() {
  form_.reset();
}

void QtZipForm::FileStatus(std::string_view name, int percent) {
  if (form_) form_->SetFileProgress(ToQString(name), percent);
  QApplication::processEvents();
}

void QtZipForm::GlobalStatus(int percent) {
  if (form_) form_->SetArchiveProgress(percent);
  QApplication::processEvents();
}

bool QtZipForm::Cancelled() {
  return false;
}

bool QtFileDialogs::Run(const TFileDialogRequest& request, std::filesystem::path& chosen) {
  QFileDialog dialog(QApplication::activeWindow(), ToQString(request.Title),
                     ToQString(request.Folder.string()));
  dialog.setObjectName(QStringLiteral("FileDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // "Description|*.a;*.b" in the dialog's own form.
  const QString filter = ToQString(request.Filter);
  const qsizetype bar = filter.indexOf(QLatin1Char('|'));
  if (bar > 0)
    dialog.setNameFilter(filter.left(bar) + QStringLiteral(" (") +
                         filter.mid(bar + 1).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                         QStringLiteral(")"));
  dialog.setDefaultSuffix(ToQString(request.DefaultExtension));
  // The program asks before a backup overwrites another.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!request.FileName.empty()) dialog.selectFile(ToQString(request.FileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  chosen = std::filesystem::path(dialog.selectedFiles().front().toStdString());
  return true;
}

}  // namespace nrx

#include "internet/ui/export_screen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/folder_picker.h"
#include "foundation/help_calls.h"
#include "foundation/ui/qt_text.h"
#include "internet/data_export.h"
#include "league/records/report_defs.h"
#include "reports/lists/list_printing.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

namespace {

constexpr const char* kExportHelp = "Exporting_Report_Data";

constexpr const char* kFormats[] = {
    "Comma and Quote Delimited",
    "Comma Delimited",
    "Fixed Fields",
    "ABC Final Average Format - older DOS  LABS software",
    "Bowler Week's Statistics",
    "Team Week's Statistics",
};

}  // namespace

TfrmExport::TfrmExport(int tag, const std::string& title, int namesCount, QWidget* parent)
    : TScreenForm(parent, kExportHelp), tag_(tag) {
  setObjectName(QStringLiteral("frmExport"));
  setWindowTitle(QStringLiteral("Data Export"));

  auto* format = new QGroupBox(QStringLiteral(" File Format "), this);
  auto* formatLayout = new QVBoxLayout(format);
  grpFormat = new QButtonGroup(this);
  for (int i = 0; i < 6; ++i) {
    auto* radio = new QRadioButton(ToQString(kFormats[i]), format);
    radio->setObjectName(QStringLiteral("rbFormat%1").arg(i + 1));
    radio->setVisible(i < 4);  // the week statistics are chosen by their reports
    grpFormat->addButton(radio, i + 1);
    formatLayout->addWidget(radio);
  }
  ckFieldId = MakeCheckBox(format, "ckFieldId", "Include field ID record");
  ckFieldId->setVisible(false);
  ckFieldId->setEnabled(false);
  formatLayout->addWidget(ckFieldId);

  auto* file = new QGroupBox(QStringLiteral(" Export File "), this);
  auto* fileLayout = new QGridLayout(file);
  fileLayout->addWidget(new QLabel(QStringLiteral("Export Drive and Directory"), file), 0, 0);
  lblExport = new QLabel(file);
  lblExport->setObjectName(QStringLiteral("lblExport"));
  lblExport->setMinimumWidth(320);
  fileLayout->addWidget(lblExport, 1, 0);
  btnFolder =
      MakeToolButton(file, "btnFolder", "...", "Cleck here to select the drive and directory");
  fileLayout->addWidget(btnFolder, 1, 1);
  fileLayout->addWidget(new QLabel(QStringLiteral("File Name"), file), 2, 0);
  edFileName = new QLineEdit(file);
  edFileName->setObjectName(QStringLiteral("edFileName"));
  edFileName->setMaxLength(30);
  edFileName->installEventFilter(this);
  fileLayout->addWidget(edFileName, 3, 0, 1, 2);
  fileLayout->addWidget(new QLabel(QStringLiteral("File Type and Extension"), file), 4, 0);
  cmbFileType = new QComboBox(file);
  cmbFileType->setObjectName(QStringLiteral("cmbFileType"));
  for (const char* item : kExportFileTypes) cmbFileType->addItem(ToQString(item));
  fileLayout->addWidget(cmbFileType, 5, 0, 1, 2);

  auto* preparing = new QGroupBox(QStringLiteral(" Preparing to Export "), this);
  auto* preparingLayout = new QVBoxLayout(preparing);
  Label3 = new QLabel(ToQString(title), preparing);
  Label3->setObjectName(QStringLiteral("Label3"));
  preparingLayout->addWidget(Label3);
  lblNames = new QLabel(QStringLiteral("Names on this report: %1").arg(namesCount), preparing);
  lblNames->setObjectName(QStringLiteral("lblNames"));
  preparingLayout->addWidget(lblNames);

  btnExport = MakeToolButton(this, "btnExport", "Export", "Write the report's rows to the file");
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "Help on exporting report data");
  btnCancel = MakeToolButton(this, "btnCancel", "Cancel", "Close without exporting");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* b : {btnExport, btnHelp, btnCancel}) buttons->addWidget(b);

  auto* top = new QVBoxLayout(this);
  top->addWidget(format);
  top->addWidget(file);
  top->addWidget(preparing);
  top->addLayout(buttons);
  top->addWidget(MakeStatusPane("pnlHints"));

  // What the dialog opens with.
  grpFormat->button(1)->setChecked(true);
  const TDataExportSetup setup = DataExportSetup(tag);
  folder_ = setup.Folder;
  lblExport->setText(ToQString(folder_.string()));
  edFileName->setText(ToQString(setup.FileName));
  cmbFileType->setCurrentIndex(0);
  ApplyHints(this);

  connect(btnExport, &QPushButton::clicked, this, &TfrmExport::btnExportClick);
  connect(btnFolder, &QPushButton::clicked, this, &TfrmExport::btnFolderClick);
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(kExportHelp); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmExport::btnExportClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool written = RunDataExport(tag_, folder_, FromQString(edFileName->text()),
                                     cmbFileType->currentIndex(), grpFormat->checkedId());
  QApplication::restoreOverrideCursor();
  if (tag_ >= 1 && written) accept();
}

void TfrmExport::btnFolderClick() {
  std::filesystem::path folder = folder_;
  if (!SelectDirectory("Select export directory", folder)) return;
  folder_ = folder;
  lblExport->setText(ToQString(folder_.string()));
}

bool TfrmExport::eventFilter(QObject* watched, QEvent* e) {
  if (watched == edFileName && e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    const QString text = key->text();
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Left ||
        key->key() == Qt::Key_Right || key->key() == Qt::Key_Home || key->key() == Qt::Key_End ||
        key->key() == Qt::Key_Delete || text.isEmpty())
      return false;
    // The edit's own selection and clipboard keys; a paste stays refused, as it could
    // bring in what the name may not hold.
    for (QKeySequence::StandardKey k : {QKeySequence::SelectAll, QKeySequence::Copy,
                                        QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo})
      if (key->matches(k)) return false;
    const char typed = text.size() == 1 && text[0].unicode() < 128 ? text[0].toLatin1() : 0;
    const char stored = ExportFileNameKey(typed);
    if (stored != 0) edFileName->insert(QString(QLatin1Char(stored)));
    return true;
  }
  return TScreenForm::eventFilter(watched, e);
}

void TfrmExport::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1 &&
      (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) {
    ShowHelpTopic(kExportHelp);
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
  TScreenForm::keyPressEvent(e);
}

void TfrmExport::done(int result) {
  RememberExportFolder(folder_);
  TScreenForm::done(result);
}

int ShowDataExport(int tag) {
  const TListReportState& s = ListReport();
  std::string title;
  if (s.ReportNumber >= 0 && s.ReportNumber < kReportDefCount) {
    const std::string stored =
        ReportDefs().Defs[static_cast<std::size_t>(s.ReportNumber)].Get(report_def::Title);
    if (stored.size() > 3) title = stored.substr(3, 40);
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmExport form(tag, title, s.RowCount, QApplication::activeWindow());
  QApplication::restoreOverrideCursor();
  return form.exec();
}

}  // namespace nrx

#include "internet/ui/report_upload_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <system_error>

#include "controls/ui/orv_check_box.h"
#include "foundation/help_calls.h"
#include "foundation/ini_file.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "internet/internet_setup.h"
#include "internet/transfer_errors.h"
#include "internet/ui/internet_setup_screen.h"
#include "league/files/league_settings.h"
#include "league/lifecycle/league_access.h"
#include "league/lifecycle/open_league.h"
#include "print/engine/print_engine.h"
#include "print/preview/preview_paging.h"
#include "print/ui/image_helpers.h"
#include "print/ui/page_pictures.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

constexpr const char* kHelpTopic = "Upload_reports_to_web";

bool LeagueIsOpen() {
  return !OpenLeague().LeaguePath.empty();
}

// The open league's name, as its files are named; empty with none open.
std::string LeaguePrefix() {
  return LeagueIsOpen() ? LeagueSettings().Upload.LeagueName : std::string();
}

long long SizeOf(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  return ec ? 0 : static_cast<long long>(size);
}

QImage NoDataPicture() {
  QImage picture(640, 480, QImage::Format_RGB888);
  picture.fill(Qt::white);
  QPainter p(&picture);
  QFont font = p.font();
  font.setPointSize(16);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QPoint(10, 10 + QFontMetrics(font).ascent()), "No data for this page");
  return picture;
}

}  // namespace

// The transfer's progress on the screen's bars; Cancel is the screen's abort flag.
class TfrmInternetUpload::TProgress final : public TTransferView {
 public:
  explicit TProgress(TfrmInternetUpload& form) : f_(form) {
    for (std::size_t i = 0;
         i < form.files_.size() && i < static_cast<std::size_t>(form.s_.PageCount); ++i)
      total_ += SizeOf(form.files_[i]);
  }
  void SetAction(std::string_view text) override {
    // "Uploading page i of n": the next file starts.
    if (current_ >= 0) done_ += size_;
    ++current_;
    size_ = current_ < static_cast<int>(f_.files_.size())
                ? SizeOf(f_.files_[static_cast<std::size_t>(current_)])
                : 0;
    f_.lblFiles->setText(ToQString(text));
    if (current_ < static_cast<int>(f_.files_.size()))
      f_.lblCurrent->setText(
          "Current File: " +
          ToQString(f_.files_[static_cast<std::size_t>(current_)].filename().string()));
    f_.pbCurrent->setValue(0);
    QApplication::processEvents();
  }
  void Log(std::string_view) override {}
  void SetProgress(int percent) override {
    if (size_ <= 0) {
      f_.pbCurrent->setValue(100);
      return;
    }
    const long long bytes = size_ * percent / 100;
    f_.pbCurrent->setValue(percent);
    f_.pbTotal->setValue(
        static_cast<int>(std::lround(100.0 * static_cast<double>(bytes + done_) /
                                     static_cast<double>(total_ > 0 ? total_ : 1))));
    f_.lblBytes->setText("Transferred: " + QString::number(bytes) + " of " +
                         QString::number(size_) + " bytes");
  }
  bool CancelRequested() override {
    QApplication::processEvents();
    return f_.abort_;
  }

 private:
  TfrmInternetUpload& f_;
  int current_ = -1;
  long long size_ = 0, done_ = 0, total_ = 0;
};

TfrmInternetUpload::TfrmInternetUpload(int mode, QWidget* parent)
    : TScreenForm(parent, kHelpTopic), mode_(mode) {
  setObjectName("frmInternetUpload");
  setWindowTitle("Upload Report to Web");
  TOpenLeague& league = OpenLeague();
  leagueFolder_ =
      league.Files.Folder.empty() ? Program().ProgramFolder.string() : league.Files.Folder.string();
  s_ = FactoryUploadSettings(leagueFolder_);
  s_.NamePrefix = LeagueIsOpen() ? league.Files.LeagueName : "";
  s_.ReportCode = ReportCodeForKind(PreviewState().ReportNumber);

  lblWhich = new QLabel(this);
  lblWhich->setObjectName("lblWhich");
  csGIF = new QComboBox(this);
  csGIF->setObjectName("csGIF");
  csGIF->addItems({"Test the NEW code for making GIF files", "Make GIF using old program code"});
  if (mode_ == 0) {
    lblWhich->setText("Export Report to Web/File");
    const TIniFile ini(SettingsPath());
    ReadReportUploadSettings(s_, ini, PrintEngine().TotalPages, leagueFolder_);
    csGIF->setCurrentIndex(std::clamp(ini.ReadInteger("Upload", "GIF testing", 0), 0, 1));
  }
  s_.ReportPart = ReportPartFor(s_.ReportCode, PrintEngine().ReportQualifier);

  grpSettings = new QGroupBox(this);
  grpSettings->setObjectName("grpSettings");
  cbWhere = new QComboBox(grpSettings);
  cbWhere->setObjectName("cbWhere");
  cbWhere->addItems({"Web", "File"});
  cbFormat = new QComboBox(grpSettings);
  cbFormat->setObjectName("cbFormat");
  cbFormat->addItems({"JPEG image", "GIF image", "BMP image"});
  cbColor = new QComboBox(grpSettings);
  cbColor->setObjectName("cbColor");
  cbColor->addItems({"8 bit (256 Color)", "16 bit (65536 Color)", "24 bit (16.7 million Color)"});
  seQuality = new QSpinBox(grpSettings);
  seQuality->setObjectName("seQuality");
  seQuality->setRange(1, 100);
  seQuality->setSingleStep(5);
  seScale = new QSpinBox(grpSettings);
  seScale->setObjectName("seScale");
  seScale->setRange(50, 150);
  seScale->setSingleStep(10);
  seScale->setSuffix(" %");
  sePages = new QSpinBox(grpSettings);
  sePages->setObjectName("sePages");
  sePages->setRange(1, 99);
  auto* conversion = new QGroupBox("File name", grpSettings);
  auto* conversionBox = new QVBoxLayout(conversion);
  const char* conversions[] = {"Default filename", "Convert to lower case",
                               "Convert to upper case"};
  for (int i = 0; i < 3; ++i) {
    rgConversion[i] = new QRadioButton(conversions[i], conversion);
    rgConversion[i]->setObjectName(QString("rgConversion%1").arg(i));
    conversionBox->addWidget(rgConversion[i]);
    connect(rgConversion[i], &QRadioButton::clicked, this, [this, i] {
      s_.CaseConversion = static_cast<std::uint8_t>(i);
      RefreshSample();
    });
  }
  cbWeekCode = new TOrvCheckBox(grpSettings);
  cbWeekCode->setObjectName("cbWeekCode");
  cbWeekCode->SetCaption("Include Week code");
  cbWeekCode->setMinimumHeight(22);
  cbWeekCode->OnClick = [this] {
    s_.WeekCode = cbWeekCode->Checked();
    RefreshSample();
  };
  edSample = new QLineEdit(grpSettings);
  edSample->setObjectName("edSample");
  edSample->setReadOnly(true);
  dlSaveLocation = new QLineEdit(grpSettings);
  dlSaveLocation->setObjectName("dlSaveLocation");
  auto* browse =
      MakeToolButton(grpSettings, "btnBrowse", "...", "Choose the folder for the pictures");
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString folder =
        QFileDialog::getExistingDirectory(this, "Save Location", dlSaveLocation->text());
    if (!folder.isEmpty()) dlSaveLocation->setText(folder);
  });
  connect(dlSaveLocation, &QLineEdit::textChanged, this, [this](const QString& text) {
    std::string folder = FromQString(text);
    if (folder.size() > 50) folder.resize(50);
    s_.SaveFolder = folder;
  });
  Memo2 = new QPlainTextEdit(grpSettings);
  Memo2->setObjectName("Memo2");
  Memo2->setReadOnly(true);
  Memo2->setPlainText(
      "The upload filename is made up of the League filename, the 6 character report code "
      "(for example, STANDG for Standing Sheets) and a 2 digit page number.\n"
      "When a Week code is included, the second 2 digits are the Week number.");
  Memo2->setMaximumHeight(90);

  connect(cbWhere, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (showing_) return;
    s_.SendTo = static_cast<std::uint8_t>(std::max(0, i));
    FormatChanged();
  });
  connect(cbFormat, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (showing_) return;
    s_.Format = static_cast<std::uint8_t>(std::max(0, i));
    FormatChanged();
  });
  connect(cbColor, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!showing_) s_.ColourIndex = static_cast<std::uint8_t>(std::max(0, i));
  });
  connect(seQuality, &QSpinBox::valueChanged, this, [this](int v) {
    if (!showing_) s_.JpegQuality = v;
  });
  connect(seScale, &QSpinBox::valueChanged, this, [this](int v) {
    if (!showing_) s_.Scale = v / 100.0;
  });
  connect(sePages, &QSpinBox::valueChanged, this, [this](int v) {
    if (!showing_) s_.PageCount = v;
  });

  auto* form = new QFormLayout;
  form->addRow("Send to:", cbWhere);
  form->addRow("Picture:", cbFormat);
  form->addRow("Colors:", cbColor);
  form->addRow("JPEG quality:", seQuality);
  form->addRow("Scale:", seScale);
  form->addRow("Pages:", sePages);
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(dlSaveLocation, 1);
  folderRow->addWidget(browse);
  form->addRow("Save in:", folderRow);
  form->addRow("GIF:", csGIF);
  auto* namePart = new QVBoxLayout;
  namePart->addWidget(conversion);
  namePart->addWidget(cbWeekCode);
  namePart->addWidget(new QLabel("Sample file name:", grpSettings));
  namePart->addWidget(edSample);
  namePart->addWidget(Memo2);
  auto* settings = new QHBoxLayout(grpSettings);
  settings->addLayout(form, 1);
  settings->addLayout(namePart, 1);

  pnlWait = new QLabel("Generating Export Files", this);
  pnlWait->setObjectName("pnlWait");
  pnlWait->setAlignment(Qt::AlignCenter);
  pnlWait->hide();
  pnlProgress = new QGroupBox(this);
  pnlProgress->setObjectName("pnlProgress");
  Label6 = new QLabel("Uploading Files", pnlProgress);
  lblFiles = new QLabel(pnlProgress);
  lblCurrent = new QLabel(pnlProgress);
  lblBytes = new QLabel(pnlProgress);
  pbCurrent = new QProgressBar(pnlProgress);
  pbTotal = new QProgressBar(pnlProgress);
  btnCancel1 = MakeToolButton(pnlProgress, "btnCancel1", "Cancel", "Stop the upload");
  connect(btnCancel1, &QPushButton::clicked, this, [this] {
    abort_ = true;
    Label6->setText("Aborting transfer...");
  });
  auto* progress = new QVBoxLayout(pnlProgress);
  for (QWidget* w : std::initializer_list<QWidget*>{Label6, lblFiles, lblCurrent, pbCurrent,
                                                    lblBytes, pbTotal, btnCancel1})
    progress->addWidget(w);
  pnlProgress->hide();

  pnlTools = new QWidget(this);
  btnUpload = MakeToolButton(pnlTools, "btnUpload", "Go", "Upload Images");
  btnReset = MakeToolButton(pnlTools, "btnReset", "Reset", "Back to the default settings");
  btnDefaults = MakeToolButton(pnlTools, "btnDefaults", "Internet Setup", "The web site's account");
  btnSaveDefault = MakeToolButton(pnlTools, "btnSaveDefault", "Save as Default",
                                  "Keep these settings as the defaults");
  btnHelp = MakeToolButton(pnlTools, "btnHelp", "Help", "F1 -- Help on this program");
  btndone = MakeToolButton(pnlTools, "btndone", "E&xit", "Return to previous screen");
  auto* tools = new QHBoxLayout(pnlTools);
  tools->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* b : {btnUpload, btnReset, btnDefaults, btnSaveDefault, btnHelp, btndone})
    tools->addWidget(b);
  connect(btnUpload, &QPushButton::clicked, this, [this] { Upload(); });
  connect(btnReset, &QPushButton::clicked, this, [this] {
    ResetUploadSettings(s_, TIniFile(SettingsPath()), leagueFolder_);
    ShowSettings();
  });
  connect(btnDefaults, &QPushButton::clicked, this, [this] {
    ShowInternetSetup(this);
    s_.NamePrefix = LeaguePrefix();
    cbFormat->setEnabled(true);
    cbWeekCode->show();
    cbWeekCode->SetChecked(true);
    s_.WeekCode = true;  // the box and the names agree
    RefreshSample();
  });
  connect(btnSaveDefault, &QPushButton::clicked, this, [this] {
    TIniFile ini(SettingsPath());
    SaveDefaultUploadSettings(s_, ini);
    if (ini.UpdateFile() != 0)
      ShowMajorProblem("Unable to create file: " + SettingsPath().string());
    else
      ShowInfo("Upload Settings Saved as Default.");
  });
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(btndone, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblWhich);
  layout->addWidget(grpSettings, 1);
  layout->addWidget(pnlWait);
  layout->addWidget(pnlProgress);
  layout->addWidget(pnlTools);
  layout->addWidget(MakeStatusPane("lblHints"));

  std::error_code ec;
  if (s_.SaveFolder.empty() || !fs::is_directory(s_.SaveFolder, ec))
    s_.SaveFolder = leagueFolder_.substr(0, 50);
  ShowSettings();
  ApplyHints(this);
}

TfrmInternetUpload::~TfrmInternetUpload() {
  if (mode_ != 0) return;
  TIniFile ini(SettingsPath());
  ini.WriteInteger("Upload", "GIF testing", csGIF->currentIndex());
  WriteReportUploadSettings(s_, ini);
  ini.UpdateFile();
}

fs::path TfrmInternetUpload::SettingsPath() const {
  return UploadSettingsFile(LeagueIsOpen() ? OpenLeague().Files.SettingsFile : fs::path{});
}

void TfrmInternetUpload::ShowSettings() {
  showing_ = true;
  cbWhere->setCurrentIndex(s_.SendTo);
  cbFormat->setCurrentIndex(s_.Format);
  cbColor->setCurrentIndex(s_.ColourIndex);
  seQuality->setValue(s_.JpegQuality);
  seScale->setValue(static_cast<int>(std::lround(s_.Scale * 100)));
  sePages->setValue(s_.PageCount);
  dlSaveLocation->setText(ToQString(s_.SaveFolder));
  rgConversion[std::min<int>(s_.CaseConversion, 2)]->setChecked(true);
  cbWeekCode->SetChecked(s_.WeekCode);
  showing_ = false;
  FormatChanged();
}

void TfrmInternetUpload::FormatChanged() {
  const bool web = s_.SendTo == 0;
  btnUpload->setStatusTip(web ? "Upload Images" : "Create Images");
  btnUpload->setText(web ? "Upload" : "Create");
  seQuality->setVisible(s_.Format == kUploadJpeg);
  cbColor->setVisible(s_.Format != kUploadGif);
  ApplyHints(this);
  RefreshSample();
}

void TfrmInternetUpload::RefreshSample() {
  edSample->setText(ToQString(SampleFileName(s_, cbWeekCode->Checked())));
}

bool TfrmInternetUpload::SavePageImage(int page) {
  TPrintEngine& e = PrintEngine();
  QImage picture;
  if (page > e.TotalPages) {
    picture = NoDataPicture();
  } else {
    QRect area;
    const bool keptColour = e.Enable_Color;
    e.Enable_Color = true;
    picture = RenderPreviewPage(page, static_cast<float>(s_.Scale), &area).copy(area);
    e.Enable_Color = keptColour;
  }
  if (s_.Format != kUploadGif) {
    static constexpr QImage::Format kDepths[] = {QImage::Format_Indexed8, QImage::Format_RGB16,
                                                 QImage::Format_RGB888};
    picture = picture.convertToFormat(kDepths[std::min<int>(s_.ColourIndex, 2)]);
  }
  const fs::path file = PageFileName(s_, page, GetCurrentWeek());
  files_.push_back(file);
  std::error_code ec;
  fs::remove(file, ec);
  bool ok = false;
  if (s_.Format == kUploadGif) {
    ok = WriteGifFile(picture, file);
  } else {
    QImageWriter writer(ToQString(file.string()), s_.Format == kUploadJpeg ? "jpg" : "bmp");
    if (s_.Format == kUploadJpeg) writer.setQuality(s_.JpegQuality);
    ok = writer.write(picture);
  }
  if (!ok) {
    ShowMajorProblem("Unable to create file: " + file.string());
    failed_ = true;
  }
  return ok;
}

void TfrmInternetUpload::GeneratePageImages() {
  Busy(true);
  pnlWait->show();
  pnlWait->raise();
  QApplication::processEvents();
  files_.clear();
  for (int page = 1; page <= s_.PageCount; ++page)
    if (!SavePageImage(page)) break;
  pnlWait->hide();
}

void TfrmInternetUpload::Busy(bool busy) {
  pnlTools->setEnabled(!busy);
  grpSettings->setEnabled(!busy);
}

void TfrmInternetUpload::Upload() {
  const TFtpAccount account = ReportUploadAccount(InternetSetup());
  ApplyCaseConversion(s_);
  GeneratePageImages();
  if (s_.SendTo == 1 || failed_) {
    Busy(false);
    return;
  }
  pbCurrent->setValue(0);
  pbTotal->setValue(0);
  lblBytes->clear();
  lblFiles->clear();
  abort_ = false;
  Label6->setText("Uploading Files");
  pnlProgress->show();
  pnlProgress->raise();
  QApplication::processEvents();

  std::vector<fs::path> pages(
      files_.begin(),
      files_.begin() +
          std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(files_.size()), sePages->value()));
  TProgress progress(*this);
  const TTransferResult r = UploadPageFiles(pages, account, &progress);
  if (!r.Ok() && !abort_) {
    if (r.Code >= 100 && r.Code < 1000)
      ShowMajorProblem("The following FTP error occurred during upload: " +
                       TransferErrorText("FTP", r.Code, r.Description));
    else
      ShowMajorProblem(
          "An error occured during upload.  Check your internet settings and connection and try "
          "again.");
  }
  pnlProgress->hide();
  Busy(false);
  accept();
}

void TfrmInternetUpload::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    accept();
    return;
  }
  TScreenForm::keyPressEvent(event);
}

void ShowReportUpload(int mode, QWidget* parent) {
  TfrmInternetUpload form(mode, parent);
  form.exec();
}

void ShowReportUploadDefault() {
  ShowReportUpload(0, QApplication::activeWindow());
}

}  // namespace nrx

#include "print/ui/font_graphics_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "print/setup/font_graphics_record.h"
#include "print/setup/font_set_record.h"
#include "print/ui/font_dialog.h"
#include "print/ui/font_sample.h"
#include "print/ui/image_helpers.h"
#include "print/ui/image_selector.h"
#include "print/ui/set_pictures.h"

namespace nrx {

using namespace font_graphics;

namespace {

const char* const kListedFonts[] = {"Main Heading / League Name",
                                    "Page Numbers & Date",
                                    "Sub-Headings",
                                    "Section Headings",
                                    "Column Headings",
                                    "Special Labels & Tags",
                                    "Messages Heading",
                                    "Messages",
                                    "Bowling Center",
                                    "Data",
                                    "Special Notes, Pos. Rnd, etc.",
                                    "Minor Headings, Roster team names"};

const char* const kWhichSet[] = {"Use the font/graphic set defined here",
                                 "Instead, use the Factory Default set",
                                 "Instead, use MY Default font set"};

TFontGraphicsSet& Set() {
  return FontGraphics().LeagueSet;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TfrmGraphics::TfrmGraphics(int reportClass, QWidget* parent)
    : TScreenForm(parent, "Fonts_and_graphics"), class_(reportClass) {
  setObjectName(QStringLiteral("frmGraphics"));
  setWindowTitle(QStringLiteral("Font and Graphics Selection"));
  auto* top = new QVBoxLayout(this);

  lblDefaultSet = new QLabel(QStringLiteral("Setting up your default font set...."), this);
  lblDefaultSet->setObjectName(QStringLiteral("lblDefaultSet"));
  lblSelectClass = new QLabel(QStringLiteral("Select the Report Classification here..."), this);
  cbReportClass = new QComboBox(this);
  cbReportClass->setObjectName(QStringLiteral("cbReportClass"));
  for (int c = 0; c < kReportClasses; ++c)
    cbReportClass->addItem(QString::fromLatin1(ReportClassCaption(c)));
  lblOverride = new QLabel(QStringLiteral("You may override your settings here..."), this);
  ckUseWhichSet = new QListWidget(this);
  ckUseWhichSet->setObjectName(QStringLiteral("ckUseWhichSet"));
  for (const char* item : kWhichSet) {
    auto* it = new QListWidgetItem(QString::fromLatin1(item), ckUseWhichSet);
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
  }
  ckUseWhichSet->setMaximumHeight(70);
  CheckBox1 =
      MakeCheckBox(this, "CheckBox1", "Use Standing Sheet fonts for all reports in this class");
  CheckBox2 = MakeCheckBox(this, "CheckBox2",
                           "All pages after page 1 shall have a compact, abbreviated page heading");
  ckForceDefaults = MakeCheckBox(this, "ckForceDefaults",
                                 "Use MY default settings for all report classes in all files");
  for (QWidget* w :
       std::initializer_list<QWidget*>{lblDefaultSet, lblSelectClass, cbReportClass, lblOverride,
                                       ckUseWhichSet, CheckBox1, CheckBox2, ckForceDefaults})
    top->addWidget(w);

  auto* pages = new QTabWidget(this);
  auto* fonts = new QWidget(pages);
  auto* fl = new QGridLayout(fonts);
  lstPickFont = new QListWidget(fonts);
  lstPickFont->setObjectName(QStringLiteral("lstPickFont"));
  for (const char* f : kListedFonts) lstPickFont->addItem(QString::fromLatin1(f));
  lstPickFont->setMinimumWidth(lstPickFont->sizeHintForColumn(0) + 2 * lstPickFont->frameWidth() +
                               8);
  lstPickFont->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FontSample = new QLabel(fonts);
  FontSample->setObjectName(QStringLiteral("FontSample"));
  FontSample->setMinimumSize(400, 90);
  btnRules2 = Button(fonts, "btnRules2", "Change Font...");
  fl->addWidget(lstPickFont, 0, 0, 2, 1);
  fl->addWidget(btnRules2, 0, 1);
  fl->addWidget(FontSample, 1, 1);
  pages->addTab(fonts, QStringLiteral("Fonts"));

  auto* pics = new QWidget(pages);
  auto* pl = new QGridLayout(pics);
  ckLogo = MakeCheckBox(pics, "ckLogo", "Print Logo at Top/Left of Heading");
  ckOmit_Center = MakeCheckBox(pics, "ckOmit_Center", "Omit Bowling Center's name");
  ckOmit_Center->hide();
  ckWaterMark = MakeCheckBox(pics, "ckWaterMark", "Print watermark on page 1");
  ckWaterMark2 = MakeCheckBox(pics, "ckWaterMark2", "Print watermark on subsequent pages");
  ckMessageIcon = MakeCheckBox(pics, "ckMessageIcon", "Print icon to Left of Messages");
  ckMirror = MakeCheckBox(pics, "ckMirror", "Mirror image to right of messages");
  ckFlip = MakeCheckBox(pics, "ckFlip", "Flip icons left-for-right");
  const auto nameBox = [pics](const char* name) {
    auto* e = new QLineEdit(pics);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    return e;
  };

  edLogo = nameBox("edLogo");
  edWatermark = nameBox("edWatermark");
  edIcon = nameBox("edIcon");
  imLogo = MakePictureButton(pics, "imLogo");
  imWatermark = MakePictureButton(pics, "imWatermark");
  imMessageIcon = MakePictureButton(pics, "imMessageIcon");
  pl->addWidget(imLogo, 0, 0, 2, 1);
  pl->addWidget(ckLogo, 0, 1);
  pl->addWidget(edLogo, 1, 1);
  pl->addWidget(imWatermark, 2, 0, 3, 1);
  pl->addWidget(ckWaterMark, 2, 1);
  pl->addWidget(ckWaterMark2, 3, 1);
  pl->addWidget(edWatermark, 4, 1);
  pl->addWidget(imMessageIcon, 5, 0, 4, 1);
  pl->addWidget(ckMessageIcon, 5, 1);
  pl->addWidget(ckMirror, 6, 1);
  pl->addWidget(ckFlip, 7, 1);
  pl->addWidget(edIcon, 8, 1);
  pages->addTab(pics, QStringLiteral("Logo, Watermark"));
  top->addWidget(pages);

  top->addWidget(MakeStatusPane("lblHints"));
  auto* bar = new QHBoxLayout;
  bar->addStretch();
  btnUnDo = Button(this, "btnUnDo", "Un-Do Changes");
  btnUnDo->hide();
  btnLoadDefault = Button(this, "btnLoadDefault", "Load My Defaults");
  btnResetFonts = Button(this, "btnResetFonts", "Factory Defaults");
  btnSaveDefault = Button(this, "btnSaveDefault", "Save MY Defaults");
  btnDone = Button(this, "btnDone", "Close");
  for (QPushButton* b : {btnUnDo, btnLoadDefault, btnResetFonts, btnSaveDefault, btnDone})
    bar->addWidget(b);
  top->addLayout(bar);

  // Class 0 is "MY Default" itself: no class to choose and nothing to override.
  const bool own = class_ != 0;
  for (QWidget* w : std::initializer_list<QWidget*>{lblSelectClass, cbReportClass, lblOverride,
                                                    ckUseWhichSet, CheckBox1})
    w->setVisible(own);
  lblDefaultSet->setVisible(!own);

  const auto stored = [this](QCheckBox* box, At<std::uint8_t> field) {
    connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
      if (!loading_) Set().Set(field, static_cast<std::uint8_t>(on ? 1 : 0));
    });
  };
  stored(ckMirror, MirrorIcon);
  stored(ckFlip, FlipIcons);
  stored(ckOmit_Center, OmitCenterName);
  stored(CheckBox1, UseClassOne);
  stored(CheckBox2, CompactHeading);
  connect(ckForceDefaults, &QCheckBox::toggled, this, [this](bool on) {
    if (!loading_) FontGraphics().UseDefaultFonts = on;
  });
  connect(ckUseWhichSet, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (loading_) return;
    Set().Set(FontSource, static_cast<std::uint8_t>(ckUseWhichSet->row(item)));
    LoadControls();
  });
  connect(ckLogo, &QCheckBox::toggled, this, [this](bool on) {
    if (!loading_) PictureSwitch(kLogo, on);
  });
  connect(ckMessageIcon, &QCheckBox::toggled, this, [this](bool on) {
    if (!loading_) PictureSwitch(kMessageIcon, on);
  });
  const auto watermark = [this](bool firstPage, bool on) {
    if (loading_) return;
    if (firstPage)
      SetWatermarkOnFirstPage(Set(), on);
    else
      SetWatermarkOnLaterPages(Set(), on);
    if (Set().Get(PicturePrinted(kWatermark)) != 0 && !SetPictureExists(Set(), kWatermark) &&
        !PickPicture(kWatermark))
      ClearWatermark(Set());
    LoadControls();
  };
  connect(ckWaterMark, &QCheckBox::toggled, this, [watermark](bool on) { watermark(true, on); });
  connect(ckWaterMark2, &QCheckBox::toggled, this, [watermark](bool on) { watermark(false, on); });
  const std::pair<QToolButton*, int> pictures[] = {
      {imLogo, kLogo}, {imWatermark, kWatermark}, {imMessageIcon, kMessageIcon}};
  for (const auto& [button, entry] : pictures)
    connect(button, &QToolButton::clicked, this, [this, entry = entry] {
      PickPicture(entry);
      LoadControls();
    });
  connect(lstPickFont, &QListWidget::currentRowChanged, this, [this] { DrawFontSampleOfList(); });
  connect(btnRules2, &QPushButton::clicked, this, [this] {
    const int n = std::max(0, lstPickFont->currentRow()) + 1;
    const BytesAt at{StyleTable.off + static_cast<std::size_t>(n - 1) * 47, 47};
    TFontSpec font;
    const auto bytes = Set().Get(at);
    std::copy(bytes.begin(), bytes.end(), font.bytes.begin());
    if (EditFont(font, true, true)) {
      Set().Set(at, font.bytes);
      FontSets().ApplyFontSet(Set().Get(StyleTable));
      btnUnDo->show();
    }
    DrawFontSampleOfList();
  });
  connect(cbReportClass, &QComboBox::currentIndexChanged, this, [this](int c) {
    if (loading_ || c < 0) return;
    SaveFontGraphicsSet(Set().Get(ReportClass), Program().FontGraphicsStem);
    LoadForEditing(c);
  });
  connect(btnUnDo, &QPushButton::clicked, this, [this] {
    LoadForEditing(class_);
    btnUnDo->hide();
  });
  connect(btnLoadDefault, &QPushButton::clicked, this, [this] {
    const std::uint8_t edited = Set().Get(ReportClass);
    SelectFontGraphicsSet(0, true);
    Set().Set(ReportClass, edited);
    LoadControls();
    btnUnDo->show();
  });
  connect(btnResetFonts, &QPushButton::clicked, this, [this] {
    ResetToFactoryDefaults(Set(), class_);
    FontSets().ApplyFontSet(Set().Get(StyleTable));
    LoadControls();
    btnUnDo->show();
  });
  connect(btnSaveDefault, &QPushButton::clicked, this, [] {
    Set().Set(ReportClass, std::uint8_t{0});
    SaveFontGraphicsSet(0, Program().FontGraphicsStem);
  });
  connect(btnDone, &QPushButton::clicked, this, &QDialog::accept);

  lstPickFont->setCurrentRow(0);
  LoadForEditing(class_);
}

void TfrmGraphics::LoadForEditing(int reportClass) {
  class_ = reportClass;
  SelectFontGraphicsSet(reportClass, true);
  loading_ = true;
  cbReportClass->setCurrentIndex(reportClass);
  lstPickFont->setCurrentRow(0);
  loading_ = false;
  LoadControls();
}

void TfrmGraphics::LoadControls() {
  loading_ = true;
  TFontGraphicsSet& set = Set();
  CheckBox1->setChecked(set.Get(UseClassOne) != 0);
  CheckBox2->setChecked(set.Get(CompactHeading) != 0);
  ckForceDefaults->setChecked(FontGraphics().UseDefaultFonts);
  const int which = std::min<int>(set.Get(FontSource), 2);
  for (int i = 0; i < ckUseWhichSet->count(); ++i)
    ckUseWhichSet->item(i)->setCheckState(i == which ? Qt::Checked : Qt::Unchecked);
  const bool logo = set.Get(PicturePrinted(kLogo)) != 0;
  ckLogo->setChecked(logo);
  ckOmit_Center->setEnabled(logo);
  set.Set(OmitCenterName, std::uint8_t{0});
  ckOmit_Center->setChecked(false);
  ckWaterMark->setChecked(WatermarkOnFirstPage(set));
  ckWaterMark2->setChecked(WatermarkOnLaterPages(set));
  const bool icon = set.Get(PicturePrinted(kMessageIcon)) != 0;
  ckMessageIcon->setChecked(icon);
  ckMirror->setChecked(set.Get(MirrorIcon) != 0);
  ckFlip->setChecked(set.Get(FlipIcons) != 0);
  ckMirror->setEnabled(icon);
  ckFlip->setEnabled(icon);
  const std::tuple<QLineEdit*, QToolButton*, int> pictures[] = {
      {edLogo, imLogo, kLogo},
      {edWatermark, imWatermark, kWatermark},
      {edIcon, imMessageIcon, kMessageIcon}};
  for (const auto& [edit, button, entry] : pictures) {
    edit->setText(ToQString(set.Get(PictureFile(entry))));
    button->setIcon(SetPictureImage(set, entry, QSize(96, 72), 0, 0xF0F0F0));
  }
  loading_ = false;
  DrawFontSampleOfList();
}

void TfrmGraphics::DrawFontSampleOfList() {
  const int n = std::max(0, lstPickFont->currentRow()) + 1;
  TFontSpec font;
  const auto bytes = Set().Get(BytesAt{StyleTable.off + static_cast<std::size_t>(n - 1) * 47, 47});
  std::copy(bytes.begin(), bytes.end(), font.bytes.begin());
  FontSample->setPixmap(QPixmap::fromImage(DrawFontSample(font, "Bowl", 90)));
}

bool TfrmGraphics::PickPicture(int entry) {
  return PickSetPicture(Set(), entry);
}

void TfrmGraphics::PictureSwitch(int entry, bool on) {
  Set().Set(PicturePrinted(entry), static_cast<std::uint8_t>(on ? 1 : 0));
  // A picture switched on without its file: the selector opens; still no file, it is off.
  if (on && !SetPictureExists(Set(), entry) && !PickPicture(entry))
    Set().Set(PicturePrinted(entry), std::uint8_t{0});
  LoadControls();
}

void TfrmGraphics::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {  // Esc closes as "Close" does
    accept();
    return;
  }
  TScreenForm::keyPressEvent(e);
}

void TfrmGraphics::done(int result) {
  // Closing always keeps the set in the file of the record's class.
  SaveFontGraphicsSet(Set().Get(ReportClass), Program().FontGraphicsStem);
  TScreenForm::done(result);
}

int ShowFontGraphics(int reportClass) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmGraphics form(reportClass);
  QApplication::restoreOverrideCursor();
  return form.exec();
}

}  // namespace nrx

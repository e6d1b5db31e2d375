#include "print/ui/image_selector.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QTreeView>
#include <QVBoxLayout>

#include "foundation/ui/qt_text.h"
#include "print/ui/image_helpers.h"
#include "settings/program_settings.h"

namespace nrx {

namespace pe = picture_effects;

namespace {

// The picture files offered: those Qt reads here (PCX it cannot).
const QStringList& PictureFilters() {
  static const QStringList filters = {QStringLiteral("*.bmp"), QStringLiteral("*.png"),
                                      QStringLiteral("*.jpg"), QStringLiteral("*.tga"),
                                      QStringLiteral("*.ico")};
  return filters;
}

constexpr TColor kPanelColour = 0xF0F0F0;

QSlider* MakeSlider(QWidget* parent, const char* name, const char* hint) {
  auto* s = new QSlider(Qt::Horizontal, parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setRange(0, 20);
  s->setStatusTip(QString::fromLatin1(hint));
  return s;
}

QLabel* MakePicture(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setFixedSize(240, 180);
  return l;
}

}  // namespace

TfrmPickImage::TfrmPickImage(const std::string& current, const TPictureEffects& effects,
                             QWidget* parent)
    : TScreenForm(parent, "Image_Portfolio"), effects_(effects) {
  setObjectName(QStringLiteral("frmPickImage"));
  setWindowTitle(QStringLiteral("Orv's  Image Selector and Fantastic Special Effects System"));
  auto* top = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;

  auto* browse = new QVBoxLayout;
  Label9 = new QLabel(this);
  Label9->setObjectName(QStringLiteral("Label9"));
  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  folders_->setRootPath(QDir::rootPath());
  dir = new QTreeView(this);
  dir->setObjectName(QStringLiteral("dir"));
  dir->setModel(folders_);
  for (int c = 1; c < folders_->columnCount(); ++c) dir->hideColumn(c);
  dir->setHeaderHidden(true);
  RzFileListBox1 = new QListWidget(this);
  RzFileListBox1->setObjectName(QStringLiteral("RzFileListBox1"));
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  browse->addWidget(Label9);
  browse->addWidget(dir, 2);
  browse->addWidget(RzFileListBox1, 2);
  browse->addWidget(Edit1);
  body->addLayout(browse, 1);

  auto* pictures = new QVBoxLayout;
  auto* panel2 = new QGroupBox(QStringLiteral("Preview of picture with effects"), this);
  panel2->setObjectName(QStringLiteral("Panel2"));
  (new QVBoxLayout(panel2))->addWidget(Image1 = MakePicture(panel2, "Image1"));
  auto* panel1 = new QGroupBox(QStringLiteral("Original Picture"), this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  (new QVBoxLayout(panel1))->addWidget(Image2 = MakePicture(panel1, "Image2"));
  pictures->addWidget(panel2);
  pictures->addWidget(panel1);
  body->addLayout(pictures);

  auto* controls = new QVBoxLayout;
  zSlideBar1 = MakeSlider(this, "zSlideBar1", "Slide this to lighten the picture");
  zSlideBar2 = MakeSlider(this, "zSlideBar2", "Slide this to remove color from picture");
  zSlideBar3 = MakeSlider(this, "zSlideBar3", "Slide this to blend image with the selected color");
  btnBlend = new TColourButton(this, "btnBlend", QStringLiteral("Click to select color"));
  btnRemove = new QPushButton(QStringLiteral("Reset &Effects"), this);
  btnRemove->setObjectName(QStringLiteral("btnRemove"));
  btnNoPix = new QPushButton(QStringLiteral("&Remove Picture"), this);
  btnNoPix->setObjectName(QStringLiteral("btnNoPix"));
  auto* label12 = new QLabel(QStringLiteral("  My default clip art folder is"), this);
  label12->setObjectName(QStringLiteral("Label12"));
  Label11 = new QLabel(this);
  Label11->setObjectName(QStringLiteral("Label11"));
  btnSetFolder = new QPushButton(QStringLiteral("Set Folder"), this);
  btnSetFolder->setObjectName(QStringLiteral("btnSetFolder"));
  ckCopyPictures = new QCheckBox(
      QStringLiteral("Copy pictures to my clip art folder if picture is used."), this);
  ckCopyPictures->setObjectName(QStringLiteral("ckCopyPictures"));
  for (QWidget* w :
       std::initializer_list<QWidget*>{zSlideBar1, zSlideBar2, zSlideBar3, btnBlend, btnRemove,
                                       btnNoPix, label12, Label11, btnSetFolder, ckCopyPictures})
    controls->addWidget(w);
  controls->addStretch();
  body->addLayout(controls);
  top->addLayout(body);

  auto* bar = new QHBoxLayout;
  bar->addWidget(MakeStatusPane("lblHints"), 1);
  btnOK = new QPushButton(QStringLiteral("&OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  for (QPushButton* b : {btnRemove, btnNoPix, btnSetFolder, btnOK, btnCancel})
    b->setAutoDefault(false);
  bar->addWidget(btnOK);
  bar->addWidget(btnCancel);
  top->addLayout(bar);

  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  for (QSlider* s : {zSlideBar1, zSlideBar2, zSlideBar3})
    connect(s, &QSlider::valueChanged, this, [this] {
      if (!busy_) DrawPreview(Image1, true);
    });
  connect(btnBlend, &TColourButton::ColourPicked, this, [this] {
    if (!busy_) DrawPreview(Image1, true);
  });
  connect(btnRemove, &QPushButton::clicked, this, [this] {
    if (busy_) return;
    busy_ = true;
    for (QSlider* s : {zSlideBar1, zSlideBar2, zSlideBar3}) s->setValue(0);
    busy_ = false;
    DrawPreviews();
  });
  connect(btnNoPix, &QPushButton::clicked, this, [this] {
    Edit1->clear();
    RzFileListBox1->clearSelection();
    RzFileListBox1->setCurrentRow(-1);
    DrawPreview(Image1, true);
  });
  connect(dir, &QTreeView::clicked, this,
          [this](const QModelIndex& index) { ShowFolder(folders_->filePath(index)); });
  connect(RzFileListBox1, &QListWidget::itemSelectionChanged, this, [this] {
    if (!busy_) FileListChange();
  });
  connect(btnSetFolder, &QPushButton::clicked, this, [this] {
    ProgramSettings().ClipArtFolder = FromQString(Label9->text());
    Label11->setText(Label9->text());
  });
  connect(ckCopyPictures, &QCheckBox::toggled, this,
          [](bool on) { ProgramSettings().CopyClipArt = on; });

  // Loading the controls, change handlers quiet.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString clipArt = ToQString(ProgramSettings().ClipArtFolder.string());
  Label11->setText(clipArt);
  ckCopyPictures->setChecked(ProgramSettings().CopyClipArt);
  const QFileInfo file(ToQString(current));
  if (!current.empty() && file.exists()) {
    ShowFolder(file.absolutePath());
    const auto found = RzFileListBox1->findItems(file.fileName(), Qt::MatchExactly);
    if (!found.isEmpty()) RzFileListBox1->setCurrentItem(found.first());
    Edit1->setText(ToQString(current));
  } else {
    ShowFolder(clipArt);
  }
  zSlideBar1->setValue(SliderPosition(effects.Get(pe::Lighten)));
  zSlideBar2->setValue(SliderPosition(effects.Get(pe::RemoveColour)));
  zSlideBar3->setValue(SliderPosition(effects.Get(pe::BlendAmount)));
  btnBlend->SetColour(effects.Get(pe::BlendColour));
  DrawPreviews();
  busy_ = false;
  QApplication::restoreOverrideCursor();
}

void TfrmPickImage::ShowFolder(const QString& folder) {
  const bool wasBusy = busy_;
  busy_ = true;
  Label9->setText(folder);
  if (!folder.isEmpty()) dir->setCurrentIndex(folders_->index(folder));
  RzFileListBox1->clear();
  QDir d(folder);
  if (!folder.isEmpty() && d.exists())
    RzFileListBox1->addItems(
        d.entryList(PictureFilters(), QDir::Files, QDir::Name | QDir::IgnoreCase));
  busy_ = wasBusy;
}

void TfrmPickImage::FileListChange() {
  const auto selected = RzFileListBox1->selectedItems();
  if (!selected.isEmpty()) Edit1->setText(QDir(Label9->text()).filePath(selected.first()->text()));
  DrawPreviews();
}

void TfrmPickImage::DrawPreviews() {
  DrawPreview(Image1, true);
  DrawPreview(Image2, false);
}

void TfrmPickImage::DrawPreview(QLabel* image, bool withEffects) {
  QImage box(image->size(), QImage::Format_RGB32);
  TPictureBoxEffects fx;
  if (withEffects) {
    fx.LightenPercent = zSlideBar1->value() * 5;
    fx.GrayPercent = zSlideBar2->value() * 5;
    fx.TintPercent = zSlideBar3->value() * 5;
    fx.Tint = btnBlend->Colour();
  }
  box.fill(Qt::white);
  DrawPictureInImage(box, FromQString(Edit1->text()), false, fx, 0, kPanelColour);
  image->setPixmap(QPixmap::fromImage(box));
}

std::string TfrmPickImage::ChosenFile() const {
  return FromQString(Edit1->text().trimmed());
}

TPictureEffects TfrmPickImage::ChosenEffects() const {
  TPictureEffects fx = effects_;
  StoreSliderEffects(fx, zSlideBar1->value(), zSlideBar2->value(), btnBlend->Colour(),
                     zSlideBar3->value());
  return fx;
}

void TfrmPickImage::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {  // cancels, as every dialog does
    reject();
    return;
  }
  TScreenForm::keyPressEvent(e);
}

bool PickImageFile(const std::string& current, TPictureEffects& effects, std::string& output) {
  output = current;
  const std::uint8_t zeros[2] = {0, 0};
  effects.Set(pe::ClearedByPicker, zeros);
  TfrmPickImage form(current, effects);
  if (form.exec() != QDialog::Accepted) return false;
  effects = form.ChosenEffects();
  output = form.ChosenFile();
  const std::filesystem::path clipArt = ProgramSettings().ClipArtFolder;
  if (!clipArt.empty() && ClipArtCopyWanted(output, current, clipArt))
    output = CopyIntoClipArt(output, clipArt, ProgramSettings().CopyClipArt).string();
  return true;
}

}  // namespace nrx

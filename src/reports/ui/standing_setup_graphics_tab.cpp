// The standing-sheet setup's Graphics & Pictures tab: the page the pictures sit on, the
// band that frames one, the page and zoom buttons and the picture commands.
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "controls/ui/orv_band.h"
#include "foundation/font_set_file.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/engine/print_engine.h"
#include "print/ui/image_selector.h"
#include "print/ui/qt_paint_device.h"
#include "reports/standing/sheet_switches.h"
#include "reports/ui/standing_setup_screen.h"
#include "reports/ui/standing_setup_widgets.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

bool TfrmStanding::OnDesigner() const {
  return PageControl1->currentWidget() == ScrollBox1->parentWidget();
}

void TfrmStanding::BuildDesignerTab() {
  auto* tab = new QWidget;
  auto* grid = new QGridLayout(tab);
  ScrollBox1 = new QScrollArea(tab);
  ScrollBox1->setObjectName("ScrollBox1");
  pnlDesigner = new QWidget;
  Image3 = new QLabel(pnlDesigner);
  Image3->setObjectName("Image3");
  Image3->setAttribute(Qt::WA_TransparentForMouseEvents);
  ScrollBox1->setWidget(pnlDesigner);
  OrvBand = new TOrvBand(pnlDesigner);
  OrvBand->setObjectName("OrvBand");
  OrvBand->SetMenuOptions(MenuBit(moRestore) | MenuBit(moHalfSize) | MenuBit(moDoubleSize) |
                          MenuBit(moSetProportional) | MenuBit(moProperties));
  OrvBand->SetSizingRectSize(5);
  OrvBand->hide();
  grid->addWidget(ScrollBox1, 0, 0, 6, 1);
  pnlWait = new QLabel("Generating Preview...", tab);
  pnlWait->setObjectName("pnlWait");
  pnlWait->setAlignment(Qt::AlignCenter);
  pnlWait->setFrameShape(QFrame::Panel);
  pnlWait->setAutoFillBackground(true);
  pnlWait->hide();
  grid->addWidget(pnlWait, 0, 0, 6, 1, Qt::AlignCenter);
  lblPreview = new QLabel(tab);
  lblPreview->setObjectName("lblPreview");
  grid->addWidget(lblPreview, 6, 0);

  auto* pages = new QHBoxLayout;
  btnPage1 = MakeToolButton(tab, "btnPage1", "First Page", "Place pictures on the first page");
  btnMiddle =
      MakeToolButton(tab, "btnMiddle", "Middle Pages", "Place pictures on the middle pages");
  SpeedButton2 =
      MakeToolButton(tab, "SpeedButton2", "Last Page", "Place pictures on the last page");
  int tag = 1;
  for (QPushButton* b : {btnPage1, btnMiddle, SpeedButton2}) {
    pages->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, n = tag++] {
      StorePagePictures();
      ShowDesignerPage(n);
    });
  }
  grid->addLayout(pages, 0, 1);
  grid->addWidget(new QLabel("Include graphics on:"), 1, 1);
  ckPrinted = MakeCheckBox(tab, "ckPrinted", "Printed Standing Sheet");
  ckWeb = MakeCheckBox(tab, "ckWeb", "WEB Standing Sheet");
  ckPress = MakeCheckBox(tab, "ckPress", "Press Sheet");
  auto* includes = new QVBoxLayout;
  int layout = 1;
  for (QCheckBox* check : {ckPrinted, ckWeb, ckPress}) {
    includes->addWidget(check);
    check->setChecked(SheetPicturesIncluded(layout));
    connect(check, &QCheckBox::clicked, this,
            [n = layout++](bool on) { SetSheetPicturesIncluded(n, on); });
  }
  grid->addLayout(includes, 2, 1);
  lstGraphics = new QListWidget(tab);
  lstGraphics->setObjectName("lstGraphics");
  grid->addWidget(lstGraphics, 3, 1);
  auto* commands = new QGridLayout;
  btnAddNew = MakeToolButton(tab, "btnAddNew", "Add Graphic", "Add a picture to this page");
  btnDelete = MakeToolButton(tab, "btnDelete", "Delete Graphic", "Remove the framed picture");
  btnZoomIn = MakeToolButton(tab, "btnZoomIn", "Zoom IN", "Show the page larger");
  btnZoomOut = MakeToolButton(tab, "btnZoomOut", "Zoom Out", "Show the page smaller");
  commands->addWidget(btnAddNew, 0, 0);
  commands->addWidget(btnDelete, 0, 1);
  btnProperties = MakeToolButton(tab, "btnProperties", "Graphic Properties",
                                 "The file and effects of the framed picture");
  btnBringToFront = MakeToolButton(tab, "btnBringToFront", "Bring Graphic to Front",
                                   "Put the framed picture in front of the others");
  btnSendToBack = MakeToolButton(tab, "btnSendToBack", "Send Graphic to Back",
                                 "Put the framed picture behind the others");
  commands->addWidget(btnProperties, 1, 0);
  commands->addWidget(btnBringToFront, 2, 0);
  commands->addWidget(btnSendToBack, 2, 1);
  commands->addWidget(btnZoomIn, 3, 0);
  commands->addWidget(btnZoomOut, 3, 1);
  grid->addLayout(commands, 4, 1);
  PageControl1->addTab(tab, "Graphics && Pictures");

  OrvBand->OnChange = [this](QObject*) {
    const auto found = std::find(images_.begin(), images_.end(), OrvBand->Control());
    if (found == images_.end()) return;
    const QRect g = (*found)->geometry();
    const TDesignerPage page{96, 96, designerScale_, PrintEngine().pageLM, PrintEngine().pageTM};
    PlacePicture(pictures_[std::size_t(found - images_.begin())],
                 {g.x(), g.y(), g.width(), g.height()}, page);
    StorePagePictures();
  };
  connect(lstGraphics, &QListWidget::currentRowChanged, this,
          [this](int row) { FramePicture(row); });
  connect(btnBringToFront, &QPushButton::clicked, this, [this] { RestackPicture(true); });
  connect(btnSendToBack, &QPushButton::clicked, this, [this] { RestackPicture(false); });
  connect(btnProperties, &QPushButton::clicked, this, [this] { EditPictureProperties(); });
  OrvBand->OnBringToFront = [this](QObject*) { RestackPicture(true); };
  OrvBand->OnSendToBack = [this](QObject*) { RestackPicture(false); };
  OrvBand->OnProperties = [this](QObject*) { EditPictureProperties(); };
  connect(btnAddNew, &QPushButton::clicked, this, [this] {
    if (!RoomForPicture(static_cast<int>(pictures_.size()))) return;
    TPlacedPicture p;
    p.Effects.Set(picture_effects::BlendColour,
                  static_cast<std::int32_t>(picture_effects::kNewBlendColour));
    std::string chosen;
    if (!PickImageFile("", p.Effects, chosen) || chosen.empty()) return;
    p.File = chosen;
    p.Left = 0;
    p.Top = 0;
    AddPicture(p);
    StorePagePictures();
  });
  connect(btnDelete, &QPushButton::clicked, this, [this] {
    const auto found = std::find(images_.begin(), images_.end(), OrvBand->Control());
    if (found == images_.end()) return;
    const auto i = std::size_t(found - images_.begin());
    OrvBand->SetControl(nullptr);
    OrvBand->hide();
    delete images_[i];
    images_.erase(images_.begin() + std::ptrdiff_t(i));
    pictures_.erase(pictures_.begin() + std::ptrdiff_t(i));
    delete lstGraphics->takeItem(int(i));
    StorePagePictures();
  });
  connect(btnZoomIn, &QPushButton::clicked, this, [this] {
    StorePagePictures();
    designerScale_ = ZoomedIn(designerScale_);
    ShowDesignerPage(pageKind_);
  });
  connect(btnZoomOut, &QPushButton::clicked, this, [this] {
    StorePagePictures();
    designerScale_ = ZoomedOut(designerScale_);
    ShowDesignerPage(pageKind_);
  });
}

// Shows the wait panel over the designer's page until the step ends.
class TDesignerWait {
 public:
  explicit TDesignerWait(QLabel* panel) : panel_(panel) {
    panel_->show();
    panel_->raise();
    panel_->repaint();
  }
  ~TDesignerWait() { panel_->hide(); }
  TDesignerWait(const TDesignerWait&) = delete;
  TDesignerWait& operator=(const TDesignerWait&) = delete;

 private:
  QLabel* panel_;
};

void TfrmStanding::ShowDesignerPage(int pageKind) {
  const TDesignerWait wait(pnlWait);
  TPrintEngine& e = PrintEngine();
  pageKind_ = pageKind;
  const int pages = std::max(1, int(e.TotalPages));
  const int shown = DesignerShownPage(pageKind, pages);
  const int ppi = 96;
  const float length = SheetPaperInches();
  QImage page = WhitePage(int(8.5f * ppi * designerScale_), int(length * ppi * designerScale_));
  if (auto device = PaintOnImage(page)) {
    const float keptScale = e.Scale;
    e.PrnRenderPageTo(shown, *device, designerScale_);
    e.Scale = keptScale;
  }
  Image3->setPixmap(QPixmap::fromImage(page));
  Image3->resize(page.size());
  pnlDesigner->resize(page.size());
  btnMiddle->setVisible(pages > 2);
  btnZoomIn->setEnabled(designerScale_ < 0.91f);
  btnZoomOut->setEnabled(designerScale_ > 0.3f);
  lblPreview->setText(QString("Page %1 of %2     Scale=%3%")
                          .arg(shown)
                          .arg(pages)
                          .arg(int(std::lround(designerScale_ * 100))));
  LoadPagePictures();
}

void TfrmStanding::LoadPagePictures() {
  OrvBand->SetControl(nullptr);
  OrvBand->hide();
  for (QLabel* image : images_) delete image;
  images_.clear();
  lstGraphics->clear();
  const std::vector<TPlacedPicture> loaded = LoadPageSlots(
      FontGraphics().LeagueSet, pageKind_,
      TDesignerPage{96, 96, designerScale_, PrintEngine().pageLM, PrintEngine().pageTM});
  pictures_.clear();
  for (const TPlacedPicture& p : loaded) AddPicture(p);
}

void TfrmStanding::AddPicture(const TPlacedPicture& picture) {
  TPrintEngine& e = PrintEngine();
  const TDesignerPage page{96, 96, designerScale_, e.pageLM, e.pageTM};
  auto* image = new QLabel(pnlDesigner);
  image->setScaledContents(true);
  image->setPixmap(QPixmap(ToQString(picture.File)));
  image->setToolTip(ToQString(picture.File));
  const TSheetPixelRect r = PictureOnPage(picture, page);
  image->setGeometry(r.Left, r.Top, std::max(r.Width, 1), std::max(r.Height, 1));
  image->setAttribute(Qt::WA_TransparentForMouseEvents);
  image->show();
  OrvBand->raise();
  images_.push_back(image);
  pictures_.push_back(picture);
  lstGraphics->addItem(ToQString(std::filesystem::path(picture.File).filename().string()));
}

void TfrmStanding::FramePicture(int index) {
  if (index < 0 || index >= static_cast<int>(images_.size())) {
    OrvBand->hide();
    return;
  }
  OrvBand->SetControl(images_[std::size_t(index)]);
  OrvBand->Activate();
}

int TfrmStanding::FramedPicture() const {
  if (!OrvBand->isVisible()) return -1;
  const auto found = std::find(images_.begin(), images_.end(), OrvBand->Control());
  return found == images_.end() ? -1 : static_cast<int>(found - images_.begin());
}

// The pictures are kept back to front, as their slots are stored.
void TfrmStanding::RestackPicture(bool front) {
  const int i = FramedPicture();
  if (i < 0) return;
  // The list follows the move without framing another picture on the way.
  const QSignalBlocker quiet(lstGraphics);
  const auto at = static_cast<std::ptrdiff_t>(i);
  QLabel* image = images_[std::size_t(i)];
  const TPlacedPicture picture = pictures_[std::size_t(i)];
  QListWidgetItem* row = lstGraphics->takeItem(i);
  images_.erase(images_.begin() + at);
  pictures_.erase(pictures_.begin() + at);
  const int to = front ? static_cast<int>(images_.size()) : 0;
  images_.insert(images_.begin() + to, image);
  pictures_.insert(pictures_.begin() + to, picture);
  lstGraphics->insertItem(to, row);
  if (front)
    image->raise();
  else
    image->stackUnder(images_.size() > 1 ? static_cast<QWidget*>(images_[1]) : OrvBand);
  OrvBand->raise();
  StorePagePictures();
  lstGraphics->setCurrentRow(to);
}

void TfrmStanding::EditPictureProperties() {
  const TDesignerWait wait(pnlWait);
  const int i = FramedPicture();
  if (i < 0) return;
  TPlacedPicture& picture = pictures_[std::size_t(i)];
  std::string chosen;
  if (!PickImageFile(picture.File, picture.Effects, chosen)) return;
  if (!chosen.empty() &&
      QString::compare(ToQString(chosen), ToQString(picture.File), Qt::CaseInsensitive) != 0) {
    picture.File = chosen;
    lstGraphics->item(i)->setText(ToQString(std::filesystem::path(chosen).filename().string()));
  }
  images_[std::size_t(i)]->setPixmap(QPixmap(ToQString(picture.File)));
  images_[std::size_t(i)]->setToolTip(ToQString(picture.File));
  StorePagePictures();
}

void TfrmStanding::StorePagePictures() {
  if (!pnlDesigner) return;
  StorePageSlots(FontGraphics().LeagueSet, pageKind_, pictures_);
  SaveFontGraphicsSet(1, Program().FontGraphicsStem);
}

}  // namespace nrx

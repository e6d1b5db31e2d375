#include "controls/ui/orv_band.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace nrx {

namespace {

// The rubber outline is drawn on a transparent layer over the whole parent, so it can
// leave the band's own bounds and is gone without a trace once the drag ends.
class TBandRubber final : public QWidget {
 public:
  TBandRubber(QWidget* parent, const TOrvBand& band) : QWidget(parent), band_(band) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!band_.Dragging()) return;
    QPainter p(this);
    p.setPen(QPen(band_.PenColor(), 1, band_.PenStyle()));
    p.setBrush(Qt::NoBrush);
    const TBandRect r = band_.RubberRect();
    p.drawRect(r.Left, r.Top, r.Width - 1, r.Height - 1);
  }

 private:
  const TOrvBand& band_;
};

int Round(double v) {
  return static_cast<int>(std::lround(v));
}

}  // namespace

TOrvBand::TOrvBand(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  overlay_ = new TBandRubber(parent, *this);
  BuildMenu();
  EnableMenu(false);
}

TBandRect TOrvBand::Bounds() const {
  return {x(), y(), width(), height()};
}

void TOrvBand::SetBounds(const TBandRect& r) {
  setGeometry(r.Left, r.Top, r.Width, r.Height);
}

void TOrvBand::SetControl(QWidget* control) {
  Deactivate();
  control_ = control;
  if (control_) {
    SetBounds(BandAround({control_->x(), control_->y(), control_->width(), control_->height()}));
  }
  EnableMenu(control_ != nullptr);
  ComputeRatios();
  recorded_ = {0, 0, width(), height()};
  QApplication::processEvents();
  if (OnUpdate && control_) FireUpdateWithControl();
}

void TOrvBand::Activate() {
  show();
  if (!control_) return;
  active_ = true;
  control_->setEnabled(false);  // so clicks reach the band
  FitControl();
  QApplication::processEvents();
  raise();
  if (OnActivate) OnActivate(this);
}

void TOrvBand::Deactivate() {
  hide();
  active_ = false;
  if (control_) control_->setEnabled(true);
  QApplication::processEvents();
  if (OnDeactivate) OnDeactivate(this);
}

void TOrvBand::SetMenuOptions(tMenuSet options) {
  menuOptions_ = options;
  BuildMenu();
  EnableMenu(control_ != nullptr);
}

void TOrvBand::SetSizingRectSize(int size) {
  sizingRectSize_ = size;
  update();
}

void TOrvBand::SetSizingRectColor(const QColor& color) {
  sizingRectColor_ = color;
  update();
}

void TOrvBand::SetProportional(bool on) {
  proportional_ = on;
  if (proportionalItem_) proportionalItem_->setChecked(on);
}

void TOrvBand::SetAspectRatio(double ratio) {
  aspectRatio_ = ratio;
  BuildMenu();
  SetControl(control_);
  ComputeRatios();
}

void TOrvBand::SetPenStyle(Qt::PenStyle style) {
  penStyle_ = style;
  update();
}

void TOrvBand::SetPenColor(const QColor& color) {
  penColor_ = color;
  update();
}

QString TOrvBand::BringToFrontCaption() const {
  return front_ ? front_->text() : QString();
}
void TOrvBand::SetBringToFrontCaption(const QString& caption) {
  if (front_) front_->setText(caption);
}
QString TOrvBand::SendToBackCaption() const {
  return back_ ? back_->text() : QString();
}
void TOrvBand::SetSendToBackCaption(const QString& caption) {
  if (back_) back_->setText(caption);
}

void TOrvBand::BuildMenu() {
  delete menu_;
  menu_ = nullptr;
  restore_ = half_ = double_ = front_ = back_ = proportionalItem_ = properties_ = nullptr;
  if (menuOptions_ == 0) return;
  menu_ = new QMenu(this);
  const auto has = [this](tMenuOptions o) { return (menuOptions_ & MenuBit(o)) != 0; };
  if (has(moRestore)) {
    restore_ = menu_->addAction(aspectRatio_ != 0.0 ? "&Restore Aspect Ratio"
                                                    : "&Restore Original Dimensions");
    connect(restore_, &QAction::triggered, this, [this] { Restore(); });
  }
  if (has(moHalfSize)) {
    half_ = menu_->addAction("&Half Size");
    connect(half_, &QAction::triggered, this, [this] { HalfSize(); });
  }
  if (has(moDoubleSize)) {
    double_ = menu_->addAction("&Double Size");
    connect(double_, &QAction::triggered, this, [this] { DoubleSize(); });
  }
  if (restore_ || half_ || double_) menu_->addSeparator();
  if (has(moBringToFront)) {
    front_ = menu_->addAction("&Bring To Front");
    connect(front_, &QAction::triggered, this, [this] { Stack(true, front_); });
  }
  if (has(moSendToBack)) {
    back_ = menu_->addAction("&Send To Back");
    connect(back_, &QAction::triggered, this, [this] { Stack(false, back_); });
  }
  if (front_ || back_) menu_->addSeparator();
  if (has(moSetProportional)) {
    proportionalItem_ = menu_->addAction("&Proportional Sizing");
    proportionalItem_->setCheckable(true);
    proportionalItem_->setChecked(proportional_);
    connect(proportionalItem_, &QAction::triggered, this, [this] {
      SetProportional(!proportional_);
      ComputeRatios();
    });
  }
  if (has(moProperties)) {
    properties_ = menu_->addAction("&Properties...");
    connect(properties_, &QAction::triggered, this, [this] {
      if (OnProperties) OnProperties(this);
    });
  }
}

void TOrvBand::EnableMenu(bool on) {
  if (!menu_) return;
  for (QAction* a : menu_->actions()) {
    if (!a->isSeparator()) a->setEnabled(on);
  }
}

void TOrvBand::ComputeRatios() {
  ratios_ = BandRatios(width(), height(), aspectRatio_);
}

void TOrvBand::FitControl() {
  if (control_) {
    const TBandRect r = BandInner(Bounds());
    control_->setGeometry(r.Left, r.Top, r.Width, r.Height);
  }
  ComputeRatios();
  update();
}

void TOrvBand::FireUpdateWithControl() {
  if (OnUpdate && control_) {
    OnUpdate(this, control_->x(), control_->y(), control_->width(), control_->height());
  }
}

void TOrvBand::Restore() {
  if (!control_) return;
  if (aspectRatio_ == 0.0) {
    resize(recorded_.Width, recorded_.Height);
  } else {
    const int w = width() + height() / 2;
    resize(w, Round(w * aspectRatio_));
  }
  FitControl();
  QApplication::processEvents();
  FireUpdateWithControl();
}

void TOrvBand::HalfSize() {
  const int w = width() / 2;
  resize(w, Round(w * ratios_.HeightToWidth));
  FitControl();
  QApplication::processEvents();
  FireUpdateWithControl();
}

void TOrvBand::DoubleSize() {
  const int w = width() * 2;
  resize(w, Round(w * ratios_.HeightToWidth));
  FitControl();
  QApplication::processEvents();
  FireUpdateWithControl();
}

void TOrvBand::Stack(bool front, QAction* item) {
  const TNotifyEvent& own = front ? OnBringToFront : OnSendToBack;
  if (own) {
    own(item);
    return;
  }
  if (control_) {
    if (front) {
      control_->raise();
    } else {
      control_->lower();
    }
    raise();  // the band stays over what it frames
  }
  QApplication::processEvents();
  update();
}

void TOrvBand::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(penColor_, 1, penStyle_));
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, width() - 1, height() - 1);
  if (dragging_) return;
  for (const TBandHandle& h : BandHandles(width(), height(), sizingRectSize_)) {
    p.fillRect(QRect(QPoint(h.Left, h.Top), QPoint(h.Right - 1, h.Bottom - 1)), sizingRectColor_);
  }
}

void TOrvBand::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton || !isVisible()) {
    QWidget::mousePressEvent(event);
    return;
  }
  tracking_ = false;
  dragging_ = true;
  drag_.Rect = Bounds();
  const QPoint at = event->position().toPoint();
  zone_ = BandZone(at.x(), at.y(), width(), height(), sizingRectSize_);
  drag_.LastX = at.x();
  drag_.LastY = at.y();
  overlay_->setGeometry(parentWidget()->rect());
  overlay_->show();
  overlay_->raise();
  update();
  QWidget::mousePressEvent(event);
  tracking_ = true;
}

void TOrvBand::SetCursorForZone() {
  static constexpr Qt::CursorShape kShapes[] = {
      Qt::ArrowCursor,     Qt::SizeFDiagCursor, Qt::SizeVerCursor,
      Qt::SizeBDiagCursor, Qt::SizeHorCursor,   Qt::SizeHorCursor,
      Qt::SizeBDiagCursor, Qt::SizeVerCursor,   Qt::SizeFDiagCursor};
  setCursor(kShapes[zone_]);
}

void TOrvBand::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (!dragging_) {
    zone_ = BandZone(at.x(), at.y(), width(), height(), sizingRectSize_);
    SetCursorForZone();
    QWidget::mouseMoveEvent(event);
    return;
  }
  if (!tracking_) return;
  SetCursorForZone();
  TBandLimits limits{minWidth_, minHeight_, proportional_, ratios_};
  BandDragStep(drag_, zone_, at.x(), at.y(), limits);
  overlay_->update();  // repaints the whole layer: the old outline goes with the new drawn
  const TBandRect r = drag_.Rect;
  if (OnUpdate) OnUpdate(this, r.Left + 1, r.Top + 1, r.Width - 2, r.Height - 2);
  QWidget::mouseMoveEvent(event);
}

void TOrvBand::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton || !dragging_) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  dragging_ = false;
  overlay_->hide();
  SetBounds(drag_.Rect);
  zone_ = 0;
  if (control_ && active_) FitControl();
  if (control_) control_->show();
  show();
  raise();
  QApplication::processEvents();
  update();
  QWidget::mouseReleaseEvent(event);
  if (OnChange) OnChange(this);
}

void TOrvBand::mouseDoubleClickEvent(QMouseEvent*) {}

void TOrvBand::contextMenuEvent(QContextMenuEvent* event) {
  if (menu_) menu_->popup(event->globalPos());
}

}  // namespace nrx

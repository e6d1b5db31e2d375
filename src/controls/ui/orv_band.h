// TOrvBand: a frame laid over one other control of the same parent that lets the user
// move and resize that control with the mouse: eight sizing handles, a dotted rubber
// outline while dragging (only the release moves the control), optional proportional
// sizing and a popup menu of size and stacking commands.
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "controls/band_geometry.h"

class QAction;
class QMenu;

namespace nrx {

enum tMenuOptions {
  moRestore,
  moHalfSize,
  moDoubleSize,
  moBringToFront,
  moSendToBack,
  moSetProportional,
  moProperties
};
// Bit n of the set is option n.
using tMenuSet = unsigned;
inline constexpr tMenuSet MenuBit(tMenuOptions o) {
  return 1u << unsigned(o);
}
inline constexpr tMenuSet kDefaultBandMenu = MenuBit(moRestore) | MenuBit(moHalfSize) |
                                             MenuBit(moDoubleSize) | MenuBit(moBringToFront) |
                                             MenuBit(moSendToBack) | MenuBit(moSetProportional);

class TOrvBand : public QWidget {
  Q_OBJECT

 public:
  using tBandUpdateEvent = std::function<void(TOrvBand*, int, int, int, int)>;
  using TNotifyEvent = std::function<void(QObject*)>;

  explicit TOrvBand(QWidget* parent);

  QWidget* Control() const { return control_; }
  void SetControl(QWidget* control);
  bool Active() const { return active_; }
  void Activate();
  void Deactivate();

  tMenuSet MenuOptions() const { return menuOptions_; }
  void SetMenuOptions(tMenuSet options);
  int SizingRectSize() const { return sizingRectSize_; }
  void SetSizingRectSize(int size);
  QColor SizingRectColor() const { return sizingRectColor_; }
  void SetSizingRectColor(const QColor& color);
  int MinWidth() const { return minWidth_; }
  void SetMinWidth(int w) { minWidth_ = w; }
  int MinHeight() const { return minHeight_; }
  void SetMinHeight(int h) { minHeight_ = h; }
  bool Proportional() const { return proportional_; }
  void SetProportional(bool on);
  double AspectRatio() const { return aspectRatio_; }
  void SetAspectRatio(double ratio);
  Qt::PenStyle PenStyle() const { return penStyle_; }
  void SetPenStyle(Qt::PenStyle style);
  QColor PenColor() const { return penColor_; }
  void SetPenColor(const QColor& color);
  QString BringToFrontCaption() const;
  void SetBringToFrontCaption(const QString& caption);
  QString SendToBackCaption() const;
  void SetSendToBackCaption(const QString& caption);
  // Null when the menu options are empty.
  QMenu* PopUpMenu() const { return menu_; }
  // The rubber outline while a drag runs (for the painting of the parent's overlay).
  bool Dragging() const { return dragging_; }
  TBandRect RubberRect() const { return drag_.Rect; }

  // The menu commands.
  void Restore();
  void HalfSize();
  void DoubleSize();

  tBandUpdateEvent OnUpdate;
  TNotifyEvent OnChange, OnActivate, OnDeactivate, OnBringToFront, OnSendToBack, OnProperties;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void BuildMenu();
  void EnableMenu(bool on);
  void FitControl();
  void ComputeRatios();
  void FireUpdateWithControl();
  void SetCursorForZone();
  void Stack(bool front, QAction* item);
  TBandRect Bounds() const;
  void SetBounds(const TBandRect& r);

  QPointer<QWidget> control_;
  QWidget* overlay_ = nullptr;
  QMenu* menu_ = nullptr;
  QAction* restore_ = nullptr;
  QAction* half_ = nullptr;
  QAction* double_ = nullptr;
  QAction* front_ = nullptr;
  QAction* back_ = nullptr;
  QAction* proportionalItem_ = nullptr;
  QAction* properties_ = nullptr;

  bool active_ = false;
  bool dragging_ = false;
  bool tracking_ = true;
  int zone_ = 0;
  TBandDrag drag_;
  TBandRect recorded_;  // the size when the control was set
  TBandRatios ratios_;

  tMenuSet menuOptions_ = kDefaultBandMenu;
  int sizingRectSize_ = 8;
  QColor sizingRectColor_ = Qt::red;
  int minWidth_ = 10;
  int minHeight_ = 10;
  bool proportional_ = true;
  double aspectRatio_ = 0.0;
  Qt::PenStyle penStyle_ = Qt::DotLine;
  QColor penColor_ = Qt::black;
};

}  // namespace nrx

// The grid on a form: one scroll area that paints the zones of a TDarizavuGrid as
// regions, places its scroll bars where the grid's geometry says, feeds it the mouse and
// the keyboard, and hosts the in-cell editors.
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/grid/grid_model.h"

class QPainter;

namespace nrx {

class TDarizavuGridWidget : public QAbstractScrollArea, private TGridView {
  Q_OBJECT

 public:
  explicit TDarizavuGridWidget(QWidget* parent = nullptr);
  ~TDarizavuGridWidget() override;

  TDarizavuGrid& Grid() { return grid_; }
  const TDarizavuGrid& Grid() const { return grid_; }

  // Before a data cell's text or background is drawn; false skips the grid's drawing.
  std::function<void(int zone, int column, int record, const std::string& text, const QRect& rect,
                     QPainter& canvas, bool& draw)>
      OnDrawCell;
  std::function<void(int zone, int column, int record, const QRect& rect, QPainter& canvas,
                     bool& draw)>
      OnDrawCellBackground;

  // A single border (the default) or none; the zones take the space either way.
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);

  const QPixmap& CheckedGlyph() const { return checkedGlyph_; }
  const QPixmap& UnCheckedGlyph() const { return unCheckedGlyph_; }
  void SetCheckedGlyph(const QPixmap& p);
  void SetUnCheckedGlyph(const QPixmap& p);

  // The editor opened last, while it exists.
  QWidget* ActiveEditorWidget() const { return activeEditor_; }
  QScrollBar* VerticalBar() const { return vbar_; }
  QScrollBar* HorizontalBar() const { return hbar_; }
  // Where a zone's client area lies on the viewport.
  QRect ZoneRect(int zone) const;
  // A point of a zone cell's rectangle, in viewport coordinates, for tests and handlers.
  QRect CellRectOnViewport(int zone, int column, int record) const;
  QRect HeaderRectOnViewport(int zone, int column) const;

  static QColor ToQColor(TColor c);
  static QFont ToQFont(const TGridFont& f);

  // Whether the window belongs to the grid (itself, its editor, a scroll bar, a zone).
  bool IsGridWindow(const QWidget* w) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  // The wheel scrolls the records (with Shift, or sideways, the zones) as the bars do.
  void wheelEvent(QWheelEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  friend class TGridEditorAdapter;
  // TGridView
  bool IsShowing() const override;
  bool GridHasFocus() const override;
  void FocusGrid() override;
  void Invalidate(const TRect& r) override;
  void Scroll(const TRect& r, int dx, int dy) override;
  void LayoutApplied() override;
  void ProcessPendingEvents() override;
  int ScrollBarExtent() const override;
  int TextWidth(const TGridFont& font, const std::string& text) const override;
  std::unique_ptr<TGridEditor> CreateEditor(TkxGridEditorType type, TkxGridColumn* column) override;

  void PaintZone(QPainter& g, TkxGridZone& zone, const QRect& clip);
  void PaintBand(QPainter& g, TkxGridZone& zone, int record, int top, const QRect& clip);
  void PaintHeaderOrFooter(QPainter& g, TkxGridZone& zone, bool header, int top, int bottom);
  void DrawCell(QPainter& g, TkxGridColumn& c, int record, const QRect& cell);
  void DrawGridLine(QPainter& g, TkxGridLineStyle style, TColor color, bool horizontal, int x,
                    int y, int length, const QColor& brush) const;
  void DrawCellFrame(QPainter& g, const QRect& r, TkxGridFrameStyle style, TColor color) const;
  void DrawText(QPainter& g, const QRect& cell, const std::string& text, TAlignment a,
                TkxGridVerticalAlignment v, const TGridFont& font) const;
  int ZoneAt(const QPoint& p) const;
  void SyncBar(QScrollBar* bar, const TGridScrollBar& state);
  void SyncZoneBars();
  void BarAction(QScrollBar* bar, int action, int zone);

  TDarizavuGrid grid_;
  QScrollBar* vbar_ = nullptr;
  QScrollBar* hbar_ = nullptr;
  std::vector<QPointer<QScrollBar>> zoneBars_;
  QPointer<QWidget> activeEditor_;
  QPixmap checkedGlyph_, unCheckedGlyph_;
  int pressedZone_ = 0;
  TBorderStyle borderStyle_ = bsSingle;
  bool syncing_ = false;
  bool passingChar_ = false;  // a typed character on its way to the editor
  mutable std::pair<TGridFont, QFont> fontCache_;
};

// Lays the grid out unbound: zone z gets the columns zones[z - 1] (heading and width),
// and each zone the width of its columns.
void LayOutGridZones(TDarizavuGrid& grid,
                     const std::vector<std::vector<std::pair<std::string, int>>>& zones);

}  // namespace nrx

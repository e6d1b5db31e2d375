#include "controls/ui/grid_widget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

#include "controls/grid/grid_edit_mask.h"
#include "controls/ui/grid_editors.h"
#include "foundation/ui/qt_text.h"

namespace nrx {

// ---- editors as the core sees them -----------------------------------------------------

class TGridEditorAdapter : public TGridEditor {
 public:
  TGridEditorAdapter(TkxGridEditorType kind, TDarizavuGridWidget& owner, QWidget* editor)
      : TGridEditor(kind), owner_(owner), editor_(editor) {}
  ~TGridEditorAdapter() override {
    if (editor_) editor_->deleteLater();
  }

  std::string GetEditorText() const override {
    if (!editor_) return {};
    switch (Kind()) {
      case etDefault:
      case etEdit:
        return FromQString(static_cast<QLineEdit*>(editor_.data())->text());
      case etMaskEdit:
        return FromQString(static_cast<QLineEdit*>(editor_.data())->displayText());
      case etMemo:
        return FromQString(static_cast<QPlainTextEdit*>(editor_.data())->toPlainText());
      case etComboBox:
        return FromQString(static_cast<QComboBox*>(editor_.data())->currentText());
      case etCheckBox:
        return CheckEditorText(static_cast<TkxGridCheckBox*>(editor_.data())->Ticked());
    }
    GridFail("Internal Error - Unknown Editor Type");
  }

  void SetEditorText(const std::string& text) override {
    if (!editor_) return;
    const QString t = ToQString(text);
    switch (Kind()) {
      case etDefault:
      case etEdit:
        return static_cast<TkxGridEdit*>(editor_.data())->Load(t);
      case etMaskEdit: {
        auto* e = static_cast<QLineEdit*>(editor_.data());
        e->setText(t);
        e->setModified(false);
        e->setCursorPosition(0);
        return;
      }
      case etMemo:
        static_cast<QPlainTextEdit*>(editor_.data())->setPlainText(t);
        static_cast<QPlainTextEdit*>(editor_.data())->document()->setModified(false);
        return;
      case etComboBox:
        return static_cast<QComboBox*>(editor_.data())->setEditText(t);
      case etCheckBox:
        return static_cast<TkxGridCheckBox*>(editor_.data())->SetTicked(CheckEditorTicked(text));
    }
    GridFail("Internal Error - Unknown Editor Type");
  }

  bool Modified() const override {
    if ((Kind() == etDefault || Kind() == etEdit) && editor_)
      return static_cast<QLineEdit*>(editor_.data())->isModified();
    return true;
  }
  void ClearModified() override {
    if ((Kind() == etDefault || Kind() == etEdit) && editor_)
      static_cast<QLineEdit*>(editor_.data())->setModified(false);
  }

  void Place(TkxGridZone& zone, const TRect& r) override {
    if (!editor_) return;
    if (Kind() == etCheckBox) {
      auto* box = static_cast<TkxGridCheckBox*>(editor_.data());
      box->TickedPicture = owner_.CheckedGlyph();
      box->UnTickedPicture = owner_.UnCheckedGlyph();
    }
    // The editor writes in the font the cell is drawn in.
    const int column = zone.Grid().CurrentColumn();
    if (column >= 1 && column <= zone.ColumnCount())
      editor_->setFont(TDarizavuGridWidget::ToQFont(zone.GetColumn(column).Font()));
    editor_->setGeometry(r.Left + zone.Left(), r.Top + zone.Top(), r.Width(), r.Height());
    editor_->show();
    editor_->raise();
    owner_.activeEditor_ = editor_.data();
  }
  void Hide() override {
    if (editor_) editor_->hide();
  }
  void Focus() override {
    if (editor_) editor_->setFocus(Qt::OtherFocusReason);
  }
  void ReceiveChar(char c) override {
    if (!editor_) return;
    const QString text = ToQString(std::string(1, c));
    const int key = c == ' ' ? static_cast<int>(Qt::Key_Space) : text.toUpper().at(0).unicode();
    QWidget* target = editor_.data();
    if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit())
      target = combo->lineEdit();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // An editor that ignores the key must not hand it back to the grid that sent it.
    owner_.passingChar_ = true;
    QApplication::sendEvent(target, &press);
    owner_.passingChar_ = false;
  }

 private:
  TDarizavuGridWidget& owner_;
  QPointer<QWidget> editor_;
};

// ---- the widget ------------------------------------------------------------------------

TDarizavuGridWidget::TDarizavuGridWidget(QWidget* parent) : QAbstractScrollArea(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setMouseTracking(true);
  vbar_ = new QScrollBar(Qt::Vertical, viewport());
  hbar_ = new QScrollBar(Qt::Horizontal, viewport());
  for (QScrollBar* bar : {vbar_, hbar_}) {
    bar->hide();
    bar->setFocusPolicy(Qt::NoFocus);
    connect(bar, &QAbstractSlider::actionTriggered, this,
            [this, bar](int action) { BarAction(bar, action, 0); });
  }
  resize(150, 150);
  grid_.SetClientSize(viewport()->width(), viewport()->height());
  grid_.AttachView(this);
}

TDarizavuGridWidget::~TDarizavuGridWidget() {
  grid_.AttachView(nullptr);
}

void TDarizavuGridWidget::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  setFrameShape(style == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TDarizavuGridWidget::SetCheckedGlyph(const QPixmap& p) {
  checkedGlyph_ = p;
  viewport()->update();
}
void TDarizavuGridWidget::SetUnCheckedGlyph(const QPixmap& p) {
  unCheckedGlyph_ = p;
  viewport()->update();
}

QColor TDarizavuGridWidget::ToQColor(TColor c) {
  const auto u = static_cast<std::uint32_t>(c);
  if (u & 0x80000000u) {
    // The system colours of the classic desktop scheme, so that pages look alike
    // whatever the style.
    switch (u & 0xFF) {
      case 2:
        return {0, 0, 128};
      case 3:
        return {128, 128, 128};
      case 5:
        return {255, 255, 255};
      case 8:
        return {0, 0, 0};
      case 9:
        return {255, 255, 255};
      case 13:
        return {0, 0, 128};
      case 14:
        return {255, 255, 255};
      case 15:
        return {192, 192, 192};
      case 19:
        return {192, 192, 192};
      case 21:
        return {64, 64, 64};
      case 22:
        return {223, 223, 223};
      case 24:
        return {255, 255, 225};
      default:
        return {192, 192, 192};
    }
  }
  return {static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF),
          static_cast<int>((u >> 16) & 0xFF)};
}

QFont TDarizavuGridWidget::ToQFont(const TGridFont& f) {
  QFont q(ToQString(f.Name));
  q.setPointSize(std::max(1, f.Size));
  q.setBold(f.Bold);
  q.setItalic(f.Italic);
  q.setUnderline(f.Underline);
  return q;
}

QRect TDarizavuGridWidget::ZoneRect(int zone) const {
  const TkxGridZone& z = grid_.GetZone(zone);
  return {z.Left(), z.Top(), z.Width(), z.ClientHeight()};
}

QRect TDarizavuGridWidget::CellRectOnViewport(int zone, int column, int record) const {
  const TkxGridZone& z = grid_.GetZone(zone);
  const TRect r = z.CellRect(column, record);
  return {r.Left + z.Left(), r.Top + z.Top(), r.Width(), r.Height()};
}

QRect TDarizavuGridWidget::HeaderRectOnViewport(int zone, int column) const {
  const TkxGridZone& z = grid_.GetZone(zone);
  const TRect r = z.HeaderCellRect(column);
  return {r.Left + z.Left(), r.Top + z.Top(), r.Width(), r.Height()};
}

bool TDarizavuGridWidget::IsGridWindow(const QWidget* w) const {
  if (!w) return false;
  if (w == this || w == viewport() || w == activeEditor_.data()) return true;
  if ((w == vbar_ && vbar_->isVisible()) || (w == hbar_ && hbar_->isVisible())) return true;
  return activeEditor_ && activeEditor_->isAncestorOf(w);
}

// ---- TGridView -------------------------------------------------------------------------

bool TDarizavuGridWidget::IsShowing() const {
  return isVisible() && parentWidget();
}

bool TDarizavuGridWidget::GridHasFocus() const {
  const QWidget* f = QApplication::focusWidget();
  return f && (f == this || isAncestorOf(f));
}

void TDarizavuGridWidget::FocusGrid() {
  setFocus(Qt::OtherFocusReason);
}

void TDarizavuGridWidget::Invalidate(const TRect& r) {
  viewport()->update(QRect(r.Left, r.Top, r.Width(), r.Height()));
}

void TDarizavuGridWidget::Scroll(const TRect& r, int dx, int dy) {
  const QRect rect(r.Left, r.Top, r.Width(), r.Height());
  viewport()->scroll(dx, dy, rect);
  // The open editor moves along with what it covers.
  if (activeEditor_ && activeEditor_->isVisible() && rect.intersects(activeEditor_->geometry()))
    activeEditor_->move(activeEditor_->pos() + QPoint(dx, dy));
}

void TDarizavuGridWidget::LayoutApplied() {
  if (syncing_) return;
  syncing_ = true;
  SyncBar(vbar_, grid_.VerticalScrollBar());
  SyncBar(hbar_, grid_.HorizontalScrollBar());
  SyncZoneBars();
  syncing_ = false;
}

void TDarizavuGridWidget::ProcessPendingEvents() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int TDarizavuGridWidget::ScrollBarExtent() const {
  return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

int TDarizavuGridWidget::TextWidth(const TGridFont& font, const std::string& text) const {
  return QFontMetrics(ToQFont(font)).horizontalAdvance(ToQString(text));
}

std::unique_ptr<TGridEditor> TDarizavuGridWidget::CreateEditor(TkxGridEditorType type,
                                                               TkxGridColumn* column) {
  QWidget* w = nullptr;
  switch (type) {
    case etDefault:
    case etEdit:
      w = new TkxGridEdit(*this, viewport());
      break;
    case etMemo:
      w = new TkxGridMemo(*this, viewport());
      break;
    case etMaskEdit: {
      auto* e = new TkxGridMaskEdit(*this, viewport());
      if (column && !column->EditMask().empty())
        e->setInputMask(ToQString(TranslateEditMask(column->EditMask())));
      w = e;
      break;
    }
    case etComboBox:
      w = new TkxGridComboBox(*this, viewport());
      break;
    case etCheckBox:
      w = new TkxGridCheckBox(*this, viewport());
      break;
  }
  if (!w) GridFail("Internal Error - Unknown editor type");
  return std::make_unique<TGridEditorAdapter>(type, *this, w);
}

// ---- scroll bars -----------------------------------------------------------------------

void TDarizavuGridWidget::SyncBar(QScrollBar* bar, const TGridScrollBar& s) {
  const QSignalBlocker block(bar);
  bar->setVisible(s.Visible);
  if (!s.Visible) return;
  bar->setGeometry(s.Bounds.Left, s.Bounds.Top, s.Bounds.Width(), s.Bounds.Height());
  // The grid counts Max as the last value the page covers.
  bar->setRange(s.Min, std::max(s.Min, s.Max - std::max(s.PageSize, 1) + 1));
  bar->setPageStep(std::max(1, s.PageSize));
  bar->setSingleStep(s.SmallChange);
  bar->setValue(s.Position);
}

void TDarizavuGridWidget::SyncZoneBars() {
  const int extent = ScrollBarExtent();
  zoneBars_.resize(static_cast<std::size_t>(grid_.ZoneCount()));
  for (int n = 1; n <= grid_.ZoneCount(); ++n) {
    TkxGridZone& z = grid_.GetZone(n);
    QPointer<QScrollBar>& bar = zoneBars_[static_cast<std::size_t>(n - 1)];
    if (!z.HasHorizontalScrollBar()) {
      if (bar) bar->hide();
      continue;
    }
    if (!bar) {
      bar = new QScrollBar(Qt::Horizontal, viewport());
      bar->setFocusPolicy(Qt::NoFocus);
      QScrollBar* raw = bar.data();
      connect(raw, &QAbstractSlider::actionTriggered, this,
              [this, raw, n](int action) { BarAction(raw, action, n); });
    }
    const QSignalBlocker block(bar.data());
    bar->setGeometry(z.Left(), z.Top() + z.ClientHeight(), z.Width(), extent);
    const int content = z.ContentWidth();
    bar->setRange(0, std::max(0, content - z.Width()));
    bar->setPageStep(std::max(1, z.Width()));
    bar->setValue(z.LeftOffset());
    bar->show();
  }
}

void TDarizavuGridWidget::BarAction(QScrollBar* bar, int action, int zone) {
  TGridScrollCode code;
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      code = TGridScrollCode::LineForward;
      break;
    case QAbstractSlider::SliderSingleStepSub:
      code = TGridScrollCode::LineBack;
      break;
    case QAbstractSlider::SliderPageStepAdd:
      code = TGridScrollCode::PageForward;
      break;
    case QAbstractSlider::SliderPageStepSub:
      code = TGridScrollCode::PageBack;
      break;
    case QAbstractSlider::SliderToMinimum:
      code = TGridScrollCode::Start;
      break;
    case QAbstractSlider::SliderToMaximum:
      code = TGridScrollCode::End;
      break;
    case QAbstractSlider::SliderMove:
      code = TGridScrollCode::Thumb;
      break;
    default:
      return;
  }
  const int position = bar->sliderPosition();
  if (zone > 0) {
    grid_.GetZone(zone).Scrolled(code, position);
    bar->setSliderPosition(grid_.GetZone(zone).LeftOffset());
  } else if (bar == vbar_) {
    grid_.RecordScrolled(code, position);
    bar->setSliderPosition(grid_.VerticalScrollBar().Position);
  } else {
    grid_.ZoneStripScrolled(code, position);
    bar->setSliderPosition(grid_.ZoneStripOffset());
  }
}

// ---- input -----------------------------------------------------------------------------

void TDarizavuGridWidget::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  grid_.SetClientSize(viewport()->width(), viewport()->height());
}

bool TDarizavuGridWidget::focusNextPrevChild(bool next) {
  // Tab moves between cells while the grid asks for it.
  if (grid_.UseTabs) return false;
  return QAbstractScrollArea::focusNextPrevChild(next);
}

void TDarizavuGridWidget::keyPressEvent(QKeyEvent* e) {
  if (passingChar_) return e->accept();
  const TGridKey key = TGridEditorKeys::KeyOf(e->key());
  const bool arrow = key == TGridKey::Left || key == TGridKey::Right || key == TGridKey::Up ||
                     key == TGridKey::Down;
  if (key != TGridKey::Other && !(arrow && !grid_.UseArrows) &&
      !(key == TGridKey::Tab && !grid_.UseTabs) &&
      grid_.KeyDown(key, TGridEditorKeys::ShiftOf(e->modifiers())))
    return e->accept();
  const std::string text = FromQString(e->text());
  if (text.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
      grid_.KeyPress(text[0]))
    return e->accept();
  QAbstractScrollArea::keyPressEvent(e);
}

int TDarizavuGridWidget::ZoneAt(const QPoint& p) const {
  for (int n = 1; n <= grid_.ZoneCount(); ++n) {
    const TkxGridZone& z = grid_.GetZone(n);
    if (z.BoundsRect().Contains(p.x(), p.y())) return n;
  }
  return 0;
}

void TDarizavuGridWidget::mousePressEvent(QMouseEvent* e) {
  if (focusPolicy() != Qt::NoFocus && !grid_.Editing()) setFocus(Qt::MouseFocusReason);
  const QPoint p = e->position().toPoint();
  pressedZone_ = ZoneAt(p);
  if (e->button() == Qt::LeftButton && pressedZone_) {
    TkxGridZone& z = grid_.GetZone(pressedZone_);
    z.MouseDown(p.x() - z.Left(), p.y() - z.Top());
  }
  e->accept();
}

void TDarizavuGridWidget::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  if (pressedZone_ && pressedZone_ <= grid_.ZoneCount() &&
      grid_.GetZone(pressedZone_).DragState() != 0) {
    TkxGridZone& z = grid_.GetZone(pressedZone_);
    z.MouseMove(p.x() - z.Left(), p.y() - z.Top());
    return;
  }
  const int n = ZoneAt(p);
  Qt::CursorShape shape = Qt::ArrowCursor;
  if (n) {
    TkxGridZone& z = grid_.GetZone(n);
    switch (z.CursorAt(p.x() - z.Left(), p.y() - z.Top())) {
      case TkxGridZone::TCursor::RecordSplit:
        shape = Qt::SplitVCursor;
        break;
      case TkxGridZone::TCursor::ColumnSplit:
        shape = Qt::SplitHCursor;
        break;
      case TkxGridZone::TCursor::Normal:
        break;
    }
  }
  viewport()->setCursor(shape);
}

void TDarizavuGridWidget::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  if (pressedZone_ && pressedZone_ <= grid_.ZoneCount()) {
    TkxGridZone& z = grid_.GetZone(pressedZone_);
    z.MouseUp(p.x() - z.Left(), p.y() - z.Top());
  }
  pressedZone_ = 0;
}

void TDarizavuGridWidget::wheelEvent(QWheelEvent* e) {
  QPoint delta = e->angleDelta();
  if (e->modifiers() & Qt::ShiftModifier) delta = QPoint(delta.y(), delta.x());
  const bool down = delta.y() != 0;
  const int amount = down ? delta.y() : delta.x();
  QScrollBar* bar = down ? vbar_ : hbar_;
  if (amount == 0 || !bar->isVisible()) return e->ignore();
  // A notch (120) is the desktop's number of lines; a finer wheel still moves one.
  const int lines = std::max(1, std::abs(amount) * QApplication::wheelScrollLines() / 120);
  const TGridScrollCode code =
      amount < 0 ? TGridScrollCode::LineForward : TGridScrollCode::LineBack;
  for (int i = 0; i < lines; ++i) {
    if (down) {
      grid_.RecordScrolled(code, bar->sliderPosition());
      bar->setSliderPosition(grid_.VerticalScrollBar().Position);
    } else {
      grid_.ZoneStripScrolled(code, bar->sliderPosition());
      bar->setSliderPosition(grid_.ZoneStripOffset());
    }
  }
  e->accept();
}

void TDarizavuGridWidget::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  grid_.FocusGained(false);
}

void TDarizavuGridWidget::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
  grid_.FocusLost(IsGridWindow(QApplication::focusWidget()));
}

// ---- painting --------------------------------------------------------------------------

void TDarizavuGridWidget::DrawGridLine(QPainter& g, TkxGridLineStyle style, TColor color,
                                       bool horizontal, int x, int y, int length,
                                       const QColor& brush) const {
  auto stroke = [&](int offset, const QColor& c, int width) {
    if (horizontal)
      g.fillRect(x, y + offset, length, width, c);
    else
      g.fillRect(x + offset, y, width, length, c);
  };
  switch (style) {
    case TkxGridLineStyle::lsNone:
      return;
    case TkxGridLineStyle::lsSingle:
      return stroke(0, ToQColor(color), 1);
    case TkxGridLineStyle::lsDouble:
      stroke(0, ToQColor(color), 1);
      stroke(3, ToQColor(color), 1);
      return stroke(1, brush, 2);
    case TkxGridLineStyle::ls3D:
      stroke(0, ToQColor(cl3DDkShadow), 1);
      return stroke(1, ToQColor(cl3DLight), 1);
  }
  GridFail("Unknown line style");
}

void TDarizavuGridWidget::DrawCellFrame(QPainter& g, const QRect& r, TkxGridFrameStyle style,
                                        TColor color) const {
  if (style == TkxGridFrameStyle::NoFrame || r.isEmpty()) return;
  const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
  g.setBrush(Qt::NoBrush);
  if (style == RaisedFrame || style == InsetFrame) {
    const QColor light = ToQColor(cl3DLight), dark = ToQColor(cl3DDkShadow);
    g.setPen(QPen(style == RaisedFrame ? light : dark, 1));
    g.drawLine(l, b, l, t);
    g.drawLine(l, t, rt, t);
    g.setPen(QPen(style == RaisedFrame ? dark : light, 1));
    g.drawLine(rt, t, rt, b);
    g.drawLine(rt, b, l, b);
    return;
  }
  const Qt::PenStyle pen = style == DashFrame  ? Qt::DashLine
                           : style == DotFrame ? Qt::DotLine
                                               : Qt::SolidLine;
  g.setPen(QPen(ToQColor(color), 1, pen));
  g.drawRect(l, t, rt - l, b - t);
}

void TDarizavuGridWidget::DrawText(QPainter& g, const QRect& cell, const std::string& text,
                                   TAlignment a, TkxGridVerticalAlignment v,
                                   const TGridFont& font) const {
  if (text.empty()) return;
  const QRect r = cell.adjusted(2, 2, -2, -2);
  int flags = a == taRightJustify ? Qt::AlignRight
              : a == taCenter     ? Qt::AlignHCenter
                                  : Qt::AlignLeft;
  flags |= v == vaTop      ? (Qt::AlignTop | Qt::TextWordWrap)
           : v == vaMiddle ? (Qt::AlignVCenter | Qt::TextSingleLine)
                           : (Qt::AlignBottom | Qt::TextSingleLine);
  // Most cells share a font; building a QFont for each would cost the most of a paint.
  if (!(font == fontCache_.first)) fontCache_ = {font, ToQFont(font)};
  g.setFont(fontCache_.second);
  g.setPen(ToQColor(font.Color));
  g.drawText(r, flags, ToQString(text));
}

void TDarizavuGridWidget::DrawCell(QPainter& g, TkxGridColumn& c, int record, const QRect& cell) {
  const int zone = c.Zone().ZoneIndex();
  const int column = c.ColumnIndex();
  const bool selected = grid_.IsCellSelected(zone, column, record);
  const bool active = !grid_.Editing() && grid_.IsCellActive(zone, column, record);
  bool draw = true;
  if (OnDrawCellBackground) OnDrawCellBackground(zone, column, record, cell, g, draw);
  if (draw) {
    g.fillRect(cell, ToQColor(selected ? c.SelectColor() : c.BackgroundColor()));
    DrawCellFrame(g, cell, active ? c.ActiveFrameStyle() : c.CellFrameStyle(),
                  active ? c.ActiveFrameColor() : c.CellFrameColor());
  }
  const std::string text = c.GetDisplayText(record);
  draw = true;
  if (OnDrawCell) OnDrawCell(zone, column, record, text, cell, g, draw);
  if (!draw) return;
  if (c.EditorType() == etCheckBox) {
    const QPixmap& glyph = CheckCellShowsTicked(text) ? checkedGlyph_ : unCheckedGlyph_;
    if (!glyph.isNull()) g.drawPixmap(cell.left() + 2, cell.top() + 2, glyph);
    return;
  }
  DrawText(g, cell, text, c.Alignment(), c.VerticalAlignment(),
           selected ? c.SelectFont() : c.Font());
}

void TDarizavuGridWidget::PaintHeaderOrFooter(QPainter& g, TkxGridZone& zone, bool header, int top,
                                              int bottom) {
  const bool focused = GridHasFocus() || grid_.Designing();
  const TColor fill =
      header ? (focused ? zone.HeaderColor() : zone.InactiveColor()) : zone.FooterColor();
  int y = top;
  const int rows = zone.Rows().Count();
  for (int k = 1; k <= rows; ++k) {
    const TkxGridRow& row = zone.Rows().Get(k);
    if (k > 1) {
      const TkxGridRow& prior = zone.Rows().Get(k - 1);
      DrawGridLine(g, prior.RowLineStyle(), clBlack, true, 0, y, zone.Width(), ToQColor(fill));
      y += 1;
    }
    const int rowBottom = k == rows ? bottom : std::min(bottom, y + row.RowHeight());
    int x = -zone.LeftOffset();
    for (int p = 1; p <= row.ColumnCount(); ++p) {
      TkxGridColumn& c = row.ColumnAt(p);
      if (c.Hidden()) continue;
      const bool stretched = zone.IsStretched(c);
      const int right = stretched ? zone.Width() : x + c.Width();
      const QRect cell(x, y, right - x, rowBottom - y);
      if (header) {
        g.fillRect(cell, ToQColor(focused ? c.HeaderColor() : c.InactiveColor()));
        DrawCellFrame(g, cell, c.HeaderFrameStyle(), c.HeaderFrameColor());
        DrawText(g, cell, c.ShownHeaderText(), c.HeaderAlignment(), c.HeaderVerticalAlignment(),
                 focused ? c.HeaderFont() : c.InactiveFont());
      } else {
        g.fillRect(cell, ToQColor(c.FooterColor()));
        DrawCellFrame(g, cell, c.FooterFrameStyle(), c.FooterFrameColor());
        DrawText(g, cell, c.FooterText(), c.FooterAlignment(), c.FooterVerticalAlignment(),
                 c.FooterFont());
      }
      if (!stretched && right < zone.Width())
        DrawGridLine(g, c.VerticalLineStyle(), c.VerticalLineColor(), false, right, y,
                     rowBottom - y, ToQColor(fill));
      x = stretched ? zone.Width() : right + LineWidth(c.VerticalLineStyle());
    }
    if (x < zone.Width()) g.fillRect(QRect(x, y, zone.Width() - x, rowBottom - y), ToQColor(fill));
    y = rowBottom;
  }
}

void TDarizavuGridWidget::PaintBand(QPainter& g, TkxGridZone& zone, int record, int top,
                                    const QRect& clip) {
  const int rows = zone.Rows().Count();
  const int bandBottom = top + grid_.RecordHeight();
  const QColor unused = ToQColor(zone.UnusedColor());
  int y = top;
  for (int k = 1; k <= rows; ++k) {
    const TkxGridRow& row = zone.Rows().Get(k);
    if (k > 1) {
      const TkxGridRow& prior = zone.Rows().Get(k - 1);
      DrawGridLine(g, prior.RowLineStyle(), prior.RowLineColor(), true, 0, y, zone.Width(),
                   ToQColor(zone.BackgroundColor()));
      y += LineWidth(prior.RowLineStyle());
    }
    const int rowBottom = k == rows ? bandBottom : y + row.RowHeight();
    int x = -zone.LeftOffset();
    for (int p = 1; p <= row.ColumnCount(); ++p) {
      TkxGridColumn& c = row.ColumnAt(p);
      if (c.Hidden()) continue;
      const bool stretched = zone.IsStretched(c);
      const int right = stretched ? zone.Width() : x + c.Width();
      if (stretched) zone.SetExtendedColumnLeft(std::min(zone.ExtendedColumnLeft(), x));
      const QRect cell(x, y, right - x, rowBottom - y);
      const bool underEditor =
          grid_.Editing() && grid_.IsCurrentCell(zone.ZoneIndex(), c.ColumnIndex(), record);
      if (cell.intersects(clip) && !underEditor) DrawCell(g, c, record, cell);
      if (!stretched && right < zone.Width())
        DrawGridLine(g, c.VerticalLineStyle(), c.VerticalLineColor(), false, right, top,
                     bandBottom - top, ToQColor(c.BackgroundColor()));
      x = stretched ? zone.Width() : right + LineWidth(c.VerticalLineStyle());
    }
    if (x < zone.Width()) g.fillRect(QRect(x, y, zone.Width() - x, rowBottom - y), unused);
    y = rowBottom;
  }
  if (rows == 0) g.fillRect(QRect(0, top, zone.Width(), bandBottom - top), unused);
}

void TDarizavuGridWidget::PaintZone(QPainter& g, TkxGridZone& zone, const QRect& clip) {
  const int w = zone.Width();
  const QColor unused = ToQColor(zone.UnusedColor());
  if (grid_.HasHeader() && clip.top() < grid_.HeaderAreaHeight()) {
    g.save();
    g.setClipRect(QRect(0, 0, w, grid_.HeaderAreaHeight()), Qt::IntersectClip);
    PaintHeaderOrFooter(g, zone, true, 0, grid_.HeaderHeight());
    DrawGridLine(g, grid_.HeaderSeparator.Style, grid_.HeaderSeparator.Color, true, 0,
                 grid_.HeaderHeight(), w, unused);
    g.restore();
  }
  const int areaTop = grid_.RecordAreaTop();
  const int areaBottom = areaTop + grid_.RecordAreaHeight();
  g.save();
  g.setClipRect(QRect(0, areaTop, w, areaBottom - areaTop), Qt::IntersectClip);
  zone.SetExtendedColumnLeft(0x7FFFFFFF);
  int y = areaTop;
  if (grid_.RecordCount() > 0) {
    // Only the bands the clip rectangle meets are drawn.
    const int pitch = std::max(1, grid_.RecordPitch());
    const int first = std::max(grid_.TopVisibleRecord(),
                               grid_.TopVisibleRecord() + (clip.top() - areaTop) / pitch);
    const int last = std::min(grid_.BottomVisibleRecord(),
                              grid_.TopVisibleRecord() + (clip.bottom() - areaTop) / pitch);
    for (int r = grid_.TopVisibleRecord(); r <= grid_.BottomVisibleRecord(); ++r) {
      y = grid_.RecordBandTop(r);
      if (r >= first && r <= last) {
        PaintBand(g, zone, r, y, clip);
        const int lineY = y + grid_.RecordHeight();
        if (lineY < areaBottom)
          DrawGridLine(g, grid_.HorizontalLineStyle(), zone.HorizontalLineColor(), true, 0, lineY,
                       w, unused);
      }
      y += pitch;
    }
  }
  if (y < areaBottom) g.fillRect(QRect(0, y, w, areaBottom - y), unused);
  g.restore();
  const int footerArea = grid_.FooterAreaHeight();
  if (grid_.HasFooter() && footerArea > 0) {
    g.save();
    g.setClipRect(QRect(0, areaBottom, w, footerArea), Qt::IntersectClip);
    const int line = LineWidth(grid_.FooterSeparator.Style);
    DrawGridLine(g, grid_.FooterSeparator.Style, grid_.FooterSeparator.Color, true, 0, areaBottom,
                 w, unused);
    const int footerBottom = areaBottom + grid_.FooterHeight() + line;
    PaintHeaderOrFooter(g, zone, false, areaBottom + line, footerBottom);
    g.restore();
  }
  int below = areaBottom + (grid_.HasFooter() ? footerArea : 0);
  if (grid_.HasFooter() && footerArea > 0 && below < zone.ClientHeight()) {
    // One black line closes the footer under its last row.
    DrawGridLine(g, TkxGridLineStyle::lsSingle, clBlack, true, 0, below, w, unused);
    ++below;
  }
  if (below < zone.ClientHeight())
    g.fillRect(QRect(0, below, w, zone.ClientHeight() - below), ToQColor(grid_.Color()));
  if (zone.HasHorizontalScrollBar() || grid_.AnyZoneHasScrollBar()) {
    const auto& sep = grid_.HorizontalScrollBarSeparator;
    DrawGridLine(g, sep.Style, sep.Color, true, 0, zone.ClientHeight() - LineWidth(sep.Style), w,
                 unused);
  }
  const TRect drag = zone.DragRect();
  if (!drag.IsEmpty()) {
    g.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    g.setPen(QPen(Qt::black, 4));
    g.setBrush(Qt::NoBrush);
    g.drawRect(drag.Left, drag.Top, drag.Width(), drag.Height());
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
}

void TDarizavuGridWidget::paintEvent(QPaintEvent* e) {
  if (!grid_.PaintEnabled()) return;
  QPainter g(viewport());
  const QRect clip = e->rect();
  const QColor back = ToQColor(grid_.Color());
  const int w = grid_.GetGridWidth(), h = grid_.GetGridHeight();
  const TGridScrollBar& vs = grid_.VerticalScrollBar();
  const TGridScrollBar& hs = grid_.HorizontalScrollBar();
  const int hbarTop = hs.Visible ? hs.Bounds.Top : h;
  // Whatever no zone covers: the strip of the vertical bar and the ends of the strip.
  g.fillRect(QRect(0, 0, w, h).intersected(clip), back);
  for (int n = 1; n <= grid_.ZoneCount(); ++n) {
    TkxGridZone& zone = grid_.GetZone(n);
    const QRect r(zone.Left(), zone.Top(), zone.Width(), zone.ClientHeight());
    if (!r.intersects(clip) || zone.Width() <= 0) continue;
    if (!zone.PrepareScrollBar()) return;  // the zone's bar came or went: laid out anew
    g.save();
    g.translate(zone.Left(), zone.Top());
    g.setClipRect(QRect(0, 0, zone.Width(), zone.ClientHeight()));
    PaintZone(g, zone, clip.translated(-zone.Left(), -zone.Top()));
    g.restore();
  }
  if (vs.Visible) {
    const auto& sep = grid_.VerticalScrollBarSeparator;
    DrawGridLine(g, sep.Style, sep.Color, false, w - vs.Bounds.Width() - LineWidth(sep.Style), 0, h,
                 back);
  }
  if (hs.Visible) {
    const auto& sep = grid_.HorizontalScrollBarSeparator;
    DrawGridLine(g, sep.Style, sep.Color, true, 0, hbarTop - LineWidth(sep.Style), w, back);
  }
  const auto& zs = grid_.ZoneSeparator;
  const int sepBottom =
      hs.Visible ? hbarTop - LineWidth(grid_.HorizontalScrollBarSeparator.Style) : h;
  for (int n = 2; n <= grid_.ZoneCount(); ++n) {
    const int x = grid_.GetZone(n).Left() - LineWidth(zs.Style);
    if (x >= 0 && x < w) DrawGridLine(g, zs.Style, zs.Color, false, x, 0, sepBottom, back);
  }
}

void LayOutGridZones(TDarizavuGrid& grid,
                     const std::vector<std::vector<std::pair<std::string, int>>>& zones) {
  grid.SetZoneCount(static_cast<int>(zones.size()));
  for (int z = 1; z <= static_cast<int>(zones.size()); ++z) {
    const auto& cols = zones[static_cast<std::size_t>(z - 1)];
    TkxGridZone& zone = grid.GetZone(z);
    zone.SetColumnCount(static_cast<int>(cols.size()));
    int width = 0;
    for (std::size_t c = 0; c < cols.size(); ++c) {
      TkxGridColumn& column = zone.GetColumn(static_cast<int>(c) + 1);
      column.SetHeaderText(cols[c].first);
      column.SetWidth(cols[c].second);
      width += cols[c].second + 1;
    }
    zone.SetZoneWidth(width);
  }
}

}  // namespace nrx

#include "scoring/ui/orv_sheet.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "foundation/ui/qt_text.h"
#include "print/ui/dingbat_glyphs.h"

namespace nrx {

namespace {

QFont Arial(int pixels) {
  QFont f("Arial");
  f.setPixelSize(std::max(1, pixels));
  return f;
}

std::uint8_t DisplayFlags(const TPlayerRec& r, int entry) {
  return r.Get(player::FrameDisplayFlags(static_cast<std::size_t>(entry)));
}

}  // namespace

TOrvSheet::TOrvSheet(QWidget* parent) : QWidget(parent) {
  resize(100, 100);
  setMouseTracking(false);
  editor_ = new QLineEdit(this);
  editor_->setFrame(false);
  editor_->hide();
  editor_->installEventFilter(this);
  connect(editor_, &QLineEdit::textEdited, this, &TOrvSheet::EditorTextChanged);
}

void TOrvSheet::SetHorizontalSizing(tHorizSizing v) {
  geometry_.HorizontalSizing = v;
  update();
}
void TOrvSheet::SetVerticalAlignment(tVerticalAlignment v) {
  geometry_.VerticalAlignment = v;
  update();
}
void TOrvSheet::SetTopMargin(int v) {
  geometry_.TopMargin = v;
  update();
}
void TOrvSheet::SetLeftMargin(int v) {
  geometry_.LeftMargin = v;
  update();
}
void TOrvSheet::SetFrameSize(int v) {
  geometry_.FrameSize = v;
  update();
}
void TOrvSheet::SetNameRatio(float v) {
  geometry_.NameRatio = v;
  update();
}
void TOrvSheet::SetOptions(tSheetOptions v) {
  geometry_.Options = v;
  update();
}
void TOrvSheet::SetAllowEdit(bool v) {
  allowEdit_ = v;
  EndCellEdit();
}
void TOrvSheet::SetCaption(const std::string& v) {
  caption_ = v;
  update();
}
void TOrvSheet::SetCaptionAlign(tCaptionAlign v) {
  captionAlign_ = v;
  update();
}
void TOrvSheet::SetCaptionFont(const QFont& f) {
  captionFont_ = f;
  update();
}

void TOrvSheet::SetLineCount(int count) {
  painting_ = false;
  lines_.SetLineCount(count);
  painting_ = true;
  update();
}
void TOrvSheet::AddLine(const TPlayerRec& rec) {
  lines_.AddLine(rec);
  update();
}
void TOrvSheet::SetLineRecord(int index, const TPlayerRec& rec) {
  if (!lines_.Valid(index)) return;
  lines_.SetLineRecord(index, rec);
  update();
}
void TOrvSheet::DeleteLine(int index) {
  lines_.DeleteLine(index);
  update();
}
void TOrvSheet::ClearLines() {
  lines_.ClearLines();
  update();
}
void TOrvSheet::MoveLine(int from, int to) {
  if (!lines_.Valid(from)) return;
  lines_.MoveLine(from, to);
  update();
}

TSheetLayout TOrvSheet::Layout() const {
  TSheetGeometry g = geometry_;
  g.Width = width();
  g.Height = height();
  return ComputeSheetLayout(g, lines_.Count());
}

void TOrvSheet::paintEvent(QPaintEvent*) {
  if (!painting_) return;
  QPainter p(this);
  const TSheetLayout l = Layout();
  p.fillRect(rect(), Background);
  p.setPen(ColorLine);
  p.setBrush(Qt::NoBrush);
  // The header: half a frame high, boxes sharing their border pixel.
  int headerEnd = l.LeftMargin;
  for (const THeaderCell& h : SheetHeaderCells(geometry_.Options)) {
    const int w = l.ColumnWidth(h.Column);
    if (w <= 0) continue;
    const QRect box(l.LeftMargin + l.ColumnLeft(h.Column), l.Top, w, l.Half);
    p.setPen(ColorLine);
    p.drawRect(box);
    p.setPen(ColorText);
    // A face wider than the one the sizes were made for would run out of the box.
    QFont font = Arial(l.Half - 2);
    while (font.pixelSize() > 4 && QFontMetrics(font).horizontalAdvance(ToQString(h.Text)) > w - 2)
      font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    if (h.Column == kNameColumn)
      p.drawText(box.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, ToQString(h.Text));
    else
      p.drawText(box, Qt::AlignCenter, ToQString(h.Text));
    headerEnd = std::max(headerEnd, box.left() + w);
  }
  if (!caption_.empty()) {
    p.setFont(captionFont_);
    const int h = p.fontMetrics().height();
    const QRect band(l.LeftMargin + 1, l.Top - h, headerEnd - l.LeftMargin - 2, h);
    const Qt::Alignment align = captionAlign_ == tCaptionAlign::caCenter  ? Qt::AlignHCenter
                                : captionAlign_ == tCaptionAlign::caRight ? Qt::AlignRight
                                                                          : Qt::AlignLeft;
    p.setPen(ColorText);
    p.drawText(band, align | Qt::AlignVCenter, ToQString(caption_));
  }
  for (int row = 0; row < lines_.Count(); ++row) PaintLine(p, l, row);
}

void TOrvSheet::PaintLine(QPainter& p, const TSheetLayout& l, int row) {
  TPlayerRec& r = lines_.Line(row);
  ComputeRunningScores(r);
  const int top = l.LineTop(row);
  const QFont font = Arial(l.Half);
  auto inkOf = [&](TMarkInk ink) {
    switch (ink) {
      case TMarkInk::Edited:
        return ColorEdited;
      case TMarkInk::Special:
        return ColorSpecial;
      case TMarkInk::NoTap:
        return ColorNoTap;
      case TMarkInk::Text:
        break;
    }
    return ColorText;
  };
  auto drawMark = [&](const TBallMark& m, const QRect& box) {
    if (m.Text.empty()) return;
    const QColor ink = inkOf(m.Ink);
    if (m.Split && m.Text.size() == 1 && HasDingbatGlyph(m.Text[0])) {
      const int em = std::max(1, box.height());
      const QPointF origin(box.left() + (box.width() - DingbatAdvance(em)) / 2.0,
                           box.bottom() + 1 - 0.1 * em);
      DrawDingbatGlyph(p, m.Text[0], origin, em, ink);
      return;
    }
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter, ToQString(m.Text));
  };
  auto cellFrame = [&](const QRect& cell, std::uint8_t flags) {
    p.fillRect(cell, (flags & cellflag::Fill) ? FrameColor : Background);
    QPen pen((flags & cellflag::Box) ? BoxColor : ColorLine);
    pen.setWidth((flags & cellflag::Box) ? 4 : 1);
    p.setPen(pen);
    p.drawRect(cell);
  };
  auto ballBox = [&](const QRect& box, bool filled) {
    if (filled) p.fillRect(box, FrameColor);
    p.setPen(ColorLine);
    p.drawRect(box);
  };
  p.setFont(font);
  for (int column = 0; column <= kTotalHColumn; ++column) {
    const int w = l.ColumnWidth(column);
    if (w <= 0) continue;
    const std::uint8_t flags = DisplayFlags(r, std::min(column, 10));
    const QRect cell(l.LeftMargin + l.ColumnLeft(column), top, w, l.FS - 1);
    cellFrame(cell, flags);
    const QRect lower(cell.left(), top + l.Half, w, l.FS - l.Half);
    if (column == kNameColumn) {
      p.setPen(ColorText);
      p.drawText(lower.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                 ToQString(SheetLineName(r)));
    } else if (column <= 9) {
      const QRect box(cell.left() + l.FS - l.Half, top, l.Half, l.Half);
      ballBox(box, (flags & cellflag::Ball1) != 0);
      drawMark(FrameBallMark(r, column, 1), QRect(cell.left(), top, l.FS - l.Half, l.Half));
      drawMark(FrameBallMark(r, column, 2), box);
    } else if (column == 10) {
      const std::uint8_t fills[3] = {cellflag::Ball1, cellflag::Ball2, cellflag::Ball3};
      for (int b = 1; b <= 3; ++b) {
        const QRect box(cell.left() + (b - 1) * l.Half, top, l.Half, l.Half);
        ballBox(box, (flags & fills[b - 1]) != 0);
        drawMark(FrameBallMark(r, 10, b), box);
      }
    }
    std::string text;
    if (column >= 1 && column <= 10) text = FrameScoreText(r, column);
    if (column >= 1 && column <= 10) {
      p.setPen(ColorText);
      p.drawText(lower, Qt::AlignCenter, ToQString(text));
      continue;
    }
    if (column == kTotalColumn) text = TotalText(r);
    if (column == kHandicapColumn) text = HandicapText(r);
    if (column == kTotalHColumn) text = TotalWithHandicapText(r);
    p.setPen(ColorText);
    p.drawText(lower.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, ToQString(text));
  }
}

void TOrvSheet::BeginCellEdit(int row, int column, int ballNumber) {
  if (!lines_.Valid(row)) return;
  const TSheetCell cell{row, column, ballNumber};
  const TSheetLayout l = Layout();
  StartCellEdit(edit_, lines_.Line(row), cell);
  edit_.LastEditedRow = row;
  const int top = l.LineTop(row);
  int left = l.LeftMargin, y = top + 1, w = l.Half - 2, length = 1;
  if (column == kNameColumn) {
    left += 1;
    y = top + l.Half;
    w = l.NameWidth - 2;
    length = 21;
  } else if (column == kHandicapColumn || column == kTotalHColumn) {
    left += l.NameWidth + 10 * l.FS + l.Half + l.TotalWidth + 1;
    if (column == kTotalHColumn) left += l.HdcpWidth;
    y = top + l.Half + 1;
    w = l.ColumnWidth(column) - 2;
    length = 3;
  } else if (column == 10) {
    left += l.NameWidth + 9 * l.FS + (ballNumber - 1) * l.Half;
  } else {
    left += l.NameWidth + (column - 1) * l.FS + (ballNumber == 2 ? l.Half : 0);
  }
  QPalette pal = editor_->palette();
  pal.setColor(QPalette::Text, ColorText);
  pal.setColor(QPalette::Base, Background);
  editor_->setPalette(pal);
  editor_->setFont(Arial(l.Half - 1));
  editor_->setMaxLength(length);
  editor_->setGeometry(left, y, std::max(w, 4), std::max(l.Half - 2, 4));
  editor_->setText(ToQString(edit_.StartText));
  editor_->selectAll();
  editor_->show();
  editor_->raise();
  editor_->setFocus();
}

void TOrvSheet::HideEditor() {
  applying_ = true;
  editor_->hide();
  applying_ = false;
  update();
}

void TOrvSheet::EndCellEdit() {
  HideEditor();
  edit_.Current = {};
  edit_.LastEditedRow = -1;
  if (edit_.Changed) {
    edit_.Changed = false;
    emit OnChange();
  }
}

void TOrvSheet::Escape() {
  EndCellEdit();
}

void TOrvSheet::EditorTextChanged(const QString& text) {
  const TSheetCell c = edit_.Current;
  if (!lines_.Valid(c.Row)) return;
  ApplyCellText(lines_.Line(c.Row), c, FromQString(text), edit_);
  update();
}

void TOrvSheet::EditorLeft() {
  const TSheetCell c = edit_.Current;
  if (lines_.Valid(c.Row)) {
    const bool changed = edit_.Changed;
    ApplyCellText(lines_.Line(c.Row), c, FromQString(editor_->text()), edit_);
    edit_.Changed = changed;
  }
  EndCellEdit();
}

void TOrvSheet::MoveEditorTo(const TSheetCell& cell) {
  HideEditor();
  BeginCellEdit(cell.Row, cell.Column, cell.Ball);
}

bool TOrvSheet::EditorKey(int key) {
  const TSheetCell c = edit_.Current;
  const bool name = c.Column == kNameColumn;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      MoveEditorTo(NextSheetCell(c, geometry_.Options, lines_.Count()));
      return true;
    case Qt::Key_Right:
      if (name && editor_->cursorPosition() < editor_->text().size()) return false;
      MoveEditorTo(NextSheetCell(c, geometry_.Options, lines_.Count()));
      return true;
    case Qt::Key_Left: {
      if (name && editor_->cursorPosition() > 0) return false;
      if (name && editor_->hasSelectedText() && editor_->selectionStart() > 0) return false;
      const TSheetCell previous = PreviousSheetCell(c, geometry_.Options);
      if (previous.Row >= 0) MoveEditorTo(previous);
      return true;
    }
    case Qt::Key_Up:
      if (c.Row > 0) MoveEditorTo({c.Row - 1, c.Column, c.Ball});
      return true;
    case Qt::Key_Down:
      if (c.Row + 1 < lines_.Count()) MoveEditorTo({c.Row + 1, c.Column, c.Ball});
      return true;
    case Qt::Key_Escape:
      Escape();
      return true;
    default:
      return false;
  }
}

bool TOrvSheet::eventFilter(QObject* watched, QEvent* e) {
  if (watched == editor_) {
    if (e->type() == QEvent::KeyPress) {
      if (EditorKey(static_cast<QKeyEvent*>(e)->key())) return true;
    } else if (e->type() == QEvent::FocusOut && !applying_ && editor_->isVisible()) {
      EditorLeft();
    }
  }
  return QWidget::eventFilter(watched, e);
}

void TOrvSheet::mousePressEvent(QMouseEvent* e) {
  if (edit_.Current.Row >= 0 || editor_->isVisible()) EndCellEdit();
  const QPoint at = e->position().toPoint();
  edit_.Dragging = allowEdit_;
  press_ = SheetHitTest(Layout(), lines_.Count(), at.x(), at.y());
  edit_.Current = press_;
  QWidget::mousePressEvent(e);
}

void TOrvSheet::mouseMoveEvent(QMouseEvent* e) {
  if (edit_.Dragging) setCursor(Qt::DragMoveCursor);
  QWidget::mouseMoveEvent(e);
}

void TOrvSheet::mouseReleaseEvent(QMouseEvent* e) {
  const bool dragging = edit_.Dragging;
  edit_.Dragging = false;
  unsetCursor();
  const TSheetCell press = press_;
  const QPoint at = e->position().toPoint();
  const TSheetCell release = SheetHitTest(Layout(), lines_.Count(), at.x(), at.y());
  edit_.Current = release;
  if (!dragging || !allowEdit_) return;
  switch (ResolveSheetRelease(press, release, lines_)) {
    case TReleaseAction::MoveLine:
      edit_.Current = press;
      EndCellEdit();
      MoveLine(press.Row, release.Row);
      emit OnPlayerMoved(press.Row, release.Row);
      break;
    case TReleaseAction::EditCell:
      update();
      edit_.Changed = false;
      BeginCellEdit(release.Row, release.Column, release.Ball);
      break;
    case TReleaseAction::None:
      break;
  }
}

void TOrvSheet::mouseDoubleClickEvent(QMouseEvent* e) {
  emit OnDblClick(this, edit_.Current.Row, edit_.Current.Column, edit_.Current.Ball);
  QWidget::mouseDoubleClickEvent(e);
}

}  // namespace nrx

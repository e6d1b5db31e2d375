#include "planner/ui/king_calendar_widget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>

#include <algorithm>

#include "foundation/ui/qt_text.h"

namespace nrx {

QColor KingQColor(TKingColor c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

TKingCalendar::TKingCalendar(QWidget* parent) : QWidget(parent) {
  setObjectName("KingCalendar");
  setFocusPolicy(Qt::StrongFocus);
  setAcceptDrops(true);
  resize(317, 121);
  model_.Invalidate = [this] { update(); };
}

TKingGeometry TKingCalendar::Geometry() const {
  return KingGeometry(width(), height(), std::max(TitleFont.pointSize(), 0), HeaderUseFixed);
}

QRect TKingCalendar::CellRect(int column, int row) const {
  const TKingGeometry g = Geometry();
  const int x = column * (g.ColumnWidth + g.GridLine);
  if (row == 0) return {x, 0, g.ColumnWidth, g.HeaderHeight};
  const int y = g.HeaderHeight + g.GridLine + (row - 1) * (g.RowHeight + g.GridLine);
  return {x, y, g.ColumnWidth, g.RowHeight};
}

TKingCell TKingCalendar::CellAt(QPoint p) const {
  return KingCellAt(Geometry(), p.x(), p.y());
}

int TKingCalendar::LinesShown(int day) const {
  if (!TextInCell) return 0;
  const int fit = KingLinesThatFit(Geometry().RowHeight, QFontMetrics(font()).height(),
                                   QFontMetrics(TextFont).height());
  return std::min(fit, static_cast<int>(model_.DayState(day).Lines.size()));
}

bool TKingCalendar::DropText(QPoint p, const std::string& text, int colorSet) {
  const TKingCell c = CellAt(p);
  const bool onDay = model_.DropText(c.Column, c.Row, text, colorSet);
  if (onDay) setFocus();
  return onDay;
}

void TKingCalendar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  const TKingGeometry g = Geometry();
  const TKingCell sel = model_.Selection();
  const bool active = model_.IsActive();
  const std::int32_t today = DayNumberOf(Now());
  // The lines between the day cells.
  p.fillRect(QRect(0, g.HeaderHeight, 7 * (g.ColumnWidth + g.GridLine) - g.GridLine,
                   6 * (g.RowHeight + g.GridLine) + g.GridLine),
             KingQColor(ShowGridLines ? GridLineColor : model_.CellColor()));
  for (int row = 0; row < TKingCalendarModel::kRows; ++row) {
    for (int column = 0; column < TKingCalendarModel::kColumns; ++column) {
      const QRect r = CellRect(column, row);
      const int d = model_.DayAt(column, row);
      const TKingDay& day = model_.DayState(d);
      const bool selected = row > 0 && column == sel.Column && row == sel.Row;
      QColor back = row == 0      ? KingQColor(TitleColor)
                    : d == 0      ? KingQColor(model_.CellColor())
                    : day.Blocked ? KingQColor(BlockedBkGnd)
                                  : KingQColor(day.Background);
      QColor fore = palette().color(QPalette::Active, QPalette::WindowText);
      if (selected && active) {
        back = palette().color(QPalette::Active, QPalette::Highlight);
        fore = palette().color(QPalette::Active, QPalette::HighlightedText);
      } else if (selected) {
        fore =
            KingQColor(ColorOrder == TColorarchy::kcaTodayColor ? TodayColor
                                                                : model_.ColorOfSet(day.ColorSet));
      }
      const bool focused = selected && active;
      if (d > 0) {
        if (ColorCellDay && !focused) {
          fore = KingQColor(model_.ColorOfSet(day.ColorSet));
          const std::int32_t dn = DateToDayNumber(
              model_.Year(), static_cast<unsigned>(model_.Month()), static_cast<unsigned>(d));
          if (dn == today && ColorOrder == TColorarchy::kcaTodayColor)
            fore = KingQColor(TodayColor);
        }
        if (day.FontColor != 0 && !focused) fore = KingQColor(day.FontColor);
        if (day.Blocked) fore = KingQColor(BlockedFrGnd);
      }
      p.fillRect(r, back);
      const QString text = ToQString(model_.GetCellText(row, column));
      p.setPen(fore);
      if (row == 0) {
        p.setFont(TitleFont);
        p.drawText(r, Qt::AlignCenter, text);
        continue;
      }
      p.setFont(font());
      const QFontMetrics fm(font());
      const int tw = fm.horizontalAdvance(text), th = fm.height();
      p.save();
      if (TextPlacement != TKingText::ktCenter) p.setClipRect(r);
      QPoint at;
      switch (TextInCell ? TKingText::ktTopLeft : TextPlacement) {
        case TKingText::ktCenter:
          at = {r.left() + (r.width() - tw) / 2, r.top() + (r.height() - th) / 2};
          break;
        case TKingText::ktTopLeft:
          at = {r.left() + 1, r.top() + 1};
          break;
        case TKingText::ktTopRight:
          at = {r.right() - tw - 2, r.top() + 1};
          break;
        case TKingText::ktLowerLeft:
          at = {r.left() + 1, r.bottom() - th - 1};
          break;
        case TKingText::ktLowerRight:
          at = {r.right() - tw - 2, r.bottom() - th - 1};
          break;
      }
      p.drawText(QRect(at, QSize(tw + 1, th)), Qt::AlignLeft | Qt::AlignTop, text);
      if (d > 0 && TextInCell) {
        p.setClipRect(r);
        p.setFont(TextFont);
        const int lh = QFontMetrics(TextFont).height();
        const int shown = LinesShown(d);
        for (int i = 0; i < shown; ++i) {
          const TKingDayLine& line = day.Lines[static_cast<std::size_t>(i)];
          if (ColorCellText) p.setPen(KingQColor(model_.ColorOfSet(line.ColorSet)));
          p.drawText(QRect(r.left() + 2, r.top() + th + 1 + i * lh, r.width() - 3, lh),
                     Qt::AlignLeft | Qt::AlignTop, ToQString(line.Text));
        }
      }
      p.restore();
      if (focused && hasFocus()) {
        p.setPen(
            QPen(palette().color(QPalette::Active, QPalette::HighlightedText), 1, Qt::DotLine));
        p.drawRect(r.adjusted(0, 0, -1, -1));
      }
    }
  }
}

void TKingCalendar::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    const TKingCell c = CellAt(e->position().toPoint());
    if (c.Row >= 0) model_.Click(c.Column, c.Row);
    setFocus();
    update();
  }
  QWidget::mousePressEvent(e);
}

void TKingCalendar::keyPressEvent(QKeyEvent* e) {
  TKingCell c = model_.Selection();
  switch (e->key()) {
    case Qt::Key_Left:
      --c.Column;
      break;
    case Qt::Key_Right:
      ++c.Column;
      break;
    case Qt::Key_Up:
      --c.Row;
      break;
    case Qt::Key_Down:
      ++c.Row;
      break;
    default:
      QWidget::keyPressEvent(e);
      return;
  }
  if (c.Row >= 1 && c.Row < TKingCalendarModel::kRows && c.Column >= 0 &&
      c.Column < TKingCalendarModel::kColumns)
    model_.Click(c.Column, c.Row);
  update();
}

void TKingCalendar::dragEnterEvent(QDragEnterEvent* e) {
  if (e->mimeData()->hasText()) e->acceptProposedAction();
}

void TKingCalendar::dragMoveEvent(QDragMoveEvent* e) {
  const TKingCell c = CellAt(e->position().toPoint());
  if (e->mimeData()->hasText() && model_.DayAt(c.Column, c.Row) > 0)
    e->acceptProposedAction();
  else
    e->ignore();
}

void TKingCalendar::dropEvent(QDropEvent* e) {
  if (!e->mimeData()->hasText()) return;
  if (DropText(e->position().toPoint(), FromQString(e->mimeData()->text()), DropColorSet))
    e->acceptProposedAction();
}

TKingLabel::TKingLabel(TKingCalendar* calendar, QWidget* parent)
    : QLabel(parent), calendar_(calendar) {
  // A label destroyed before its calendar is simply not told any more.
  if (calendar_)
    calendar_->Model().LinkLabel([label = QPointer<TKingLabel>(this)] {
      if (label) label->UpdateCaption();
    });
  UpdateCaption();
}

void TKingLabel::SetDateFormat(const std::string& format) {
  dateFormat_ = format;
  UpdateCaption();
}

void TKingLabel::UpdateCaption() {
  if (calendar_) setText(ToQString(FormatDateTime(dateFormat_, calendar_->Model().Date())));
}

}  // namespace nrx

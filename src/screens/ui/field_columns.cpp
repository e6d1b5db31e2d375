#include "screens/ui/field_columns.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <algorithm>

#include "foundation/program_globals.h"
#include "foundation/screen_scale.h"
#include "foundation/text_fields.h"
#include "foundation/ui/qt_text.h"

namespace nrx {

QString QtInputMask(const std::string& mask) {
  const std::size_t end = mask.find(';');
  const std::size_t blankAt = end == std::string::npos ? end : mask.find(';', end + 1);
  const char blank =
      blankAt != std::string::npos && blankAt + 1 < mask.size() ? mask[blankAt + 1] : '_';
  std::string out;
  for (char c : mask.substr(0, end)) {
    if (c == '\\') continue;
    if (c >= '0' && c <= '9')
      out += '0';
    else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
      out += 'x';
    else
      out += std::string("\\") + c;
  }
  return ToQString(out + ";" + blank);
}

QString MaskedPhone(const std::string& raw) {
  std::string shown = FormatWithMask(Program().PhoneMask, raw);
  std::replace(shown.begin(), shown.end(), '_', ' ');
  return ToQString(shown);
}

void TFieldColumns::SetHeaderFields(std::vector<TRowField> fields) {
  fields_ = std::move(fields);
  scaled_ = false;
}

void TFieldColumns::paint(QPainter* p, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
  QStyleOptionViewItem o = option;
  initStyleOption(&o, index);
  o.text.clear();
  o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
  QStringList parts = index.data(Qt::UserRole).toString().split(QLatin1Char('\t'));
  if (rowNumbers_) parts.prepend(QString::number(index.row() + 1));
  const auto px = [this](int v) { return scaled_ ? ScaleToScreen(v) : v; };
  p->save();
  p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                             : QPalette::Text));
  for (int i = 0; i < parts.size() && i < static_cast<int>(fields_.size()); ++i) {
    const TRowField& f = fields_[static_cast<std::size_t>(i)];
    if (f.Width <= 0) continue;
    QRect r(o.rect.left() + px(f.X), o.rect.top(), px(f.Width), o.rect.height());
    bool right = f.Right;
    // The new-bowler row and a first field that is no number start at the left.
    bool number = false;
    parts[i].toInt(&number);
    const bool caption = i == (rowNumbers_ ? 1 : 0) && !number;
    if (caption) {
      right = false;
      if (!rowNumbers_) r.setLeft(o.rect.left() + px(2));
      r.setRight(o.rect.right());
    }
    p->drawText(r, Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft),
                o.fontMetrics.elidedText(parts[i], Qt::ElideNone, r.width()));
    if (caption) break;
  }
  p->restore();
}

}  // namespace nrx

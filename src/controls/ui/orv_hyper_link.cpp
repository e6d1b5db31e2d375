#include "controls/ui/orv_hyper_link.h"

#include <QMouseEvent>

#include "controls/link_check.h"
#include "foundation/file_opener.h"
#include "foundation/message_dialog.h"

namespace nrx {

TOrvHyperLink::TOrvHyperLink(QWidget* parent) : QLabel(parent) {
  QFont f = font();
  f.setUnderline(true);
  setFont(f);
  SetTextColor(Qt::blue);
  setCursor(Qt::PointingHandCursor);
  // The label's text is never itself a link Qt would follow.
  setTextFormat(Qt::PlainText);
  setOpenExternalLinks(false);
}

void TOrvHyperLink::SetTextColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, color);
  setPalette(p);
}

void TOrvHyperLink::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  savedFont_ = font();
  savedColor_ = TextColor();
  hovered_ = true;
  SetTextColor(selectedColor_);
}

void TOrvHyperLink::leaveEvent(QEvent* event) {
  QLabel::leaveEvent(event);
  if (!hovered_) return;
  hovered_ = false;
  // What was changed while hovering gives way to the look saved on entering.
  setFont(savedFont_);
  SetTextColor(savedColor_);
}

void TOrvHyperLink::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // A label without a link is only a label.
  if (!link_.empty() && at.x() >= 0 && at.x() <= width() && at.y() >= 0 && at.y() <= height()) {
    if (IsOpenableLink(link_))
      OpenLinkWithDesktop(link_);
    else
      ShowDialog(LinkRefusedMessage(link_), kKindSorry, kBtnOk);
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace nrx

#include "screens/ui/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace nrx {

TKeyPreview::TKeyPreview(QWidget* form, std::function<bool(QKeyEvent*)> handle)
    : QObject(form), form_(form), handle_(std::move(handle)) {
  qApp->installEventFilter(this);
}

bool TKeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  // A key not taken travels on to the parents: it is looked at where it starts and, as
  // it was not taken there, where it ends (the form), never on the way.
  auto* target = qobject_cast<QWidget*>(watched);
  if (!target || target->window() != form_) return false;
  if (target != form_ && target != QApplication::focusWidget()) return false;
  return handle_(static_cast<QKeyEvent*>(event));
}

}  // namespace nrx

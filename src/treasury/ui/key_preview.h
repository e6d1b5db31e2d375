// Keys reach a treasury screen before the control that has the focus, as the screens
// expect: a grid's open editor would otherwise keep Home, End, Page Up and the function
// keys to itself.
#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace nrx {

class TKeyPreview : public QObject {
 public:
  // `handle` sees every key pressed in `form` or one of its controls first; true
  // consumes the key.
  TKeyPreview(QWidget* form, std::function<bool(QKeyEvent*)> handle);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* form_;
  std::function<bool(QKeyEvent*)> handle_;
};

// F1 on the treasury's screens: Shift+Ctrl the pop-up hints on or off, Ctrl the FAQ,
// Shift nothing, otherwise the screen's help.
void HandleHelpKey(const QKeyEvent* e, const std::function<void()>& screenHelp);

}  // namespace nrx

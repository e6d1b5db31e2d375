// Keys reach a screen before the control that has the focus, as the screens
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

}  // namespace nrx

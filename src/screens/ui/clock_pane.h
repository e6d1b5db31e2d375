// The clock pane of a window's status bar: the time in the program's "Date/Time
// Format", renewed every second once started.
#pragma once

#include <QLabel>

class QTimer;

namespace nrx {

class TClockPane : public QLabel {
  Q_OBJECT

 public:
  // A sunken panel named "pnlClock"; it shows nothing until started.
  explicit TClockPane(QWidget* parent);

  // Shows the time now and keeps it current; showing the pane starts it too.
  void Start();

  // Room for the time from the start, so that the window holding it is laid out with it.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QTimer* tmrClock;
};

}  // namespace nrx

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

  // Shows the time now and keeps it current.
  void Start();

 private:
  QTimer* tmrClock;
};

}  // namespace nrx

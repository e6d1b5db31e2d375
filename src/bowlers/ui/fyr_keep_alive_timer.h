// The keep-alive timer of the shared bowler database session: touches the session every
// few minutes (the settings' "Keep Alive Minutes"), so that a server that drops idle
// sessions never finds this one idle, and a lost session is found again.
#pragma once

#include <QObject>
#include <QTimer>

namespace nrx {

class TFyrKeepAliveTimer : public QObject {
  Q_OBJECT

 public:
  explicit TFyrKeepAliveTimer(QObject* parent = nullptr);

  // (Re)starts the timer from the settings of the session; 0 minutes stops it.
  void Restart();
  bool IsActive() const { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace nrx

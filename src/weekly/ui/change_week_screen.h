// The change-week and restart dialog: mode 0 moves the league to another week, mode 1
// restarts it for a new season.
#pragma once

#include "screens/ui/screen_frame.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace nrx {

class TfrmChangeWeek : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmChangeWeek(int mode, QWidget* parent = nullptr);

 protected:
 private:
  void btnChangeClick();
  void btnRestartClick();
  void ShowWeek();

  int mode_;
  QLabel* lblWeek;
  QSpinBox* spnWeek;
  QPushButton* btnChange;
  QPushButton* btnRestart;
  QPushButton* btnHelp;
  QPushButton* btnFaq;
  QPushButton* btnDone;
  QLabel* lblHints;
};

// 1 when the league was moved or restarted, 2 when the dialog was left without it.
int ShowChangeWeek(int mode);

}  // namespace nrx

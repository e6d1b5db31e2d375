// The lane assignment and rotation schedule form: for each week of the season the pairs
// of lanes and the two teams meeting on each, built from the league's size and changed
// by hand; closing checks the week shown and stores the schedule.
#pragma once

#include "screens/ui/screen_frame.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace nrx {

class TfrmLaneAssignments : public TScreenForm {
  Q_OBJECT

 public:
  // mode 1: the schedule of a league just created.
  explicit TfrmLaneAssignments(int mode, QWidget* parent = nullptr);

  int ShownWeek() const { return week_; }

 public slots:
  void reject() override;  // Esc and Done: store the week shown and the schedule

 protected:
 private:
  void ShowWeek(int week);
  void StoreWeek();
  void btnDoneClick();
  void btnBuildClick();
  void btnReorderClick();

  int mode_;
  int week_ = 1;
  bool changed_ = false;
  bool filling_ = false;
  QComboBox* cmbWeek;
  QTableWidget* tblLanes;
  QPushButton* btnBuild;
  QPushButton* btnReorder;
  QPushButton* btnHelp;
  QPushButton* btnFaq;
  QPushButton* btnDone;
  QLabel* pnlStatus;
};

// Opens the form modally and returns its result (1 when closed).
int ShowLaneAssignments(int mode);

}  // namespace nrx

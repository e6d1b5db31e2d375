// The award list print dialog: which award groups go into this week's award report,
// whether previously earned awards are listed, and the sort order, remembered per
// league; then the report is previewed or printed.
#pragma once

#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QPushButton;

namespace nrx {

class TOrvCheckListBox;

class TfrmAwardPrint : public TScreenForm {
  Q_OBJECT

 public:
  // `groupPosition` 1..8 ticks that group alone; 0 ticks them all.
  explicit TfrmAwardPrint(int groupPosition, QWidget* parent = nullptr);

  // Output 1 previews, 0 prints.
  void RunReport(int output);
  // The group of the report last run: the one ticked entry's, else 0.
  int ReportGroup() const { return reportGroup_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void cmSortAwardsByChange();

  TOrvCheckListBox* clAwardGroups;
  QCheckBox* cbPrevious;
  QComboBox* cmSortAwardsBy;
  QPushButton* btnPreview;
  QPushButton* btnPrint;
  QPushButton* btnDone;
  QPushButton* btnHelp;
  int groupPosition_ = 0;
  int reportGroup_ = 0;
};

// Opens the dialog for a group position (0 all groups); its modal result.
int ShowAwardPrint(int groupPosition);

}  // namespace nrx

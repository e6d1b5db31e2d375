// "Team Quick Pay": the league's teams with check marks; the marked teams are charged and
// credited their regular fees for the week.
#pragma once

#include "screens/ui/screen_frame.h"

class QListWidget;

namespace nrx {

class TfrmQuikPay : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmQuikPay(int week, QWidget* parent = nullptr);

 protected:
  // The pane keeps the hint of the last button the mouse was over.
  void ShowStatusTip(const QString& tip) override;

 private:
  std::vector<int> Marked() const;

  QListWidget* zlstTeam = nullptr;
};

// Opens the dialog for `week` modally.
void ShowQuickPay(int week);

}  // namespace nrx

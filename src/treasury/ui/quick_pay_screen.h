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

 private:
  std::vector<int> Marked() const;

  QListWidget* zlstTeam = nullptr;
};

// Opens the dialog for `week` modally.
void ShowQuickPay(int week);

}  // namespace nrx

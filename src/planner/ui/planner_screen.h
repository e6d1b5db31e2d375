// "League Planner": the open league's month calendar with each date's special labels,
// birthdays and red bowling days, the date's notes beside it and the default labels to
// drag onto the dates.
#pragma once

#include <string>

#include "planner/planner_book.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace nrx {

class TKingCalendar;
class TKingLabel;

class TfrmPlanner : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmPlanner(QWidget* parent = nullptr);
  ~TfrmPlanner() override;

  TPlannerBook& Book() { return book_; }

  TKingCalendar* KingCalendar1;
  TKingLabel* KingLabel1;
  QLabel* lblTitle;
  QPlainTextEdit* Memo1;
  QListWidget* ListBox1;
  QCheckBox* CheckBox1;
  QPushButton* btnToday;
  QPushButton* btnPrevMonth;
  QPushButton* btnNextMonth;
  QPushButton* btnPrevYear;
  QPushButton* btnNextyear;
  QPushButton* btnWholeSeason;
  QPushButton* btnPrint;
  QPushButton* btnPrintScreen;
  QPushButton* btnHelp;
  QPushButton* btnFAQ;
  QPushButton* btnDone;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void KingCalendar1Change();
  void ShowCurrentNote();
  void Memo1Change();
  void CheckBox1Click();
  void EditLabels();
  void ShowTitle();
  void PrintPlanner();

  TPlannerBook book_;
  std::string draggedLabel_;
  bool loadingMemo_ = false;
  bool ready_ = false;
};

// Opens the League Planner of the open league, modally.
void ShowLeaguePlanner();

}  // namespace nrx

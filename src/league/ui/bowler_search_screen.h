// The Bowler Search window: the open league's bowlers in alphabetical order with a
// heading per letter, a letter index that jumps to a letter, and a name box that
// finds a name as it is typed. Picking a bowler gives its ID to the caller. The one
// window is created on first use and kept for the whole run.
#pragma once

#include "screens/ui/screen_frame.h"

#include <array>
#include <string>
#include <string_view>

#include "league/rosters/bowler_search_list.h"

class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTreeWidget;

namespace nrx {

class TfrmAlphaList : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmAlphaList(QWidget* parent = nullptr);

  // Fills the list from the Bowler Search list and sets the caption; with `allowNew`
  // the New Bowler button is offered.
  void Prepare(std::string_view caption, bool allowNew);
  // The chosen bowler's ID; 0 when cancelled, -1 for a new bowler.
  int Result() const { return result_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FillList();
  void SelectLine(int line, bool atTop);
  void btnLetterClick(int group);
  void txtNameEdited();
  void btnSelectClick();
  void btnNewClick();

  QLabel* lblCaption;
  std::array<QPushButton*, kLetterGroups - 1> btnLetter{};
  QLineEdit* txtName;
  QTreeWidget* lisNameBox;
  QPushButton* btnHelp;
  QPushButton* btnFAQ;
  QPushButton* btnNew;
  QPushButton* btnSelect;
  QPushButton* btnDone;
  QLabel* lblHints;
  int result_ = 0;
};

// The one Bowler Search window, created on first use.
TfrmAlphaList& BowlerSearchWindow();
// Deletes the window while Qt still runs (at the application's end and between tests).
void ReleaseBowlerSearchWindow();

// Shows the window modally; returns the chosen bowler ID, 0 when cancelled, -1 when
// the user asked for a new bowler (only offered with `allowNew`).
int ShowBowlerSearch(std::string_view caption, bool allowNew);

}  // namespace nrx

// The past standing sheets: the week's page files the standing sheet saved beside the
// league, listed by week and kind and shown again in the report preview as they were
// printed, without changing the league's current week.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "screens/ui/screen_frame.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace nrx {

// One saved page file: the list entry "IntTo3Digits(999 - n) TAB name TAB date", with
// n the week's two digits and the kind digit of the file name.
struct TPastSheetEntry {
  std::string Entry;
  std::string FileName;
  int Week = 0;
  int Kind = 0;
};

// The league's "<stem>__ss<WW><K>.sss" files in `folder`, by file name. Names are
// matched without regard to case; a name whose last three characters are not digits is
// no page file of the league.
std::vector<TPastSheetEntry> ListPastStandingSheets(const std::filesystem::path& folder,
                                                    const std::string& stem);

class TfrmStandings_Past final : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmStandings_Past(QWidget* parent = nullptr);

  // FileListBox1Change: the list again from the league's folder.
  void RebuildList();
  const std::vector<TPastSheetEntry>& Entries() const { return entries_; }

  QListWidget* lstStandings;
  QLabel* lblHeading;
  QLabel* lblNote;
  QPushButton *btnViewStandings, *btnPrintScreen, *btnDone, *btnHelp, *btnFAQ, *btnUP, *btnDown;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  // The form sees the list's keys first.
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void ViewStandings();
  void MoveSelection(int step);

  std::vector<TPastSheetEntry> entries_;
};

int ShowPastStandingSheets();

}  // namespace nrx

// The forms library: every association form the program prints, by association in a
// tree, previewed blank or with the league's own data where the form allows it. The
// printing is reports/forms/forms_library.h.
#pragma once

#include "league/lifecycle/league_events.h"
#include "screens/ui/screen_frame.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace nrx {

class TfrmFormLib : public TScreenForm {
  Q_OBJECT

 public:
  // `tag` 0: the league's data may be used; 1: the main menu's first page.
  explicit TfrmFormLib(int tag, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void BuildTree();
  int SelectedCode() const;
  void UpdateFormLibOptions(int code);
  void IncludeLeagueClick();
  void PrintClick();

  int tag_ = 0;
  bool showing_ = false;
  QTreeWidget* TreeView1;
  QWidget* Panel1;
  QCheckBox *ckBlackInk, *ck95percent, *ckIncludeLeague, *ckTeamRoster;
  QListWidget* ckOptions;
  QGroupBox* gbxFrontBack;
  QButtonGroup* frontBack_;
  QLabel* lblMailTo;
  QComboBox* lstMailTo;
  QPushButton *btnPrint, *btnDone, *btnHelp, *btnAveChart;
};

// Opens the library modally.
void ShowFormsLibrary(int tag);

// The library as the rosters screen reaches it.
class TFormsLibraryScreens : public virtual TLeagueScreensPort {
 public:
  void ShowFormsLibrary(int tag) override;
};

}  // namespace nrx

// The award results screen: the current week's awards after a fresh award run, one grid
// row per award, by award group tab, for one bowler or all, in one of two orders; from
// it the award list is printed.
#pragma once

#include "screens/ui/screen_frame.h"

#include <QString>

class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTabBar;

namespace nrx {

class TDarizavuGridWidget;

class TfrmAwardRes : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmAwardRes(QWidget* parent = nullptr);

  // The bowler chosen, 0 for all.
  int ChosenBowler() const { return bowler_; }
  // The text of the grid cell of a row (from 1), as the grid fetches it.
  std::string CellText(int zone, int column, int record) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FillSelectors();
  void Refresh();
  void tabGroupChange();
  void cmBowlerClick();
  void ChooseTypedBowler();
  void cmSortByChange();
  void btnPrintAwardsClick();
  void btnPrintFormsClick();
  bool HandleKey(QKeyEvent* e);

  QTabBar* tabGroup;
  QComboBox* cmBowler;
  QComboBox* cmSortBy;
  TDarizavuGridWidget* grdAwardRes;
  QLabel* pnlMessage;
  QLabel* lblFormsNote;
  QPushButton* btnAll;
  QPushButton* btnPrintAwards;
  QPushButton* btnPrintForms;
  QPushButton* btnPrintScreen;
  QPushButton* btnHelp;
  QPushButton* btnFAQ;
  QPushButton* btnDone;
  int bowler_ = 0;
  bool filling_ = false;
};

// Reruns the award engine and shows this week's awards; the modal result.
int ShowAwardResults();

}  // namespace nrx

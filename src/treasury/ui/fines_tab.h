// The "Fines" tab of the weekly fees screen: the fines of the shown team or of one of
// its bowlers, and the panel that adds a fine or changes one.
#pragma once

#include <string>
#include <vector>

#include <QWidget>

#include "treasury/fines.h"
#include "treasury/money_records.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace nrx {

class TFinesTab : public QWidget {
  Q_OBJECT

 public:
  // `teams` and `weeks` are the screen's team and week lists.
  TFinesTab(QComboBox* teams, QComboBox* weeks, QWidget* parent);

  // The screen moved or the tab came up: the bowler list follows the loaded team, the
  // fine list the owner.
  void Sync();
  void RefreshFineList();

 private:
  TFineOwner Owner() const;
  std::string OwnerText() const;
  void FillBowlerList();
  void OpenPanel(const std::string& caption, const char* button, const char* cancel);
  void lstBowlerClick();
  void lstFineDisplayClick();
  void btnNewFineClick();
  void btnEditFineClick();
  void btnRemoveFineClick();
  void btnAddFineClick();
  void edtFineAmtExit();

  QComboBox* teams_;
  QComboBox* weeks_;
  QListWidget* lstBowler = nullptr;
  QListWidget* lstFineDisplay = nullptr;
  QPushButton* btnNewFine = nullptr;
  QPushButton* btnEditFine = nullptr;
  QPushButton* btnRemoveFine = nullptr;
  QGroupBox* pnlNewFine = nullptr;
  QLineEdit* edtFineAmt = nullptr;
  QListWidget* lstFineType = nullptr;
  QPushButton* btnAddFine = nullptr;
  QPushButton* btnCancelFine = nullptr;
  std::vector<std::string> lines_;
  TFineRec work_{};
  // The amount behind the amount field: what the program put there is paid exactly,
  // only typed text is read back.
  std::int64_t amount_ = 0;
  int loadedTeam_ = -1, loadedEntry_ = -1;
  bool filling_ = false;
};

}  // namespace nrx

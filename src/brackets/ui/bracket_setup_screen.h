// Design-A-Bracket: the league's bracket sets, each one's shape on the diagram page and
// its options, edited in place on the open league's bracket block and saved at close.
#pragma once

#include <QPoint>

#include "brackets/bracket_templates.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace nrx {

struct TBracketDef;
class TCellModel;
class TCellView;

class TfrmBracSetup : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmBracSetup(QWidget* parent = nullptr);

  int CurrentSet() const { return set_; }
  void ShowSet(int set);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void ShowScreenHelp() override;
  void done(int result) override;

 private:
  TBracketDef& Def();
  void FillShape();
  void ShapeChanged();
  void PaintRow(int set);
  // The set list wide enough for every heading and cell, a title of full length included.
  void FitSetListWidth();
  void Disable();
  // The money page from the definition: places, fee and the payout table.
  void RefreshFinance();
  void ShowFavourites();
  void ApplyFavourite(int slot);
  void RenameFavourite(int slot);
  void SaveFavourite();
  void FillPayoutMethods();
  void ChoosePayoutMethod(int item);
  void SavePayoutMethod();
  void DeletePayoutMethod();
  void FillRestrictions();
  // A click on the cover over the payout table at `at` (table coordinates) puts the table
  // in use with the cursor on the cell there; leaving it puts it out of use again.
  void EnterPayoutTable(QPoint at);
  void LeavePayoutTable();
  // A description asked for with `title` and `prompt`; false when cancelled.
  bool AskDescription(const char* title, const std::string& prompt, std::string& text);

  QTableWidget* grdBrackets;
  QPushButton *btnAddBracket, *btnDeleteBracket, *btnOK, *btnHelp;
  QLabel *pnlLocked, *lblCantChange, *imBracCustom;
  QTabWidget* pcBracket;
  QWidget *pnlBracketDef, *pnlBasic, *TabFinance;
  QComboBox* cmPlaces;
  QLineEdit* edFee;
  TCellModel* payouts_;
  TCellView* tblBrackets;
  QWidget* TableImage;
  QComboBox *cmGames, *cmBowlers, *cmBracketType, *cmStartGame, *cbTies, *cmBlrTeam;
  QComboBox* cmGame[7] = {};  // cmGame2 .. cmGame6 at 2..6
  QLabel* lblGame[7] = {};
  QCheckBox *ckSTbrackets, *ckEliminator, *cbByes;
  QLineEdit* edBracketTitle;
  QSpinBox *edMaxBrackets, *seMaxEntry;
  QPushButton *btnSave, *btnPrev, *btnNext, *btnSavePayout, *btnDeleteSetup;
  QPushButton* imBrac[3] = {};
  QPushButton* lblDesc[3] = {};
  QLabel* lblPage;
  QComboBox *cmFinance, *cmSex, *cmDivision, *cmSingleTeam;
  QCheckBox *ckSex, *ckDivision;
  QPushButton* imgPreview;
  TBracketTypeList types_;
  TPayoutTemplateList methods_;
  std::vector<std::size_t> shownMethods_;  // cmFinance item k + 1 is methods_ item [k]
  int firstType_ = 0;
  int set_ = 1;
  bool filling_ = false;
};

// The designer, modally.
void ShowBracketSetup();

}  // namespace nrx

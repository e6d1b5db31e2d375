// The standing-sheet setup: which items the sheet prints and in what order for the
// layout being edited (printed sheet, web page, press sheet), each item's places and
// style, the sheet's switches and a live sample of page 1 as the builder draws it.
#pragma once

#include <QImage>

#include "reports/standing/sheet_item_lists.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace nrx {

class TfrmStanding final : public TScreenForm {
  Q_OBJECT

 public:
  // mode 2: opened from the standing sheet's preview, where Preview only closes.
  TfrmStanding(int mode, QWidget* parent = nullptr);

  // The sample of page 1 drawn last.
  const QImage& Sample() const { return sample_; }

  QTabWidget* PageControl1;
  QListWidget *sRawList, *sListBox;
  QPushButton *btnAddItem, *btnDelItem, *btnMoveUP, *btnMoveDown, *btnStyle;
  QGroupBox* GroupBox3;
  QWidget *pnlPlaces, *pnlMisc;
  QLineEdit *edTeamPlaces, *edBlrPlaces, *edPOAplaces, *edStyleNum, *edDescription;
  QCheckBox *chkTeam_AD, *chkBlr_AD;
  QLineEdit *edAboveG, *edAboveS, *edHighScores, *edPlaces, *edAve;
  QCheckBox *ckPressDown, *ckPressByDiv, *ckPressBySex;
  QCheckBox *ckBriefHeadings, *ckForceDefaults;
  QPushButton *btnMsg1, *btnMsg2, *btnMsg3;
  QLineEdit* edMsgCaption;
  QPlainTextEdit* Editor1;
  QLabel* Label1;
  QListWidget* lstStandingTemplates;
  QLineEdit *edFilename, *edDescription2;
  QGroupBox* GroupBox5;
  QPushButton *btnDeleteTemplate, *btnReadP, *btnReadW, *btnReadPS, *btn;
  QLabel *Image1, *lblHints;
  QPushButton *btnOK, *btnPreview, *btnPrint, *btnUser, *btnWeb, *btnPressSheet;

 protected:
  // Every way out stores the layout and writes the league's rules.
  void done(int result) override;

 private:
  void FillItemLists();
  void ListsChanged(int orderedRow, int availableRow);
  void ShowItemOptions();
  void StoreItemOptions();
  void StorePressOptions();
  void SwitchLayoutKind(int layout);
  void StoreLayout();
  void PreviewOrPrint(bool preview);
  void RedrawSample();
  int SelectedCode() const;
  void Leave();
  void BuildTemplatesTab();
  void BuildMessagesTab();
  void ChooseMessage(int box, bool create);
  // Stores the caption and, when the user wants it, the changed text of the box.
  void SaveMessageEdits();
  void ReadTemplateList();
  void NameChanged(const QString& text, QLineEdit* other);

  int mode_;
  bool filling_ = false;
  bool left_ = false;
  int message_ = 1;
  TSheetItemLists lists_;
  QImage sample_;
};

// Opens the setup on the layout the caller loaded (LoadStandingSetup) and answers the
// modal result.
int ShowStandingSheetSetup(int mode);

// The standing sheet's Change Layout opens the setup in mode 2 and builds again.
void InstallStandingSheetSetup();

}  // namespace nrx

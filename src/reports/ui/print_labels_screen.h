// The labels screen: mailing labels, membership cards or gift certificates for the
// bowlers of the list just shown, on a label form chosen from the forms file, with an
// alignment test, margins to adjust and an editor for the forms themselves.
#pragma once

#include "print/setup/label_forms.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace nrx {

class TfrmPrintLBL : public TScreenForm {
  Q_OBJECT

 public:
  // `mode`: 0 mailing labels, 1 membership cards, 2 gift certificates.
  explicit TfrmPrintLBL(int mode, QWidget* parent = nullptr);

  void done(int result) override;

  const TLabelFormRec& CurrentForm() const { return form_; }
  int CurrentRecord() const { return record_; }
  int FormCount() const { return formCount_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void LoadLabelFormList();
  void SelectLabelForm(int record);
  void SelectLabelFormByName(const QString& name);
  void SaveLabelForm(int n);
  void RefreshLabelForm();
  void DrawPaper();
  void RealFieldChanged(QLineEdit* edit, Real48At field);
  void MarginChanged(QLineEdit* edit, Real48At field);
  // Prints the labels, or the alignment test's page; into a PDF file when asked and
  // whenever there is no printer.
  void RunLabels(bool alignmentTest, bool toPdf);
  int& RememberedForm();

  int mode_;
  TLabelFormRec form_;
  int record_ = 0;
  int formCount_ = 0;
  bool changed_ = false, marginsChanged_ = false, refreshing_ = false;

  QComboBox* comLabelType;
  QPushButton* btnCustomize;
  QLabel* PaperImage;
  QLabel *lblAcross, *lblDown, *lblHigh, *lblWide, *lblType, *lblPerPage, *lblHowMany, *lblNumPages,
      *lblWhatPrinter;
  QLineEdit *txtLM, *txtTM;
  QPushButton *btnPrint, *btnPdf, *btnSetup, *btnAlignment, *btnDone, *btnHelp;
  QGroupBox* grpForm;
  QGroupBox *GroupBox4, *GroupBox5;
  QLineEdit *edMessage, *edExpires;
  QCheckBox* chkNoExp;
  QWidget* Panel1;
  QLineEdit *txtHeight, *txtWidth, *txtItemHi, *txtItemWide, *txtItemY, *txtItemX, *txtQtyX,
      *txtQtyY, *txtFormName, *txtStyle;
  QCheckBox* chkLaser;
  QComboBox* listFormClass;
  QPushButton *btnSaveNew, *btnSaveForm, *btnStyles;
};

// Shows the labels screen in `mode` (0 labels, 1 cards, 2 certificates); its result.
int ShowPrintLabels(int mode);
// The preview's Labels (0), Cards (1) and Coupons (2) buttons.
void PrintLabelsFromPreview(int kind);
// The labels screen for every name of the league file in the Bowler Search list's order
// (the address book's Labels button); the rows of the list report last shown are kept.
int ShowPrintLabelsForLeagueNames(int mode);

}  // namespace nrx

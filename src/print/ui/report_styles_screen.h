// "Define Report Styles" / "Select A Report Style": the 160 report styles, their items,
// title, columns across and spacing and size options, with a printed sample.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

#include "print/styles/report_style.h"
#include "print/styles/style_item_list.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace nrx {

class TfrmStyles : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmStyles(int modeAndStyle, QWidget* parent = nullptr);

  int CurrentStyle() const { return style_; }
  int Group() const { return group_; }
  bool Changed() const { return changed_; }
  int Result() const { return tag_; }
  void SelectStyleNumber(int n);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildControls();
  void LoadItemList();
  void FillRawItemList();
  void FillStyleList();
  void ShowStyle();
  void ShowSample();
  bool ConfirmChange();
  bool Locked() const;
  bool PasteAllowed() const;
  void StoreItems();
  void MarkChanged(bool dated);
  void SaveStyles();
  void SwitchGroup(int group);
  void AddItem(bool fromEnter);
  void MoveItem(int delta);
  void SetOption(std::uint8_t bit, bool on);
  void Paste();
  void UndoChanges();
  void ResetToDefault();
  void PrintCatalog();
  TReportStyle& Style();

  int tag_ = 0;
  bool selectMode_ = false;
  int style_ = 1, group_ = 1, base_ = 0, inGroup_ = 1;
  int copied_ = 1;
  bool changed_ = false;
  bool agreed_ = false;
  bool refreshing_ = false;
  std::vector<TStyleListLine> items_;

  QPushButton* SpeedButton1;
  QPushButton* SpeedButton2;
  QPushButton* SpeedButton3;
  QPushButton* SpeedButton4;
  QListWidget* StyleList2;
  QListWidget* RawItemList;
  QListWidget* UsedItemList;
  QPushButton* Addbtn;
  QPushButton* DELbtn;
  QPushButton* ClrBtn;
  QPushButton* UnDoBtn;
  QPushButton* btnUp;
  QPushButton* btnDown;
  QPushButton* btnCopy;
  QPushButton* btnPaste;
  QPushButton* btnLock;
  QPushButton* btnUseThis;
  QPushButton* btnDone;
  QPushButton* btnPrint;
  QPushButton* ResetBtn;
  QLineEdit* Edit1;
  QLineEdit* edtStyleNumber;
  QLineEdit* edtStyleTitle;
  QSpinBox* SpinButton2;
  QCheckBox* ckExpandFields;
  QCheckBox* ckHeading;
  QCheckBox* ckData;
  QLabel* Image1;
  QLabel* lblDate;
  QLabel* Label2;
};

// Opens the screen: 0 or less to define styles, a positive value to select one (the
// style shown first is the value mod 200; the catalog only below 200). The chosen
// style after "Use This", else the value passed in (1 in define mode).
int ShowReportStyles(int modeAndStyle);

// A style's sample as the styles screen shows it: its sample block, its headings and
// sample lines on a strip 8.15 inches wide and `height` inches long, at scale 0.8.
QImage DrawStyleSample(int style, float height, std::uint8_t largePrint,
                       std::uint8_t handicapLeague);

}  // namespace nrx

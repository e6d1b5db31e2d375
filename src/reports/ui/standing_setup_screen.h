// The standing-sheet setup: which items the sheet prints and in what order for the
// layout being edited (printed sheet, web page, press sheet), each item's places and
// style, the sheet's switches and a live sample of page 1 as the builder draws it.
#pragma once

#include <QImage>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/record_image.h"
#include "reports/standing/sheet_item_lists.h"
#include "reports/standing/sheet_pictures.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;
class QPushButton;
class QTabWidget;
class QScrollArea;
class QBoxLayout;
class QToolButton;
class QVBoxLayout;

namespace nrx {

class TOrvBand;
enum class TItemPanel;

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
  QTextEdit* Editor1;
  QLabel* Label1;
  QListWidget* lstStandingTemplates;
  QScrollArea* ScrollBox1;
  QWidget* pnlDesigner;  // the page and its pictures inside the scroll box
  QLabel *Image3, *lblPreview;
  QLabel* pnlWait;  // "Generating Preview..." over the page while it is drawn
  TOrvBand* OrvBand;
  QListWidget* lstGraphics;
  QPushButton *btnAddNew, *btnDelete, *btnZoomIn, *btnZoomOut, *btnPage1, *btnMiddle, *SpeedButton2;
  QPushButton *btnProperties, *btnBringToFront, *btnSendToBack;
  QCheckBox *ckPrinted, *ckWeb, *ckPress;
  // The pictures of the page kind the designer shows, back to front, and their images.
  const std::vector<TPlacedPicture>& Pictures() const { return pictures_; }
  const std::vector<QLabel*>& PictureImages() const { return images_; }
  float DesignerScale() const { return designerScale_; }
  QLineEdit *edFilename, *edDescription2;
  QGroupBox* GroupBox5;
  QPushButton *btnDeleteTemplate, *btnReadP, *btnReadW, *btnReadPS, *btn;
  QLabel *Image1, *lblHints;
  QPushButton *btnOK, *btnPreview, *btnPrint, *btnUser, *btnWeb, *btnPressSheet;
  // The option panels of the selected item and the switches of the Options tab.
  QWidget *pnlMessages, *pnlTeamStandings, *pnlRosters, *pnlBlrList, *pnlAwards;
  QListWidget* lstTeamPlaces;
  QCheckBox *ckTeamLane, *ckTeamHDCP, *ckTeamAve, *ckRheading, *ckRspace;
  QComboBox *cbRosterOrder, *cbSortBy, *cbStats;
  QCheckBox *ckByDivision, *ckBySex, *ckSeparateSubs;
  QCheckBox *ckNational, *ckLocal, *ckSortAwards, *ckAwardStyle, *ckAwardAge;
  QCheckBox *ckDate, *ckColor, *ckPaperSize, *ckStats, *chkUseWeb, *chkUsePrinted;
  QPushButton *LMDShapeLabelButton1, *LMDShapeLabelButton2;
  QPushButton *btnHelp, *btnFAQ, *btnPrintScreen;
  QCheckBox *ckLogo, *ckOmit_Center, *ckWaterMark, *ckWaterMark2;
  QToolButton *imLogo, *imWatermark;
  QPushButton *btnSelectLogo, *btnSelectWatermark;
  QLineEdit *edLogoFile, *edWaterMarkFile;
  QCheckBox *ckMessageIcon, *ckMirror, *ckFlip, *ckMsgWidth;
  QToolButton* imMessageIcon;
  QLineEdit* edMessageIcon;
  QPushButton* btnSelectIcon;
  QPushButton *btnNew, *btnOpen, *btnSave, *btnCut, *btnCopy, *btnPaste, *btnSaveAs, *btnUndo;
  QPushButton *btnWrapAtColumn, *btnWrapAtWindow;
  QLabel *Panel2, *Panel3, *Panel4, *Panel5, *Panel6, *Panel7;
  // The selected item's preview: its style's sample.
  QWidget* pnlPreview;
  QScrollArea* ScrollBox2;
  QLabel* Image2;

 protected:
  // Every way out stores the layout and writes the league's rules.
  void done(int result) override;
  void keyPressEvent(QKeyEvent* e) override;
  // Rows dragged between and within the two item lists.
  bool eventFilter(QObject* watched, QEvent* e) override;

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
  // One file a tab: standing_setup_<tab>_tab.cpp.
  void BuildLayoutTab();
  void BuildTemplatesTab();
  void BuildMessagesTab();
  void ChooseMessage(int box, bool create);
  // Stores the caption and, when the user wants it, the changed text of the box.
  void SaveMessageEdits();
  void ReadTemplateList();
  void NameChanged(const QString& text, QLineEdit* other);
  void BuildDesignerTab();
  void ShowDesignerPage(int pageKind);
  void LoadPagePictures();
  void StorePagePictures();
  void FramePicture(int index);
  void AddPicture(const TPlacedPicture& picture);
  bool OnDesigner() const;
  // The selected item's option panels and the switches they and the Options tab share
  // (standing_setup_item_panels.cpp).
  struct TSheetSwitch {
    QCheckBox* Box;
    std::function<bool()> Get;
    std::function<void(bool)> Set;
    bool Reshow = false;  // the item options are shown again after a click
  };
  void BuildItemPanels(QVBoxLayout* options);
  void BuildOptionsTab();
  void AddSwitch(QCheckBox* box, std::function<bool()> get, std::function<void(bool)> set,
                 bool reshow = false);
  void AddWordSwitch(QCheckBox* box, At<std::uint16_t> field, unsigned bit, bool reshow = false);
  void ShowSwitches();
  // The logo, watermark and bowling-center controls of the Options tab.
  void BuildPictureOptions(QVBoxLayout* box);
  void ShowPictureOptions();
  void LogoSwitched(bool on);
  // The message icon controls of the Edit Messages tab.
  void BuildMessageIcon(QBoxLayout* box);
  // The message editor's tool bar and status panels (standing_setup_message_editor.cpp).
  void BuildEditorBar(QBoxLayout* box);
  void ShowEditorStatus();
  void NewEditorFile();
  void OpenEditorFile();
  // False when the text was not written (cancelled or refused by the disk).
  bool SaveEditorFile();
  bool SaveEditorFileAs();
  bool WriteEditorFile(const QString& file);
  void WrapAtColumn();
  int VisibleColumns() const;
  void ShowItemPreview(int code);
  QImage DrawItemPicture(int code);
  void WatermarkSwitched();
  // A list of choices whose index is stored in a byte of the rules.
  QComboBox* ByteChoice(QWidget* parent, const char* name, const QStringList& items,
                        At<std::uint8_t> field);
  void ShowItemPanel(int code, TItemPanel kind);
  std::vector<TSheetSwitch> switches_;
  void DropRow(QListWidget* target, const QPoint& at);
  // The framed picture: -1 when the band frames none.
  int FramedPicture() const;
  void RestackPicture(bool front);
  void EditPictureProperties();
  void ShowTabHelp();
  QListWidget* dragFrom_ = nullptr;
  int dragRow_ = -1;

  int mode_;
  bool filling_ = false;
  bool left_ = false;
  int message_ = 1;
  QString editorFile_;  // the file the message editor shows; "Untitled" after New
  int pageKind_ = 1;
  float designerScale_ = 0.45f;
  std::vector<TPlacedPicture> pictures_;
  std::vector<QLabel*> images_;
  TSheetItemLists lists_;
  QImage sample_;
};

// Opens the setup on the layout the caller loaded (LoadStandingSetup) and answers the
// modal result.
int ShowStandingSheetSetup(int mode);

// The standing sheet's Change Layout opens the setup in mode 2 and builds again.
void InstallStandingSheetSetup();

}  // namespace nrx

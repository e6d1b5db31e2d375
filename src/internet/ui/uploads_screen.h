// "Internet Uploads and Settings": the week's standings sent to the web service and to
// the league's own sites with one button, and each site's access and page settings.
#pragma once

#include <QString>

#include <array>
#include <string>

#include "internet/internet_settings.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabBar;
class QWidget;

namespace nrx {

// What the upload buttons start; the program's own by default, a test's stand-ins.
class TUploadActions {
 public:
  virtual ~TUploadActions() = default;
  virtual int BuildPackage();
  virtual int UploadPackage();
  virtual bool SendPackage(bool showMessage);
  virtual bool UploadToSite(bool showMessage, int site);
  virtual void PreviewSheet();
  virtual void SetupSheet();
  // The internet settings dialog (e-mail, proxy and firewall), modally.
  virtual void EditInternetSettings();
};

// One copy's edits (the global or the league copy).
struct TCopyEdits {
  QGroupBox* Group = nullptr;
  QGroupBox* Access = nullptr;
  QGroupBox* Pages = nullptr;
  QLineEdit* User = nullptr;
  QLineEdit* Password = nullptr;
  QLineEdit* Host = nullptr;
  QLineEdit* Path = nullptr;
  QSpinBox* PageCount = nullptr;
  QSpinBox* Scale = nullptr;
  QComboBox* Format = nullptr;
  QCheckBox* WeekCode = nullptr;
  QCheckBox* LowerCase = nullptr;
};

class TfrmWebstuff2002a : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmWebstuff2002a(QWidget* parent = nullptr, TUploadActions* actions = nullptr);
  ~TfrmWebstuff2002a() override;

  const TOrvWEBINFO& Settings() const { return info_; }

  QTabBar* webtab = nullptr;
  QWidget* pnlupload = nullptr;
  QWidget* pnlsites = nullptr;
  QGroupBox* grpSite = nullptr;
  QCheckBox* cbsenduploads = nullptr;
  QCheckBox* cbUseGlobalSettings = nullptr;
  QCheckBox* cbUpl_UseProxy = nullptr;
  QCheckBox* cb_wvipfix = nullptr;
  QComboBox* cbRevision = nullptr;
  QLabel* lblId = nullptr;
  QLineEdit* Edid = nullptr;
  TCopyEdits Global, League;
  QLabel* lblGlobalNote = nullptr;
  QLabel* lblLeagueNote = nullptr;
  QPlainTextEdit* memSiteNote = nullptr;
  QPushButton *btnUploadAll = nullptr, *btnUploadWV = nullptr, *btnUploadBC = nullptr,
              *btnUploadms1 = nullptr, *btnUploadms2 = nullptr, *btnUploadaol = nullptr,
              *btnInternetSettings = nullptr, *btnmakedataffile = nullptr,
              *btnPrintScreen = nullptr, *btnHelp = nullptr, *btnFAQ = nullptr, *btnDone = nullptr,
              *btnPreview = nullptr, *btnSetup = nullptr;
  QLabel* lblHints = nullptr;

  void ShowSitePage(int site);
  void SaveSitePage(int site);
  void SaveCurrentPage();
  void ApplyUseFlags();
  void ShowCopyNotes();
  void SetUploadButtonsEnabled(bool enabled);
  bool CheckWebServiceEntries();
  bool CheckSite1Entries();
  bool CheckSite2Entries();
  bool CheckAolEntries();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void done(int result) override;
  void ShowScreenHelp() override;

 private:
  void BuildCopyEdits(TCopyEdits& edits, const char* prefix, const char* title);
  void LoadSiteFields(int site);
  void SaveSiteFields(int site);
  void TabChanged(int tab);
  int ShownSite() const;
  bool CheckOwnSite(int site, const char* name);
  // The web service's upload; the result text for Upload all.
  std::string UploadWebService(bool alone, bool& checked);
  std::string UploadOwnSite(int site, bool alone, bool& checked);
  void RunUpload(void (*body)(TfrmWebstuff2002a&));
  void UploadAllClicked();
  void UploadWVClicked();
  void UploadSiteClicked(int site);
  void InternetSettingsClicked();

  TOrvWEBINFO info_;
  TUploadActions ownActions_;
  TUploadActions* actions_;
  int tab_ = 0;
  bool busy_ = false;
  std::array<bool, 10> kept_{};
  // Which own site the button's upload run is for.
  int runSite_ = 0;
};

// Opens the screen modally.
void ShowInternetUploads();

// Puts "Internet Uploads and Settings" on the page menu.
void PutInternetUploadCommandsOnMenu();

}  // namespace nrx

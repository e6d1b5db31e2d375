#include "internet/ui/uploads_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "foundation/wait_window.h"
#include "internet/internet_endpoints.h"
#include "internet/own_site_uploads.h"
#include "internet/ui/internet_settings_dialog.h"
#include "internet/ui/uploader_window.h"
#include "internet/web_package.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/standing_setups.h"
#include "reports/standing/standing_sheet.h"
#include "reports/ui/standing_setup_screen.h"
#include "screens/menu_commands.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/print_screen_port.h"

namespace nrx {

namespace {

// The site of each tab (none for the upload tab) and its name on the screen.
constexpr int kTabSite[6] = {-1, kSiteWebService, kSiteAssociation, kSiteWeb1, kSiteWeb2, kSiteAol};

std::string SiteName(int site) {
  switch (site) {
    case kSiteWebService:
      return "Wyvale";
    case kSiteAssociation:
      return kAssociationSiteName;
    case kSiteWeb1:
      return "My Site";
    case kSiteWeb2:
      return "My Site2";
    case kSiteAol:
      return "AOL";
    default:
      return "";
  }
}

// The format list's order and the picture format numbers.
constexpr int kFormats[4] = {4, 2, 1, 0};

int FormatIndex(int format) {
  const auto* at = std::find(std::begin(kFormats), std::end(kFormats), format);
  return at == std::end(kFormats) ? 0 : static_cast<int>(at - std::begin(kFormats));
}

std::string Text(const QLineEdit* e) {
  return FromQString(e->text());
}

std::string Cut(std::string text, std::size_t n) {
  if (text.size() > n) text.resize(n);
  return text;
}

QLineEdit* Edit(QWidget* parent, const QString& name, int maxLength) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(maxLength);
  return e;
}

std::string WebAddress() {
  return InternetEndpoints().WebServiceUrl;
}

}  // namespace

int TUploadActions::BuildPackage() {
  return BuildWebPackage();
}
int TUploadActions::UploadPackage() {
  return UploadWebPackage();
}
bool TUploadActions::SendPackage(bool showMessage) {
  return SendWebPackage(showMessage);
}
bool TUploadActions::UploadToSite(bool showMessage, int site) {
  return UploadStandingsToSite(showMessage, site);
}
void TUploadActions::PreviewSheet() {
  PrintStandingSheet(1, 0, 1, 1, 0, 0, 2);
}
void TUploadActions::SetupSheet() {
  LoadStandingSetup(2);
  ShowStandingSheetSetup(3);
}
void TUploadActions::EditInternetSettings() {
  ShowInternetSettings();
}

TfrmWebstuff2002a::TfrmWebstuff2002a(QWidget* parent, TUploadActions* actions)
    : TScreenForm(parent, "Uploading_Standings"), actions_(actions ? actions : &ownActions_) {
  setObjectName("frmWebstuff2002a");
  setWindowTitle("Internet Uploads and Settings");
  ReadInternetSettings(info_);

  auto* layout = new QVBoxLayout(this);
  webtab = new QTabBar(this);
  webtab->setObjectName("webtab");
  for (const char* caption : {" Upload ", " Wyvale ", "", " My Site ", " My Site2 ", " AOL "})
    webtab->addTab(caption);
  webtab->setTabText(2, QString(" ") + kAssociationSiteName + " ");
  layout->addWidget(webtab);

  // The upload panel: what to do, the web sheet's preview and setup.
  pnlupload = new QWidget(this);
  pnlupload->setObjectName("pnlupload");
  auto* up = new QGridLayout(pnlupload);
  auto* memWV = new QPlainTextEdit(pnlupload);
  memWV->setObjectName("memWVInstructions");
  memWV->setReadOnly(true);
  memWV->setPlainText(
      "To send this week's standings to Wyvale, fill in the Wyvale tab with your Wyvale ID#, "
      "user name and password, then click Upload to Wyvale. The whole league travels in one "
      "package; Wyvale publishes standings, statistics and bowler pages from it.");
  auto* memBC = new QPlainTextEdit(pnlupload);
  memBC->setObjectName("memBCInstructions");
  memBC->setReadOnly(true);
  memBC->setPlainText(QString("Standings reach your ") + kAssociationSiteName +
                      " account with the Wyvale upload. Complete both sites' settings.");
  up->addWidget(memWV, 0, 0, 1, 2);
  up->addWidget(memBC, 1, 0, 1, 2);
  up->addWidget(
      new QLabel("To preview and print your\nWEB standing sheet,,, click here --->", pnlupload), 2,
      0);
  btnPreview =
      MakeToolButton(pnlupload, "btnPreview", "Preview", "Preview this report before printing");
  up->addWidget(btnPreview, 2, 1);
  up->addWidget(new QLabel("To setup your WEB\nstanding sheet,,, click here --->", pnlupload), 3,
                0);
  btnSetup = MakeToolButton(pnlupload, "btnSetup", "Setup", "Setup your WEB standing sheet");
  up->addWidget(btnSetup, 3, 1);
  layout->addWidget(pnlupload, 1);

  // The site panel.
  pnlsites = new QWidget(this);
  pnlsites->setObjectName("pnlsites");
  auto* sites = new QVBoxLayout(pnlsites);
  sites->setContentsMargins(0, 0, 0, 0);
  grpSite = new QGroupBox(pnlsites);
  grpSite->setObjectName("grpSite");
  auto* g = new QVBoxLayout(grpSite);
  cbsenduploads = MakeCheckBox(grpSite, "cbsenduploads", "Send uploads");
  cbUseGlobalSettings = MakeCheckBox(grpSite, "cbUseGlobalSettings", "Use Global Settings");
  cbUpl_UseProxy = MakeCheckBox(grpSite, "cbUpl_UseProxy", "Use Proxy Settings");
  cb_wvipfix = MakeCheckBox(grpSite, "cb_wvipfix", "Alternate Location");
  cb_wvipfix->hide();
  cbRevision = new QComboBox(grpSite);
  cbRevision->setObjectName("cbRevision");
  cbRevision->addItems({"Revision 1", "Revision 2"});
  lblId = new QLabel(grpSite);
  lblId->setObjectName("lblId");
  Edid = Edit(grpSite, "Edid", 15);
  Edid->setFixedWidth(200);
  auto* boxes = new QHBoxLayout;
  for (QWidget* w :
       {static_cast<QWidget*>(cbsenduploads), static_cast<QWidget*>(cbUseGlobalSettings),
        static_cast<QWidget*>(cbUpl_UseProxy), static_cast<QWidget*>(cb_wvipfix)})
    boxes->addWidget(w);
  boxes->addStretch(1);
  boxes->addWidget(cbRevision);
  g->addLayout(boxes);
  auto* id = new QHBoxLayout;
  id->addWidget(lblId);
  id->addWidget(Edid);
  id->addStretch(1);
  g->addLayout(id);
  BuildCopyEdits(Global, "Global", "Global Settings");
  BuildCopyEdits(League, "League", "League Settings");
  lblGlobalNote = new QLabel(grpSite);
  lblGlobalNote->setObjectName("lblGlobalNote");
  lblGlobalNote->setWordWrap(true);
  lblLeagueNote = new QLabel(grpSite);
  lblLeagueNote->setObjectName("lblLeagueNote");
  lblLeagueNote->setWordWrap(true);
  auto* copies = new QHBoxLayout;
  const std::pair<QGroupBox*, QLabel*> columns[] = {{Global.Group, lblGlobalNote},
                                                    {League.Group, lblLeagueNote}};
  for (const auto& [group, note] : columns) {
    auto* column = new QVBoxLayout;
    column->addWidget(group, 1);
    note->setMinimumHeight(note->fontMetrics().height() * 3);
    note->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    column->addWidget(note);
    copies->addLayout(column, 1);
  }
  g->addLayout(copies, 1);
  sites->addWidget(grpSite);
  memSiteNote = new QPlainTextEdit(pnlsites);
  memSiteNote->setObjectName("memSiteNote");
  memSiteNote->setReadOnly(true);
  memSiteNote->setMaximumHeight(60);
  memSiteNote->setPlainText(QString("Uploads to ") + kAssociationSiteName +
                            " now travel with the Wyvale upload: complete the settings of both "
                            "sites.");
  sites->addWidget(memSiteNote);
  layout->addWidget(pnlsites, 1);

  // The bottom bar.
  auto* bar = new QGridLayout;
  btnUploadAll = MakeToolButton(this, "btnUploadAll", "Upload All", "Upload to every site in use");
  btnUploadWV =
      MakeToolButton(this, "btnUploadWV", "Upload to Wyvale", "Send the league to Wyvale");
  btnUploadBC = MakeToolButton(this, "btnUploadBC", QString("Upload to ") + kAssociationSiteName,
                               QString("Upload to ") + kAssociationSiteName);
  btnUploadms1 = MakeToolButton(this, "btnUploadms1", "Upload to My Site",
                                "Send the standing sheet to your web site");
  btnUploadms2 = MakeToolButton(this, "btnUploadms2", "Upload to My Site2",
                                "Send the standing sheet to your second web site");
  btnUploadaol = MakeToolButton(this, "btnUploadaol", "Upload to AOL",
                                "Send the standing sheet to your AOL member pages");
  btnInternetSettings =
      MakeToolButton(this, "btnInternetSettings", " Internet", "Proxy and e-mail settings");
  btnmakedataffile =
      MakeToolButton(this, "btnmakedataffile", "Build Data File", "Build the league package only");
  btnPrintScreen = MakeToolButton(this, "btnPrintScreen", "Print Screen", "Print this screen");
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "Help on this tab");
  btnFAQ = MakeToolButton(this, "btnFAQ", "FAQ", "Frequently asked questions");
  btnDone = MakeToolButton(this, "btnDone", "OK", "Save the settings and close");
  QPushButton* row1[] = {btnUploadAll, btnUploadWV,  btnUploadBC,
                         btnUploadms1, btnUploadms2, btnUploadaol};
  QPushButton* row2[] = {
      btnInternetSettings, btnmakedataffile, btnPrintScreen, btnHelp, btnFAQ, btnDone};
  for (int i = 0; i < 6; ++i) {
    bar->addWidget(row1[i], 0, i);
    bar->addWidget(row2[i], 1, i);
  }
  layout->addLayout(bar);
  lblHints = MakeStatusPane("lblHints");
  lblHints->setText("Watch this space for HELP");
  layout->addWidget(lblHints);
  btnmakedataffile->setVisible(Program().DebugMode);

  connect(webtab, &QTabBar::currentChanged, this, [this](int t) { TabChanged(t); });
  connect(cbsenduploads, &QCheckBox::clicked, this, [this] {
    if (!busy_) ApplyUseFlags();
  });
  connect(cbUseGlobalSettings, &QCheckBox::clicked, this, [this] {
    if (!busy_) ShowCopyNotes();
  });
  for (QCheckBox* box : {cbUpl_UseProxy, cb_wvipfix})
    connect(box, &QCheckBox::clicked, this, [this] {
      if (!busy_) SaveCurrentPage();
    });
  connect(btnUploadAll, &QPushButton::clicked, this,
          [this] { RunUpload([](TfrmWebstuff2002a& f) { f.UploadAllClicked(); }); });
  connect(btnUploadWV, &QPushButton::clicked, this,
          [this] { RunUpload([](TfrmWebstuff2002a& f) { f.UploadWVClicked(); }); });
  connect(btnUploadBC, &QPushButton::clicked, this, [] {
    ShowInfo(std::string("Uploading to ") + kAssociationSiteName +
             " directly is no longer necessary: your standings reach your " + kAssociationSiteName +
             " account with the Wyvale upload.");
  });
  const std::pair<QPushButton*, int> own[] = {
      {btnUploadms1, 1}, {btnUploadms2, 2}, {btnUploadaol, 0}};
  for (const auto& [button, site] : own)
    connect(button, &QPushButton::clicked, this, [this, site = site] {
      runSite_ = site;
      RunUpload([](TfrmWebstuff2002a& f) { f.UploadSiteClicked(f.runSite_); });
    });
  connect(btnmakedataffile, &QPushButton::clicked, this, [this] {
    SaveCurrentPage();
    ShowSitePage(kSiteWebService);
    actions_->BuildPackage();
  });
  connect(btnInternetSettings, &QPushButton::clicked, this, [this] { InternetSettingsClicked(); });
  connect(btnPreview, &QPushButton::clicked, this, [this] { actions_->PreviewSheet(); });
  connect(btnSetup, &QPushButton::clicked, this, [this] { actions_->SetupSheet(); });
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { PrintScreenService().ShowPrintScreen(this, "Web Setup"); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { ShowScreenHelp(); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnDone, &QPushButton::clicked, this, [this] { accept(); });

  ApplyUseFlags();
  pnlupload->show();
  pnlsites->hide();
  webtab->setToolTip("General Instructions Tab");
  ApplyHints(this);
  resize(900, 620);
}

TfrmWebstuff2002a::~TfrmWebstuff2002a() = default;

void TfrmWebstuff2002a::BuildCopyEdits(TCopyEdits& e, const char* prefix, const char* title) {
  const QString p(prefix);
  e.Group = new QGroupBox(title, grpSite);
  e.Group->setObjectName("grp" + p);
  auto* v = new QVBoxLayout(e.Group);
  e.Access = new QGroupBox("Access", e.Group);
  e.Access->setObjectName("grp" + p + "Access");
  auto* a = new QGridLayout(e.Access);
  e.User = Edit(e.Access, "ed" + p + "User", 30);
  e.Password = Edit(e.Access, "ed" + p + "Password", 20);
  e.Password->setEchoMode(QLineEdit::Password);
  e.Host = Edit(e.Access, "ed" + p + "Host", 100);
  e.Path = Edit(e.Access, "ed" + p + "Path", 100);
  const std::pair<const char*, QLineEdit*> rows[] = {{"User Name:", e.User},
                                                     {"Password:", e.Password},
                                                     {"Host Name:", e.Host},
                                                     {"Upload Path:", e.Path}};
  int r = 0;
  for (const auto& [caption, edit] : rows) {
    auto* label = new QLabel(caption, e.Access);
    label->setObjectName(edit->objectName() + "Label");
    a->addWidget(label, r, 0);
    a->addWidget(edit, r++, 1);
  }
  a->setRowStretch(r, 1);
  v->addWidget(e.Access);
  e.Pages = new QGroupBox("Page Settings", e.Group);
  e.Pages->setObjectName("grp" + p + "Pages");
  auto* pg = new QGridLayout(e.Pages);
  e.PageCount = new QSpinBox(e.Pages);
  e.PageCount->setObjectName("se" + p + "Pages");
  e.PageCount->setRange(1, 9);
  e.Scale = new QSpinBox(e.Pages);
  e.Scale->setObjectName("se" + p + "Scale");
  e.Scale->setRange(50, 200);
  e.Format = new QComboBox(e.Pages);
  e.Format->setObjectName("cb" + p + "Format");
  e.Format->addItems({"PNG", "GIF", "JPEG", "BMP"});
  e.WeekCode =
      MakeCheckBox(e.Pages, ("cb" + p + "WeekCode").toLatin1().constData(), "Include Week Code");
  e.LowerCase = MakeCheckBox(e.Pages, ("cb" + p + "LowerCase").toLatin1().constData(),
                             "Filenames - Lowercase");
  e.LowerCase->setChecked(true);
  auto* pagesLabel = new QLabel("Pages:", e.Pages);
  pagesLabel->setObjectName("se" + p + "PagesLabel");
  pg->addWidget(pagesLabel, 0, 0);
  pg->addWidget(e.PageCount, 0, 1);
  pg->addWidget(new QLabel("Scale:", e.Pages), 1, 0);
  pg->addWidget(e.Scale, 1, 1);
  pg->addWidget(new QLabel("Format:", e.Pages), 2, 0);
  pg->addWidget(e.Format, 2, 1);
  pg->addWidget(e.WeekCode, 3, 0, 1, 2);
  pg->addWidget(e.LowerCase, 4, 0, 1, 2);
  v->addWidget(e.Pages);
  v->addStretch(1);
}

int TfrmWebstuff2002a::ShownSite() const {
  return tab_ >= 0 && tab_ < 6 ? kTabSite[tab_] : -1;
}

void TfrmWebstuff2002a::TabChanged(int tab) {
  SaveCurrentPage();
  tab_ = tab;
  const int site = ShownSite();
  pnlupload->setVisible(site < 0);
  pnlsites->setVisible(site >= 0);
  // The page first: the boxes still hold the page that was left.
  if (site >= 0) ShowSitePage(site);
  ApplyUseFlags();
  static const char* const kHints[6] = {"General Instructions Tab",
                                        "Click for Wyvale's Settings",
                                        "",
                                        "Click for My Website1's Settings",
                                        "Click for My Website2's Settings",
                                        "Click for AOL's Settings"};
  webtab->setToolTip(tab == 2 ? QString("Click for ") + kAssociationSiteName + "'s Settings"
                              : QString(kHints[std::clamp(tab, 0, 5)]));
  memSiteNote->setVisible(tab == 2);
}

void TfrmWebstuff2002a::ShowSitePage(int site) {
  busy_ = true;
  const tOrvWeb& s = info_.Sites[static_cast<std::size_t>(site)];
  const QString name = ToQString(SiteName(site));
  grpSite->setTitle(name + " Settings");
  cbsenduploads->setText("Send uploads to " + name);
  cbsenduploads->setChecked(s.Use);
  cbUseGlobalSettings->setChecked(s.UseGlobal);
  cbUpl_UseProxy->setChecked(s.UseProxy);
  cbUpl_UseProxy->setVisible(info_.ConnectViaProxy);
  cb_wvipfix->setChecked(info_.UseWVAlternate);
  const bool wv = site == kSiteWebService, association = site == kSiteAssociation,
             aol = site == kSiteAol, own = site == kSiteWeb1 || site == kSiteWeb2;
  cbRevision->setVisible(wv);
  cbRevision->setCurrentIndex(std::clamp<int>(s.Revision, 1, 2) - 1);
  lblId->setVisible(!own);
  Edid->setVisible(!own);
  lblId->setText(aol ? "AOL Screen Name:" : name + " ID#:");
  Edid->setMaxLength(wv ? 6 : association ? 4 : 20);
  for (TCopyEdits* e : {&Global, &League}) {
    e->User->setVisible(wv || own);
    e->Password->setVisible(!aol);
    e->Host->setVisible(own);
    e->Path->setVisible(own || aol);
    for (QLineEdit* edit : {e->User, e->Password, e->Host, e->Path})
      if (auto* label = findChild<QLabel*>(edit->objectName() + "Label"))
        label->setVisible(edit->isVisibleTo(e->Access));
    e->Access->setVisible(!aol || e->Path->isVisibleTo(e->Access));
    e->Pages->setVisible(own || aol);
    e->PageCount->setVisible(false);
    if (auto* label = findChild<QLabel*>(e->PageCount->objectName() + "Label")) label->hide();
  }
  LoadSiteFields(site);
  ShowCopyNotes();
  // The captions changed: the page is laid out again before it is next drawn.
  QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  busy_ = false;
}

void TfrmWebstuff2002a::LoadSiteFields(int site) {
  const tOrvWeb& s = info_.Sites[static_cast<std::size_t>(site)];
  const std::pair<TCopyEdits*, const tSiteUpload*> copies[] = {{&Global, &s.Global},
                                                               {&League, &s.League}};
  for (const auto& [e, c] : copies) {
    e->User->setText(ToQString(c->Login));
    e->Password->setText(ToQString(TrimText(c->Password)));
    e->Host->setText(ToQString(c->Host));
    e->Path->setText(ToQString(c->UploadPath));
    e->WeekCode->setChecked(c->UseWeekCode);
    e->LowerCase->setChecked(c->UseLowerCase);
    e->PageCount->setValue(c->Pages);
    e->Scale->setValue(c->Scale);
    e->Format->setCurrentIndex(FormatIndex(c->GraphicMode));
  }
  Edid->setText(
      ToQString(site == kSiteWebService ? TrimText(Rules().Get(rules::WebLeagueID)) : s.League.ID));
}

void TfrmWebstuff2002a::ShowCopyNotes() {
  const int site = std::max(ShownSite(), 0);
  const bool global = cbUseGlobalSettings->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(League.Group), static_cast<QWidget*>(League.Pages),
                     static_cast<QWidget*>(League.Access)})
    w->setEnabled(!global);
  const QString enter = "To upload your standings you will need to enter your assigned " +
                        ToQString(SiteName(site)) + " ID# and your password.";
  const QString program = "You are currently using the global settings from this program.";
  lblLeagueNote->setText(global ? program : enter);
  lblGlobalNote->setText(global ? enter
                                : "You are currently using the league settings from this program.");
  cbUpl_UseProxy->setChecked(info_.Sites[static_cast<std::size_t>(site)].UseProxy);
}

void TfrmWebstuff2002a::SaveSiteFields(int site) {
  tOrvWeb& s = info_.Sites[static_cast<std::size_t>(site)];
  const std::pair<const TCopyEdits*, tSiteUpload*> copies[] = {{&Global, &s.Global},
                                                               {&League, &s.League}};
  for (const auto& [e, c] : copies) {
    c->Login = Cut(Text(e->User), 30);
    c->Password = Cut(TrimText(Text(e->Password)), 20);
    c->Host = Cut(Text(e->Host), 100);
    c->UploadPath = Cut(Text(e->Path), 100);
    c->UseWeekCode = e->WeekCode->isChecked();
    c->UseLowerCase = e->LowerCase->isChecked();
    c->Pages = static_cast<std::uint8_t>(e->PageCount->value());
    c->Scale = static_cast<std::uint8_t>(e->Scale->value());
    c->GraphicMode =
        static_cast<std::uint8_t>(kFormats[std::clamp(e->Format->currentIndex(), 0, 3)]);
  }
  s.League.ID = Cut(Text(Edid), 15);
}

void TfrmWebstuff2002a::SaveSitePage(int site) {
  tOrvWeb& s = info_.Sites[static_cast<std::size_t>(site)];
  s.Use = cbsenduploads->isChecked();
  s.UseGlobal = cbUseGlobalSettings->isChecked();
  s.UseProxy = cbUpl_UseProxy->isChecked();
  if (site == kSiteWebService) {
    if (OpenLeague().Files.LeagueName != "nothing" && !OpenLeague().Files.LeagueName.empty()) {
      OpenLeague().Rules.Set(rules::WebLeagueID, Cut(Text(Edid), 7));
      WriteLeagueRules();
    }
    s.Revision = static_cast<std::uint8_t>(cbRevision->currentIndex() + 1);
  }
  SaveSiteFields(site);
  info_.UseWVAlternate = cb_wvipfix->isChecked();
  WriteInternetSettings(info_);
}

void TfrmWebstuff2002a::InternetSettingsClicked() {
  SaveCurrentPage();
  actions_->EditInternetSettings();
  // The dialog wrote the same settings files: what it saved is read back, so that
  // leaving this page later does not write the copy held before it opened.
  info_ = TOrvWEBINFO{};
  ReadInternetSettings(info_);
  if (const int site = ShownSite(); site >= 0) ShowSitePage(site);
  ApplyUseFlags();
}

void TfrmWebstuff2002a::SaveCurrentPage() {
  if (const int site = ShownSite(); site >= 0) SaveSitePage(site);
}

void TfrmWebstuff2002a::ApplyUseFlags() {
  if (const int site = ShownSite(); site >= 0)
    info_.Sites[static_cast<std::size_t>(site)].Use = cbsenduploads->isChecked();
  const auto& s = info_.Sites;
  EnableButton(btnUploadWV, s[kSiteWebService].Use);
  EnableButton(btnUploadBC, s[kSiteAssociation].Use);
  EnableButton(btnUploadms1, s[kSiteWeb1].Use);
  EnableButton(btnUploadms2, s[kSiteWeb2].Use);
  EnableButton(btnUploadaol, s[kSiteAol].Use);
  EnableButton(btnUploadAll, std::any_of(s.begin(), s.begin() + kSiteSpare,
                                         [](const tOrvWeb& w) { return w.Use; }));
}

void TfrmWebstuff2002a::SetUploadButtonsEnabled(bool enabled) {
  QPushButton* buttons[10] = {btnUploadAll, btnUploadWV,  btnUploadBC,    btnUploadms1,
                              btnUploadms2, btnUploadaol, btnPrintScreen, btnmakedataffile,
                              btnHelp,      btnDone};
  for (std::size_t i = 0; i < 10; ++i) {
    if (!enabled) {
      kept_[i] = buttons[i]->isEnabled();
      EnableButton(buttons[i], false);
    } else {
      EnableButton(buttons[i], kept_[i]);
    }
  }
}

namespace {

// The copy's edits the site uses.
const TCopyEdits& Used(const TfrmWebstuff2002a& f) {
  return f.cbUseGlobalSettings->isChecked() ? f.Global : f.League;
}

}  // namespace

bool TfrmWebstuff2002a::CheckWebServiceEntries() {
  const TCopyEdits& e = Used(*this);
  bool ok = true;
  if (!cbsenduploads->isChecked()) {
    ShowInfo("You did not indicate that you use Wyvale. Please go setup Wyvale before uploading");
    ok = false;
  } else if (TrimText(Text(Edid)).empty()) {
    ShowInfo(
        "You must enter the Wyvale ID# before uploading. If you have not been assigned an ID# "
        "yet, please visit " +
        WebAddress() + " to receive one.");
    ok = false;
  }
  const std::uint8_t season = Rules().Get(rules::Season);
  if (season == 0 || season > 6) {
    ShowInfo(
        "You must go to the Main tab in General Rules indicate which part of the season your "
        "league belongs.");
    ok = false;
  }
  if (!ok) return false;
  if (TrimText(Text(e.User)).empty()) {
    ShowInfo(
        "You must enter your user name before uploading. If you have not registered, please "
        "visit " +
        WebAddress() + " to receive one.");
    return false;
  }
  if (TrimText(Text(e.Password)).empty()) {
    ShowInfo(
        "You must enter your password before uploading. If you have not registered, please "
        "visit " +
        WebAddress() + " to receive one.");
    return false;
  }
  return true;
}

bool TfrmWebstuff2002a::CheckOwnSite(int, const char* name) {
  const TCopyEdits& e = Used(*this);
  if (!cbsenduploads->isChecked()) {
    ShowInfo(std::string("You did not indicate that you use ") + name + ". Please go setup " +
             name + " before uploading");
    return false;
  }
  if (TrimText(Text(e.User)).empty()) {
    ShowInfo("You must enter your user name before uploading. ");
    return false;
  }
  if (TrimText(Text(e.Password)).empty()) {
    ShowInfo("You must enter your password before uploading.");
    return false;
  }
  if (TrimText(Text(e.Host)).empty()) {
    ShowInfo("You must enter your FTP server address before uploading.");
    return false;
  }
  return true;
}

bool TfrmWebstuff2002a::CheckSite1Entries() {
  return CheckOwnSite(kSiteWeb1, "MySite");
}

bool TfrmWebstuff2002a::CheckSite2Entries() {
  return CheckOwnSite(kSiteWeb2, "MySite2");
}

bool TfrmWebstuff2002a::CheckAolEntries() {
  if (!cbsenduploads->isChecked()) {
    ShowInfo("You did not indicate that you use AOL. Please go setup AOL before uploading");
    return false;
  }
  if (TrimText(Text(Edid)).size() < 2) {
    ShowInfo(
        "You have entered an invalid AOL Screen Name. Please check the assigned screen name and "
        "re-try.");
    return false;
  }
  return true;
}

void TfrmWebstuff2002a::RunUpload(void (*body)(TfrmWebstuff2002a&)) {
  SaveCurrentPage();
  webtab->setEnabled(false);
  SetUploadButtonsEnabled(false);
  webtab->setCurrentIndex(0);
  body(*this);
  SetUploadButtonsEnabled(true);
  webtab->setEnabled(true);
}

std::string TfrmWebstuff2002a::UploadWebService(bool alone, bool& checked) {
  ShowSitePage(kSiteWebService);
  checked = CheckWebServiceEntries();
  if (!checked) {
    webtab->setCurrentIndex(1);
    return {};
  }
  ShowWaitingNow();
  actions_->BuildPackage();
  HideWaiting();
  const bool sent = info_.Sites[kSiteWebService].Revision == 1 ? actions_->SendPackage(alone)
                                                               : actions_->UploadPackage() == 1;
  return sent ? "Wyvale upload successfull! Standings should be available in 5 minutes."
              : "There was a problem uploading to Wyvale";
}

std::string TfrmWebstuff2002a::UploadOwnSite(int site, bool alone, bool& checked) {
  // site: 0 AOL, 1 My Site, 2 My Site2.
  const int index = site == 0 ? kSiteAol : site == 1 ? kSiteWeb1 : kSiteWeb2;
  const int tab = site == 0 ? 5 : site == 1 ? 3 : 4;
  ShowSitePage(index);
  checked = site == 0 ? CheckAolEntries() : site == 1 ? CheckSite1Entries() : CheckSite2Entries();
  if (!checked) {
    webtab->setCurrentIndex(tab);
    return {};
  }
  if (alone) ShowWaitingNow();
  const bool sent = actions_->UploadToSite(alone, site);
  if (alone) HideWaiting();
  const std::string name = SiteName(index);
  return sent ? " " + name + " upload successfull!" : " There was a problem uploading to " + name;
}

void TfrmWebstuff2002a::UploadWVClicked() {
  bool checked = false;
  UploadWebService(true, checked);
}

void TfrmWebstuff2002a::UploadSiteClicked(int site) {
  bool checked = false;
  const std::string text = UploadOwnSite(site, true, checked);
  if (checked) ShowInfo(text);
}

void TfrmWebstuff2002a::UploadAllClicked() {
  std::string text;
  bool checked = true;
  if (info_.Sites[kSiteWebService].Use) text += UploadWebService(false, checked);
  for (int site : {1, 2, 0}) {
    const int index = site == 0 ? kSiteAol : site == 1 ? kSiteWeb1 : kSiteWeb2;
    if (!checked) break;
    if (info_.Sites[static_cast<std::size_t>(index)].Use)
      text += UploadOwnSite(site, false, checked);
  }
  if (!text.empty()) ShowInfo(text);
}

void TfrmWebstuff2002a::keyPressEvent(QKeyEvent* e) {
  const int count = webtab->count();
  switch (e->key()) {
    case Qt::Key_Escape:
      accept();
      return;
    case Qt::Key_PageUp:
      if (webtab->isEnabled())
        webtab->setCurrentIndex((webtab->currentIndex() + count - 1) % count);
      return;
    case Qt::Key_PageDown:
      if (webtab->isEnabled()) webtab->setCurrentIndex((webtab->currentIndex() + 1) % count);
      return;
    default:
      TScreenForm::keyPressEvent(e);
  }
}

void TfrmWebstuff2002a::ShowScreenHelp() {
  static const char* const kTopics[6] = {"Uploading_Standings", "Wyvale_Settings",
                                         "Bowl_com_Settings",   "My_Site_Settings",
                                         "My_Site_Settings",    "AOL_Settings"};
  ShowHelpTopic(kTopics[std::clamp(webtab->currentIndex(), 0, 5)]);
}

void TfrmWebstuff2002a::done(int result) {
  SaveCurrentPage();
  TScreenForm::done(result);
}

void ShowInternetUploads() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmWebstuff2002a form(QApplication::activeWindow());
  QApplication::restoreOverrideCursor();
  form.exec();
}

void PutInternetUploadCommandsOnMenu() {
  SetMenuCommand(kPageInternetHelp, 10,
                 LeagueCommand("Internet Uploads and Settings",
                               "Send the week's standings to Wyvale and your own web sites", [] {
                                 ShowInternetUploads();
                                 return 0;
                               }));
}

}  // namespace nrx

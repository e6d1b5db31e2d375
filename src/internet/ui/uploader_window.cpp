#include "internet/ui/uploader_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/file_names.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "internet/internet_endpoints.h"
#include "internet/internet_settings.h"
#include "internet/web_package.h"
#include "league/records/owner_record.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

TfrmWVDotCom* window = nullptr;

// What a step's worker thread shows: the progress goes to the window's bar, Abort
// reaches the transfer through the library's progress calls.
class TStepView final : public TTransferView {
 public:
  TStepView(std::shared_ptr<std::atomic<bool>> cancel, std::uint64_t ticket)
      : cancel_(std::move(cancel)), ticket_(ticket) {}
  void SetAction(std::string_view) override {}
  void Log(std::string_view) override {}
  void SetProgress(int percent) override;
  bool CancelRequested() override { return cancel_->load(); }

 private:
  std::shared_ptr<std::atomic<bool>> cancel_;
  std::uint64_t ticket_;
};

std::uint64_t currentTicket = 0;

// Runs on the user-interface thread for the step of `ticket`, when it is still the
// step the window waits for.
template <class F>
void OnUiThread(std::uint64_t ticket, F f) {
  QMetaObject::invokeMethod(
      qApp,
      [ticket, f = std::move(f)] {
        if (window && ticket == currentTicket) f(*window);
      },
      Qt::QueuedConnection);
}

void TStepView::SetProgress(int percent) {
  if (cancel_->load()) return;
  OnUiThread(ticket_, [percent](TfrmWVDotCom& w) { w.ShowProgress(percent, 100, false); });
}

void ServiceQueue() {
  QApplication::processEvents();
}

void WaitUntil(const std::function<bool()>& done) {
  while (!done())
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

QPushButton* RedButton(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  QFont f = b->font();
  f.setBold(true);
  b->setFont(f);
  b->setStyleSheet("color: red");
  return b;
}

}  // namespace

TfrmWVDotCom::TfrmWVDotCom(QWidget* parent) : TScreenForm(parent) {
  setObjectName("frmWVDotCom");
  setWindowTitle(QString("Wyvale & ") + kAssociationSiteName + " Uploader");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("Progress:", this));
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setTextVisible(false);
  row->addWidget(ProgressBar1, 1);
  btnAbort = RedButton(this, "btnAbort", "Abort");
  btnClose = RedButton(this, "btnClose", "Close");
  btnClose->hide();
  row->addWidget(btnAbort);
  row->addWidget(btnClose);
  layout->addLayout(row);
  memStatus = new QPlainTextEdit(this);
  memStatus->setObjectName("memStatus");
  memStatus->setReadOnly(true);
  memStatus->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  layout->addWidget(memStatus, 1);
  resize(480, 320);
  connect(btnAbort, &QPushButton::clicked, this, [this] { Abort(); });
  connect(btnClose, &QPushButton::clicked, this, [this] { CloseClicked = true; });
  cancel_ = std::make_shared<std::atomic<bool>>(false);
}

TfrmWVDotCom::~TfrmWVDotCom() {
  StopSteps();
}

void TfrmWVDotCom::StopSteps() {
  cancel_->store(true);
  ++currentTicket;
  for (std::thread& t : threads_)
    if (t.joinable()) t.join();
  threads_.clear();
}

void TfrmWVDotCom::Abort() {
  // The step under way is abandoned: its end, should it still come, finds another ticket.
  cancel_->store(true);
  ++currentTicket;
  Success = false;
  Done = true;
}

void TfrmWVDotCom::closeEvent(QCloseEvent* e) {
  // No title-bar close: the run ends through Abort or Close.
  e->ignore();
}

void TfrmWVDotCom::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) return e->ignore();
  TScreenForm::keyPressEvent(e);
}

void TfrmWVDotCom::AddStatusLine(const std::string& text) {
  memStatus->appendPlainText(ToQString(text));
}

void TfrmWVDotCom::ShowProgress(int position, int maximum, bool begin) {
  if (begin) ProgressBar1->setMaximum(maximum);
  if (ProgressBar1->maximum() < position) ProgressBar1->setMaximum(std::max(position, 100));
  ProgressBar1->setValue(position);
}

TWVConnection TfrmWVDotCom::Connection() const {
  TWVConnection c;
  c.ServiceUrl = InternetEndpoints().WebServiceUrl;
  c.UserAgent = UserAgent;
  c.UseProxy = Net.UseProxy;
  c.ProxyAddress = Net.ProxyAddress;
  c.ProxyPort = Net.ProxyPort;
  return c;
}

void TfrmWVDotCom::StartStep(std::function<void(tWVResponse&, TTransferView*)> work,
                             void (TfrmWVDotCom::*end)(const tWVResponse&)) {
  const std::uint64_t ticket = ++currentTicket;
  ticket_ = ticket;
  std::shared_ptr<std::atomic<bool>> cancel = cancel_;
  threads_.emplace_back([ticket, cancel, work = std::move(work), end] {
    TStepView view(cancel, ticket);
    tWVResponse reply;
    work(reply, &view);
    if (cancel->load()) return;
    OnUiThread(ticket, [reply, end](TfrmWVDotCom& w) { (w.*end)(reply); });
  });
}

void TfrmWVDotCom::StartAccountCheckStep() {
  AddStatusLine("Validating Wyvale Account");
  ServiceQueue();
  StartStep([c = Connection(), login = Net.Login, password = Net.Password](
                tWVResponse& r, TTransferView* v) { RunAccountCheck(c, login, password, r, v); },
            &TfrmWVDotCom::AccountCheckDone);
}

bool TfrmWVDotCom::CheckFailed(const tWVResponse& reply) {
  if (!reply.Failed) return false;
  AddStatusLine(WVErrorLine(reply));
  LastError = reply.Message;
  ServiceQueue();
  Done = true;
  return true;
}

void TfrmWVDotCom::AccountCheckDone(const tWVResponse& reply) {
  if (CheckFailed(reply)) return;
  AddStatusLine("Wyvale account validated for access");
  UserID = std::to_string(reply.Number);
  if (ShowDetails) AddStatusLine("WVDBID=" + UserID);
  StartLeagueCheckStep();
}

void TfrmWVDotCom::StartLeagueCheckStep() {
  AddStatusLine("Validating account for league access");
  ServiceQueue();
  StartStep([c = Connection(), user = UserID, league = Net.LeagueID](
                tWVResponse& r, TTransferView* v) { RunLeagueCheck(c, user, league, r, v); },
            &TfrmWVDotCom::LeagueCheckDone);
}

void TfrmWVDotCom::LeagueCheckDone(const tWVResponse& reply) {
  if (CheckFailed(reply)) return;
  AddStatusLine("Access to upload league granted");
  if (ShowDetails) AddStatusLine("Result=" + std::to_string(reply.Number));
  ServiceQueue();
  StartUploadStep();
}

void TfrmWVDotCom::StartUploadStep() {
  AddStatusLine("Sending League");
  ServiceQueue();
  TWVUpload upload;
  upload.Account.Port = 21;
  upload.Account.Host = SplitFtpHost(Net.FtpHost, upload.Account.Port);
  upload.Account.User = Net.FtpUser;
  upload.Account.Password = Net.FtpPassword;
  upload.Account.Passive = Net.Passive;
  upload.Account.PlainLogin = InternetEndpoints().PlainLogins;
  upload.LocalFile = LocalFile;
  upload.RemoteTempPath = RemoteTempName;
  StartStep([upload](tWVResponse& r, TTransferView* v) { RunLeagueUpload(upload, r, v); },
            &TfrmWVDotCom::UploadDone);
}

void TfrmWVDotCom::UploadDone(const tWVResponse& reply) {
  if (reply.Failed) {
    AddStatusLine(WVErrorLine(reply));
    LastError = reply.Message;
  } else {
    AddStatusLine("Completed with Success");
    ServiceQueue();
    Success = true;
  }
  Done = true;
}

void TfrmWVDotCom::StartMailSendStep(const TWVMail& mail) {
  StartStep([mail](tWVResponse& r, TTransferView* v) { RunMailSend(mail, r, v); },
            &TfrmWVDotCom::MailSent);
}

void TfrmWVDotCom::MailSent(const tWVResponse& reply) {
  if (reply.Failed) {
    // A mail that did not go is never logged as done.
    AddStatusLine(WVErrorLine(reply));
    LastError = reply.Message;
  } else {
    AddStatusLine("Completed");
  }
  ServiceQueue();
}

TfrmWVDotCom* UploaderWindow() {
  return window;
}

int RunWebServiceUpload(bool showDetails, const fs::path& localFile,
                        const std::string& remoteTempName, const std::string& installationNumber,
                        const std::string& versionText) {
  if (!window) window = new TfrmWVDotCom(QApplication::activeWindow());
  TfrmWVDotCom& w = *window;
  w.Success = w.Done = w.CloseClicked = false;
  w.UserID.clear();
  w.LastError.clear();
  w.Result = -1;
  w.ShowDetails = showDetails;
  w.LocalFile = localFile;
  w.RemoteTempName = remoteTempName;
  w.memStatus->clear();
  w.show();

  TOrvWEBINFO settings;
  ReadInternetSettings(settings);
  const tOrvWeb& site = settings.Sites[kSiteWebService];
  w.AddStatusLine(site.UseGlobal ? "Using Global Settings" : "Using Local Settings");
  const tSiteUpload& account = site.Chosen();
  TNetRecord& net = w.Net;
  net = TNetRecord{};
  net.Login = account.Login;
  net.Password = account.Password;
  net.LeagueID = account.ID;
  w.AddStatusLine("WV League ID=" + net.LeagueID);
  // The password stays out of the log even with the details shown.
  if (showDetails) w.AddStatusLine("Username=" + net.Login);
  const TInternetEndpoints& e = InternetEndpoints();
  net.FtpHost = e.WebServiceFtpHost;
  net.FtpUser = e.WebServiceUploadLogin;
  net.FtpPassword = e.WebServiceUploadPassword;
  net.UseProxy = settings.ConnectViaProxy;
  net.Passive = settings.FTPPassive;
  if (net.UseProxy) {
    w.AddStatusLine("Using Proxy");
    net.ProxyPort = settings.HTTPProxyPort;
    net.ProxyAddress = settings.HTTPProxyAddress;
  } else {
    w.AddStatusLine("Not Using Proxy");
    net.ProxyPort = 80;
    net.ProxyAddress.clear();
  }
  w.AddStatusLine("Port=" + std::to_string(net.ProxyPort));
  w.AddStatusLine("Address=" + net.ProxyAddress);
  w.AddStatusLine(net.UseProxy ? "Proxy Use=true" : "Proxy Use=false");
  w.AddStatusLine(net.Passive ? "Passive Transfer=true" : "Passive Transfer=false");
  w.UserAgent = "Orv Software Report Upldrv2[" + installationNumber + "]/" + versionText;

  w.btnAbort->show();
  w.btnClose->hide();
  ServiceQueue();
  w.StartAccountCheckStep();
  WaitUntil([] { return !window || window->Done; });
  if (!window) return 0;
  w.raise();
  w.btnAbort->hide();
  w.btnClose->show();
  ServiceQueue();
  if (w.Success) {
    ShowInfoTimed("Transfer Completed", 5);
    w.Result = 1;
  } else {
    ShowInfoTimed("Transfer Unsucessful. See log for details: " + w.LastError, 15);
    w.Result = 0;
  }
  WaitUntil([] { return !window || window->Success || window->CloseClicked; });
  if (!window) return 0;
  w.hide();
  return w.Result;
}

void FreeUploaderObjects() {
  delete window;
  window = nullptr;
}

int UploadWebPackage() {
  const std::string prefix = MakePackagePrefix();
  const fs::path folder = WebTempFolder();
  int result = 0;
  try {
    result = RunWebServiceUpload(
        Program().DebugMode, folder / (prefix + "Finalx00.zip"), prefix + "Finalx00.cur",
        std::to_string(OwnerRecord().Get(owner::InstallationNumber)), ProgramVersionText());
  } catch (...) {
    FreeUploaderObjects();
    DeletePrefixedFiles(folder, prefix);
    throw;
  }
  FreeUploaderObjects();
  // They hold personal data and the association's password.
  DeletePrefixedFiles(folder, prefix);
  return result;
}

}  // namespace nrx

// The window that sends the league package to the web service: the account check, the
// league check and the upload run one after another, each on a worker thread, while the
// window logs what happens and keeps Abort in reach. After a failure it waits for
// Close; after a success it closes itself.
#pragma once

#include <QPointer>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "internet/web_service_protocol.h"
#include "screens/ui/screen_frame.h"

class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace nrx {

// The name the association's standings site goes by on the screens.
inline constexpr const char* kAssociationSiteName = "Bowl.com";

// The window's connection values.
struct TNetRecord {
  std::string LeagueID;
  std::string Login;
  std::string Password;
  std::uint16_t ProxyPort = 80;
  std::string ProxyAddress;
  bool UseProxy = false;
  bool Passive = true;
  std::string FtpHost;
  std::string FtpUser;
  std::string FtpPassword;
};

class TfrmWVDotCom : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmWVDotCom(QWidget* parent = nullptr);
  ~TfrmWVDotCom() override;

  void AddStatusLine(const std::string& text);
  void ShowProgress(int position, int maximum, bool begin);
  void AccountCheckDone(const tWVResponse& reply);
  void LeagueCheckDone(const tWVResponse& reply);
  void UploadDone(const tWVResponse& reply);
  // The end of the mail step: "Completed", or its error line. The run goes on as it was.
  void MailSent(const tWVResponse& reply);

  void StartAccountCheckStep();
  void StartLeagueCheckStep();
  void StartUploadStep();
  // Sends one plain mail on a worker thread (no step of the package upload sends one).
  void StartMailSendStep(const TWVMail& mail);

  // The run state of one upload.
  TNetRecord Net;
  bool ShowDetails = false;
  std::filesystem::path LocalFile;
  std::string RemoteTempName;
  std::string UserAgent;
  std::string UserID;
  std::string LastError;
  bool Success = false;
  bool Done = false;
  bool CloseClicked = false;
  int Result = -1;  // -1 running, 1 sent, 0 failed

  QPlainTextEdit* memStatus = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* btnAbort = nullptr;
  QPushButton* btnClose = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // Runs the work on a worker thread with copies of its inputs; its end comes back to
  // `end` on this thread unless Abort or the window's end has come in between.
  void StartStep(std::function<void(tWVResponse&, TTransferView*)> work,
                 void (TfrmWVDotCom::*end)(const tWVResponse&));
  TWVConnection Connection() const;
  // A failed check ends the run with its error line; true then.
  bool CheckFailed(const tWVResponse& reply);
  void Abort();
  void StopSteps();

  std::uint64_t ticket_ = 0;
  std::shared_ptr<std::atomic<bool>> cancel_;
  std::vector<std::thread> threads_;
};

// Sends one package: `localFile` goes up under `remoteTempName` and is renamed to its
// own name when complete. Returns with the result (1 sent, 0 failed); the objects stay
// until FreeUploaderObjects.
int RunWebServiceUpload(bool showDetails, const std::filesystem::path& localFile,
                        const std::string& remoteTempName, const std::string& installationNumber,
                        const std::string& versionText);
// Frees the window and what the run kept, ending a step still under way.
void FreeUploaderObjects();
// The window of the run, while there is one.
TfrmWVDotCom* UploaderWindow();

// Sends the built package through the window: 1 sent, 0 failed. The package's files
// are deleted afterwards either way.
int UploadWebPackage();

}  // namespace nrx

// The transfer window as the update check and the support links use it: shown with a
// heading and a title for the length of a job, its view (transfer_engine.h) taking the
// steps, the log and Cancel. Installed by the screens; without one the jobs run unseen.
#pragma once

#include <string_view>

#include "internet/transfer_engine.h"

namespace nrx {

class TransferWindowPort {
 public:
  virtual ~TransferWindowPort() = default;
  // Shows the window for a new job (log cleared, Cancel not pressed); the view stays
  // valid until Hide.
  virtual TTransferView* Show(std::string_view header, std::string_view process) = 0;
  virtual void Hide() = 0;
};

// Installs the window (not owned); nullptr: none.
void SetTransferWindowPort(TransferWindowPort* port);
TransferWindowPort* TransferWindow();

// Shows the installed window for one job and hides it again when dropped.
class TTransferJob {
 public:
  TTransferJob(std::string_view header, std::string_view process);
  ~TTransferJob();
  TTransferJob(const TTransferJob&) = delete;
  TTransferJob& operator=(const TTransferJob&) = delete;
  TTransferView* View() const { return view_; }
  // Cancel was pressed during the job (remembered after Hide).
  bool Cancelled() const { return cancelled_ || (view_ && view_->CancelRequested()); }
  void Hide();

 private:
  TransferWindowPort* port_;
  TTransferView* view_ = nullptr;
  bool cancelled_ = false;
};

}  // namespace nrx

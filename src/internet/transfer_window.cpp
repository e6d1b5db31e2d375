#include "internet/transfer_window.h"

namespace nrx {

namespace {
TransferWindowPort* g_window = nullptr;
}  // namespace

void SetTransferWindowPort(TransferWindowPort* port) {
  g_window = port;
}

TransferWindowPort* TransferWindow() {
  return g_window;
}

TTransferJob::TTransferJob(std::string_view header, std::string_view process)
    : port_(TransferWindow()) {
  if (port_) view_ = port_->Show(header, process);
}

TTransferJob::~TTransferJob() {
  Hide();
}

void TTransferJob::Hide() {
  cancelled_ = Cancelled();
  if (port_) port_->Hide();
  port_ = nullptr;
  view_ = nullptr;
}

}  // namespace nrx

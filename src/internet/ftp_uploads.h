// The FTP uploads of the transfer window: page pictures to one of the league's own
// sites, each step shown on the window and written to its log.
#pragma once

#include <string>

#include "internet/transfer_engine.h"

namespace nrx {

struct TFtpAccount {
  std::string Host;
  unsigned Port = 21;
  std::string User;
  std::string Password;
  bool Passive = true;
  std::string RemotePath;
};

// Uploads each file of `fileList` (local paths separated by ";", at most 255) under its
// file name, lower-cased with `lowerCase`, else upper-cased, logging on and off for
// each. "1" when all went, else the text of the last failure.
std::string UploadSiteFiles(const std::string& siteName, const std::string& fileList,
                            bool lowerCase, const TFtpAccount& account, TTransferView* view);

}  // namespace nrx

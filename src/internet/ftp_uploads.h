// The FTP uploads of the transfer window: a report file to the web service, and page
// pictures to one of the league's own sites, each step shown on the window and written
// to its log.
#pragma once

#include <filesystem>
#include <string>

#include "internet/internet_settings.h"
#include "internet/transfer_engine.h"

namespace nrx {

// Uploads a report file to the web service under a temporary name, renamed to the
// local file's name when it is all there. When that fails: an error mail to the maker,
// a retry through the fallback account of the maker's main web host (the file stays
// under its temporary name), a notification of the service, and, when still failing, a
// mail of the file itself. "Success" or what went wrong.
std::string FtpUploadReport(const std::filesystem::path& localFile, const std::string& remoteName,
                            const TFtpAccount& account, const TOrvWEBINFO& settings,
                            TTransferView* view);

// Uploads each file of `fileList` (local paths separated by ";", at most 255) under its
// file name, lower-cased with `lowerCase`, else upper-cased, logging on and off for
// each. "1" when all went, else the text of the last failure.
std::string UploadSiteFiles(const std::string& siteName, const std::string& fileList,
                            bool lowerCase, const TFtpAccount& account, TTransferView* view);

}  // namespace nrx

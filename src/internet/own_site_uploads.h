// The week's web standing sheet sent page by page, as pictures, to the league's own web
// space: AOL member pages or one of two sites reached by FTP.
#pragma once

#include <string>

#include "internet/internet_settings.h"
#include "internet/transfer_engine.h"

namespace nrx {

// What one upload works with, from the site's chosen copy of its settings.
struct TSiteWork {
  std::string Host;
  std::string User;
  std::string Password;
  std::string RemoteFolder;
  bool LowerCase = false;
  int PictureFormat = 0;
  int Scale = 100;
  bool WeekCode = false;
  bool UseProxy = false;
};

// The AOL form logs on anonymously with the screen name and the members' mail domain
// as its password, into "/" and the upload path.
TSiteWork CopySiteSettings(const tSiteUpload& copy, bool aolForm, bool useProxy);

// The long text of an AOL refusal for a status beginning "Error 141.fi"; any other
// status as it is.
std::string AolStatusText(const std::string& status);

// Site 0 AOL, 1 the first own site, 2 the second. True when every page went; a sheet
// of no pages sends nothing and is a failure. The pictures are deleted afterwards.
bool UploadStandingsToSite(bool showMessage, int site);

}  // namespace nrx

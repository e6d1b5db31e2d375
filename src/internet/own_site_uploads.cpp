#include "internet/own_site_uploads.h"

#include <cstdio>
#include <system_error>

#include "foundation/message_dialog.h"
#include "foundation/text_numbers.h"
#include "internet/ftp_uploads.h"
#include "internet/internet_endpoints.h"
#include "internet/transfer_window.h"
#include "internet/web_package.h"
#include "internet/web_service_protocol.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx {

namespace fs = std::filesystem;

TSiteWork CopySiteSettings(const tSiteUpload& copy, bool aolForm, bool useProxy) {
  TSiteWork work;
  work.Host = copy.Host;
  work.User = copy.Login;
  if (aolForm) {
    work.Password = copy.ID + "@" + InternetEndpoints().AolMailDomain;
    work.RemoteFolder = "/" + copy.UploadPath;
  } else {
    work.Password = copy.Password;
    work.RemoteFolder = copy.UploadPath;
  }
  work.LowerCase = copy.UseLowerCase;
  work.PictureFormat = copy.GraphicMode;
  work.Scale = copy.Scale;
  work.WeekCode = copy.UseWeekCode;
  work.UseProxy = useProxy;
  return work;
}

std::string AolStatusText(const std::string& status) {
  if (status.substr(0, 12) != "Error 141.fi") return status;
  return "Error 141.fi - You must be signed into AOL on this machine using the screen name "
         "entered to upload. Permission denied.";
}

bool UploadStandingsToSite(bool showMessage, int site) {
  TOrvWEBINFO settings;
  ReadInternetSettings(settings);
  const int index = site == 0 ? kSiteAol : site == 1 ? kSiteWeb1 : kSiteWeb2;
  const tOrvWeb& chosen = settings.Sites[static_cast<std::size_t>(index)];
  const TSiteWork work = CopySiteSettings(chosen.Chosen(), site == 0, chosen.UseProxy);

  const TLeagueRules& r = Rules();
  std::string name = TrimText(r.Get(rules::LeagueName));
  if (work.WeekCode) name += "-w" + std::to_string(r.Get(rules::CurrentWeek)) + "-";
  const fs::path folder = WebTempFolder();
  std::error_code ec;
  fs::create_directories(folder, ec);
  DeletePrefixedFiles(folder, TrimText(r.Get(rules::LeagueName)));
  const fs::path base = folder / name;
  const int pages = SaveStandingSheetPictures(base, work.PictureFormat, work.Scale);

  TFtpAccount account;
  account.Port = work.UseProxy ? settings.FTPProxyPort : 21;
  account.Passive = work.UseProxy ? settings.FTPPassive : true;
  account.Host = SplitFtpHost(work.Host, account.Port);
  account.User = work.User;
  account.Password = work.Password;
  account.RemotePath = work.RemoteFolder;
  account.PlainLogin = settings.FTPPlainLogin;
  std::string status = "1";
  if (pages < 1) status = "There is no standing sheet page to upload.";
  if (pages >= 1) {
    // The transfer window keeps the program alive and takes Cancel.
    TTransferJob job("Uploading Standings", "Sending the standing sheet to your site");
    for (int page = 1; page <= pages && status == "1"; ++page) {
      char number[8];
      std::snprintf(number, sizeof number, "%02d", page % 100);
      // The pictures are written in lower case.
      const fs::path file =
          FindFileAnyCase(base.string() + number + PictureExtension(work.PictureFormat));
      status = UploadSiteFiles("", file.string(), work.LowerCase, account, job.View());
    }
  }
  DeletePrefixedFiles(folder, TrimText(r.Get(rules::LeagueName)));
  if (status != "1") {
    ShowInfo(site == 0 ? AolStatusText(status) : status);
    return false;
  }
  if (showMessage) ShowInfo("Standings successfully uploaded to Your Site!");
  return true;
}

}  // namespace nrx

#include "internet/kiosk_update.h"

#include <fmt/format.h>

#include <system_error>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "internet/data_export.h"
#include "internet/internet_endpoints.h"
#include "internet/kiosk_copy.h"
#include "internet/zip_form.h"
#include "league/files/league_files.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "reports/standing/standing_sheet.h"
#include "settings/program_settings.h"

namespace nrx {

namespace fs = std::filesystem;

void TKioskUpdateSteps::BuildStandingPage(int kind) {
  PrintStandingSheet(1, 0, 1, 1, 1, 0, kind);
}

void TKioskUpdateSteps::WriteKioskMessage(int minutesBefore, int duration) {
  nrx::WriteKioskMessage(minutesBefore, duration);
}

int TKioskUpdateSteps::CopyFilesToKiosks(const std::string& masks, const fs::path& workFolder,
                                         char prefix) {
  return nrx::CopyFilesToKiosks(masks, workFolder, prefix);
}

fs::path KioskPageFile(const fs::path& stem, int week, int page) {
  return fs::path(stem.string() + fmt::format("__ss{:02d}{}.sss", week, page));
}

fs::path KioskStagingFolder() {
  const fs::path named = InternetEndpoints().KioskStagingFolder;
  if (named.empty()) return Program().ProgramFolder / "newstuff";
  return named.is_absolute() ? named : Program().ProgramFolder / named;
}

void UpdateKiosks(bool ask, TKioskUpdateSteps& steps) {
  if (NoLeagueOpen()) return;
  const fs::path stem = OpenLeague().Files.Stem;
  Close_League();
  TKeepZipFormOpen keepOpen;
  const TProgramSettings& s = ProgramSettings();
  if (!s.KioskExportEnabled &&
      (!ask || ShowDialog("Kiosk export is disabled.\r\nAttempt to update kiosks anyway?",
                          kKindQuestion, kBtnYes | kBtnNo) != kResultYes))
    return;
  const int week = Rules().Get(rules::CurrentWeek);
  std::error_code ec;
  for (int page = 1; page <= 3; ++page) fs::remove(KioskPageFile(stem, week, page), ec);
  for (int page = 1; page <= 3; ++page) steps.BuildStandingPage(page);
  steps.WriteKioskMessage(s.KioskMinutesBefore, s.KioskDuration);
  const fs::path staging = KioskStagingFolder();
  const std::string league = stem.string();
  const std::string system = Program().SystemFolder.string() + "/";
  steps.CopyFilesToKiosks(league + ".TXT", staging, 'D');
  steps.CopyFilesToKiosks(league + ".*;" + league + "__ss*.sss", staging, 'B');
  steps.CopyFilesToKiosks(system + "nrx2k4.*;" + system + "*.png;" +
                              (Program().ProgramFolder / "orv*.dll").string() + ";",
                          staging, 'B');
}

void UpdateKiosks(bool ask) {
  TKioskUpdateSteps steps;
  UpdateKiosks(ask, steps);
}

}  // namespace nrx

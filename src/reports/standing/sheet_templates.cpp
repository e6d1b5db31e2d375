#include "reports/standing/sheet_templates.h"

#include <algorithm>
#include <system_error>

#include "foundation/damaged_file.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/standing_setups.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

bool Confirmed(const std::string& question) {
  return ShowDialog(question, kKindQuestion, kBtnYes | kBtnNo) == kResultYes;
}

std::string LoadQuestion(int n) {
  const char* which = n == 2   ? "WEB standing sheet"
                      : n == 3 ? "Press Sheet"
                               : "PRINTED standing sheet";
  return std::string("Are you sure you want to load the template? It will replace your existing ") +
         which + " setup.";
}

}  // namespace

fs::path StandingTemplateFile(std::string_view layoutName) {
  return Program().StandingSheetTemplatesFolder / ("n2k4_" + TrimText(layoutName) + ".sst");
}

bool ResolveStandingTemplate(std::string_view typed, fs::path& file) {
  const std::string name = TrimText(typed);
  if (name.empty()) return false;
  const fs::path given(name);
  if (given.is_absolute() || given.has_root_name() || given.has_root_directory()) return false;
  std::error_code ec;
  const fs::path folder = fs::weakly_canonical(Program().StandingSheetTemplatesFolder, ec);
  if (ec) return false;
  const fs::path resolved = fs::weakly_canonical(folder / given, ec);
  if (ec) return false;
  // Only a file directly in the folder: no sub-folder, nothing reached through a link.
  if (resolved.parent_path() != folder || resolved.filename().empty()) return false;
  file = resolved;
  return true;
}

int SaveLayoutTemplate() {
  const int layout = Rules().Get(rules::SheetLayout);
  StoreStandingSetup(layout);
  const std::string name = TrimText(Rules().Get(rules::SheetLayoutName));
  if (name.empty()) {
    ShowInfo(
        "You must enter a description for this standing sheet layout in order to save it as a "
        "template.");
    return -1;
  }
  fs::path file;
  if (!ResolveStandingTemplate(StandingTemplateFile(name).filename().string(), file)) {
    ShowInfo("Unable to save template named\r\n" + StandingTemplateFile(name).string());
    return -1;
  }
  std::error_code ec;
  if (fs::exists(file, ec) &&
      !Confirmed("A template by this name already exists. Do you wish to over-write it?"))
    return -1;
  if (SaveStandingTemplate(layout, file) != 0) return -1;
  ShowInfo("Template has been saved");
  return 0;
}

int LoadLayoutTemplate(int n, std::string_view typed) {
  if (TrimText(typed).empty()) {
    ShowInfo("You must select a template to load");
    return -1;
  }
  fs::path file;
  if (!ResolveStandingTemplate(typed, file)) {
    ShowInfo("Templates are loaded only from the templates folder:\r\n" +
             Program().StandingSheetTemplatesFolder.string());
    return -1;
  }
  if (!Confirmed(LoadQuestion(n))) return -1;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    ShowInfo("Unable to load template named\r\n" + file.string());
    return -1;
  }
  const TStandingSetup before = GetStandingSetup(n);
  if (LoadStandingTemplate(n, file) != 0) {
    PutStandingSetup(n, before);
    return -1;
  }
  const TStandingSetup loaded = GetStandingSetup(n);
  const auto check =
      Checksum16(loaded.data(), static_cast<std::uint16_t>(standing_setup::CheckWord.off));
  if (loaded.Get(standing_setup::Stored) == 0 || loaded.Get(standing_setup::CheckWord) != check) {
    PutStandingSetup(n, before);
    ReportDamagedFile(file);
    return -1;
  }
  LoadStandingSetup(n);
  ShowInfo("Template has been loaded");
  return 0;
}

std::vector<std::string> StandingTemplateNames() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry :
       std::filesystem::directory_iterator(Program().StandingSheetTemplatesFolder, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(ec) && name.size() > 4 &&
        LowerCaseText(std::string_view(name).substr(name.size() - 4)) == ".sst")
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace nrx

#include "league/lifecycle/command_guard.h"

#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

#include "foundation/message_dialog.h"
#include "league/files/close_league_files.h"
#include "league/files/league_files.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"

namespace nrx {

namespace {

// What went wrong, in the user's words where we know them.
std::string FaultDetail() {
  try {
    throw;
  } catch (const std::filesystem::filesystem_error& e) {
    std::string text = "The file " + e.path1().string();
    if (!e.path2().empty()) text += " (or " + e.path2().string() + ")";
    return text + " could not be used: " + e.code().message();
  } catch (const std::bad_alloc&) {
    return "Not enough memory for what a file asked for; the file may be damaged.";
  } catch (const std::exception& e) {
    return std::string("A file held a value the program cannot use (") + e.what() + ").";
  } catch (...) {
    return "An unknown error.";
  }
}

}  // namespace

void ReportCurrentFault(std::string_view doing) {
  std::string message = std::string(doing) + " was stopped by an error:\r\n" + FaultDetail();
  if (!NoLeagueOpen()) {
    message += "\r\nThe league " + OpenLeague().Files.Stem.string() +
               " has been closed without saving. Open it again to go on.";
    CloseLeagueFiles();
    ClearOpenLeague();
  }
  ShowMajorProblem(message);
}

int RunCommandGuarded(std::string_view doing, int faultResult, const std::function<int()>& run) {
  try {
    return run();
  } catch (...) {
    // The report itself must not throw out of the net.
    try {
      ReportCurrentFault(doing);
    } catch (...) {
      CloseLeagueFiles();
    }
    return faultResult;
  }
}

}  // namespace nrx

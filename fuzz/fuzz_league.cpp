#include "fuzz_league.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "foundation/dates.h"
#include "foundation/dialog_layout.h"
#include "foundation/locale_values.h"
#include "foundation/memo_store.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/files/close_league_files.h"
#include "league/files/prebowl_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/rosters/team_sides.h"
#include "support/test_league_events.h"
#include "weekly/week_archive.h"

namespace nrx::fuzz {
namespace {

namespace fs = std::filesystem;

// Answers a dialog as a user in a hurry would: its default answer, its one button, No
// where it asks, otherwise Cancel.
class QuietMessages final : public MessagePort {
 public:
  int Run(const TDialogRequest& request) override {
    if (request.DefaultAnswer != 0) return request.DefaultAnswer;
    const std::vector<TDialogButton> buttons = DialogButtons(request.Flags, false);
    if (int one = SingleAnswer(buttons)) return one;
    if (request.Flags & kBtnNo) return kResultNo;
    return kResultCancel;
  }
};

// 15 March 2024, 18:00.
constexpr double kNow = 45366.75;

struct TBaseLeague {
  fs::path Root;
  fs::path Program;
  fs::path Leagues;
  TProgramGlobals Globals;  // the program state every input starts from
  std::map<std::string, std::string> Files;
};

void Fail(const std::string& what) {
  // A base league that cannot be built makes every input meaningless.
  throw std::runtime_error("fuzz league: " + what);
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& p, const char* data, std::size_t size) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(data, static_cast<std::streamsize>(size));
}

void EmptyFolder(const fs::path& folder) {
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder, ec);
}

void ResetProgram(const TBaseLeague& base) {
  static QuietMessages quiet;
  SetMessagePort(&quiet);
  SetClock([] { return kNow; });
  Program() = base.Globals;
  Locale() = UsLocaleValues();
  TeamSides() = TTeamSides{};
  CurrentTeam() = TCurrentTeam{};
  static test::TTestLeagueEvents dataStoreAlone;
  InstallLeagueEvents(&dataStoreAlone);
  static test::TTestBracketsPort noBrackets;
  InstallBracketsPort(&noBrackets);
}

std::int16_t AddBowler(const char* first, const char* last, int team, std::uint8_t sex) {
  TBowlerRec& b = SlotBowler(1, 0);
  ClearBowler(b);
  b.Set(bowler::FirstName, first);
  b.Set(bowler::LastName, last);
  b.Set(bowler::TeamNumber, static_cast<std::uint8_t>(team));
  b.Set(bowler::SexClass, sex);
  if (WriteSlotBowler(1, 0) != 0) Fail("a bowler could not be written");
  return b.Get(bowler::ID);
}

void PutOnRoster(int team, const std::vector<std::int16_t>& ids) {
  if (ReadTeamByNumber(team) != 0) Fail("a team could not be read");
  TTeamRec& t = CurrentTeam().Team;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const int p = static_cast<int>(i) + 1;
    t.Set(team::RosterID[p], ids[i]);
    for (int k = 1; k <= 2; ++k) t.Set(team::LineupID(k)[p], ids[i]);
  }
  if (WriteTeamByNumber() != 0) Fail("a team could not be written");
}

void BuildLeague(TBaseLeague& base) {
  if (Open_League(base.Leagues, kLeagueName, true, false) != 0) Fail("not created");
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::CurrentWeek, std::int16_t{1});
  r.Set(rules::NumWeeks, std::int16_t{30});
  r.Set(rules::NumTeams, std::uint16_t{4});
  r.Set(rules::NumBowlerDivisions, std::uint16_t{1});
  r.Set(rules::NumTeamDivisions, std::uint16_t{1});
  r.Set(rules::BowlersPerTeam, std::uint16_t{4});
  r.Set(rules::GamesPerWeek, std::uint16_t{3});
  r.Set(rules::SexClassSwitch[0], std::uint8_t{1});
  r.Set(rules::SexClassSwitch[1], std::uint8_t{1});
  r.Set(rules::StartDate, 45173.0);  // 4 September 2023, a Monday
  Create_League();

  static const struct {
    const char* first;
    const char* last;
    std::uint8_t sex;
  } kBowlers[] = {{"John", "Smith", 1}, {"Mary", "Jones", 2}, {"Bud", "Adams", 1},
                  {"Ann", "Zeller", 2}, {"Carl", "Young", 1}, {"Dora", "Baker", 2},
                  {"Ed", "O'Neil", 1},  {"Fay", "Quinn", 2}};
  for (int t = 1; t <= 4; ++t) {
    const auto& a = kBowlers[2 * (t - 1)];
    const auto& b = kBowlers[2 * (t - 1) + 1];
    PutOnRoster(t, {AddBowler(a.first, a.last, t, a.sex), AddBowler(b.first, b.last, t, b.sex)});
  }

  // One make-up entry of the first bowler, bowled in week 1 for week 2.
  TPendingEntry entry;
  ClearPendingEntry(entry);
  entry.Set(pending::BowlerID, std::int16_t{1});
  entry.Set(pending::EntryWeek, std::uint8_t{1});
  entry.Set(pending::TargetWeek, std::uint8_t{2});
  for (std::size_t g = 0; g < 3; ++g) entry.Set(pending::Pins[g], std::int16_t{150});
  OpenLeague().Pending.push_back(entry);

  // Two notes in the memo file, one of several pieces.
  MemoStore(0, "Sponsor fee paid through May by the pro shop, receipt in the league binder");
  MemoStore(0, "Lanes 5-6 oiled late");

  if (WriteWeekArchive() != 0) Fail("the week archive could not be written");
  Close_League();
  ClearOpenLeague();
}

TBaseLeague& Base() {
  static TBaseLeague* base = [] {
    auto* b = new TBaseLeague;
    std::string pattern = (fs::temp_directory_path() / "nrx-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) Fail("no temporary folder");
    b->Root = pattern;
    b->Program = b->Root / "program";
    b->Leagues = b->Root / "Leagues";
    fs::create_directories(b->Program);
    fs::create_directories(b->Leagues);
    b->Globals.ProgramFolder = b->Program;
    b->Globals.CurrentFolder = b->Program;
    b->Globals.SystemFolder = b->Program;
    b->Globals.LeagueFolder = b->Leagues;
    ResetProgram(*b);
    BuildLeague(*b);
    for (const fs::directory_entry& e : fs::directory_iterator(b->Leagues))
      b->Files[e.path().filename().string()] = ReadAll(e.path());
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Base().Root, ec);
    });
    return b;
  }();
  return *base;
}

}  // namespace

const fs::path& LeagueFolder() {
  return Base().Leagues;
}

const fs::path& ProgramFolder() {
  return Base().Program;
}

const std::string& BaseLeagueFile(const std::string& file) {
  static const std::string none;
  const auto it = Base().Files.find(file);
  return it == Base().Files.end() ? none : it->second;
}

void PrepareInput(const std::string& file, const std::uint8_t* data, std::size_t size,
                  bool inProgramFolder) {
  TBaseLeague& base = Base();
  // Each body closes what it opened and the open starts every table afresh: the program
  // state needs no clearing of its own here (a second clearing costs more than a read).
  if (LeagueOpenState().LeagueOpen || OpenLeague().Files.LeagueName != "nothing") CloseFuzzLeague();
  ResetProgram(base);
  EmptyFolder(base.Leagues);
  EmptyFolder(base.Program);
  for (const auto& [name, bytes] : base.Files)
    WriteAll(base.Leagues / name, bytes.data(), bytes.size());
  WriteAll((inProgramFolder ? base.Program : base.Leagues) / file,
           reinterpret_cast<const char*>(data), size);
}

int OpenFuzzLeague() {
  return Open_League(LeagueFolder(), kLeagueName, false, false);
}

void CloseFuzzLeague() {
  if (LeagueOpenState().LeagueOpen) Close_League();
  ClearOpenLeague();
}

}  // namespace nrx::fuzz

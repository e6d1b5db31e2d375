#include "league/lifecycle/league_open.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/file_lock_state.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "league/files/close_league_files.h"
#include "league/files/lane_schedule.h"
#include "league/files/league_change.h"
#include "league/files/league_files.h"
#include "league/files/week_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "support/file_bytes.h"
#include "support/kill_points.h"
#include "support/league_test_support.h"
#include "support/other_program.h"
#include "support/scripted_passwords.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class LeagueOpenTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    passwords.Reset();
    SetPasswordPort(&passwords);
    LeagueOpenState() = TLeagueOpenState{};
    UseProgramFolders();
    Program().MasterPassword = "master";
  }
  void TearDown() override {
    ClearOpenLeague();
    for (std::size_t i = 0; i < passwords.UnusedAnswers(); ++i) ADD_FAILURE() << "unused entry";
    SetPasswordPort(nullptr);
    LeagueTest::TearDown();
  }

  // Creates `name` with `teams` teams, as the new league screen and the rules editor
  // do, and closes it. `edit` stands for what the user typed into the rules editor.
  template <class Edit>
  void CreateLeague(const std::string& name, int teams, Edit edit) {
    ASSERT_EQ(0, Open_League(folder.Path(), name, true, false));
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NumTeams, static_cast<std::uint16_t>(teams));
    r.Set(rules::BowlersPerTeam, std::uint16_t{4});
    r.Set(rules::NumWeeks, std::int16_t{30});
    edit(r);
    Create_League();
    Close_League();
    ExpectNoMessages();
  }
  void CreateLeague(const std::string& name, int teams) {
    CreateLeague(name, teams, [](TLeagueRules&) {});
  }

  fs::path File(const std::string& name, const std::string& ext) const {
    return folder.Path() / (name + ext);
  }

  static bool AllLeagueFilesClosed() {
    const TLeagueFileSet& f = OpenLeague().Files;
    for (const TRecordFile* file :
         {&f.Rules, &f.RulesShared, &f.Teams, &f.Bowlers, &f.Weeks, &f.PreBowl})
      if (file->IsOpen) return false;
    return true;
  }

  // What a case expects of the state with no league open.
  void ExpectNoLeague(const char* what) {
    EXPECT_TRUE(NoLeagueOpen()) << what;
    EXPECT_FALSE(LeagueOpenState().LeagueOpen) << what;
    EXPECT_TRUE(AllLeagueFilesClosed()) << what;
    EXPECT_EQ(fs::path(), OpenLeague().LeaguePath) << what;
    EXPECT_EQ(Program().SystemFolder / "nrx2k4", Program().FontGraphicsStem) << what;
    EXPECT_EQ(Program().ProgramFolder, Program().CurrentFolder) << what;
    EXPECT_EQ("", OpenLeague().Rules.Get(rules::LeaguePassword)) << what;
  }

  test::ScriptedPasswords passwords;
};

TEST_F(LeagueOpenTest, CreatingSixTeamsWritesTheFileSetThatReopens) {
  CreateLeague("MONDAY", 6);

  const auto rulesFile = Bytes(File("MONDAY", ".nxr"));
  ASSERT_EQ(8192u, rulesFile.size());
  const std::uint16_t stored = static_cast<std::uint16_t>(rulesFile[8190] | rulesFile[8191] << 8);
  EXPECT_EQ(Checksum16(rulesFile.data(), 8190), stored);
  // Team records 0 .. NumTeams + 20.
  EXPECT_EQ(27u * 3072u, Bytes(File("MONDAY", ".nxt")).size());
  EXPECT_EQ(44800u, Bytes(File("MONDAY", ".nxl")).size());
  const auto ini = Bytes(File("MONDAY", ".ini"));
  const std::string settings(ini.begin(), ini.end());
  for (const char* key : {"[Award Reports]", "WIBC_MailTo", "YABA_MailTo", "[Automatic Scoring]"})
    EXPECT_NE(std::string::npos, settings.find(key)) << key;
  EXPECT_TRUE(LeagueOpenState().LeagueClosedFlag);

  ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", false, true));
  const TLeagueRules& r = OpenLeague().Rules;
  EXPECT_EQ(6, r.Get(rules::NumTeams));
  EXPECT_EQ(ProgramDataVersion, r.Get(rules::VersionLastUsed));
  EXPECT_EQ(0, r.Get(rules::NeedsRecompute));
  EXPECT_TRUE(LeagueOpenState().LeagueOpen);
  EXPECT_EQ(folder.Path() / "MONDAY", OpenLeague().LeaguePath);
  EXPECT_EQ(folder.Path() / "MONDAY", Program().FontGraphicsStem);
  EXPECT_EQ(folder.Path(), Program().CurrentFolder);
  EXPECT_EQ("Team 6", TeamNameTable()[6]);
  // Every week of the new schedule, bowled or not, holds each team in its own record.
  for (std::size_t w = 0; w <= 100; ++w)
    for (std::size_t t = 0; t <= 200; ++t)
      ASSERT_EQ(t, OpenLeague().Weeks[w].Get(week::TeamRecordOf[t])) << "week " << w;
}

TEST_F(LeagueOpenTest, ABlankNameOrNothingOpensNothing) {
  for (const std::string name : {"", "   ", "NOTHING", "nothing", "NoThInG"}) {
    EXPECT_EQ(99, Open_League(folder.Path(), name, false, true)) << '"' << name << '"';
    ExpectMessages({"Blank filename encountered:" + name});
  }
  EXPECT_FALSE(fs::exists(File("NOTHING", ".nxr")));
}

TEST_F(LeagueOpenTest, ALeagueAnotherProgramHoldsIsLeftClosed) {
  CreateLeague("MONDAY", 4);
  const auto before = Bytes(File("MONDAY", ".nxr"));
  {
    test::OtherProgram other(File("MONDAY", ".nxr"), 8192);
    ASSERT_TRUE(other.Holding());
    EXPECT_EQ(-99, Open_League(folder.Path(), "MONDAY", false, true));
    ExpectMessages({"Sharing violation: Access to the file \"" + File("MONDAY", ".nxr").string() +
                        "\"is DENIED because it is currently being accessed by some other program.",
                    "Unknown error attempting to open league rules file:  -1"});
    ExpectNoLeague("locked");
    EXPECT_EQ(1, FileLockState().LeagueLocked);
    Close_League();
  }
  EXPECT_EQ(before, Bytes(File("MONDAY", ".nxr")));
  EXPECT_EQ(0, Open_League(folder.Path(), "MONDAY", false, true));
}

// Another program holding any file of the league stops the open at the first refusal,
// said once, however many records the league has.
TEST_F(LeagueOpenTest, ALeagueInUseIsSaidOnceWhicheverFileIsHeld) {
  CreateLeague("MONDAY", 8);
  struct Case {
    const char* ext;
    std::uint16_t recSize;
  } const cases[] = {{".nxr", 8192}, {".nxb", 3328}, {".nxt", 3072}, {".nxl", 448}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ext);
    ClearOpenLeague();
    FileLockState().LeagueLocked = 0;
    test::OtherProgram other(File("MONDAY", c.ext), c.recSize);
    ASSERT_TRUE(other.Holding());
    EXPECT_EQ(-99, Open_League(folder.Path(), "MONDAY", false, true));
    const std::vector<TDialogRequest> said = messages.Take();
    // The refused open or read, and that the league is in use.
    EXPECT_LE(said.size(), 2u);
    int inUse = 0;
    for (const TDialogRequest& r : said)
      if (r.Message.find("is DENIED because it is currently being accessed") != std::string::npos)
        ++inUse;
    EXPECT_EQ(1, inUse);
    ExpectNoLeague(c.ext);
  }
}

TEST_F(LeagueOpenTest, AnUnreadableRulesRecordIsNeverWrittenOver) {
  CreateLeague("MONDAY", 4);
  auto damaged = Bytes(File("MONDAY", ".nxr"));
  damaged[8190] ^= 0xFF;
  Put(File("MONDAY", ".nxr"), damaged);

  EXPECT_EQ(-99, Open_League(folder.Path(), "MONDAY", false, true));
  ExpectMessages({"CRC error reading the league rules file:  0"});
  ExpectNoLeague("bad check word");
  Close_League();
  RecomputeLeagueIfChanged();
  EXPECT_EQ(damaged, Bytes(File("MONDAY", ".nxr")));
}

// Every file of the league folder by name, as bytes.
std::map<std::string, std::vector<std::uint8_t>> FolderBytes(const fs::path& dir) {
  std::map<std::string, std::vector<std::uint8_t>> files;
  for (const fs::directory_entry& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) files[e.path().filename().string()] = test::ReadBytes(e.path());
  return files;
}

std::vector<std::uint8_t> RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> bytes(size);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

TEST_F(LeagueOpenTest, ADamagedTeamsBowlersOrWeekFileIsReportedAndNothingIsWritten) {
  using Damage = std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t>)>;
  const auto cut = [](std::size_t size) {
    return Damage([size](std::vector<std::uint8_t> b) {
      b.resize(size);
      return b;
    });
  };
  const auto grow = [](std::size_t extra) {
    return Damage([extra](std::vector<std::uint8_t> b) {
      b.resize(b.size() + extra, 0x5A);
      return b;
    });
  };
  const auto random = [](std::size_t size) {
    return Damage([size](std::vector<std::uint8_t>) { return RandomBytes(size, 4711); });
  };
  struct Case {
    const char* what;
    const char* ext;
    Damage damage;
    std::vector<const char*> named;  // the files the message names
  };
  const Case cases[] = {
      {"empty teams", ".nxt", cut(0), {".nxt"}},
      {"half a team record", ".nxt", cut(3072 / 2), {".nxt"}},
      {"teams of odd size", ".nxt", grow(100), {".nxt"}},
      {"random teams", ".nxt", random(5000), {".nxt"}},
      // Whole records, but the rosters name bowlers the bowlers file does not hold.
      {"random whole team records", ".nxt", random(5 * 3072), {".nxt", ".nxb"}},
      {"empty bowlers", ".nxb", cut(0), {".nxb"}},
      {"half a bowler record", ".nxb", cut(3328 / 2), {".nxb"}},
      {"bowlers of odd size", ".nxb", grow(1), {".nxb"}},
      {"random bowlers", ".nxb", random(7000), {".nxb"}},
      {"bowlers cut short at a record", ".nxb", cut(3 * 3328), {".nxt", ".nxb"}},
      {"empty weeks", ".nxl", cut(0), {".nxl"}},
      {"half a week record", ".nxl", cut(448 / 2), {".nxl"}},
      {"weeks of odd size", ".nxl", grow(7), {".nxl"}},
      {"random weeks", ".nxl", random(10000), {".nxl"}},
      {"fewer older weeks than teams", ".nxl", cut(3 * 412), {".nxl"}},
  };
  CreateLeague("MONDAY", 4);
  const auto sound = FolderBytes(folder.Path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [name, bytes] : sound) Put(folder.Path() / name, bytes);
    const fs::path damaged = File("MONDAY", c.ext);
    Put(damaged, c.damage(Bytes(damaged)));
    const auto before = FolderBytes(folder.Path());

    EXPECT_EQ(-99, Open_League(folder.Path(), "MONDAY", false, true));
    const auto shown = messages.Take();
    ASSERT_EQ(1u, shown.size());
    for (const char* ext : c.named)
      EXPECT_NE(std::string::npos, shown[0].Message.find(File("MONDAY", ext).string())) << ext;
    ExpectNoLeague(c.what);
    Close_League();
    RecomputeLeagueIfChanged();
    EXPECT_EQ(before, FolderBytes(folder.Path()));
  }

  // The sound files open as ever.
  for (const auto& [name, bytes] : sound) Put(folder.Path() / name, bytes);
  EXPECT_EQ(0, Open_League(folder.Path(), "MONDAY", false, true));
  ExpectNoMessages();
}

// A new league cut short between its rules and the end of its making has rules that list
// teams but no teams file: it is refused once, by name, and nothing is made or changed.
TEST_F(LeagueOpenTest, RulesThatListTeamsWithNoTeamsFileAreRefusedOnceByName) {
  CreateLeague("MONDAY", 4);
  const auto sound = FolderBytes(folder.Path());
  const std::vector<const char*> cases[] = {{".nxt"}, {".nxt", ".nxb"}, {".nxt", ".nxl"}};
  for (const auto& removed : cases) {
    SCOPED_TRACE(removed.size());
    for (const auto& [name, bytes] : sound) Put(folder.Path() / name, bytes);
    for (const char* ext : removed) fs::remove(File("MONDAY", ext));
    const auto before = FolderBytes(folder.Path());

    EXPECT_EQ(-99, Open_League(folder.Path(), "MONDAY", false, true));
    ExpectMessages({"The team file\r\n" + File("MONDAY", ".nxt").string() +
                    "\r\nis missing, but the league has 4 teams.\r\nThe league was not "
                    "opened; its files have been left as they are."});
    ExpectNoLeague("no teams file");
    Close_League();
    RecomputeLeagueIfChanged();
    EXPECT_EQ(before, FolderBytes(folder.Path()));
  }
}

TEST_F(LeagueOpenTest, AFaultWhileOpeningLeavesTheLeagueUnopenedAndUnwritten) {
  CreateLeague("MONDAY", 4);
  const auto before = FolderBytes(folder.Path());
  events.OnComputeLeagueWeek = [] { throw std::out_of_range("a game is 1 to 6"); };
  EXPECT_EQ(-99, Open_League(folder.Path(), "MONDAY", false, true));
  ExpectMessages(
      {"Opening the league \"MONDAY\" was stopped by an error:\r\nA file held a value "
       "the program cannot use (a game is 1 to 6).\r\nThe league " +
       (folder.Path() / "MONDAY").string() +
       " has been closed without saving. Open it again to go on."});
  ExpectNoLeague("fault");
  Close_League();
  EXPECT_EQ(before, FolderBytes(folder.Path()));
}

TEST_F(LeagueOpenTest, ALeagueWhoseTeamCountWasRaisedGetsItsNewTeams) {
  CreateLeague("MONDAY", 4);
  // 4 teams are created with the records of 21 more: 25 in all.
  ASSERT_EQ(25u * 3072u, Bytes(File("MONDAY", ".nxt")).size());
  ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", false, true));
  OpenLeague().Rules.Set(rules::NumTeams, std::uint16_t{26});
  Close_League();

  ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", false, true));
  ExpectMessages({"Error reading team! -1\r\nTeam number: 25  reordered to: 25",
                  "Error reading team! -1\r\nTeam number: 26  reordered to: 26"});
  EXPECT_EQ(27u * 3072u, Bytes(File("MONDAY", ".nxt")).size());
  EXPECT_EQ("Team 26", TeamNameTable()[26]);
}

TEST_F(LeagueOpenTest, ANameThatLeavesTheLeagueFolderIsRefused) {
  CreateLeague("MONDAY", 4);
  const fs::path inner = folder.Path() / "leagues";
  fs::create_directories(inner);
  const auto before = FolderBytes(folder.Path());
  for (const std::string& name :
       std::vector<std::string>{"../MONDAY", "..", ".", "sub/MONDAY", "..\\MONDAY",
                                (folder.Path() / "MONDAY").string()}) {
    EXPECT_EQ(-1, Open_League(inner, name, false, true)) << name;
    ExpectMessages({"The league name \"" + name +
                    "\" cannot be opened: a league name is a file name in the league folder."});
    ExpectNoLeague(name.c_str());
    Close_League();
  }
  EXPECT_EQ(before, FolderBytes(folder.Path()));
  EXPECT_TRUE(fs::is_empty(inner));
}

TEST_F(LeagueOpenTest, APasswordOpensOnlyWhenGiven) {
  CreateLeague("MONDAY", 4, [](TLeagueRules& r) {
    r.Set(rules::LeaguePassword, "SECRET");
    r.Set(rules::PasswordHint, "what it is");
  });

  passwords.Enter("secret");
  EXPECT_EQ(0, Open_League(folder.Path(), "MONDAY", false, true));
  EXPECT_TRUE(LeagueOpenState().LeagueOpen);
  Close_League();
  ClearOpenLeague();

  passwords.Enter("master");
  EXPECT_EQ(0, Open_League(folder.Path(), "MONDAY", false, true)) << "the master password";
  Close_League();
  ClearOpenLeague();

  Program().DebugMode = true;  // never lets a refusal through
  for (const char* wrong : {"guess", "again", "last"}) passwords.Enter(wrong);
  EXPECT_EQ(-1, Open_League(folder.Path(), "MONDAY", false, true));
  ExpectMessages({"Incorrect password entered!\r\n   Please try again.",
                  "Incorrect password entered!\r\n   Please try again.",
                  "Incorrect password entered. Access denied!"});
  ExpectNoLeague("refused");

  EXPECT_EQ(0, Open_League(folder.Path(), "MONDAY", false, false)) << "not asked";
  EXPECT_EQ(5u, passwords.Asked().size());
}

TEST_F(LeagueOpenTest, APasswordLongerThanItsFieldCountsAsNone) {
  CreateLeague("MONDAY", 4, [](TLeagueRules& r) {
    r.Set(rules::LeaguePassword, "SECRET");
    r.bytes[rules::LeaguePassword.off] = 9;
  });
  EXPECT_EQ(0, Open_League(folder.Path(), "MONDAY", false, true));
  EXPECT_EQ(0u, passwords.Asked().size());
  EXPECT_EQ("", OpenLeague().Rules.Get(rules::LeaguePassword));
}

TEST_F(LeagueOpenTest, OpeningRepairsVersionsAndOfficers) {
  CreateLeague("MONDAY", 4, [](TLeagueRules& r) {
    r.Set(rules::VersionLowest, std::uint16_t{0});
    r.Set(rules::VersionHighest, std::uint16_t{0});
    r.Set(rules::PresidentID, std::int16_t{1000});
    r.Set(rules::SecretaryID, std::int16_t{-5});
  });
  // Create_League made bowlers 0..16 (a vacancy for each of 4 x 4 places), so the
  // next ID is 17.
  ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", false, true));
  TLeagueRules& r = OpenLeague().Rules;
  const std::int16_t next = r.Get(rules::NextBowlerID);
  EXPECT_EQ(ProgramDataVersion, r.Get(rules::VersionLowest));
  EXPECT_EQ(ProgramDataVersion, r.Get(rules::VersionHighest));
  EXPECT_EQ(0, r.Get(rules::PresidentID));
  EXPECT_EQ(-5, r.Get(rules::SecretaryID));

  r.Set(rules::TreasurerID, next);
  r.Set(rules::VicePresidentID, static_cast<std::int16_t>(next + 1));
  Close_League();
  ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", false, true));
  EXPECT_EQ(next, r.Get(rules::TreasurerID)) << "an ID equal to NextBowlerID stays";
  EXPECT_EQ(0, r.Get(rules::VicePresidentID));
}

TEST_F(LeagueOpenTest, TheVersionCheckAsksByWhoLastUsedTheLeague) {
  const struct {
    const char* name;
    std::uint16_t lastUsed, highest;
    std::vector<int> answers;
    bool refused;
    std::size_t messages;
  } cases[] = {
      {"this version", 1503, 1503, {}, false, 0},
      {"1504 always passes", 1504, 1504, {}, false, 0},
      {"converted", 1400, 1400, {}, false, 1},
      {"older, accepted", 1502, 1502, {kResultYes}, false, 1},
      {"older, refused", 1502, 1502, {kResultNo}, true, 1},
      {"early release, accepted", 1500, 1500, {kResultOk, kResultYes}, false, 2},
      {"used by a newer one before", 1502, 1600, {kResultYes, kResultNo}, true, 2},
      {"newer, both confirmed", 1600, 1600, {kResultYes, kResultYes}, false, 2},
      {"newer, second refused", 1600, 1600, {kResultYes, kResultNo}, true, 2},
      {"newer, first refused", 1600, 1600, {kResultNo}, true, 1},
  };
  for (const auto& c : cases) {
    for (int a : c.answers) messages.Answer(a);
    EXPECT_EQ(c.refused,
              CheckLeagueFileVersion(1503, c.lastUsed, c.lastUsed, c.highest, 1500, 1501))
        << c.name;
    EXPECT_EQ(c.messages, messages.Take().size()) << c.name;
  }
}

TEST_F(LeagueOpenTest, TheConvertedLeagueNoticeNamesItsVersion) {
  EXPECT_FALSE(CheckLeagueFileVersion(1503, 1412, 1412, 1412, 1500, 1501));
  ExpectMessages(
      {"This file has been converted from version 14.12. You should advance one week "
       "at a time to verify rules and results."});
}

TEST_F(LeagueOpenTest, RecomputeRunsThePassesOnlyForAnOpenChangedLeague) {
  std::vector<std::string> calls;
  events.OnComputeLeagueWeek = [&] { calls.push_back("week"); };
  events.OnRankTeamStandings = [&](bool p) { calls.push_back(p ? "teams%" : "teams"); };
  events.OnComputeWeekResults = [&] { calls.push_back("results"); };
  events.OnRankBowlerLists = [&](bool p) { calls.push_back(p ? "bowlers%" : "bowlers"); };

  OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
  RecomputeLeagueIfChanged();
  EXPECT_EQ(std::vector<std::string>{}, calls) << "no league open";
  EXPECT_EQ(0, OpenLeague().Rules.Get(rules::NeedsRecompute));

  CreateLeague("MONDAY", 4);
  calls.clear();
  ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", false, true));
  const std::vector<std::string> passes = {"week",   "teams%",  "results", "week",
                                           "teams%", "bowlers", "results"};
  EXPECT_EQ(passes, calls) << "opening recomputes";
  EXPECT_EQ(0, OpenLeague().Rules.Get(rules::NeedsRecompute));
  EXPECT_EQ(1, OpenLeague().Rules.Get(rules::RecomputedByProgram));

  calls.clear();
  RecomputeLeagueIfChanged();
  EXPECT_EQ(std::vector<std::string>{}, calls) << "nothing changed";
}

// A fault in a pass before the week results leaves the league needing its recompute: the
// change the recompute makes is undone, its cleared flag with it.
TEST_F(LeagueOpenTest, AFaultBeforeTheWeekResultsLeavesTheRecomputeNeeded) {
  CreateLeague("MONDAY", 4);
  ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", false, true));
  const char* const failing[] = {"week", "teams"};
  for (const char* pass : failing) {
    const std::string name = pass;
    events.OnComputeLeagueWeek = [&] {
      if (name == "week") throw std::runtime_error("a fault");
    };
    events.OnRankTeamStandings = [&](bool) {
      if (name == "teams") throw std::runtime_error("a fault");
    };
    OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{7});
    EXPECT_THROW(RecomputeLeagueIfChanged(), std::runtime_error) << pass;
    EXPECT_EQ(7, OpenLeague().Rules.Get(rules::NeedsRecompute)) << pass;
  }
}

TEST_F(LeagueOpenTest, ClearingOutLeavesNoLeague) {
  CreateLeague("MONDAY", 4);
  ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", false, true));
  Clear_Out_Everything();
  EXPECT_TRUE(NoLeagueOpen());
  EXPECT_EQ("The Name of the league", OpenLeague().Rules.Get(rules::LeagueName));
  const auto before = Bytes(File("MONDAY", ".nxr"));
  Close_League();
  EXPECT_EQ(before, Bytes(File("MONDAY", ".nxr")));
}

// A new league as the start of one makes it: New League, rules OK, Create_League, and
// the lane assignments' Done with the round robin as shown. Killed at any write up to
// there (and so also right after Done, before any close), the league reopens either as
// the rules left it, without teams, or with the schedule the user saw; never with the
// first night's pairings in every week.
TEST_F(LeagueOpenTest, ANewLeagueKilledBeforeItsCloseKeepsItsSchedule) {
  constexpr int kTeams = 8, kWeeks = 14;
  const fs::path dir = folder.Path() / "made";
  const auto reset = [&] {
    ClearOpenLeague();
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_EQ(0, Open_League(dir, "NEWLG", true, false));
    // What the rules editor's OK writes for a new league.
    TLeagueChange change;
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NumTeams, static_cast<std::uint16_t>(kTeams));
    r.Set(rules::BowlersPerTeam, std::uint16_t{4});
    r.Set(rules::NumWeeks, static_cast<std::int16_t>(kWeeks));
    r.Set(rules::NeedsRecompute, std::uint8_t{255});
    if (CheckWeekDates()) {
      ASSERT_EQ(0, WriteLanes());
    }
    ASSERT_EQ(0, WriteLeagueRules());
    ASSERT_EQ(0, change.Commit());
    messages.Take();
  };
  using TPairings = std::vector<std::vector<int>>;
  const auto pairings = [&] {
    TPairings weeks;
    for (int w = 1; w <= kWeeks; ++w) {
      const TWeekRec& rec = OpenLeague().Weeks[static_cast<std::size_t>(w)];
      std::vector<int> week{rec.Get(week::WeekTeamCount)};
      for (std::size_t k = 1; k <= kTeams; ++k) week.push_back(rec.Get(week::Pairing[k]));
      weeks.push_back(week);
    }
    return weeks;
  };
  // The schedule Lane Assignments shows the new league: a round robin of its teams.
  reset();
  Create_League();
  const TPairings shown = pairings();
  ASSERT_NE(shown[0], shown[1]) << "a round robin";
  ASSERT_EQ(kTeams, shown[0][0]);

  const auto check = [&](int n) {
    ClearOpenLeague();
    ASSERT_GE(RecoverSaveGuard(dir / "NEWLG.jnl"), 0) << "kill " << n;
    messages.Take();
    if (!fs::exists(dir / "NEWLG.nxt")) {
      EXPECT_FALSE(fs::exists(dir / "NEWLG.nxb")) << "kill " << n << ": half a league";
      return;
    }
    ASSERT_EQ(0, Open_League(dir, "NEWLG", false, false)) << "kill " << n;
    EXPECT_EQ(kTeams, OpenLeague().Rules.Get(rules::NumTeams)) << "kill " << n;
    EXPECT_EQ(shown, pairings()) << "kill " << n;
    messages.Take();
  };
  const auto createAndDone = [] {
    Create_League();
    // Done on the lane assignments of a new league, the schedule untouched: nothing
    // more than what the create left.
    return 0;
  };
  const int kills = test::ForEachKillPoint(reset, createAndDone, check);
  ASSERT_GT(kills, 0);
  check(kills + 1);  // killed after Done, before the league was closed
}
}  // namespace
}  // namespace nrx

#include "bowlers/fyr_link.h"

#include <gtest/gtest.h>
#include <soci/soci.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <cstdint>
#include <string>
#include <vector>

#include "bowlers/fyr_objects.h"
#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/files/close_league_files.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/league_open.h"
#include "league/records/rules_record.h"
#include "support/fyr_test_support.h"
#include "support/league_fixture.h"
#include "support/scripted_passwords.h"
#include "support/test_league_events.h"

namespace nrx {
namespace {

constexpr std::uint16_t kLinked = 0x10;

// The data store alone, with the shared database's sync entry.
class TFyrTestEvents final : public test::TTestComputationEvents,
                             public TFyrSyncEvents,
                             public test::TTestOtherEvents,
                             public test::TTestWeekArchiveEvents,
                             public test::TTestAwardEvents,
                             public TLeagueEvents {};

struct TPerson {
  std::string First, Last;
  std::int32_t Birthday = 0;
};

class FyrLinkTest : public test::LeagueFixture, public ::testing::WithParamInterface<TFyrEngine> {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    Program().ProgramFolder = folder.Path();
    passwords.Reset();
    SetPasswordPort(&passwords);
    InstallLeagueEvents(&fyrEvents);
    if (!db.Make(GetParam(), folder.Path())) GTEST_SKIP() << "NRX_TEST_PG is not set";
  }
  void TearDown() override {
    DisconnectFyrbase();
    if (passwords.UnusedAnswers() != 0) ADD_FAILURE() << "a queued password went unused";
    SetPasswordPort(nullptr);
    unsetenv("PGPASSFILE");
    LeagueFixture::TearDown();
  }

  void Connect() { ASSERT_EQ(kFyrStateConnected, ConnectFyrbase(db.Settings())); }

  // Another league of the same folder, opened in place of the one before.
  void SwitchLeague(const std::string& name) {
    CloseLeagueFiles();
    ResetLeague();
    ResetBowlerState();
    ASSERT_EQ(0, Prepare(name));
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NextBowlerID, std::int16_t{1});
    r.Set(rules::CurrentWeek, std::int16_t{1});
    r.Set(rules::NumTeams, std::uint16_t{4});
  }

  static std::int16_t AddPerson(const TPerson& p) {
    TBowlerRec& b = SlotBowler(1, 0);
    ClearBowler(b);
    b.Set(bowler::FirstName, p.First);
    b.Set(bowler::LastName, p.Last);
    b.Set(bowler::Birthday, p.Birthday);
    b.Set(bowler::TeamNumber, std::uint8_t{1});
    b.Set(bowler::SexClass, std::uint8_t{1});
    EXPECT_EQ(0, WriteSlotBowler(1, 0)) << p.First << " " << p.Last;
    return b.Get(bowler::ID);
  }

  static TBowlerRec Stored(std::int16_t id) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b)) << id;
    return b;
  }
  static std::int32_t MasterOf(std::int16_t id) { return Stored(id).Get(bowler::FyrBowlerNumber); }

  // -1 while not connected.
  static std::int64_t Persons() { return FyrDatabase() ? TStuff::Count(*FyrDatabase()) : -1; }
  static std::int64_t LeagueBowlers() {
    return FyrDatabase() ? TBowler::Count(*FyrDatabase()) : -1;
  }

  // Creates `name` through the league store as the new league screen does, and leaves
  // it open.
  void CreateLeague(const std::string& name) {
    CloseLeagueFiles();
    ResetLeague();
    ResetBowlerState();
    TProgramGlobals& g = Program();
    g.SystemFolder = folder.Path() / "system_files";
    g.ReportDefinitionFile = g.SystemFolder / "nrx2k4.rpt";
    g.FontGraphicsStem = g.SystemFolder / "nrx2k4";
    std::filesystem::create_directories(g.SystemFolder);
    LeagueOpenState() = TLeagueOpenState{};
    ASSERT_EQ(0, Open_League(folder.Path(), name, true, false));
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NumTeams, std::uint16_t{4});
    r.Set(rules::BowlersPerTeam, std::uint16_t{4});
    r.Set(rules::NumWeeks, std::int16_t{30});
    Create_League();
  }

  // The one message shown since the last look, which must begin with `start`.
  void ExpectMessageStarting(const std::string& start) {
    const std::vector<TDialogRequest> shown = messages.Take();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(start, shown[0].Message.substr(0, start.size())) << shown[0].Message;
  }

  test::TestDatabase db;
  test::ScriptedPasswords passwords;
  TFyrTestEvents fyrEvents;
};

TEST_P(FyrLinkTest, LinkingBringsInEveryRealBowlerWithItsNewMasterID) {
  Connect();
  const std::vector<std::int16_t> ids = AddSmallLeague();
  const std::int16_t vacant = AddBowler({"VACANT", "", 1, 0, 'V'});
  const std::int16_t vacancy = AddBowler({"Vacancy", "", 2, 0, 'V'});
  const std::int16_t deleted = AddBowler({"DELETED", "", 0, 0, ' '});
  // A team side holding bowler 1 must not write its old master ID back later.
  ASSERT_EQ(0, ReadSlotBowler(2, 3, ids[0]));

  ASSERT_EQ(0, LinkLeagueToFyr());
  ExpectNoMessages();

  EXPECT_TRUE(IsLeagueLinkedToFyr());
  EXPECT_LT(0, FyrLeagueNumber());
  EXPECT_EQ(static_cast<std::int64_t>(ids.size()), Persons());
  EXPECT_EQ(static_cast<std::int64_t>(ids.size()), LeagueBowlers());
  std::vector<std::int32_t> masters;
  for (std::int16_t id : ids) {
    const std::int32_t master = MasterOf(id);
    EXPECT_LT(0, master) << "bowler " << id;
    for (std::int32_t other : masters) EXPECT_NE(other, master) << "bowler " << id;
    masters.push_back(master);
    TStuff p;
    ASSERT_TRUE(p.Load(*FyrDatabase(), master)) << "bowler " << id;
    EXPECT_EQ(Stored(id).Get(bowler::LastName), p.LastName) << "bowler " << id;
  }
  for (std::int16_t id : {vacant, vacancy, deleted}) EXPECT_EQ(0, MasterOf(id)) << "bowler " << id;
  EXPECT_EQ(masters[0], SlotBowler(2, 3).Get(bowler::FyrBowlerNumber));

  UnlinkLeagueFromFyr();
  EXPECT_FALSE(IsLeagueLinkedToFyr());
}

TEST_P(FyrLinkTest, ClosingTwiceInsertsNothingNewAndCarriesTheChanges) {
  Connect();
  const std::vector<std::int16_t> ids = AddSmallLeague();
  OpenLeague().Rules.Set(rules::LeagueFlags6, kLinked);
  OpenLeague().Rules.Set(rules::FyrSyncPending, std::uint8_t{1});

  BowlerDatabasePort().SyncBowlerDatabase(TBowlerSyncPoint::LeagueClosing);
  EXPECT_EQ(0, OpenLeague().Rules.Get(rules::FyrSyncPending));
  const std::int64_t persons = Persons();
  const std::int32_t master = MasterOf(ids[1]);

  // A changed address marks the league and reaches the person at the next close.
  ASSERT_EQ(0, ReadSlotBowler(1, 1, ids[1]));
  SlotBowler(1, 1).Set(bowler::City, "Springfield");
  ASSERT_EQ(0, SaveSlotBowler(1, 1));
  ASSERT_EQ(1, OpenLeague().Rules.Get(rules::FyrSyncPending));
  BowlerDatabasePort().SyncBowlerDatabase(TBowlerSyncPoint::LeagueClosing);
  BowlerDatabasePort().SyncBowlerDatabase(TBowlerSyncPoint::LeagueOpened);
  ExpectNoMessages();

  EXPECT_EQ(persons, Persons());
  EXPECT_EQ(persons, LeagueBowlers());
  EXPECT_EQ(master, MasterOf(ids[1]));
  TStuff p;
  ASSERT_TRUE(p.Load(*FyrDatabase(), master));
  EXPECT_EQ("Springfield", p.City);
}

TEST_P(FyrLinkTest, NamesAreStoredAsTheyAre) {
  Connect();
  const TPerson cases[] = {
      {"Ed", "O'Neil"},
      {"Bo", "Lee;DROP TABLE"},
      {"Al\"x", "--Lee"},
      {"Ren\xE9", "M\xFCller"},  // Windows-1252 letters
  };
  std::vector<std::int16_t> ids;
  for (const TPerson& c : cases) ids.push_back(AddPerson(c));
  ASSERT_EQ(0, LinkLeagueToFyr());

  EXPECT_EQ(4, Persons());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    TStuff p;
    ASSERT_TRUE(p.Load(*FyrDatabase(), MasterOf(ids[i]))) << cases[i].Last;
    EXPECT_EQ(cases[i].First, p.FirstName) << cases[i].Last;
    EXPECT_EQ(cases[i].Last, p.LastName) << cases[i].Last;
  }
}

TEST_P(FyrLinkTest, TwoLeaguesShareOnePersonForOneBowler) {
  Connect();
  const std::int32_t born = DateToDayNumber(1970, 5, 17);
  const std::int32_t other = DateToDayNumber(1971, 6, 2);
  struct Case {
    const char* name;
    TPerson monday, tuesday;
    int answer;  // 0: not asked
    bool same;
  };
  const Case cases[] = {
      {"same name and birthday", {"Ann", "Avery", born}, {"ANN ", "avery", born}, 0, true},
      {"birthdays differ", {"Ben", "Booth", born}, {"Ben", "Booth", other}, 0, false},
      {"no birthday, the user says yes",
       {"Cal", "Cole", 0},
       {"Cal", "Cole", born},
       kResultYes,
       true},
      {"no birthday, the user says no",
       {"Dee", "Dunn", born},
       {"Dee", "Dunn", 0},
       kResultNo,
       false},
      {"another name", {"Eve", "Ernst", born}, {"Eva", "Ernst", born}, 0, false},
  };
  std::vector<std::int16_t> monday;
  for (const Case& c : cases) monday.push_back(AddPerson(c.monday));
  ASSERT_EQ(0, LinkLeagueToFyr());
  std::vector<std::int32_t> mondayMasters;
  for (std::int16_t id : monday) mondayMasters.push_back(MasterOf(id));

  SwitchLeague("TUESDAY");
  std::vector<std::int16_t> tuesday;
  std::vector<std::string> questions;
  for (const Case& c : cases) {
    tuesday.push_back(AddPerson(c.tuesday));
    if (c.answer == 0) continue;
    messages.Answer(c.answer);
    auto line = [](const TPerson& p) {
      return p.First + " " + p.Last + ", " +
             (p.Birthday ? "born " + FormatDateText(p.Birthday, "mm/dd/yyyy")
                         : std::string("birthday not known"));
    };
    questions.push_back("Is the league bowler\r\n   " + line(c.tuesday) +
                        "\r\nthe same person as\r\n   " + line(c.monday) +
                        "\r\nin the shared bowler database?");
  }
  ASSERT_EQ(0, LinkLeagueToFyr());
  const std::vector<TDialogRequest> asked = messages.Take();
  ASSERT_EQ(questions.size(), asked.size());
  for (std::size_t i = 0; i < asked.size(); ++i) {
    EXPECT_EQ(questions[i], asked[i].Message);
    EXPECT_EQ(static_cast<std::uint32_t>(kBtnYes | kBtnNo), asked[i].Flags);
  }

  int shared = 0;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::int32_t master = MasterOf(tuesday[i]);
    EXPECT_LT(0, master) << cases[i].name;
    EXPECT_EQ(cases[i].same, master == mondayMasters[i]) << cases[i].name;
    shared += cases[i].same;
  }
  EXPECT_EQ(static_cast<std::int64_t>(2 * std::size(cases) - shared), Persons());
  EXPECT_EQ(static_cast<std::int64_t>(2 * std::size(cases)), LeagueBowlers());
}

TEST_P(FyrLinkTest, APersonIsOnlyOneBowlerOfALeague) {
  Connect();
  const std::int16_t first = AddPerson({"Sam", "Reed", 0});
  ASSERT_EQ(0, LinkLeagueToFyr());
  // A second Sam Reed joins: the person is already this league's, so nothing is asked.
  const std::int16_t second = AddPerson({"Sam", "Reed", 0});
  ASSERT_EQ(0, SyncLeagueBowlersToFyr());
  ExpectNoMessages();
  EXPECT_NE(MasterOf(first), MasterOf(second));
  EXPECT_EQ(2, Persons());
}

TEST_P(FyrLinkTest, AFailedSyncLeavesDatabaseAndLeagueAsTheyWere) {
  Connect();
  const std::vector<std::int16_t> ids = AddSmallLeague();
  OpenLeague().Rules.Set(rules::LeagueFlags6, kLinked);
  OpenLeague().Rules.Set(rules::FyrSyncPending, std::uint8_t{1});
  {
    soci::session side;
    db.OpenSide(side);
    side << "DROP TABLE fyr_bowlers";
  }

  BowlerDatabasePort().SyncBowlerDatabase(TBowlerSyncPoint::LeagueClosing);
  ExpectMessageStarting(
      "The league's bowlers could not be written into the shared bowler database.\r\n\r\n");
  EXPECT_EQ(1, OpenLeague().Rules.Get(rules::FyrSyncPending));
  EXPECT_EQ(0, FyrLeagueNumber());
  EXPECT_EQ(0, Persons()) << "the persons written before the failure are rolled back";
  for (std::int16_t id : ids) EXPECT_EQ(0, MasterOf(id)) << "bowler " << id;
}

TEST_P(FyrLinkTest, AnUnreachableDatabaseLeavesTheLeagueWorking) {
  TFyrSettings settings = db.Settings();
  if (GetParam() == TFyrEngine::SQLite)
    settings.DatabaseFile = folder.Path() / "no such folder" / "fyrbase.db";
  else
    settings.Port = 1;
  EXPECT_EQ(kFyrStateOpenFailed, ConnectFyrbase(settings));
  ExpectMessageStarting("The shared bowler database could not be opened.\r\n\r\n");
  EXPECT_EQ(nullptr, FyrDatabase());

  EXPECT_EQ(-1, LinkLeagueToFyr());
  ExpectMessages(
      {"The shared bowler database is not connected, so the league cannot be linked to it now."});
  EXPECT_FALSE(IsLeagueLinkedToFyr());

  // A linked league opens and closes as ever, and keeps its mark for the next time.
  CreateLeague("TUESDAY");
  const std::int16_t id = AddPerson({"Lou", "Lane", 0});
  OpenLeague().Rules.Set(rules::LeagueFlags6, kLinked);
  OpenLeague().Rules.Set(rules::FyrSyncPending, std::uint8_t{1});
  BowlerDatabasePort().SyncBowlerDatabase(TBowlerSyncPoint::LeagueClosing);
  Close_League();
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(0, Open_League(folder.Path(), "TUESDAY", false, false)) << round;
    BowlerDatabasePort().SyncBowlerDatabase(TBowlerSyncPoint::LeagueOpened);
    EXPECT_TRUE(IsLeagueLinkedToFyr()) << round;
    EXPECT_EQ(1, OpenLeague().Rules.Get(rules::FyrSyncPending)) << round;
    EXPECT_EQ("Lane", Stored(id).Get(bowler::LastName)) << round;
    BowlerDatabasePort().SyncBowlerDatabase(TBowlerSyncPoint::LeagueClosing);
    Close_League();
  }
  ExpectNoMessages();
  ClearOpenLeague();
}

TEST_P(FyrLinkTest, TheKeepAliveFindsALostSessionAgain) {
  if (GetParam() != TFyrEngine::PostgreSQL) GTEST_SKIP() << "an SQLite file has no session to lose";
  Connect();
  EXPECT_EQ(kFyrStateConnected, FyrKeepAlive());
  db.Admin() << "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" +
                    db.Settings().DatabaseName + "'";
  EXPECT_EQ(kFyrStateConnected, FyrKeepAlive());
  AddPerson({"Kay", "Kent", 0});
  EXPECT_EQ(0, LinkLeagueToFyr());
  EXPECT_EQ(1, Persons());
}

TEST_P(FyrLinkTest, APasswordComesFromThePasswordFileOrIsAskedAndNeverShown) {
  if (GetParam() != TFyrEngine::PostgreSQL || !std::getenv("NRX_TEST_PG_PASSWORD_ROLE"))
    GTEST_SKIP() << "no PostgreSQL role with a password to try";
  std::string user, password;
  {
    std::istringstream in(std::getenv("NRX_TEST_PG_PASSWORD_ROLE"));
    in >> user >> password;
  }
  TFyrSettings settings = db.Settings();
  settings.User = user;
  db.Admin() << "ALTER DATABASE " + settings.DatabaseName + " OWNER TO " + user;
  setenv("PGPASSFILE", (folder.Path() / "no password file").c_str(), 1);

  auto expectNoPassword = [&](const char* what) {
    for (const TDialogRequest& m : messages.Shown())
      EXPECT_EQ(std::string::npos, m.Message.find(password)) << what;
    for (const TPasswordRequest& r : passwords.Asked())
      EXPECT_EQ(std::string::npos, r.Prompt.find(password)) << what;
  };

  passwords.Cancel();
  EXPECT_EQ(kFyrStateOpenFailed, ConnectFyrbase(settings));
  expectNoPassword("given up");
  ExpectMessageStarting("The shared bowler database could not be opened.\r\n\r\n");

  passwords.Reset();
  passwords.Enter("not it");
  passwords.Enter(password);
  EXPECT_EQ(kFyrStateConnected, ConnectFyrbase(settings));
  ASSERT_EQ(2u, passwords.Asked().size());
  EXPECT_EQ("Password of " + user + " for the shared bowler database on 127.0.0.1:",
            passwords.Asked()[0].Prompt);
  EXPECT_EQ(1, passwords.Asked()[1].Picture) << "the second try shows one failure";
  expectNoPassword("typed");
  ExpectNoMessages();

  // The user's own password file, readable by the user only, is taken without a question.
  const std::filesystem::path pgpass = folder.Path() / "pgpass";
  std::ofstream(pgpass) << settings.Host << ":" << settings.Port << ":*:" << user << ":" << password
                        << "\n";
  chmod(pgpass.c_str(), 0600);
  setenv("PGPASSFILE", pgpass.c_str(), 1);
  passwords.Reset();
  EXPECT_EQ(kFyrStateConnected, ConnectFyrbase(settings));
  EXPECT_EQ(0u, passwords.Asked().size());
}

INSTANTIATE_TEST_SUITE_P(Engines, FyrLinkTest,
                         ::testing::Values(TFyrEngine::SQLite, TFyrEngine::PostgreSQL),
                         test::EngineName);

}  // namespace
}  // namespace nrx

#include "internet/web_package.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "foundation/dates.h"
#include "foundation/locale_values.h"
#include "foundation/program_globals.h"
#include "internet/internet_endpoints.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/rosters/team_sides.h"
#include "servers/test_server.h"
#include "support/four_team_league.h"
#include "support/golden_file.h"
#include "support/league_fixture.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The field n (from 1) of a line whose texts hold no commas.
std::string Field(const std::string& line, int n) {
  std::stringstream in(line);
  std::string field;
  for (int i = 0; i < n; ++i) std::getline(in, field, ',');
  return field;
}

const std::string* LineOf(const std::vector<std::string>& lines, int bowlerId) {
  for (const std::string& line : lines)
    if (Field(line, 3) == std::to_string(bowlerId)) return &line;
  return nullptr;
}

// LEAG7, a fall league of four teams of two whose week 1 is in 2004, in week 7, and
// beside the teams' bowlers: John (S187W in game 1, 15.5 points), Mary (status S, no
// birthday), a VACANT on team 3 and one on no team, the treasurer Xena (status X, on
// no team), Kim aged 8, Old Joe born 1850 and Young Sue born 2020.
class WebPackageTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    CreateFourTeamLeague("FRIDAY");
    FillNumberedBowlers(false);
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::WebLeagueID, "LEAG7 ");
    r.Set(rules::Season, std::uint8_t{4});
    r.Set(rules::CurrentWeek, std::int16_t{7});
    r.Set(rules::GamesPerWeek, std::uint16_t{3});
    r.Set(rules::LeagueName, "Friday Mixers");
    r.Set(rules::StartDate, static_cast<double>(DateToDayNumber(2004, 1, 2)));
    r.Set(rules::BowlingTime, 19.5 / 24);
    r.Set(rules::LeagueFlags1, std::uint8_t{0x01 | 0x08});
    r.Set(rules::MenSanctionNumber, "A1234");
    r.Set(rules::LaneTable[1], std::uint8_t{5});
    r.Set(rules::LaneTable[4], std::uint8_t{12});
    OpenLeague().Weeks[1].Set(week::WeekDate, DateToDayNumber(2004, 1, 2));
    OpenLeague().Weeks[7].Set(week::WeekDate, DateToDayNumber(2004, 2, 13));

    john = Add({"John", "Smith", 1}, [](TBowlerRec& b) {
      b.Set(bowler::Birthday, DateToDayNumber(1970, 5, 17));
      b.Set(bowler::Phone, "5551234567");
      b.Set(bowler::SanctionFlags[0], std::uint8_t{1});
      b.Set(bowler::NationalID1, std::int32_t{123});
      b.Set(bowler::NationalID2, std::int32_t{4567});
      b.Set(bowler::Hand, std::uint8_t{1});
      b.Set(bowler::Captain, std::uint8_t{1});
      b.Set(bowler::GameCode[1], 'S');
      b.Set(bowler::GameScore[1], std::int16_t{187});
      b.Set(bowler::MatchResultHdcp[1], std::uint8_t{1});
      b.Set(bowler::GameCode[2], 'A');
      b.Set(bowler::GameScore[2], std::int16_t{95});
      b.Set(bowler::MatchResultHdcp[2], std::uint8_t{7});
      b.Set(bowler::InBlock(9, bowler_block::PointsWon), std::int32_t{1550});
      b.Set(bowler::InBlock(9, bowler_block::PointsLost), std::int32_t{1555});
      b.Set(bowler::EstablishedAverage, std::int16_t{170});
      b.Set(bowler::CurrentAverageExact, 172.25f);
      b.Set(bowler::CurrentAverage, std::int16_t{172});
    });
    mary = Add({"Mary", "Jones", 1, 2, 'S'}, [](TBowlerRec& b) {
      b.Set(bowler::Email, "mary@example.org\x01junk");
      b.Set(bowler::Nickname, "Mae \"M\"");
    });
    vacantOnTeam = Add({"VACANT", "", 3}, {});
    vacantOff = Add({"VACANT", "", 0}, {});
    xena = Add({"Xena", "Cash", 0, 2, 'X'}, {});
    kim = Add({"Kim", "Lee", 2, 4},
              [](TBowlerRec& b) { b.Set(bowler::Birthday, DateToDayNumber(2015, 6, 1)); });
    oldJoe = Add({"Old", "Joe", 2},
                 [](TBowlerRec& b) { b.Set(bowler::Birthday, DateToDayNumber(1850, 1, 1)); });
    youngSue = Add({"Young", "Sue", 2, 2},
                   [](TBowlerRec& b) { b.Set(bowler::Birthday, DateToDayNumber(2020, 1, 1)); });
    r.Set(rules::TreasurerID, xena);
    r.Set(rules::PresidentID, john);

    const char* names[] = {"", "Pin \"Pals\"", "Strikers", "Spares", "Splits"};
    for (int t = 1; t <= 4; ++t) {
      ASSERT_EQ(0, ReadTeam(1, t));
      TTeamRec& team = TeamSides()[1].Team;
      team.Set(team::Name, names[t]);
      team.Set(team::InBlock(teamblock::Season, teamblock::ScratchPins), 1000 * t + 7);
      team.Set(team::InBlock(teamblock::Season, teamblock::PointsWon), 1550 * t);
      team.Set(team::WeekPointsWon, 250 * t);
      team.Set(team::NextAverage, static_cast<std::int16_t>(500 + t));
      ASSERT_EQ(0, WriteSideTeam(1, false));
    }
  }

  template <class Extra>
  static std::int16_t Add(const test::TFixtureBowler& f, Extra extra) {
    TBowlerRec& b = SlotBowler(1, 0);
    ClearBowler(b);
    b.Set(bowler::FirstName, f.FirstName);
    b.Set(bowler::LastName, f.LastName);
    b.Set(bowler::TeamNumber, static_cast<std::uint8_t>(f.Team));
    b.Set(bowler::SexClass, f.SexClass);
    b.Set(bowler::Status, f.Status);
    if constexpr (!std::is_same_v<Extra, std::nullptr_t>) extra(b);
    EXPECT_EQ(0, WriteSlotBowler(1, 0)) << f.FirstName;
    return b.Get(bowler::ID);
  }
  static std::int16_t Add(const test::TFixtureBowler& f, std::nullptr_t) {
    return Add(f, [](TBowlerRec&) {});
  }

  fs::path Out(const char* name) const { return folder.Path() / name; }

  std::int16_t john = 0, mary = 0, vacantOnTeam = 0, vacantOff = 0, xena = 0, kim = 0, oldJoe = 0,
               youngSue = 0;
};

constexpr const char* kBirthdayWarning =
    "We have detected invalid birthdays within this league. The upload will continue, however it "
    "is suggested to check all birthdates and resend to Wyvale";

TEST_F(WebPackageTest, ThePrefixNamesLeagueSeasonYearAndWeek) {
  EXPECT_EQ(MakePackagePrefix(), "leag7f200407");
  struct Case {
    std::uint8_t season;
    const char* prefix;
  } cases[] = {{0, "leag7x200407"}, {1, "leag7w200407"}, {5, "leag7y200407"}, {9, "leag7x200407"}};
  for (const Case& c : cases) {
    OpenLeague().Rules.Set(rules::Season, c.season);
    EXPECT_EQ(MakePackagePrefix(), c.prefix);
  }
  OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{112});
  EXPECT_EQ(MakePackagePrefix(), "leag7x200412");
}

// The eight files of the fixture league, whatever the desktop's separators.
TEST_F(WebPackageTest, TheTextFilesMatchTheirGoldenText) {
  Locale().DecimalSeparator = ',';
  Locale().DateSeparator = '.';
  Locale().TimeSeparator = '.';
  TOrvWEBINFO settings;
  settings.Sites[kSiteAssociation].Use = true;
  settings.Sites[kSiteAssociation].League.ID = "1,234";
  settings.Sites[kSiteAssociation].League.Password = "assoc";
  ASSERT_TRUE(WriteLeagueRulesFile(Out("lrules00.txt"), settings));
  ASSERT_TRUE(WriteBowlerDataFile(Out("bdatax00.txt")));
  ASSERT_TRUE(WriteBowlerScoresFile(Out("bscore00.txt")));
  ASSERT_TRUE(WriteTeamScoresFile(Out("tscore00.txt")));
  ASSERT_TRUE(WriteVersionFile(Out("nrxver00.txt")));
  ASSERT_TRUE(WriteScoringSystemFile(Out("bautos00.txt")));
  ASSERT_TRUE(WriteVacancyFile(Out("vacant00.txt")));
  ASSERT_TRUE(WriteLeagueDateFile(Out("lgdate00.txt")));
  Locale() = UsLocaleValues();
  // Old Joe's birthday warns once for the file.
  ExpectMessages({kBirthdayWarning});

  std::string all;
  for (const char* name : {"lrules00.txt", "bdatax00.txt", "bscore00.txt", "tscore00.txt",
                           "nrxver00.txt", "bautos00.txt", "vacant00.txt", "lgdate00.txt"}) {
    const std::string text = Read(Out(name));
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << name << ": lines end in CR LF";
    all += "=== " + std::string(name) + "\n" + text;
  }
  std::string lf;
  for (char ch : all)
    if (ch != '\r') lf += ch;
  test::ExpectMatchesGolden(lf, "internet/web_package_files.txt");
}

TEST_F(WebPackageTest, WhoIsInWhichBowlerFile) {
  ASSERT_TRUE(WriteBowlerDataFile(Out("bdatax00.txt")));
  ASSERT_TRUE(WriteBowlerScoresFile(Out("bscore00.txt")));
  const auto data = Lines(Read(Out("bdatax00.txt")));
  const auto scores = Lines(Read(Out("bscore00.txt")));
  EXPECT_TRUE(LineOf(data, vacantOnTeam) && LineOf(scores, vacantOnTeam));
  EXPECT_FALSE(LineOf(data, vacantOff) || LineOf(scores, vacantOff));
  EXPECT_TRUE(LineOf(data, xena));
  EXPECT_FALSE(LineOf(scores, xena));
  for (const auto* lines : {&data, &scores}) {
    ASSERT_GE(lines->size(), 2u);
    EXPECT_EQ((*lines)[lines->size() - 2], "EOF");
    EXPECT_EQ(lines->back(), "");
  }

  const std::string& johnLine = *LineOf(scores, john);
  EXPECT_EQ(Field(johnLine, 6), "15.5");
  EXPECT_EQ(Field(johnLine, 7), "15.6");
  EXPECT_EQ(Field(johnLine, 18), "2.25");
  EXPECT_EQ(Field(johnLine, 19), "\"R\"");
  EXPECT_EQ(Field(johnLine, 21), "\"S187W\"");
  EXPECT_EQ(Field(johnLine, 22), "\"A095N\"");
  EXPECT_EQ(Field(johnLine, 23), "\"\"");
  EXPECT_EQ(Field(*LineOf(scores, mary), 19), "\"S\"");
  EXPECT_EQ(Field(*LineOf(scores, mary), 18), "-9999");

  // No birthday: 1900 and no child; aged 8: a child; out of range: 1900 again.
  EXPECT_EQ(Field(*LineOf(data, mary), 22), "\"01/01/1900\"");
  EXPECT_EQ(Field(*LineOf(data, mary), 30), "0");
  EXPECT_EQ(Field(*LineOf(data, kim), 22), "\"06/01/2015\"");
  EXPECT_EQ(Field(*LineOf(data, kim), 30), "1");
  EXPECT_EQ(Field(*LineOf(data, oldJoe), 22), "\"01/01/1900\"");
  EXPECT_EQ(Field(*LineOf(data, oldJoe), 30), "0");
  ExpectMessages({kBirthdayWarning});
}

TEST_F(WebPackageTest, NoBirthdayProblemNoWarning) {
  for (std::int16_t id : {oldJoe, youngSue}) {
    ASSERT_EQ(0, ReadSlotBowler(1, 0, id));
    SlotBowler(1, 0).Set(bowler::Birthday, std::int32_t{0});
    ASSERT_EQ(0, WriteSlotBowler(1, 0));
  }
  ASSERT_TRUE(WriteBowlerDataFile(Out("bdatax00.txt")));
  ExpectNoMessages();
}

TEST_F(WebPackageTest, TeamTotalsAndTheOneLineFiles) {
  ASSERT_TRUE(WriteTeamScoresFile(Out("tscore00.txt")));
  const auto teams = Lines(Read(Out("tscore00.txt")));
  ASSERT_EQ(teams.size(), 6u);
  for (std::size_t t = 0; t < 4; ++t) {
    EXPECT_EQ(Field(teams[t], 12), std::to_string(1000 * (t + 1) + 7));
    EXPECT_EQ(Field(teams[t], 13), Field(teams[t], 12));
  }
  ASSERT_TRUE(WriteScoringSystemFile(Out("bautos00.txt")));
  EXPECT_EQ(Read(Out("bautos00.txt")), "0,\"None\"\r\n");
}

// The older way of sending: both checks, then the archive under the service's spelling.
TEST_F(WebPackageTest, TheOlderSendingAndItsCleanUp) {
  const fs::path table =
      folder.Write("table.json",
                   "{\"/OrvPost/VerifyUserNamePassword.asp\": [200, \"1,4711\"], "
                   "\"/OrvPost/VerifyUserIDLeagueID.asp\": [200, \"1\"]}");
  test::TTestServer http({NRX_PYTHON, test::TestServersFolder() + "/http_server.py", "--table",
                          table.string(), "--log", Out("http.log").string()});
  fs::create_directories(folder.Path() / "site");
  test::TTestServer ftp({NRX_PYTHON, test::TestServersFolder() + "/ftp_server.py", "--user",
                         "WandPocket", "wembley", (folder.Path() / "site").string(), "--log",
                         Out("ftp.log").string()});
  InternetEndpoints().WebServiceUrl = "http://127.0.0.1:" + std::to_string(http.Port());
  InternetEndpoints().WebServiceFtpHost = "127.0.0.1:" + std::to_string(ftp.Port());
  InternetEndpoints().WebServiceUploadLogin = "WandPocket";
  InternetEndpoints().WebServiceUploadPassword = "wembley";
  InternetEndpoints().PlainLogins = true;  // the local server offers no TLS
  const std::string prefix = MakePackagePrefix();
  fs::create_directories(WebTempFolder());
  std::ofstream(PackageArchivePath(prefix)) << "the package";
  std::ofstream(WebTempFolder() / (prefix + "bdatax00.txt")) << "personal data";

  EXPECT_TRUE(SendWebPackage(true));
  ExpectMessages({"Upload to Wyvale completed successfully!"});
  EXPECT_EQ(Read(folder.Path() / "site" / (prefix + "Finalx00.zip")), "the package");
  EXPECT_TRUE(fs::is_empty(WebTempFolder()));
  InternetEndpoints() = TInternetEndpoints{};
}

// A service that takes the connection and never answers: Cancel on the transfer window
// ends the sending within a second.
TEST_F(WebPackageTest, CancelEndsTheOlderSendingToASilentService) {
  test::TSilentServer silent;
  InternetEndpoints().WebServiceUrl = "http://127.0.0.1:" + std::to_string(silent.Port());
  const std::string prefix = MakePackagePrefix();
  fs::create_directories(WebTempFolder());
  std::ofstream(PackageArchivePath(prefix)) << "the package";
  test::TCancellingWindow window(std::chrono::milliseconds(400));
  EXPECT_FALSE(SendWebPackage(true));
  ASSERT_EQ(window.shown, 1);
  EXPECT_LT(window.view->SinceCancel(), 1000);
  EXPECT_GE(window.view->looks, 5);
  ExpectMessages({"User canceled transfer or operation was interrupted."});
  InternetEndpoints() = TInternetEndpoints{};
}

}  // namespace
}  // namespace nrx

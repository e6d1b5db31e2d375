#include "league/convert/old_league_convert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "league/files/prebowl_file.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/week_archive_record.h"
#include "support/league_test_support.h"
#include "support/old_league_files.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

std::int16_t I16(const std::vector<std::uint8_t>& b, std::size_t off) {
  return static_cast<std::int16_t>(b.at(off) | (b.at(off + 1) << 8));
}
std::string Text(const std::vector<std::uint8_t>& b, std::size_t off) {
  return std::string(reinterpret_cast<const char*>(b.data() + off + 1), b.at(off));
}

// ---- the rules record, field by field --------------------------------------------

struct TRulesCase {
  std::size_t from;
  std::size_t len;
  std::size_t to;
};

// Old offset, length, new offset, from the table of the old rules layout.
constexpr TRulesCase kRulesCases[] = {
    {4, 4, 4},        {76, 8, 778},     {93, 1, 1448},     {113, 2, 1450},    {170, 8, 805},
    {178, 201, 882},  {381, 2, 821},    {385, 2, 829},     {389, 2, 833},     {393, 2, 838},
    {395, 1, 840},    {397, 1, 842},    {403, 16, 1582},   {947, 153, 2126},  {1100, 1, 2279},
    {1103, 1, 2293},  {1104, 85, 2414}, {1189, 6, 2499},   {1195, 30, 2508},  {1229, 1, 2538},
    {1232, 16, 2541}, {1248, 2, 2558},  {1250, 16, 2560},  {1266, 6, 2576},   {1278, 10, 2588},
    {1288, 2, 2598},  {1290, 2, 2600},  {1293, 16, 2846},  {1309, 26, 2862},  {1335, 1, 2540},
    {1335, 1, 2888},  {1336, 15, 2889}, {1353, 12, 2906},  {1365, 8, 2918},   {1405, 3, 2959},
    {1408, 2, 3348},  {1410, 12, 3350}, {1422, 1, 3363},   {1435, 1, 2926},   {1440, 1, 3375},
    {1441, 2, 3415},  {1453, 1, 835},   {1457, 24, 5271},  {1481, 1, 3501},   {1482, 2, 2962},
    {1497, 1, 871},   {1499, 2, 5297},  {1732, 6, 3727},   {1739, 6, 3734},   {1788, 2, 3740},
    {1790, 1, 73},    {1797, 651, 78},  {2448, 120, 2603}, {2568, 120, 2723}, {2688, 2, 2843},
    {2690, 1, 803},   {2691, 1, 804},   {2692, 384, 2964}, {3546, 1, 3768},   {3560, 1, 3782},
    {3569, 2, 850},   {3571, 2, 848},   {3573, 2, 3750},   {3658, 3, 3752},   {3661, 1, 3378},
    {3662, 2, 3783},  {3740, 1, 5295},  {3741, 5, 3845},   {4400, 1, 1083},   {5769, 1, 852},
    {5770, 6, 813},   {5776, 2, 853},   {5778, 1, 5200},   {5779, 1, 855},    {5780, 2, 2283},
    {5782, 2, 3376},  {5841, 1, 2557},  {5875, 2, 5262},   {5878, 1, 5264},   {5880, 1, 5266},
    {5881, 4, 5267},  {5886, 48, 5301}, {5934, 5, 5349},   {5939, 4, 5356},   {5943, 6, 5360},
    {5999, 12, 3502}, {6012, 1, 1581},
};

TEST(ConvertRulesRecord, PutsEveryMappedFieldAtItsNewOffset) {
  TOldLeagueRules old;
  for (std::size_t i = 0; i < old.bytes.size(); ++i)
    old.bytes[i] = static_cast<std::uint8_t>(1 + (i * 7) % 200);
  // Values the derived sex-class settings keep: every class on, a handicap per class.
  for (std::size_t i = 4; i < 8; ++i) old.bytes[i] = 1;
  old.bytes[1189] = 0;
  TLeagueRules r;
  ConvertRulesRecord(old, r);
  for (const TRulesCase& c : kRulesCases)
    for (std::size_t k = 0; k < c.len; ++k)
      EXPECT_EQ(old.bytes[c.from + k], r.bytes[c.to + k])
          << "old " << c.from + k << " -> new " << c.to + k;
  EXPECT_EQ(255, r.bytes[67]);
  EXPECT_EQ(255, r.bytes[69]);
  EXPECT_EQ(old.bytes[3086], I16({r.bytes.begin(), r.bytes.end()}, 2505));
  EXPECT_EQ(old.bytes[6011] & 1, r.bytes[3514]);
  EXPECT_EQ(0, I16({r.bytes.begin(), r.bytes.end()}, 2904));
  // A byte no row of the table fills stays 0.
  EXPECT_EQ(0, r.bytes[5000]);
}

TEST(ConvertRulesRecord, CopiesTextsWithinTheirCapacity) {
  TOldLeagueRules old;
  old.Set(old_rules::LeagueName, "Tuesday Mixed");
  old.Set(TextAt{3452, 80}, "Bring your dues");
  old.Set(TextAt{3561, 7}, "WEB1234");
  old.bytes[3533] = 200;  // a damaged length byte
  old.Set(old_rules::VersionText, "13.1");
  TLeagueRules r;
  ConvertRulesRecord(old, r);
  EXPECT_EQ("Tuesday Mixed", r.Get(rules::LeagueName));
  EXPECT_EQ("Bring your dues", r.Get(rules::RecapMessage));
  EXPECT_EQ("WEB1234", r.Get(TextAt{3742, 7}));
  EXPECT_LE(r.bytes[3755], 12);
  EXPECT_EQ(1310, r.Get(rules::VersionLastUsed));
  EXPECT_EQ(1310, r.Get(rules::VersionLowest));
}

// ---- the upgrade of the old rules by version --------------------------------------

TEST(UpgradeOldRules, BranchesByVersion) {
  struct TCase {
    const char* version;
    bool squads;      // below 10.13: 20 squads made up
    bool optionBits;  // up to 10.5: option bits rebuilt
    bool below11;
    bool below13;
  };
  const TCase cases[] = {
      {"9.5", true, true, true, true},     {"10.05", true, true, true, true},
      {"10.5", false, true, true, true},   {"10.6", false, false, true, true},
      {"12.0", false, false, false, true}, {"13.1", false, false, false, false},
      {"v13", true, true, true, true},  // unreadable: 0
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.version);
    TOldLeagueRules old;
    old.Set(old_rules::VersionText, c.version);
    old.Set(At<std::int16_t>{401}, std::int16_t{3});  // bowler divisions
    old.Set(At<std::uint16_t>{3571}, std::uint16_t{0x40});
    old.bytes[94] = 9;
    old.bytes[2690] = 4;
    old.Set(At<std::int16_t>{2448}, std::int16_t{77});
    old.Set(TextAt{3746 + 10, 20}, "Early");
    UpgradeOldRules(old, "LEAGUE-nrx2004");
    EXPECT_EQ(c.squads, old.Get(TextAt{3746 + 32 * 19 + 10, 20}) == "Squad 19");
    if (c.squads) {
      EXPECT_EQ("Squad 0", old.Get(TextAt{3746 + 10, 20}));
      EXPECT_EQ(2, old.bytes[3746 + 1]);
      EXPECT_EQ(1, old.bytes[3746 + 31]);
      EXPECT_EQ("LEAGUE-nrx20", old.Get(TextAt{3533, 12}));
    }
    if (c.optionBits) {
      EXPECT_EQ(2, old.Get(At<std::uint16_t>{3571}));
    } else if (!c.squads) {
      EXPECT_EQ(0x40, old.Get(At<std::uint16_t>{3571}));
    }
    EXPECT_EQ(c.below11 ? 5 : 9, old.bytes[94]);
    EXPECT_EQ(c.below13 ? 0 : 4, old.bytes[2690]);
    EXPECT_EQ(c.below13 ? 0 : 77, old.Get(At<std::int16_t>{2448}));
    EXPECT_EQ(c.below13 ? Program().LeagueDefaults.BowlingType : 0, old.bytes[2691]);
  }
}

TEST(UpgradeOldRules, RepairsCountsWeeksAndTimes) {
  TOldLeagueRules old;
  old.Set(old_rules::VersionText, "13.1");
  old.Set(old_rules::NextBowlerID, std::int16_t{1500});
  old.Set(old_rules::NumWeeks, std::int16_t{120});
  old.Set(old_rules::CurrentWeek, std::int16_t{40});
  old.Set(old_rules::PresidentID, std::int16_t{2000});
  old.Set(old_rules::SecretaryID, std::int16_t{12});
  old.Set(old_rules::StartDate, 693594.0 + 45000.0);
  old.Set(old_rules::BowlingTime, 0.75);
  old.Set(At<double>{84}, 7.0);  // an ending time no day has
  old.bytes[1431] = '1';         // a code that starts below "A"
  old.bytes[4418] = 20;
  old.bytes[1411] = 85;   // bank 3, 5th style: default 41 gives 45
  old.bytes[1425] = 125;  // bank 4 with default 1: 85
  old.bytes[4401] = 0;    // none: the default
  old.bytes[5985] = 3;
  UpgradeOldRules(old, "X");
  EXPECT_EQ(999, old.Get(old_rules::NextBowlerID));
  EXPECT_EQ(10, old.Get(old_rules::NumWeeks));
  EXPECT_EQ(1, old.Get(old_rules::CurrentWeek));
  EXPECT_EQ(0, old.Get(old_rules::PresidentID));
  EXPECT_EQ(12, old.Get(old_rules::SecretaryID));
  EXPECT_DOUBLE_EQ(45000.0, old.Get(old_rules::StartDate));
  EXPECT_DOUBLE_EQ(0.75 + 2.5 / 24.0, old.Get(At<double>{84}));
  EXPECT_EQ(std::string("zzz"), std::string(reinterpret_cast<const char*>(&old.bytes[1431]), 3));
  EXPECT_EQ(71, old.bytes[4418]);
  EXPECT_EQ(45, old.bytes[1411]);
  EXPECT_EQ(85, old.bytes[1425]);
  EXPECT_EQ(1, old.bytes[4401]);
  EXPECT_EQ(1, old.bytes[5985]);
  EXPECT_EQ(127, old.bytes[5788]);
  EXPECT_EQ(1, old.bytes[5842]);  // 0 becomes 1
}

TEST(RepairOldPositionTable, FreesRepeatsAndFillsFromTheLowestFreeValues) {
  // Two 5s and four 21s, the rest in order from 1.
  std::vector<std::uint8_t> t = {5, 5,  21, 21, 21, 21, 1,  2,  3,  4,  6,  7, 8,
                                 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 30};
  RepairOldPositionTable(t);
  // The second 5 takes 20 (the lowest unused of 1..20); the fourth 21 and the two
  // empty places take 22.
  const std::vector<std::uint8_t> want = {5, 20, 21, 21, 21, 22, 1,  2,  3,  4,  6,  7,  8,
                                          9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 22};
  EXPECT_EQ(want, t);
}

// ---- teams and bowlers -------------------------------------------------------------

TEST(ConvertTeamRecord, PutsTheOldFieldsAtTheirPlaces) {
  TOldTeamRec old;
  old.Set(old_team::RecordNumber, std::int16_t{3});
  old.Set(old_team::Kind, 'B');
  old.Set(old_team::Name, "Pin Pals");
  old.Set(old_team::Division, std::uint8_t{2});
  old.Set(old_team::RosterID[0], std::int16_t{11});
  old.Set(old_team::RosterID[11], std::int16_t{22});
  old.Set(old_team::RosterLetter[0], 'S');
  old.Set(old_team::RosterLetter[11], 'L');
  old.bytes[1586] = 4;
  old.bytes[1598 + 11] = 9;
  old.Set(old_team::TeamNumber, std::int16_t{3});
  old.Set(old_team::CaptainID, std::int16_t{11});
  old.Set(old_team::ShortName, "PINS");
  for (const bool permanent : {false, true}) {
    TTeamRec t;
    ConvertTeamRecord(old, permanent, t);
    const std::vector<std::uint8_t> b(t.bytes.begin(), t.bytes.end());
    EXPECT_EQ(3, I16(b, 0));
    EXPECT_EQ('B', b[2]);
    EXPECT_EQ(1, b[3]);
    EXPECT_EQ("Pin Pals", Text(b, 4));
    EXPECT_EQ(2, b[35]);
    EXPECT_EQ(2, b[215]);
    EXPECT_EQ(2, b[215 + 91 * 11]);
    for (std::size_t at : {1342, 2563, 2587}) EXPECT_EQ(11, I16(b, at)) << at;
    for (std::size_t at : {1364, 2585, 2609}) EXPECT_EQ(22, I16(b, at)) << at;
    EXPECT_EQ('S', b[1366]);
    EXPECT_EQ('S', b[2623]);
    EXPECT_EQ(permanent ? 'P' : 'T', b[2611]);
    EXPECT_EQ('L', b[1377]);
    EXPECT_EQ('L', b[2622]);
    EXPECT_EQ(4, b[1378]);
    EXPECT_EQ(9, I16(b, 1390 + 22));
    EXPECT_EQ(3, I16(b, 41));
    EXPECT_EQ(11, I16(b, 43));
    EXPECT_EQ("PINS", Text(b, 3061));
  }
}

TEST(ConvertBowlerRecord, MapsRepairsAndCleansTheOldFields) {
  struct TCase {
    const char* what;
    double version;
    std::uint8_t team;
    char status;
    std::int32_t birthday;
    std::int16_t entering;
    char wantStatus;
    std::int32_t wantBirthday;
    std::int16_t wantEntering;
  };
  const TCase cases[] = {
      {"substitute on a team", 13.1, 2, 'S', 109572, 180, 'T', 1, 180},
      {"substitute on no team", 13.1, 0, 'S', 0, 74, 'S', 0, 0},
      {"regular, old release", 12.0, 1, ' ', 140000, 246, ' ', 140000 - 109571, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TOldBowlerRec old;
    old.Set(old_bowler::ID, std::int16_t{7});
    old.Set(old_bowler::Hand, std::uint8_t{5});
    old.Set(old_bowler::TeamNumber, c.team);
    old.Set(old_bowler::Status, c.status);
    old.Set(old_bowler::Birthday, c.birthday);
    old.Set(old_bowler::EnteringAverage, c.entering);
    old.Set(old_bowler::FirstName, "Ann");
    old.Set(old_bowler::LastName, "Lee");
    old.Set(old_bowler::Phone,
            "555\x01"
            "1234");
    old.Set(old_bowler::Company, "Acme \"Lanes\"");
    old.Set(old_bowler::Suffix, "Jr");
    old.Set(old_bowler::Nickname, "Annie");
    old.Set(old_bowler::NationalID1, std::int32_t{4242});
    old.Set(old_bowler::FirstNightAverage, std::int16_t{150});
    old.Set(old_bowler::BookAverage, std::int16_t{155});
    old.Set(old_bowler::FyrBowlerNumber, std::int32_t{99});
    TBowlerRec b;
    ConvertBowlerRecord(old, c.version, false, b);
    const std::vector<std::uint8_t> r(b.bytes.begin(), b.bytes.end());
    EXPECT_EQ(7, I16(r, 0));
    EXPECT_EQ(0, r[363]);  // a hand beyond 2
    EXPECT_EQ(c.team, r[36]);
    EXPECT_EQ(c.wantStatus, static_cast<char>(r[41]));
    std::int32_t birthday;
    std::memcpy(&birthday, &r[286], 4);
    EXPECT_EQ(c.wantBirthday, birthday);
    EXPECT_EQ(c.wantEntering, I16(r, 392));
    EXPECT_EQ("Ann", Text(r, 88));
    EXPECT_EQ("Lee", Text(r, 122));
    EXPECT_EQ("555?1234", Text(r, 302));
    EXPECT_EQ("Acme ?Lanes?", Text(r, 62));
    EXPECT_EQ(c.version >= 13.1 ? "Jr" : "", Text(r, 138));
    EXPECT_EQ(c.version >= 13.1 ? "Annie" : "", Text(r, 104));
    std::int32_t national;
    std::memcpy(&national, &r[367], 4);
    EXPECT_EQ(c.version >= 13 ? 4242 : 0, national);
    EXPECT_EQ(150, I16(r, 397));
    EXPECT_EQ(155, I16(r, 388));
    EXPECT_EQ(99, I16(r, 2));
  }
}

TEST(ConvertBowlerRecord, MovesTheCompanyToAnEmptyEmailOfRelease11) {
  TOldBowlerRec old;
  old.Set(old_bowler::Company, "ann@example.com");
  TBowlerRec b;
  ConvertBowlerRecord(old, 11.01, false, b);
  EXPECT_EQ("ann@example.com", b.Get(bowler::Email));
  EXPECT_EQ("", b.Get(bowler::Company));
}

TEST(RepairOldBowlerClass, KeepsOnlyClassesTheLeagueHas) {
  TLeagueRules r;
  r.Set(rules::SexClassSwitch[0], std::uint8_t{1});  // men only
  struct TCase {
    std::uint8_t single, cls, want;
  };
  for (const TCase c : {TCase{0, 1, 1}, TCase{0, 2, 0}, TCase{0, 9, 0}, TCase{1, 2, 1}}) {
    r.Set(rules::SingleSexClass, c.single);
    TOldBowlerRec old;
    old.Set(old_bowler::ID, std::int16_t{1});
    old.Set(old_bowler::SexClass, c.cls);
    RepairOldBowlerClass(old, r);
    EXPECT_EQ(c.want, old.Get(old_bowler::SexClass)) << int{c.cls} << " single " << int{c.single};
  }
}

TEST(ConvertedLeagueName, FollowsTheNameWithTheSuffix) {
  EXPECT_EQ("TUESDAY-nrx2004", ConvertedLeagueName("/old/TUESDAY", false));
  EXPECT_EQ("TUESDAY-", ConvertedLeagueName("/old/TUESDAY", true));
  EXPECT_EQ("MONDAYMI", ConvertedLeagueName("/old/MONDAYMIXED", true));
}

// ---- the whole conversion ----------------------------------------------------------

class ConvertOldLeagueTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    UseProgramFolders();
    LeagueOpenState() = TLeagueOpenState{};
    Program().LeagueFolder = folder.Path() / "leagues";
    Program().Limit8CharNames = false;
    fs::create_directories(Program().LeagueFolder);
    fs::create_directories(folder.Path() / "old");
    oldStem = folder.Path() / "old" / "TUESDAY";
  }
  void TearDown() override {
    ClearOpenLeague();
    LeagueTest::TearDown();
  }

  // Four teams of two bowlers; week 1 archived.
  static test::TOldLeagueDesc FourTeams() {
    test::TOldLeagueDesc d = test::FourTeamOldLeague([](int, int) {
      return std::vector<int>{150, 160, 170};
    });
    d.Name = "Tuesday Mixed";
    d.CurrentWeek = 3;
    d.FirstWeekDate = 45300;
    return d;
  }

  fs::path NewFile(const std::string& ext) const {
    return Program().LeagueFolder / ("TUESDAY-nrx2004" + ext);
  }
  std::vector<fs::path> LeagueFolderFiles() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(Program().LeagueFolder)) out.push_back(e.path());
    return out;
  }
  std::vector<std::vector<std::uint8_t>> OldFileBytes() const {
    std::vector<std::vector<std::uint8_t>> out;
    for (const auto& e : fs::directory_iterator(folder.Path() / "old"))
      out.push_back(Bytes(e.path()));
    return out;
  }

  fs::path oldStem;
};

TEST_F(ConvertOldLeagueTest, WritesALeagueThatOpensAtWeekOne) {
  test::TOldLeagueDesc d = FourTeams();
  TOldPreBowlRec pre;  // an entry in record 1, which the old program kept as well
  pre.Set(old_prebowl::BowlerID, std::int16_t{3});
  pre.Set(old_prebowl::EntryWeek, std::uint8_t{2});
  pre.Set(old_prebowl::TargetWeek, std::uint8_t{3});
  pre.Set(At<std::int16_t>{4}, std::int16_t{0x10A0});
  pre.Set(At<std::int16_t>{16}, std::int16_t{480});
  pre.Set(At<std::uint8_t>{20}, std::uint8_t{6});
  TOldPreBowlRec unused;  // names no bowler: dropped
  d.PreBowl = {pre, unused, pre};
  test::WriteOldLeague(oldStem, d);
  const auto oldBytes = OldFileBytes();

  Program().CurrentFolder = folder.Path() / "old";
  fs::path stem = oldStem;
  ASSERT_TRUE(ConvertOldLeague(stem, 100));
  EXPECT_EQ("TUESDAY-nrx2004", stem.string());
  EXPECT_EQ(folder.Path() / "old", Program().CurrentFolder);
  EXPECT_FALSE(LeagueOpenState().LeagueOpen);
  ExpectMessages({"League has been converted and reset to week 1"});
  EXPECT_EQ(oldBytes, OldFileBytes());
  EXPECT_FALSE(fs::exists(Program().LeagueFolder / ".converting-TUESDAY-nrx2004"));

  const auto rulesBytes = Bytes(NewFile(".nxr"));
  ASSERT_EQ(8192u, rulesBytes.size());
  EXPECT_EQ(1, I16(rulesBytes, 2));  // the stored week
  EXPECT_EQ("Tuesday Mixed", Text(rulesBytes, 729));
  EXPECT_EQ(4, I16(rulesBytes, 823));
  EXPECT_EQ(1310, I16(rulesBytes, 59));

  const auto teams = Bytes(NewFile(".nxt"));
  ASSERT_GE(teams.size(), 5u * 3072);
  EXPECT_EQ("Team 2", Text(teams, 2 * 3072 + 4));
  EXPECT_EQ(3, I16(teams, 2 * 3072 + 1342));
  EXPECT_EQ(2, I16(teams, 2 * 3072 + 41));

  const auto bowlers = Bytes(NewFile(".nxb"));
  ASSERT_GE(bowlers.size(), 9u * 3328);
  EXPECT_EQ("B5", Text(bowlers, 5 * 3328 + 88));
  EXPECT_EQ(3, bowlers[5 * 3328 + 36]);
  EXPECT_EQ(0, bowlers[5 * 3328 + 35]);
  EXPECT_EQ(1, bowlers[9 * 3328 + 35]);  // the work vacancy after the old bowlers
  EXPECT_EQ(10, I16(rulesBytes, 0));

  const auto prebowl = Bytes(NewFile(".nxp"));
  ASSERT_EQ(3u * 32, prebowl.size());
  EXPECT_EQ(2, I16(prebowl, 0));  // two entries after the header
  EXPECT_EQ(3, I16(prebowl, 32));
  EXPECT_EQ(2, prebowl[32 + 2]);
  EXPECT_EQ(3, prebowl[32 + 3]);
  EXPECT_EQ(0x10A0, I16(prebowl, 32 + 4));
  EXPECT_EQ(480, I16(prebowl, 32 + 20));  // the last two values again
  EXPECT_EQ(0, I16(prebowl, 32 + 24));
  EXPECT_EQ(6, prebowl[32 + 26]);

  const auto x1 = Bytes(NewFile(".x1"));
  ASSERT_EQ(13u * 256, x1.size());
  EXPECT_EQ(1, x1[0]);
  EXPECT_EQ(8, I16(x1, 1));
  EXPECT_EQ(1, x1[23]);
  EXPECT_EQ(3, x1[256]);
  EXPECT_EQ("Team 1", Text(x1, 256 + 140));
  EXPECT_EQ(32765, static_cast<std::uint16_t>(I16(x1, 256 + 177)));
  EXPECT_EQ(2, x1[5 * 256]);
  EXPECT_EQ(0x1000 | 150, static_cast<std::uint16_t>(I16(x1, 5 * 256 + 3)));
  EXPECT_EQ(32765, static_cast<std::uint16_t>(I16(x1, 5 * 256 + 39)));

  ASSERT_EQ(0, Open_League(Program().LeagueFolder, "TUESDAY-nrx2004", false, false));
  ExpectMessages(
      {"This file has been converted from version 13.10. You should advance one week "
       "at a time to verify rules and results."});
  EXPECT_EQ(1, OpenLeague().Rules.Get(rules::CurrentWeek));
  EXPECT_EQ(4, OpenLeague().Rules.Get(rules::NumTeams));
}

TEST_F(ConvertOldLeagueTest, EachOldVersionConvertsWithItsOwnRepairs) {
  struct TCase {
    const char* version;
    int youthAwardMailTo;     // 5 below 11
    int bowlingType;          // the program's default below 13
    std::uint16_t options;    // rebuilt up to 10.5 (bowler divisions: 2)
    const char* squadText;    // the new name below 10.13
    const char* nickname;     // kept from 13.1
    const char* email;        // the company moved there in 11.00 and 11.01
    std::int32_t nationalID;  // kept from 13
  };
  const TCase cases[] = {
      {"9.5", 5, 1, 2, "TUESDAY-nrx2", "", "", 0},
      {"10.5", 5, 1, 2, "", "", "", 0},
      {"11.01", 9, 1, 0x40, "", "", "ann@example.org", 0},
      {"12", 9, 1, 0x40, "", "", "", 0},
      {"13.0", 9, 3, 0x40, "", "", "", 4242},
      {"13.1", 9, 3, 0x40, "", "Annie", "", 4242},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.version);
    test::TOldLeagueDesc d = FourTeams();
    d.Version = c.version;
    d.EditRules = [](TOldLeagueRules& r) {
      r.bytes[94] = 9;
      r.bytes[2691] = 3;
      r.Set(At<std::uint16_t>{3571}, std::uint16_t{0x40});
      r.Set(At<std::int16_t>{401}, std::int16_t{2});
    };
    d.Bowlers[0].Edit = [](TOldBowlerRec& b) {
      b.Set(old_bowler::Nickname, "Annie");
      b.Set(old_bowler::Company, "ann@example.org");
      b.Set(old_bowler::NationalID1, std::int32_t{4242});
    };
    test::WriteOldLeague(oldStem, d);
    fs::path stem = oldStem;
    ASSERT_TRUE(ConvertOldLeague(stem, 100));
    messages.Take();
    const auto r = Bytes(NewFile(".nxr"));
    const auto b = Bytes(NewFile(".nxb"));
    ASSERT_EQ(8192u, r.size());
    ASSERT_GE(b.size(), 2u * 3328);
    EXPECT_EQ(c.youthAwardMailTo, r[1449]);
    EXPECT_EQ(c.bowlingType, r[804]);
    EXPECT_EQ(c.options, static_cast<std::uint16_t>(I16(r, 848)));
    EXPECT_EQ(c.squadText, Text(r, 3755));
    EXPECT_EQ(c.nickname, Text(b, 3328 + 104));
    EXPECT_EQ(c.email, Text(b, 3328 + 232));
    std::int32_t national;
    std::memcpy(&national, &b[3328 + 367], 4);
    EXPECT_EQ(c.nationalID, national);
    for (const auto& e : fs::directory_iterator(Program().LeagueFolder)) fs::remove(e.path());
  }
}

TEST_F(ConvertOldLeagueTest, RefusesATargetThatExistsAndOverwritesNothing) {
  test::WriteOldLeague(oldStem, FourTeams());
  Put(NewFile(".nxr"), {1, 2, 3});
  Put(NewFile(".nxt"), {4, 5});
  fs::path stem = oldStem;
  EXPECT_FALSE(ConvertOldLeague(stem, 100));
  ExpectMessages({"League already exists with the filename \"TUESDAY-nrx2004\" in the \"" +
                  Program().LeagueFolder.string() +
                  "\" folder. You need to delete it before converting this league."});
  EXPECT_EQ((std::vector<std::uint8_t>{1, 2, 3}), Bytes(NewFile(".nxr")));
  EXPECT_EQ((std::vector<std::uint8_t>{4, 5}), Bytes(NewFile(".nxt")));
  EXPECT_EQ(2u, LeagueFolderFiles().size());
  EXPECT_EQ(oldStem, stem);
}

TEST_F(ConvertOldLeagueTest, StopsAtADamagedOldFileWithNothingWritten) {
  struct TCase {
    const char* what;
    std::string ext;
    std::size_t size;
  };
  const TCase cases[] = {
      {"short rules", ".lg9", 100},
      {"team record cut", ".tm9", 2048 * 3 + 10},
      {"bowler record cut", ".NX9", 1920 + 1},
      {"archive record cut", ".W1", 112 * 2 + 5},
      {"schedule record cut", ".ln9", 412 * 5 + 3},
      {"empty schedule", ".ln9", 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::WriteOldLeague(oldStem, FourTeams());
    fs::resize_file(fs::path(oldStem.string() + c.ext), c.size);
    const auto oldBytes = OldFileBytes();
    fs::path stem = oldStem;
    EXPECT_FALSE(ConvertOldLeague(stem, 100));
    ExpectMessages({"The file\r\n" + fs::path(oldStem.string() + c.ext).string() +
                    "\r\nis damaged or too short and could not be read. It has been left as it "
                    "is."});
    EXPECT_TRUE(LeagueFolderFiles().empty());
    EXPECT_EQ(oldBytes, OldFileBytes());
  }
}

TEST_F(ConvertOldLeagueTest, ABowlerTheOldFileLacksKeepsItsIdInAnEmptyRecord) {
  test::TOldLeagueDesc d = FourTeams();
  d.EditRules = [](TOldLeagueRules& r) { r.Set(old_rules::NextBowlerID, std::int16_t{12}); };
  test::WriteOldLeague(oldStem, d);  // records 0..8
  fs::path stem = oldStem;
  ASSERT_TRUE(ConvertOldLeague(stem, 100));
  messages.Take();
  const auto b = Bytes(NewFile(".nxb"));
  ASSERT_GE(b.size(), 13u * 3328);
  for (std::size_t id = 9; id <= 11; ++id) {
    EXPECT_EQ(static_cast<std::int16_t>(id), I16(b, id * 3328)) << id;
    EXPECT_EQ(1, b[id * 3328 + 35]) << id;
    // Nameless, so the rebuilt name index calls it a vacancy.
    EXPECT_EQ("Vacant", Text(b, id * 3328 + 88)) << id;
  }
  EXPECT_EQ("B8", Text(b, 8 * 3328 + 88));
}

TEST_F(ConvertOldLeagueTest, RefusesAScheduleWithMoreTeamsThanALeagueHas) {
  test::WriteOldLeague(oldStem, FourTeams());
  const fs::path lanes = fs::path(oldStem.string() + ".ln9");
  auto bytes = Bytes(lanes);
  bytes[3 * 412 + 411] = 250;  // week 3, the current week
  Put(lanes, bytes);
  fs::path stem = oldStem;
  EXPECT_FALSE(ConvertOldLeague(stem, 100));
  ExpectMessages({"The file\r\n" + lanes.string() +
                  "\r\nis damaged or too short and could not be read. It has been left as it is."});
  EXPECT_TRUE(LeagueFolderFiles().empty());
}

TEST_F(ConvertOldLeagueTest, RefusesRulesWithCountsNoLeagueHas) {
  test::TOldLeagueDesc d = FourTeams();
  d.EditRules = [](TOldLeagueRules& r) { r.Set(old_rules::NumTeams, std::uint16_t{9000}); };
  test::WriteOldLeague(oldStem, d);
  fs::path stem = oldStem;
  EXPECT_FALSE(ConvertOldLeague(stem, 100));
  ExpectMessages({"The file\r\n" + (folder.Path() / "old" / "TUESDAY.lg9").string() +
                  "\r\nis damaged or too short and could not be read. It has been left as it is."});
  EXPECT_TRUE(LeagueFolderFiles().empty());
}

TEST_F(ConvertOldLeagueTest, AFailedWriteLeavesNoHalfLeague) {
  test::WriteOldLeague(oldStem, FourTeams());
  // The week archive fails after every record file of the new league was written.
  events.OnSaveWeekArchive = [] { return -1; };
  fs::path stem = oldStem;
  EXPECT_FALSE(ConvertOldLeague(stem, 100));
  EXPECT_TRUE(LeagueFolderFiles().empty());
  EXPECT_EQ(oldStem, stem);
}

}  // namespace
}  // namespace nrx

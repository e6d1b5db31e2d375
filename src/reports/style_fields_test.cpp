#include "reports/style_fields.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "awards/awards_state.h"
#include "compute/high_score_selection.h"
#include "foundation/dates.h"
#include "foundation/gcc12_false_warnings.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/styles/column_report.h"
#include "print/styles/report_style.h"
#include "support/file_bytes.h"
#include "support/four_team_league.h"
#include "treasury/sanction_records.h"
#include "treasury/treasury_files.h"

namespace nrx {
namespace {

class StyleFieldsTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    CreateFourTeamLeague("Styled");
    FillNumberedBowlers(true);
    StyleReport() = TStyleReport{};
    LeagueStyleFields() = TLeagueStyleFields{};
    InstallLeagueStyleFields();
    for (int t = 1; t <= 4; ++t)
      for (int j = 1; j <= 2; ++j) {
        const std::size_t row = static_cast<std::size_t>((t - 1) * 2 + j - 1);
        StyleReport().RowBowlers[row] = ids[t - 1][j - 1];
        StyleReport().RowTeams[row] = static_cast<std::int16_t>(t);
      }
  }
  void TearDown() override {
    SetStyleFieldSource(nullptr);
    FourTeamLeagueTest::TearDown();
  }
  // Changes the stored bowler of a row.
  template <class Change>
  void ChangeBowler(int row, Change change) {
    TBowlerRec b;
    const std::int16_t id = StyleReport().RowBowlers[static_cast<std::size_t>(row - 1)];
    ASSERT_EQ(0, read_any_bowler(id, b));
    change(b);
    ASSERT_EQ(0, WriteAnyBowler(id, b));
  }
};

TEST_F(StyleFieldsTest, FieldTextsOfTheRowsBowlerAndTeam) {
  ChangeBowler(2, [](TBowlerRec& b) { b.Set(bowler::Birthday, DateToDayNumber(1970, 4, 15)); });
  // The season totals of the week the fixture bowled (the computation is not run here).
  ChangeBowler(1, [](TBowlerRec& b) {
    b.Set(bowler::InBlock(11, bowler_block::Pins), 480);
    b.Set(bowler::InBlock(11, bowler_block::Games), 3);
    b.Set(bowler::InBlock(11, bowler_block::HighGame), std::int16_t{170});
    b.Set(bowler::InBlock(11, bowler_block::PointsWon), 150);
    b.Set(bowler::InBlock(11, bowler_block::PointsLost), 250);
  });
  struct Case {
    int code, row, exportKind;
    std::string text;
  } cases[] = {
      {22, 1, 0, "B11 Bowler"},  {84, 4, 0, "B22 Bowler"},
      {3, 3, 0, "Team 2"},       {2, 8, 0, "4"},
      {31, 1, 0, "3"},           {32, 2, 0, ""},
      {30, 1, 0, "480"},         {32, 1, 0, "160.00"},
      {36, 1, 0, "___/___/___"}, {36, 1, 4, "000000"},
      {36, 2, 0, "04/15/70"},    {36, 2, 4, "041570"},
      {201, 1, 0, "___/___"},    {201, 1, 4, "000000"},
      {34, 1, 0, "150"},         {163, 1, 0, "[163]"},
      {125, 1, 0, "[125]"},      {247, 1, 0, "_____"},
      {24, 1, 0, "____-______"}, {232, 1, 0, "0.00"},  // no money records: nothing due
      {107, 1, 0, "0"},                                // a row beyond the filtered award list
      {23, 3, 0, "2"},           {51, 7, 0, "7"},
  };
  for (const Case& c : cases) {
    StyleReport().ExportKind = c.exportKind;
    EXPECT_EQ(c.text, StyleFieldText(c.code, c.row)) << c.code << " row " << c.row;
  }
}

TEST_F(StyleFieldsTest, ARowWithoutABowlerOrTeamIsEmpty) {
  StyleReport().RowBowlers[0] = 0;
  StyleReport().RowTeams[0] = 0;
  for (int code : {22, 3, 36, 32}) EXPECT_EQ("", StyleFieldText(code, 1)) << code;
}

TEST_F(StyleFieldsTest, RecordsAreReadAgainOnlyWhenTheRowsIDChanges) {
  for (int row : {1, 1, 1, 2, 2, 1}) {
    StyleFieldText(22, row);
    StyleFieldText(31, row);
    StyleFieldText(3, row);  // rows 1 and 2 share team 1
  }
  EXPECT_EQ(3, LeagueStyleFields().BowlerReads);
  EXPECT_EQ(1, LeagueStyleFields().TeamReads);
}

TEST_F(StyleFieldsTest, ListRowsAreLoadedFromTheListTables) {
  StyleReport().ListRows = true;
  StyleReport().TeamMode = true;
  StyleReport().Lists[0][0] = 3;
  StyleReport().Lists[0][1] = 9;  // beyond the league's teams
  StyleReport().CurrentList = 1;
  StyleReport().CurrentListRow = 1;
  EXPECT_TRUE(LoadStyleRowRecord());
  EXPECT_EQ("Team 3", StyleFieldText(3, 1));
  StyleReport().CurrentListRow = 2;
  EXPECT_FALSE(LoadStyleRowRecord());
  EXPECT_EQ("", StyleFieldText(3, 1));
}

// The score that placed an entry is found by the entry's number, also where the across
// layouts moved the entry to another slot; lists without a score show "----".
TEST_F(StyleFieldsTest, ListRowsShowTheScoreThatPlacedThem) {
  THighScoreResultLists& results = HighScoreResultLists();
  results = {};
  results[0].Column = 1;  // scratch game
  results[0].IDs[1] = 3;
  results[0].Values[1] = 340;
  results[0].IDs[2] = 2;
  results[0].Values[2] = 330;
  results[1].Column = 9;  // points: no score kept
  results[1].IDs[1] = 2;
  StyleReport().ListRows = true;
  StyleReport().TeamMode = true;
  StyleReport().Lists[0][0] = 3;
  StyleReport().Lists[0][2] = 2;  // moved from the second slot
  StyleReport().Lists[1][0] = 2;
  struct Case {
    int list, row;
    const char* text;
  } cases[] = {{1, 1, "340"}, {1, 3, "330"}, {1, 2, ""}, {2, 1, "----"}};
  for (const Case& c : cases) {
    StyleReport().CurrentList = c.list;
    StyleReport().CurrentListRow = c.row;
    LoadStyleRowRecord();
    EXPECT_EQ(c.text, StyleFieldText(66, 1)) << "list " << c.list << " slot " << c.row;
  }
  // Bowler lists: the score and the bowler's name.
  StyleReport().TeamMode = false;
  results[2].Column = 3;  // scratch series
  results[2].IDs[1] = ids[0][1];
  results[2].Values[1] = 480;
  StyleReport().Lists[2][0] = ids[0][1];
  StyleReport().CurrentList = 3;
  StyleReport().CurrentListRow = 1;
  ASSERT_TRUE(LoadStyleRowRecord());
  EXPECT_EQ("480", StyleFieldText(65, 1));
  TBowlerRec b;
  ASSERT_EQ(0, read_any_bowler(ids[0][1], b));
  EXPECT_EQ(b.Get(bowler::FirstName) + " " + b.Get(bowler::LastName), StyleFieldText(69, 1));
  results = {};
}

// Row 1's team and bowler as loaded, changed in memory case by case.
TEST_F(StyleFieldsTest, FieldTextsOfTheStoredFigures) {
  StyleFieldText(3, 1);
  StyleFieldText(22, 1);
  TLeagueStyleFields& f = LeagueStyleFields();
  const TTeamRec team = f.Team;
  const TBowlerRec bowler = f.Bowler;
  const TLeagueRules rules = OpenLeague().Rules;
  using TeamB = std::int16_t;
  const auto season = [](auto field) { return bowler::InBlock(11, field); };
  const auto carried = [](auto field) { return bowler::InBlock(0, field); };
  const auto week = [](auto field) { return bowler::InBlock(9, field); };
  using TChange = std::function<void(TTeamRec&, TBowlerRec&, TLeagueRules&)>;
  const auto status = [](char letter) -> TChange {
    return [letter](TTeamRec&, TBowlerRec& b, TLeagueRules&) { b.Set(bowler::Status, letter); };
  };
  const auto pacer = [](char letter, std::size_t game) -> TChange {
    return [letter, game](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
      b.Set(bowler::Status, letter);
      b.Set(bowler::GameCode[game], 'P');
    };
  };
  struct Case {
    int code;
    TChange set;
    std::string text;
  } cases[] = {
      {7, [](TTeamRec& t, TBowlerRec&, TLeagueRules&) { t.Set(team::NextAverage, TeamB{512}); },
       "512"},
      {8, [](TTeamRec& t, TBowlerRec&, TLeagueRules&) { t.Set(team::NextTeamHandicap, TeamB{45}); },
       "45"},
      {15, [](TTeamRec& t, TBowlerRec&, TLeagueRules&) { t.Set(team::NextLane, std::uint8_t{8}); },
       "7-8"},
      {15, [](TTeamRec& t, TBowlerRec&, TLeagueRules&) { t.Set(team::NextLane, std::uint8_t{0}); },
       ""},
      {19,
       [](TTeamRec& t, TBowlerRec&, TLeagueRules&) { t.Set(team::NextOpponent, std::uint8_t{3}); },
       "3"},
      {207,  // kept in half games
       [](TTeamRec& t, TBowlerRec&, TLeagueRules&) {
         t.Set(team::InBlock(teamblock::Season, teamblock::GamesWon), TeamB{7});
       },
       "3.5"},
      {211,
       [](TTeamRec& t, TBowlerRec&, TLeagueRules&) {
         t.Set(team::InBlock(teamblock::Week, teamblock::HighHdcpGame), TeamB{777});
       },
       "777"},
      {224, [](TTeamRec& t, TBowlerRec&, TLeagueRules&) { t.Set(team::HdcpScore[7], TeamB{2150}); },
       "2150"},
      {225, [](TTeamRec& t, TBowlerRec&, TLeagueRules&) { t.Set(team::AverageSum[1], TeamB{600}); },
       "600"},
      {50, [&](TTeamRec&, TBowlerRec& b, TLeagueRules&) { b.Set(carried(bowler_block::Games), 6); },
       "6"},
      {49,
       [&](TTeamRec&, TBowlerRec& b, TLeagueRules&) { b.Set(week(bowler_block::HdcpPins), 612); },
       "612"},
      // New average (480 / 3) minus the one carried into the week.
      {52,
       [&](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(season(bowler_block::Pins), 480);
         b.Set(season(bowler_block::Games), 3);
         b.Set(carried(bowler_block::Pins), 900);
         b.Set(carried(bowler_block::Games), 6);
       },
       "10.00"},
      {52,
       [&](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(season(bowler_block::Pins), 447);
         b.Set(season(bowler_block::Games), 3);
         b.Set(carried(bowler_block::Pins), 900);
         b.Set(carried(bowler_block::Games), 6);
       },
       "-1.00"},
      {200, [](TTeamRec&, TBowlerRec&, TLeagueRules&) {}, "0.00"},
      {68,
       [](TTeamRec&, TBowlerRec& b, TLeagueRules& r) {
         r.Set(rules::PresidentID, b.Get(bowler::ID));
         r.Set(rules::SecretaryID, b.Get(bowler::ID));
         b.Set(bowler::Captain, std::uint8_t{1});
       },
       "*B11 Bowler-Pres/Sec"},
      {68, [](TTeamRec&, TBowlerRec&, TLeagueRules&) {}, "B11 Bowler"},
      {81, [](TTeamRec&, TBowlerRec& b, TLeagueRules&) { b.Set(bowler::Status, 'Q'); },
       "Quit the league"},
      {81, [](TTeamRec&, TBowlerRec& b, TLeagueRules&) { b.Set(bowler::Status, ' '); }, ""},
      {81, status('S'), "Substitute"},
      {81, status('T'), "Substitute"},
      {81, status('P'), "Substitute"},
      {81, status('L'), "Substitute"},
      {81, status('V'), "Vacancy"},
      {81, status('X'), "Not on the league"},
      // A pacer game of the week comes before the roster status, any status.
      {81, pacer(' ', 2), "Pacer"},
      {81, pacer('Q', 1), "Pacer"},
      {81, pacer('S', 6), "Pacer"},
      {82,
       [](TTeamRec&, TBowlerRec& b, TLeagueRules&) { b.Set(bowler::SexClass, std::uint8_t{2}); },
       "W"},
      {88,  // games over the third score level
       [&](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(season(bowler_block::GameCounters)[2], std::uint8_t{4});
       },
       "4"},
      {89,  // series over the fourth, the first series level
       [&](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(season(bowler_block::SeriesCounters)[0], std::uint8_t{2});
       },
       "2"},
      {130,
       [&](TTeamRec&, TBowlerRec& b, TLeagueRules&) { b.Set(week(bowler_block::PointsLost), 250); },
       "2.5"},
      {145,
       [](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(bowler::GameCode[1], 'A');
         b.Set(bowler::GameScore[1], std::int16_t{150});
       },
       "a150"},
      {148,
       [](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(bowler::GameScore[1], std::int16_t{150});
         b.Set(bowler::GameScore[2], std::int16_t{188});
         b.Set(bowler::GameScore[3], std::int16_t{0});
       },
       "338"},
      {151,
       [](TTeamRec&, TBowlerRec& b, TLeagueRules& r) {
         b.Set(bowler::Division, std::uint8_t{2});
         r.Set(rules::BowlerDivisionNames[1], std::string("Seniors"));
       },
       "Seniors"},
      {151,
       [](TTeamRec&, TBowlerRec& b, TLeagueRules&) { b.Set(bowler::Division, std::uint8_t{0}); },
       ""},
      {155,
       [&](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(season(bowler_block::OverAverageScore), std::int16_t{220});
         b.Set(season(bowler_block::OverAverageAverage), std::int16_t{160});
         b.Set(season(bowler_block::OverAverageDiff), std::int16_t{60});
       },
       "220 - 160 = 60"},
      {160,
       [&](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(week(bowler_block::WeekOverAverage), std::int16_t{-32760});
       },
       ""},
      {105,
       [](TTeamRec&, TBowlerRec& b, TLeagueRules&) { b.Set(bowler::NabaId, std::string("N-42")); },
       "N-42"},
      {25,
       [](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(bowler::IdNumber, std::string("123456789"));
       },
       "123-45-6789"},
      {96,
       [](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(bowler::FyrBowlerNumber, std::int32_t{0});
       },
       ""},
      // The most improved: the established average and the average's gain over it.
      {35,
       [](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(bowler::EstablishedAverage, std::int16_t{188});
       },
       "188"},
      {35, [](TTeamRec&, TBowlerRec&, TLeagueRules&) {}, ""},
      {54,
       [&](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(bowler::EstablishedAverage, std::int16_t{188});
         b.Set(season(bowler_block::Pins), 549);  // 183.00
         b.Set(season(bowler_block::Games), 3);
       },
       "-5.00"},
      {54,
       [&](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(bowler::EstablishedAverage, std::int16_t{150});
         b.Set(season(bowler_block::Pins), 1861);  // 155.08
         b.Set(season(bowler_block::Games), 12);
       },
       "+5.08"},
      {54,
       [&](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(bowler::EstablishedAverage, std::int16_t{0});
         b.Set(season(bowler_block::Pins), 549);
         b.Set(season(bowler_block::Games), 3);
       },
       ""},
      {83,
       [&](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(season(bowler_block::Pins), 1861);
         b.Set(season(bowler_block::Games), 12);
       },
       "155"},
      {97,
       [](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(bowler::AlternateAverage, std::int16_t{171});
       },
       "171"},
      {97, [](TTeamRec&, TBowlerRec& b, TLeagueRules&) { b.Set(bowler::AlternateAverage, {}); },
       "___"},
      {246,
       [](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(bowler::AlternateAverage, std::int16_t{171});
         b.Set(bowler::AlternateAverageGames, std::int16_t{54});
       },
       "54"},
      {245,
       [](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(bowler::BookAverage, std::int16_t{0});
         b.Set(bowler::BookAverageGames, std::int16_t{66});
       },
       "___"},
      {98,
       [](TTeamRec&, TBowlerRec& b, TLeagueRules&) { b.Set(bowler::AbsencesA, std::uint8_t{2}); },
       "2"},
      {101,  // the season's handicap pins
       [&](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(season(bowler_block::Pins), 480);
         b.Set(season(bowler_block::HdcpPins), 540);
       },
       "60"},
      {104, [](TTeamRec&, TBowlerRec& b, TLeagueRules&) { b.Set(bowler::Lane2, std::uint8_t{11}); },
       "11"},
      {149,
       [](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(bowler::AwardValues[0], std::int16_t{279});
       },
       "279"},
      {157,
       [](TTeamRec&, TBowlerRec&, TLeagueRules& r) {
         r.Set(rules::AverageDropLimitOn, std::uint8_t{1});
         r.Set(rules::AverageDropLimitPins, std::int16_t{10});
       },
       "10"},
      {157, [](TTeamRec&, TBowlerRec&, TLeagueRules&) {}, ""},
      {94,
       [](TTeamRec&, TBowlerRec& b, TLeagueRules&) {
         b.Set(bowler::AccountLinePaid[1], std::int32_t{2300});
       },
       "23.00"},
  };
  for (const Case& c : cases) {
    f.Team = team;
    f.Bowler = bowler;
    OpenLeague().Rules = rules;
    c.set(f.Team, f.Bowler, OpenLeague().Rules);
    EXPECT_EQ(c.text, StyleFieldText(c.code, 1)) << c.code << " to read " << c.text;
  }
  OpenLeague().Rules = rules;
}

// A bowler's pre-bowl row: the note, "xxxx" and the entry's pins over its bowled games;
// the other fields blank. Games not bowled (absent, pacer, empty) are no games of it.
TEST_F(StyleFieldsTest, ThePreBowlRowShowsTheEntrysOwnAverage) {
  struct Game {
    char code;
    std::int16_t pins;
  };
  const struct {
    std::vector<Game> games;
    std::string average;
  } entries[] = {
      {{{'S', 180}, {'S', 200}}, "190"},
      {{{'S', 181}, {'A', 150}, {'X', 200}, {'P', 250}}, "190"},  // 381 / 2, whole
      {{{'A', 150}}, ""},
      {{}, ""},
  };
  TLeagueStyleFields& f = LeagueStyleFields();
  for (const auto& e : entries) {
    ChangeBowler(1, [&](TBowlerRec& b) {
      b.Set(bowler::IsPrebowlEntry, std::uint8_t{1});
      for (std::size_t g = 1; g <= 6; ++g) {
        const Game game = g <= e.games.size() ? e.games[g - 1] : Game{' ', 0};
        b.Set(bowler::PrebowlEntryCode[g], static_cast<std::uint8_t>(game.code));
        b.Set(bowler::PrebowlEntryScore[g], game.pins);
      }
      b.Set(bowler::InBlock(11, bowler_block::Pins), 480);
      b.Set(bowler::InBlock(11, bowler_block::Games), 3);
    });
    f.ForgetRecords();
    EXPECT_TRUE(f.RowHasPreBowlEntry(1));
    StyleReport().PreBowlDisplay = true;
    EXPECT_EQ("has Prebowl/MakeUp. True Avg-->", StyleFieldText(22, 1));
    EXPECT_EQ("xxxx", StyleFieldText(32, 1));
    EXPECT_EQ(e.average, StyleFieldText(33, 1)) << e.games.size() << " games";
    for (int code : {30, 31, 84, 81, 21}) EXPECT_EQ("", StyleFieldText(code, 1)) << code;
    StyleReport().PreBowlDisplay = false;
    EXPECT_EQ("160.00", StyleFieldText(32, 1)) << "the bowler's own row";
  }
  EXPECT_FALSE(f.RowHasPreBowlEntry(2));
}

// The sanction date is the latest payment of the bowler's chain, not its first settled
// charge.
TEST_F(StyleFieldsTest, TheSanctionDateIsTheLatestPayment) {
  TSanctionRec header, charge, payment;
  for (TSanctionRec* r : {&header, &charge, &payment}) r->Clear();
  header.Set(sanction::HeaderCount, 2);
  charge.Set(sanction::Num, 1);
  charge.Set(sanction::Code, "Nat'l");
  charge.Set(sanction::Next, 2);
  charge.Set(sanction::Credit, std::uint8_t{1});
  charge.Set(sanction::ItemPaid, std::uint8_t{1});
  charge.Set(sanction::Date, 45000);
  charge.Set(sanction::Week, std::uint8_t{1});
  payment = charge;
  payment.Set(sanction::Num, 2);
  payment.Set(sanction::Next, 0);
  payment.Set(sanction::Prev, 1);
  payment.Set(sanction::Credit, std::uint8_t{2});
  payment.Set(sanction::Date, 45210);
  payment.Set(sanction::WeekStart, 45200);
  test::Bytes file;
  for (const TSanctionRec* r : {&header, &charge, &payment})
    file.insert(file.end(), r->bytes.begin(), r->bytes.end());
  std::filesystem::path sn2 = OpenLeague().Files.Stem;
  sn2 += ".sn2";
  test::WriteBytes(sn2, file);
  ChangeBowler(1, [](TBowlerRec& b) { b.Set(bowler::SanctionChainHead, 1); });
  EXPECT_EQ(FormatShortDate(45200), StyleFieldText(93, 1));
  CloseFinanceFiles();
}

// Every field code a style item prints has a text of its own; only the codes without
// one print their number in brackets.
TEST_F(StyleFieldsTest, EveryFieldCodeOfTheStyleItemsHasItsText) {
  const auto noText = [](int code) { return code == 125 || (code >= 163 && code <= 199); };
  int checked = 0;
  for (int item = 1; item <= 255; ++item) {
    if (!StyleItemDefined(item)) continue;
    const TStyleItem& it = StyleItem(item);
    for (int f = 0; f < it.FieldCount; ++f) {
      const int code = it.Fields[static_cast<std::size_t>(f)].Code;
      // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
      NRX_GCC12_STRING_COPY_BEGIN;
      const std::string bracketed = "[" + std::to_string(code) + "]";
      NRX_GCC12_STRING_COPY_END;
      LeagueStyleFields().ForgetRecords();
      StyleReport().RecentCodes = {};
      EXPECT_EQ(noText(code), StyleFieldText(code, 1) == bracketed)
          << "field " << code << " of item " << item;
      ++checked;
    }
  }
  EXPECT_GT(checked, 200);
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  for (int code : {23, 35, 54, 93, 149, 161, 230, 245, 246})
    EXPECT_NE("[" + std::to_string(code) + "]", StyleFieldText(code, 1)) << code;
  NRX_GCC12_STRING_COPY_END;
}

TEST_F(StyleFieldsTest, AssociationNumbersAndTheirSecondLine) {
  StyleFieldText(22, 1);
  TLeagueStyleFields& f = LeagueStyleFields();
  TStyleReport& r = StyleReport();
  struct Case {
    std::int32_t first[2], second[2];
    std::uint8_t sex;
    std::array<std::uint8_t, 4> sanctions;
    std::string text, secondLine;  // secondLine empty: no second line asked for
  } cases[] = {
      {{1234, 567890}, {0, 0}, 1, {1, 0, 0, 0}, "1234-567890 abc", ""},
      {{1234, 567890}, {0, 0}, 2, {1, 1, 0, 0}, "1234-567890 AW", ""},
      {{0, 0}, {88, 99}, 2, {0, 1, 0, 0}, "88-99 wibc", ""},
      {{1234, 567890}, {1234, 567890}, 2, {0, 0, 0, 0}, "1234-567890", ""},
      {{1234, 567890}, {88, 99}, 1, {}, "1234-567890 abc", "88-99 wibc"},
      {{1234, 567890}, {88, 99}, 4, {}, "1234-567890 yaba", "88-99 wibc"},
      {{0, 0}, {0, 0}, 1, {}, "____-______", ""},
  };
  for (const Case& c : cases) {
    f.Bowler.Set(bowler::NationalID1, c.first[0]);
    f.Bowler.Set(bowler::NationalID2, c.first[1]);
    f.Bowler.Set(bowler::SecondNationalID1, c.second[0]);
    f.Bowler.Set(bowler::SecondNationalID2, c.second[1]);
    f.Bowler.Set(bowler::SexClass, c.sex);
    for (std::size_t i = 0; i < 4; ++i) f.Bowler.Set(bowler::SanctionFlags[i], c.sanctions[i]);
    r.SecondLineWanted = false;
    EXPECT_EQ(c.text, StyleFieldText(24, 1)) << c.text;
    EXPECT_EQ(!c.secondLine.empty(), r.SecondLineWanted) << c.text;
    if (c.secondLine.empty()) continue;
    r.SecondLinePass = true;
    EXPECT_EQ(c.secondLine, StyleFieldText(24, 1));
    EXPECT_EQ("...", StyleFieldText(22, 1)) << "the other fields of the second line";
    r.SecondLinePass = false;
  }
}

// Award rows come from the filtered award list: row r is its entry r - 1.
TEST_F(StyleFieldsTest, AwardFieldsOfTheFilteredAwardList) {
  TAwardsState& awards = Awards();
  const TAwardDefRec savedDef = awards.AwardDefs[1];
  awards.AwardDefs[1].Set(award_def::Id, std::int32_t{77});
  awards.AwardDefs[1].Set(award_def::Description, std::string("High Game"));
  awards.AwardGroupNames[2] = "Assoc";
  for (int n = 0; n < 2; ++n) {
    auto a = std::make_unique<tAwardObject>();
    TAwardRec rec = a->Rec();
    rec.Set(award::Definition, std::int32_t{77});
    rec.Set(award::Group, std::uint8_t{2});
    rec.Set(award::PreviouslyEarned, static_cast<std::uint8_t>(n));
    rec.Set(award::Games[0], std::int16_t{180});
    rec.Set(award::Games[1], std::int16_t{201});
    rec.Set(award::Games[2], std::int16_t{0});
    rec.Set(award::Score, std::int16_t{201});
    rec.Set(award::Average, std::int16_t{155});
    rec.Set(award::Age, static_cast<std::uint8_t>(n * 14));
    rec.Set(award::Week, std::uint8_t{6});
    a->SetRec(rec);
    awards.AwardList.Add(std::move(a));
  }
  awards.FilteredAwards = {1, 0, 5};  // the third names no award
  struct Case {
    int code, row;
    std::string text;
  } cases[] = {
      {107, 1, "High Game (Assoc) (previously earned)"},
      {107, 2, "High Game (Assoc)"},
      {109, 1, "201"},
      {111, 1, "381"},
      {112, 2, "201"},
      {143, 2, "155"},
      {144, 1, "14"},
      {144, 2, ""},
      {150, 1, "6"},
      {107, 3, "0"},
      {112, 4, "0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.text, StyleFieldText(c.code, c.row)) << c.code << " row " << c.row;
  awards.AwardList.Clear();
  awards.FilteredAwards.clear();
  awards.AwardGroupNames[2].clear();
  awards.AwardDefs[1] = savedDef;
}

// A built-in award is named by its kind's text for the bowler's sex class.
TEST_F(StyleFieldsTest, BuiltInAwardsAreNamedByTheirKind) {
  TAwardsState& awards = Awards();
  awards.AwardGroupNames[1] = "ABC Awards";
  auto a = std::make_unique<tAwardObject>();
  TAwardRec rec = a->Rec();
  rec.Set(award::Kind, std::int32_t{57});
  rec.Set(award::Definition, std::int32_t{-57});
  rec.Set(award::Bowler, ids[0][0]);
  rec.Set(award::Group, std::uint8_t{1});
  a->SetRec(rec);
  awards.AwardList.Add(std::move(a));
  awards.FilteredAwards = {0};
  EXPECT_EQ("200 High Game Recognition (ABC Awards)", StyleFieldText(107, 1));
  awards.AwardList.Clear();
  awards.FilteredAwards.clear();
  awards.AwardGroupNames[1].clear();
}

TEST_F(StyleFieldsTest, TodaysDateFollowsTheClock) {
  const std::int32_t day = DateToDayNumber(2026, 3, 5);
  SetClock([day] { return static_cast<TDateTime>(day); });
  EXPECT_EQ(FormatShortDate(day), StyleFieldText(203, 1));
  StyleReport().ExportKind = 4;
  EXPECT_EQ("030526", StyleFieldText(203, 1));
  SetClock({});
}

// Fields that step through a row: the game columns and the season parts.
TEST_F(StyleFieldsTest, SteppedFieldsMoveOnWithinTheRow) {
  StyleFieldText(3, 1);
  StyleFieldText(22, 1);
  TLeagueStyleFields& f = LeagueStyleFields();
  for (int g = 1; g <= 3; ++g) {
    f.Team.Set(team::ScratchScore[g], static_cast<std::int16_t>(500 + g));
    f.Bowler.Set(bowler::GameCode[static_cast<std::size_t>(g)], g == 2 ? 'V' : 'S');
    f.Bowler.Set(bowler::GameScore[static_cast<std::size_t>(g)],
                 static_cast<std::int16_t>(150 + g));
  }
  for (int part = 1; part <= 2; ++part)
    f.Team.Set(team::InBlock(part, teamblock::PointsWon), 1000 * part + 50);
  struct Step {
    int code;
    std::string text;
  } steps[] = {{219, "501"}, {220, "502"},  {220, "503"}, {219, "501"},
               {161, "151"}, {162, "v152"}, {162, "153"}, {118, "10.5"},
               {20, ""},     {118, "20.5"}, {4, ""},      {118, "20.5"}};
  for (const Step& s : steps) {
    const std::string text = StyleFieldText(s.code, 1);
    if (s.code != 20 && s.code != 4) {
      EXPECT_EQ(s.text, text) << s.code;
    }
  }
  EXPECT_EQ("10.5", StyleFieldText(118, 2)) << "a new row starts at the first part";
  // List rows are loaded by the generator and keep the row number.
  StyleReport().ListRows = true;
  StyleReport().TeamMode = true;
  StyleReport().Lists[0][0] = 1;
  StyleFieldText(118, 1);
  StyleFieldText(20, 1);
  EXPECT_TRUE(LoadStyleRowRecord());
  EXPECT_EQ("10.5", StyleFieldText(118, 1)) << "a new list row starts at the first part";
}

TEST_F(StyleFieldsTest, TheCaptainsNameAndContacts) {
  StyleFieldText(3, 1);
  TLeagueStyleFields& f = LeagueStyleFields();
  ChangeBowler(2, [](TBowlerRec& b) { b.Set(bowler::Email, std::string("cap@example.org")); });
  f.Team.Set(team::CaptainID, StyleReport().RowBowlers[1]);
  EXPECT_EQ("B12 Bowler", StyleFieldText(114, 1));
  EXPECT_EQ("cap@example.org", StyleFieldText(116, 1));
  f.Team.Set(team::CaptainID, std::int16_t{0});
  for (int code : {114, 115, 116}) EXPECT_EQ("________________", StyleFieldText(code, 1)) << code;
}

}  // namespace
}  // namespace nrx

// The night's options as they settle before the line-up goes out.
#include "scoring/night_options.h"

#include <gtest/gtest.h>

#include "foundation/gcc12_false_warnings.h"
#include "scoring/lineup_export.h"

namespace nrx {
namespace {

namespace opt = lineup_option;

struct MovementCase {
  const char* name;
  TLaneMovement in;
  bool offered;
  TLaneMovement out;
};

TEST(NightOptionsMovement, SettlesKindPairsAndSwap) {
  const MovementCase cases[] = {
      {"pairs kept for a pair movement", {2, 3, 4, false}, true, {2, 3, 4, false}},
      {"no pairs moved by kind 3: one pair, swapped", {3, 2, 4, false}, true, {3, 2, 1, true}},
      {"kind 5 moves one pair, unswapped", {5, 2, 4, true}, true, {5, 2, 1, false}},
      {"unknown kind becomes none", {7, 2, 4, false}, true, {0, 2, 1, true}},
      {"negative kind becomes none", {-1, 1, 3, false}, true, {0, 1, 1, true}},
      {"not offered: none", {4, 2, 3, false}, false, {0, 2, 1, true}},
  };
  for (const MovementCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TLaneMovement m = SettleLaneMovement(c.in, c.offered);
    EXPECT_EQ(m.Kind, c.out.Kind);
    EXPECT_EQ(m.GamesEachPair, c.out.GamesEachPair);
    EXPECT_EQ(m.PairsToMove, c.out.PairsToMove);
    EXPECT_EQ(m.SwapEvenOdd, c.out.SwapEvenOdd);
  }
}

TLeagueScoringSettings LaneSettings(bool pairMode, std::uint8_t framesEachTimeUp) {
  TLeagueScoringSettings ini;
  ini.PairMode = pairMode;
  ini.AllFramesSameLane = true;
  ini.GameSwitch = false;
  ini.FramesEachTimeUp = framesEachTimeUp;
  return ini;
}

TEST(NightOptionsLanes, PairModeWhereBowlersCannotStayOnOneLane) {
  for (const bool canStay : {true, false}) {
    SCOPED_TRACE(canStay);
    TLeagueScoringSettings ini = LaneSettings(false, 3);
    TRecapData d;
    d.OptionWord = opt::SameLane | opt::Nicknames;
    SettlePairMode(canStay, ini, d);
    EXPECT_EQ(ini.PairMode, !canStay);
    EXPECT_EQ(ini.AllFramesSameLane, canStay);
    EXPECT_EQ(ini.GameSwitch, !canStay);
    EXPECT_EQ(ini.FramesEachTimeUp, canStay ? 3 : 1);
    EXPECT_EQ(d.OptionWord, canStay ? (opt::SameLane | opt::Nicknames) : opt::Nicknames);
  }
  // Pair mode chosen by the league bowls one frame each time up, switching kept as chosen.
  TLeagueScoringSettings ini = LaneSettings(true, 2);
  TRecapData d;
  d.OptionWord = opt::SameLane;
  SettlePairMode(true, ini, d);
  EXPECT_FALSE(ini.AllFramesSameLane);
  EXPECT_FALSE(ini.GameSwitch);
  EXPECT_EQ(ini.FramesEachTimeUp, 1);
  EXPECT_EQ(d.OptionWord, 0);
}

TEST(NightOptionsLanes, OlderInterfaceAndSystemRightsSwitchExtrasOff) {
  TLeagueScoringSettings ini;
  ini.FrontDeskMessage = "Welcome";
  ini.BowlerMessage = "Good luck";
  ini.AnimationAges = 2;
  ini.AnimationMood = 3;
  ini.AnimationSexes = 1;
  ini.LaneGraphics = 2;
  ini.AllowDeleteNames = ini.AllowModifyHdcp = true;
  TRecapData d;
  SettleForOlderInterface(ini, d);
  EXPECT_TRUE(ini.FrontDeskMessage.empty());
  EXPECT_TRUE(ini.BowlerMessage.empty());
  EXPECT_EQ(ini.AnimationAges + ini.AnimationMood + ini.AnimationSexes + ini.LaneGraphics, 0);
  EXPECT_EQ(d.OptionWord, opt::MiddleInitial);

  TScoringSettings sys;
  // GCC 12 bug 105329: a literal put into a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  sys.DeleteOK = "N";
  NRX_GCC12_STRING_COPY_END;
  SettleLaneRights(sys, ini);
  EXPECT_FALSE(ini.AllowDeleteNames);
  EXPECT_TRUE(ini.AllowModifyHdcp);
  NRX_GCC12_STRING_COPY_BEGIN;
  sys.EditInfo = "y";  // only "Y" grants the right
  NRX_GCC12_STRING_COPY_END;
  SettleLaneRights(sys, ini);
  EXPECT_FALSE(ini.AllowModifyHdcp);
}

TEST(NightOptionsPractice, UnitIndexAndUnknownUnitAsMinutes) {
  const struct {
    char stored;
    int index;
    char after;
  } cases[] = {{'M', 0, 'M'}, {'F', 1, 'F'}, {'B', 2, 'B'}, {'X', 0, 'M'}, {'\0', 0, 'M'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    TRecapData d;
    d.Scoring.OptionBytes[0] = static_cast<std::uint8_t>(c.stored);
    EXPECT_EQ(SettlePracticeUnit(d), c.index);
    EXPECT_EQ(d.Scoring.OptionBytes[0], c.after);
    EXPECT_EQ(PracticeUnitAt(c.index), c.after);
  }
  EXPECT_EQ(PracticeUnitAt(-1), 'M');
  EXPECT_EQ(PracticeUnitAt(7), 'B');
}

TEST(NightOptionsExport, WeekWarningAndLongLeagueNames) {
  TScoringItems items;
  EXPECT_EQ(ExportWeekWarning(0, items), "No scores have been entered for this week");
  EXPECT_EQ(ExportWeekWarning(1, items), "");
  items.ShortLineupSeen = 1;
  items.LastShortLineupTeam = 7;
  EXPECT_EQ(ExportWeekWarning(1, items),
            "Warning: Team 7 is missing scores or has too many scores entered.");
  EXPECT_EQ(ExportWeekWarning(0, items), "No scores have been entered for this week");

  TScoringSettings sys;
  EXPECT_FALSE(LeagueNameTooLong(sys, "/leagues/THURSDAYNIGHT.LGE"));
  sys.Limit_8_char = true;
  EXPECT_TRUE(LeagueNameTooLong(sys, "/leagues/THURSDAYNIGHT.LGE"));
  EXPECT_FALSE(LeagueNameTooLong(sys, "/leagues.long/THURSDAY.LGE"));
}

}  // namespace
}  // namespace nrx

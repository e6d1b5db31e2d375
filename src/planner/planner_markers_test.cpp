#include "planner/planner_markers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/real48.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "support/league_test_support.h"

namespace nrx {
namespace {

using Lines = std::vector<std::string>;

// Thirty ordinary weeks from 21 September 2004; week 3 is 5 October.
TPlannerSchedule Season() {
  TPlannerSchedule s;
  for (int w = 0; w < 30; ++w) s.Weeks.push_back({DateToDayNumber(2004, 9, 21) + 7 * w, 1, 0});
  return s;
}

const TNote* NoteOn(const TNoteList& notes, std::int32_t day) {
  for (std::size_t i = 0; i < notes.Count(); ++i)
    if (DayNumberOf(notes.NoteAt(i).Date) == day) return &notes.NoteAt(i);
  return nullptr;
}

TNote Note(std::int32_t day, std::string title, Lines lines) {
  TNote n;
  n.Date = day;
  n.Title = std::move(title);
  n.Lines = std::move(lines);
  return n;
}

TEST(PlannerMarkersTest, BowlingDatesAreScheduledWeeks) {
  const TPlannerSchedule s = Season();
  EXPECT_EQ(1, IsBowlingDate(s, DateToDayNumber(2004, 9, 21) + 0.75));
  EXPECT_EQ(3, IsBowlingDate(s, DateToDayNumber(2004, 10, 5)));
  EXPECT_EQ(0, IsBowlingDate(s, DateToDayNumber(2004, 10, 6)));
  EXPECT_EQ(0, IsBowlingDate(TPlannerSchedule{}, 0));
}

// Each rule, with the date it marks and the title and lines it gives.
TEST(PlannerMarkersTest, EachWeekGetsTheMarkersItCallsFor) {
  const std::int32_t week3 = DateToDayNumber(2004, 10, 5);
  const struct {
    const char* what;
    void (*set)(TPlannerSchedule&);
    std::int32_t day;
    const char* title;
    Lines lines;
  } cases[] = {
      {"no points",
       [](TPlannerSchedule& s) { s.Weeks[2].PointsKind = 0; },
       week3,
       "No pts today;",
       {"No points today"}},
      {"a position round",
       [](TPlannerSchedule& s) { s.Weeks[2].PositionRound = 1; },
       week3,
       "Position round;",
       {"Position round"}},
      {"new splits",
       [](TPlannerSchedule& s) {
         s.SplitStarts = {12, 23};
       },
       DateToDayNumber(2004, 9, 21) + 7 * 11,
       "New split;",
       {"New split"}},
      {"the second qualifying period",
       [](TPlannerSchedule& s) {
         s.QualifyingWeeks[1] = {3, 4};
       },
       week3,
       "2nd per qualify;",
       {"Soda-Pop 2nd period qualifying week"}},
      {"fee entries 1 and 3",
       [](TPlannerSchedule& s) {
         s.Fees[0] = {"Sponsor Fee of the league", true, 3};
         s.Fees[1] = {"Optional Fee", false, 3};
         s.Fees[2] = {"Shirts", true, 3};
       },
       week3,
       "Sponsor fee;Shirts;",
       {"Sponsor fee", "Shirts"}},
      {"the last weeks' fee",
       [](TPlannerSchedule& s) {
         s.LastWeeksCount = 2;
         s.LastWeeksWeek = 3;
       },
       week3,
       "Last 2 weeks fee;",
       {"Last 2 weeks fee"}},
      {"the special fee on every date",
       [](TPlannerSchedule& s) {
         s.SpecialFeeDescription = "Banquet fund";
         s.SpecialFeeOnEveryDate = true;
       },
       week3,
       "Special fee;",
       {"Banquet fund"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TPlannerSchedule s = Season();
    c.set(s);
    TNoteList notes;
    MarkBowlingWeeks(s, notes);
    const TNote* n = NoteOn(notes, c.day);
    ASSERT_NE(nullptr, n);
    EXPECT_EQ(c.title, n->Title);
    EXPECT_EQ(c.lines, n->Lines);
    if (std::string(c.what) == "new splits") {
      ASSERT_EQ(2u, notes.Count());
      EXPECT_NE(nullptr, NoteOn(notes, DateToDayNumber(2004, 9, 21) + 7 * 22));
    }
    // A second run changes nothing.
    const auto before = notes.SaveToStream();
    MarkBowlingWeeks(s, notes);
    EXPECT_EQ(before, notes.SaveToStream());
  }
}

// Markers come off when the week no longer calls for them or the date is no longer
// bowled; the user's own labels and lines stay, and only an emptied note goes.
TEST(PlannerMarkersTest, MarkersComeOffWithoutTouchingTheUsersLabels) {
  const std::int32_t week3 = DateToDayNumber(2004, 10, 5);
  const std::int32_t offSchedule = DateToDayNumber(2004, 10, 6);
  TPlannerSchedule s = Season();
  s.Weeks[2].PointsKind = 0;
  TNoteList notes;
  notes.AddCopy(Note(week3, "No pts today at lanes 1-4;Tournament;", {"Tournament"}));
  notes.AddCopy(Note(offSchedule, "New split;Banquet;", {"New split", "Banquet"}));
  notes.AddCopy(Note(offSchedule + 1, "No pts today;", {"No points today"}));
  MarkBowlingWeeks(s, notes);
  ASSERT_EQ(2u, notes.Count());
  EXPECT_EQ("No pts today at lanes 1-4;Tournament;No pts today;", NoteOn(notes, week3)->Title);
  EXPECT_EQ((Lines{"Tournament", "No points today"}), NoteOn(notes, week3)->Lines);
  EXPECT_EQ("Banquet;", NoteOn(notes, offSchedule)->Title);
  EXPECT_EQ((Lines{"Banquet"}), NoteOn(notes, offSchedule)->Lines);

  s.Weeks[2].PointsKind = 1;
  MarkBowlingWeeks(s, notes);
  EXPECT_EQ("No pts today at lanes 1-4;Tournament;", NoteOn(notes, week3)->Title);
  EXPECT_EQ((Lines{"Tournament"}), NoteOn(notes, week3)->Lines);

  // A fee of 0 marks nothing; an unnamed entry is skipped.
  s.Fees[0] = {"x", false, 3};
  s.Fees[3] = {"", true, 3};
  TNoteList none;
  MarkBowlingWeeks(s, none);
  EXPECT_EQ(0u, none.Count());
}

// The schedule read from the open league's rules and week table.
class PlannerScheduleTest : public test::LeagueTest {};

TEST_F(PlannerScheduleTest, TheScheduleOfTheOpenLeague) {
  TOpenLeague& league = OpenLeague();
  TLeagueRules& r = league.Rules;
  r.Set(rules::NumWeeks, std::int16_t{3});
  for (int w = 1; w <= 4; ++w)
    league.Weeks[static_cast<std::size_t>(w)].Set(week::WeekDate,
                                                  DateToDayNumber(2004, 9, 21) + 7 * w);
  league.Weeks[2].Set(week::PointsKind, std::uint8_t{0});
  r.Set(rules::SplitParts, std::uint8_t{3});
  r.Set(rules::SplitStartWeeks[1], std::uint8_t{12});
  r.Set(rules::SplitStartWeeks[2], std::uint8_t{23});
  r.Set(rules::YouthQualifyingWeeks[2], std::uint8_t{5});
  SetReal48(r, rules::TeamFeeAmount2, 15.0);
  r.Set(rules::TeamFeeWeek2, std::uint8_t{2});
  r.Set(rules::PrepaidLastWeeks, std::uint8_t{2});
  r.Set(rules::PrepaidByWeek, std::uint8_t{20});
  const TPlannerSchedule s = PlannerScheduleOfLeague();
  ASSERT_EQ(3u, s.Weeks.size());
  EXPECT_EQ(DateToDayNumber(2004, 10, 5), s.Weeks[1].Date);
  EXPECT_EQ(0, s.Weeks[1].PointsKind);
  EXPECT_EQ((std::vector<int>{12, 23}), s.SplitStarts);
  EXPECT_EQ(5, s.QualifyingWeeks[1][0]);
  EXPECT_TRUE(s.Fees[1].Charged);
  EXPECT_EQ(2, s.Fees[1].Week);
  EXPECT_EQ(2, s.LastWeeksCount);
  EXPECT_EQ(20, s.LastWeeksWeek);
}

}  // namespace
}  // namespace nrx

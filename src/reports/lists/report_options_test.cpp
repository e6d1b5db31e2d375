// The general reports screen's rules: the list of reports, the separator skipped in
// the direction of travel, the fixed rules that reports and choices impose on a
// definition, and typed titles.
#include "reports/lists/report_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace nrx {
namespace {

namespace f = report_def;

TEST(ReportOptionsTest, ReportListHoldsTheBuiltInThenTheUserReports) {
  ReportDefs() = TReportDefTable{};
  std::vector<int> expected;
  for (int k = 2; k <= 17; ++k) expected.push_back(k);
  expected.push_back(19);
  for (int k = 20; k <= 31; ++k) expected.push_back(k);
  EXPECT_EQ(expected, BuildReportNumbers(0, false));
  EXPECT_EQ("19 YABA Tournament Qualifiers", ReportDefs().Defs[19].Get(f::Title));
  EXPECT_EQ("18 Weekly Statistics", ReportDefs().Defs[18].Get(f::Title));

  std::vector<int> weekly = expected;
  weekly.insert(weekly.begin() + 17, 18);
  EXPECT_EQ(weekly, BuildReportNumbers(18, false));

  const std::vector<int> withAddressBook = BuildReportNumbers(1, false);
  EXPECT_EQ(1, withAddressBook.front());
  EXPECT_EQ(" 1 Bowler Information Reports", ReportDefs().Defs[1].Get(f::Title));

  std::vector<int> debug(32);
  std::iota(debug.begin(), debug.end(), 0);
  EXPECT_EQ(debug, BuildReportNumbers(0, true));
}

TEST(ReportOptionsTest, SeparatorMovesTheSelectionTheWayTheUserWent) {
  const std::vector<int> numbers = {17, 19, 20, 21, 22};
  EXPECT_EQ(3, SkipReportSeparator(numbers, 2, 19));  // coming down from 19
  EXPECT_EQ(1, SkipReportSeparator(numbers, 2, 21));  // coming up from 21
  EXPECT_EQ(3, SkipReportSeparator(numbers, 3, 19));  // not the separator
  EXPECT_EQ(0, SkipReportSeparator({20}, 0, 19));     // nowhere to go
}

struct OptionCase {
  const char* name;
  int report;
  int divisions;
  std::function<void(TReportDef&)> given;
  std::function<void(const TReportDef&, const TReportOptionView&)> check;
};

TEST(ReportOptionsTest, FixedRulesOfReportsAndChoices) {
  const OptionCase cases[] = {
      {"tournament qualifiers always list qualifiers of every sex", 19, 1,
       [](TReportDef& d) {
         d.Set(f::Who, std::uint8_t{2});
         d.Set(f::Sexes, std::uint8_t{1});
       },
       [](const TReportDef& d, const TReportOptionView& v) {
         EXPECT_EQ(8, d.Get(f::Who));
         EXPECT_EQ(6, d.Get(f::Sexes));
         EXPECT_TRUE(v.WhoShown && v.SexesShown);
         EXPECT_FALSE(v.WhoEnabled);
         EXPECT_FALSE(v.SexesEnabled);
       }},
      {"separate by team clears who, sexes and order and shows the roster options", 21, 3,
       [](TReportDef& d) {
         d.Set(f::Separation, std::uint8_t{3});
         d.Set(f::Who, std::uint8_t{4});
         d.Set(f::Sexes, std::uint8_t{2});
         d.Set(f::Order, std::uint8_t{6});
         d.Set(f::Options, std::uint8_t{kRepSamePage | kRepLaneOrder});
         d.Set(f::Division, std::uint8_t{2});
         d.Set(f::MinimumGames, std::uint8_t{9});
         d.Set(f::IncludeSecondSection, std::uint8_t{1});
       },
       [](const TReportDef& d, const TReportOptionView& v) {
         EXPECT_EQ(0, d.Get(f::Who));
         EXPECT_EQ(0, d.Get(f::Sexes));
         EXPECT_EQ(0, d.Get(f::Order));
         EXPECT_EQ(kRepLaneOrder, d.Get(f::Options));  // each team starts a new page
         EXPECT_EQ(0, d.Get(f::Division));
         EXPECT_EQ(0, d.Get(f::MinimumGames));
         EXPECT_TRUE(v.RosterOptionsShown);
         EXPECT_TRUE(v.SecondStyleEnabled);
         EXPECT_FALSE(v.MinimumGamesShown || v.WhoShown || v.SexesShown || v.OrderShown ||
                      v.NewPageShown || v.DivisionShown);
       }},
      {"lane number separation has no roster options and no second section", 21, 1,
       [](TReportDef& d) {
         d.Set(f::Separation, std::uint8_t{7});
         d.Set(f::IncludeSecondSection, std::uint8_t{1});
       },
       [](const TReportDef& d, const TReportOptionView& v) {
         EXPECT_FALSE(v.RosterOptionsShown);
         EXPECT_EQ(0, d.Get(f::IncludeSecondSection));
         EXPECT_TRUE(v.MinimumGamesShown);
       }},
      {"officers and captains are listed alphabetically", 21, 1,
       [](TReportDef& d) {
         d.Set(f::Who, std::uint8_t{6});
         d.Set(f::Order, std::uint8_t{6});
       },
       [](const TReportDef& d, const TReportOptionView& v) {
         EXPECT_EQ(0, d.Get(f::Order));
         EXPECT_FALSE(v.OrderShown);
         EXPECT_FALSE(v.ScoresShown);
       }},
      {"a league of one division stores division 0 and hides the box", 21, 1,
       [](TReportDef& d) { d.Set(f::Division, std::uint8_t{3}); },
       [](const TReportDef& d, const TReportOptionView& v) {
         EXPECT_EQ(0, d.Get(f::Division));
         EXPECT_FALSE(v.DivisionShown);
       }},
      {"a division the league has is kept", 21, 3,
       [](TReportDef& d) { d.Set(f::Division, std::uint8_t{3}); },
       [](const TReportDef& d, const TReportOptionView& v) {
         EXPECT_EQ(3, d.Get(f::Division));
         EXPECT_TRUE(v.DivisionShown);
       }},
      {"a division beyond the league's becomes all divisions", 21, 3,
       [](TReportDef& d) { d.Set(f::Division, std::uint8_t{4}); },
       [](const TReportDef& d, const TReportOptionView&) { EXPECT_EQ(0, d.Get(f::Division)); }},
      {"the final average list is by association, alphabetical, with statistics", 5, 1,
       [](TReportDef& d) {
         d.Set(f::Order, std::uint8_t{3});
         d.Set(f::Sexes, std::uint8_t{2});
       },
       [](const TReportDef& d, const TReportOptionView& v) {
         EXPECT_EQ(4, d.Get(f::Separation));
         EXPECT_EQ(0, d.Get(f::Order));
         EXPECT_EQ(0, d.Get(f::Sexes));
         EXPECT_EQ(4, d.Get(f::Who));
         EXPECT_FALSE(v.SexesShown);
         EXPECT_FALSE(v.WhoEnabled);
         EXPECT_TRUE(v.HighScoresShown);
         EXPECT_TRUE(v.NewPageShown);
       }},
      {"scores are offered for score orders only", 21, 1,
       [](TReportDef& d) {
         d.Set(f::Order, std::uint8_t{2});
         d.Set(f::Period, std::uint8_t{1});
       },
       [](const TReportDef& d, const TReportOptionView& v) {
         EXPECT_TRUE(v.ScoresShown);
         EXPECT_EQ(1, d.Get(f::Period));
       }},
      {"the birthday order takes no scores", 11, 1,
       [](TReportDef& d) { d.Set(f::Period, std::uint8_t{1}); },
       [](const TReportDef& d, const TReportOptionView& v) {
         EXPECT_EQ(8, d.Get(f::Order));
         EXPECT_FALSE(v.ScoresShown);
         EXPECT_EQ(0, d.Get(f::Period));
       }},
      {"award orders list everyone together", 21, 1,
       [](TReportDef& d) {
         d.Set(f::Order, std::uint8_t{9});
         d.Set(f::Separation, std::uint8_t{1});
         d.Set(f::Period, std::uint8_t{1});
       },
       [](const TReportDef& d, const TReportOptionView& v) {
         EXPECT_EQ(0, d.Get(f::Separation));
         EXPECT_FALSE(v.WhoEnabled);
         EXPECT_EQ(1, d.Get(f::Period));
       }},
      {"non-bowlers are no choice of the score lists", 6, 1,
       [](TReportDef& d) { d.Set(f::Who, std::uint8_t{5}); },
       [](const TReportDef& d, const TReportOptionView&) {
         EXPECT_EQ(0, d.Get(f::Who));
         EXPECT_EQ(6, d.Get(f::Order));
       }},
      {"the address book's reports show none of the list choices", 1, 3, [](TReportDef&) {},
       [](const TReportDef&, const TReportOptionView& v) {
         EXPECT_FALSE(v.SeparationShown || v.WhoShown || v.SexesShown || v.OrderShown ||
                      v.ScoresShown || v.DivisionShown || v.RosterOptionsShown);
       }},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    TReportDef d = FactoryReportDef(c.report, 0);
    c.given(d);
    const TReportOptionView v = ApplyReportOptions(d, c.report, c.divisions, false);
    c.check(d, v);
  }
}

TEST(ReportOptionsTest, SuggestedStyleAndTitleBox) {
  TReportDef d = FactoryReportDef(6, 0);
  EXPECT_FALSE(ApplyReportOptions(d, 6, 1, false).SuggestedShown);
  d.Set(f::FirstStyle, std::uint8_t{12});
  const TReportOptionView v = ApplyReportOptions(d, 6, 1, false);
  EXPECT_TRUE(v.SuggestedShown);
  EXPECT_TRUE(v.TitleReadOnly);
  EXPECT_FALSE(ApplyReportOptions(d, 6, 1, true).TitleReadOnly);
  TReportDef user = FactoryReportDef(21, 0);
  EXPECT_FALSE(ApplyReportOptions(user, 21, 1, false).TitleReadOnly);
}

TEST(ReportOptionsTest, TypedTitlesKeepTheNumberAndLoseTheBlanks) {
  TReportDef d;
  StoreReportTitle(d, 21, "  Bowlers who owe money  ");
  EXPECT_EQ("21 Bowlers who owe money", d.Get(f::Title));
  EXPECT_EQ("Bowlers who owe money", ReportTitleText(d));
  StoreReportTitle(d, 7, "Improved");
  EXPECT_EQ(" 7 Improved", d.Get(f::Title));
  StoreReportTitle(d, 22, std::string(60, 'x'));
  EXPECT_EQ("22 " + std::string(37, 'x'), d.Get(f::Title));
}

TEST(ReportOptionsTest, HeadingChoicesStoreTheirKinds) {
  const int kinds[] = {1, 2, 3, 8};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(kinds[i], HeadingKindOfChoice(i));
    EXPECT_EQ(i, HeadingChoiceOfKind(kinds[i]));
  }
  EXPECT_EQ(0, HeadingChoiceOfKind(0));
}

}  // namespace
}  // namespace nrx

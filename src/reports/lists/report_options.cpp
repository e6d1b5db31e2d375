#include "reports/lists/report_options.h"

#include <algorithm>
#include <cstdio>

#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/setup/font_graphics_record.h"

namespace nrx {

const std::array<const char*, 9> kWhoChoices = {
    "All bowlers and substitutes", "Team members & permanent Subs",
    "Temporary Substitutes",       "People who quit the league",
    "All bowlers and quitters",    "Non-bowlers (not on the league)",
    "Officers and Captains",       "All names in the league file",
    "YABA Tournament Qualifiers"};
const std::array<const char*, 8> kSexChoices = {"Only the Sexes in the League",
                                                "Men",
                                                "Women",
                                                "Boys",
                                                "Girls",
                                                "Children (boys & girls)",
                                                "Everyone - sex doesn't matter",
                                                "Entries with no designated sex"};
const std::array<const char*, 8> kSeparationChoices = {"All people together",
                                                       "Separate page for each sex",
                                                       "Separate page for Men, Women and Children",
                                                       "Separate by Team",
                                                       "Separate report for each association",
                                                       "Separate by Bowler Division",
                                                       "Sex and Bowler Division",
                                                       "Lane Number"};
const std::array<const char*, 13> kOrderChoices = {"Alphabetical order",
                                                   "Scratch Game",
                                                   "Handicap Game",
                                                   "Scratch Series",
                                                   "Handicap Series",
                                                   "Most Improved Average",
                                                   "High Average",
                                                   "High match Points",
                                                   "Birthday",
                                                   "Association Awards",
                                                   "Bowler ID Number",
                                                   "Game Pins over Average",
                                                   "Series Pins over average"};
const std::array<const char*, 2> kScoreChoices = {"Entire Season", "This Week Only"};
// The font and graphics sets of the report classes, the default set named as a choice.
const std::array<const char*, 10> kFontChoices = {
    "MY Default Font/Graphics Set", ReportClassCaption(1), ReportClassCaption(2),
    ReportClassCaption(3),          ReportClassCaption(4), ReportClassCaption(5),
    ReportClassCaption(6),          ReportClassCaption(7), ReportClassCaption(8),
    ReportClassCaption(9)};
const std::array<const char*, 4> kHeadingChoices = {"Standing Sheet style", "Official Report",
                                                    "Unofficial Report", "Misc. Reports"};

namespace {

constexpr int kHeadingKinds[] = {1, 2, 3, 8};
constexpr int kMaxDivisions = 16;

std::uint8_t Byte(int v) {
  return static_cast<std::uint8_t>(v);
}

}  // namespace

int HeadingKindOfChoice(int choice) {
  return kHeadingKinds[std::clamp(choice, 0, 3)];
}

int HeadingChoiceOfKind(int kind) {
  for (int i = 1; i < 4; ++i)
    if (kHeadingKinds[i] == kind) return i;
  return 0;  // 1 and any unknown kind read as the standing-sheet style
}

std::vector<std::string> DivisionChoices() {
  const TLeagueRules& r = Rules();
  const int count = std::min<int>(r.Get(rules::NumBowlerDivisions), kMaxDivisions);
  std::vector<std::string> choices{"All Bowler Divisions"};
  for (int n = 1; n <= count; ++n)
    choices.push_back(std::to_string(n) + " - " +
                      r.Get(rules::BowlerDivisionNames[static_cast<std::size_t>(n - 1)]));
  for (int n = count + 1; n <= kMaxDivisions; ++n)
    choices.push_back(std::to_string(n) + " (not used in this league)");
  return choices;
}

std::vector<int> BuildReportNumbers(int tag, bool debug) {
  auto& defs = ReportDefs().Defs;
  std::vector<int> numbers;
  if (tag == 1) {
    defs[1].Set(report_def::Title, " 1 Bowler Information Reports");
    numbers.push_back(1);
  }
  const int first = debug ? 0 : 2, last = debug ? 19 : 17;
  for (int k = first; k <= last; ++k) numbers.push_back(k);
  defs[19].Set(report_def::Title, "19 YABA Tournament Qualifiers");
  defs[18].Set(report_def::Title, "18 Weekly Statistics");
  if (!debug) {
    numbers.push_back(19);
    if (tag == 18) numbers.push_back(18);
  }
  for (int k = kReportSeparator; k < kReportDefCount; ++k) numbers.push_back(k);
  return numbers;
}

int SkipReportSeparator(const std::vector<int>& numbers, int row, int previousReport) {
  const int count = static_cast<int>(numbers.size());
  if (row < 0 || row >= count || numbers[static_cast<std::size_t>(row)] != kReportSeparator)
    return row;
  const int next = previousReport < kReportSeparator ? row + 1 : row - 1;
  return next >= 0 && next < count ? next : row;
}

TReportOptionView ApplyReportOptions(TReportDef& d, int report, int divisionCount, bool debug) {
  namespace f = report_def;
  TReportOptionView v;
  const bool addressBook = report == 1;
  auto get = [&d](At<std::uint8_t> field) { return static_cast<int>(d.Get(field)); };
  auto set = [&d](At<std::uint8_t> field, int value) { d.Set(field, Byte(value)); };

  if (divisionCount < 2 || get(f::Division) > divisionCount) set(f::Division, 0);
  v.DivisionShown = divisionCount >= 2;

  if (report == 5) {
    set(f::Separation, 4);
    set(f::Order, 0);
    set(f::Sexes, 0);
    set(f::Who, 4);
  }
  if (report == 13 || report == 14 || get(f::Order) == 9) {
    set(f::Order, 9);
    set(f::Separation, 0);
    set(f::Sexes, 0);
    set(f::Who, 0);
  }
  if (report == 10) set(f::Separation, 3);
  if (report == 11) set(f::Order, 8);
  if (report == 19) {
    set(f::Who, 8);
    set(f::Sexes, 6);
    v.SexesEnabled = false;
  }
  v.TitleReadOnly = report < kReportSeparator && !debug;
  v.WhoEnabled =
      !(report == 5 || report == 13 || report == 14 || report == 19 || get(f::Order) == 9);

  const int separation = get(f::Separation);
  if (separation == 3 || separation == 7) {
    set(f::Who, 0);
    set(f::Sexes, 0);
    set(f::Order, 0);
    set(f::Options, get(f::Options) & ~kRepSamePage);
    v.RosterOptionsShown = separation == 3;
    v.SexesShown = v.WhoShown = v.OrderShown = v.NewPageShown = false;
    set(f::Division, 0);
    v.DivisionShown = false;
  } else {
    v.NewPageShown = separation > 0;
    v.RosterOptionsShown = false;
    if (separation == 4) {
      set(f::Sexes, 0);
      v.SexesShown = false;
    }
    if (get(f::Who) == 5 || get(f::Who) == 6) {
      set(f::Order, 0);
      v.OrderShown = false;
    }
    const int order = get(f::Order);
    if (order != 9) {
      v.ScoresShown = (order >= 1 && order <= 4) || order == 11 || order == 12;
      if (!v.ScoresShown) set(f::Period, 0);
    }
  }
  v.HighScoresShown = report == 5;
  if (!v.RosterOptionsShown) set(f::IncludeSecondSection, 0);

  if ((report >= 2 && report <= 5) || report == 12) set(f::Order, 0);
  if (report == 6) set(f::Order, 6);
  if (report == 7) set(f::Order, 5);
  if (report == 8) set(f::Order, 7);
  if (report >= 5 && report <= 12 && get(f::Who) == 5) set(f::Who, 0);

  v.SecondStyleEnabled = v.RosterOptionsShown && get(f::IncludeSecondSection) != 0;
  const int suggested = get(f::FirstStyleCopy);
  v.SuggestedShown = suggested > 0 && suggested != get(f::FirstStyle);
  v.MinimumGamesShown = !v.RosterOptionsShown;
  if (!v.MinimumGamesShown) set(f::MinimumGames, 0);

  if (addressBook) {
    // The address book's reports choose their people themselves.
    v.SeparationShown = v.NewPageShown = v.RosterOptionsShown = false;
    v.WhoShown = v.SexesShown = v.OrderShown = v.ScoresShown = v.DivisionShown = false;
  }
  return v;
}

void StoreReportTitle(TReportDef& d, int report, std::string_view text) {
  char number[8];
  std::snprintf(number, sizeof number, "%2d", report % 100);
  std::string title = std::string(number) + " " + TrimBlanks(text);
  if (title.size() > 40) title.resize(40);
  d.Set(report_def::Title, title);
}

std::string ReportTitleText(const TReportDef& d) {
  const std::string title = d.Get(report_def::Title);
  return title.size() > 3 ? title.substr(3) : std::string();
}

}  // namespace nrx

#include "reports/lists/press_top_scores.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

#include "awards/awards_state.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"
#include "print/engine/colours.h"
#include "print/engine/paint_device.h"
#include "print/engine/print_engine.h"
#include "print/styles/style_report.h"
#include "reports/lists/high_scores.h"
#include "reports/lists/list_printing.h"
#include "reports/lists/list_sections_internal.h"

namespace nrx {

namespace {

// The item's second switch; the rules record names no field for it.
constexpr At<std::uint8_t> kPressTopScoresOn{3382};
constexpr const char* kContinued = "Last Week's Top Scores - Continued";
constexpr int kEntries = 100;

// The scores beside the style lists' rows.
std::array<std::array<std::int16_t, kStyleListRows>, kStyleLists>& Scores() {
  static std::array<std::array<std::int16_t, kStyleListRows>, kStyleLists> scores{};
  return scores;
}

struct TResultList {
  int Count = 0;
  void Add(int n, int id, int score) {
    if (Count >= kStyleListRows) return;
    StyleReport().Lists[static_cast<std::size_t>(n)][static_cast<std::size_t>(Count)] =
        static_cast<std::int16_t>(id);
    Scores()[static_cast<std::size_t>(n)][static_cast<std::size_t>(Count)] =
        static_cast<std::int16_t>(score);
    ++Count;
  }
};

void FillFromClassList(int n, const THighScoreTable& table, int list, int places, int threshold) {
  TResultList out;
  const auto& entries = table[static_cast<std::size_t>(std::clamp(list, 1, 4))];
  for (int e = 0; e < kEntries; ++e) {
    const THighScoreEntry& x = entries[static_cast<std::size_t>(e)];
    if (e >= places && (threshold == 0 || x.Score < threshold)) break;
    out.Add(n, x.Bowler, x.Score);
  }
}

int DivisionOf(int id) {
  const TNameIndexEntry* n = NameIndexEntry(id);
  return n != nullptr ? n->Division : 0;
}

void FillFromKeys(int n, const THighScoreTable& table, int places, int division, int list,
                  int threshold) {
  std::vector<std::string> keys;
  for (int l = 1; l <= 4; ++l)
    for (const THighScoreEntry& x : table[static_cast<std::size_t>(l)])
      if (x.Score > 0) keys.push_back(RankingKey({x.Score, x.Bowler, l, DivisionOf(x.Bowler)}));
  std::sort(keys.begin(), keys.end());
  TResultList out;
  auto matches = [&](const TRankingKey& k) {
    return (division == 0 || k.Division == division) && (list == 0 || k.List == list);
  };
  std::size_t i = 0;
  for (; i < keys.size() && out.Count < places; ++i) {
    const TRankingKey k = ParseRankingKey(keys[i]);
    if (k.BowlerID > 0 && k.Score > 0 && matches(k)) out.Add(n, k.BowlerID, k.Score);
  }
  for (; i < keys.size(); ++i) {
    const TRankingKey k = ParseRankingKey(keys[i]);
    if (k.BowlerID <= 0 || k.Score <= 0) continue;
    if (threshold == 0 || k.Score < threshold) break;
    if (matches(k)) out.Add(n, k.BowlerID, k.Score);
  }
}

void ClearList(int n) {
  StyleReport().Lists[static_cast<std::size_t>(n)].fill(0);
  Scores()[static_cast<std::size_t>(n)].fill(0);
}

// Moves rows of style list `from` beyond `keep` to the start of list `to`.
void MoveTail(int from, int to, int keep) {
  auto& lists = StyleReport().Lists;
  auto& scores = Scores();
  ClearList(to);
  for (int row = keep; row < kStyleListRows; ++row) {
    const auto r = static_cast<std::size_t>(row), t = static_cast<std::size_t>(row - keep);
    lists[static_cast<std::size_t>(to)][t] = lists[static_cast<std::size_t>(from)][r];
    scores[static_cast<std::size_t>(to)][t] = scores[static_cast<std::size_t>(from)][r];
    lists[static_cast<std::size_t>(from)][r] = 0;
    scores[static_cast<std::size_t>(from)][r] = 0;
  }
}

void PrintPendingDivision(int& pending) {
  if (pending > 0) PrintDivisionName(pending);
  pending = 0;
}

}  // namespace

std::string RankingKey(const TRankingKey& k) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d\t%04d\t%d\t%02d", std::clamp(10000 - k.Score, 0, 9999),
                std::clamp(k.BowlerID, 0, 9999), std::clamp(k.List, 0, 9),
                std::clamp(k.Division, 0, 99));
  return buf;
}

TRankingKey ParseRankingKey(std::string_view key) {
  std::array<int, 4> v{};
  std::size_t field = 0;
  while (field < v.size()) {
    const std::size_t tab = key.find('\t');
    const std::string_view part = key.substr(0, tab);
    std::from_chars(part.data(), part.data() + part.size(), v[field]);
    ++field;
    if (tab == std::string_view::npos) break;
    key.remove_prefix(tab + 1);
  }
  return {10000 - v[0], v[1], v[2], v[3]};
}

void BuildPressScoreLists(int places, int division, int list, int seriesThreshold,
                          int gameThreshold) {
  for (int n = 0; n < kStyleLists; ++n) ClearList(n);
  StyleReport().TeamMode = false;
  const TAwardsState& a = Awards();
  places = std::clamp(places, 0, kEntries);
  if (division < 1 && list >= 1) {
    FillFromClassList(0, a.HighGameTable, list, places, gameThreshold);
    FillFromClassList(1, a.HighSeriesTable, list, places, seriesThreshold);
    return;
  }
  FillFromKeys(0, a.HighGameTable, places, std::max(0, division), list, gameThreshold);
  FillFromKeys(1, a.HighSeriesTable, places, std::max(0, division), list, seriesThreshold);
}

int PressScore(int n, int row) {
  if (n < 1 || n > kStyleLists || row < 1 || row > kStyleListRows) return 0;
  return Scores()[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(row - 1)];
}

void PrintPressTopScores() {
  TPrintEngine& e = PrintEngine();
  TStyleReport& r = StyleReport();
  const TLeagueRules& rules = Rules();
  const int places = rules.Get(rules::PressPlaces);
  const bool second = rules.Get(kPressTopScoresOn) != 0;
  if (places == 0 && !second) return;
  if (rules.Get(rules::ScoresEnteredCopy) == 0) {
    e.PrnFontText(
        "*** Because no scores have been entered for this week, here are no weekly high scores "
        "to display.",
        "Arial", 10, -1.0f, 0, 0, kRed, kFontBold | kFontItalic, false, kAlignLeft);
    e.PrnNewLine();
    e.PrnHalfLine();
    return;
  }
  if (places == 0) return;
  const int divisions = std::clamp<int>(rules.Get(rules::NumBowlerDivisions), 0, 16);
  const bool byDivision = divisions >= 2 && (rules.Get(rules::DivisionFlags) & 0x04) != 0;
  const bool combined = byDivision && rules.Get(rules::BowlerDivisionMethod) >= 5;
  std::vector<int> classes;
  if (!combined) {
    const int n = std::clamp<int>(rules.Get(rules::NumSexClasses), 0, 4);
    for (int i = 0; i < n; ++i)
      classes.push_back(rules.Get(rules::SexClassList[static_cast<std::size_t>(i)]));
  }
  if (classes.empty()) classes.push_back(0);
  const int ts = rules.Get(rules::PressSeriesAbove), tg = rules.Get(rules::PressGameAbove);
  const bool down = (rules.Get(rules::PressSheetFlags) & 1) != 0;
  for (int pass = 1; pass <= (byDivision ? divisions : 1); ++pass) {
    int pending = byDivision ? pass : 0;
    const int division = byDivision ? pass : 0;
    bool printedBefore = false;
    if (!down) {
      if (second) e.PrnHalfLine();
      r.OrderKind = 1;
      BeginSheetStyle(123);
      e.PrnResetHeadingColumns();
      for (int sex : classes) {
        BuildPressScoreLists(places, division, sex, ts, tg);
        if (std::max(FilledRowCount(1), FilledRowCount(2)) <= 0) continue;
        PrintPendingDivision(pending);
        BeginSheetStyle(123);
        e.PrnResetHeadingColumns();
        if (e.PrnSpaceLeft() < 4 * HeadingHeight()) e.PrnStartNewPageTitled(true, true, kContinued);
        for (int n = 1; n <= 4; ++n) {
          const int rows = FilledRowCount(n);
          if (rows <= 0) continue;
          r.OrderKind = n % 2 == 1 ? 1 : 3;
          const int slots = MoveLastRowToEnd(n, rows);
          r.CurrentList = n;
          r.CurrentListRow = 1;
          PrintStyleListSection(1, slots / 3, 123, 0, false);
        }
      }
      if (classes.size() > 1 || combined) e.PrnHalfLine();
      continue;
    }
    for (int sex : classes) {
      if (printedBefore && places > 1) e.PrnHalfLine();
      BuildPressScoreLists(places, division, sex, ts, tg);
      int rows = std::max(FilledRowCount(1), FilledRowCount(2));
      if (rows <= 0) continue;
      PrintPendingDivision(pending);
      int style = 133;
      r.OrderKind = 1;
      r.ListOrderKinds = {1, 3, 1, 3};
      if (rows > 1) {
        style = 124;
        r.ListOrderKinds = {1, 1, 3, 3};
        MoveTail(1, 2, 0);  // the series to list 3
        rows = (rows + 1) / 2;
        MoveTail(0, 1, rows);
        MoveTail(2, 3, rows);
      }
      BeginSheetStyle(style);
      const float needed =
          static_cast<float>(rows) * LineHeight() + (printedBefore ? HeadingHeight() : 0.0f);
      if (needed > e.PrnSpaceLeft()) e.PrnStartNewPageTitled(true, true, kContinued);
      for (int p = 1; p <= rows; ++p) {
        r.CurrentList = 1;
        r.CurrentListRow = p;
        PrintStyleListSection(1, 1, style, 0, !printedBefore && p == 1);
      }
      printedBefore = true;
    }
  }
}

}  // namespace nrx

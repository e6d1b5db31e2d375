#include <algorithm>
#include <string>
#include <vector>

#include "compute/high_score_selection.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/engine/colours.h"
#include "print/engine/print_engine.h"
#include "print/styles/style_report.h"
#include "reports/lists/list_printing.h"
#include "reports/lists/list_sections_internal.h"

namespace nrx {

namespace {

constexpr int kSectionTitleFont = 4;  // "Section Headings"

TStyleRec SectionStyle() {
  TPrintEngine& e = PrintEngine();
  TStyleRec s = e.CurrentStyle;
  StyleFromFontSet(kSectionTitleFont, s);
  s.Set(style::X, 0.0f);
  s.Set(style::Y, 0.0f);
  s.Set(style::Width, 0.0f);
  return s;
}

std::vector<int> ClassesInUse() {
  const TLeagueRules& r = Rules();
  std::vector<int> classes;
  const int n = std::clamp<int>(r.Get(rules::NumSexClasses), 0, 4);
  for (int i = 0; i < n; ++i) {
    const int c = r.Get(rules::SexClassList[static_cast<std::size_t>(i)]);
    if (c >= 1 && c <= 4) classes.push_back(c);
  }
  return classes;
}

}  // namespace

int SelectHighs(int places, int division, int sex, const std::array<int, 4>& c, bool teams,
                int awardKind) {
  const TLeagueRules& r = Rules();
  return SelectHighScoreEntries(places, division, sex, c[0], c[1], c[2], c[3], teams,
                                static_cast<std::uint8_t>(std::clamp(awardKind, 0, 255)),
                                r.Get(rules::PermanentSubsEligible) != 0,
                                r.Get(rules::TemporarySubsEligible) != 0, true);
}

void CopySelectionToStyleLists(bool teams) {
  TStyleReport& r = StyleReport();
  r.TeamMode = teams;
  const THighScoreResultLists& lists = HighScoreResultLists();
  for (std::size_t k = 0; k < 4; ++k) {
    for (std::size_t row = 0; row < static_cast<std::size_t>(kStyleListRows); ++row)
      r.Lists[k][row] = lists[k].IDs[row + 1];
    r.ListOrderKinds[k] = lists[k].Column;
  }
}

int SelectPlaceLists(int places, int division, const std::vector<int>& classes, int category) {
  int longest = 0;
  for (int sex : classes) {
    std::array<int, 4> c{-1, -1, -1, -1};
    if (sex == 0) {
      c[0] = category;
    } else {
      // Lists of classes chosen earlier keep their entries.
      for (int done : classes) {
        if (done == sex) break;
        c[static_cast<std::size_t>(done - 1)] = 0;
      }
      c[static_cast<std::size_t>(sex - 1)] = category;
    }
    longest = std::max(longest, SelectHighs(places, division, sex, c, false, 0));
  }
  TStyleReport& r = StyleReport();
  r.TeamMode = false;
  const THighScoreResultLists& lists = HighScoreResultLists();
  for (auto& list : r.Lists) list.fill(0);
  r.ListOrderKinds.fill(0);
  for (std::size_t n = 0; n < classes.size() && n < 4; ++n) {
    const int from = classes[n] == 0 ? 0 : classes[n] - 1;
    for (std::size_t row = 0; row < static_cast<std::size_t>(kStyleListRows); ++row)
      r.Lists[n][row] = lists[static_cast<std::size_t>(from)].IDs[row + 1];
    r.ListOrderKinds[n] = lists[static_cast<std::size_t>(from)].Column;
  }
  return longest;
}

void BeginSheetStyle(int style) {
  const TLeagueRules& r = Rules();
  const std::uint8_t large = (r.Get(rules::SheetFlags) & 0x8000) != 0 ? 1 : 0;
  const std::uint8_t handicap = (r.Get(rules::LeagueFlags1) & 1) != 0 ? 1 : 0;
  BeginStyleReportDefault(style, large, handicap);
}

void PrintListAcross(int n, int rows, int shareStyle) {
  if (rows <= 0) return;
  TStyleReport& r = StyleReport();
  r.CurrentList = n;
  r.CurrentListRow = 1;
  const int c = HighScoreResultLists()[static_cast<std::size_t>(std::clamp(n, 1, 4) - 1)].Column;
  if (c > 0) r.OrderKind = c;
  PrintStyleListSection(1, rows, shareStyle, 0, true);
}

void PrintListRows(int rows, int style, bool headings) {
  TStyleReport& r = StyleReport();
  for (int p = 1; p <= rows; ++p) {
    r.CurrentList = 1;
    r.CurrentListRow = p;
    PrintStyleListSection(1, 1, style, 0, headings && p == 1);
  }
}

void PrintSheetSectionTitle(std::string_view title) {
  TPrintEngine& e = PrintEngine();
  // The font set's own placement of section headings (their box and indent), as the
  // sheet's other sections print theirs.
  TStyleRec s;
  StyleFromFontSet(kSectionTitleFont, s);
  s.Set(style::X, 0.0f);
  s.Set(style::Y, 0.0f);
  e.PrnSectionTitle(title, s);
  e.PrnQuarterLine();
}

float SheetSectionTitleHeight(std::string_view title) {
  TPrintEngine& e = PrintEngine();
  TStyleRec s;
  StyleFromFontSet(kSectionTitleFont, s);
  // The box adds 0.02 inch above and below the text, and the item moves on 0.02 more.
  const float text = e.PrnMeasureText(title, s.Get(style::FontName), s.Get(style::Size));
  return std::max(text + 0.06f, LineHeight()) + LineHeight() / 4;
}

namespace {
const char* const kClassNames[] = {"Sex-Not-Indicated", "Men", "Women", "Boys", "Girls"};
}  // namespace

std::string ClassName(int sexClass) {
  return sexClass >= 1 && sexClass <= 4 ? kClassNames[sexClass] : "Bowler";
}

std::string JoinClassNames(const std::array<bool, 5>& sexes) {
  std::vector<std::string> names;
  for (std::size_t c : {1, 2, 3, 4, 0})
    if (sexes[c]) names.emplace_back(kClassNames[c]);
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
    out += names[i];
  }
  return out;
}

void PrintDivisionName(int division) {
  if (division < 1 || division > 16) return;
  TPrintEngine& e = PrintEngine();
  TStyleRec s = SectionStyle();
  s.Set(style::Color, kPurple);
  e.PrnText(Rules().Get(rules::BowlerDivisionNames[static_cast<std::size_t>(division - 1)]), s);
  e.PrnNewLine();
}

float LineHeight() {
  TPrintEngine& e = PrintEngine();
  const float h = e.DataLayout.RowHeight;
  return h > 0 ? h : e.PixelsToInchesY(std::max(1, e.LineHeightPx));
}

float HeadingHeight() {
  TPrintEngine& e = PrintEngine();
  const float h = e.HeadingLayout.RowHeight;
  return (h > 0 ? h : LineHeight()) * static_cast<float>(std::max(1, e.HeadingLinesInUse));
}

TGroups BowlerGroups(unsigned groupBit, unsigned divisionBit) {
  const TLeagueRules& r = Rules();
  const int divisions = std::clamp<int>(r.Get(rules::NumBowlerDivisions), 0, 16);
  const unsigned flags = r.Get(rules::DivisionFlags);
  TGroups g;
  g.ByDivision = divisions > 1 && (flags & groupBit) != 0 && (flags & divisionBit) != 0;
  g.Count = g.ByDivision ? divisions : 1;
  g.BySex = g.Count == 1 || r.Get(rules::BowlerDivisionMethod) < 5;
  return g;
}

std::vector<int> GroupClasses(const TGroups& groups) {
  std::vector<int> classes = groups.BySex ? ClassesInUse() : std::vector<int>{};
  if (classes.empty()) classes.push_back(0);
  return classes;
}

}  // namespace nrx

#include "reports/lists/bowler_list.h"

#include <algorithm>

#include "awards/award_list.h"
#include "awards/award_records.h"
#include "awards/awards_state.h"
#include "awards/weekly_awards.h"
#include "compute/league_tables.h"
#include "compute/standings_ranking.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "league/rosters/bowler_search_list.h"
#include "print/engine/print_engine.h"
#include "print/preview/preview_paging.h"
#include "print/styles/style_report.h"
#include "reports/lists/list_printing.h"
#include "reports/lists/list_sections_internal.h"
#include "reports/lists/season_summary.h"

namespace nrx {

namespace {

constexpr int kSeasonBlock = 11;
constexpr int kOrderAssociationAwards = 17;
constexpr int kOrderMostImproved = 10;
constexpr int kPressSheetGroup = 5;

bool ByAwardCategory(int separation) {
  return separation >= 4 && separation <= 6;
}

int BowlerDivisionCount() {
  return std::clamp<int>(Rules().Get(rules::NumBowlerDivisions), 0, 16);
}

// The classes a sexes code selects.
std::array<bool, 5> SelectedSexes(int sexes) {
  std::array<bool, 5> s{};
  const TLeagueRules& r = Rules();
  switch (sexes) {
    case 0: {
      const int n = std::clamp<int>(r.Get(rules::NumSexClasses), 0, 4);
      for (int i = 0; i < n; ++i) {
        const int c = r.Get(rules::SexClassList[static_cast<std::size_t>(i)]);
        if (c >= 1 && c <= 4) s[static_cast<std::size_t>(c)] = true;
      }
      if (n == 0) s = {true, true, true, true, true};
      break;
    }
    case 1:
    case 2:
    case 3:
    case 4:
      s[static_cast<std::size_t>(sexes)] = true;
      break;
    case 5:
      s[3] = s[4] = true;
      break;
    case 7:
      s[0] = true;
      break;
    default:
      s = {true, true, true, true, true};
      break;
  }
  return s;
}

bool LeagueInAssociation(int a) {
  SetSanctionOrgFlags();
  if (a < 1 || a > 4 || !RulesDerived().SanctionOrg[static_cast<std::size_t>(a)]) return false;
  // New leagues carry the further association's switch set; without its name the league
  // has joined no such association, and its section would be titled by nothing.
  return a != 4 || !IsBlank(Rules().Get(rules::FourthAssocName));
}

// The IDs in the order's source.
std::vector<int> SourceIDs(int order) {
  std::vector<int> ids;
  if (order == 0 || order == 17) {
    const TBowlerSearchList& list = BowlerSearchList();
    for (std::size_t n = 0; n < list.Count(); ++n) {
      const std::int32_t id = ParseAlphaListEntry(static_cast<int>(n));
      if (id > 0) ids.push_back(id);
    }
  } else if (order == 18) {
    const int last = std::clamp<int>(Rules().Get(rules::NextBowlerID) - 1, 0, kMaxBowlerID);
    for (int id = 1; id <= last; ++id) ids.push_back(id);
  } else if (order == 16) {
    const TBirthdayList& b = RankingTables().BirthdayList;
    const int count = std::clamp<int>(b.IDs[0], 0, kMaxBowlerID);
    for (int p = 1; p <= count; ++p) ids.push_back(b.IDs[static_cast<std::size_t>(p)]);
  } else if (order >= 1 && order <= 15) {
    const TBowlerOrderLists& lists = ComputedTables().BowlerOrder;
    const int count = std::clamp<int>(lists.Count, 0, kMaxBowlerID);
    for (int p = 1; p <= count; ++p)
      ids.push_back(lists.Lists[static_cast<std::size_t>(order - 1)][static_cast<std::size_t>(p)]);
  }
  return ids;
}

TBowlerMarks MarksOf(const TBowlerRec& b) {
  TBowlerMarks m;
  const char status = b.Get(bowler::Status);
  m.Status = status == '\0' ? ' ' : status;
  m.OnTeam = b.Get(bowler::TeamNumber) > 0;
  m.Officer = b.Get(bowler::Officer) != 0;
  m.Captain = b.Get(bowler::Captain) != 0;
  m.LabelsNeeded = (b.Get(bowler::MailingFlags) & 1) != 0;
  m.YouthFlags = b.Get(bowler::YouthFlags);
  m.YouthFilter = ListReport().YouthFilter;
  return m;
}

void CollectRows(const std::vector<int>& ids, const TListSection& section,
                 const std::vector<std::uint32_t>& earned) {
  TListReportState& s = ListReport();
  const auto earnedOf = [&earned](int id) {
    return id >= 0 && static_cast<std::size_t>(id) < earned.size()
               ? earned[static_cast<std::size_t>(id)]
               : 0u;
  };
  ClearListRows();
  s.SectionSexes = section.Sexes;
  s.SectionDivision = section.Division;
  s.DivisionFilter = section.Division;
  for (int id : ids) {
    TBowlerRec b;
    if (read_any_bowler(static_cast<std::int16_t>(id), b) != 0) continue;
    if (b.Get(bowler::InBlock(kSeasonBlock, bowler_block::Games)) < s.MinimumGames) continue;
    // The most improved need an established average: the games the league asks for it.
    if (s.Order == kOrderMostImproved && b.Get(bowler::EstablishedAverage) <= 0) continue;
    if (section.Association > 0) {
      FindBowlerAssociations(b);
      if (!Awards().AssociationFlags[static_cast<std::size_t>(section.Association)]) continue;
    }
    if (!WhoTakes(s.Who, MarksOf(b))) continue;
    if (s.Order == kOrderAssociationAwards && (earnedOf(id) & kAssociationAwardGroups) == 0)
      continue;
    if (section.AwardGroup > 0 && (earnedOf(id) & (1u << section.AwardGroup)) == 0) continue;
    AddListBowler(id);
  }
}

std::string SectionHeading(int separation, const TListSection& section, std::string_view title,
                           std::size_t index, std::size_t sections,
                           const std::array<bool, 5>& all) {
  std::string t(title);
  if (separation == 9 && index > 0) return {};
  if (separation == 7) {
    static const char* const kAssociations[] = {"", "ABC Sanctioned Bowlers - ",
                                                "WIBC Sanctioned Bowlers - ",
                                                "YABA Sanctioned Bowlers - "};
    const std::string prefix =
        section.Association == 4
            ? std::string(Rules().Get(rules::FourthAssocName)) + "Sanctioned Bowlers - "
            : kAssociations[std::clamp(section.Association, 0, 3)];
    return prefix + t;
  }
  if (section.Division > 0 && (separation == 8 || separation == 9))
    return t + "   Division " + std::to_string(section.Division) + ": " +
           std::string(Rules().Get(
               rules::BowlerDivisionNames[static_cast<std::size_t>(section.Division - 1)]));
  const bool allSelected = all[1] && all[2] && all[3] && all[4];
  if (t != "Temporary Substitutes" && !allSelected && sections > 1 && !IsBlank(t))
    return t + " - " + JoinClassNames(all);
  return t;
}

// The sections of a bowler list printed one after another; the number of sections.
// With skipEmpty a section without rows prints nothing, even when it is the only one.
std::size_t PrintBowlerList(int order, int who, int style, bool newPagePerSection, int sexes,
                            int separation, std::string_view title, int division, bool skipEmpty);

// The title goes to a new page unless its column headings and two rows (`keepWith`)
// fit under it: else the list printer would move them on and leave it alone.
void PrintSectionHeading(const std::string& heading, float keepWith) {
  TPrintEngine& e = PrintEngine();
  e.PrnFitOrNewPage(std::max(3 * LineHeight(), SheetSectionTitleHeight(heading) + keepWith));
  PrintSheetSectionTitle(heading);
}

}  // namespace

std::vector<TListSection> ListSections(int separation, int sexes, int division) {
  const std::array<bool, 5> selected = SelectedSexes(sexes);
  std::vector<TListSection> base;
  switch (separation) {
    case 1:
    case 9:
      for (std::size_t c : {1, 2, 3, 4, 0})
        if (selected[c]) {
          TListSection s;
          s.Sexes[c] = true;
          base.push_back(s);
        }
      break;
    case 2: {
      TListSection adults, youth;
      adults.Sexes = {selected[0], selected[1], selected[2], false, false};
      youth.Sexes = {false, false, false, selected[3], selected[4]};
      for (const TListSection& s : {adults, youth})
        if (std::any_of(s.Sexes.begin(), s.Sexes.end(), [](bool b) { return b; }))
          base.push_back(s);
      break;
    }
    case 4:
    case 5:
    case 6:
      // One section per award group; those without winners are left out when printing.
      for (int g = 1; g <= kAwardGroups; ++g)
        if (g != kPressSheetGroup) {
          TListSection s;
          s.Sexes = selected;
          s.AwardGroup = g;
          base.push_back(s);
        }
      break;
    case 7:
      for (int a = 1; a <= 4; ++a)
        if (LeagueInAssociation(a)) {
          TListSection s;
          s.Sexes = selected;
          s.Association = a;
          base.push_back(s);
        }
      // A league of no association still lists its bowlers, in one section.
      if (base.empty()) base.push_back({selected, 0, 0, 0});
      break;
    default: {
      TListSection s;
      s.Sexes = selected;
      base.push_back(s);
      break;
    }
  }
  if (separation != 8 && separation != 9) {
    for (TListSection& s : base) s.Division = division;
    return base;
  }
  std::vector<TListSection> out;
  const int divisions = BowlerDivisionCount();
  for (int d = 1; d <= std::max(1, divisions); ++d) {
    if (division > 0 && d != division) continue;
    for (TListSection s : base) {
      s.Division = divisions > 0 ? d : 0;
      out.push_back(s);
    }
  }
  return out;
}

std::vector<std::uint32_t> EarnedAwardGroups() {
  std::vector<std::uint32_t> earned(kAwardBowlers, 0);
  tAwardList& list = Awards().AwardList;
  list.LoadAllAwards();
  for (int i = 0; i < list.Count(); ++i) {
    const tAwardObject* a = list.GetAward(i);
    if (a == nullptr) continue;
    TAwardRec r;
    a->GetRec(r);
    const int id = r.Get(award::Bowler), group = r.Get(award::Group);
    if (id >= 0 && id < kAwardBowlers && group >= 1 && group <= kAwardGroups)
      earned[static_cast<std::size_t>(id)] |= 1u << group;
  }
  return earned;
}

bool WhoTakes(int who, const TBowlerMarks& b) {
  const char st = b.Status;
  switch (who) {
    case 0:
      return b.LabelsNeeded;
    case 1:
      return b.Officer;
    case 2:
      return b.Captain;
    case 3:
      return b.OnTeam && (st == ' ' || st == 'P' || st == 'L');
    case 4:
      return st == 'T' || st == 'S';
    case 5:
      return st != 'X' && st != 'Q';
    case 6:
      return st == 'Q';
    case 7:
      return st == 'X';
    case 8:
    case 13:
      return true;
    case 9:
      return st != 'X';
    case 10:
      return b.Officer || b.Captain;
    case 14:
      return (b.YouthFlags & b.YouthFilter) != 0;
    default:
      return false;
  }
}

std::string WhoTitleSuffix(int who) {
  switch (who) {
    case 0:
      return " - Labels Needed";
    case 1:
      return " - Officers";
    case 2:
      return " - Team Captains";
    case 3:
      return " - Team Members";
    case 4:
      return " - Temp. Substitutes";
    case 5:
      return " - League Members";
    case 6:
      return " - Members Who Quit";
    case 7:
      return " - Other People";
    case 8:
      return " - Master List";
    case 9:
      return " - Final Averages";
    case 13:
      return " - Earned Awards";
    case 14:
      return " - Pepsi Qualifiers";
    default:
      return {};
  }
}

int SheetListSeparation(bool bySex, bool byDivision) {
  return (bySex ? 1 : 0) + (byDivision ? 8 : 0);
}

void PrintSubstituteList() {
  const TLeagueRules& r = Rules();
  static constexpr int kOrders[] = {0, 15, 9};
  const int sort = r.Get(rules::SubListSort);
  const unsigned flags = r.Get(rules::SheetFlags);
  // A league without substitutes gets no section at all on its sheet, not a title and
  // column headings over nothing.
  PrintBowlerList(kOrders[sort <= 2 ? sort : 0], 4, r.Get(rules::SubListStyle), false, 0,
                  SheetListSeparation((flags & 0x2000) != 0, (flags & 0x1000) != 0),
                  "Temporary Substitutes", 0, true);
}

int BuildBowlerList(int order, int who, int style, bool, bool showPreview, bool newPagePerSection,
                    int sexes, int separation, std::string_view title, int division) {
  TPrintEngine& e = PrintEngine();
  const std::size_t sections = PrintBowlerList(order, who, style, newPagePerSection, sexes,
                                               separation, title, division, false);
  if (!showPreview) return 0;
  return e.PrnCloseReportPreview(true, static_cast<char>(sections > 1 ? 67 : 255));
}

namespace {

std::size_t PrintBowlerList(int order, int who, int style, bool newPagePerSection, int sexes,
                            int separation, std::string_view title, int division, bool skipEmpty) {
  TPrintEngine& e = PrintEngine();
  TStyleReport& r = StyleReport();
  TListReportState& s = ListReport();
  const std::uint8_t handicap = (Rules().Get(rules::LeagueFlags1) & 1) != 0 ? 1 : 0;
  s.Who = who;
  s.Order = order;
  s.Separation = separation;
  const std::vector<TListSection> sections = ListSections(separation, sexes, division);
  const std::array<bool, 5> all = SelectedSexes(sexes);
  const std::vector<int> ids = SourceIDs(order);
  const std::vector<std::uint32_t> earned =
      order == kOrderAssociationAwards || ByAwardCategory(separation)
          ? EarnedAwardGroups()
          : std::vector<std::uint32_t>{};
  r.TagText = std::string(title) + WhoTitleSuffix(who);
  PreviewState().NamesCount = 0;
  bool printedAny = false;
  int categoriesPrinted = 0;  // the groups without winners take no marker
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const TListSection& section = sections[i];
    CollectRows(ids, section, earned);
    if (s.RowCount == 0 && (skipEmpty || sections.size() > 1 || printedAny)) continue;
    // The page break goes before a section that prints, so empty sections after the
    // last one leave no blank page behind.
    if (newPagePerSection && printedAny) e.PrnStartNewPage(true);
    PreviewState().NamesCount += s.RowCount;
    if (s.SummaryWanted) PrintSeasonSummary(std::max(1, section.Association), s.SummaryFilled);
    const std::string heading = SectionHeading(separation, section, title, i, sections.size(), all);
    const bool quietRepeat =
        separation == 4 || separation == 5 || std::string_view(title) == "Temporary Substitutes";
    if (!IsBlank(heading) && (!quietRepeat || !printedAny)) {
      // The style's own heading and row depths; its headings are cleared again so that a
      // page started for the title does not repeat them above it.
      BeginStyleReportDefault(style, 0, handicap);
      const float keepWith = 2 * e.DataLayout.RowHeight + e.HeadingLayout.RowHeight;
      e.PrnResetHeadingColumns();
      PrintSectionHeading(heading, keepWith);
    }
    if (ByAwardCategory(separation))
      PrintListSectionTitleText(
          ++categoriesPrinted,
          Awards().AwardGroupNames[static_cast<std::size_t>(section.AwardGroup)]);
    else if (sections.size() > 1)
      PrintListSectionTitle(static_cast<int>(i) + 1);
    BeginStyleReportDefault(style, 0, handicap);
    PrintStyleRowSection(1, s.RowCount, style, 0, true);
    e.PrnResetHeadingColumns();
    printedAny = true;
  }
  return sections.size();
}

}  // namespace

}  // namespace nrx

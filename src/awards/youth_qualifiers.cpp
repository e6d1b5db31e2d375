#include "awards/youth_qualifiers.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "awards/awards_state.h"
#include "awards/youth_list.h"
#include "compute/pair_work.h"
#include "foundation/message_dialog.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"

namespace nrx {

namespace {

constexpr int kWorkSide = 2;
constexpr int kWorkSlot = 0;
constexpr int kScorePartSpan = 2000;
constexpr const char* kHelpTopic = "Setting_up_for_the_Coca_Cola_tournament";

std::size_t I(int p) {
  return static_cast<std::size_t>(p - 1);
}

std::string Number(int v) {
  return (v == 0 ? std::string("-") : std::to_string(v)) + "#";
}

std::string Text(const std::string& s) {
  return s + "\t";
}

TLeagueRules& R() {
  return OpenLeague().Rules;
}

int RuleCount(ArrayAt<std::uint8_t> field, int p, int d) {
  return R().Get(field[static_cast<std::size_t>(6 * (p - 1) + (d - 1))]);
}

bool Has(const TAwardWorkEntry& e, const std::uint8_t (&bits)[2], int p) {
  return (e.YouthFlags & bits[I(p)]) != 0;
}

std::string Name(const TAwardWorkEntry& e) {
  const int id = e.BowlerID;
  if (id < 1 || id > 1000) return "";
  const TNameIndexEntry& n = NameIndex().Entries[static_cast<std::size_t>(id)];
  return n.LastName + ", " + n.FirstName;
}

std::string Total(const TAwardWorkEntry& e, int p, int w) {
  const int series = e.Series[static_cast<std::size_t>(2 * (p - 1) + (w - 1))];
  int total = series;
  if (Has(e, kYouthHandicap, p)) total = series <= 0 ? 0 : series + e.Handicap[I(p)];
  return (total == 0 ? std::string() : std::to_string(total)) + "#";
}

std::string AcceptMark(const TAwardWorkEntry& e, int p) {
  if (Has(e, kYouthDeclined, p)) return "`";
  if (Has(e, kYouthAccepted, p)) return "W";
  if (e.Mark[I(3 - p)] != 0) return p == 1 ? "Z" : "M";
  return " ";
}

// Name, sex and age.
std::string ChildFields(const TAwardWorkEntry& e) {
  return Text(Name(e)) + Text(e.SexClass % 2 == 1 ? "Boy" : "Girl") + Number(e.Age);
}

// S/H, division and average of period p.
std::string PeriodFields(const TAwardWorkEntry& e, int p) {
  return Text(Has(e, kYouthHandicap, p) ? "H" : "Scr") + Number(e.Division[I(p)]) +
         Number(e.Average[I(p)]);
}

void SummaryLines(std::vector<TYouthLine>& lines) {
  static constexpr std::array<const char*, 6> kDivisions = {
      "11 & under Girls\tHandicap\t", "11 & under Boys\tHandicap\t", "12 & over Girls\tHandicap\t",
      "12 & over Boys\tHandicap\t",   "12 & over Girls\tScratch\t",  "12 & over Boys\tScratch\t"};
  for (int p = 1; p <= 2; ++p) {
    lines.push_back({p == 1 ? "First Qualifying Period" : "Second Qualifying Period", 0});
    for (int d = 1; d <= 6; ++d) {
      lines.push_back({std::string(kDivisions[I(d)]) + Number(d) +
                           Number(R().Get(rules::YouthQualifierRatio[I(d)])) +
                           Number(RuleCount(rules::YouthRanked, p, d)) +
                           Number(RuleCount(rules::YouthQualifiers, p, d)) +
                           Number(RuleCount(rules::YouthDeclined, p, d)) +
                           Number(RuleCount(rules::YouthAccepted, p, d)),
                       0});
    }
    lines.push_back({" ", 0});
  }
}

int FirstEntryOf(std::int32_t id) {
  for (int n = 1; n <= YouthListCount(); ++n)
    if (YouthEntry(n).BowlerID == id) return n;
  return 0;
}

void AllBowlerLines(std::vector<TYouthLine>& lines) {
  const TBowlerSearchList& alpha = BowlerSearchList();
  for (std::size_t i = 1; i < alpha.Count(); ++i) {
    const std::int32_t id = ParseAlphaListEntry(static_cast<int>(i));
    if (id <= 0) continue;
    const int n = FirstEntryOf(id);
    if (n == 0) continue;
    const TAwardWorkEntry& e = YouthEntry(n);
    for (int p = 1; p <= 2; ++p) {
      const std::string head = (p == 1 ? ChildFields(e) : "\t\t\t") + PeriodFields(e, p);
      const int handicap = Has(e, kYouthHandicap, p) ? e.Handicap[I(p)] : 0;
      const int best = std::max(e.Series[static_cast<std::size_t>(2 * (p - 1))],
                                e.Series[static_cast<std::size_t>(2 * (p - 1) + 1)]);
      lines.push_back({head + Number(e.CountingWeek[I(p)]) + Number(best) + Number(handicap) +
                           Number(e.SortKey[I(p)] % kScorePartSpan) + Number(e.Mark[I(p)]) +
                           Text(AcceptMark(e, p)),
                       n});
    }
  }
}

void DivisionLines(std::vector<TYouthLine>& lines, int p, int division) {
  RankYouthList(p);
  if (division < 1 || division > 6) return;
  const TDivisionRanks& ranks = Awards().YouthDivisionRanks[I(p)][I(division)];
  if (ranks.First == 0) return;
  for (int n = ranks.First; n <= ranks.Last && n <= YouthListCount(); ++n) {
    const TAwardWorkEntry& e = YouthEntry(n);
    const int week1 = R().Get(rules::YouthQualifyingWeeks[static_cast<std::size_t>(2 * (p - 1))]);
    const int week2 =
        R().Get(rules::YouthQualifyingWeeks[static_cast<std::size_t>(2 * (p - 1) + 1)]);
    lines.push_back({ChildFields(e) + PeriodFields(e, p) + Number(week1) +
                         Number(e.Series[static_cast<std::size_t>(2 * (p - 1))]) +
                         Number(e.Handicap[I(p)]) + Total(e, p, 1) + Number(e.Mark[I(p)]) +
                         Text(AcceptMark(e, p)),
                     n});
    lines.push_back({"\t\t\t\t\t\t" + Number(week2) +
                         Number(e.Series[static_cast<std::size_t>(2 * (p - 1) + 1)]) +
                         Number(e.Handicap[I(p)]) + Total(e, p, 2),
                     n});
  }
}

bool Valid(int n, int p) {
  return n >= 1 && n <= YouthListCount() && (p == 1 || p == 2);
}

// The end of every answer: the entry written, recomputed and both periods ranked.
void Finish(int n) {
  WriteYouthMarks(n);
  ComputeYouthEntry(YouthEntry(n).BowlerID);
  RankYouthList(1);
  RankYouthList(2);
}

bool AskYesNo(const char* message) {
  return ShowDialogHelp(message, kKindQuestion, kBtnYes | kBtnNo, kHelpTopic) == kResultYes;
}

}  // namespace

std::vector<TYouthLine> YouthListLines(int mode, int division) {
  std::vector<TYouthLine> lines;
  if (mode == 0)
    SummaryLines(lines);
  else if (mode == 1)
    AllBowlerLines(lines);
  else if (mode == 2 || mode == 3)
    DivisionLines(lines, mode - 1, division);
  return lines;
}

int YouthDivisionOf(bool boys, bool twelveAndUp, bool handicap) {
  if (!twelveAndUp) return boys ? 2 : 1;
  return (handicap ? 3 : 5) + (boys ? 1 : 0);
}

void WriteYouthMarks(int n) {
  if (n < 1 || n > YouthListCount()) return;
  const TAwardWorkEntry& e = YouthEntry(n);
  if (ReadBowler(kWorkSide, kWorkSlot, e.BowlerID) != 0) return;
  TBowlerRec& b = SlotBowler(kWorkSide, kWorkSlot);
  b.Set(bowler::YouthQualifierMark[0], static_cast<std::int16_t>(e.Mark[0]));
  b.Set(bowler::YouthQualifierMark[1], static_cast<std::int16_t>(e.Mark[1]));
  b.Set(bowler::YouthFlags, e.YouthFlags);
  WriteBowler(kWorkSide, kWorkSlot);
}

void YouthClearAnswer(int n, int p) {
  if (!Valid(n, p)) return;
  YouthEntry(n).YouthFlags &=
      static_cast<std::uint8_t>(~(kYouthDeclined[I(p)] | kYouthAccepted[I(p)]));
  Finish(n);
}

void YouthDeclines(int n, int p) {
  if (!Valid(n, p)) return;
  TAwardWorkEntry& e = YouthEntry(n);
  if (Has(e, kYouthAccepted, p) &&
      !AskYesNo("This child as already accepted entry into the Pepsi Tournament.\r\n"
                "Has this child now decided to DECLINE?"))
    return;
  e.YouthFlags =
      static_cast<std::uint8_t>((e.YouthFlags & ~kYouthAccepted[I(p)]) | kYouthDeclined[I(p)]);
  Finish(n);
}

void YouthAccepts(int n, int p) {
  if (!Valid(n, p)) return;
  TAwardWorkEntry& e = YouthEntry(n);
  if (Has(e, kYouthDeclined, p)) return;
  if (e.Mark[I(p)] == 0 &&
      !AskYesNo("This child did not qualify for the Pepsi Tournament. Do you wish to allow the "
                "child to accept, anyway?"))
    return;
  const int other = 3 - p;
  if (Has(e, kYouthAccepted, other) &&
      !AskYesNo(p == 1 ? "This child has already accepted in the second qualifying period. "
                         "Accepting in the first period will remove this child from the second "
                         "period. Do you wish to allow the child to accept for the first "
                         "qualifying round?"
                       : "This child has already accepted in the first qualifying period. "
                         "Accepting in the second period will remove this child from the first "
                         "period. Do you wish to allow the child to accept for the second "
                         "qualifying round?"))
    return;
  e.YouthFlags = static_cast<std::uint8_t>(
      (e.YouthFlags & ~(kYouthDeclined[I(p)] | kYouthAccepted[I(other)])) | kYouthAccepted[I(p)]);
  Finish(n);
}

void YouthSetHandicap(int n, int p, bool handicap) {
  if (!Valid(n, p)) return;
  TAwardWorkEntry& e = YouthEntry(n);
  if (e.Age <= 11) return;
  if (handicap)
    e.YouthFlags |= kYouthHandicap[I(p)];
  else
    e.YouthFlags &= static_cast<std::uint8_t>(~kYouthHandicap[I(p)]);
  Finish(n);
}

}  // namespace nrx

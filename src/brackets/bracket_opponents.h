// The results screen's opponent view: one summary line an entrant of the week's brackets
// over every set (entered, pending, lost and won), the entrant list in name and lane
// order, and one entrant's opponents set by set, each with the texts its columns show.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace nrx {

// Fields of a summary line ("entered;pending;lost;won;entries;name;lane;ID;sets...").
inline constexpr int kSummaryEntered = 1;
inline constexpr int kSummaryPending = 2;
inline constexpr int kSummaryLost = 3;
inline constexpr int kSummaryWon = 4;
inline constexpr int kSummaryEntries = 5;

// Adds `amount` to the number in field `field` (1-based) of `line`, rewritten with at
// least three digits; IncSummaryCounter adds 1. A line without the field is left alone.
void AddSummaryCounter(std::string& line, int field, int amount);
void IncSummaryCounter(std::string& line, int field);
// Field `field` (1-based) of a summary or opponent line, "" past its last field.
std::string SummaryField(const std::string& line, int field);

// The entry line of each entrant ID; FindSummaryLine gives -1 for one not listed.
using TSummaryIndex = std::map<std::int32_t, int>;
int FindSummaryLine(const TSummaryIndex& index, std::int32_t id);

// The entries of `id` in the registration list of set `set` (0 when the list is of
// another set or does not hold the ID).
int RegisteredEntries(int set, std::int32_t id);

struct TOpponentView {
  std::vector<std::string> EntrantLines;  // in the order the entrants were met
  // "<list position, six wide>\t<line index>" and "<lane, three digits>\t<line index>",
  // both sorted.
  std::vector<std::string> NameOrder, LaneOrder;
  std::vector<int> Listed;  // the entrant list: line indexes in name order
};

// Every set of week `week` processed once (the shown set last, so it is the one left
// current), the summary lines and orders built, and the entrants' Active flags stored.
// 0, or -99 when the league is locked.
int BuildOpponentView(int week, int shownSet, TOpponentView& view);

// The sets an entrant line is registered in (fields 9 on).
std::vector<int> SummarySets(const std::string& line);

struct TOpponentLine {
  std::string Text;  // "A;set;bracket;place;amount" ... "E;set;bracket", headings "X;00;000"
  int Bracket = 0;   // 0 for a heading
};
// The opponents of the entrant of `entrantLine` in each of its sets, sorted as text with a
// heading in front of each group; each set is processed once and the shown set last.
std::vector<TOpponentLine> BuildOpponentLines(int week, int shownSet,
                                              const std::string& entrantLine);

// What the lists show: the entrant list's name, counters ("--" for 0) and lane; an
// opponent line's opponent, set, bracket, lane and payout.
struct TEntrantColumns {
  std::string Name, Entered, Pending, Lost, Won, Lane;
};
TEntrantColumns EntrantColumns(const std::string& line);
struct TOpponentColumns {
  std::string Opponent, Set, Bracket, Lane, Payout;
  bool Heading = false;
};
TOpponentColumns OpponentColumns(const TOpponentLine& line);
// The set of an opponent line (0 for a heading).
int OpponentLineSet(const TOpponentLine& line);

}  // namespace nrx

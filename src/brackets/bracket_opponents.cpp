#include "brackets/bracket_opponents.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "brackets/bracket_entrants.h"
#include "brackets/bracket_scoring.h"
#include "brackets/brackets_state.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/money.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/rosters/listed_bowlers.h"

namespace nrx {

namespace {

namespace def_ = bracket_def;
using namespace bracket_object;

// Codes of an opponent pair read unsigned.
constexpr int kCodeBye = 65535;
constexpr int kCodeWaiting = 65534;
constexpr int kCodeFirstPlace = 65533;
constexpr int kCodeEighthPlace = 65526;
constexpr int kCodeLowestPlace = 65000;

int Code(std::int16_t value) {
  return static_cast<std::uint16_t>(value);
}

// [from, to) of field `field` (1-based), or npos when the line has fewer fields.
std::pair<std::size_t, std::size_t> FieldSpan(const std::string& line, int field) {
  std::size_t from = 0;
  for (int f = 1; f < field; ++f) {
    const std::size_t semi = line.find(';', from);
    if (semi == std::string::npos) return {std::string::npos, std::string::npos};
    from = semi + 1;
  }
  return {from, std::min(line.find(';', from), line.size())};
}

std::int32_t LineId(const std::string& line) {
  return StrToLongInt(SummaryField(line, 8));
}

// Each set of `sets` processed once; the shown set last (processed even when not listed),
// so the state it leaves behind is the shown set's. `after` runs after each processing.
template <class After>
void ProcessSetsOnce(int week, int shownSet, const std::vector<int>& sets, After after) {
  for (const int s : sets)
    if (s != shownSet) {
      ProcessBracketSet(week, s);
      after(s);
    }
  ProcessBracketSet(week, shownSet);
  if (std::find(sets.begin(), sets.end(), shownSet) != sets.end()) after(shownSet);
}

const std::vector<TBracketObject>& SetList(int set) {
  static const std::vector<TBracketObject> kNone;
  if (set < 1 || set > BracketSetCount) return kNone;
  return Brackets().SetBrackets[static_cast<std::size_t>(set - 1)];
}

int PairCount(const TBracketObject& b) {
  return std::min<int>(b.Get(OpponentCount), kBracketOpponents);
}

std::string PlaceText(int place) {
  if (place == 1) return "WINNER!";
  const int tens = place % 100;
  const char* suffix = tens >= 11 && tens <= 13 ? "th"
                       : place % 10 == 1        ? "st"
                       : place % 10 == 2        ? "nd"
                       : place % 10 == 3        ? "rd"
                                                : "th";
  return std::to_string(place) + suffix + " place";
}

}  // namespace

std::string SummaryField(const std::string& line, int field) {
  const auto [from, to] = FieldSpan(line, field);
  return from == std::string::npos ? std::string() : line.substr(from, to - from);
}

void AddSummaryCounter(std::string& line, int field, int amount) {
  const auto [from, to] = FieldSpan(line, field);
  if (from == std::string::npos) return;
  const std::int64_t value =
      std::int64_t{StrToLongInt(std::string_view(line).substr(from, to - from))} + amount;
  line.replace(from, to - from,
               IntTo3Digits(static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, 999999))));
}

void IncSummaryCounter(std::string& line, int field) {
  AddSummaryCounter(line, field, 1);
}

int FindSummaryLine(const TSummaryIndex& index, std::int32_t id) {
  const auto it = index.find(id);
  return it == index.end() ? -1 : it->second;
}

int RegisteredEntries(int set, std::int32_t id) {
  const TRegistrationList& r = Brackets().Registrations;
  if (r.RegSet != set) return 0;
  const int count = std::min<int>(r.RegCount, kMaxRegistrations);
  for (int k = 1; k <= count; ++k)
    if (r.RegIds[static_cast<std::size_t>(k)] == id)
      return r.RegEntries[static_cast<std::size_t>(k)];
  return 0;
}

std::vector<int> SummarySets(const std::string& line) {
  std::vector<int> sets;
  for (int f = 9;; ++f) {
    const auto [from, to] = FieldSpan(line, f);
    if (from == std::string::npos) break;
    const int s = StrToLongInt(std::string_view(line).substr(from, to - from));
    if (s >= 1 && s <= BracketSetCount) sets.push_back(s);
  }
  return sets;
}

int BuildOpponentView(int week, int shownSet, TOpponentView& view) {
  view = TOpponentView{};
  std::vector<int> all;
  for (int s = 1; s <= BracketSetCount; ++s) all.push_back(s);
  // What each set's registration list held when it was processed.
  std::array<std::unordered_map<std::int32_t, int>, BracketSetCount> entries;
  ProcessSetsOnce(week, shownSet, all, [&](int s) {
    const TRegistrationList& r = Brackets().Registrations;
    auto& m = entries[static_cast<std::size_t>(s - 1)];
    const int count = std::min<int>(r.RegCount, kMaxRegistrations);
    for (int k = 1; k <= count; ++k)
      if (r.RegEntries[static_cast<std::size_t>(k)] > 0)
        m.emplace(r.RegIds[static_cast<std::size_t>(k)], r.RegEntries[static_cast<std::size_t>(k)]);
  });

  TSummaryIndex ids;
  std::vector<std::string>& lines = view.EntrantLines;
  const auto bump = [&](std::int32_t id, int field) {
    if (const int at = FindSummaryLine(ids, id); at >= 0)
      IncSummaryCounter(lines[static_cast<std::size_t>(at)], field);
  };
  for (int s = 1; s <= BracketSetCount; ++s) {
    const auto& m = entries[static_cast<std::size_t>(s - 1)];
    if (!m.empty()) {
      const TBracketDef& def = Brackets().Block.Def(s);
      const bool handicapped = def.Get(def_::Handicapped) != 0;
      const bool team = def.Get(def_::TeamBracket) != 0;
      int position = 0;
      std::int32_t first = FirstListedBowler(position);
      // With no bowler listed, the teams still follow.
      if (first == -1) {
        position = kTeamEntryBase;
        first = NextListedBowler(position);
      }
      for (std::int32_t id = first; id != -1; id = NextListedBowler(position)) {
        const auto it = m.find(id);
        if (it == m.end()) continue;
        const int e = it->second;
        if (const int at = FindSummaryLine(ids, id); at >= 0) {
          std::string& line = lines[static_cast<std::size_t>(at)];
          AddSummaryCounter(line, kSummaryEntries, e);
          line += ";" + std::to_string(s);
          continue;
        }
        const int index = static_cast<int>(lines.size());
        const int lane = LaneOfEntry(id);
        lines.push_back("000;000;000;000;" + IntTo3Digits(e) + ";" +
                        BracketEntrantLabel(21, id, handicapped, team) + ";" +
                        IntTo3DigitsSpace(lane) + ";" + std::to_string(id) + ";" +
                        std::to_string(s));
        view.NameOrder.push_back(IntTo6DigitsSpace(position) + "\t" + std::to_string(index));
        view.LaneOrder.push_back(IntTo3Digits(lane) + "\t" + std::to_string(index));
        ids.emplace(id, index);
      }
    }
    for (const TBracketObject& b : SetList(s))
      for (int k = 0; k < PairCount(b); ++k) {
        const std::int32_t x = Code(b.Get(OpponentEntrant[static_cast<std::size_t>(k)]));
        const int y = Code(b.Get(OpponentCode[static_cast<std::size_t>(k)]));
        if (x == 0) continue;
        bump(x, kSummaryEntered);
        if (y == 0) {
          bump(x, kSummaryLost);
        } else if (y >= kCodeEighthPlace && y <= kCodeFirstPlace) {
          bump(x, kSummaryWon);
        } else if (y == kCodeWaiting || y == kCodeBye) {
          bump(x, kSummaryPending);
        } else {
          bump(y, kSummaryEntered);
          bump(y, kSummaryPending);
          bump(x, kSummaryPending);
        }
      }
  }

  std::sort(view.NameOrder.begin(), view.NameOrder.end());
  std::sort(view.LaneOrder.begin(), view.LaneOrder.end());
  for (const std::string& n : view.NameOrder)
    view.Listed.push_back(StrToLongInt(n.substr(n.find('\t') + 1)));
  return ApplyOpponentCounts(lines);
}

std::vector<TOpponentLine> BuildOpponentLines(int week, int shownSet,
                                              const std::string& entrantLine) {
  std::vector<TOpponentLine> out;
  const std::int32_t id = LineId(entrantLine);
  const std::vector<int> sets = SummarySets(entrantLine);
  std::array<bool, 5> group{};
  std::int64_t total = 0;
  ProcessSetsOnce(week, shownSet, sets, [&](int s) {
    const TBracketDef& def = Brackets().Block.Def(s);
    const bool handicapped = def.Get(def_::Handicapped) != 0;
    const bool team = def.Get(def_::TeamBracket) != 0;
    const std::string head = IntTo2Digits(s) + ";";
    const auto& list = SetList(s);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const TBracketObject& b = list[i];
      const int number = static_cast<int>(i) + 1;
      const std::string where = head + IntTo3Digits(number);
      const auto add = [&](char kind, const std::string& rest) {
        group[static_cast<std::size_t>(kind - 'A')] = true;
        out.push_back({std::string(1, kind) + ";" + where + rest, number});
      };
      for (int k = 0; k < PairCount(b); ++k) {
        const int x = Code(b.Get(OpponentEntrant[static_cast<std::size_t>(k)]));
        const int y = Code(b.Get(OpponentCode[static_cast<std::size_t>(k)]));
        int code;
        if (x == id)
          code = y;
        else if (y == id && x != 0)
          code = x;
        else
          continue;
        if (code == 0) {
          add('E', "");
        } else if (code < kCodeLowestPlace) {
          std::string name = UpperCaseText(BracketEntrantLabel(21, code, handicapped, team));
          name.resize(std::max<std::size_t>(name.size(), 31), ' ');
          add('C', ";" + name + ";" + IntTo3Digits(LaneOfEntry(code)));
        } else if (code < kCodeWaiting) {
          const int place = kCodeWaiting - code;
          const std::int32_t amount =
              place <= kBracketPlaces ? b.Get(PlaceAmount[static_cast<std::size_t>(place)]) : 0;
          total += amount;
          // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
          NRX_GCC12_STRING_COPY_BEGIN;
          add('A', ";" + IntTo3Digits(place) + ";" + IntTo8DigitsSpace(amount));
          NRX_GCC12_STRING_COPY_END;
        } else {
          add(code == kCodeWaiting ? 'B' : 'D', "");
        }
      }
    }
  });
  for (char kind = 'A'; kind <= 'E'; ++kind)
    if (group[static_cast<std::size_t>(kind - 'A')])
      out.push_back({std::string(1, kind) + ";00;000" +
                         (kind == 'A' ? ";0;" + IntTo8DigitsSpace(static_cast<std::int32_t>(
                                                    std::clamp<std::int64_t>(total, 0, 99999999)))
                                      : std::string()),
                     0});
  std::sort(out.begin(), out.end(),
            [](const TOpponentLine& a, const TOpponentLine& b) { return a.Text < b.Text; });
  return out;
}

TEntrantColumns EntrantColumns(const std::string& line) {
  const auto counter = [&](int field) {
    return IntToStrDashZero(StrToLongInt(SummaryField(line, field)));
  };
  return {SummaryField(line, 6), counter(kSummaryEntered), counter(kSummaryPending),
          counter(kSummaryLost), counter(kSummaryWon),     TrimText(SummaryField(line, 7))};
}

int OpponentLineSet(const TOpponentLine& line) {
  return line.Bracket <= 0 ? 0 : StrToLongInt(SummaryField(line.Text, 2));
}

TOpponentColumns OpponentColumns(const TOpponentLine& line) {
  TOpponentColumns c;
  const std::string& t = line.Text;
  const char kind = t.empty() ? ' ' : t[0];
  c.Heading = line.Bracket <= 0;
  if (!c.Heading) {
    c.Set = std::to_string(StrToLongInt(SummaryField(t, 2)));
    c.Bracket = std::to_string(StrToLongInt(SummaryField(t, 3)));
  }
  switch (kind) {
    case 'A':
      c.Opponent = c.Heading ? "Brackets Won" : PlaceText(StrToLongInt(SummaryField(t, 4)));
      c.Payout = CentsToMoney(StrToLongInt(TrimText(SummaryField(t, 5))));
      break;
    case 'B':
      c.Opponent = c.Heading ? "Opponent Not Known" : "Awaiting Opponent";
      break;
    case 'C':
      c.Opponent = c.Heading ? "Known Opponents" : TrimText(SummaryField(t, 4));
      if (!c.Heading) c.Lane = std::to_string(StrToLongInt(SummaryField(t, 5)));
      break;
    case 'D':
      c.Opponent = c.Heading ? "Bye Opponents" : "BYE";
      break;
    case 'E':
      c.Opponent = c.Heading ? "Brackets Lost" : "LOST";
      break;
    default:
      break;
  }
  return c;
}

}  // namespace nrx

#include "reports/standing/sheet_item_lists.h"

#include <algorithm>

#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "reports/standing/standing_items.h"

namespace nrx {

namespace {

bool ValidRow(const std::vector<int>& list, int row) {
  return row >= 0 && row < static_cast<int>(list.size());
}

void SortIn(std::vector<int>& list, int code) {
  list.insert(std::upper_bound(list.begin(), list.end(), code), code);
}

int TakeRow(std::vector<int>& list, int row) {
  const int code = list[std::size_t(row)];
  list.erase(list.begin() + row);
  return code;
}

struct TStyleField {
  int Code;
  At<std::uint8_t> Field;
  std::uint16_t Base;
};
constexpr TStyleField kStyleFields[] = {
    {5, rules::StandingsStyle, 41},   {9, rules::RosterStyle, 1},
    {10, rules::SubListStyle, 1},     {17, rules::AlphaListStyle, 1},
    {18, rules::AverageListStyle, 1}, {19, rules::MatchPointListStyle, 1},
};

const TStyleField* StyleFieldOf(int code) {
  for (const TStyleField& f : kStyleFields)
    if (f.Code == code) return &f;
  return nullptr;
}

// Items 12 to 15 have bowler places only.
At<std::uint8_t> BowlerOnlyPlaces(int code) {
  switch (code) {
    case 12:
      return rules::HighAveragePlaces;
    case 13:
      return rules::MostImprovedPlaces;
    case 14:
      return rules::LeastImprovedPlaces;
    default:
      return rules::HighMatchPointPlaces;
  }
}

}  // namespace

TSheetItemLists ReadSheetItemLists() {
  const TLeagueRules& r = Rules();
  TSheetItemLists lists;
  int position = 1;
  for (; position <= kStandingItemCount; ++position) {
    const int code = r.Get(rules::SheetItemOrder[std::size_t(position)]);
    if (code == kEndOfPrintedItems) break;
    lists.Ordered.push_back(code);
  }
  for (++position; position <= kStandingItemCount; ++position)
    SortIn(lists.Available, r.Get(rules::SheetItemOrder[std::size_t(position)]));
  return lists;
}

void StoreSheetItemOrder(const TSheetItemLists& lists) {
  TLeagueRules& r = Rules();
  std::size_t position = 1;
  const auto put = [&](int code) {
    if (position <= std::size_t(kStandingItemCount))
      r.Set(rules::SheetItemOrder[position++], static_cast<std::uint8_t>(code));
  };
  for (const int code : lists.Ordered) put(code);
  put(kEndOfPrintedItems);
  for (const int code : lists.Available) put(code);
}

std::string SheetItemRowText(int code) {
  return std::string(" ") + StandingItem(code).Name;
}

int AddSheetItem(TSheetItemLists& lists, int availableRow) {
  if (!ValidRow(lists.Available, availableRow)) return -1;
  lists.Ordered.push_back(TakeRow(lists.Available, availableRow));
  return 0;
}

int RemoveSheetItem(TSheetItemLists& lists, int orderedRow) {
  if (!ValidRow(lists.Ordered, orderedRow)) return -1;
  SortIn(lists.Available, TakeRow(lists.Ordered, orderedRow));
  return 0;
}

int MoveSheetItem(TSheetItemLists& lists, int orderedRow, int delta) {
  if (!ValidRow(lists.Ordered, orderedRow)) return -1;
  const int to = orderedRow + delta;
  if (!ValidRow(lists.Ordered, to)) return orderedRow;
  std::swap(lists.Ordered[std::size_t(orderedRow)], lists.Ordered[std::size_t(to)]);
  return to;
}

void DropOnOrderedList(TSheetItemLists& lists, bool fromOrdered, int fromRow, int at) {
  std::vector<int>& source = fromOrdered ? lists.Ordered : lists.Available;
  if (!ValidRow(source, fromRow)) return;
  const int code = TakeRow(source, fromRow);
  const int end = static_cast<int>(lists.Ordered.size());
  // Moving a row down its own list: below the end it becomes the last row.
  const int row = at < 0 || at > end ? end : at;
  lists.Ordered.insert(lists.Ordered.begin() + row, code);
}

void DropOnAvailableList(TSheetItemLists& lists, bool fromOrdered, int fromRow) {
  if (fromOrdered) RemoveSheetItem(lists, fromRow);
}

bool StoreSheetItemStyle(int code, int style) {
  const TStyleField* f = StyleFieldOf(code);
  if (!f) return false;
  const auto typed = static_cast<std::uint16_t>(std::clamp(style, 0, 0xFFFF));
  Rules().Set(f->Field, MapIntoBankOf40(typed, f->Base));
  return true;
}

int SheetItemStyle(int code) {
  const TStyleField* f = StyleFieldOf(code);
  return f ? Rules().Get(f->Field) : 0;
}

int TypedTeamPlaces(int typed) {
  return std::max(typed, 0);
}

int TypedBowlerPlaces(int typed) {
  return std::clamp(typed, 0, 99);
}

bool ReadSheetItemPlaces(int code, TSheetItemPlaces& places) {
  const TLeagueRules& r = Rules();
  places = {};
  if (code == 7 || code == 8) {
    const bool season = code == 7;
    places.Team = r.Get(season ? rules::SeasonTeamPlaces : rules::WeeklyTeamPlaces);
    places.Bowler = r.Get(season ? rules::SeasonBowlerPlaces : rules::WeeklyBowlerPlaces);
    places.OverAverage = r.Get(season ? rules::SeasonOverAvgPlaces : rules::WeeklyOverAvgPlaces);
    places.TeamDown = r.Get(season ? rules::SeasonTeamDown : rules::WeeklyTeamDown) != 0;
    places.BowlerDown = r.Get(season ? rules::SeasonBowlerDown : rules::WeeklyBowlerDown) != 0;
    return true;
  }
  if (code >= 12 && code <= 15) {
    places.Bowler = r.Get(BowlerOnlyPlaces(code));
    return true;
  }
  return false;
}

void StoreSheetItemPlaces(int code, const TSheetItemPlaces& places) {
  TLeagueRules& r = Rules();
  const auto byte = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
  if (code == 7 || code == 8) {
    const bool season = code == 7;
    r.Set(season ? rules::SeasonTeamPlaces : rules::WeeklyTeamPlaces,
          byte(TypedTeamPlaces(places.Team)));
    r.Set(season ? rules::SeasonBowlerPlaces : rules::WeeklyBowlerPlaces,
          byte(TypedBowlerPlaces(places.Bowler)));
    r.Set(season ? rules::SeasonOverAvgPlaces : rules::WeeklyOverAvgPlaces,
          byte(TypedBowlerPlaces(places.OverAverage)));
    r.Set(season ? rules::SeasonTeamDown : rules::WeeklyTeamDown,
          std::uint8_t{places.TeamDown ? std::uint8_t{255} : std::uint8_t{0}});
    r.Set(season ? rules::SeasonBowlerDown : rules::WeeklyBowlerDown,
          std::uint8_t{places.BowlerDown ? std::uint8_t{255} : std::uint8_t{0}});
  } else if (code >= 12 && code <= 15) {
    r.Set(BowlerOnlyPlaces(code), byte(TypedBowlerPlaces(places.Bowler)));
  }
}

bool ShowsDownSwitch(int code, int places) {
  return (code == 7 || code == 8) && places > 0 && places % 3 == 0;
}

}  // namespace nrx

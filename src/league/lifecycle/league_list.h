// The list of leagues on the league open screen: each league's header read into the
// rules record and week table (no league is open while the list is built, so they
// serve as scratch), one sorted line per league, the filters, and the information
// panel of the selected league.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nrx {

// How the list is shown; the screen keeps and saves it.
struct TLeagueListState {
  int SortColumn = 2;  // 0-10, the sort key in use
  bool SortDescending = false;
  int WhatToShow = 1;        // 0 current, 1 all, 2 completed, 3 future leagues
  int DayFilter = 0;         // 0 all days, 1 Sunday ... 7 Saturday
  int SearchScope = 0;       // 0 one folder, 1 a folder tree searched, 2 a drive searched
  int HighestLane = 0;       // the largest last lane seen by the fills
  bool OldFileType = false;  // the last header read was of a previous-version league
};

enum LeagueListField : int {
  kListKey,
  kListTitle,
  kListFile,
  kListDay,
  kListTime,
  kListLanes,
  kListAccessed,
  kListCode,
  kListStarts,
  kListEnds,
  kListVacancies,
  kListIndex,
  kListFieldCount,
};

struct TLeagueListEntry {
  std::array<std::string, kListFieldCount> Fields;
  const std::string& Field(LeagueListField f) const { return Fields[f]; }
  // The fields joined by TAB: the text the list is sorted by.
  std::string Line() const;
  // The entry's position in the folder listing or the search result; -1 when unreadable.
  int Index() const;
};

// Entries kept ascending by their whole line, without regard to case. A descending
// view is the same list read from its end.
class TLeagueList {
 public:
  void Clear() { entries_.clear(); }
  void Add(TLeagueListEntry entry);
  int Count() const { return static_cast<int>(entries_.size()); }
  const TLeagueListEntry& Stored(int i) const { return entries_.at(static_cast<std::size_t>(i)); }
  // The stored entry number shown at visible position `visible`.
  int StoredIndex(int visible, bool descending) const;
  const TLeagueListEntry& Visible(int visible, bool descending) const {
    return Stored(StoredIndex(visible, descending));
  }

 private:
  std::vector<TLeagueListEntry> entries_;
};

// Reads league `name` of Program().CurrentFolder into OpenLeague().Rules and its week
// table. text: the league name; "*** " + name for a previous-version league (".lg9",
// isPrevious set); or a status beginning with "." when the header cannot be read.
void LeagueHeaderInfo(const std::string& name, bool& isPrevious, std::string& text);

// The file names (with extension) of `folder` matching a mask such as "*.nxr;*.lg9",
// without regard to case, in name order.
std::vector<std::string> LeagueFolderListing(const std::filesystem::path& folder,
                                             std::string_view mask);

// Rebuilds the list from the folder listing; the folder becomes the current league
// folder. Clears NeedsRecompute of the scratch rules.
void FillLeagueListFromFolder(TLeagueList& list, TLeagueListState& state,
                              const std::filesystem::path& folder,
                              const std::vector<std::string>& listing, double now);
// Rebuilds the list from the full paths of a search; unreadable leagues are left out.
void FillLeagueListFromSearch(TLeagueList& list, TLeagueListState& state,
                              const std::vector<std::filesystem::path>& searchResult, double now);

// In a search, the folder of the file the entry came from (when its index is in range);
// otherwise the current league folder.
std::filesystem::path EntryFolder(const TLeagueListEntry& entry, const TLeagueListState& state,
                                  const std::vector<std::filesystem::path>& searchResult);

// The vacancies column for the header in the rules record.
std::string VacanciesText(bool oldFileType);
// "Pres: name phone", or "President: not specified" for an ID outside the league. Kind
// 1 President ... 5 Sec./Treas., 6 Sgt at Arms, 7 Board Member. Reads the bowler from
// the bowlers file the last header read pointed at.
std::string OfficerLine(int kind, std::int16_t bowlerId);

// The league information panel of one entry.
struct TLeagueInfoPanel {
  std::string LeagueName, BowlingDay, LeagueType, Type, Info, Week;
  bool InfoBlinks = false;
  std::string Pres, Sec, Treas, PositionRound, Points, Openings;
  std::filesystem::path Directory;  // "League is located in:"
  bool Readable = false;            // the header could be read
  bool OldFileType = false;
};

// Reads the entry's header (from its own folder in a search, which then becomes the
// current league folder) and describes it.
TLeagueInfoPanel ReadLeagueInfo(const TLeagueListEntry& entry, TLeagueListState& state,
                                const std::vector<std::filesystem::path>& searchResult);

}  // namespace nrx

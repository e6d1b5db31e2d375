// Opening, creating, closing and recomputing the one open league, and the state with
// no league open. Results: 0 done; 99 a blank name or "nothing"; -1 the password was
// refused or the rules could not be read (reported); -99 the league is locked,
// unreadable or refused, its files closed and no league left open.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace nrx {

struct TLeagueOpenState {
  bool LeagueOpen = false;        // set by SetOpenLeague, cleared by ClearOpenLeague
  bool LeagueClosedFlag = false;  // set when Close_League has saved everything
  std::int16_t LastComputedWeek = 0;
  // Warnings the last scoring import left for the next league open.
  std::vector<std::string> ScoringImportWarnings;
};

TLeagueOpenState& LeagueOpenState();

// Prepares the league's file set and marks it open: name, folder, OpenLeague().LeaguePath
// and the font/graphics stem. A negative result of the preparation (-99 read-only
// files, reported) is returned at once and marks nothing.
int SetOpenLeague(const std::filesystem::path& folder, const std::string& name);
// Closes the league files and marks that no league is open: name "nothing", the current
// folder back to the program folder, no league path, the program's font/graphics stem,
// default rules.
void ClearOpenLeague();

// True when the user refuses to open a league last used with data version `lastUsed`.
// Asks nothing when lastUsed is programVersion or 1504.
bool CheckLeagueFileVersion(std::uint16_t programVersion, std::uint16_t lastUsed,
                            std::uint16_t lowest, std::uint16_t highest,
                            std::uint16_t convertedBelow, std::uint16_t oldBelow);
// "15.03" for data version 1503.
std::string DataVersionText(std::uint16_t version);

// Shows, once, the warnings the last scoring import left behind.
void WarnScoringImportProblems();

// Opens folder / name (a blank folder: Program().CurrentFolder). With `create` the
// league's rules file is written with defaults and the league is left open for the
// rules editor and Create_League; otherwise the league is read, repaired and
// recomputed. `askPassword` asks for a league password when one is set.
std::int16_t Open_League(const std::filesystem::path& folder, const std::string& name, bool create,
                         bool askPassword);
// Completes a league opened with `create` after its rules were edited: its first
// vacancy, NumTeams + 21 team records, the schedule, the name index and message file 1.
void Create_League();
// Recomputes when needed, saves the rules, the pending list, the schedule and the
// league settings and closes the league files. Nothing when no league is named.
void Close_League();
// The in-memory league with no league open: name "nothing", default rules, empty tables
// and bowler slots.
void Clear_Out_Everything();
// Runs the league computation when a league is open and NeedsRecompute is set; the flag
// is cleared in any case.
void RecomputeLeagueIfChanged();

// The hook run at the end of every open; it does nothing.
void OnLeagueOpened();

}  // namespace nrx

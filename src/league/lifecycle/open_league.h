// The one open league in memory: the rules record and what is derived from it, the
// week table, the team sides and the current team, the pending pre-bowl entries, the
// name index and search list, and the descriptors of the league's file set (the
// computation keeps its work tables itself). The computation and the screens work on
// these tables in place; each has its accessor beside its type (TeamSides(), NameIndex(), ...), and
// all of them live here.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "league/files/league_files.h"
#include "league/files/league_settings.h"
#include "league/files/prebowl_file.h"
#include "league/files/team_file.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "league/rosters/award_work_table.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/name_index.h"
#include "league/rosters/officer_texts.h"
#include "league/rosters/team_sides.h"
#include "league/rosters/week_lineups.h"

namespace nrx {

struct TOpenLeague {
  TLeagueRules Rules;                      // record 0 of the rules file
  TRulesDerived Derived;                   // values worked out from the rules
  std::array<std::string, 201> TeamNames;  // team names by number
  TLeagueSettings Settings;                // the league settings file
  // The week table, indexed by week number: weeks 0 to 100 in memory, of which the
  // week file stores 0 to 99. Before any league is read it is a new table, so that no
  // team is taken for record 0.
  std::array<TWeekRec, 101> Weeks = [] {
    std::array<TWeekRec, 101> weeks;
    weeks.fill(NewWeekRecord(0));
    return weeks;
  }();
  TTeamSides Sides;                    // the two teams being worked on and their bowlers
  TCurrentTeam CurrentTeam;            // one team worked with by number
  std::vector<TPendingEntry> Pending;  // pending pre-bowl and make-up entries
  TPendingCounters PendingCounts;
  TBowlerNameIndex NameIndex;    // the alphabetical name index
  TBowlerSearchList SearchList;  // the Bowler Search list's lines
  TAwardWorkTable AwardWork;     // per-bowler award work table
  TAwardMailAddress AwardMail;   // where award mail goes
  TLeagueFileSet Files;          // the record files of the league file set
  // The league's folder + name, without extension, while it is open; empty while none
  // is. Kept by the code that marks a league as opened or closed.
  std::filesystem::path LeaguePath;
};

// Inline: every field read and write of the computation goes through them.
inline TOpenLeague& OpenLeague() {
  static TOpenLeague league;
  return league;
}
// The open league's rules record (OpenLeague().Rules).
inline TLeagueRules& Rules() {
  return OpenLeague().Rules;
}

}  // namespace nrx

// Conversion of a league kept by the previous version of the program (<stem>.lg9 rules,
// .ln9 schedule, .tm9 teams, .NX9 bowlers, .pm9 pre-bowl entries, .W<n> week archives)
// into a league of this version in the program's league folder, reset to week 1. The
// old files are only read. The new set is built in a work folder beside its target and
// moved into place only when every file of it was written, so a failed conversion
// leaves nothing behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "league/convert/old_records.h"
#include "league/records/bowler_record.h"
#include "league/records/old_rules_record.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"

namespace nrx {

// The old league's name followed by "-nrx2004", cut to 8 characters when `limitTo8`.
std::string ConvertedLeagueName(const std::filesystem::path& oldStem, bool limitTo8);

// The version text of the old rules as a number (13.1); 0 when it does not parse.
double OldLeagueVersion(const TOldLeagueRules& old);

// The 26-byte table of the old rules: 1..20 at most once, 21 and 22 at most three
// times; repeated and other values are freed, and each free place takes the lowest
// value still available.
void RepairOldPositionTable(std::span<std::uint8_t> table);

// Repairs and completes the old rules in place by their version; `newName` is the
// converted league's name (squad texts of leagues older than 10.13).
void UpgradeOldRules(TOldLeagueRules& old, std::string_view newName);

// The current rules from upgraded old rules: every mapped field at its new place, every
// other byte 0 but 67 and 69 (255), the sex classes derived, the versions set.
void ConvertRulesRecord(const TOldLeagueRules& old, TLeagueRules& rules);

// A current team from an old one; `permanentSubs` (old rules byte 1231) turns an 'S'
// of the second line-up copy into 'P', else into 'T'.
void ConvertTeamRecord(const TOldTeamRec& old, bool permanentSubs, TTeamRec& team);

// The sex class of an old bowler made one the converted rules know.
void RepairOldBowlerClass(TOldBowlerRec& old, const TLeagueRules& rules);

// Fills a cleared current bowler from an old one of a league of `version`.
void ConvertBowlerRecord(TOldBowlerRec old, double version, bool permanentSubs,
                         TBowlerRec& current);

// Converts the league of `oldStem` (folder and name, no extension). On success the
// new league's name (at most maxLength characters) replaces oldStem and the result is
// true; a target that exists already, a damaged old file or a failed write is
// reported and gives false with nothing written.
bool ConvertOldLeague(std::filesystem::path& oldStem, std::size_t maxLength);

}  // namespace nrx

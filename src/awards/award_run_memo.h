// What the weekly award run keeps of its last pass over the bowlers, so that a run of the
// same week under the same rules and definitions (the one after each recompute) works
// only the bowlers whose records changed. Per bowler it keeps the record as read, its
// week as computed on the read, and what the award rules made of it: the record they
// left, the award items and records, the offers to the high-score tables and the bits.
// A bowler whose record and inputs are those of the last run gets exactly that again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "awards/award_records.h"
#include "foundation/record_diff.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"

namespace nrx {

// A score offered to the week's high-game (or high-series) table.
struct TAwardRunOffer {
  bool Series = false;
  int SexClass = 0;
  int Score = 0;
  std::int16_t Bowler = 0;
};

// One award item, as the run's items hold it (22 bytes).
struct TAwardRunItem {
  std::array<std::uint8_t, 22> Bytes{};
};

struct TAwardRunBowler {
  // The read: the record as the store gave it, and its week as computed on the read.
  bool ReadKnown = false;
  TBowlerRec Read;
  TRecordDiff Processed;  // from Read
  // The stamp of the recompute's kept read of the same bytes (KnownBowlerRead), 0 when
  // there was none: while it gives the same stamp, the record reads as Read.
  std::uint64_t ReadStamp = 0;

  // The award rules: the state around the bowler they started from (the record itself
  // follows from the read) ...
  bool RulesKnown = false;
  std::array<std::int16_t, 3> TemplateBefore{};
  std::array<std::uint32_t, 10> PriorBits{};
  std::array<std::uint32_t, 10> WeekBitsBefore{};
  // ... and what they left: the record after the association rules (as written, from the
  // record they started from) and after the user definitions (from the record written),
  // the items, records and offers in the order made.
  TRecordDiff AfterAssociations;
  TRecordDiff AfterDefinitions;
  std::array<std::int16_t, 3> TemplateAfter{};
  std::array<std::uint32_t, 10> WeekBitsAfter{};
  std::array<bool, 5> FlagsAfter{};
  std::vector<TAwardRunItem> Items;
  std::vector<TAwardRec> Records;
  std::size_t AssociationRecords = 0;  // the leading records, made before the write
  std::vector<TAwardRunOffer> Offers;
  bool MatchedSeries = false;  // the series definitions were matched (and given their games)
  // The item table filled while the rules ran: this bowler's items were dropped, all of
  // them (the table full from the start) or some (then the bowler is always worked).
  bool ItemsDropped = false;
  bool StartedFull = false;
  // Taken as the recompute's read left it, the record came to the award rules as it was
  // read, they changed nothing in it before its write, and nothing was written: while the
  // read gives the same stamp, the run may work on the kept record in place.
  bool Steady = false;
};

struct TAwardRunMemo {
  // The run's inputs shared by all bowlers; any change and every bowler is worked again.
  bool Known = false;
  std::filesystem::path League;
  TLeagueRules Rules;
  std::vector<TAwardDefRec> Definitions;
  std::int32_t DefinitionCount = 0;
  std::array<bool, 5> SanctionOrg{};
  int SanctionOrgCount = 0;
  double WeekDate = 0;
  bool RecomputeOnRead = false;
  bool SuppressAwardRecords = false;
  std::vector<TAwardRunBowler> Bowlers;  // by bowler ID
  TBowlerRec Week;                       // the week of the bowler being read
  // The bowler whose award rules are being recorded (nullptr while none is).
  TAwardRunBowler* Recording = nullptr;
  // The last run's counts of bowlers whose awards were taken from the memo and worked
  // out again.
  int Reused = 0;
  int Worked = 0;
  // Of them, the bowlers taken as the recompute's reads just before left them, and of
  // those the ones worked on in the read cache without a copy.
  int ReadsTaken = 0;
  int Looked = 0;
};

// The week of the record `read` as the run reads it (computed when `process`), into
// `week`: kept for these bytes, computed again only when the bowler's record changed
// since the last run; a changed record also forgets what the award rules made of the old.
void KeepReadWeek(TAwardRunBowler& bowler, const TBowlerRec& read, bool process, TBowlerRec& week);

}  // namespace nrx

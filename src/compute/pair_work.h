// The work of a pair and of the records it touches: the computation's routines that
// read or write through the data store and then compute, in the order the reader of
// the store sees them. The store's own calls (ReadSlotBowler, ReadTeamRoster,
// WriteSideTeam, StoreTeamSlot, ReadPairSides, ...) compute nothing; a caller that
// needs the bowler's week, the posted games or the standings row calls these.
#pragma once

#include <array>
#include <cstdint>

#include "league/records/bowler_record.h"

namespace nrx {

// Per pair and game, the sums over both teams of the pair: row g (1..6) for game g,
// row 0 the week; entry p (1..100) for pair p. The pair loader fills Average and
// Scratch; the week computation turns them into a team's values and fills OverAverage.
struct TPairGameSums {
  using TTable = std::array<std::array<std::int32_t, 101>, 7>;
  TTable Average{};
  TTable Scratch{};
  TTable OverAverage{};
};

TPairGameSums& PairGameSums();

// Reads bowler `id` into the slot (ReadSlotBowler); while the recompute-on-read switch
// is set, a bowler read whole also has its week computed and its index entries
// rebuilt (a record KnownBowlerRead knows is copied as it is kept, its entries rebuilt).
// 0 read; -1 failed, as ReadSlotBowler.
int ReadBowler(int side, int slot, std::int16_t id);
// ReadBowler's work after the store's read (`read` is ReadSlotBowler's result, returned):
// with the switch set, the week computed and the index entries rebuilt. A caller that
// processed these very bytes under the same rules before passes that week as `processed`
// (ProcessBowlerWeek's result), which is taken instead of computing it again.
int FinishBowlerRead(int side, int slot, std::int16_t id, int read,
                     const TBowlerRec* processed = nullptr);
// How many weeks the reads above have worked out so far. While a TRecordReadCache lives,
// a read of a bowler whose record and the rules are as they were when its week was last
// worked out (in this recompute or an earlier one) takes that week and counts none.
std::uint64_t ReadWeeksWorkedOut();
// How many times those reads have compared the rules with the ones the kept weeks were
// worked out under (see TBowlerReadRun).
std::uint64_t ReadRulesCompared();
// While one lives, the reads of bowlers compare the rules once, and again only after a
// read has worked a week out (the work may set a rule) or moved the age date (a read
// sets it when the league has none): the 8 KB comparison at every read was a good part
// of a recompute's time. For reads one after another with nothing between them that
// changes a rule.
class TBowlerReadRun {
 public:
  TBowlerReadRun();
  ~TBowlerReadRun();
  TBowlerReadRun(const TBowlerReadRun&) = delete;
  TBowlerReadRun& operator=(const TBowlerReadRun&) = delete;
};
// The record a whole read of bowler `id` (ReadBowler) would leave in its slot, when that
// is known without reading: while the recompute-on-read switch is set and a read cache
// lives, a read of the record as the cache now keeps it has finished under the same
// rules and date, and left those very bytes (as it does for a record the recompute has
// stored).
struct TKnownBowlerRead {
  // Null when not known; else the record the read cache keeps, which is what the read
  // would leave byte for byte. Good until the next read or write of the file.
  const TBowlerRec* Left = nullptr;
  std::uint64_t Stamp = 0;    // the same for two answers only when both follow from one read
  std::uint64_t Version = 0;  // of the kept record (RecFileKeptVersion)
};
TKnownBowlerRead KnownBowlerRead(std::int16_t id);
// Fills the slot with a known read of bowler `id` as ReadBowler would, the stored bytes
// noted for the write check and the index entries rebuilt. 0.
int ReadKnownBowler(int side, int slot, std::int16_t id, const TKnownBowlerRead& known);
// Reads of bowlers that a pass only looks at, one after another with nothing between
// them that changes a rule (a TBowlerReadRun): each gives the record ReadBowler would
// leave in the slot, the kept record itself when KnownBowlerRead knows it (its index
// entries rebuilt as the read rebuilds them). At the end (or Finish) the slot holds the
// last bowler looked at, read whole, as the reads would have left it.
class TBowlerLookRun {
 public:
  TBowlerLookRun(int side, int slot);
  ~TBowlerLookRun();
  TBowlerLookRun(const TBowlerLookRun&) = delete;
  TBowlerLookRun& operator=(const TBowlerLookRun&) = delete;
  // Good until the next read or look.
  const TBowlerRec& Look(std::int16_t id);
  // Leaves the slot as the reads would have now (the end of the run does it otherwise).
  void Finish();

 private:
  TBowlerReadRun run_;
  int side_;
  int slot_;
  int unwinding_;          // the exceptions under way when the run began
  std::int16_t last_ = 0;  // the last bowler looked at without a read
};
// The store's WriteSlotBowler, WriteSlotBowlerIfChanged and SaveSlotBowler, then the
// bowler's summary entry rebuilt from what was stored. Results as the store's.
int WriteBowler(int side, int slot);
int WriteBowlerIfChanged(int side, int slot);
int SaveBowler(int side, int slot);
// Rebuilds the bowler's name index and summary entries; false when they could not be
// built (the slot is then cleared, keeping its ID).
bool RefreshBowlerIndexEntries(int side, int slot);
// The same from a record in no slot (one looked at where the read cache keeps it); false
// when they could not be built.
bool RefreshBowlerIndexEntriesOf(const TBowlerRec& bowler);
// The team and its 12 roster bowlers into the side (each read as ReadBowler, with the
// team's number), each posted into the team.
int ReadTeamBowlers(int side, int teamNumber);
// Reads the side's bowlers in the order of line-up copy k (1 or 2), each posted into
// the team, then adds the roster bowlers with games this week to the other copy.
void ReadLineupBowlers(int k, int side);

// WriteSideTeam, then the standings row of the team when it was stored.
int WriteTeam(int side);
int WriteTeamIfChanged(int side);
// The store's StoreTeamSlot, StoreRosterSlot and StoreTeamSlotIfChanged, then the
// summary entries of the roster bowlers and, when the team was stored, the standings
// row of the side's team.
int SaveTeamSlot(int side);
int SaveRosterSlot(int side);
int SaveTeamSlotIfChanged(int side);

// Reads teams 1..NumTeams through side 1 into the team name table, posting each one's
// standings row.
int ReadAllTeamNames();

// Reads teams a and b of pair `pair` with their bowlers into sides 1 and 2
// (ReadTeamBowlers) and notes the pair's block on them. 0 read; -99 locked.
int LoadPairSides(int pair, int a, int b, int firstGame);
// Loads pair `pair` of the current week into sides 1 and 2 for the opponent block that
// starts at game `firstGame` (1: block 1, else block 2), computes both sides, stores
// them and adds their game sums to PairGameSums. 0 done; -1 no such pair; -99 the
// league is locked.
int LoadWeekPair(int pair, int firstGame);

}  // namespace nrx

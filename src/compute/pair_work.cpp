#include "compute/pair_work.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "compute/bowler_summary.h"
#include "compute/bowler_week.h"
#include "compute/standing_rows.h"
#include "compute/team_match.h"
#include "foundation/record_diff.h"
#include "foundation/record_file.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/records/week_record.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "league/rosters/week_lineups.h"

namespace nrx {

namespace {

// As many bowlers as a league holds; a damaged file's further IDs are worked out each
// time, so that what is kept stays bounded.
constexpr std::int16_t kWorkedWeeksKept = 1000;

// The weeks the reads worked out, kept from one recompute to the next: per bowler, the
// record as read (its repairs made) and the bytes its week changed in it, with the
// version of the kept record it was read from, all under the rules and the week date
// noted (the read repairs the record by the date, the week is worked out by the rules).
// A read of the same bytes under the same rules takes that week: at once when it was
// read from the same kept record (a version is never given twice), else when its bytes
// are the ones noted. Any change of the rules (the passes' own marks aside) or of the
// date drops them all. Kept for bowler IDs 1..kWorkedWeeksKept.
struct TWorkedWeeks {
  // The bytes kept for a week, apart from the marks looked at on every read.
  struct TWorkedBytes {
    TBowlerRec Read;
    TRecordDiff Week;
  };
  struct TWorked {
    bool Kept = false;
    bool WeekEmpty = false;  // the week changed nothing in Read
    // The version of the kept record last compared with what the whole read of Read left
    // in its slot (the week taken, the index entries rebuilt, the averages derived), and
    // the one that holds those very bytes, 0 when none is known to: that record is then
    // what the read would leave.
    std::uint64_t LeftComparedVersion = 0;
    std::uint64_t LeftKeptVersion = 0;
    std::uint64_t Version = 0;
    // Given afresh each time Read is (never the same twice), for a caller that keeps
    // what it made of the read.
    std::uint64_t Stamp = 0;
    std::unique_ptr<TWorkedBytes> Bytes;
  };
  TLeagueRules RulesUsed;
  std::int32_t DateUsed = 0;
  // By bowler ID (1..kWorkedWeeksKept), made as they are first kept.
  std::vector<TWorked> Weeks;

  // The week kept for bowler `id`, or null when none can be.
  TWorked* Of(std::int16_t id) {
    if (id < 1 || id > kWorkedWeeksKept) return nullptr;
    const auto at = static_cast<std::size_t>(id);
    if (at >= Weeks.size()) Weeks.resize(at + 1);
    return &Weeks[at];
  }
};

// What the computation keeps of its own between its calls.
struct TComputationState {
  TPairGameSums PairSums;
  std::uint64_t ReadWeeksWorkedOut = 0;
  std::uint64_t RulesCompared = 0;
  std::uint64_t Stamps = 0;
  TWorkedWeeks Worked;
  // The run of reads under way (TBowlerReadRun), and the worked weeks whose rules it has
  // found the same as the league's, with the age date then; null until it has.
  int RunDepth = 0;
  const TWorkedWeeks* RunChecked = nullptr;
  double RunAgeDate = 0;
};

TComputationState& State() {
  static TComputationState state;
  return state;
}

// The standings row follows the team record the store has just kept.
int PostedRow(int side, int stored) {
  if (stored == 0) PostTeamStandingRow(TeamSides()[side].Team);
  return stored;
}

// The summary entry follows the bowler record the store has just kept.
int Summarized(int side, int slot, int stored) {
  const TBowlerRec& b = SlotBowler(side, slot);
  if (stored == 0 && b.Get(bowler::ID) > 0) RefreshBowlerSummary(b);
  return stored;
}

// The store wrote each roster slot that held a bowler and could be written.
int SummarizedSlots(int side, int stored) {
  if (stored == -99) return stored;
  for (int p = 1; p <= kRosterSlots; ++p)
    if (SlotBowler(side, p).Get(bowler::ID) > 0 && !SlotMarkedUnreadable(side, p))
      RefreshBowlerSummary(SlotBowler(side, p));
  return PostedRow(side, stored);
}

// The bowling date of the current week the read of a bowler goes by.
std::int32_t CurrentWeekDate() {
  const int week = Rules().Get(rules::CurrentWeek);
  const auto& weeks = OpenLeague().Weeks;
  if (week < 0 || static_cast<std::size_t>(week) >= weeks.size())
    return std::numeric_limits<std::int32_t>::min();
  return weeks[static_cast<std::size_t>(week)].Get(week::WeekDate);
}

// The recompute's own marks and counts, which its passes (and the award run after them)
// set between the reads of the bowlers: no step of a bowler's read or week looks at
// them, so a change of them keeps the weeks worked out (the start and end of each, in
// offset order).
constexpr std::array<std::pair<std::size_t, std::size_t>, 9> kPassMarks{{
    {rules::ScoresEntered.off, rules::ScoresEntered.off + 1},
    {rules::ResultsPassMark.off, rules::NeedsRecompute.off + 1},
    {rules::ShortLineupSeen.off, rules::ShortLineupSeen.off + 1},
    {rules::ByeTeamNumber.off, rules::ByeTeamNumber.off + 1},
    {rules::LeagueCounters.off,
     rules::LeagueCounters.off + rules::LeagueCounters.count * sizeof(std::int16_t)},
    {rules::LastShortLineupTeam.off, rules::LastShortLineupTeam.off + 1},
    {rules::ScoresEnteredCopy.off, rules::ScoresEnteredCopy.off + 1},
    {rules::PairingProblem.off, rules::PairingProblem.off + 1},
    {rules::NoSexBowlers.off, rules::NoSexBowlers.off + sizeof(std::int16_t)},
}};
static_assert(rules::NeedsRecompute.off == rules::ResultsPassMark.off + 1);
static_assert(rules::LastShortLineupTeam.off + 1 == rules::ScoresEnteredCopy.off);

constexpr bool InOffsetOrder() {
  for (std::size_t i = 1; i < kPassMarks.size(); ++i)
    if (kPassMarks[i].first < kPassMarks[i - 1].second) return false;
  return kPassMarks.back().second <= TLeagueRules{}.bytes.size();
}
static_assert(InOffsetOrder());

// The rules the same for every bowler's week, the pass marks aside.
bool SameRulesForTheWeek(const TLeagueRules& a, const TLeagueRules& b) {
  std::size_t from = 0;
  for (const auto& [start, end] : kPassMarks) {
    if (std::memcmp(a.bytes.data() + from, b.bytes.data() + from, start - from) != 0) return false;
    from = end;
  }
  return std::memcmp(a.bytes.data() + from, b.bytes.data() + from, a.bytes.size() - from) == 0;
}

// The worked weeks, dropped when the rules or the date differ from theirs.
TWorkedWeeks* WorkedWeeks() {
  TComputationState& state = State();
  TWorkedWeeks* worked = &state.Worked;
  const std::int32_t date = CurrentWeekDate();
  const double ageDate = Rules().Get(rules::AgeDate);
  if (state.RunDepth > 0 && state.RunChecked == worked && worked->DateUsed == date &&
      state.RunAgeDate == ageDate)
    return worked;
  ++state.RulesCompared;
  if (worked->DateUsed != date || !SameRulesForTheWeek(worked->RulesUsed, Rules())) {
    worked->Weeks.clear();
    worked->RulesUsed = Rules();
    worked->DateUsed = date;
  }
  if (state.RunDepth > 0) {
    state.RunChecked = worked;
    state.RunAgeDate = ageDate;
  }
  return worked;
}

// The bowler's week in the slot just read: the one worked out before from the same bytes
// under the same rules, else worked out now (and kept). Only while a read cache lives,
// as in a recompute. The week kept for the read, null when none could be.
TWorkedWeeks::TWorked* WorkOutReadWeek(int side, int slot, std::int16_t id) {
  TBowlerRec& b = SlotBowler(side, slot);
  const std::uint64_t version = RecFileKeptVersion(OpenLeague().Files.Bowlers, id);
  TWorkedWeeks* worked = version != 0 ? WorkedWeeks() : nullptr;
  TWorkedWeeks::TWorked* kept = worked != nullptr ? worked->Of(id) : nullptr;
  if (kept != nullptr && kept->Kept &&
      (kept->Version == version || kept->Bytes->Read.bytes == b.bytes)) {
    kept->Version = version;
    if (!kept->WeekEmpty) ApplyRecordDiff(kept->Bytes->Week, b.bytes);
    return kept;
  }
  ++State().ReadWeeksWorkedOut;
  State().RunChecked = nullptr;
  if (kept == nullptr) {
    ProcessBowlerWeek(side, slot);
    return nullptr;
  }
  if (kept->Bytes == nullptr) kept->Bytes = std::make_unique<TWorkedWeeks::TWorkedBytes>();
  TWorkedWeeks::TWorkedBytes& bytes = *kept->Bytes;
  kept->Kept = true;
  kept->Version = version;
  bytes.Read = b;
  kept->Stamp = ++State().Stamps;
  kept->LeftKeptVersion = 0;
  kept->LeftComparedVersion = 0;
  ProcessBowlerWeek(side, slot);
  TakeRecordDiff(bytes.Week, bytes.Read.bytes, b.bytes);
  kept->WeekEmpty = bytes.Week.Runs.empty();
  return kept;
}

// The bowlers file keeps whole bowler records, to be looked at as such.
bool HoldsBowlerRecords(const TRecordFile& file) {
  return file.RecSize == sizeof(TBowlerRec);
}

// Whether the kept record holds what the whole read of the week `kept` (just finished,
// its entries built) left in the slot, noted once for each version of the record.
void NoteReadLeft(TWorkedWeeks::TWorked& kept, const TBowlerRec& left, std::int16_t id) {
  if (kept.LeftComparedVersion == kept.Version) return;
  kept.LeftComparedVersion = kept.Version;
  const TRecordFile& file = OpenLeague().Files.Bowlers;
  const std::uint8_t* stored = HoldsBowlerRecords(file) ? RecFileKept(file, id) : nullptr;
  const bool same = stored != nullptr && std::memcmp(stored, left.data(), left.bytes.size()) == 0;
  kept.LeftKeptVersion = same ? kept.Version : 0;
}

}  // namespace

TPairGameSums& PairGameSums() {
  return State().PairSums;
}

std::uint64_t ReadWeeksWorkedOut() {
  return State().ReadWeeksWorkedOut;
}

std::uint64_t ReadRulesCompared() {
  return State().RulesCompared;
}

TBowlerReadRun::TBowlerReadRun() {
  if (State().RunDepth++ == 0) State().RunChecked = nullptr;
}

TBowlerReadRun::~TBowlerReadRun() {
  if (--State().RunDepth == 0) State().RunChecked = nullptr;
}

int ReadBowler(int side, int slot, std::int16_t id) {
  // A record known to read as it is kept is copied as it is, without the read's repairs
  // and week again.
  if (const TKnownBowlerRead known = KnownBowlerRead(id); known.Left != nullptr)
    return ReadKnownBowler(side, slot, id, known);
  return FinishBowlerRead(side, slot, id, ReadSlotBowler(side, slot, id));
}

int FinishBowlerRead(int side, int slot, std::int16_t id, int read, const TBowlerRec* processed) {
  if (id >= 1 && read == 0 && TeamSides().RecomputeOnRead) {
    TWorkedWeeks::TWorked* kept = nullptr;
    if (processed != nullptr)
      SlotBowler(side, slot) = *processed;
    else
      kept = WorkOutReadWeek(side, slot, id);
    const bool entries = RefreshBowlerIndexEntries(side, slot);
    DeriveEffectiveAverages(SlotBowler(side, slot));
    if (kept != nullptr && entries) NoteReadLeft(*kept, SlotBowler(side, slot), id);
  }
  return read;
}

TKnownBowlerRead KnownBowlerRead(std::int16_t id) {
  if (id < 1 || !TeamSides().RecomputeOnRead) return {};
  const TRecordFile& file = OpenLeague().Files.Bowlers;
  if (!HoldsBowlerRecords(file)) return {};
  std::uint64_t version = 0;
  const std::uint8_t* stored = RecFileKept(file, id, version);
  if (stored == nullptr) return {};
  const TWorkedWeeks::TWorked* kept = WorkedWeeks()->Of(id);
  if (kept == nullptr || !kept->Kept || kept->Version != version ||
      kept->LeftKeptVersion != version)
    return {};
  // The kept bytes are a bowler record (one of the implicit-lifetime records the store's
  // buffers hold), looked at where they lie.
  return {std::launder(reinterpret_cast<const TBowlerRec*>(stored)), kept->Stamp, version};
}

int ReadKnownBowler(int side, int slot, std::int16_t id, const TKnownBowlerRead& known) {
  TTeamSide& s = TeamSides()[side];
  const auto at = static_cast<std::size_t>(slot);
  s.UnreadableID[at] = 0;
  TBowlerRec& b = s.Slots.at(at);
  b = *known.Left;
  NoteKeptRecordRead(s.SlotsStored[at], id, known.Version);
  RefreshBowlerIndexEntries(side, slot);
  DeriveEffectiveAverages(b);
  return 0;
}

TBowlerLookRun::TBowlerLookRun(int side, int slot)
    : side_(side), slot_(slot), unwinding_(std::uncaught_exceptions()) {}

TBowlerLookRun::~TBowlerLookRun() {
  // Not while a failure unwinds the pass: the slot is then of no more use.
  if (std::uncaught_exceptions() == unwinding_) Finish();
}

void TBowlerLookRun::Finish() {
  if (last_ == 0) return;
  const std::int16_t id = std::exchange(last_, std::int16_t{0});
  ReadBowler(side_, slot_, id);
}

const TBowlerRec& TBowlerLookRun::Look(std::int16_t id) {
  // The entries the read rebuilds, from the bytes it rebuilds them from.
  if (const TKnownBowlerRead known = KnownBowlerRead(id);
      known.Left != nullptr && RefreshBowlerIndexEntriesOf(*known.Left)) {
    last_ = id;
    return *known.Left;
  }
  last_ = 0;
  ReadBowler(side_, slot_, id);
  return SlotBowler(side_, slot_);
}

int WriteBowler(int side, int slot) {
  return Summarized(side, slot, WriteSlotBowler(side, slot));
}

int WriteBowlerIfChanged(int side, int slot) {
  return Summarized(side, slot, WriteSlotBowlerIfChanged(side, slot));
}

int SaveBowler(int side, int slot) {
  return Summarized(side, slot, SaveSlotBowler(side, slot));
}

bool RefreshBowlerIndexEntriesOf(const TBowlerRec& b) {
  try {
    SetNameIndexEntry(b);
    RefreshBowlerSummary(b);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool RefreshBowlerIndexEntries(int side, int slot) {
  if (!RefreshNameIndexEntry(side, slot)) return false;
  if (RefreshBowlerSummary(SlotBowler(side, slot))) return true;
  ClearSlotKeepingID(side, slot);
  return false;
}

int ReadTeamBowlers(int side, int teamNumber) {
  const int result = ReadTeam(side, teamNumber);
  if (result == -99) return result;
  TBowlerReadRun run;
  for (int p = 1; p <= kRosterSlots; ++p) {
    const std::int16_t id = RosterSlotID(side, p);
    ReadBowler(side, p, id);
    if (id > 0) SlotBowler(side, p).Set(bowler::TeamNumber, static_cast<std::uint8_t>(teamNumber));
    PostTeamGames(side, p);
  }
  return result;
}

void ReadLineupBowlers(int k, int side) {
  {
    TBowlerReadRun run;
    for (int p = 1; p <= kRosterSlots; ++p) {
      ReadBowler(side, p, LineupSlotID(k, side, p));
      PostTeamGames(side, p);
    }
  }
  MergeRosterIntoLineup(k, side);
}

int WriteTeam(int side) {
  return PostedRow(side, WriteSideTeam(side, false));
}

int WriteTeamIfChanged(int side) {
  return PostedRow(side, WriteSideTeam(side, true));
}

int SaveTeamSlot(int side) {
  return SummarizedSlots(side, StoreTeamSlot(side));
}

int SaveRosterSlot(int side) {
  return SummarizedSlots(side, StoreRosterSlot(side));
}

int SaveTeamSlotIfChanged(int side) {
  return SummarizedSlots(side, StoreTeamSlotIfChanged(side));
}

int ReadAllTeamNames() {
  const int teams = std::min<int>(kHighestTeamNumber, Rules().Get(rules::NumTeams));
  for (int t = 1; t <= teams; ++t) {
    if (ReadTeamName(t) == -99) return -99;
    PostTeamStandingRow(TeamSides()[1].Team);
  }
  RecFileClose(OpenLeague().Files.Teams);
  return 0;
}

int LoadPairSides(int pair, int a, int b, int firstGame) {
  if (ReadTeamBowlers(1, a) == -99 || ReadTeamBowlers(2, b) == -99) return -99;
  NotePairBlock(pair, a, b, firstGame);
  return 0;
}

int LoadWeekPair(int pair, int firstGame) {
  const int week = Rules().Get(rules::CurrentWeek);
  if (week < 0 || week >= static_cast<int>(OpenLeague().Weeks.size()) || pair < 1 ||
      2 * pair > kHighestTeamNumber)
    return -1;
  const int a = PairTeamAtPosition(2 * pair - 1);
  const int b = PairTeamAtPosition(2 * pair);
  if (LoadPairSides(pair, a, b, firstGame) == -99) return -99;

  ComputeTeamMatch(1, firstGame);
  ComputeTeamMatch(2, firstGame);
  // Only the records this computation changed reach the disk.
  if (SaveTeamSlotIfChanged(1) == -99 || SaveTeamSlotIfChanged(2) == -99) return -99;

  TPairGameSums& sums = PairGameSums();
  const int games = std::min<int>(6, Rules().Get(rules::GamesPerWeek));
  const auto p = static_cast<std::size_t>(pair);
  for (int g = 1; g <= games; ++g) {
    const auto row = static_cast<std::size_t>(g);
    for (const TTeamRec* t : {&TeamSides()[1].Team, &TeamSides()[2].Team}) {
      sums.Average[row][p] += t->Get(team::AverageSum[g]);
      sums.Scratch[row][p] += t->Get(team::ScratchScore[g]);
    }
  }
  return 0;
}

}  // namespace nrx

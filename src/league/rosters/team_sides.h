// The pair of teams being worked on: two sides, each a team record and 14 bowler
// slots (1..12 the roster in roster order, 0 and 13 work records), plus the work
// record a team releases its bowlers through and the recompute-on-read switch.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/record_file.h"
#include "league/records/bowler_record.h"
#include "league/records/team_record.h"

namespace nrx {

// The bytes record `Record` held on disk when it was read into a side or last written
// from it, and the write count then. -1: nothing known of the disk. A record read while
// a read cache lives is not copied: `KeptVersion` names the bytes the cache keeps of it
// (0: `Bytes` hold them).
template <class Rec>
struct TStoredImage {
  Rec Bytes{};
  int Record = -1;
  std::uint64_t Stamp = 0;
  std::uint64_t KeptVersion = 0;
};

struct TTeamSide {
  TTeamRec Team;
  std::array<TBowlerRec, 14> Slots{};
  // The ID whose stored record could not be read into the slot (0 none): the slot's
  // defaults are never written over that record.
  std::array<std::int16_t, 14> UnreadableID{};
  // What the team and each slot's bowler hold on disk, so a recompute writes back only
  // the records it changed.
  TStoredImage<TTeamRec> TeamStored;
  std::array<TStoredImage<TBowlerRec>, 14> SlotsStored{};
};

// Which of the two record files a write went to.
enum class TSideFile { Teams, Bowlers };

struct TTeamSides {
  std::array<TTeamSide, 2> Sides{};
  TBowlerRec ReleaseWork{};
  // While set, every bowler read also recomputes that bowler's week.
  bool RecomputeOnRead = false;
  // Writes attempted to the teams and bowlers files, and the count at each record's last
  // one (team records 0..201, bowler IDs 0..1000): an image taken before a record's last
  // write no longer tells what the disk holds.
  std::uint64_t Writes = 0;
  std::array<std::uint64_t, 202> TeamWritten{};
  std::array<std::uint64_t, 1001> BowlerWritten{};

  // Side 1 or 2; anything else is a programming error (std::out_of_range).
  TTeamSide& operator[](int side);
  const TTeamSide& operator[](int side) const;
};

TTeamSides& TeamSides();

// Slot 0..13 of side 1 or 2 (std::out_of_range otherwise).
TBowlerRec& SlotBowler(int side, int slot);

// Called before every write of a record of the file, whether it succeeds or not.
void NoteRecordWriting(TSideFile file, int record);
// The image now tells what the disk holds for `record`: `bytes` were just read from it
// or written to it.
template <class Rec>
void NoteRecordStored(TStoredImage<Rec>& image, const Rec& bytes, int record) {
  image.Bytes = bytes;
  image.Record = record;
  image.Stamp = TeamSides().Writes;
  image.KeptVersion = 0;
}
// The same for `record` read as the read cache keeps it under `version`: the image names
// the kept bytes instead of copying them.
template <class Rec>
void NoteKeptRecordRead(TStoredImage<Rec>& image, int record, std::uint64_t version) {
  image.Record = record;
  image.Stamp = TeamSides().Writes;
  image.KeptVersion = version;
}
// The same just after `bytes` were read as `record` of `file`: while a read cache lives,
// they are the bytes it keeps of the record, and the image names their version instead
// of copying them (a recompute reads every record several times).
template <class Rec>
void NoteRecordRead(TStoredImage<Rec>& image, const Rec& bytes, int record,
                    const TRecordFile& file) {
  const std::uint64_t version = RecFileKeptVersion(file, record);
  if (version == 0) return NoteRecordStored(image, bytes, record);
  NoteKeptRecordRead(image, record, version);
}
template <class Rec>
void ForgetRecordStored(TStoredImage<Rec>& image) {
  image.Record = -1;
}
// True when `record` on disk is known to hold exactly `bytes`: writing them is needless.
bool RecordUnchanged(TSideFile file, const TStoredImage<TTeamRec>& image, const TTeamRec& bytes,
                     int record);
bool RecordUnchanged(TSideFile file, const TStoredImage<TBowlerRec>& image, const TBowlerRec& bytes,
                     int record);

}  // namespace nrx

#include "league/rosters/team_sides.h"
#include "league/lifecycle/open_league.h"

#include <cstring>
#include <stdexcept>

namespace nrx {

TTeamSide& TTeamSides::operator[](int side) {
  if (side < 1 || side > 2) throw std::out_of_range("team side is 1 or 2");
  return Sides[static_cast<std::size_t>(side - 1)];
}

const TTeamSide& TTeamSides::operator[](int side) const {
  if (side < 1 || side > 2) throw std::out_of_range("team side is 1 or 2");
  return Sides[static_cast<std::size_t>(side - 1)];
}

TTeamSides& TeamSides() {
  return OpenLeague().Sides;
}

TBowlerRec& SlotBowler(int side, int slot) {
  return TeamSides()[side].Slots.at(static_cast<std::size_t>(slot));
}

namespace {

// The slot of the record's last-write count; nullptr for a record beyond the tables,
// which is never taken as unchanged.
std::uint64_t* LastWrite(TSideFile file, int record) {
  TTeamSides& s = TeamSides();
  if (record < 0) return nullptr;
  const auto r = static_cast<std::size_t>(record);
  if (file == TSideFile::Teams) return r < s.TeamWritten.size() ? &s.TeamWritten[r] : nullptr;
  return r < s.BowlerWritten.size() ? &s.BowlerWritten[r] : nullptr;
}

template <class Rec>
bool Unchanged(TSideFile file, const TStoredImage<Rec>& image, const Rec& bytes, int record) {
  const std::uint64_t* last = LastWrite(file, record);
  if (!last || image.Record != record || image.Stamp < *last) return false;
  if (image.KeptVersion == 0) return image.Bytes.bytes == bytes.bytes;
  // The bytes the read cache keeps under that version; none once they are gone.
  const TRecordFile& f =
      file == TSideFile::Teams ? OpenLeague().Files.Teams : OpenLeague().Files.Bowlers;
  std::uint64_t version = 0;
  const std::uint8_t* kept = RecFileKept(f, record, version);
  return kept != nullptr && version == image.KeptVersion &&
         std::memcmp(kept, bytes.bytes.data(), bytes.bytes.size()) == 0;
}

}  // namespace

void NoteRecordWriting(TSideFile file, int record) {
  TTeamSides& s = TeamSides();
  ++s.Writes;
  if (std::uint64_t* last = LastWrite(file, record)) *last = s.Writes;
}

bool RecordUnchanged(TSideFile file, const TStoredImage<TTeamRec>& image, const TTeamRec& bytes,
                     int record) {
  return Unchanged(file, image, bytes, record);
}

bool RecordUnchanged(TSideFile file, const TStoredImage<TBowlerRec>& image, const TBowlerRec& bytes,
                     int record) {
  return Unchanged(file, image, bytes, record);
}

}  // namespace nrx

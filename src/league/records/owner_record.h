// The program owner record: who owns this copy of the program and the bowling center
// it runs in, 3072 bytes kept in the program folder and shared by every league. It
// holds the owner's names, the center's lanes, the selected scoring system, a new
// bowler's default address and the association offices with the league's numbers.
#pragma once

#include <cstdint>
#include <filesystem>

#include "foundation/person_format.h"
#include "foundation/record_image.h"

namespace nrx {

namespace owner {
inline constexpr TextAt FirstName{0, 20};
inline constexpr TextAt LastName{21, 20};
inline constexpr At<std::int32_t> InstallationNumber{42};
// 0 none; 3 the system whose leagues keep their singles-league flag.
inline constexpr At<std::uint8_t> ScoringSystem{47};
// The third name text: the center line of the printed league schedule's heading.
inline constexpr TextAt Organisation{48, 35};
inline constexpr At<std::int16_t> CenterLanes{84};
// A new bowler's defaults.
inline constexpr TextAt DefaultCity{86, 20};
inline constexpr TextAt DefaultState{107, 10};
inline constexpr TextAt DefaultZip{118, 10};
inline constexpr TextAt DefaultAreaCode{129, 3};
// Contact entries (TAddressEntry) k = 0..10 at 218 + 217 k; entries 1..10 are the
// association offices: ABC national, state, local; WIBC national, state, local; YABA
// national, state, local; other association or tournament director.
inline constexpr std::size_t kEntryTable = 218;
inline constexpr std::size_t kEntrySize = 217;
inline constexpr int kEntryCount = 11;
// The YABA national office; its state and local associations and the other association
// follow, in the order of the youth mail-to choices.
inline constexpr int kYouthNationalOffice = 7;
// The address book lists the league's three own addresses (in the rules record) first:
// entry k is the book's important address k + 3.
inline constexpr int kBookEntriesBefore = 3;
constexpr BytesAt Entry(int k) {
  return BytesAt{kEntryTable + kEntrySize * static_cast<std::size_t>(k), kEntrySize};
}
// The league's numbers in its local ABC, WIBC and YABA associations.
inline constexpr TextArrayAt AssociationNumbers{2646, 3, 9, 10};
}  // namespace owner

struct TOwnerRecord : RecordImage<3072> {
  TAddressEntry EntryAt(int k) const;
  void SetEntry(int k, const TAddressEntry& entry);
};

// The record in memory, loaded at program start.
TOwnerRecord& OwnerRecord();

// The defaults of a new installation: the association entries named, one lane table
// of 40 lanes, everything else empty.
void SetDefaultOwnerRecord(TOwnerRecord& record);

// "nrx2k4.own" in the program folder.
std::filesystem::path OwnerRecordPath();

// Reads the stored record over the defaults and copies the values other code reads
// into the program globals (the center's lanes, a new bowler's address, the scoring
// system). A missing file leaves the defaults and writes nothing; an unreadable one is
// reported by the record files and never replaced. 0 read, 1 no file, -1 unreadable.
int LoadOwnerRecord();
// Writes the record whole (through a temporary file) and refreshes the program
// globals from it. 0 written, -1 failed (reported); a stored record the last load could
// not read is reported again and not overwritten.
int SaveOwnerRecord();
// Copies the record's values into the program globals.
void ApplyOwnerRecord();

}  // namespace nrx

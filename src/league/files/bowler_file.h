// Reading and writing league bowlers: record n of <league>.nxb holds bowler n. Reads
// repair and derive; writes give a new bowler an ID (reusing a "DELETED" one first) and
// keep the bowler's name index entry current. Nothing here computes: the computation's
// ReadBowler, WriteBowler, WriteBowlerIfChanged and SaveBowler (compute/pair_work.h)
// also keep the bowler's summary entry. Every routine reports its own problems;
// results are for callers that need them.
#pragma once

#include <cstdint>
#include <vector>

#include "league/records/bowler_record.h"

namespace nrx {

// The bowler limit of a league: IDs 1..999, so the next-ID counter reaches 1000.
inline constexpr std::int16_t kBowlerIdLimit = 999;

// Raises the rules' NextBowlerID over every bowler record the bowlers file holds (the
// stored counter lags after a crash before the rules were saved, or after an older rules
// file was put back), so that no roster loses a bowler on the open. False, after the
// message, with the league locked and its files closed, when the counter names bowlers
// the file does not hold: nothing is guessed and nothing written.
bool DeriveNextBowlerID();

// Marks, by bowler ID 0..1000, the bowlers some team's roster holds: the teams as stored
// and those in memory, whose changes may not be stored yet. False when the teams file
// could not be read: then no roster can be ruled out.
bool ReadRosteredIDs(std::vector<bool>& rostered);

// Reads bowler `id` into the slot, with repairs and derivations; computes nothing (the
// computation's ReadBowler adds the week's recompute-on-read). 0 read; -1 the read
// failed: the slot holds the defaults of a new bowler under `id` and is marked
// unreadable, so that they are never written over the stored record.
int ReadSlotBowler(int side, int slot, std::int16_t id);
// The book and alternate averages the bowler's game counts let count.
void DeriveEffectiveAverages(TBowlerRec& bowler);
// Reads bowler `id` into a caller's record with the lighter repairs (no ages, no
// recompute). 0 read; -1 failed, the record keeps what it held or what was read.
int read_any_bowler(std::int16_t id, TBowlerRec& bowler);

// Writes the slot's record at its ID, giving a new record an ID (exact "DELETED" reuse),
// then refreshes its name index entry. 0 written; -1 not written (reported, or the slot
// is marked unreadable); -99 the league is locked (files closed).
int WriteSlotBowler(int side, int slot);
// As WriteSlotBowler, but a record the disk already holds byte for byte (as read into
// the slot, with no write to it since) is not written again. For the league recompute,
// which reads every record just before it writes it back.
int WriteSlotBowlerIfChanged(int side, int slot);
// Writes a caller's record under `id`, allocating an ID when `id` is not in use; no
// repair and no index refresh.
int WriteAnyBowler(std::int16_t id, TBowlerRec& bowler);
// As WriteSlotBowler, but a "DELETED" of any case is reused, and an existing bowler whose
// personal data differ from the stored record is stamped with the time, marked for the
// shared database and relisted. A bowler under ID 0 is not written.
int SaveSlotBowler(int side, int slot);

// The defaults of a new bowler (ID -1).
void ClearBowler(TBowlerRec& bowler);
// The personal and assignment fields back to a new bowler's.
void ClearBowlerPersonal(TBowlerRec& bowler);
// Writes a vacancy record as a new bowler into the slot; returns its ID (-1 when the
// league is full).
std::int16_t CreateVacantBowler(int side, int slot, int teamNumber, char status);
// Repairs the birthday and derives the two ages.
void FixBowlerDates(int side, int slot);
// Rebuilds the bowler's name index entry; false when it could not be built (the slot
// is then cleared, keeping its ID, as ClearSlotKeepingID).
bool RefreshNameIndexEntry(int side, int slot);
// A bowler that has no place in the tables is not worked with: its slot is cleared,
// keeping the ID so that nothing is written over another bowler.
void ClearSlotKeepingID(int side, int slot);
// True when the slot holds the defaults its bowler's failed read left (never to be
// written or entered anywhere under that bowler's ID).
bool SlotMarkedUnreadable(int side, int slot);

}  // namespace nrx

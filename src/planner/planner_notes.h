// The League Planner's notes: one note a date (its special labels as the title, its
// typed lines), kept in the league's notes file "<league stem>.NOT".
//
// The file has no header: an int16 count of notes, then each note as a length byte and
// its title, the date as an 8-byte double, an int16 count of lines and each line as a
// length byte and its characters. Little-endian; texts longer than 255 are cut.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "foundation/dates.h"

namespace nrx {

struct TNote {
  std::string Title;
  std::vector<std::string> Lines;
  TDateTime Date = Now();

  void AssignNote(const TNote& source) { *this = source; }
  void SetLines(const std::vector<std::string>& lines) { Lines = lines; }

  // Appends the note's bytes.
  void WriteNote(std::vector<std::uint8_t>& out) const;
  // Reads one note from `in` at `pos`, moving `pos` past it. False when the bytes end
  // before the note does; the note then holds what was read.
  bool ReadNote(std::span<const std::uint8_t> in, std::size_t& pos);
};

class TNoteList {
 public:
  void AddCopy(const TNote& note) { notes_.push_back(note); }
  // An index outside the list is ignored.
  void DeleteNote(std::size_t index);
  TNote& NoteAt(std::size_t index) { return notes_.at(index); }
  const TNote& NoteAt(std::size_t index) const { return notes_.at(index); }
  std::size_t Count() const { return notes_.size(); }
  void Clear() { notes_.clear(); }

  std::vector<std::uint8_t> SaveToStream() const;
  // Replaces the list by the notes the bytes hold (none for no bytes or a count of 0
  // alone). False when the count is below 0, is 0 with bytes after it, or the bytes end
  // before the count is satisfied: the whole notes before the cut are kept, nothing is
  // invented.
  bool LoadFromStream(std::span<const std::uint8_t> in);

 private:
  std::vector<TNote> notes_;
};

// The notes file of the league whose files are `stem` (path and name, no extension).
std::filesystem::path NotesFilePath(const std::filesystem::path& stem);

// Loads the notes file (callers check it exists). False when it cannot be opened or
// read whole, reported to the user; the list then holds what was whole, and the caller
// must not save over the file.
bool LoadNotes(const std::filesystem::path& path, TNoteList& list);
// Replaces the notes file through a temporary file, so that a crash leaves the old
// file or the new one. False when it could not be written (reported).
bool SaveNotes(const std::filesystem::path& path, const TNoteList& list);

}  // namespace nrx

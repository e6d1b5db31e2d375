// The brackets port: the calls from the data store into the league's brackets (their
// definitions loaded at open, saved at close and reset for a new league, and the week's
// entries stored back into the records when a week archive is read). The brackets
// install their implementation at start; calling an entry with nothing installed
// throws, naming the entry.
#pragma once

#include <filesystem>

namespace nrx {

class TBracketsPort {
 public:
  virtual ~TBracketsPort() = default;

  // The bracket definitions of the league `stem` (folder and name without extension)
  // read into the program's block; false when defaults or reset definitions were used.
  virtual bool LoadBrackets(const std::filesystem::path& stem) = 0;
  // The block written to the league `stem`'s bracket file; false when a write failed.
  virtual bool SaveBrackets(const std::filesystem::path& stem) = 0;
  // The block back to its defaults (a new league).
  virtual void ResetBracketFile() = 0;
  // Every entrant's entries of the current week's sets written back into the bowler and
  // team records. 0, -1 (reported) or -99 when the league is locked.
  virtual int StoreBracketEntries() = 0;
};

// Installs `port` (not owned; it must outlive its use). nullptr removes it.
void InstallBracketsPort(TBracketsPort* port);
// The installed port; with nothing installed, one whose every entry throws
// std::logic_error("brackets: <entry> called with nothing installed").
TBracketsPort& BracketsPort();

}  // namespace nrx

// The week archive files: <league stem>.x<week>, 256-byte tagged records holding what
// a week of the open league was when the league left it: a header (kind 1), then one
// record per team of the week (kind 3) and one per roster bowler (kind 2). Reading a
// week's archive puts that week's rosters, scores and overrides back into the league.
#pragma once

#include <cstdint>
#include <filesystem>

#include "foundation/record_file.h"
#include "league/records/week_archive_record.h"

namespace nrx {

// The archive being built or read: the header and record buffers, the record counter
// (callers set it to 0 before the first record) and the file the records go to.
struct TWeekArchiveState {
  TArchiveRec Header;
  TArchiveRec Record;
  std::int16_t RecordCounter = 0;
  TRecordFile File;
};

TWeekArchiveState& WeekArchive();

// <league stem>.x<week>.
std::filesystem::path WeekArchiveFileName(int week);

// Archive words of a bowler's game and back.
std::uint16_t ArchiveGameWord(char code, int pins);
char ArchiveGameCode(std::uint16_t word);
int ArchiveGamePins(std::uint16_t word);

void ClearArchiveHeader();
void ClearArchiveRecord();
// Writes the record buffer at the counter and advances it. 0, or -1 (reported).
int WriteArchiveRecord();

// Writes the archive of the current week (a whole new file). 0 done; -1 no league open
// or a file failed (reported); -99 the league is locked.
int WriteWeekArchive();
// Reads the archive of `week` back into the open league: its rosters, scores and
// overrides; with mode 0 also the totals carried into the week (a full return to that
// week). An archive of another league or season, or one that holds fewer records than
// its header names, is refused whole with a message, and nothing is changed. 0 done;
// 1 there is no archive of that week; -1 refused or failed (reported); -99 locked.
int ReadWeekArchive(int mode, int week);

}  // namespace nrx

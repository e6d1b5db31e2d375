#include "league/files/prebowl_file.h"

#include <system_error>
#include <vector>

#include "foundation/file_lock_state.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"
#include "league/files/close_league_files.h"
#include "league/lifecycle/open_league.h"

namespace nrx {

namespace {

// The four-bit codes of the file, index = code.
constexpr char kFileCodes[] = {' ', 'S', 'A', 'V', 'D', 'I', 'Y', 'P', 'X'};
constexpr int kFileCodeCount = 9;

std::uint16_t FileCodeOf(char letter) {
  for (int c = 1; c < kFileCodeCount; ++c)
    if (kFileCodes[c] == letter) return static_cast<std::uint16_t>(c << 12);
  return 0;
}

char LetterOfFileWord(std::uint16_t word) {
  const int code = word >> 12;
  return code < kFileCodeCount ? kFileCodes[code] : ' ';
}

std::filesystem::path LeagueFile(const char* ext) {
  std::filesystem::path p = OpenLeague().LeaguePath;
  p += ext;
  return p;
}

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(p, ec);
}

// Adds the stored records whose entry week lies in from..to and whose target week is
// set, reading the old file until a read fails (not by its header count).
void CopyPendingRange(TRecordFile& source, int fromWeek, int toWeek,
                      std::vector<TPreBowlRec>& target) {
  TPreBowlRec rec;
  for (std::int32_t i = 1; RecFileRead(source, rec.data(), i, 1) == 0; ++i) {
    const int week = rec.Get(prebowl::EntryWeek);
    if (week >= fromWeek && week <= toWeek && rec.Get(prebowl::TargetWeek) != 0)
      target.push_back(rec);
  }
}

}  // namespace

TPendingCounters& PendingCounters() {
  return OpenLeague().PendingCounts;
}

void ClearPendingEntry(TPendingEntry& entry) {
  entry.Clear();
  for (std::size_t g = 0; g < pending::CodeLetters.count; ++g)
    entry.Set(pending::CodeLetters[g], std::uint8_t{' '});
}

void ClearPendingList() {
  OpenLeague().Pending.clear();
  PendingCounters() = TPendingCounters{};
}

void ClearPreBowlRec(TPreBowlRec& record) {
  record.Clear();
}

void EntryToPreBowlRec(const TPendingEntry& entry, TPreBowlRec& record) {
  record.Clear();
  record.Set(prebowl::BowlerID, entry.Get(pending::BowlerID));
  record.Set(prebowl::EntryWeek, entry.Get(pending::EntryWeek));
  record.Set(prebowl::TargetWeek, entry.Get(pending::TargetWeek));
  for (std::size_t g = 0; g < prebowl::Games.count; ++g) {
    const auto pins = static_cast<std::uint16_t>(entry.Get(pending::Pins[g]));
    const char letter = static_cast<char>(entry.Get(pending::CodeLetters[g]));
    record.Set(prebowl::Games[g], static_cast<std::uint16_t>((pins & 0x0FFF) | FileCodeOf(letter)));
  }
  record.Set(prebowl::TotalB, entry.Get(pending::RunPins[0]));
  record.Set(prebowl::TotalC, entry.Get(pending::RunGames[0]));
  record.Set(prebowl::TotalA, entry.Get(pending::RunPinsWithSubs[0]));
  record.Set(prebowl::TotalE, entry.Get(pending::RunGamesWithSubs[0]));
  record.Set(prebowl::TotalD, entry.Get(pending::RunPinsWithHdcp[0]));
  record.Set(prebowl::Count14, entry.Get(pending::PresenceCount));
  record.Set(prebowl::AbsencesAtEntry, entry.Get(pending::AbsencesA));
  record.Set(prebowl::Absences2AtEntry, entry.Get(pending::AbsencesB));
}

void PreBowlRecToEntry(TPendingEntry& entry, const TPreBowlRec& record) {
  entry.Set(pending::BowlerID, record.Get(prebowl::BowlerID));
  entry.Set(pending::EntryWeek, record.Get(prebowl::EntryWeek));
  entry.Set(pending::TargetWeek, record.Get(prebowl::TargetWeek));
  for (std::size_t g = 0; g < prebowl::Games.count; ++g) {
    const std::uint16_t word = record.Get(prebowl::Games[g]);
    entry.Set(pending::Pins[g], static_cast<std::int16_t>(word & 0x0FFF));
    entry.Set(pending::CodeLetters[g], static_cast<std::uint8_t>(LetterOfFileWord(word)));
  }
  entry.Set(pending::RunPins[0], record.Get(prebowl::TotalB));
  entry.Set(pending::RunGames[0], record.Get(prebowl::TotalC));
  entry.Set(pending::RunPinsWithSubs[0], record.Get(prebowl::TotalA));
  entry.Set(pending::RunGamesWithSubs[0], record.Get(prebowl::TotalE));
  entry.Set(pending::RunPinsWithHdcp[0], record.Get(prebowl::TotalD));
  entry.Set(pending::PresenceCount, record.Get(prebowl::Count14));
  entry.Set(pending::AbsencesA, record.Get(prebowl::AbsencesAtEntry));
  entry.Set(pending::AbsencesB, record.Get(prebowl::Absences2AtEntry));
}

std::filesystem::path PreBowlFilePath() {
  return LeagueFile(".nxp");
}
std::filesystem::path PreBowlTempPath() {
  return LeagueFile(".$$$");
}

int SavePrebowlList() {
  if (OpenLeague().LeaguePath.empty()) return -1;  // no league open: nothing to write to
  const std::filesystem::path path = PreBowlFilePath();
  const auto& list = OpenLeague().Pending;
  const bool exists = Exists(path);
  if (!exists && list.empty()) return 0;

  TRecordFile& old = OpenLeague().Files.PreBowl;
  RecFileInit(old, sizeof(TPreBowlRec), path);
  // The stored records of the other weeks must be readable, or they would be lost.
  if (exists && RecFileOpen(old) != 0) {
    if (FileLockState().LeagueLocked) CloseLeagueFiles();
    return -1;
  }

  const int week = OpenLeague().Rules.Get(rules::CurrentWeek);
  const int numWeeks = OpenLeague().Rules.Get(rules::NumWeeks);
  std::vector<TPreBowlRec> records(1);  // record 0: the header
  if (exists && week >= 2) CopyPendingRange(old, 1, week - 1, records);
  for (const TPendingEntry& e : list) {
    if (e.Get(pending::TargetWeek) < 1) continue;
    EntryToPreBowlRec(e, records.emplace_back());
  }
  if (exists) CopyPendingRange(old, week + 1, numWeeks, records);
  records[0].Set(prebowl_header::RecordCount, static_cast<std::int16_t>(records.size() - 1));

  std::error_code ec;
  std::filesystem::remove(PreBowlTempPath(), ec);
  const int status = ReplaceRecordFileVia(old, PreBowlTempPath(), records.data(),
                                          static_cast<std::int32_t>(records.size()));
  if (FileLockState().LeagueLocked) CloseLeagueFiles();
  return status;
}

}  // namespace nrx

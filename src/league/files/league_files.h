// The files of a league: one folder, one stem (the league name), one extension per
// kind of record. Six record-file descriptors belong to the open league; each is
// opened on demand by its first read or write and all six are closed together.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "foundation/record_file.h"

namespace nrx {

struct TLeagueFileSet {
  TRecordFile Rules;        // <league>.nxr, read-write
  TRecordFile RulesShared;  // <league>.nxr, read-only (league headers, standing templates)
  TRecordFile Teams;        // <league>.nxt
  TRecordFile Bowlers;      // <league>.nxb
  TRecordFile Weeks;        // <league>.nxl
  TRecordFile PreBowl;      // <league>.nxp

  std::string LeagueName = "nothing";  // "nothing" or blank: no league open
  std::filesystem::path Folder;        // the league folder
  std::filesystem::path Stem;          // Folder / LeagueName, without extension
  std::filesystem::path SettingsFile;  // <league>.ini
  std::filesystem::path MemoFile;      // <league>.str
};

// Record sizes of the league files.
inline constexpr std::uint16_t kRulesRecSize = 8192;
inline constexpr std::uint16_t kTeamRecSize = 3072;
inline constexpr std::uint16_t kBowlerRecSize = 3328;
inline constexpr std::uint16_t kWeekRecSizeOld = 412;  // the week routines switch it to 448
inline constexpr std::uint16_t kPreBowlRecSize = 32;

// True while the league name is "nothing" (any case) or blank.
bool NoLeagueOpen();

// The open league's stem + extension (".nxr", ".ini", ...); the stem's own dots stay.
std::filesystem::path LeagueFileName(const std::string& extension);

// Points the file set at folder / name, reads the league settings file and refuses a
// league with a read-only file. 0 ready; -99 a league file is read-only.
int PrepareLeagueFiles(const std::filesystem::path& folder, const std::string& name);

// Forgets the league's memo file and points the cross-reference file at the program
// folder ("Cross_References.txt").
void ResetLeagueFileNames();

// The open league's folder and file masks for a support e-mail; false with both empty
// when no league is open.
bool zqDataOpened(std::filesystem::path& folder, std::string& masks);

// The short name of a scoring system for file masks ("OFF", "Qubica", ...); empty for
// a number without one.
std::string ScoringSystemShortName(int system);

}  // namespace nrx

// What the import details window shows: the files the exchange writers and the import
// touched, the import's data and name lists, its scores per lane and game, and the
// user's cross-references from names the lanes send back to the league's bowlers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nrx {

inline constexpr int kLaneMapGames = 12;
inline constexpr std::size_t kCrossReferenceWidth = 60;

struct TImportDetails {
  std::vector<std::string> Files;       // newest last
  std::vector<std::string> ImportData;  // the summary of the scores file
  std::vector<std::string> Xref;        // the cross-references the last import used
  std::vector<std::string> Unknown;     // names the last import could not tie to a bowler
  // Lines of name, TAB, bowler ID, TAB, the bowler's full name.
  std::vector<std::string> CrossReferences;
  // Scores of the last import file by lane (1..200) and game (1..kLaneMapGames).
  std::array<std::array<std::uint8_t, kLaneMapGames + 1>, 201> LaneGameCounts{};
  // Bumped at every change, so that an open window knows to show it again.
  std::uint64_t Revision = 0;
};
TImportDetails& ImportDetails();

// Every file an exchange writer or the import touches (and the writers' dividers).
void ShowInterfaceFileInDetails(std::string_view name);

// The open league's cross-reference file (the program's default one with no league
// open) into the list, at most 60 characters a line; a missing file gives an empty list.
void LoadCrossReferences();
// 0, or -1 when the file could not be written (reported).
int SaveCrossReferences();
// Ties `name` to a bowler and takes it off the unidentified names.
void AddCrossReference(std::string_view name, std::int32_t bowlerId, std::string_view fullName);
// Takes cross-reference `index` out and lists its name as unidentified again.
void RemoveCrossReference(std::size_t index);
// The text before the first TAB.
std::string CrossReferenceName(std::string_view line);

// The state of a lane map cell of the league's night.
enum class TLaneMapCell { Unused, UnusedWithScores, TooFew, Ok, TooMany, Beyond, BeyondWithScores };
TLaneMapCell LaneMapCell(int lane, int game);

}  // namespace nrx

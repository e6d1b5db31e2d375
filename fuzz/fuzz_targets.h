// The bodies of the fuzz targets, one per reader of league files: each puts its input
// in place of one file of the base league and runs the program's readers on it. Shared
// by the libFuzzer programs and the regression test that replays kept inputs.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nrx::fuzz {

void FuzzRulesFile(const std::uint8_t* data, std::size_t size);
void FuzzTeamsFile(const std::uint8_t* data, std::size_t size);
void FuzzBowlersFile(const std::uint8_t* data, std::size_t size);
void FuzzWeekFile(const std::uint8_t* data, std::size_t size);
void FuzzPrebowlFile(const std::uint8_t* data, std::size_t size);
void FuzzArchiveFile(const std::uint8_t* data, std::size_t size);
void FuzzSettingsFile(const std::uint8_t* data, std::size_t size);
void FuzzMemoFile(const std::uint8_t* data, std::size_t size);
void FuzzOldLeague(const std::uint8_t* data, std::size_t size);
void FuzzAwardsFile(const std::uint8_t* data, std::size_t size);
void FuzzAwardDefinitionFiles(const std::uint8_t* data, std::size_t size);
void FuzzScoresFile(const std::uint8_t* data, std::size_t size);
void FuzzNotesFile(const std::uint8_t* data, std::size_t size);
void FuzzBracketDefinitions(const std::uint8_t* data, std::size_t size);
void FuzzBracketWeekFile(const std::uint8_t* data, std::size_t size);
void FuzzSanctionFile(const std::uint8_t* data, std::size_t size);
void FuzzRestoreArchive(const std::uint8_t* data, std::size_t size);

}  // namespace nrx::fuzz

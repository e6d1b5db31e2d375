// What every fuzz target shares: a small league built once per process in a temporary
// folder, brought back to its stored bytes before each input, with a message port that
// answers every dialog by itself so that nothing waits for a user.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace nrx::fuzz {

// The base league: "FUZZ", four teams of two named bowlers and their vacancies, a
// pending pre-bowl entry, two memo notes and the archive of week 1.
inline constexpr const char* kLeagueName = "FUZZ";

// The league folder and the program folder of the process's base league.
const std::filesystem::path& LeagueFolder();
const std::filesystem::path& ProgramFolder();

// The base league's stored bytes of `file` (a name inside the league folder).
const std::string& BaseLeagueFile(const std::string& file);

// Puts the base league's files back, no league open and the program state fresh; then
// writes `data` as `file`, which is relative to the league folder (or, with
// `inProgramFolder`, to the program folder).
void PrepareInput(const std::string& file, const std::uint8_t* data, std::size_t size,
                  bool inProgramFolder = false);

// Opens the base league as the program does (no password asked); 0 when it opened.
int OpenFuzzLeague();
// Closes whatever league is open and forgets it.
void CloseFuzzLeague();

}  // namespace nrx::fuzz

// The libFuzzer entry for a target body; it exists only in the fuzz build, so that the
// regression test can link every body into one program.
#ifdef NRX_FUZZ_ENTRY_POINTS
#define NRX_FUZZ_TARGET(body)                                                         \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    body(data, size);                                                                 \
    return 0;                                                                         \
  }
#else
#define NRX_FUZZ_TARGET(body)
#endif

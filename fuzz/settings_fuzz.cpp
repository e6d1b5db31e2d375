// The settings files: the league's (<league>.ini) read at open and written at close,
// and the program's (nrx2004.ini) read and written back.
#include <string>

#include "foundation/ini_file.h"
#include "fuzz_league.h"
#include "fuzz_targets.h"
#include "settings/program_settings.h"

namespace nrx::fuzz {

void FuzzSettingsFile(const std::uint8_t* data, std::size_t size) {
  PrepareInput(std::string(kLeagueName) + ".ini", data, size);
  OpenFuzzLeague();
  CloseFuzzLeague();

  PrepareInput("nrx2004.ini", data, size, true);
  ReadProgramSettings();
  WriteProgramSettings();
  ReadProgramSettings();
  {
    TIniFile ini(ProgramIniPath());
    for (const std::string& section : ini.ReadSections())
      for (const std::string& key : ini.ReadSection(section)) ini.ReadInteger(section, key, 0);
  }
  ProgramSettings() = TProgramSettings{};
}

}  // namespace nrx::fuzz

NRX_FUZZ_TARGET(nrx::fuzz::FuzzSettingsFile)

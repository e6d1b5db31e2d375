#include "scoring/special_import_file.h"

#include <filesystem>

#include "scoring/score_import_run.h"

namespace nrx {

std::string PickSpecialImportFile(std::string chosen) {
  if (chosen.size() > 100) chosen.resize(100);
  ImportRunOptions().SpecialFile = chosen;
  return chosen;
}

bool SpecialImportFileThere() {
  const std::filesystem::path& file = ImportRunOptions().SpecialFile;
  return !file.empty() && std::filesystem::exists(file);
}

}  // namespace nrx

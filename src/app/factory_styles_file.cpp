// Writes the factory report styles delivered with the program ("nrx2k4.def") to the
// path given, from the program's own table of styles.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "print/styles/factory_styles.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <nrx2k4.def to write>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path path(argv[1]);
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const std::vector<std::uint8_t> bytes = nrx::FactoryStyleFileBytes();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  return out ? 0 : 1;
}

// Writes the association award definitions delivered with the program ("nrx2k4.abc")
// to the path given, from the program's own table of them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "awards/delivered_awards.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <nrx2k4.abc to write>\n", argv[0]);
    return 2;
  }
  const std::vector<std::uint8_t> bytes = nrx::DeliveredAssociationAwardFile();
  std::ofstream out(std::filesystem::path(argv[1]), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  return out ? 0 : 1;
}

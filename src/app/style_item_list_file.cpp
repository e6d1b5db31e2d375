// Writes the item list of the report styles screen delivered with the program
// ("nrx2k4.sx0") to the path given, from the program's own table of style items.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "print/styles/style_item_list.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <nrx2k4.sx0 to write>\n", argv[0]);
    return 2;
  }
  std::ofstream out(std::filesystem::path(argv[1]), std::ios::binary | std::ios::trunc);
  for (const std::string& line : nrx::FactoryStyleItemList()) out << line << "\r\n";
  out.close();
  return out ? 0 : 1;
}

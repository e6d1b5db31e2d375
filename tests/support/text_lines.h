// Text files of CR LF lines as the exchange files with the scoring systems are written:
// read into lines without their ends, and written from lines.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace nrx::test {

inline std::vector<std::string> ReadTextLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

inline void WriteTextLines(const std::filesystem::path& path,
                           const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : lines) out << line << "\r\n";
}

}  // namespace nrx::test

// Whole files as bytes, for tests that check stored layouts byte by byte.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace nrx::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary | std::ios::ate);
  if (!in) return {};
  Bytes b(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
  b.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return b;
}

// A whole file as text; empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& p) {
  const Bytes b = ReadBytes(p);
  return std::string(b.begin(), b.end());
}

inline void WriteBytes(const std::filesystem::path& p, const Bytes& b) {
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// The little-endian int32 at byte `at` of a file's bytes.
inline std::int32_t Int32At(const Bytes& b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= std::uint32_t{b.at(at + i)} << (8 * i);
  return static_cast<std::int32_t>(v);
}

// Every file of the league `stem` (its name begins with the league's), but the journal
// of a change under way, by file name: what a crash test compares.
using LeagueFileSet = std::map<std::string, Bytes>;
inline LeagueFileSet ReadLeagueFiles(const std::filesystem::path& stem) {
  LeagueFileSet s;
  const std::string league = stem.filename().string();
  for (const auto& e : std::filesystem::directory_iterator(stem.parent_path())) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && name.rfind(league, 0) == 0 && e.path().extension() != ".jnl")
      s[name] = ReadBytes(e.path());
  }
  return s;
}
// Lays the league's files out as `s` holds them, removing those it does not hold.
inline void LayLeagueFiles(const std::filesystem::path& stem, const LeagueFileSet& s) {
  for (const auto& [name, bytes] : ReadLeagueFiles(stem))
    if (!s.contains(name)) std::filesystem::remove(stem.parent_path() / name);
  for (const auto& [name, bytes] : s) WriteBytes(stem.parent_path() / name, bytes);
}

}  // namespace nrx::test

#include "support/golden_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

namespace nrx::test {
namespace {

struct Lines {
  std::vector<std::string_view> lines;
  bool finalNewline = false;
};

Lines SplitLines(std::string_view text) {
  Lines out;
  out.finalNewline = !text.empty() && text.back() == '\n';
  if (out.finalNewline) text.remove_suffix(1);
  if (text.empty() && !out.finalNewline) return out;
  for (std::size_t start = 0;;) {
    std::size_t end = text.find('\n', start);
    out.lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

// Golden texts are the program's single-byte texts: control characters and bytes past
// ASCII are shown escaped, so that a stray carriage return or a wrong code page shows.
std::string Printable(std::string_view line) {
  std::string out;
  for (char ch : line) {
    auto b = static_cast<unsigned char>(ch);
    if (b == '\r') {
      out += "\\r";
    } else if (b == '\t') {
      out += "\\t";
    } else if (b < 0x20 || b >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      out += hex;
    } else {
      out += ch;
    }
  }
  return out;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

GoldenPlaces GoldenPlaces::FromEnvironment() {
  GoldenPlaces p;
  p.goldenDir = NRX_GOLDEN_DIR;
  p.actualDir = NRX_GOLDEN_ACTUAL_DIR;
  const char* accept = std::getenv("NRX_ACCEPT_GOLDEN");
  p.accept = accept != nullptr && std::string_view(accept) == "1";
  return p;
}

std::filesystem::path GoldenPlaces::Golden(const std::filesystem::path& golden) const {
  return golden.is_absolute() ? golden : goldenDir / golden;
}

std::filesystem::path GoldenPlaces::Actual(const std::filesystem::path& golden,
                                           std::string_view suffix) const {
  std::filesystem::path relative = golden;
  if (golden.is_absolute()) {
    relative = golden.lexically_relative(goldenDir);
    if (relative.empty() || *relative.begin() == "..") relative = golden.filename();
  }
  relative += std::string(suffix);
  return actualDir / relative;
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

std::string NumberedDiff(std::string_view expected, std::string_view actual, int context,
                         int maxLines) {
  const Lines g = SplitLines(expected);
  const Lines a = SplitLines(actual);
  if (g.lines == a.lines && g.finalNewline == a.finalNewline) return {};

  const std::size_t gn = g.lines.size(), an = a.lines.size();
  std::size_t prefix = 0;
  while (prefix < gn && prefix < an && g.lines[prefix] == a.lines[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < gn - prefix && suffix < an - prefix &&
         g.lines[gn - 1 - suffix] == a.lines[an - 1 - suffix])
    ++suffix;
  const std::size_t removed = gn - prefix - suffix, added = an - prefix - suffix;

  const int width = static_cast<int>(std::to_string(std::max(gn, an)).size());
  std::ostringstream out;
  auto number = [&](std::optional<std::size_t> n) {
    std::string s = n ? std::to_string(*n + 1) : std::string();
    out << std::string(static_cast<std::size_t>(width) - s.size(), ' ') << s;
  };
  auto row = [&](char mark, std::optional<std::size_t> gi, std::optional<std::size_t> ai,
                 std::string_view text) {
    out << mark << ' ';
    number(gi);
    out << ' ';
    number(ai);
    out << " | " << Printable(text) << '\n';
  };

  const auto ctx = static_cast<std::size_t>(std::max(context, 0));
  const auto cap = static_cast<std::size_t>(std::max(maxLines, 1));
  out << "@@ golden line " << prefix + 1 << ", actual line " << prefix + 1 << " @@\n";
  for (std::size_t i = prefix - std::min(prefix, ctx); i < prefix; ++i) row(' ', i, i, g.lines[i]);
  // Both sides get a share of the cap, so a long removal does not hide what came instead.
  const std::size_t showRemoved = std::min(removed, std::max(cap / 2, cap - std::min(cap, added)));
  const std::size_t showAdded = std::min(added, cap - showRemoved);
  for (std::size_t i = 0; i < showRemoved; ++i)
    row('-', prefix + i, std::nullopt, g.lines[prefix + i]);
  for (std::size_t i = 0; i < showAdded; ++i)
    row('+', std::nullopt, prefix + i, a.lines[prefix + i]);
  const std::size_t hidden = removed + added - showRemoved - showAdded;
  if (hidden > 0) {
    out << "... " << hidden << " more differing lines not shown\n";
  } else {
    for (std::size_t k = 0; k < std::min(suffix, ctx); ++k)
      row(' ', gn - suffix + k, an - suffix + k, g.lines[gn - suffix + k]);
  }
  if (g.finalNewline != a.finalNewline && !g.lines.empty() && !a.lines.empty())
    out << "\\ the " << (g.finalNewline ? "golden file" : "actual text")
        << " ends with a newline, the " << (g.finalNewline ? "actual text" : "golden file")
        << " does not\n";
  return out.str();
}

::testing::AssertionResult CheckGolden(const std::filesystem::path& golden,
                                       const GoldenPlaces& places, const GoldenCheck& check) {
  const std::filesystem::path goldenFile = places.Golden(golden);
  const std::filesystem::path actualFile = places.Actual(golden, check.suffix);
  std::error_code ec;
  if (places.accept) {
    if (!check.write(goldenFile))
      return ::testing::AssertionFailure() << "cannot write " << check.golden << ' ' << goldenFile;
    std::filesystem::remove(actualFile, ec);
    std::cerr << "accepted: wrote " << check.golden << ' ' << goldenFile << '\n';
    return ::testing::AssertionSuccess() << "accepted as " << check.golden << ' ' << goldenFile;
  }

  const std::optional<std::string> differences = check.differences(goldenFile);
  if (differences && differences->empty()) {
    std::filesystem::remove(actualFile, ec);  // a stale one would mislead
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  if (!differences)
    failure << check.golden << ' ' << goldenFile << " is missing or unreadable\n";
  else
    failure << check.actual << " differs from " << check.golden << ' ' << goldenFile << '\n'
            << *differences;
  if (check.write(actualFile))
    failure << "the " << check.actual << " is in " << actualFile << "\n" << kAcceptGoldenHint;
  else
    failure << "and the " << check.actual << " could not be written to " << actualFile;
  return failure;
}

::testing::AssertionResult MatchesGolden(std::string_view actual,
                                         const std::filesystem::path& golden,
                                         const GoldenPlaces& places) {
  return CheckGolden(
      golden, places,
      {"golden file", "actual text", ".actual",
       [actual](const std::filesystem::path& file) { return WriteWholeFile(file, actual); },
       [actual](const std::filesystem::path& file) -> std::optional<std::string> {
         std::optional<std::string> expected = ReadWholeFile(file);
         if (!expected) return std::nullopt;
         return *expected == actual ? std::string() : NumberedDiff(*expected, actual);
       }});
}

void ExpectMatchesGolden(std::string_view actual, const std::filesystem::path& golden,
                         std::source_location where) {
  ::testing::AssertionResult result = MatchesGolden(actual, golden);
  if (!result)
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << result.message();
}

}  // namespace nrx::test

#include "foundation/line_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace nrx {
namespace {

struct TRead {
  std::vector<std::string> lines;
  bool lastEnded = false, cut = false;
};

TRead ReadAll(const std::filesystem::path& path, std::size_t longest) {
  TLineReader in(path, longest);
  TRead r;
  std::string line;
  while (in.Next(line)) r.lines.push_back(line);
  r.lastEnded = in.LastLineEnded();
  r.cut = in.AnyLineCut();
  return r;
}

TEST(LineReader, EveryKindOfLineEnd) {
  test::TempFolder folder;
  const std::string big(70000, 'x');  // a line across the reader's buffer
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
    bool lastEnded;
  } const kCases[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b"}, true},
      {"LF", "a\nb\n", {"a", "b"}, true},
      {"CR", "a\rb\r", {"a", "b"}, true},
      {"mixed, empty lines kept", "a\r\n\rb\n\nc", {"a", "", "b", "", "c"}, false},
      {"cut mid-line", "a\r\nbc", {"a", "bc"}, false},
      {"CR LF across the buffer",
       std::string(65535, 'y') + "\r\nz\r\n",
       {std::string(65535, 'y'), "z"},
       true},
      {"a long line", big + "\r\nq", {big, "q"}, false},
      {"empty", "", {}, true},
  };
  for (const Case& c : kCases) {
    const auto path = folder.Path() / "lines.txt";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
    const TRead r = ReadAll(path, 100000);
    EXPECT_EQ(c.lines, r.lines) << c.name;
    EXPECT_EQ(c.lastEnded, r.lastEnded) << c.name;
    EXPECT_FALSE(r.cut) << c.name;
  }
}

TEST(LineReader, LongLinesAreCutAndTheirRestPassedOver) {
  test::TempFolder folder;
  const auto path = folder.Path() / "long.txt";
  std::ofstream(path, std::ios::binary) << std::string(70000, 'x') << "\rnext\r\n";
  const TRead r = ReadAll(path, 10);
  EXPECT_EQ((std::vector<std::string>{std::string(10, 'x'), "next"}), r.lines);
  EXPECT_TRUE(r.cut);
  EXPECT_FALSE(TLineReader(folder.Path() / "missing.txt", 10).IsOpen());
}

}  // namespace
}  // namespace nrx

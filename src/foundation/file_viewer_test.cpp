#include "foundation/file_viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/file_names.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class FileViewerTest : public test::PortsTest {
 protected:
  test::TempFolder folder;
};

std::string Dump(const std::string& data, std::size_t from, std::size_t count, int label,
                 int width) {
  return HexDumpLine(std::string_view(data).substr(from, count), label,
                     static_cast<std::int16_t>(width));
}

TEST_F(FileViewerTest, ShowsTheFileAsTextOrAsDumpLines) {
  std::string twenty;
  for (int i = 0; i < 20; ++i) twenty += static_cast<char>('A' + i);
  const fs::path p = folder.Write("f.dat", twenty);
  const std::string title = "File: " + p.string();
  std::vector<std::string> lines{"left over"};

  ShowFileInViewer(p, false, false, lines, false, false);
  EXPECT_EQ((std::vector<std::string>{title, Dump(twenty, 0, 8, 0, 8), Dump(twenty, 8, 8, 8, 8),
                                      Dump(twenty, 16, 4, 16, 8)}),
            lines);
  EXPECT_EQ(0u, lines[3].rfind("0010: ", 0));

  ShowFileInViewer(p, false, false, lines, false, true);
  EXPECT_EQ(
      (std::vector<std::string>{title, Dump(twenty, 0, 16, 0, 16), Dump(twenty, 16, 4, 16, 16)}),
      lines);

  ShowFileInViewer(folder.Path() / "gone.dat", false, false, lines, false, false);
  EXPECT_EQ((std::vector<std::string>{"File: " + (folder.Path() / "gone.dat").string(),
                                      "          File Not Found!"}),
            lines);

  const fs::path text = folder.Write("t.txt", "one\r\n\r\nthree\n");
  ShowFileInViewer(text, true, false, lines, false, false);
  EXPECT_EQ((std::vector<std::string>{"File: " + text.string(), "one", "", "three"}), lines);
}

TEST_F(FileViewerTest, LineMarkersStartEachTextLine) {
  const std::string data = "ab\ncdefghijk\n";
  const fs::path p = folder.Write("m.txt", data);
  std::vector<std::string> lines;
  ShowFileInViewer(p, false, true, lines, false, false);
  EXPECT_EQ(
      (std::vector<std::string>{"File: " + p.string(), "---------------- Line 1 ----------------",
                                Dump(data, 0, 3, 0, 8), "---------------- Line 2 ----------------",
                                Dump(data, 3, 8, 3, 8), Dump(data, 11, 2, 11, 8),
                                "---------------- Line 3 ----------------"}),
      lines);
}

TEST_F(FileViewerTest, RecordViewGivesEachRecordTwoLines) {
  std::string data;
  for (int i = 0; i < 50; ++i) data += static_cast<char>(i);
  const fs::path p = folder.Write("r.dat", data);
  std::vector<std::string> lines;
  ShowFileInViewer(p, false, false, lines, true, false);
  EXPECT_EQ((std::vector<std::string>{"File: " + p.string(), Dump(data, 0, 16, 0, 16),
                                      Dump(data, 16, 8, 0, 16), Dump(data, 24, 16, 1, 16),
                                      Dump(data, 40, 8, 1, 16), Dump(data, 48, 2, 2, 16)}),
            lines);
}

TEST_F(FileViewerTest, TokensEndAtBlanksLinesAndTheEndOfTheFile) {
  const fs::path p = folder.Write("w.txt", std::string("AB CD\r\nEF"));
  TRecordFile file;
  RecFileInit(file, 1, p);
  std::string token;
  std::int32_t pos = 0;
  EXPECT_EQ(0, ReadTokenFromFile(token, 50, file, 99, pos));
  EXPECT_EQ("AB", token);
  EXPECT_EQ(2, pos);
  EXPECT_EQ(1, ReadTokenFromFile(token, 50, file, 99, pos));
  EXPECT_EQ(" CD", token);
  EXPECT_EQ(6, pos);
  EXPECT_EQ(-1, ReadTokenFromFile(token, 50, file, 99, pos));
  EXPECT_EQ("EF", token);
  EXPECT_EQ(9, pos);
  RecFileClose(file);

  const struct {
    std::string bytes;
    std::size_t max, stop;
    int result;
    const char* token;
    std::int32_t pos;
  } cases[] = {
      {std::string("AB\x1A"
                   "CD",
                   5),
       50, 99, -1, "AB", 2},  // Ctrl-Z ends the file and stays
      {std::string("A\0B\x7F"
                   "C\tD",
                   7),
       50, 99, 0, "ABC", 5},
      {"ABCDEFG H", 3, 99, 0, "ABC", 7},
      {"ABCDEFG H", 50, 4, 0, "ABCD", 4},
      {"  AB  \r", 50, 99, 0, "  AB", 4},
      {"AB  \r", 50, 99, 0, "AB", 2},
      {"\r\nAB", 50, 99, 1, "", 1},
      {"", 50, 99, -1, "", 0},
  };
  for (const auto& c : cases) {
    const fs::path f = folder.Write("c.txt", c.bytes);
    TRecordFile in;
    RecFileInit(in, 1, f);
    std::int32_t at = 0;
    EXPECT_EQ(c.result, ReadTokenFromFile(token, c.max, in, c.stop, at)) << c.token;
    EXPECT_EQ(c.token, token);
    EXPECT_EQ(c.pos, at) << c.token;
    RecFileClose(in);
  }
}

}  // namespace
}  // namespace nrx

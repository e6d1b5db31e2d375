#include "foundation/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace nrx {
namespace {

using namespace std::string_literals;

TEST(FileNamesTest, StripFileExt) {
  struct Case {
    const char* name;
    const char* stripped;
  } cases[] = {
      {"C:\\LEAGUES\\FRIDAY.NXR", "C:\\LEAGUES\\FRIDAY"},
      {"FRIDAY.OLD.NXR", "FRIDAY.OLD"},
      {"C:\\MY.DIR\\FRIDAY", "C:\\MY.DIR\\FRIDAY"},  // a dot in a folder is no extension
      {"/home/my.dir/friday", "/home/my.dir/friday"},
      {"/home/leagues/friday.nxr", "/home/leagues/friday"},
      {"A:FRIDAY", "A:FRIDAY"},
      {".NXR", ""},
      {"  *FRI*DAY.NXR ", "FRIDAY"},  // both asterisks go
      {"FRIDAY", "FRIDAY"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.stripped, StripFileExt(c.name)) << c.name;
}

TEST(FileNamesTest, PartsOfAPath) {
  struct Case {
    const char* path;
    const char* name;
    const char* folder;
    const char* ext;
    const char* upperBase;
  } cases[] = {
      {"C:\\LEAGUES\\FRIDAY.NXR", "FRIDAY.NXR", "C:\\LEAGUES\\", "nxr", "FRIDAY"},
      {"/home/x/my.friday.Nxr", "my.friday.Nxr", "/home/x/", "nxr", "MY.FRIDAY"},
      {"C:\\MY.DIR\\FRIDAY", "FRIDAY", "C:\\MY.DIR\\", "", "FRIDAY"},
      {"C:FRIDAY.nxb", "FRIDAY.nxb", "C:", "nxb", "FRIDAY"},
      {"friday", "friday", "", "", "FRIDAY"},
      {"/home/x/", "", "/home/x/", "", ""},
      {"/home/x/friday.", "friday.", "/home/x/", "", "FRIDAY"},
      {"/home/x/caf\xE9.\xC9T\xC9", "caf\xE9.\xC9T\xC9", "/home/x/", "\xE9t\xE9", "CAF\xC9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.name, ExtractFileNameStr(c.path)) << c.path;
    EXPECT_EQ(c.folder, ExtractFilePathStr(c.path)) << c.path;
    EXPECT_EQ(c.ext, FileExtLower(c.path)) << c.path;
    EXPECT_EQ(c.upperBase, UpperBaseName(c.path)) << c.path;
  }
}

TEST(FileNamesTest, JoinPath3PutsOneSeparatorAtEachJoint) {
  const std::string longFolder(120, 's');
  struct Case {
    std::string folder, subfolder, file, joined;
  } cases[] = {
      {"/data", "leagues", "friday.nxr", "/data/leagues/friday.nxr"},
      {"/data/", "/leagues/", "/friday.nxr", "/data/leagues/friday.nxr"},
      {"/data", "leagues\\", "friday.nxr", "/data/leagues/friday.nxr"},
      {"/data\\", "\\leagues", "\\friday.nxr", "/data/leagues/friday.nxr"},
      {"/data", "", "friday.nxr", "/data/friday.nxr"},
      {"/data", "   ", "friday.nxr", "/data/friday.nxr"},
      {"", "leagues", "friday.nxr", "leagues/friday.nxr"},
      {"", "/leagues", "friday.nxr", "/leagues/friday.nxr"},  // stays absolute
      {"/", "leagues", "friday.nxr", "/leagues/friday.nxr"},
      {"/data", "leagues", "", "/data/leagues/"},
      {"/d", longFolder, "f", "/d/" + longFolder + "/f"},  // never cut
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.joined, JoinPath3(c.folder, c.subfolder, c.file))
        << c.folder << " | " << c.subfolder << " | " << c.file;
}

TEST(FileNamesTest, VersionTexts) {
  struct Case {
    std::uint16_t major, minor, release;
    const char* text;
  } cases[] = {
      {4, 2, 3, "4.02-c"}, {4, 2, 0, "4.02-`"}, {12, 10, 26, "12.10-z"}, {2, 127, 1, "2.27-a"}};
  for (const Case& c : cases) EXPECT_EQ(c.text, VersionText(c.major, c.minor, c.release)) << c.text;

  struct Letter {
    const char* dotted;
    const char* text;
  } letters[] = {
      {"4.2.3", "4.2-c"}, {" 4 . 12 .2", "4.12-b"}, {"4.2", "4.2-`"}, {"5.1.1.9", "5.1-a"}};
  for (const Letter& c : letters) EXPECT_EQ(c.text, VersionTextWithLetter(c.dotted)) << c.dotted;
}

TEST(FileNamesTest, HexDumpLines) {
  struct Case {
    std::string data;
    std::int32_t offset;
    std::int16_t count;
    const char* line;
  } cases[] = {
      {"ABCDEFGHIJKLMNOP", 16, 16,
       "0010: 41 42 43 44 45 46 47 48 - 49 4A 4B 4C 4D 4E 4F 50  *ABCDEFGH IJKLMNOP*"},
      {"VWXYZ", 0x30, 16, "0030: 56 57 58 59 5A .. .. .. - .. .. .. .. .. .. .. ..  *VWXYZ...*"},
      {"12345678", 70000, 8, "1170: 31 32 33 34 35 36 37 38  *12345678*"},
      {"ABCDEFGHIJ", 0, 8, "0000: 41 42 43 44 45 46 47 48  *ABCDEFGH*"},
      {"\x01"
       "A\xFF\x7F\x20"s,
       0, 8, "0000: 01 41 FF 7F 20 .. .. ..  *.A.. ...*"},
      {"AB\0CDEFGHI"s, 0, 10, "0000: 41 42 00 43 44 45 46 47 - 48 49  *AB.CDEFG HI......*"},
      {"", 0, 0, "0000:   *........*"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.line, HexDumpLine(c.data, c.offset, c.count)) << c.line;

  EXPECT_EQ("00AB7E", HexText("\0\xAB~"s));
}

TEST(FileNamesTest, HexOfLowBytes) {
  struct Case {
    std::int64_t value;
    int n;
    const char* hex;
  } cases[] = {
      {0x12345678, 1, "78"}, {0x12345678, 2, "5678"}, {0x12345678, 4, "12345678"},
      {-1, 2, "FFFF"},       {70000, 2, "1170"},      {0xAB, 3, "0000AB"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.hex, HexOfLowBytes(c.value, c.n)) << c.value << " " << c.n;
}

}  // namespace
}  // namespace nrx

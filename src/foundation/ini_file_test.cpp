#include "foundation/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/save_guard.h"
#include "support/kill_points.h"
#include "support/other_program.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder =
        fs::temp_directory_path() / ("nrx_ini_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    path = folder / "settings.ini";
  }
  void TearDown() override { fs::remove_all(folder); }

  void WriteText(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::string ReadText() const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    std::istringstream in(ReadText());
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

  fs::path folder;
  fs::path path;
};

TEST_F(IniFileTest, WrittenValuesReadBack) {
  struct Text {
    const char* section;
    const char* key;
    std::string value;
  } texts[] = {
      {"Program Default", "Phone Format", "\\(999\\)999\\-9999;0;_"},
      {"Program Default", "Date/Time Format", "t  dddd  mmm dd,yyyy"},
      {"Program Default", "Last Backup Directory", "a:\\"},
      {"Program Default", "Empty", ""},
      {"Printing Options", "Coupon Message", "Caf\xE9 \xBD price"},  // Windows-1252 bytes
      {"Printing Options", "Padded", "  two blanks each side  "},
      {"Printing Options", "Quoted", "\"in quotes\""},
      {"Printing Options", "Equals", "a=b;c"},
  };
  struct Number {
    const char* key;
    int value;
  } numbers[] = {{"Zero", 0}, {"Negative", -17}, {"Lowest", INT_MIN}, {"Highest", INT_MAX}};
  {
    TIniFile ini(path);
    for (const Text& t : texts) ini.WriteString(t.section, t.key, t.value);
    for (const Number& n : numbers) ini.WriteInteger("Numbers", n.key, n.value);
    ini.WriteBool("Kiosk", "Export_Enabled", true);
    ini.WriteBool("Kiosk", "Send Lane Assignments", false);
    ASSERT_EQ(0, ini.UpdateFile());
  }
  TIniFile ini(path);
  for (const Text& t : texts) EXPECT_EQ(t.value, ini.ReadString(t.section, t.key, "?")) << t.key;
  for (const Number& n : numbers) EXPECT_EQ(n.value, ini.ReadInteger("Numbers", n.key, 5)) << n.key;
  EXPECT_TRUE(ini.ReadBool("Kiosk", "Export_Enabled", false));
  EXPECT_FALSE(ini.ReadBool("Kiosk", "Send Lane Assignments", true));
  EXPECT_EQ((std::vector<std::string>{"Program Default", "Printing Options", "Numbers", "Kiosk"}),
            ini.ReadSections());
  EXPECT_EQ((std::vector<std::string>{"Phone Format", "Date/Time Format", "Last Backup Directory",
                                      "Empty"}),
            ini.ReadSection("Program Default"));

  // As Windows writes them: no blanks around "=", Booleans as 1 and 0.
  std::string text = ReadText();
  EXPECT_NE(std::string::npos, text.find("\nPhone Format=\\(999\\)999\\-9999;0;_\n")) << text;
  EXPECT_NE(std::string::npos, text.find("\nExport_Enabled=1\n")) << text;
  EXPECT_NE(std::string::npos, text.find("\nSend Lane Assignments=0\n")) << text;
}

TEST_F(IniFileTest, AWriteKeepsWhatItDoesNotKnow) {
  const std::vector<std::string> original = {
      "; written by hand",
      "",
      "[Program Default]",
      "Phone Format=(999)999-9999",
      "; why the area code is blank",
      "Default Area Code=",
      "Time Stamp=1",
      "",
      "# a comment of the other kind",
      "[Someone Else]",
      "Their Key=their value",
      "Odd Key With Blanks = spaced",
      "[Kiosk]",
      "Duration=30",
      "; closing remark",
      "; second closing line",
  };
  std::string text;
  for (const std::string& line : original) text += line + "\r\n";  // as a Windows file
  WriteText(text);
  {
    TIniFile ini(path);
    ini.WriteString("program default", "default area code", "616");
    ini.WriteInteger("Kiosk", "Minutes_Before", 15);
    ini.WriteBool("New Section", "Flag", true);
    ASSERT_EQ(0, ini.UpdateFile());
  }
  std::vector<std::string> lines = Lines();
  for (std::string& l : lines)
    if (!l.empty() && l.back() == '\r') l.pop_back();

  // Every original line but the changed one is still there, in its old order.
  std::size_t at = 0;
  for (const std::string& want : original) {
    if (want.empty() || want == "Default Area Code=") continue;
    std::string expect =
        want == "Odd Key With Blanks = spaced" ? "Odd Key With Blanks=spaced" : want;
    while (at < lines.size() && lines[at] != expect) ++at;
    EXPECT_LT(at, lines.size()) << "lost or moved: " << want << "\n" << ReadText();
  }
  TIniFile ini(path);
  EXPECT_EQ("616", ini.ReadString("Program Default", "Default Area Code", ""));
  EXPECT_EQ((std::vector<std::string>{"Phone Format", "Default Area Code", "Time Stamp"}),
            ini.ReadSection("Program Default"));
  EXPECT_EQ((std::vector<std::string>{"Duration", "Minutes_Before"}), ini.ReadSection("Kiosk"));
  EXPECT_EQ("their value", ini.ReadString("Someone Else", "Their Key", ""));
  EXPECT_EQ("spaced", ini.ReadString("Someone Else", "Odd Key With Blanks", ""));
  EXPECT_TRUE(ini.ReadBool("New Section", "Flag", false));
}

TEST_F(IniFileTest, FilesOfCommentsOnlyKeepThem) {
  WriteText("; first\n\n; second\n");
  {
    TIniFile ini(path);
    ini.WriteString("S", "K", "v");
    ASSERT_EQ(0, ini.UpdateFile());
  }
  std::string text = ReadText();
  EXPECT_EQ(0u, text.find("; first\n\n; second\n")) << text;
  EXPECT_EQ("v", TIniFile(path).ReadString("S", "K", ""));
}

TEST_F(IniFileTest, NamesAreFoundWithoutRegardToCase) {
  WriteText("[File Open]\nSort_By=4\n[Caf\xC9]\n\xC9t\xC9=1\n");
  TIniFile ini(path);
  struct Case {
    const char* section;
    const char* key;
  } cases[] = {{"File Open", "Sort_By"},
               {"FILE OPEN", "sort_by"},
               {"file open", "SORT_BY"},
               {" File Open ", "Sort_By "}};
  for (const Case& c : cases) {
    EXPECT_EQ(4, ini.ReadInteger(c.section, c.key, 0)) << c.section << "/" << c.key;
    EXPECT_TRUE(ini.ValueExists(c.section, c.key)) << c.section << "/" << c.key;
    EXPECT_TRUE(ini.SectionExists(c.section)) << c.section;
  }
  EXPECT_EQ(1, ini.ReadInteger("caf\xE9", "\xE9t\xE9", 0));  // é and É are one letter

  ini.WriteInteger("FILE OPEN", "SORT_BY", 7);  // replaces, never adds a second key
  EXPECT_EQ(1u, ini.ReadSection("file open").size());
  EXPECT_EQ(7, ini.ReadInteger("File Open", "Sort_By", 0));
  ini.DeleteKey("file open", "sort_by");
  EXPECT_FALSE(ini.ValueExists("File Open", "Sort_By"));
  ini.EraseSection("CAF\xC9");
  EXPECT_FALSE(ini.SectionExists("Caf\xC9"));
}

TEST_F(IniFileTest, MissingAndMalformedValuesReadAsTheDefault) {
  WriteText(
      "[N]\nPlain=42\nBlanks=  42  \nHex=0x1F\nDollar=$ff\nMinus=-7\nPlus=+3\nTrailing=12abc\n"
      "Fraction=1.5\nEmpty=\nHuge=99999999999\nSign=-\nWord=yes\n"
      "[B]\nZero=0\nTwo=2\nMinusOne=-1\nYes=yes\nEmpty=\n");
  TIniFile ini(path);
  struct Int {
    const char* key;
    int want;
  } ints[] = {{"Plain", 42}, {"Blanks", 42},  {"Hex", 31},     {"Dollar", 255}, {"Minus", -7},
              {"Plus", 3},   {"Trailing", 9}, {"Fraction", 9}, {"Empty", 9},    {"Huge", 9},
              {"Sign", 9},   {"Word", 9},     {"Missing", 9}};
  for (const Int& c : ints) EXPECT_EQ(c.want, ini.ReadInteger("N", c.key, 9)) << c.key;
  EXPECT_EQ(9, ini.ReadInteger("No Such Section", "Plain", 9));

  struct Bool {
    const char* key;
    bool def;
    bool want;
  } bools[] = {{"Zero", true, false},   {"Two", false, true},     {"MinusOne", false, true},
               {"Yes", false, false},   {"Yes", true, true},      {"Empty", true, true},
               {"Missing", true, true}, {"Missing", false, false}};
  for (const Bool& c : bools) EXPECT_EQ(c.want, ini.ReadBool("B", c.key, c.def)) << c.key;

  // An empty value is a value; only a missing key takes the default text.
  EXPECT_EQ("", ini.ReadString("N", "Empty", "def"));
  EXPECT_EQ("def", ini.ReadString("N", "Missing", "def"));
  EXPECT_EQ("def", TIniFile(folder / "none.ini").ReadString("N", "Plain", "def"));
}

TEST_F(IniFileTest, ALineBreakCannotPlantAKey) {
  TIniFile ini(path);
  ini.WriteString("S", "K", "a\r\n[Security]\nMaster Password=x");
  ASSERT_EQ(0, ini.UpdateFile());
  TIniFile back(path);
  EXPECT_EQ("a  [Security] Master Password=x", back.ReadString("S", "K", ""));
  EXPECT_FALSE(back.SectionExists("Security"));
}

TEST_F(IniFileTest, UpdateFileReplacesTheFileWhole) {
  WriteText("[S]\nK=old\n");
  ::chmod(path.c_str(), 0640);
  TIniFile ini(path);
  ini.WriteString("S", "K", "new");
  ASSERT_EQ(0, ini.UpdateFile());
  EXPECT_EQ("new", TIniFile(path).ReadString("S", "K", ""));
  struct stat st {};
  ASSERT_EQ(0, ::stat(path.c_str(), &st));
  EXPECT_EQ(0640u, st.st_mode & 0777u);
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  EXPECT_EQ(std::vector<std::string>{"settings.ini"}, names);  // no temporary left behind

  TIniFile nowhere(folder / "missing folder" / "x.ini");
  nowhere.WriteString("S", "K", "v");
  EXPECT_EQ(-1, nowhere.UpdateFile());
}

// A program killed while it replaced the file left its new text beside it: removed,
// unlike the copy another program is writing right now and every other file.
TEST_F(IniFileTest, CopiesLeftByKilledProgramsAreRemoved) {
  WriteText("[S]\nK=old\n");
  ASSERT_EQ(1, test::RunKilledAfter(1, [&] {
              TSaveGuard change(folder / "settings.jnl");
              TIniFile ini(path);
              ini.WriteString("S", "K", "new");
              return ini.UpdateFile();
            }));
  fs::remove(folder / "settings.jnl");
  auto names = [&] {
    std::vector<std::string> out;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
      out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<std::string> left = names();
  ASSERT_EQ(2u, left.size());
  EXPECT_EQ(0u, left[0].rfind(".settings.ini.tmp", 0));
  std::ofstream(folder / ".settings.ini.tmp1-0") << "being written";
  std::ofstream(folder / ".other.ini.tmp1-0") << "another file's";
  test::OtherProgram writing(folder / ".settings.ini.tmp1-0", 1);
  ASSERT_TRUE(writing.Holding());
  RemoveIniLeftovers(path);
  EXPECT_EQ((std::vector<std::string>{".other.ini.tmp1-0", ".settings.ini.tmp1-0", "settings.ini"}),
            names());
  EXPECT_EQ("old", TIniFile(path).ReadString("S", "K", ""));
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverReplaced) {
  fs::create_directory(path);  // a folder where the file should be
  TIniFile ini(path);
  ini.WriteString("S", "K", "v");
  EXPECT_EQ(-1, ini.UpdateFile());
  EXPECT_TRUE(fs::is_directory(path));
}

}  // namespace
}  // namespace nrx

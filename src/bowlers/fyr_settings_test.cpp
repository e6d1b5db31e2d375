#include "bowlers/fyr_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "foundation/program_globals.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

std::string FileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(FyrSettingsTest, AMissingFileGivesTheEmbeddedDatabaseInTheProgramFolder) {
  test::TempFolder folder;
  Program().ProgramFolder = folder.Path();
  const TFyrSettings s = ReadFyrSettings(FyrSettingsFile());
  EXPECT_EQ(folder.Path() / "fyrbase.ini", FyrSettingsFile());
  EXPECT_TRUE(s.Enabled);
  EXPECT_EQ(TFyrEngine::SQLite, s.Engine);
  EXPECT_EQ(folder.Path() / "fyrbase.db", FyrDatabasePath(s));
  EXPECT_EQ(5, s.KeepAliveMinutes);
  Program() = TProgramGlobals{};
}

TEST(FyrSettingsTest, TheFileNamesTheServerAndNeverKeepsAPassword) {
  test::TempFolder folder;
  Program().ProgramFolder = folder.Path();
  const std::filesystem::path file = folder.Write(
      "fyrbase.ini",
      "[Fyrbase]\r\nEnabled=1\r\nEngine=PostgreSQL\r\nHost=db.example.org\r\nPort=6543\r\n"
      "Database=league data\r\nUser=secretary\r\nPassword=hunter2\r\nKeep Alive Minutes=0\r\n"
      "Database File=data\\shared.db\r\n");
  TFyrSettings s = ReadFyrSettings(file);
  EXPECT_EQ(TFyrEngine::PostgreSQL, s.Engine);
  EXPECT_EQ("db.example.org", s.Host);
  EXPECT_EQ(6543, s.Port);
  EXPECT_EQ("league data", s.DatabaseName);
  EXPECT_EQ("secretary", s.User);
  EXPECT_EQ(0, s.KeepAliveMinutes);
  EXPECT_EQ(folder.Path() / "data" / "shared.db", FyrDatabasePath(s)) << "a Windows separator";

  s.Port = 5433;
  ASSERT_EQ(0, WriteFyrSettings(file, s));
  const std::string text = FileText(file);
  EXPECT_EQ(std::string::npos, text.find("hunter2")) << text;
  EXPECT_EQ(std::string::npos, text.find("Password")) << text;
  EXPECT_EQ(5433, ReadFyrSettings(file).Port);
  Program() = TProgramGlobals{};
}

TEST(FyrSettingsTest, ValuesOutOfRangeReadAsTheDefaults) {
  test::TempFolder folder;
  const std::filesystem::path file = folder.Write(
      "fyrbase.ini", "[Fyrbase]\r\nEngine=oracle\r\nPort=70000\r\nKeep Alive Minutes=-3\r\n");
  const TFyrSettings s = ReadFyrSettings(file);
  EXPECT_EQ(TFyrEngine::SQLite, s.Engine);
  EXPECT_EQ(5432, s.Port);
  EXPECT_EQ(5, s.KeepAliveMinutes);
}

}  // namespace
}  // namespace nrx

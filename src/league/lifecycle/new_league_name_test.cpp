#include "league/lifecycle/new_league_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

TEST(NewLeagueNameTest, TypingKeepsOnlySafeCharactersUpToTheLimit) {
  struct Case {
    const char* typed;
    int limit;
    std::string kept;
  } cases[] = {
      {"my league", 30, "my_league"},  {"a-b", 30, "a-b"},
      {"../etc/x.nxr", 30, "etcxnxr"}, {"C:\\leagues\\*", 30, "Cleagues"},
      {"abcdefghij", 8, "abcdefgh"},   {"abcdefghij", 30, "abcdefghij"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.kept, FilterTypedLeagueName(c.typed, c.limit)) << c.typed;
}

TEST(NewLeagueNameTest, ShortNamesForScoringSystemsThatNeedThem) {
  struct Case {
    int system;
    bool setting;
    int limit;
  } cases[] = {{0, false, 30}, {1, false, 30}, {2, false, 8},  {3, false, 8}, {4, false, 8},
               {5, false, 30}, {7, false, 8},  {8, false, 30}, {0, true, 8}};
  for (const Case& c : cases)
    EXPECT_EQ(c.limit, NewLeagueNameLimit(c.system, c.setting))
        << "system " << c.system << " setting " << c.setting;
}

TEST(NewLeagueNameTest, StemDropsTheExtensionAndUnsafeCharacters) {
  struct Case {
    const char* name;
    std::string stem;
  } cases[] = {{"x.nxr", "x"}, {"  SUNMIX04 ", "SUNMIX04"}, {"a.b/c", "abc"}, {"***", ""}};
  for (const Case& c : cases) EXPECT_EQ(c.stem, NewLeagueStem(c.name)) << c.name;
}

class NewLeagueNameFolderTest : public test::PortsTest {
 protected:
  test::TempFolder folder;
};

TEST_F(NewLeagueNameFolderTest, ProposesTheFirstNameFreeInBothFolders) {
  const fs::path program = folder.Path() / "program";
  const fs::path leagues = folder.Path() / "leagues";
  folder.Write("program/NRX_1.nxr");
  folder.Write("leagues/nrx_2.NXR");
  EXPECT_EQ("NRX_3", ProposeNewLeagueName(program, leagues));
  EXPECT_EQ("NRX_2", ProposeNewLeagueName(program, folder.Path() / "elsewhere"));
}

TEST_F(NewLeagueNameFolderTest, RefusesANameWhoseRulesFileExists) {
  const fs::path deep = folder.Path() / std::string(60, 'd');
  folder.Write(std::string(60, 'd') + "/League.NXR");
  struct Case {
    const char* name;
    NewLeagueNameCheck result;
    const char* message;
  } cases[] = {
      {"league", kNewNameTaken, "The file \"LEAGUE\" already exists. Enter a different file name."},
      {"league.nxr", kNewNameTaken,
       "The file \"LEAGUE\" already exists. Enter a different file name."},
      {"league2", kNewNameFree, nullptr},
      {"*.*", kNewNameEmpty, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.result, CheckNewLeagueName(deep, c.name)) << c.name;
    if (c.message)
      ExpectMessages({c.message});
    else
      ExpectNoMessages();
  }
}

}  // namespace
}  // namespace nrx

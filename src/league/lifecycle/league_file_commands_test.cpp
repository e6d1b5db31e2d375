#include "league/lifecycle/league_file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "foundation/wait_window.h"
#include "league/records/rules_record.h"
#include "support/league_test_support.h"
#include "support/scripted_passwords.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

struct TTestLeague {
  std::string File;
  std::string Name;
  std::string Password;
};

class LeagueFileCommandsTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    SetPasswordPort(&passwords);
    ResetStatusWindow();
    Program().CurrentFolder = folder.Path();
  }
  void TearDown() override {
    EXPECT_EQ(0u, passwords.UnusedAnswers());
    SetPasswordPort(nullptr);
    ResetStatusWindow();
    LeagueTest::TearDown();
  }

  void WriteLeague(const fs::path& where, const TTestLeague& l) {
    TLeagueRules r;
    SetDefaultLeagueRules(r);
    r.Set(rules::LeagueName, l.Name);
    r.Set(rules::LeaguePassword, l.Password);
    r.Set(rules::PasswordHint, std::string("the usual"));
    r.Set(rules::CheckWord, Checksum16(r.data(), 8190));
    fs::create_directories(where);
    Put(where / (l.File + ".nxr"), {r.bytes.begin(), r.bytes.end()});
  }

  // The folder's leagues in the list, every one selected.
  std::vector<bool> ListFolder() {
    FillLeagueListFromFolder(list, state, folder.Path(),
                             LeagueFolderListing(folder.Path(), "*.nxr"), kNow);
    return std::vector<bool>(static_cast<std::size_t>(list.Count()), true);
  }

  bool Exists(const std::string& name) const { return fs::exists(folder.Path() / name); }

  static std::string Question(const std::string& title) {
    return "Are you sure that you want to delete the league\r\ncalled: \"" + title + "\"";
  }

  TLeagueFileView View() { return {list, state, searchResult}; }

  test::ScriptedPasswords passwords;
  TLeagueList list;
  TLeagueListState state;
  std::vector<fs::path> searchResult;
};

TEST_F(LeagueFileCommandsTest, DeletesSelectedLeaguesInListOrderAndOnlyTheirOwnFiles) {
  for (const TTestLeague& l :
       {TTestLeague{"ALPHA", "Alpha League", ""}, TTestLeague{"BRAVO", "Bravo League", ""},
        TTestLeague{"CHARLIE", "Charlie League", ""}})
    WriteLeague(folder.Path(), l);
  folder.Write("ALPHA.ini");
  folder.Write("ALPHA__ss0001.png");
  // Another league whose name starts like ALPHA's suffixed files.
  WriteLeague(folder.Path(), {"ALPHA__2", "Alpha Two", ""});
  folder.Write("ALPHA__2.ini");
  folder.Write("ALPHABET.txt");
  std::vector<bool> selected = ListFolder();
  ASSERT_EQ(4u, selected.size());
  selected[1] = false;  // ALPHA__2, listed after ALPHA by its title

  for (int i = 0; i < 3; ++i) {
    messages.Answer(kResultYes);
    messages.Answer(kResultOk);  // the "deleted" notice
  }
  DeleteSelectedLeagues(View(), selected, true);

  ExpectMessages({Question("Alpha League"), "ALPHA  has been deleted!", Question("Bravo League"),
                  "BRAVO  has been deleted!", Question("Charlie League"),
                  "CHARLIE  has been deleted!"});
  for (const char* gone :
       {"ALPHA.nxr", "ALPHA.ini", "ALPHA__ss0001.png", "BRAVO.nxr", "CHARLIE.nxr"})
    EXPECT_FALSE(Exists(gone)) << gone;
  for (const char* kept : {"ALPHA__2.nxr", "ALPHA__2.ini", "ALPHABET.txt"})
    EXPECT_TRUE(Exists(kept)) << kept;
  ASSERT_EQ(1, list.Count());
  EXPECT_EQ("Alpha Two", list.Stored(0).Field(kListTitle));
}

TEST_F(LeagueFileCommandsTest, RefusedPasswordAsksAboutTheSameLeagueAgainUntilNo) {
  WriteLeague(folder.Path(), {"ALPHA", "Alpha League", "secret"});
  WriteLeague(folder.Path(), {"BRAVO", "Bravo League", ""});
  std::vector<bool> selected = ListFolder();

  messages.Answer(kResultYes);
  passwords.Cancel();
  messages.Answer(kResultNo);  // the same league offered again
  messages.Answer(kResultYes);
  DeleteSelectedLeagues(View(), selected, true);

  ExpectMessages({Question("Alpha League"), Question("Alpha League"), Question("Bravo League"),
                  "BRAVO  has been deleted!"});
  EXPECT_EQ(1u, passwords.Asked().size());
  EXPECT_TRUE(Exists("ALPHA.nxr"));
  EXPECT_FALSE(Exists("BRAVO.nxr"));
}

TEST_F(LeagueFileCommandsTest, GivenPasswordDeletesAndPartialDeleteIsReported) {
  WriteLeague(folder.Path(), {"ALPHA", "Alpha League", "secret"});
  // A folder among the league's names cannot be deleted as a file.
  fs::create_directories(folder.Path() / "ALPHA.zzz");
  folder.Write("ALPHA.zzz/inside.txt");
  ListFolder();

  messages.Answer(kResultYes);
  passwords.Enter("SECRET");
  EXPECT_TRUE(DeleteListedLeague(View(), 0));

  ExpectMessages({Question("Alpha League"),
                  "Unable to delete file: " + (folder.Path() / "ALPHA.zzz").string() +
                      "\r\nThis file is being used by another application or is write protected.",
                  "ALPHA  was not entirely deleted. There were problems deleting some of the "
                  "files. Some files are still there."});
  EXPECT_FALSE(Exists("ALPHA.nxr"));
  EXPECT_TRUE(Exists("ALPHA.zzz/inside.txt"));
  EXPECT_EQ(0, list.Count());
}

TEST_F(LeagueFileCommandsTest, AnsweringNoDeletesNothing) {
  WriteLeague(folder.Path(), {"ALPHA", "Alpha League", ""});
  ListFolder();
  messages.Answer(kResultNo);
  EXPECT_FALSE(DeleteListedLeague(View(), 0));
  ExpectMessages({Question("Alpha League")});
  EXPECT_TRUE(Exists("ALPHA.nxr"));
  EXPECT_EQ(1, list.Count());
}

TEST(ProposedCopyNameTest, FollowsTheEightCharacterSetting) {
  const struct {
    const char* stem;
    bool limit;
    const char* proposed;
  } kCases[] = {
      {"SUNMIX04", false, "Copy_of_SUNMIX04"},
      {"SUNMIX04", true, "SUNMIX04"},
      {"TUESDAYNIGHT", true, "TUESDAYN"},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(c.proposed, ProposedCopyName(c.stem, c.limit)) << c.stem << " " << c.limit;
}

TEST_F(LeagueFileCommandsTest, CopyTakesATypedNameAsASafeStem) {
  WriteLeague(folder.Path(), {"SUNMIX04", "Sunday Mixed", ""});
  folder.Write("SUNMIX04__ss0001.png");
  const fs::path target = folder.Path() / "leagues";
  fs::create_directories(target);
  Program().LeagueFolder = target;
  ListFolder();

  messages.Answer(kResultYes);
  std::string offered;
  EXPECT_TRUE(CopyListedLeague(View(), 0, false, [&](std::string& name) {
    offered = name;
    name = "../my copy";
    return true;
  }));

  EXPECT_EQ("Copy_of_SUNMIX04", offered);
  ExpectMessages(
      {"This will COPY the league and RENAME the COPY to a different file name.\r\n"
       "\r\n  >>>---> Do you wish to continue?",
       "League copied to \"my_copy\"!\r\nYou should verify that the copy of the league "
       "is valid before you ever delete the original league."});
  EXPECT_TRUE(fs::exists(target / "my_copy.nxr"));
  EXPECT_TRUE(fs::exists(target / "my_copy__ss0001.png"));
  EXPECT_FALSE(fs::exists(folder.Path() / "my_copy.nxr"));
}

TEST_F(LeagueFileCommandsTest, CopyDeclinedOrNamelessCopiesNothing) {
  WriteLeague(folder.Path(), {"SUNMIX04", "Sunday Mixed", ""});
  ListFolder();
  messages.Answer(kResultNo);
  EXPECT_FALSE(CopyListedLeague(View(), 0, false, [](std::string&) {
    ADD_FAILURE() << "name asked after No";
    return false;
  }));
  messages.Answer(kResultYes);
  EXPECT_FALSE(CopyListedLeague(View(), 0, false, [](std::string&) { return false; }));
  EXPECT_EQ(2u, messages.Take().size());
  EXPECT_EQ(1u, LeagueFolderListing(folder.Path(), "*.nxr").size());
}

class LeagueSearchTest : public LeagueFileCommandsTest {
 protected:
  std::vector<std::string> Relative(const std::vector<fs::path>& found) const {
    std::vector<std::string> out;
    for (const fs::path& p : found) out.push_back(p.lexically_relative(folder.Path()).string());
    return out;
  }
};

TEST_F(LeagueSearchTest, FindsNestedLeaguesAndSearchesALinkedFolderOnce) {
  folder.Write("tree/TOP.nxr");
  folder.Write("tree/a/MID.NXR");
  folder.Write("tree/a/b/DEEP.nxr");
  folder.Write("tree/a/b/notes.txt");
  folder.Write("tree/a/OLD.lg9");
  folder.Write("tree/.hidden/HID.nxr");
  // A link back up the tree and one to a folder already searched.
  fs::create_directory_symlink(folder.Path() / "tree", folder.Path() / "tree/a/b/up");
  fs::create_directory_symlink(folder.Path() / "tree/a", folder.Path() / "tree/also_a");

  const std::vector<fs::path> found = SearchForLeagues(folder.Path() / "tree", false, {});

  EXPECT_EQ((std::vector<std::string>{"tree/.hidden/HID.nxr", "tree/TOP.nxr", "tree/a/MID.NXR",
                                      "tree/a/b/DEEP.nxr"}),
            Relative(found));
  ExpectNoMessages();

  EXPECT_EQ(std::vector<std::string>{"tree/a/OLD.lg9"},
            Relative(SearchForLeagues(folder.Path() / "tree", true, {})));
}

TEST_F(LeagueSearchTest, LetsMessagesRunEverySixteenFoldersAndKeepsWhatACancelFound) {
  // The start folder and 20 sub-folders, one league in each sub-folder.
  for (int i = 1; i <= 20; ++i) {
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    folder.Write("s" + n + "/L" + n + ".nxr");
  }
  int pumps = 0;
  std::vector<fs::path> paths;
  bool cancelled = true;
  int files = 0, folders = 0;
  SearchLeagueFiles(paths, folder.Path(), "*.nxr", cancelled, files, folders, [&] { ++pumps; });
  CloseStatusWindow();
  EXPECT_EQ(1, pumps);  // after the 16th folder only
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(20, files);
  EXPECT_EQ(21, folders);

  // Cancel pressed while the messages run after the 16th folder (sub-folder 15).
  const std::vector<fs::path> found =
      SearchForLeagues(folder.Path(), false, [] { CancelStatusWindow(); });
  ExpectMessages({"User Canceled search"});
  ASSERT_EQ(15u, found.size());
  EXPECT_EQ("s15/L15.nxr", found.back().lexically_relative(folder.Path()).string());
}

TEST(DriveRootTest, IsTheRootOfTheFoldersDrive) {
  const struct {
    const char* folder;
    const char* root;
  } kCases[] = {
      {"/home/league/files", "/"},
      {"C:\\Leagues\\2004", "C:\\"},
      {"relative/folder", "/"},
  };
  for (const auto& c : kCases) EXPECT_EQ(fs::path(c.root), DriveRoot(c.folder)) << c.folder;
}

}  // namespace
}  // namespace nrx

// The backups the user places and the restores, through the scripted file dialog,
// folder picker, messages and password window.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "foundation/ini_file.h"
#include "foundation/program_globals.h"
#include "foundation/save_guard.h"
#include "foundation/text_case.h"
#include "internet/league_backup.h"
#include "internet/restore_backup.h"
#include "internet/zip_archive.h"
#include "internet/zip_test_tools.h"
#include "league/lifecycle/league_access.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"
#include "settings/program_settings.h"
#include "support/four_team_league.h"
#include "support/kill_points.h"
#include "support/scripted_folder_picker.h"
#include "support/scripted_messages.h"
#include "support/scripted_passwords.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHardDrive =
    "A Back-up saved to the hard drive may be useless if the drive becomes damaged or erased. "
    "Save back-ups on CD, DVD, floppy or other removable media for extra data protection.";

std::string Success(const fs::path& archive) {
  return archive.stem().string() + " has been successfully backed up to " + archive.string();
}

class InteractiveBackupTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    SetDefaultOwnerRecord(OwnerRecord());
    TProgramGlobals& g = Program();
    g.ProgramFolder = base.Path() / "program";
    fs::create_directories(g.ProgramFolder / "Backup");
    source = base.Path() / "league";
    for (const char* name : {"ALLEY.nxr", "ALLEY.nxt", "_scratch.tmp"})
      base.Write(fs::path("league") / name, name);
    g.CurrentFolder = source;
    ProgramSettings().LastBackupDirectory.clear();
  }

  int Backup(const fs::path& destination) {
    return BackupFiles(source, "ALLEY.*", "ALLEY__Data_thru_Wk_3", destination, false);
  }

  test::TempFolder base;
  test::TempFolder elsewhere;
  fs::path source;
  test::ScriptedFileDialogs dialogs;
};

TEST_F(InteractiveBackupTest, TheSourceFolderIsRefusedWhateverItsCaseOrPunctuation) {
  for (const char* same : {"league", "LEAGUE", "le.ague", "League-"}) {
    SCOPED_TRACE(same);
    dialogs.requests.clear();
    dialogs.Choose(base.Path() / same / "ALLEY__Data_thru_Wk_3.zip");
    dialogs.Cancel();
    EXPECT_EQ(Backup(elsewhere.Path()), -1);
    ExpectMessages({kHardDrive,
                    "You are not allowed to place the backup file (.ZIP file) in the same place "
                    "as the files you are backing up. Select a different location.",
                    kHardDrive});
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].Folder, elsewhere.Path());
    EXPECT_EQ(dialogs.requests[0].FileName, "ALLEY__Data_thru_Wk_3.zip");
    EXPECT_EQ(dialogs.requests[0].Title, "Select Backup Directory");
    EXPECT_EQ(dialogs.requests[1].Folder, Program().ProgramFolder / "Backup");
    EXPECT_FALSE(fs::exists(base.Path() / same / "ALLEY__Data_thru_Wk_3.zip"));
    EXPECT_TRUE(Program().LastOutputFile.empty());
  }
}

TEST_F(InteractiveBackupTest, NoToOverwritingReopensTheDialog) {
  const fs::path old = elsewhere.Write("old.zip", "keep me");
  dialogs.Choose(old);
  messages.Answer(kResultOk);
  messages.Answer(kResultNo);
  messages.Answer(kResultOk);
  dialogs.Choose(elsewhere.Path() / "new.zip");
  ASSERT_EQ(Backup(elsewhere.Path()), 0);
  ExpectMessages({kHardDrive,
                  "A backup file currently exists with the same name. Are you sure you want to "
                  "overwrite this backup file?",
                  kHardDrive, Success(elsewhere.Path() / "new.zip")});
  EXPECT_EQ(test::ReadWholeFile(old), "keep me");
  EXPECT_EQ(Program().LastOutputFile, elsewhere.Path() / "new.zip");
  TZipListing listing;
  std::string error;
  ASSERT_TRUE(ListZipArchive(elsewhere.Path() / "new.zip", listing, error)) << error;
  EXPECT_EQ(listing.Names, (std::vector<std::string>{"ALLEY.nxr", "ALLEY.nxt"}));
  EXPECT_FALSE(fs::exists(source / "_scratch.tmp"));
}

TEST_F(InteractiveBackupTest, AHardDriveDestinationRemindsEverySecondTime) {
  ProgramSettings().LastBackupDirectory = elsewhere.Path();
  const bool reminded[] = {true, false, true, false};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const fs::path archive = elsewhere.Path() / ("b" + std::to_string(i) + ".zip");
    dialogs.Choose(archive);
    ASSERT_EQ(Backup({}), 0);
    if (reminded[i])
      ExpectMessages({kHardDrive, Success(archive)});
    else
      ExpectMessages({Success(archive)});
  }
  const TIniFile ini(ProgramIniPath());
  EXPECT_EQ(ini.ReadString("Backup", "Last_Backup_Location", ""), elsewhere.Path().string());
}

TEST_F(InteractiveBackupTest, TheCloseBacksUpOnlyWhenTheReminderIsOn) {
  ProgramSettings().LastBackupDirectory = elsewhere.Path();
  ProgramSettings().BackupReminder = false;
  EXPECT_EQ(BackupLeagueAtClose(source / "ALLEY", 4), -1);
  EXPECT_TRUE(dialogs.requests.empty());
  ExpectNoMessages();

  ProgramSettings().BackupReminder = true;
  dialogs.Choose(elsewhere.Path() / "ALLEY__Data_thru_Wk_4.zip");
  ASSERT_EQ(BackupLeagueAtClose(source / "ALLEY", 4), 0);
  EXPECT_EQ(dialogs.requests.at(0).FileName, "ALLEY__Data_thru_Wk_4.zip");
  messages.Take();
  EXPECT_TRUE(fs::exists(elsewhere.Path() / "ALLEY__Data_thru_Wk_4.zip"));
}

// A league with a password, its backup, and its files changed since.
class RestoreTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    SetPasswordPort(&passwords);
    CreateFourTeamLeague("ALLEY");
    OpenLeague().Rules.Set(rules::LeaguePassword, "SECRET");
    OpenLeague().Rules.Set(rules::PasswordHint, "the usual");
    Close_League();
    ClearOpenLeague();
    ASSERT_EQ(BackupFilesQuietly(folder.Path(), "ALLEY.*", "ALLEY__Data_thru_Wk_1", store.Path()),
              0);
    archive = Program().LastOutputFile;
    TZipListing listing;
    std::string error;
    ASSERT_TRUE(ListZipArchive(archive, listing, error)) << error;
    first = listing.Names.at(0);
    for (const std::string& name : listing.Names)
      if (fs::path(name).extension() != ".nxr")
        original[name] = test::ReadWholeFile(folder.Path() / name);
    ASSERT_GE(original.size(), 2u);
    Change();
    Program().CurrentFolder = folder.Path();
  }
  void TearDown() override {
    SetPasswordPort(nullptr);
    FourTeamLeagueTest::TearDown();
  }

  void Change() {
    for (const auto& [name, bytes] : original) folder.Write(name, "changed " + name);
  }
  // 1 every file as backed up, 0 every file as changed, -1 a mixture.
  int State() const {
    int restored = 0, changed = 0;
    for (const auto& [name, bytes] : original) {
      const std::string now = test::ReadWholeFile(folder.Path() / name);
      restored += now == bytes;
      changed += now == "changed " + name;
    }
    const int all = static_cast<int>(original.size());
    return restored == all ? 1 : changed == all ? 0 : -1;
  }
  void Pick() {
    dialogs.Choose(archive);
    picker.Choose(folder.Path());
  }
  std::string Replace(const std::string& name) const {
    return "The file \"" + name + "\" already exists. Do you want to replace this file?";
  }
  std::string Restored() const {
    return archive.string() + " has been successfully restored to " +
           WithSeparator(folder.Path()).string();
  }
  static fs::path WithSeparator(const fs::path& p) { return p / ""; }

  test::TempFolder store;
  fs::path archive;
  std::map<std::string, std::string> original;
  std::string first;  // the archive's first file
  test::ScriptedFileDialogs dialogs;
  test::ScriptedFolderPicker picker;
  test::ScriptedPasswords passwords;
};

TEST_F(RestoreTest, ARefusedPasswordRestoresNothing) {
  Pick();
  passwords.Cancel();
  EXPECT_EQ(RestoreBackup(folder.Path()), -1);
  messages.Take();
  EXPECT_EQ(State(), 0);
  EXPECT_EQ(dialogs.requests.at(0).Title, "Select File to Restore");
  EXPECT_EQ(picker.requests.at(0).Caption, "Select location to restore files");
}

TEST_F(RestoreTest, AllReplacesEveryFileWithoutAskingAgain) {
  Pick();
  passwords.Enter("SECRET");
  messages.Answer(kResultAll);
  ASSERT_EQ(RestoreBackup(folder.Path()), 0);
  const std::vector<TDialogRequest> shown = messages.Take();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Message, Replace(first));
  EXPECT_EQ(shown[0].Flags, kBtnYes | kBtnNo | kBtnAll | kBtnAbort);
  EXPECT_EQ(shown[1].Message, Restored());
  EXPECT_EQ(State(), 1);
  EXPECT_FALSE(fs::exists(folder.Path() / "ALLEY.jnl"));
}

TEST_F(RestoreTest, AbortPutsBackWhatWasAlreadyReplaced) {
  Pick();
  passwords.Enter("SECRET");
  messages.Answer(kResultYes);
  messages.Answer(kResultYes);
  messages.Answer(kResultAbort);
  EXPECT_EQ(RestoreBackup(folder.Path()), -1);
  messages.Take();
  EXPECT_EQ(State(), 0);
  EXPECT_FALSE(fs::exists(folder.Path() / "ALLEY.jnl"));
}

TEST_F(RestoreTest, AKilledRestoreIsPutBackWhole) {
  const fs::path journal = folder.Path() / kFolderJournalName;
  int killed = 0;
  for (int n = 1; n < 200; ++n) {
    Change();
    Pick();
    passwords.Enter("SECRET");
    messages.Answer(kResultAll);
    const int run = test::RunKilledAfter(n, [] { return RestoreBackup(Program().CurrentFolder); });
    // The child used the answers; the parent's copies are dropped.
    fs::path unused;
    dialogs.Run({}, unused);
    picker.Pick({}, unused);
    passwords.Reset();
    messages.Reset();
    ASSERT_GE(run, 0);
    if (run == 0) {
      EXPECT_EQ(State(), 1);
      break;
    }
    ++killed;
    if (fs::exists(journal)) {
      EXPECT_GE(RecoverSaveGuard(journal), 0);
    }
    messages.Reset();
    EXPECT_NE(State(), -1) << "killed after write " << n;
  }
  EXPECT_GT(killed, 2);
}

TEST_F(RestoreTest, AChangeLeftUnfinishedIsPutBackBeforeTheNextRestore) {
  Pick();
  passwords.Enter("SECRET");
  messages.Answer(kResultAll);
  ASSERT_EQ(1, test::RunKilledAfter(3, [] { return RestoreBackup(Program().CurrentFolder); }));
  ASSERT_TRUE(fs::exists(folder.Path() / kFolderJournalName));
  // It may hold the old bytes of a credentials file.
  EXPECT_EQ(fs::status(folder.Path() / kFolderJournalName).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  messages.Reset();
  passwords.Reset();

  // The file and folder the child took are still queued here.
  passwords.Enter("SECRET");
  messages.Answer(kResultOk);  // the league put back
  messages.Answer(kResultAll);
  ASSERT_EQ(RestoreBackup(folder.Path()), 0);
  const std::vector<TDialogRequest> shown = messages.Take();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(std::string(kFolderPutBack), shown.front().Message);
  EXPECT_EQ(State(), 1);
  EXPECT_FALSE(fs::exists(folder.Path() / kFolderJournalName));
}

// The files of the folder, names and contents.
std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) files[e.path().filename().string()] = test::ReadWholeFile(e.path());
  return files;
}

TEST_F(RestoreTest, AnArchiveThatCannotBeWrittenSafelyIsRefusedWholeAndChangesNothing) {
  // Each archive starts with a good file of the league, so nothing may be written first.
  const std::string kept = original.begin()->first;
  const std::string bytes = original.begin()->second;
  auto raw = [&](const char* name, std::vector<std::pair<std::string, std::string>> files,
                 std::vector<std::string> links = {}) {
    files.insert(files.begin(), {kept, bytes});
    test::WriteRawArchive(store.Path() / name, files, links);
    return store.Path() / name;
  };
  const fs::path source = store.Write(kept, bytes);
  TZipOptions locked;
  locked.Password = "pw";
  std::string error;
  const fs::path encrypted = store.Path() / "locked.zip";
  ASSERT_EQ(WriteZipArchive(encrypted, {{kept, source}}, locked, error), 0) << error;
  const fs::path empty =
      store.Write("empty.zip", std::string("PK\x05\x06", 4) + std::string(18, '\0'));
  // A bomb: an entry that unpacks to 2 GiB.
  const fs::path bomb = raw("bomb.zip", {{"ALLEY.big", std::string(1 << 20, '\0')}});
  test::PatchCentralEntry(bomb, "ALLEY.big", 24, 0x80000000u);

  const std::vector<std::pair<fs::path, std::string>> cases = {
      {raw("parent.zip", {{"../ESCAPED.txt", "x"}}), "\"../ESCAPED.txt\" would be written outside"},
      {raw("absolute.zip", {{"/tmp/ABSOLUTE.txt", "x"}}), "\"/tmp/ABSOLUTE.txt\" would be written"},
      {raw("link.zip", {}, {"LINKED.txt"}), "\"LINKED.txt\" is a link"},
      {encrypted, "is protected by a password"},
      {empty, "it holds no files"},
      {bomb, "\"ALLEY.big\" is larger than any league file"}};
  for (const auto& [crafted, told] : cases) {
    SCOPED_TRACE(crafted.filename().string());
    Change();
    const auto before = FolderFiles(folder.Path());
    archive = crafted;
    Pick();
    messages.Answer(kResultAll);
    EXPECT_EQ(RestoreBackup(folder.Path()), -1);
    const std::vector<TDialogRequest> shown = messages.Take();
    messages.Reset();
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.front().Message.find(told), std::string::npos) << shown.front().Message;
    EXPECT_NE(shown.front().Message.find("Nothing has been changed."), std::string::npos);
    EXPECT_EQ(FolderFiles(folder.Path()), before);
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "ESCAPED.txt"));
  }
}

TEST_F(RestoreTest, NamesInAnotherCaseReplaceTheLeaguesFiles) {
  std::vector<std::pair<std::string, std::string>> upper;
  for (const auto& [name, bytes] : original) upper.emplace_back(UpperCaseText(name), bytes);
  upper.emplace_back("ALLEY.NXR", test::ReadWholeFile(folder.Path() / "ALLEY.nxr"));
  archive = store.Path() / "FRIDAY.ZIP";
  test::WriteRawArchive(archive, upper);
  const std::size_t count = FolderFiles(folder.Path()).size();
  Pick();
  passwords.Enter("SECRET");
  messages.Answer(kResultAll);
  ASSERT_EQ(RestoreBackup(folder.Path()), 0);
  messages.Take();
  EXPECT_EQ(passwords.Asked().size(), 1u);  // the league there is the one replaced
  EXPECT_EQ(State(), 1);
  EXPECT_EQ(FolderFiles(folder.Path()).size(), count);

  // Into an empty folder the league's files take the names it is opened by.
  test::TempFolder empty;
  Program().CurrentFolder = empty.Path();
  dialogs.Choose(archive);
  picker.Choose(empty.Path());
  ASSERT_EQ(RestoreBackup(empty.Path()), 0);
  messages.Take();
  for (const auto& [name, bytes] : original)
    EXPECT_EQ(test::ReadWholeFile(empty.Path() / name), bytes) << name;
  EXPECT_EQ(FolderFiles(empty.Path()).size(), original.size() + 1);
  EXPECT_EQ(Open_League(empty.Path(), "ALLEY", false, false), 0);
  messages.Take();
  EXPECT_EQ(OpenLeague().Rules.Get(rules::PasswordHint), "the usual");
}

TEST_F(RestoreTest, StoredFoldersAreLeftOutSoAFailedRestoreLeavesNothingBehind) {
  const std::string kept = original.begin()->first;
  archive = store.Path() / "foldered.zip";
  test::WriteRawArchive(archive, {{"old/NOTES.txt", "notes"}, {"old/" + kept, original[kept]}});
  Pick();
  messages.Answer(kResultAll);
  ASSERT_EQ(RestoreBackup(folder.Path()), 0);
  messages.Take();
  EXPECT_EQ(test::ReadWholeFile(folder.Path() / "NOTES.txt"), "notes");
  EXPECT_EQ(test::ReadWholeFile(folder.Path() / kept), original[kept]);
  EXPECT_FALSE(fs::exists(folder.Path() / "old"));

  // The same with its last file damaged: the note goes again with the rest.
  fs::remove(folder.Path() / "NOTES.txt");
  Change();
  test::PatchCentralEntry(archive, "old/" + kept, 16, 0x12345678u);
  Pick();
  messages.Answer(kResultAll);
  EXPECT_EQ(RestoreBackup(folder.Path()), -1);
  messages.Take();
  EXPECT_FALSE(fs::exists(folder.Path() / "NOTES.txt"));
  EXPECT_EQ(State(), 0);

  // A league's rules in a stored folder still ask for that league's password.
  archive = store.Path() / "hidden.zip";
  test::WriteRawArchive(archive,
                        {{"old/" + kept, original[kept]},
                         {"old/ALLEY.nxr", test::ReadWholeFile(folder.Path() / "ALLEY.nxr")}});
  Pick();
  passwords.Cancel();
  EXPECT_EQ(RestoreBackup(folder.Path()), -1);
  messages.Take();
  EXPECT_EQ(passwords.Asked().size(), 1u);
  EXPECT_EQ(State(), 0);
}

// Two leagues in one archive, ALLEY and BOWL, packed from their folder.
class TwoLeagueRestoreTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    for (const char* name : {"ALLEY", "BOWL"}) {
      CreateFourTeamLeague(name);
      Close_League();
      ClearOpenLeague();
    }
    ASSERT_EQ(BackupFilesQuietly(folder.Path(), "ALLEY.*;BOWL.*", "BOTH", store.Path()), 0);
    archive = Program().LastOutputFile;
    TZipListing listing;
    std::string error;
    ASSERT_TRUE(ListZipArchive(archive, listing, error)) << error;
    for (const std::string& name : listing.Names)
      if (fs::path(name).extension() != ".nxr")
        original[name] = test::ReadWholeFile(folder.Path() / name);
    last = listing.Names.back();
    ASSERT_EQ(fs::path(last).stem(), "BOWL");
    Change();
    Program().CurrentFolder = folder.Path();
  }

  void Change() {
    for (const auto& [name, bytes] : original) folder.Write(name, "changed " + name);
  }
  // The league's files: 1 all as backed up, 0 all as changed, -1 a mixture.
  int State(const std::string& league) const {
    int restored = 0, changed = 0, all = 0;
    for (const auto& [name, bytes] : original) {
      if (fs::path(name).stem() != league) continue;
      const std::string now = test::ReadWholeFile(folder.Path() / name);
      ++all;
      restored += now == bytes;
      changed += now == "changed " + name;
    }
    return restored == all ? 1 : changed == all ? 0 : -1;
  }
  void Pick() {
    dialogs.Choose(archive);
    picker.Choose(folder.Path());
  }

  test::TempFolder store;
  fs::path archive;
  std::map<std::string, std::string> original;
  std::string last;  // the archive's last file, one of BOWL's
  test::ScriptedFileDialogs dialogs;
  test::ScriptedFolderPicker picker;
};

TEST_F(TwoLeagueRestoreTest, ADamagedSecondLeagueLeavesBothAsTheyWere) {
  test::PatchCentralEntry(archive, last, 16, 0x12345678u);  // its check sum no longer holds
  Pick();
  messages.Answer(kResultAll);
  EXPECT_EQ(RestoreBackup(folder.Path()), -1);
  const std::vector<TDialogRequest> shown = messages.Take();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().Message, "There was an error processing your archive. Please try again");
  EXPECT_EQ(State("ALLEY"), 0);
  EXPECT_EQ(State("BOWL"), 0);
  EXPECT_FALSE(fs::exists(folder.Path() / kFolderJournalName));
}

TEST_F(TwoLeagueRestoreTest, AKilledRestoreLeavesEachLeagueBeforeOrAfter) {
  const fs::path journal = folder.Path() / kFolderJournalName;
  int killed = 0;
  for (int n = 1; n < 400; ++n) {
    Change();
    Pick();
    messages.Answer(kResultAll);
    const int run = test::RunKilledAfter(n, [] { return RestoreBackup(Program().CurrentFolder); });
    fs::path unused;
    dialogs.Run({}, unused);
    picker.Pick({}, unused);
    messages.Reset();
    ASSERT_GE(run, 0);
    if (run == 0) {
      EXPECT_EQ(State("ALLEY"), 1);
      EXPECT_EQ(State("BOWL"), 1);
      break;
    }
    ++killed;
    // What the next open of either league does first.
    EXPECT_GE(RecoverSaveGuard(journal, kFolderPutBack), 0);
    messages.Reset();
    EXPECT_NE(State("ALLEY"), -1) << "killed after write " << n;
    EXPECT_NE(State("BOWL"), -1) << "killed after write " << n;
    EXPECT_EQ(State("ALLEY"), State("BOWL")) << "killed after write " << n;
  }
  EXPECT_GT(killed, 4);
}

// A restore asks for the password of the league it replaces, and the league restored
// asks for the same one, its rules damaged or not; asking writes nothing.
TEST_F(RestoreTest, TheLeagueAsksForTheSamePasswordBeforeAndAfter) {
  const fs::path rules = folder.Path() / "ALLEY.nxr";
  const std::string sound = test::ReadWholeFile(rules);
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged rules" : "sound rules");
    std::string bytes = sound;
    if (damaged)
      bytes[rules::CheckWord.off] = static_cast<char>(bytes[rules::CheckWord.off] ^ 0x5A);
    folder.Write("ALLEY.nxr", bytes);
    passwords.Reset();

    passwords.Enter("SECRET");
    EXPECT_EQ(damaged ? 1 : 0, VerifyLeaguePassword("ALLEY", true));
    EXPECT_EQ(bytes, test::ReadWholeFile(rules)) << "verifying writes nothing";
    Pick();
    passwords.Enter("SECRET");
    messages.Answer(kResultAll);
    ASSERT_EQ(0, RestoreBackup(folder.Path()));
    messages.Take();
    passwords.Enter("SECRET");
    EXPECT_EQ(0, VerifyLeaguePassword("ALLEY", true));

    EXPECT_EQ(0u, passwords.UnusedAnswers());
    // Each time "SECRET" is taken at the first try: the same password asked thrice.
    ASSERT_EQ(3u, passwords.Asked().size()) << "before, by the restore, after";
    for (const TPasswordRequest& asked : passwords.Asked()) {
      EXPECT_EQ(passwords.Asked().front().Prompt, asked.Prompt);
      EXPECT_EQ(0, asked.Picture);
    }
  }
}

}  // namespace
}  // namespace nrx

#include "internet/kiosk_update.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/drive_checks.h"
#include "foundation/program_globals.h"
#include "internet/data_export.h"
#include "internet/zip_archive.h"
#include "internet/zip_form.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "settings/program_settings.h"
#include "support/four_team_league.h"
#include "support/standing_sheet_fixture.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

// The packing window as the update leaves it: shown, hidden, released.
class TRecordedZipForm final : public ZipFormPort {
 public:
  TRecordedZipForm() { SetZipFormPort(this); }
  ~TRecordedZipForm() override { SetZipFormPort(nullptr); }
  void Prepare() override { made = true; }
  void SetVisible(bool v) override { visible = v; }
  void SetTitle(std::string_view) override {}
  void SetArchiveText(std::string_view) override {}
  void Release() override {
    ++releases;
    made = visible = false;
  }
  void FileStatus(std::string_view, int) override {}
  void GlobalStatus(int) override {}
  bool Cancelled() override { return false; }
  bool made = false, visible = false;
  int releases = 0;
};

class TRecordedSteps final : public TKioskUpdateSteps {
 public:
  explicit TRecordedSteps(TRecordedZipForm& form) : form_(form) {}
  void BuildStandingPage(int kind) override {
    calls.push_back(
        "sheet " + std::to_string(kind) +
        (fs::exists(KioskPageFile(OpenLeague().Files.Stem, 12, kind)) ? " over an old page" : ""));
  }
  void WriteKioskMessage(int minutesBefore, int duration) override {
    calls.push_back("message " + std::to_string(minutesBefore) + " " + std::to_string(duration));
  }
  int CopyFilesToKiosks(const std::string& masks, const fs::path& workFolder,
                        char prefix) override {
    // The window stays up between the copies.
    PrepareZipForm();
    CloseZipForm();
    calls.push_back(std::string("copy ") + prefix + " " + masks + " to " + workFolder.string() +
                    (form_.made ? "" : " (window gone)"));
    return 0;  // no kiosk found: the update goes on all the same
  }
  std::vector<std::string> calls;

 private:
  TRecordedZipForm& form_;
};

class KioskUpdateTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    ProgramSettings() = TProgramSettings{};
  }
  void TearDown() override {
    ProgramSettings() = TProgramSettings{};
    FourTeamLeagueTest::TearDown();
  }
  void OpenWeek12() {
    CreateFourTeamLeague("KIOSK");
    OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{12});
    stem = OpenLeague().Files.Stem;
    for (int page = 1; page <= 3; ++page) {
      const fs::path file = KioskPageFile(stem, 12, page);
      folder.Write(file.filename(), "old page");
    }
  }
  fs::path stem;
  TRecordedZipForm form;
  TRecordedSteps steps{form};
};

TEST_F(KioskUpdateTest, PageFilesAreNamedByWeekAndLayout) {
  EXPECT_EQ(fs::path("/l/stem__ss121.sss"), KioskPageFile("/l/stem", 12, 1));
  EXPECT_EQ(fs::path("/l/stem__ss073.sss"), KioskPageFile("/l/stem", 7, 3));
}

TEST_F(KioskUpdateTest, WithNoLeagueOpenNothingHappens) {
  UpdateKiosks(true, steps);
  EXPECT_TRUE(steps.calls.empty());
  EXPECT_FALSE(form.made);
  EXPECT_FALSE(KeepZipFormOpen());
}

TEST_F(KioskUpdateTest, ExportOffSavesAndStopsUnlessTheUserGoesOn) {
  struct TCase {
    bool Ask;
    int Answer;  // 0 no question
    bool GoesOn;
  };
  for (const TCase c :
       {TCase{false, 0, false}, TCase{true, kResultNo, false}, TCase{true, kResultYes, true}}) {
    SCOPED_TRACE(std::to_string(c.Ask) + " " + std::to_string(c.Answer));
    OpenWeek12();
    steps.calls.clear();
    if (c.Answer != 0) messages.Answer(c.Answer);
    UpdateKiosks(c.Ask, steps);
    EXPECT_TRUE(LeagueOpenState().LeagueClosedFlag) << "saved";
    EXPECT_FALSE(NoLeagueOpen()) << "still the open league";
    const std::vector<TDialogRequest> shown = messages.Take();
    if (c.Answer == 0) {
      EXPECT_TRUE(shown.empty());
    } else {
      ASSERT_EQ(1u, shown.size());
      EXPECT_EQ("Kiosk export is disabled.\r\nAttempt to update kiosks anyway?", shown[0].Message);
      EXPECT_EQ(kBtnYes | kBtnNo, shown[0].Flags);
    }
    EXPECT_EQ(c.GoesOn, !steps.calls.empty());
    EXPECT_EQ(!c.GoesOn, fs::exists(KioskPageFile(stem, 12, 1))) << "old pages kept";
    EXPECT_FALSE(KeepZipFormOpen());
    ClearOpenLeague();
  }
}

TEST_F(KioskUpdateTest, ExportOnRebuildsThePagesWritesTheMessageAndPacksThreeGroups) {
  ProgramSettings().KioskExportEnabled = true;
  Program().SystemFolder = "/prog/system_files";
  Program().ProgramFolder = "/prog";
  OpenWeek12();
  UpdateKiosks(false, steps);
  ExpectNoMessages();
  const std::string s = stem.string();
  const std::string staging = KioskStagingFolder().string();
  EXPECT_EQ(fs::path("/prog/newstuff"), KioskStagingFolder());
  EXPECT_EQ(
      (std::vector<std::string>{
          "sheet 1", "sheet 2", "sheet 3", "message 20 30", "copy D " + s + ".TXT to " + staging,
          "copy B " + s + ".*;" + s + "__ss*.sss to " + staging,
          "copy B /prog/system_files/nrx2k4.*;/prog/system_files/*.png;/prog/orv*.dll; to " +
              staging}),
      steps.calls);
  // Kept up across the copies, closed once at the end.
  EXPECT_FALSE(KeepZipFormOpen());
  EXPECT_EQ(1, form.releases);
}

TEST_F(KioskUpdateTest, TheKioskMessageIsWrittenOnlyWhenLaneAssignmentsGoOut) {
  struct TCase {
    bool Send, Export, Written, Closed;
  };
  for (const TCase c : {TCase{false, true, false, false}, TCase{true, false, false, true},
                        TCase{true, true, true, true}}) {
    SCOPED_TRACE(std::to_string(c.Send) + std::to_string(c.Export));
    OpenWeek12();
    ASSERT_EQ(0, RecFileOpen(OpenLeague().Files.Teams));
    ProgramSettings().KioskSendLaneAssignments = c.Send;
    ProgramSettings().KioskExportEnabled = c.Export;
    WriteKioskMessage(20, 30);
    EXPECT_EQ(c.Written, fs::exists(fs::path(stem.string() + ".TXT")));
    EXPECT_EQ(c.Closed, OpenLeague().Files.Teams.IsOpen == 0);
    fs::remove(fs::path(stem.string() + ".TXT"));
    Close_League();
    ClearOpenLeague();
  }
}

}  // namespace
}  // namespace nrx

namespace nrx {
namespace {

// The whole update over the real sheet builder and kiosk copy, with one kiosk on
// network drive N.
class KioskUpdateRunTest : public test::StandingSheetFixture {
 protected:
  void TearDown() override {
    ClearDriveRoots();
    SetMountTableFile({});
    StandingSheetFixture::TearDown();
  }
};

TEST_F(KioskUpdateRunTest, TheKioskGetsTheLeagueItsPagesAndTheMessage) {
  test::TempFolder net;
  SetMountTableFile(net.Write("mounts", "//k1/share " + net.Path().string() + "/n cifs rw 0 0\n"));
  fs::create_directories(net.Path() / "n" / "update");
  SetDriveRoot('N', net.Path() / "n");
  CreateFourTeamLeague("KIOSK");
  OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{12});
  OpenLeague().Rules.Set(rules::NextWeek, std::uint8_t{12});
  ProgramSettings().KioskExportEnabled = true;
  const fs::path stem = OpenLeague().Files.Stem;

  UpdateKiosks(false);
  ExpectNoMessages();
  for (int page = 1; page <= 3; ++page)
    EXPECT_TRUE(fs::exists(KioskPageFile(stem, 12, page))) << page;
  EXPECT_TRUE(fs::exists(fs::path(stem.string() + ".TXT")));

  std::vector<std::string> prefixes;
  std::vector<std::string> leagueEntries;
  for (const auto& e : fs::directory_iterator(net.Path() / "n" / "update")) {
    prefixes.push_back(e.path().filename().string().substr(0, 1));
    TZipListing listing;
    std::string error;
    ASSERT_TRUE(ListZipArchive(e.path(), listing, error)) << error;
    if (prefixes.back() == "B" && !listing.Names.empty() && listing.Names[0].rfind("KIOSK", 0) == 0)
      leagueEntries = listing.Names;
  }
  std::sort(prefixes.begin(), prefixes.end());
  EXPECT_EQ((std::vector<std::string>{"B", "B", "D"}), prefixes);
  for (const char* name : {"KIOSK.nxr", "KIOSK__ss121.sss", "KIOSK__ss123.sss"})
    EXPECT_NE(std::find(leagueEntries.begin(), leagueEntries.end(), name), leagueEntries.end())
        << name;
  // Still the open league, its files opened again when written.
  EXPECT_FALSE(NoLeagueOpen());
  EXPECT_EQ(0, WriteLeagueRules());
}

}  // namespace
}  // namespace nrx

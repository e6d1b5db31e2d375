#include "reports/standing/sheet_templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/font_set_file.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/standing_setups.h"
#include "support/file_bytes.h"
#include "support/recording_font_sets.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class SheetTemplatesTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().SystemFolder = dir.Path();
    Program().FontGraphicsStem = dir.Path() / "league";
    Program().StandingSheetTemplatesFolder = dir.Path() / "Templates" / "Standing_Sheets";
    fs::create_directories(Program().StandingSheetTemplatesFolder);
    FontGraphics() = TFontGraphicsState{};
    NewLeague();
  }
  // A league whose three layouts are stored, items in the order 1..31.
  static void NewLeague() {
    OpenLeague().Rules.Clear();
    for (std::size_t i = 1; i < 32; ++i)
      Rules().Set(rules::SheetItemOrder[i], static_cast<std::uint8_t>(i));
    StoreAllStandingSetups();
  }
  static fs::path Folder() { return Program().StandingSheetTemplatesFolder; }
  static std::vector<std::uint8_t> Layout(int n) {
    const TStandingSetup s = GetStandingSetup(n);
    return {s.bytes.begin(), s.bytes.end()};
  }

  test::TempFolder dir;
  test::RecordingFontSets fontSets{0};
};

TEST_F(SheetTemplatesTest, ASavedLayoutIsOneCheckedRecordThatLoadsEqualInAnotherLeague) {
  LoadStandingSetup(2);
  Rules().Set(rules::SheetLayoutName, "Club Web");
  Rules().Set(rules::SheetItemOrder[1], std::uint8_t{5});
  Rules().Set(rules::SheetItemOrder[5], std::uint8_t{1});
  Rules().Set(rules::PressTopPlaces, std::int16_t{7});
  ASSERT_EQ(0, SaveLayoutTemplate());
  ExpectMessages({"Template has been saved"});
  const fs::path file = Folder() / "n2k4_Club Web.sst";
  const std::vector<std::uint8_t> bytes = test::ReadBytes(file);
  ASSERT_EQ(128u, bytes.size());
  EXPECT_EQ(Checksum16(bytes.data(), 126), bytes[126] | (bytes[127] << 8));
  const std::vector<std::uint8_t> saved = Layout(2);

  NewLeague();
  messages.Answer(kResultYes);
  ASSERT_EQ(0, LoadLayoutTemplate(3, " n2k4_Club Web.sst "));
  ExpectMessages(
      {"Are you sure you want to load the template? It will replace your existing "
       "Press Sheet setup.",
       "Template has been loaded"});
  EXPECT_EQ(saved, Layout(3));
  EXPECT_EQ(3, Rules().Get(rules::SheetLayout));
  EXPECT_EQ(5, Rules().Get(rules::SheetItemOrder[1]));
  EXPECT_EQ(7, Rules().Get(rules::PressTopPlaces));
}

TEST_F(SheetTemplatesTest, ABlankNameOrARefusedOverwriteWritesNothing) {
  Rules().Set(rules::SheetLayoutName, "   ");
  EXPECT_EQ(-1, SaveLayoutTemplate());
  ExpectMessages(
      {"You must enter a description for this standing sheet layout in order to "
       "save it as a template."});
  EXPECT_TRUE(fs::is_empty(Folder()));

  Rules().Set(rules::SheetLayoutName, "Mine");
  std::ofstream(Folder() / "n2k4_Mine.sst") << "old";
  messages.Answer(kResultNo);
  EXPECT_EQ(-1, SaveLayoutTemplate());
  ExpectMessages({"A template by this name already exists. Do you wish to over-write it?"});
  EXPECT_EQ(3u, fs::file_size(Folder() / "n2k4_Mine.sst"));
}

TEST_F(SheetTemplatesTest, ANameLeadingOutOfTheTemplatesFolderIsRefused) {
  Rules().Set(rules::SheetLayoutName, "Out");
  ASSERT_EQ(0, SaveLayoutTemplate());
  fs::copy_file(Folder() / "n2k4_Out.sst", dir.Path() / "outside.sst");
  fs::create_directories(Folder() / "sub");
  fs::copy_file(Folder() / "n2k4_Out.sst", Folder() / "sub" / "inner.sst");
  fs::create_symlink(dir.Path() / "outside.sst", Folder() / "link.sst");
  messages.Reset();
  const std::vector<std::uint8_t> before = Layout(1);
  const std::vector<std::string> outside = {"../../outside.sst",
                                            (dir.Path() / "outside.sst").string(),
                                            "sub/inner.sst",
                                            "link.sst",
                                            "sub/../../../outside.sst",
                                            "."};
  for (const std::string& typed : outside) {
    fs::path file;
    EXPECT_FALSE(ResolveStandingTemplate(typed, file)) << typed;
    EXPECT_EQ(-1, LoadLayoutTemplate(1, typed)) << typed;
    EXPECT_EQ(1u, messages.Take().size()) << typed;
  }
  EXPECT_EQ(before, Layout(1));
  fs::path inside;
  EXPECT_TRUE(ResolveStandingTemplate("sub/../n2k4_Out.sst", inside));
  EXPECT_EQ(fs::weakly_canonical(Folder() / "n2k4_Out.sst"), inside);
}

TEST_F(SheetTemplatesTest, AMissingOrDamagedTemplateIsReportedAndTheLayoutKept) {
  Rules().Set(rules::SheetLayoutName, "Good");
  ASSERT_EQ(0, SaveLayoutTemplate());
  std::vector<std::uint8_t> bad = test::ReadBytes(Folder() / "n2k4_Good.sst");
  bad[10] ^= 0xFF;  // the check word no longer matches
  test::WriteBytes(Folder() / "bad.sst", bad);
  test::WriteBytes(Folder() / "short.sst",
                   std::vector<std::uint8_t>(bad.begin(), bad.begin() + 60));
  messages.Reset();
  Rules().Set(rules::SheetItemOrder[1], std::uint8_t{9});
  StoreStandingSetup(2);
  const std::vector<std::uint8_t> before = Layout(2);
  const auto damaged = [](const std::string& name) {
    return "The file\r\n" + (fs::weakly_canonical(Folder() / name)).string() +
           "\r\nis damaged or too short and could not be read. It has been left as it is.";
  };
  const std::string question =
      "Are you sure you want to load the template? It will replace your existing WEB standing "
      "sheet setup.";
  struct Case {
    const char* name;
    std::string report;
  } cases[] = {
      {"none.sst",
       "Unable to load template named\r\n" + fs::weakly_canonical(Folder() / "none.sst").string()},
      {"bad.sst", damaged("bad.sst")},
      {"short.sst", damaged("short.sst")},
  };
  for (const Case& c : cases) {
    messages.Answer(kResultYes);
    EXPECT_EQ(-1, LoadLayoutTemplate(2, c.name)) << c.name;
    ExpectMessages({question, c.report});
    EXPECT_EQ(before, Layout(2)) << c.name;
  }
  EXPECT_EQ(-1, LoadLayoutTemplate(2, "  "));
  ExpectMessages({"You must select a template to load"});
}

TEST_F(SheetTemplatesTest, TheListHoldsTheTemplateFilesOfAnyCaseSorted) {
  for (const char* name : {"b.SST", "a.sst", "notes.txt", ".sst", "c.sst.bak"})
    std::ofstream(Folder() / name) << "x";
  fs::create_directory(Folder() / "d.sst");
  EXPECT_EQ(StandingTemplateNames(), (std::vector<std::string>{"a.sst", "b.SST"}));
  Program().StandingSheetTemplatesFolder = dir.Path() / "missing";
  EXPECT_TRUE(StandingTemplateNames().empty());
}

}  // namespace
}  // namespace nrx

// The bracket designer's template files: favourite bracket types and payout methods,
// their records, what applying one changes, and how the files are read and replaced.
#include "brackets/bracket_templates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "support/file_bytes.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
namespace def_ = bracket_def;

class BracketTemplatesTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().BracketTemplatesFolder = folder.Path() / "Templates" / "Brackets";
    fs::create_directories(Program().BracketTemplatesFolder);
  }

  static TBracketDef Definition() {
    TBracketDef d;
    ResetBracketDefinition(d, 2);
    d.Set(def_::Title, "Thursday Scratch");
    d.Set(def_::Games, std::uint8_t{3});
    d.Set(def_::StartGame, std::uint8_t{2});
    d.Set(def_::MaxBrackets, std::uint16_t{300});
    d.Set(def_::TieRule, std::uint8_t{1});
    d.Set(def_::MaxEntriesPerBowler, std::uint8_t{4});
    d.Set(def_::ByesAllowed, std::uint8_t{1});
    d.Set(def_::EntryFee, std::int32_t{500});
    d.Set(def_::PlacesPaid, std::uint8_t{2});
    d.Set(def_::PayoutTable[9 * 1 + 0], std::int32_t{2500});
    d.Set(def_::PayoutTable[9 * 2 + 3], std::int32_t{700});
    d.Set(def_::PayoutTable[80], std::int32_t{-5});
    return d;
  }

  test::TempFolder folder;
};

TEST_F(BracketTemplatesTest, RecordsHoldTheirFieldsAtTheirOffsets) {
  tBracketObject type;
  CaptureBracketType(Definition(), type);
  const auto& t = type.bytes;
  EXPECT_EQ(3, t[0]);
  EXPECT_EQ(8, t[1]);  // the reset definition's 8, 4, 2, 1
  EXPECT_EQ(4, t[2]);
  EXPECT_EQ(16, t[9]);
  EXPECT_EQ("Thursday Scratch", std::string(t.begin() + 10, t.begin() + 26));
  EXPECT_EQ(1, t[41]);
  EXPECT_EQ(300 & 0xFF, t[43]);  // the low byte only
  EXPECT_EQ(4, t[44]);
  EXPECT_EQ(1, t[45]);
  EXPECT_TRUE(std::all_of(t.begin() + 46, t.end(), [](std::uint8_t b) { return b == 0; }));

  tPayoutSaveObject method;
  EXPECT_EQ(8, method.bytes[59]);  // a new method is for brackets of 8
  CapturePayoutTemplate(Definition(), method);
  const auto& m = method.bytes;
  EXPECT_EQ(500 & 0xFF, m[0]);
  EXPECT_EQ(500 >> 8, m[1]);
  EXPECT_EQ(2, m[4]);
  EXPECT_EQ(2500 & 0xFF, m[63 + 36]);
  EXPECT_EQ(700 & 0xFF, m[63 + 72 + 12]);
  EXPECT_EQ(0xFF, m[63 + 36 * 8 + 4 * 8 + 3]);
  EXPECT_EQ(0, m[387]);
}

TEST_F(BracketTemplatesTest, ApplyingATypeChangesTheShapeAndTitleOnly) {
  tBracketObject type;
  CaptureBracketType(Definition(), type);
  TBracketDef d;
  ResetBracketDefinition(d, 5);
  d.Set(def_::StartGame, std::uint8_t{3});
  d.Set(def_::EntryFee, std::int32_t{125});
  d.Set(def_::TeamBracket, std::uint8_t{1});
  d.Set(def_::PayoutTable[10], std::int32_t{999});
  ApplyBracketType(type, d);
  EXPECT_EQ(3, d.Get(def_::Style));
  EXPECT_EQ("Thursday Scratch", d.Get(def_::Title));
  EXPECT_EQ(300 & 0xFF, d.Get(def_::MaxBrackets));
  EXPECT_EQ(1, d.Get(def_::TieRule));
  EXPECT_EQ(4, d.Get(def_::MaxEntriesPerBowler));
  EXPECT_EQ(3, d.Get(def_::StartGame));
  EXPECT_EQ(125, d.Get(def_::EntryFee));
  EXPECT_EQ(1, d.Get(def_::TeamBracket));
  EXPECT_EQ(999, d.Get(def_::PayoutTable[10]));
}

TEST_F(BracketTemplatesTest, ApplyingAMethodSetsFeePlacesAndTable) {
  tPayoutSaveObject method;
  CapturePayoutTemplate(Definition(), method);
  TBracketDef d;
  ResetBracketDefinition(d, 5);
  for (std::size_t b = 0; b <= 8; ++b) d.Set(def_::PlacesPaidByByes[b], std::uint8_t{6});
  ApplyPayoutTemplate(method, d);
  EXPECT_EQ(500, d.Get(def_::EntryFee));
  EXPECT_EQ(2, d.Get(def_::PlacesPaid));
  EXPECT_EQ(6, d.Get(def_::PlacesPaidByByes[0]));
  for (std::size_t b = 1; b <= 8; ++b) EXPECT_EQ(2, d.Get(def_::PlacesPaidByByes[b])) << b;
  EXPECT_EQ(700, d.Get(def_::PayoutTable[21]));
  EXPECT_EQ(-5, d.Get(def_::PayoutTable[80]));

  tPayoutSaveObject other = method;
  other.Set(payout_method::Description, "Another name");
  other.Set(payout_method::BracketSize, std::int32_t{16});
  EXPECT_TRUE(SamePayoutSettings(method, other));
  other.Set(payout_method::PayoutTable[40], std::int32_t{1});
  EXPECT_FALSE(SamePayoutSettings(method, other));

  tBracketObject a, b;
  CaptureBracketType(Definition(), a);
  b = a;
  EXPECT_TRUE(SameBracketType(a, b));
  b.Set(bracket_type::Description, "Renamed");
  EXPECT_FALSE(SameBracketType(a, b));
}

TEST_F(BracketTemplatesTest, FilesAreReadInWholeRecordsAndWrittenBackWhole) {
  // 300 bytes: two types, and 44 bytes of a third that are never read.
  test::Bytes bytes(300, 0);
  bytes[0] = 2;
  bytes[128] = 5;
  bytes[256] = 7;
  test::WriteBytes(BracketTypesFile(), bytes);
  TBracketTypeList types;
  int refreshed = 0;
  LoadBracketTypes(types, [&] { ++refreshed; });
  EXPECT_EQ(1, refreshed);
  ASSERT_EQ(2u, types.Items.size());
  EXPECT_EQ(5, types.Items[1].Get(bracket_type::Games));
  EXPECT_FALSE(types.Unreadable);

  ASSERT_TRUE(SaveBracketTypes(types));
  EXPECT_EQ(256u, fs::file_size(BracketTypesFile()));
  TPayoutTemplateList methods;
  methods.Items.resize(3);
  methods.Items[2].Set(payout_method::Description, "Top two");
  ASSERT_TRUE(SavePayoutTemplates(methods));
  TPayoutTemplateList read;
  LoadPayoutTemplates(read, {});
  ASSERT_EQ(3u, read.Items.size());
  EXPECT_EQ("Top two", read.Items[2].Get(payout_method::Description));

  // A missing file leaves the list as it is.
  fs::remove(PayoutTemplatesFile());
  LoadPayoutTemplates(read, {});
  EXPECT_EQ(3u, read.Items.size());
  ExpectNoMessages();
}

TEST_F(BracketTemplatesTest, AFileThatCannotBeReadIsKeptUntilItsListChanges) {
  // A folder where the file should be: it exists, but cannot be read or replaced.
  fs::create_directories(PayoutTemplatesFile());
  TPayoutTemplateList methods;
  methods.Items.resize(1);
  LoadPayoutTemplates(methods, {});
  EXPECT_TRUE(methods.Items.empty());
  EXPECT_TRUE(methods.Unreadable);
  EXPECT_FALSE(SavePayoutTemplatesAtClose(methods));
  EXPECT_TRUE(fs::is_directory(PayoutTemplatesFile()));
  ExpectNoMessages();

  methods.Items.resize(1);  // a method added: the list is saved, and this save fails
  EXPECT_FALSE(SavePayoutTemplatesAtClose(methods));
  const auto shown = messages.Take();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ("The payout definition file could not be saved.", shown.back().Message);
  EXPECT_TRUE(fs::is_directory(PayoutTemplatesFile()));
}

}  // namespace
}  // namespace nrx

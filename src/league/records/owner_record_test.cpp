#include "league/records/owner_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class OwnerRecordTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().ProgramFolder = folder.Path();
    SetDefaultOwnerRecord(OwnerRecord());
  }

  std::vector<std::uint8_t> Stored() const {
    std::ifstream in(OwnerRecordPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::string Text(const std::vector<std::uint8_t>& b, std::size_t off) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(off) + 1,
                       b.begin() + static_cast<std::ptrdiff_t>(off) + 1 + b[off]);
  }

  test::TempFolder folder;
};

TEST_F(OwnerRecordTest, FieldsSitAtTheirOffsets) {
  TOwnerRecord& r = OwnerRecord();
  r.Set(owner::ScoringSystem, std::uint8_t{3});
  r.Set(owner::AssociationNumbers[0], "ABC1234");
  r.Set(owner::AssociationNumbers[1], "WIBC567");
  r.Set(owner::AssociationNumbers[2], "YABA890");
  TAddressEntry local = r.EntryAt(9);
  local.Set(address_entry::State, "MI");
  r.SetEntry(9, local);
  ASSERT_EQ(0, SaveOwnerRecord());

  const auto b = Stored();
  ASSERT_EQ(3072u, b.size());
  EXPECT_EQ(3, b[47]);
  EXPECT_EQ("ABC1234", Text(b, 2646));
  EXPECT_EQ("WIBC567", Text(b, 2656));
  EXPECT_EQ("YABA890", Text(b, 2666));
  // The local ABC, WIBC and YABA offices: entries 3, 6 and 9 of the table at 218.
  EXPECT_EQ("Local ABC Association", Text(b, 869));
  EXPECT_EQ("Local WIBC Association", Text(b, 1520));
  EXPECT_EQ("Local YABA Association", Text(b, 2171));
  EXPECT_EQ("MI", Text(b, 2171 + 114));
  // The ten association offices start at 435.
  EXPECT_EQ("American Bowling Congress", Text(b, 435));
  EXPECT_EQ("Other Assoc / Tournament Director", Text(b, 435 + 9 * 217));
}

TEST_F(OwnerRecordTest, LoadingFillsTheProgramValues) {
  TOwnerRecord& r = OwnerRecord();
  r.Set(owner::CenterLanes, std::int16_t{24});
  r.Set(owner::DefaultCity, "Springfield");
  r.Set(owner::DefaultState, "IL");
  r.Set(owner::DefaultZip, "62701");
  r.Set(owner::ScoringSystem, std::uint8_t{8});
  r.bytes[3000] = 0x5A;  // no field: kept as stored
  ASSERT_EQ(0, SaveOwnerRecord());
  Program() = TProgramGlobals{};
  Program().ProgramFolder = folder.Path();
  SetDefaultOwnerRecord(r);

  EXPECT_EQ(0, LoadOwnerRecord());
  EXPECT_EQ(24, Program().CenterLanes);
  EXPECT_EQ("Springfield", Program().NewBowlerAddress.City);
  EXPECT_EQ("IL", Program().NewBowlerAddress.State);
  EXPECT_EQ("62701", Program().NewBowlerAddress.Zip);
  EXPECT_EQ(8, Program().LeagueDefaults.ScoringSystem);
  EXPECT_EQ(0x5A, OwnerRecord().bytes[3000]);
}

TEST_F(OwnerRecordTest, AMissingOrShortFileLeavesTheDefaultsAndTheDisk) {
  EXPECT_EQ(1, LoadOwnerRecord());
  EXPECT_FALSE(fs::exists(OwnerRecordPath())) << "loading writes nothing";
  EXPECT_EQ(40, Program().CenterLanes);

  const std::string shortFile(100, 'x');
  std::ofstream(OwnerRecordPath(), std::ios::binary) << shortFile;
  EXPECT_EQ(-1, LoadOwnerRecord());
  ExpectMessages({"The file\r\n" + OwnerRecordPath().string() +
                  "\r\nis damaged or too short and could not be read. It has been left as it is."});
  EXPECT_EQ("Local YABA Association", OwnerRecord().EntryAt(9).Get(address_entry::Company));
  EXPECT_EQ(100u, Stored().size());
  // Saving the defaults over it would lose whatever is still in it.
  EXPECT_EQ(-1, SaveOwnerRecord());
  EXPECT_EQ(100u, Stored().size());
  EXPECT_EQ(1u, messages.Take().size()) << "reported again, by name";
}

}  // namespace
}  // namespace nrx

#include "sanctions/sanction_fees.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/program_globals.h"
#include "foundation/sounds.h"
#include "support/file_bytes.h"
#include "support/treasury_fixture.h"
#include "treasury/sanction_file.h"

namespace nrx {
namespace {

class SanctionFeesTest : public test::TreasuryFixture {
 protected:
  static std::filesystem::path FeeFile() { return Program().SystemFolder / "nrx2k4.sf0"; }
};

TEST_F(SanctionFeesTest, AScheduleSavedInOneLeagueIsTheOneEveryLeagueLoads) {
  LoadSanctionFees();
  TSanctionFeeSchedule& s = TreasuryFiles().SanctionFees;
  s.Set(sanction_fees::Amount(2, 1), 275);
  s.Set(sanction_fees::ColumnNames[9], "Banquet");
  ASSERT_EQ(0, SaveSanctionFees());
  EXPECT_EQ(384u, test::ReadBytes(FeeFile()).size());

  ResetTreasuryFiles();
  ASSERT_EQ(0, Prepare("TUESDAY"));
  LoadSanctionFees();
  EXPECT_EQ(275, s.Get(sanction_fees::Amount(2, 1)));
  EXPECT_EQ(1075, s.Get(sanction_fees::Amount(2, 7))) << "national and state";
  EXPECT_EQ("Banquet", s.Get(sanction_fees::ColumnNames[9]));
  ExpectNoMessages();
}

TEST_F(SanctionFeesTest, AFailedSaveSaysSoAndKeepsWhatWasTyped) {
  LoadSanctionFees();
  std::filesystem::remove(FeeFile());
  std::filesystem::create_directory(FeeFile());  // a file that cannot be written
  test::WriteBytes(Program().ProgramFolder / GetSoundFileName(12), {});
  TSanctionFeeSchedule& s = TreasuryFiles().SanctionFees;
  s.Set(sanction_fees::Amount(1, 2), 125);
  const TSanctionFeeSchedule typed = s;
  EXPECT_EQ(-1, SaveSanctionFees());
  ExpectMessages({"Access Denied. Data cannot be saved.\r\n" + FeeFile().string() +
                      "\r\nis on a CD or is a Read-Only file.",
                  "Error Writing Sanction Fees!"});
  ASSERT_EQ(1u, sounds.played.size());
  EXPECT_EQ(GetSoundFileName(12), sounds.played[0].File.filename().string());
  EXPECT_TRUE(s == typed);
  EXPECT_TRUE(std::filesystem::is_directory(FeeFile()));
}

}  // namespace
}  // namespace nrx

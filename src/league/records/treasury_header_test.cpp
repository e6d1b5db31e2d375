#include "league/records/treasury_header.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "league/lifecycle/open_league.h"
#include "support/file_bytes.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"
#include "support/test_league_events.h"

namespace nrx {
namespace {

using test::Bytes;

std::int32_t Get32(const Bytes& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t{b[at + i]} << (8 * i);
  return static_cast<std::int32_t>(v);
}

std::string TextAtOffset(const Bytes& b, std::size_t at) {
  return std::string(reinterpret_cast<const char*>(&b[at + 1]), b[at]);
}

constexpr double kStart = 45000.5;  // 15 Mar 2023, noon
constexpr std::size_t kRec = 12822;

class TreasuryTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    InstallLeagueEvents(&events);
    OpenLeague().Rules.Clear();
    OpenLeague().Rules.Set(rules::LeagueStartStamp, kStart);
    Treasury() = TTreasuryState{};
    league = dir.Path() / "league";
    thr = dir.Path() / "league.thr";
  }
  void TearDown() override {
    InstallLeagueEvents(nullptr);
    PortsTest::TearDown();
  }
  test::TTestLeagueEvents events;
  test::TempFolder dir;
  std::filesystem::path league, thr;
};

TEST(FundName, NamesOfTheFunds) {
  struct Case {
    int n;
    const char* name;
  } cases[] = {{0, ""},
               {1, "Lineage"},
               {2, "Secretary Fee"},
               {7, "Banquet Fund"},
               {11, "User Fee #4"},
               {12, "General Funds"},
               {13, ""},
               {-1, ""}};
  for (const Case& c : cases) EXPECT_EQ(c.name, FundName(c.n)) << c.n;
}

TEST_F(TreasuryTest, MissingHeaderIsCreatedWithItsDefaults) {
  ASSERT_TRUE(LoadTreasurerHeader(league));
  const Bytes f = test::ReadBytes(thr);
  ASSERT_EQ(2 * kRec, f.size());
  for (std::size_t rec : {0u, 1u}) {
    const std::size_t base = rec * kRec;
    const char* team[] = {"Team Fee #1", "Team Fee #2", "Team Fee #3"};
    const char* bowler[] = {"Blr Fee #1", "Blr Fee #2", "Blr Fee #3"};
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(team[k], TextAtOffset(f, base + 11257 + 20 * k + 4)) << "record " << rec;
      EXPECT_EQ(1, f[base + 11257 + 20 * k + 18]) << "record " << rec;
      EXPECT_EQ(0, Get32(f, base + 11257 + 20 * k)) << "record " << rec;
      EXPECT_EQ(bowler[k], TextAtOffset(f, base + 11317 + 20 * k + 4)) << "record " << rec;
      EXPECT_EQ(1, f[base + 11317 + 20 * k + 18]) << "record " << rec;
    }
    EXPECT_EQ("Lineage", TextAtOffset(f, base + 10984 + 21));
    EXPECT_EQ("General Funds", TextAtOffset(f, base + 10984 + 21 * 12));
    double stamp;
    std::memcpy(&stamp, &f[base + 11382], 8);
    EXPECT_EQ(kStart, stamp) << "record " << rec;
    const Bytes none = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    EXPECT_EQ(none, Bytes(f.begin() + base + 11391, f.begin() + base + 11405));
    EXPECT_EQ(none, Bytes(f.begin() + base + 11405, f.begin() + base + 11419));
  }
}

TEST_F(TreasuryTest, PaymentTablesAreSplitOverBothRecords) {
  TTreasuryState& t = Treasury();
  ClearTreasuryHeader(t.Header, true);
  t.BowlersCharged[3][0] = 1;
  t.BowlersCharged[3][98] = 2;
  t.BowlersCharged[3][99] = 3;
  t.BowlersCharged[3][198] = 4;
  t.BowlersCharged[3][199] = 5;
  t.TeamFineHeads[0] = -1;
  t.TeamFineHeads[98] = 2;
  t.TeamFineHeads[99] = 3;
  t.TeamFineHeads[198] = 4;
  t.TeamFineHeads[199] = 5;
  ASSERT_EQ(0, WriteTreasuryHeader(league));
  const Bytes f = test::ReadBytes(thr);
  ASSERT_EQ(2 * kRec, f.size());
  struct Byte {
    std::size_t at;
    int value;
  } bytes[] = {
      {100 + 300, 5}, {101 + 300, 1}, {199 + 300, 2}, {kRec + 100 + 300, 3}, {kRec + 199 + 300, 4}};
  for (const Byte& b : bytes) EXPECT_EQ(b.value, f[b.at]) << "offset " << b.at;
  struct Int {
    std::size_t at;
    int value;
  } ints[] = {
      {10100, 5}, {10104, -1}, {10104 + 4 * 98, 2}, {kRec + 10100, 3}, {kRec + 10100 + 4 * 99, 4}};
  for (const Int& i : ints) EXPECT_EQ(i.value, Get32(f, i.at)) << "offset " << i.at;

  const TTreasuryState written = t;
  Treasury() = TTreasuryState{};
  ASSERT_TRUE(LoadTreasurerHeader(league));
  EXPECT_EQ(written.BowlersCharged, Treasury().BowlersCharged);
  EXPECT_EQ(written.TeamFineHeads, Treasury().TeamFineHeads);
  // the header fields outside the table areas come back as they were
  const auto& a = written.Header.bytes;
  const auto& b = Treasury().Header.bytes;
  EXPECT_EQ(Bytes(a.begin(), a.begin() + 100), Bytes(b.begin(), b.begin() + 100));
  EXPECT_EQ(Bytes(a.begin() + 10500, a.end()), Bytes(b.begin() + 10500, b.end()));
}

// A refused header is judged before the treasury looks at the files beside it.
TEST_F(TreasuryTest, HeaderOfAnotherLeagueStartOrWithoutADateIsRefused) {
  int looked = 0;
  events.OnTreasurerHeaderLoaded = [&](const std::filesystem::path&) { ++looked; };
  const std::string noDate =
      "The treasurer file\r\n" + thr.string() +
      "\r\nholds no league start date, so it cannot be told which start of the league its "
      "money belongs to.\r\nThis will damage your financial information! Files not opened!";
  const struct {
    double stamp;
    std::string message;
  } cases[] = {
      {45100.25,
       "The Treasury files found were created with League started on 06/23/2023 6:00:00 AM\r\n"
       "Where this league was created on 03/15/2023 12:00:00 PM\r\n"
       "This will damage your financial information! Files not opened!"},
      {0.0, noDate},
      {-2.5, noDate},
      {0.25, noDate},
      {std::numeric_limits<double>::quiet_NaN(), noDate},
      {std::numeric_limits<double>::infinity(), noDate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stamp);
    TTreasuryState& t = Treasury();
    ClearTreasuryHeader(t.Header, true);
    Bytes file(t.Header.bytes.begin(), t.Header.bytes.end());
    file.insert(file.end(), t.Header.bytes.begin(), t.Header.bytes.end());
    for (std::size_t rec : {0u, 1u}) std::memcpy(&file[rec * kRec + 11382], &c.stamp, 8);
    test::WriteBytes(thr, file);
    EXPECT_FALSE(CheckTreasuryFiles(league, false));
    ExpectMessages({c.message});
    EXPECT_EQ(file, test::ReadBytes(thr));
    EXPECT_EQ(0, looked);
  }

  EXPECT_TRUE(CheckTreasuryFiles(league, true));  // a new start takes the files over
  EXPECT_EQ(kStart, Treasury().Header.Get(treasury::LeagueStartStamp));
  EXPECT_EQ(1, looked);
}

TEST_F(TreasuryTest, AcceptedHeaderTakesTheLeaguesLargestCounts) {
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::NumTeams, std::uint16_t{12});
  r.Set(rules::NumWeeks, std::int16_t{30});
  r.Set(rules::BowlersPerTeam, std::uint16_t{4});
  r.Set(rules::CurrentWeek, std::int16_t{7});
  r.Set(rules::SanctionMoneyTracking, std::uint8_t{3});
  TTreasuryState& t = Treasury();
  ClearTreasuryHeader(t.Header, true);
  t.Header.Set(treasury::HighestNumTeams, std::uint8_t{14});  // higher ones are kept
  Bytes file(t.Header.bytes.begin(), t.Header.bytes.end());
  file.insert(file.end(), t.Header.bytes.begin(), t.Header.bytes.end());
  test::WriteBytes(thr, file);
  EXPECT_TRUE(CheckTreasuryFiles(league, false));
  const TTreasuryHeader& h = Treasury().Header;
  EXPECT_EQ(14, h.bytes[10500]);
  EXPECT_EQ(30, h.bytes[10501]);
  EXPECT_EQ(4, h.bytes[10502]);
  EXPECT_EQ(7, h.bytes[10503]);
  EXPECT_EQ(3, h.bytes[11381]);
  ExpectNoMessages();
  // A header written without a date takes the league's.
  Treasury().Header.Set(treasury::LeagueStartStamp, 0.0);
  ASSERT_EQ(0, WriteTreasuryHeader(league));
  double stamp;
  std::memcpy(&stamp, &test::ReadBytes(thr)[11382], 8);
  EXPECT_EQ(kStart, stamp);
}

TEST_F(TreasuryTest, ShortHeaderFileIsReportedAndKept) {
  test::WriteBytes(thr, Bytes(kRec, 'x'));
  EXPECT_FALSE(LoadTreasurerHeader(league));
  ExpectMessages({"The file\r\n" + thr.string() +
                  "\r\nis damaged or too short and could not be read. It has been left as it "
                  "is."});
  EXPECT_EQ(kRec, test::ReadBytes(thr).size());
}

}  // namespace
}  // namespace nrx

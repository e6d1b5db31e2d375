#include "sanctions/sanction_chain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/treasury_fixture.h"
#include "treasury/sanction_file.h"

namespace nrx {
namespace {

class SanctionChainTest : public test::TreasuryFixture {
 protected:
  static TSanctionRec Line(std::int32_t num, const char* code, std::int32_t prev = 0,
                           std::int32_t next = 0) {
    TSanctionRec r;
    r.Clear();
    r.Set(sanction::Num, num);
    r.Set(sanction::Code, code);
    r.Set(sanction::Prev, prev);
    r.Set(sanction::Next, next);
    r.Set(sanction::Week, std::uint8_t{2});
    return r;
  }
  // Line n of the file as stored.
  TSanctionRec Stored(std::int32_t n) {
    const test::Bytes f = test::ReadBytes(File(".sn2"));
    TSanctionRec r;
    r.Clear();
    const auto at = static_cast<std::size_t>(n) * 128;
    if (f.size() >= at + 128)
      std::copy_n(f.begin() + static_cast<std::ptrdiff_t>(at), 128, r.bytes.begin());
    return r;
  }
  std::string ErrorWriting(std::int32_t n) {
    return "Error writing file name " + File(".sn2").string() + " Line Number " + std::to_string(n);
  }
  struct Links {
    std::int32_t num, prev, next;
  };
  void ExpectStored(const std::vector<Links>& want) {
    for (const Links& l : want) {
      const TSanctionRec r = Stored(l.num);
      EXPECT_EQ(l.num, r.Get(sanction::Num)) << "line " << l.num;
      EXPECT_EQ(l.prev, r.Get(sanction::Prev)) << "line " << l.num;
      EXPECT_EQ(l.next, r.Get(sanction::Next)) << "line " << l.num;
    }
  }
};

TEST_F(SanctionChainTest, NewLinesAreNumberedAndLinkedInTableOrder) {
  ASSERT_EQ(0, OpenSanctionFile(Stem(), false));
  TSanctionLines lines{};
  for (std::size_t i = 0; i < 3; ++i) lines[i] = Line(0, "Nat'l");
  EXPECT_EQ(1, RechainSanctionRecords(lines, 100));
  EXPECT_EQ(3, TreasuryFiles().SanctionCount);
  FlushSanctionFile();
  EXPECT_EQ(4u * 128, test::ReadBytes(File(".sn2")).size());
  ExpectStored({{1, 0, 2}, {2, 1, 3}, {3, 2, 0}});
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(0, lines[i].Get(sanction::Changed)) << i;
  EXPECT_EQ(3, Stored(0).Get(sanction::HeaderCount));
  ExpectNoMessages();
}

TEST_F(SanctionChainTest, ADeletedHeadHandsTheChainToTheNextLine) {
  WriteSanctionFile(3, {Line(1, "Nat'l", 0, 2), Line(2, "State", 1, 3), Line(3, "Local", 2, 0)});
  ASSERT_EQ(0, OpenSanctionFile(Stem(), false));
  TSanctionLines lines;
  ASSERT_EQ(3, LoadBowlerSanctions(lines, 100, 1));
  lines[0].Set(sanction::Code, "DEL");
  EXPECT_EQ(2, RechainSanctionRecords(lines, 100));
  EXPECT_EQ("DEL", Stored(1).Get(sanction::Code));
  ExpectStored({{2, 0, 3}, {3, 2, 0}});

  // A deleted tail with a line added behind it: the chain links past it.
  TSanctionLines again;
  ASSERT_EQ(2, LoadBowlerSanctions(again, 100, 2));
  again[1].Set(sanction::Code, "DEL");
  again[2] = Line(0, "Sport");
  EXPECT_EQ(2, RechainSanctionRecords(again, 100));
  ExpectStored({{2, 0, 4}, {4, 2, 0}});
  EXPECT_EQ("DEL", Stored(3).Get(sanction::Code));

  // A line deleted before it was ever numbered never reaches the file.
  TSanctionLines unsaved{};
  unsaved[0] = Line(0, "DEL");
  unsaved[1] = Line(0, "Nat'l");
  EXPECT_EQ(5, RechainSanctionRecords(unsaved, 100));
  EXPECT_EQ(0, unsaved[0].Get(sanction::Num));
  EXPECT_EQ(5, TreasuryFiles().SanctionCount);
  ExpectNoMessages();
}

TEST_F(SanctionChainTest, ABlankUnnumberedLineEndsTheTable) {
  ASSERT_EQ(0, OpenSanctionFile(Stem(), false));
  TSanctionLines lines{};
  lines[0] = Line(0, "Nat'l");
  lines[2] = Line(0, "State");
  EXPECT_EQ(1, RechainSanctionRecords(lines, 100));
  EXPECT_EQ(1, TreasuryFiles().SanctionCount);
  EXPECT_EQ(0, lines[2].Get(sanction::Num));
  EXPECT_EQ(2u * 128, test::ReadBytes(File(".sn2")).size());

  TSanctionLines empty{};
  EXPECT_EQ(0, RechainSanctionRecords(empty, 100)) << "no line is made up";
  EXPECT_EQ(1, TreasuryFiles().SanctionCount);

  TreasuryFiles().SanctionCount = std::numeric_limits<std::int32_t>::max();
  TSanctionLines full{};
  full[0] = Line(0, "Nat'l");
  EXPECT_EQ(0, RechainSanctionRecords(full, 100)) << "no number left to give";
  EXPECT_EQ(0, full[0].Get(sanction::Num));
}

TEST_F(SanctionChainTest, AChainCutAtABadLinkIsWrittenEndingThere) {
  WriteSanctionFile(1, {Line(1, "Nat'l", 0, 5)});
  ASSERT_EQ(0, OpenSanctionFile(Stem(), false));
  TSanctionLines lines;
  ASSERT_EQ(1, LoadBowlerSanctions(lines, 100, 1));
  EXPECT_EQ(1, RechainSanctionRecords(lines, 100));
  ExpectStored({{1, 0, 0}});
}

TEST_F(SanctionChainTest, ALineThatCouldNotBeWrittenStaysMarked) {
  WriteSanctionFile(2, {Line(1, "Nat'l", 0, 0), Line(2, "State", 0, 0)});
  ASSERT_EQ(0, OpenSanctionFile(Stem(), false));
  TSanctionLines lines{};
  lines[0] = Line(1, "Nat'l");
  lines[1] = Line(7, "State");  // a number the file has not given out
  EXPECT_EQ(1, RechainSanctionRecords(lines, 100));
  ExpectMessages({ErrorWriting(7)});
  EXPECT_EQ(1, lines[1].Get(sanction::Changed));
  EXPECT_EQ(0, lines[0].Get(sanction::Changed));
  EXPECT_EQ(7, Stored(1).Get(sanction::Next));
}

TEST_F(SanctionChainTest, AMissingFileIsCreatedByTheFirstWriteWithItsLine) {
  ASSERT_EQ(0, OpenSanctionFile(Stem(), false));
  TreasuryFiles().SanctionCount = 1;
  RecFileClose(TreasuryFiles().Sanctions);
  std::filesystem::remove(File(".sn2"));
  ASSERT_EQ(1, WriteSanctionRecord(Line(1, "Nat'l"), 1));
  EXPECT_EQ(1, TreasuryFiles().SanctionCount);
  EXPECT_EQ(kStartDay, Stored(0).Get(sanction::Date)) << "born with its header";
  EXPECT_EQ("Nat'l", Stored(1).Get(sanction::Code));
  ExpectNoMessages();
}

TEST_F(SanctionChainTest, ALineThatCannotBeReadEndsTheLoadWithoutCuttingTheFile) {
  TSanctionRec first = Line(1, "Nat'l", 0, 2);
  TSanctionRec second = Line(2, "State", 1, 0);
  second.Set(sanction::Week, std::uint8_t{0});
  WriteSanctionFile(2, {first, second});
  ASSERT_EQ(0, OpenSanctionFile(Stem(), false));
  std::filesystem::resize_file(File(".sn2"), 2 * 128);  // line 2 went after the open
  TSanctionLines lines;
  EXPECT_EQ(1, LoadBowlerSanctions(lines, 100, 1));
  ExpectMessages({"Error reading file name " + File(".sn2").string() + " Line Number 2"});
  EXPECT_EQ(2, lines[0].Get(sanction::Next)) << "the link stays";
  EXPECT_EQ(0, lines[0].Get(sanction::Changed));
  EXPECT_EQ(0, lines[1].Get(sanction::Changed));
  EXPECT_EQ("", lines[1].Get(sanction::Code));
}

}  // namespace
}  // namespace nrx

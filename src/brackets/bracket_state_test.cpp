#include "brackets/bracket_state.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "brackets/brackets_state.h"
#include "support/league_test_support.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
using namespace bracket_state;

class WeekBracketFileTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    stem = folder.Path() / "MONDAY";
  }

  // A shuffled set: week 7, set 1, three entrants in two brackets of eight.
  static void FillState(TBracketState& s) {
    s = TBracketState{};
    TBracketStateHeader& h = s.Header;
    h.Set(Week, std::uint8_t{7});
    h.Set(SetNumber, std::uint8_t{1});
    h.Set(BracketCount, std::uint16_t{2});
    h.Set(RegisteredCount, std::int16_t{3});
    for (std::size_t k = 1; k <= 3; ++k) {
      h.Set(EntrantId[k], static_cast<std::int32_t>(10 + k));
      h.Set(EntrantEntries[k], static_cast<std::uint8_t>(k));
    }
    h.Set(Rating, std::int32_t{42});
    s.Brackets[0] = {1, 2, 3, 0, 3, 2, 0, 1};
    s.Brackets[1] = {3, 0, 2, 3};
    s.Brackets[1][63] = 1;
  }

  fs::path stem;
};

TEST_F(WeekBracketFileTest, NamesCarryTheWeekAndTheSetLetter) {
  EXPECT_EQ("MONDAY.07A", WeekBracketFileName(stem, 7, 1).filename().string());
  EXPECT_EQ("MONDAY.12H", WeekBracketFileName(stem, 12, 8).filename().string());
  EXPECT_EQ("MONDAY.05B", WeekBracketFileName(stem, 5, 2).filename().string());
}

TEST_F(WeekBracketFileTest, StateFieldsSitAtTheirOffsets) {
  TBracketStateHeader h;
  h.Set(BracketCount, std::uint16_t{0x0102});
  h.Set(EntrantId[1], std::int32_t{30007});
  h.Set(EntrantEntries[1000], std::uint8_t{5});
  h.Set(EndReason, std::uint8_t{2});
  h.Set(RefundEntries[63], std::uint8_t{9});
  h.Set(TryNumber, std::int32_t{1});
  EXPECT_EQ(0x02, h.bytes[564]);
  EXPECT_EQ(0x01, h.bytes[565]);
  EXPECT_EQ(30007 & 0xFF, h.bytes[928]);
  EXPECT_EQ(5, h.bytes[5928]);
  EXPECT_EQ(2, h.bytes[665]);
  EXPECT_EQ(9, h.bytes[666 + 4 * 63 + 2]);
  EXPECT_EQ(1, h.bytes[623]);
}

TEST_F(WeekBracketFileTest, AStateRoundTripsThroughItsWeekFile) {
  TBracketsState& st = Brackets();
  FillState(st.Process);
  ASSERT_EQ(0, SaveWeekBracketFile(st.Process, stem));
  const fs::path path = folder.Path() / "MONDAY.07A";
  ASSERT_TRUE(fs::exists(path));
  const std::vector<std::uint8_t> bytes = Bytes(path);
  ASSERT_EQ(6144u + 2u * 128u, bytes.size());
  EXPECT_EQ(1, bytes[0]);  // the definition's copy is marked
  EXPECT_EQ("XXXX", std::string(bytes.begin() + 6140, bytes.begin() + 6144));
  EXPECT_EQ(3, bytes[6144 + 4]);             // bracket 1, slot 3
  EXPECT_EQ(1, bytes[6144 + 128 + 2 * 63]);  // bracket 2, slot 64

  TBracketState& read = st.Undo;  // any buffer: the other two take it
  read = TBracketState{};
  st.Process.Brackets[5][0] = 3;  // beyond BracketCount: cleared by the read
  ASSERT_EQ(0, LoadWeekBracketFile(st.Process, 7, 1, stem));
  EXPECT_EQ(42, st.Process.Header.Get(Rating));
  EXPECT_EQ((TBracketSlots{3, 0, 2, 3}[0]), st.Process.Brackets[1][0]);
  EXPECT_EQ(0, st.Process.Brackets[5][0]);
  EXPECT_EQ(st.Process.Header, st.Working.Header);
  EXPECT_EQ(st.Process.Header, st.Undo.Header);
  EXPECT_EQ(st.Process.Brackets, st.Undo.Brackets);
  ExpectNoMessages();
}

TEST_F(WeekBracketFileTest, AWeekFileHoldingTheSameBytesIsNotWrittenAgain) {
  TBracketState& s = Brackets().Process;
  FillState(s);
  ASSERT_EQ(0, SaveWeekBracketFile(s, stem));
  const fs::path path = folder.Path() / "MONDAY.07A";
  const auto inode = [&] {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  const auto first = inode();
  ASSERT_EQ(0, SaveWeekBracketFile(s, stem));
  EXPECT_EQ(first, inode());  // left as it stood
  s.Header.Set(Rating, std::int32_t{43});
  ASSERT_EQ(0, SaveWeekBracketFile(s, stem));
  EXPECT_NE(first, inode());  // replaced
  EXPECT_EQ(43, Bytes(path)[618]);
}

TEST_F(WeekBracketFileTest, ADamagedWeekFileLeavesTheStateAsItWas) {
  TBracketsState& st = Brackets();
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> damage;
  };
  const auto word = [](std::vector<std::uint8_t>& b, std::size_t off, int v) {
    b[off] = static_cast<std::uint8_t>(v & 0xFF);
    b[off + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
  };
  const Case cases[] = {
      {"marker", [](auto& b) { b[6141] = 'Y'; }},
      {"state marker 0", [](auto& b) { b[0] = 0; }},
      {"header cut short", [](auto& b) { b.resize(6000); }},
      {"brackets cut short", [](auto& b) { b.resize(6144 + 128 + 10); }},
      {"1001 brackets", [&](auto& b) { word(b, 564, 1001); }},
      {"1001 entrants", [&](auto& b) { word(b, 922, 1001); }},
      {"negative entrants", [&](auto& b) { word(b, 922, -1); }},
      {"slot past the entrants", [&](auto& b) { word(b, 6144 + 128 + 8, 4); }},
      {"negative slot", [&](auto& b) { word(b, 6144 + 2, -3); }},
  };
  FillState(st.Process);
  ASSERT_EQ(0, SaveWeekBracketFile(st.Process, stem));
  const fs::path path = folder.Path() / "MONDAY.07A";
  const std::vector<std::uint8_t> good = Bytes(path);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> bytes = good;
    c.damage(bytes);
    Put(path, bytes);
    st.Process = TBracketState{};
    st.Process.Header.Set(Rating, std::int32_t{7});
    st.Process.Brackets[0][0] = 1;
    st.Working.Header.Set(Rating, std::int32_t{99});
    EXPECT_EQ(-1, LoadWeekBracketFile(st.Process, 7, 1, stem));
    EXPECT_EQ(7, st.Process.Header.Get(Rating));
    EXPECT_EQ(1, st.Process.Brackets[0][0]);
    EXPECT_EQ(7, st.Working.Header.Get(Rating));  // the copies take the state as it is
    EXPECT_EQ(7, st.Undo.Header.Get(Rating));
  }
  EXPECT_EQ(-1, LoadWeekBracketFile(st.Process, 8, 1, stem));  // missing
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx

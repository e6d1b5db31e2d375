#include "sanctions/sanction_resets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "support/sanction_book_fixture.h"

namespace nrx {
namespace {

class SanctionResetsTest : public test::SanctionBookFixture {
 protected:
  // Bowler `id` stored with memberships ABC and WIBC, sport and elsewhere flags, and a
  // chain of sanction lines from `head` (0 none) with its account lines.
  static void Member(std::int16_t id, std::int32_t head) {
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(id, b));
    b.Set(bowler::SanctionFlags[0], std::uint8_t{1});
    b.Set(bowler::SanctionFlags[1], std::uint8_t{1});
    b.Set(bowler::AssociationSportFlags, std::uint8_t{0x11});
    b.Set(bowler::PaidElsewhereFlags, std::uint8_t{0x02});
    b.Set(bowler::SanctionChainHead, head);
    b.Set(bowler::AccountLineDue[1], 2500);  // sanction fees
    b.Set(bowler::AccountLinePaid[1], 1000);
    b.Set(bowler::AccountLineDue[2], 700);  // weekly fees
    b.Set(bowler::AccountLinePaid[2], 700);
    b.Set(bowler::AccountLineDue[0], 3200);
    b.Set(bowler::AccountLinePaid[0], 1700);
    ASSERT_EQ(0, WriteAnyBowler(id, b));
  }
  static TBowlerRec Stored(std::int16_t id) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b));
    return b;
  }
  static bool Memberships(const TBowlerRec& b) {
    return b.Get(bowler::SanctionFlags[0]) || b.Get(bowler::SanctionFlags[1]) ||
           b.Get(bowler::AssociationSportFlags) || b.Get(bowler::PaidElsewhereFlags);
  }
  std::uintmax_t BowlerFileSize() const { return std::filesystem::file_size(BowlersFile()); }
};

TEST_F(SanctionResetsTest, QuestionsByUserLevel) {
  const struct {
    int command, level;
    std::size_t count;
  } cases[] = {
      {kShowSanctionResets, 0, 3},     {kShowSanctionResets, 1, 3}, {kShowSanctionResets, 2, 1},
      {kShowSanctionResets, 3, 0},     {kRunSanctionResets, 2, 1},  {kRunSanctionResets, 3, 0},
      {kCleanSanctionForm, 1, 1},      {kCleanSanctionForm, 3, 0},  {kRecalcSanctionPayments, 2, 1},
      {kRecalcSanctionPayments, 3, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.count, SanctionQuestions(c.command, c.level).size())
        << c.command << " at level " << c.level;

  Program().ExpertiseLevel = 1;
  messages.Answer(kResultOk);
  messages.Answer(kResultNo);
  EXPECT_FALSE(ConfirmSanctionCommand(kShowSanctionResets));
  ExpectMessages({"The options shown will allow you to reset your Sanction Payment information. ",
                  "You normally will not need to use these. Are you sure you want to continue?"});
  messages.Answer(kResultOk);
  messages.Answer(kResultYes);
  EXPECT_TRUE(ConfirmSanctionCommand(kShowSanctionResets));
  ExpectMessages({"The options shown will allow you to reset your Sanction Payment information. ",
                  "You normally will not need to use these. Are you sure you want to continue?",
                  "You have been warned."});
  messages.Answer(kResultAbort);
  EXPECT_FALSE(ConfirmSanctionCommand(kRunSanctionResets));
  ExpectMessages(
      {"What you are about to do has no way to undo. Unless you are planning to "
       "reenter your sanction information, you should Abort now."});
  Program().ExpertiseLevel = 3;
  EXPECT_TRUE(ConfirmSanctionCommand(kCleanSanctionForm));
  ExpectNoMessages();
}

// The form's clean-up touches only bowlers without a line, and never writes record 0.
TEST_F(SanctionResetsTest, CleanFormLeavesEveryBowlerWithALineUntouched) {
  Member(cole, 7);
  Member(morgan, 0);
  const TBowlerRec withLine = Stored(cole);
  const std::int16_t next = OpenLeague().Rules.Get(rules::NextBowlerID);
  const std::uintmax_t size = BowlerFileSize();
  ASSERT_EQ(0, CleanSanctionForm());
  EXPECT_EQ(withLine.bytes, Stored(cole).bytes);
  EXPECT_FALSE(Memberships(Stored(morgan)));
  EXPECT_EQ(next, OpenLeague().Rules.Get(rules::NextBowlerID));
  EXPECT_EQ(size, BowlerFileSize());
}

TEST_F(SanctionResetsTest, ClearingAllSanctioningKeepsTheLinesAndMakesNoBowler) {
  Member(cole, 7);
  SancWorkBowler() = Stored(cole);
  const std::int16_t next = OpenLeague().Rules.Get(rules::NextBowlerID);
  const std::uintmax_t size = BowlerFileSize();
  ASSERT_EQ(0, ClearAllSanctioning());
  EXPECT_FALSE(Memberships(Stored(cole)));
  EXPECT_EQ(7, Stored(cole).Get(bowler::SanctionChainHead));
  EXPECT_FALSE(Memberships(SancWorkBowler()));
  EXPECT_EQ(next, OpenLeague().Rules.Get(rules::NextBowlerID));
  EXPECT_EQ(size, BowlerFileSize());
}

TEST_F(SanctionResetsTest, ResetsRunPaymentsThenSanctionsAndEmptyTheSanctionFile) {
  Member(cole, 3);
  TreasuryFiles().SanctionCount = 4;
  SancWorkBowler() = Stored(cole);
  SancWork().Lines[2].Set(sanction::Code, std::string("NAT"));
  SancWork().LinesChanged = true;

  TSanctionResets r;
  r.Payments = true;
  r.Sanctions = true;
  ASSERT_EQ(0, RunSanctionResets(r));
  EXPECT_FALSE(r.Payments || r.Sanctions);
  const TBowlerRec b = Stored(cole);
  EXPECT_EQ(0, b.Get(bowler::SanctionChainHead));
  EXPECT_FALSE(Memberships(b));
  EXPECT_EQ(0, b.Get(bowler::AccountLineDue[1]));
  EXPECT_EQ(0, b.Get(bowler::AccountLinePaid[1]));
  EXPECT_EQ(700, b.Get(bowler::AccountLineDue[0]));  // the weekly fees stay
  EXPECT_EQ(700, b.Get(bowler::AccountLinePaid[0]));
  EXPECT_EQ(0, SancWorkBowler().Get(bowler::SanctionChainHead));
  EXPECT_EQ("", SancWork().Lines[2].Get(sanction::Code));
  EXPECT_FALSE(SancWork().LinesChanged);
  ASSERT_EQ(0, OpenSanctionFile(OpenLeague().Files.Stem, false));
  EXPECT_EQ(0, TreasuryFiles().SanctionCount);
}

}  // namespace
}  // namespace nrx

#include "planner/officer_posts.h"

#include <gtest/gtest.h>

#include "compute/pair_work.h"
#include "foundation/message_dialog.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "support/address_book_fixture.h"

namespace nrx {
namespace {

class OfficerPostsTest : public test::AddressBookFixture {
 protected:
  // Bowler `id` on file with officer byte `officer`.
  void StoreOfficer(std::int16_t id, int officer) {
    ASSERT_EQ(0, ReadBowler(1, 0, id));
    SlotBowler(1, 0).Set(bowler::Officer, static_cast<std::uint8_t>(officer));
    ASSERT_EQ(0, WriteBowler(1, 0));
  }
  // The work record holds bowler `id`.
  static void Show(std::int16_t id) { ASSERT_EQ(0, ReadBowler(2, 0, id)); }
  int StoredOfficer(std::int16_t id) const { return StoredBowler(id).Get(bowler::Officer); }
  static std::int16_t Post(At<std::int16_t> post) { return Rules().Get(post); }
};

TEST_F(OfficerPostsTest, SecretaryTreasurerWithBothPostsVacantTakesBothWithoutAQuestion) {
  const std::int16_t smith = ids[0];
  Show(smith);
  EXPECT_EQ(kSecretaryTreasurer, ChooseOfficerPost(kSecretaryTreasurer));
  ExpectNoMessages();
  EXPECT_EQ(smith, Post(rules::SecretaryID));
  EXPECT_EQ(smith, Post(rules::TreasurerID));
  EXPECT_EQ(kSecretaryTreasurer, StoredOfficer(smith));
}

// A Treasurer who takes the Secretary's post from another bowler is asked first; the
// answer decides everything, and a "no" leaves every post and byte as it was.
TEST_F(OfficerPostsTest, TakingAHeldPostAsksAndOnlyAnAgreedChangeVacatesTheOldPost) {
  const std::int16_t smith = ids[0], jones = ids[1];
  for (const bool agree : {false, true}) {
    StoreOfficer(smith, 4);
    StoreOfficer(jones, 3);
    Rules().Set(rules::TreasurerID, smith);
    Rules().Set(rules::SecretaryID, jones);
    Show(smith);
    messages.Answer(agree ? kResultOk : kResultCancel);
    const int now = ChooseOfficerPost(3);
    ExpectMessages(
        {"Mary Jones is the current Secretary\r\nDo you wish to change that to John "
         "Smith ?"});
    if (agree) {
      EXPECT_EQ(3, now);
      EXPECT_EQ(0, StoredOfficer(jones));
      EXPECT_EQ(3, StoredOfficer(smith));
      EXPECT_EQ(smith, Post(rules::SecretaryID));
      EXPECT_EQ(0, Post(rules::TreasurerID));
    } else {
      EXPECT_EQ(4, now);
      EXPECT_EQ(3, StoredOfficer(jones));
      EXPECT_EQ(4, StoredOfficer(smith));
      EXPECT_EQ(jones, Post(rules::SecretaryID));
      EXPECT_EQ(smith, Post(rules::TreasurerID));
    }
  }
}

TEST_F(OfficerPostsTest, EachChoiceLeavesThePostsItNames) {
  struct Case {
    int item;
    At<std::int16_t> post;
    int officer;
  } cases[] = {
      {1, rules::PresidentID, 1}, {2, rules::VicePresidentID, 2}, {6, rules::SergeantID, 6},
      {8, rules::CoachID, 8},     {9, rules::YouthDirectorID, 9},
  };
  const std::int16_t smith = ids[0];
  for (const Case& c : cases) {
    Show(smith);
    EXPECT_EQ(c.officer, ChooseOfficerPost(c.item)) << c.item;
    EXPECT_EQ(smith, Post(c.post)) << c.item;
    EXPECT_EQ(c.officer, StoredOfficer(smith)) << c.item;
  }
  // Board member and "not an officer" hold no post: every post the bowler had is free.
  for (const int item : {7, 0}) {
    Show(smith);
    ChooseOfficerPost(1);
    EXPECT_EQ(item, ChooseOfficerPost(item));
    for (const At<std::int16_t> post : {rules::PresidentID, rules::SergeantID, rules::CoachID})
      EXPECT_EQ(0, Post(post)) << item;
  }
  ExpectNoMessages();
}

TEST_F(OfficerPostsTest, TheSecretaryTreasurerHolderGivesUpOnlyTheHalfTaken) {
  const std::int16_t smith = ids[0], jones = ids[1];
  StoreOfficer(jones, kSecretaryTreasurer);
  Rules().Set(rules::SecretaryID, jones);
  Rules().Set(rules::TreasurerID, jones);
  Show(smith);
  messages.Answer(kResultOk);
  EXPECT_EQ(4, ChooseOfficerPost(4));
  ExpectMessages(
      {"Mary Jones is the current Treasurer\r\nDo you wish to change that to John "
       "Smith ?"});
  EXPECT_EQ(3, StoredOfficer(jones));
  EXPECT_EQ(jones, Post(rules::SecretaryID));
  EXPECT_EQ(smith, Post(rules::TreasurerID));
}

TEST_F(OfficerPostsTest, TheDelegateIsAskedForOnlyWhenAnotherBowlerIsIt) {
  const std::int16_t smith = ids[0], jones = ids[1];
  Show(smith);
  EXPECT_TRUE(ChooseDelegate(true));
  EXPECT_EQ(smith, Post(rules::DelegateID));
  Show(jones);
  for (const int answer : {kResultNo, kResultYes}) {
    messages.Answer(answer);
    EXPECT_EQ(answer == kResultYes, ChooseDelegate(true));
    ExpectMessages(
        {"John Smith is currently the league delegate\r\nDo you want to change it to "
         "Mary Jones?"});
    EXPECT_EQ(answer == kResultYes ? jones : smith, Post(rules::DelegateID));
  }
  EXPECT_FALSE(ChooseDelegate(false));
  EXPECT_EQ(0, Post(rules::DelegateID));
}

}  // namespace
}  // namespace nrx

#include "sanctions/member_cards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "support/league_fixture.h"

namespace nrx {
namespace {

class MemberCardsTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    for (std::size_t c = 0; c < 4; ++c)
      OpenLeague().Rules.Set(rules::SexClassSwitch[c], std::uint8_t{1});
  }
  static std::int16_t Add(const char* first, const char* last, std::uint8_t sex,
                          std::array<std::uint8_t, 4> flags, char status = ' ') {
    const std::int16_t id = AddBowler({first, last, 0, sex, status});
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b));
    for (std::size_t k = 0; k < 4; ++k) b.Set(bowler::SanctionFlags[k], flags[k]);
    EXPECT_EQ(0, WriteAnyBowler(id, b));
    return id;
  }
  static std::vector<std::string> Names(const TMemberCardList& l) {
    std::vector<std::string> n;
    for (const auto& it : l.Items) n.push_back(TrimBlanks(it.Name));
    return n;
  }
};

TEST_F(MemberCardsTest, ListLeavesOutRemovedBowlersAndCarriesAssociationsAndMarks) {
  const std::int16_t both = Add("Ann", "Zed", 2, {1, 1, 0, 0});
  Add("Off", "League", 1, {1, 0, 0, 0}, 'X');
  Add("deLeted", "Gone", 1, {1, 0, 0, 0});
  const std::int16_t youth = Add("Bo", "Young", 3, {0, 0, 1, 0});
  TMemberCardList l;
  BuildMemberCardList(l, 0);
  ASSERT_EQ(2u, l.Items.size());
  const TMemberCardItem& a = l.Items[0];
  EXPECT_EQ(both, a.Id);
  EXPECT_EQ(30u, a.Name.size());
  EXPECT_EQ("Zed, Ann", TrimBlanks(a.Name));
  EXPECT_EQ(1, a.Assoc1);
  EXPECT_EQ(2, a.Assoc2);
  EXPECT_EQ(',', a.Mark1);
  EXPECT_EQ(',', a.Mark2);
  const TMemberCardItem& y = l.Items[1];
  EXPECT_EQ(youth, y.Id);
  EXPECT_EQ(3, y.Assoc1);
  EXPECT_EQ(0, y.Assoc2);  // one membership is listed once
  EXPECT_EQ(' ', y.Mark1);
  EXPECT_EQ(' ', y.Mark2);
}

TEST_F(MemberCardsTest, SortByNameRebuildsOnceAndById) {
  Add("Ann", "Zed", 2, {});
  Add("Bud", "Able", 1, {});
  TMemberCardList l;
  BuildMemberCardList(l, 0);
  EXPECT_EQ((std::vector<std::string>{"Zed, Ann", "Able, Bud"}), Names(l));
  EXPECT_TRUE(SortMemberCards(l, 1));
  EXPECT_EQ((std::vector<std::string>{"Able, Bud", "Zed, Ann"}), Names(l));
  Add("Cy", "Cole", 1, {});
  EXPECT_FALSE(SortMemberCards(l, 1));  // the second click on the same column
  EXPECT_EQ(2u, l.Items.size());
  EXPECT_TRUE(SortMemberCards(l, 0));
  EXPECT_EQ((std::vector<std::string>{"Zed, Ann", "Able, Bud", "Cole, Cy"}), Names(l));
}

TEST_F(MemberCardsTest, RulesTickByAssociationMarkAndAllowedSex) {
  Add("Abc", "Man", 1, {1, 0, 0, 0});     // ABC, marked
  Add("Wibc", "Woman", 2, {0, 1, 0, 0});  // WIBC, marked
  Add("Yaba", "Boy", 3, {0, 0, 1, 0});    // YABA, not marked
  Add("None", "Girl", 4, {});             // no association
  Add("Nosex", "Abc", 0, {1, 0, 0, 0});   // never chosen
  Add("Naba", "Only", 1, {0, 0, 0, 1});   // NABA alone
  TMemberCardList l;
  BuildMemberCardList(l, 0);
  const std::array<bool, 5> all{false, true, true, true, true};
  const std::array<bool, 5> noBoys{true, true, true, false, true};
  const struct {
    int rule, assoc;
    std::array<bool, 5> allowed;
    const char* ticked;  // one character per bowler in ID order
  } cases[] = {
      {kCardsManual, 1, all, "......"},
      {kCardsSanctioned, 1, all, "x....."},
      {kCardsSanctioned, 2, all, ".x...."},
      {kCardsSanctioned, 3, noBoys, "......"},
      // The marked ABC-only member is printed: no second ABC with a blank mark picks him.
      {kCardsNotPrinted, 1, all, "......"},
      {kCardsNotPrinted, 3, all, "..x..."},
      {kCardsNotSanctioned, 1, all, "...x.."},
      {kCardsSanctioned, 4, all, ".....x"},
  };
  for (const auto& c : cases) {
    const bool any = ApplyMemberCardRule(l, c.rule, c.assoc, c.allowed);
    std::string got;
    for (const auto& it : l.Items) got += it.Checked ? 'x' : '.';
    EXPECT_EQ(c.ticked, got) << c.rule << " assoc " << c.assoc;
    EXPECT_EQ(got.find('x') != std::string::npos, any);
  }
  ApplyMemberCardRule(l, kCardsSanctioned, 1, all);
  EXPECT_EQ((std::vector<std::string>{std::to_string(l.Items[0].Id)}), CheckedMemberCardIds(l));
}

}  // namespace
}  // namespace nrx

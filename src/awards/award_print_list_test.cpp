#include "awards/award_print_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace nrx {
namespace {

TEST(AwardPrintListTest, TakesTheYouthAwardsNotEarnedBeforeInRunOrder) {
  struct TItem {
    std::int32_t key;
    std::uint8_t previous;
  };
  // Category 1 youth, 2 and 3 the adult associations; a key of category 1 with its
  // sign bit clear and low bits set stays youth.
  const std::vector<TItem> items = {{1 << 27, 0},       {2 << 27, 0}, {(1 << 27) | 0x123, 0},
                                    {(1 << 27) + 5, 1}, {3 << 27, 0}, {(1 << 27) | 0x7FFFFFF, 0}};
  Awards() = TAwardsState{};
  TAwardItems& run = Awards().AwardItems;
  for (const TItem& i : items) {
    TAwardItem& item = run.Items[static_cast<std::size_t>(run.Count++)];
    item.Set(award_item::Key, i.key);
    item.Set(award_item::PreviouslyEarned, i.previous);
  }
  AwardPrintList().Count = 3;  // left from an earlier print
  CollectYabaApplicationAwards();
  const TAwardPrintList& list = AwardPrintList();
  ASSERT_EQ(3, list.Count);
  EXPECT_EQ(0, list.Values[0]);
  EXPECT_EQ(2, list.Values[1]);
  EXPECT_EQ(5, list.Values[2]);
  Awards() = TAwardsState{};
}

}  // namespace
}  // namespace nrx

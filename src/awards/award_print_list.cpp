#include "awards/award_print_list.h"

#include <algorithm>
#include <cstddef>

namespace nrx {

namespace {

// The category sits in the key's top five bits; the youth awards are category 1.
constexpr int kCategoryShift = 27;
constexpr std::int32_t kYouthCategory = 1;

}  // namespace

TAwardPrintList& AwardPrintList() {
  static TAwardPrintList list;
  return list;
}

void CollectYabaApplicationAwards() {
  TAwardPrintList& list = AwardPrintList();
  list.Count = 0;
  const TAwardItems& items = Awards().AwardItems;
  const int count = std::clamp<int>(items.Count, 0, kAwardItemCapacity);
  for (int i = 0; i < count; ++i) {
    const TAwardItem& item = items.Items[static_cast<std::size_t>(i)];
    if (item.Get(award_item::PreviouslyEarned) != 0) continue;
    if ((item.Get(award_item::Key) >> kCategoryShift) != kYouthCategory) continue;
    list.Values[static_cast<std::size_t>(list.Count++)] = static_cast<std::int16_t>(i);
  }
}

}  // namespace nrx

#include "screens/menu_navigation.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace nrx {
namespace {

class TRecordingNavigator final : public TMenuNavigator {
 public:
  void GoToMenuPage(int page, int button) override { turns.emplace_back(page, button); }
  std::vector<std::pair<int, int>> turns;
};

TEST(MenuNavigationTest, TurnsTheInstalledWindowAndNothingWithoutOne) {
  GoToMenuPage(2, 0);  // no window: nothing to turn, and no failure
  TRecordingNavigator window;
  SetMenuNavigator(&window);
  EXPECT_EQ(&window, MenuNavigator());
  GoToMenuPage(3, 4);
  SetMenuNavigator(nullptr);
  GoToMenuPage(1, 0);
  EXPECT_EQ((std::vector<std::pair<int, int>>{{3, 4}}), window.turns);
  EXPECT_EQ(nullptr, MenuNavigator());
}

}  // namespace
}  // namespace nrx

#include "app/program_menu.h"

#include <gtest/gtest.h>

#include "screens/menu_commands.h"

namespace nrx {
namespace {

// Two parts of the program putting a command on one button would leave only the later
// on the menu, without a word.
TEST(ProgramMenuTest, EveryCommandHasAButtonOfItsOwn) {
  ClearMenuCommands();
  PutProgramCommandsOnMenu();
  for (const auto& [page, button] : MenuCommandClashes())
    ADD_FAILURE() << "page " << page << " button " << button << " is claimed twice";
  const struct {
    int page, button;
    const char* caption;
  } placed[] = {
      {kPageLeague, 7, "Standing Sheet"},
      {kPageSetup, 8, "Report Styles"},
      {kPageSetup, 9, "Font Sets"},
      {kPageSetup, 10, "Check Fonts"},
      {kPageUtilities, 2, "Delete Future Weeks"},
      {kPageUtilities, 3, "Reset Treasurer"},
      {kPageInternetHelp, 5, "Check for Update"},
      {kPageInternetHelp, 8, "League Web Page"},
      {kPageInternetHelp, 10, "Internet Uploads and Settings"},
      {kPageInternetHelp, 9, "Internet Settings"},
  };
  for (const auto& p : placed) {
    const TMenuCommand* c = MenuCommandAt(p.page, p.button);
    ASSERT_NE(nullptr, c) << p.caption;
    EXPECT_EQ(p.caption, c->Caption());
  }
  ClearMenuCommands();
}

}  // namespace
}  // namespace nrx

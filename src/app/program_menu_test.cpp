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
  ASSERT_NE(nullptr, MenuCommandAt(kPageLeague, 7));
  EXPECT_EQ("Standing Sheet", MenuCommandAt(kPageLeague, 7)->Caption());
  ClearMenuCommands();
}

}  // namespace
}  // namespace nrx

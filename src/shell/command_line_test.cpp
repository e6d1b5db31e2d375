#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

class CommandLineTest : public test::PortsTest {};

TEST_F(CommandLineTest, SwitchesSetTheirFlags) {
  struct Case {
    const char* name;
    bool soundsOffBefore;
    std::vector<std::string> words;
    bool soundsOff, noPrinter, scoreTest, debug;
  } cases[] = {
      {"none", false, {}, false, false, false, false},
      {"each upper case",
       false,
       {"NOSOUND", "NOPRINTER", "SCORETEST", "ENABLEDEBUG"},
       true,
       true,
       true,
       true},
      {"any case",
       false,
       {"nosound", "NoPrinter", "scoreTest", "enableDebug"},
       true,
       true,
       true,
       true},
      {"switch characters",
       false,
       {"/nosound", "-noprinter", "--enabledebug"},
       true,
       true,
       false,
       true},
      {"SOUND clears the setting", true, {"Sound"}, false, false, false, false},
      {"the last sound word wins", false, {"NOSOUND", "SOUND"}, false, false, false, false},
      {"the last sound word wins again", false, {"SOUND", "NOSOUND"}, true, false, false, false},
      {"others passed over",
       true,
       {"league.nxr", "NOSOUNDS", "DEBUG", "ENABLE DEBUG"},
       true,
       false,
       false,
       false},
  };
  for (const Case& c : cases) {
    test::ResetProgramState();
    Program().SoundsOff = c.soundsOffBefore;
    ApplyCommandLine(c.words);
    EXPECT_EQ(c.soundsOff, Program().SoundsOff) << c.name;
    EXPECT_EQ(c.noPrinter, Program().NoPrinter) << c.name;
    EXPECT_EQ(c.scoreTest, Program().ScoreTest) << c.name;
    EXPECT_EQ(c.debug, Program().DebugMode) << c.name;
  }
}

}  // namespace
}  // namespace nrx

// F1 and its modifiers on the screens: what each combination opens or asks, for the
// treasury's screens (other combinations open the help) and the award screens (Shift+Alt
// the sounds, other combinations nothing).
#include "screens/ui/help_keys.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <string>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

class HelpKeysTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().FaqHelpFile = folder.Write("help/faq.chm");
  }
  test::TempFolder folder;
};

TEST_F(HelpKeysTest, EachModifierSetDoesItsOwnThing) {
  constexpr auto Shift = Qt::ShiftModifier, Ctrl = Qt::ControlModifier, Alt = Qt::AltModifier;
  // "help" the screen's help, "faq", "hints" and "sounds" the questions, "" nothing.
  const struct {
    Qt::KeyboardModifiers mods;
    TOtherHelpKeys other;
    const char* does;
  } cases[] = {
      {Qt::NoModifier, TOtherHelpKeys::ScreenHelp, "help"},
      {Qt::KeypadModifier, TOtherHelpKeys::ScreenHelp, "help"},
      {Ctrl, TOtherHelpKeys::ScreenHelp, "faq"},
      {Shift | Ctrl, TOtherHelpKeys::ScreenHelp, "hints"},
      {Shift, TOtherHelpKeys::ScreenHelp, ""},
      {Shift | Alt, TOtherHelpKeys::ScreenHelp, "help"},
      {Alt, TOtherHelpKeys::ScreenHelp, "help"},
      {Qt::NoModifier, TOtherHelpKeys::SoundsOnShiftAlt, "help"},
      {Ctrl, TOtherHelpKeys::SoundsOnShiftAlt, "faq"},
      {Shift | Ctrl, TOtherHelpKeys::SoundsOnShiftAlt, "hints"},
      {Shift, TOtherHelpKeys::SoundsOnShiftAlt, ""},
      {Shift | Alt, TOtherHelpKeys::SoundsOnShiftAlt, "sounds"},
      {Alt, TOtherHelpKeys::SoundsOnShiftAlt, ""},
      {Ctrl | Alt, TOtherHelpKeys::SoundsOnShiftAlt, ""},
  };
  for (const auto& c : cases) {
    const std::string name = std::to_string(c.mods.toInt()) + "/" +
                             std::to_string(static_cast<int>(c.other)) + " " + c.does;
    const std::string does = c.does;
    if (does == "hints" || does == "sounds") messages.Answer(kResultOk);  // ON
    int screenHelp = 0;
    help.shown.clear();
    HandleScreenHelpKey(
        c.mods, [&] { ++screenHelp; }, c.other);
    EXPECT_EQ(does == "help" ? 1 : 0, screenHelp) << name;
    EXPECT_EQ(does == "faq" ? 1u : 0u, help.shown.size()) << name;
    if (does == "hints")
      ExpectMessages({"Do you want the pop-up hints ON or OFF?"});
    else if (does == "sounds")
      ExpectMessages({"Do you want the sounds ON or OFF?"});
    else
      ExpectNoMessages();
  }
}

TEST_F(HelpKeysTest, HintsAnswerReachesEveryOpenWindow) {
  QPushButton button;
  button.setStatusTip("ESC -- Exit and return back to previous screen.");
  button.show();
  Program().HintsOn = true;
  button.setToolTip(button.statusTip());
  messages.Answer(kResultCancel);  // OFF
  HandleScreenHelpKey(
      Qt::ShiftModifier | Qt::ControlModifier, [] {}, TOtherHelpKeys::SoundsOnShiftAlt);
  ExpectMessages({"Do you want the pop-up hints ON or OFF?"});
  EXPECT_FALSE(Program().HintsOn);
  EXPECT_TRUE(button.toolTip().isEmpty());
}

}  // namespace
}  // namespace nrx

#include "print/ui/font_check.h"

#include <gtest/gtest.h>

#include "support/scripted_messages.h"

namespace nrx {
namespace {

class FontCheckTest : public test::PortsTest {};

TEST_F(FontCheckTest, MappedAndOwnFacesAreInstalledOthersGetTheWarning) {
  for (const char* face : {"Arial", "courier new", "Times New Roman", "Rive Rarovuri-7tt"}) {
    EXPECT_TRUE(CheckFontInstalled(face)) << face;
    ExpectNoMessages();
  }
  EXPECT_FALSE(CheckFontInstalled("Nowhere Script"));
  ExpectMessages(
      {"The font \"Nowhere Script\" is not installed.\n"
       "For assistance, please click on HELP\n"
       "then \"FREQUENTLY ASKED QUESTIONS\"\n"
       "and select \"FONT PROBLEM\" --> \"Fonts did not Install\""});
}

}  // namespace
}  // namespace nrx

#include "print/ui/print_commands.h"

#include <set>
#include <string>

#include "foundation/font_set_file.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "print/setup/font_set_record.h"
#include "print/ui/font_check.h"
#include "print/ui/font_set_screen.h"
#include "print/ui/report_styles_screen.h"
#include "screens/menu_commands.h"

namespace nrx {

void PutPrintCommandsOnMenu() {
  SetMenuCommand(kPageSetup, 8, Command("Report Styles", "Define the styles reports print in", [] {
                   ShowReportStyles(0);
                   return 0;
                 }));
  SetMenuCommand(kPageSetup, 9,
                 Command("Font Sets", "Choose, change, load or save the set of report fonts", [] {
                   ShowFontSet();
                   return 0;
                 }));
  // Each font of the current set is checked once; a missing one is told by name.
  SetMenuCommand(
      kPageSetup, 10,
      Command("Check Fonts", "Check that the fonts of the report font set are installed", [] {
        std::set<std::string> checked;
        for (int n = 0; n < font_set::kFonts; ++n) {
          const std::string name =
              TrimText(FontOfSet(FontGraphics().CurrentFontSet, n).Get(font_spec::FontName));
          if (!name.empty() && checked.insert(UpperCaseText(name)).second) CheckFontInstalled(name);
        }
        return 0;
      }));
}

}  // namespace nrx

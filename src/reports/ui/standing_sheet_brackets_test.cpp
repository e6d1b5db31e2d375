// The standing sheet's last week's brackets: the finished ladders of set 1 two across,
// under the item's title and in the sheet's own pages, as the preview shows them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brackets/bracket_reports.h"
#include "foundation/font_set_file.h"
#include "foundation/style_file.h"
#include "league/records/rules_record.h"
#include "league/records/standing_setups.h"
#include "print/engine/print_engine.h"
#include "print/ui/report_fonts.h"
#include "reports/standing/report_heading.h"
#include "reports/standing/standing_sheet.h"
#include "settings/program_settings.h"
#include "support/bracket_week_fixture.h"
#include "support/fake_paint_device.h"
#include "support/print_engine_fixture.h"
#include "support/recorded_items.h"
#include "support/report_goldens.h"

namespace nrx {
namespace {

const std::vector<std::int16_t> kInOrder = {1, 2, 3, 4, 5, 6, 7, 8};

class StandingSheetBrackets : public test::BracketWeekFixture {
 protected:
  void SetUp() override {
    BracketWeekFixture::SetUp();
    ProgramSettings() = TProgramSettings{};
    SetClock([] { return 46383.0 + 20.5 / 24.0; });
    TPrintEngine& e = test::StartPrintEngine(&measure, &printer, &log);
    TFontSetRec fonts;
    InitFactoryFontSet(fonts);
    e.ApplyFontSet(fonts.Get(font_set::FontEntries));
    heading = std::make_unique<TLeagueReportHeading>(e);
    e.SetReportHeading(heading.get());
    ReportStyles() = TReportStyles{};
    ReportStyles().Loaded = true;
    SetDefaultBracketReportDefs();
  }
  void TearDown() override {
    ResetPrintEngine();
    BracketWeekFixture::TearDown();
  }
  static int ItemsWith(const std::string& text) { return test::RecordedItemsWith(text); }

  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
  std::unique_ptr<TLeagueReportHeading> heading;
};

TEST_F(StandingSheetBrackets, TheFinishedBracketsOfSetOneFollowTheTitle) {
  TBracketDef& d = Brackets().Block.Def(1);
  d.Set(bracket_def::Title, "Monday Scratch");
  d.Set(bracket_def::Handicapped, std::uint8_t{0});
  // Three brackets, all played out with the week's games.
  Shuffled(1, {kInOrder, {1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}});
  RegisterAll({1});
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::LeagueName, "Monday Night Mixed");
  const int order[] = {31, 11};
  for (std::size_t p = 0; p < std::size(order); ++p)
    r.Set(rules::SheetItemOrder[p + 1], static_cast<std::uint8_t>(order[p]));
  StoreStandingSetup(1);
  PrintStandingSheet(1, 0, 1, 1, 1, 0, 11);
  EXPECT_EQ(1, ItemsWith("Last Week's Brackets"));
  EXPECT_EQ(3, ItemsWith("Monday Scratch - Scratch - #"));
  EXPECT_EQ(3, ItemsWith("** Finished **"));
  test::ExpectReportMatchesGoldens("reports/standing_sheet_brackets", {{"_page", 1}});
}

}  // namespace
}  // namespace nrx

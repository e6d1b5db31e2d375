// The standing sheet's tests start here: the league fixtures of divisions_league.h, a
// fresh print engine with the factory font set, the league's report heading and style
// field texts, and a standings style (41) that shows place, team number and name,
// points won and lost, the team's average and its handicap. Measuring goes through
// `sheetMetrics`, which a test of real fonts points at its own before SetUp.
// Header-only.
#pragma once

#include <memory>

#include "foundation/style_file.h"
#include "print/engine/print_engine.h"
#include "print/styles/style_report.h"
#include "reports/standing/report_heading.h"
#include "reports/standing/standing_sheet.h"
#include "reports/style_fields.h"
#include "settings/program_settings.h"
#include "support/divisions_league.h"
#include "support/fake_paint_device.h"

namespace nrx::test {

inline void DefineStandingsStyle(int number) {
  TReportStyle& s = ReportStyles().Styles[static_cast<std::size_t>(number - 1)];
  const int items[] = {108, 102, 100, 120, 121, 104, 106};
  for (std::size_t i = 0; i < std::size(items); ++i)
    s.Set(report_style::Items[i], static_cast<std::uint8_t>(items[i]));
  s.Set(report_style::Across, std::int16_t{1});
  s.Set(report_style::Title, "Standings");
}

class StandingSheetFixture : public DivisionsLeagueTest {
 protected:
  void SetUp() override {
    DivisionsLeagueTest::SetUp();
    ProgramSettings() = TProgramSettings{};
    ResetPrintEngine();
    TPrintEngine& e = PrintEngine();
    e.SetTextMetrics(sheetMetrics);
    e.SetPrinter(&printer);
    e.SetReportLog(&log);
    e.PrnDefaults();
    TFontSetRec fonts;
    InitFactoryFontSet(fonts);
    e.ApplyFontSet(fonts.Get(font_set::FontEntries));
    // The heading of this case's engine (the program's own is bound at start).
    heading = std::make_unique<TLeagueReportHeading>(e);
    e.SetReportHeading(heading.get());
    ReportStyles() = TReportStyles{};
    ReportStyles().Loaded = true;
    DefineStandingsStyle(41);
    StyleReport() = TStyleReport{};
    LeagueStyleFields() = TLeagueStyleFields{};
    InstallLeagueStyleFields();
  }
  void TearDown() override {
    SetStandingSetupReopen({});
    SetStyleFieldSource(nullptr);
    ResetPrintEngine();
    DivisionsLeagueTest::TearDown();
  }

  FakePaintDevice fakeMetrics{96};
  ITextMetrics* sheetMetrics = &fakeMetrics;
  FakePaintDevice printer{300};
  TReportLogLines log;
  std::unique_ptr<TLeagueReportHeading> heading;
};

}  // namespace nrx::test

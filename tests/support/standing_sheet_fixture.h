// The standing sheet's tests start here: the league fixtures of divisions_league.h, a
// fresh print engine with the factory font set, the league's report heading and style
// field texts, and a standings style (41) that shows place, team number and name,
// points won and lost, the team's average and its handicap. Measuring goes through
// `sheetMetrics`, which a test of real fonts points at its own before SetUp.
// Header-only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/dates.h"
#include "foundation/style_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "print/engine/print_engine.h"
#include "print/engine/recorded_format.h"
#include "print/styles/style_report.h"
#include "reports/standing/report_heading.h"
#include "reports/standing/standing_sheet.h"
#include "reports/style_fields.h"
#include "settings/program_settings.h"
#include "support/divisions_league.h"
#include "support/fake_paint_device.h"
#include "support/print_engine_fixture.h"
#include "support/recorded_items.h"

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
    TPrintEngine& e = test::StartPrintEngine(sheetMetrics, &printer, &log);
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

  // The heading's league: its name, center, night and week dates.
  static void NameSheetLeague(const std::string& name) {
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::LeagueName, name);
    r.Set(rules::CenterName, "Riverside Lanes");
    const std::int32_t first = DateToDayNumber(2026, 9, 7);
    r.Set(rules::StartDate, static_cast<double>(first));
    r.Set(rules::BowlingTime, 19.0 / 24.0);
    for (std::size_t w = 1; w < OpenLeague().Weeks.size(); ++w)
      OpenLeague().Weeks[w].Set(week::WeekDate,
                                static_cast<std::int32_t>(first + 7 * static_cast<int>(w - 1)));
  }

  static std::string RecordedText() { return RecordedItems(); }

  // The texts of the recorded items of a page, line by line (items of one Y together).
  static std::map<float, std::vector<std::string>> PageLines(int page) {
    const TRecordedReport& rec = PrintEngine().Recording;
    std::map<float, std::vector<std::string>> lines;
    TRecordFields reader;
    for (std::int32_t n = rec.PageFirst(page); n < rec.PageEnd(page); ++n) {
      TRecItem item;
      DecodeRecItem(rec.Items[static_cast<std::size_t>(n)], reader, item);
      if (!item.Text.empty()) lines[item.Y].push_back(item.Text);
    }
    return lines;
  }

  FakePaintDevice fakeMetrics{96};
  ITextMetrics* sheetMetrics = &fakeMetrics;
  FakePaintDevice printer{300};
  TReportLogLines log;
  std::unique_ptr<TLeagueReportHeading> heading;
};

}  // namespace nrx::test

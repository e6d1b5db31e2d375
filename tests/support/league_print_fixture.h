// The four-team league on disk with a fresh print engine, measuring with the fixed-advance
// fake and a fake printer installed, and the report styles and font sets cleared, so that
// report sections can print from the league's own files.
#pragma once

#include "foundation/font_set_file.h"
#include "foundation/style_file.h"
#include "print/engine/print_engine.h"
#include "print/styles/style_report.h"
#include "support/fake_paint_device.h"
#include "support/four_team_league.h"
#include "support/print_engine_fixture.h"

namespace nrx::test {

class LeaguePrintTest : public FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    test::StartPrintEngine(&metrics, &printer, &log);
    FontGraphics().LeagueSet = TFontGraphicsSet{};
    ResetFontGraphicsSet(FontGraphics().LeagueSet, 1);
    ReportStyles() = TReportStyles{};
    ReportStyles().Loaded = true;
    StyleReport() = TStyleReport{};
  }
  void TearDown() override {
    ResetPrintEngine();
    FourTeamLeagueTest::TearDown();
  }

  static TPrintEngine& engine() { return PrintEngine(); }
  static void StartRecording() {
    engine().PrnStartReport(false, true, "Test report", 0, 0, "", "---", 0, true, false, 0, false,
                            1, false, true);
  }

  FakePaintDevice metrics{96};
  FakePaintDevice printer{300};
  TReportLogLines log;
};

}  // namespace nrx::test

// The planner's printing on a Tuesday league of 34 weeks from 7 September 2004, the
// planner's calendar on 20 October 2004, with a print engine measuring as the screen
// does and keeping its font sets in a folder of the case's own.
#pragma once

#include <string>
#include <vector>

#include "foundation/dates.h"
#include "foundation/program_globals.h"
#include "planner/planner_print.h"
#include "print/ui/report_fonts.h"
#include "support/print_engine_fixture.h"
#include "support/temp_folder.h"

namespace nrx::test {

class PlannerPrintFixture : public PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    // Not the shared working folder of the tests running beside it.
    Program().SystemFolder = dir.Path();
    Program().FontGraphicsStem = dir.Path() / "nrx2k4";
    engine().SetTextMetrics(&measure);
    for (int w = 0; w < 34; ++w)
      book.Schedule.Weeks.push_back({DateToDayNumber(2004, 9, 7) + 7 * w, 1, 0});
    calendar.SetDate(DateToDayNumber(2004, 10, 20));
    book.LoadCurrentNote(calendar.Date());
  }

  // The number of the last recorded page that holds anything.
  int Pages() const {
    int pages = 0;
    for (int p = 1; p < kMaxRecordedPages; ++p)
      if (engine().Recording.PageFirst(p) < engine().Recording.PageEnd(p)) pages = p;
    return pages;
  }

  TempFolder dir;
  TQtTextMetrics measure{96, 96};
  TPlannerBook book;
  TKingCalendarModel calendar;
  int dateChanges = 0;
  TPlannerPrintSource source{book, calendar,
                             [this] {
                               ++dateChanges;
                               book.DateChanged(calendar);
                             },
                             "7:00 PM", "Tuesday Mixed"};
};

}  // namespace nrx::test

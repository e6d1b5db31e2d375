#include "reports/standing/report_heading.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/font_set_file.h"
#include "foundation/person_format.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "print/engine/print_engine.h"
#include "print/preview/preview_paging.h"
#include "print/setup/font_graphics_record.h"
#include "support/print_engine_fixture.h"

namespace nrx {
namespace {

class ReportHeadingTest : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    FontGraphics() = TFontGraphicsState{};
    PreviewState() = TPreviewState{};
    OpenLeague().Weeks = {};
    TLeagueRules& r = Rules();
    r.Clear();
    r.Set(rules::LeagueName, "  Monday Mixed  ");
    r.Set(rules::CenterName, "Strike Lanes");
    r.Set(rules::StartDate, 46272.0);                  // a Monday
    r.Set(rules::BowlingTime, 46272.0 + 18.5 / 24.0);  // 6:30 PM
    r.Set(rules::NumWeeks, std::int16_t{30});
    r.Set(rules::CurrentWeek, std::int16_t{5});
    r.Set(rules::NextWeek, std::uint8_t{6});  // this week's scores are in
    r.Set(rules::NumTeams, std::uint16_t{4});
    for (std::size_t i = 1; i <= 4; ++i) r.Set(rules::LaneTable[i], std::uint8_t(i + 10));
    r.Set(InAddress(rules::OwnerAddress, address::Contact), "Pat Keller");
    OpenLeague().Weeks[5].Set(week::WeekDate, std::int32_t{46300});  // 5 Oct 2026
    OpenLeague().Weeks[6].Set(week::WeekDate, std::int32_t{46307});  // 12 Oct 2026
  }
  THeaderTexts& H() { return engine().Header; }
};

TEST_F(ReportHeadingTest, EachKindWordsItsFields) {
  const std::string note =
      "Note: This report includes scores through October 5   which is week 5 of 30";
  struct Case {
    int kind;
    bool nextWeekDate;
    const char* left;
    const char* field1;
    const char* field3;
    std::string noteLine;
    bool noteOption, contactOption;
  } cases[] = {
      {1, true, "10/12/2026   Week 6 of 30", "Monday   6:30 PM", "Lanes 11 - 14", "", false, false},
      {1, false, "10/05/2026   Week 5 of 30", "Monday   6:30 PM", "Lanes 11 - 14", "", false,
       false},
      {2, true, "12/27/2026", "Monday     6:30 PM", "Lanes 11 - 14", note, true, true},
      {3, false, "12/27/2026", "Monday     6:30 PM", "Lanes 11 - 14", note, true, false},
      {8, false, "12/27/2026", "", "", "", true, false},
      {0, false, "12/27/2026", "Monday     6:30 PM", "", "", false, false},
  };
  for (const Case& c : cases) {
    Rules().Set(rules::SheetNextWeekDate, std::uint8_t{c.nextWeekDate});
    engine().HeaderOptions = kHdrContact;
    BuildReportHeading(engine(), "", c.kind);
    EXPECT_EQ(c.left, H().LeftField) << "kind " << c.kind;
    EXPECT_EQ(c.field1, H().Fields[0]) << "kind " << c.kind;
    EXPECT_EQ("Strike Lanes", H().Fields[1]) << "kind " << c.kind;
    EXPECT_EQ(c.field3, H().Fields[2]) << "kind " << c.kind;
    EXPECT_EQ(c.noteLine, H().NoteLine) << "kind " << c.kind;
    EXPECT_EQ(c.noteOption, (engine().HeaderOptions & kHdrNote) != 0) << "kind " << c.kind;
    EXPECT_EQ(c.contactOption, (engine().HeaderOptions & kHdrContact) != 0) << "kind " << c.kind;
    EXPECT_EQ("Page", H().PageField) << "kind " << c.kind;
    EXPECT_EQ("Monday Mixed", H().Title) << "kind " << c.kind;
    EXPECT_EQ(c.kind, engine().ReportKind);
  }
  EXPECT_EQ("If you have questions, please contact", engine().Contact.ContactLine);
}

TEST_F(ReportHeadingTest, TheContactBlockShowsEachPhoneWithItsLabel) {
  TLeagueRules& r = Rules();
  r.Set(InAddress(rules::OwnerAddress, address_entry::Phones[0]), "2175550100");
  r.Set(InAddress(rules::OwnerAddress, address_entry::Extensions[0]), "Home");
  r.Set(InAddress(rules::OwnerAddress, address_entry::Phones[1]), "2175550199");
  BuildReportHeading(engine(), "", kHeadingStandingSheet);
  EXPECT_EQ(FormatPhoneNumber("2175550100") + "   { Home }", engine().Contact.Phones[1]);
  EXPECT_EQ(FormatPhoneNumber("2175550199"), engine().Contact.Phones[2]);
  // No number, no label and no blank mask.
  r.Set(InAddress(rules::OwnerAddress, address_entry::Phones[1]), "");
  r.Set(InAddress(rules::OwnerAddress, address_entry::Extensions[1]), "Work");
  BuildReportHeading(engine(), "", kHeadingStandingSheet);
  EXPECT_EQ("", engine().Contact.Phones[2]);
}

TEST_F(ReportHeadingTest, ShortSeasonShowsMonthAndDay) {
  Rules().Set(rules::NumWeeks, std::int16_t{2});
  BuildReportHeading(engine(), "", kHeadingStandingSheet);
  EXPECT_EQ("Oct. 5", H().LeftField);
}

TEST_F(ReportHeadingTest, SourceSplitsIntoTitleAndPrintManagerTitle) {
  struct Case {
    const char* source;
    const char* title;
    const char* managerTitle;
  } cases[] = {
      {"", "Monday Mixed", "Monday Mixed"},
      {"   ", "Monday Mixed", "Monday Mixed"},
      {"Bowler History", "Bowler History", "Bowler History  "},
      {"Monday Mixed  \t** WEB setup **  ", "Monday Mixed  ", "Monday Mixed    ** WEB setup **  "},
  };
  for (const Case& c : cases) {
    BuildReportHeading(engine(), c.source, kHeadingStandingSheet);
    EXPECT_EQ(c.title, H().Title) << '"' << c.source << '"';
    EXPECT_EQ(c.managerTitle, PreviewState().PrintManagerTitle) << '"' << c.source << '"';
  }
}

TEST_F(ReportHeadingTest, CenterNameSwitchLeavesFieldTwoEmpty) {
  FontGraphics().LeagueSet.Set(font_graphics::OmitCenterName, std::uint8_t{1});
  BuildReportHeading(engine(), "", kHeadingOfficial);
  EXPECT_EQ("", H().Fields[1]);
}

TEST_F(ReportHeadingTest, EngineAsksTheInstalledHeadingAtEveryStart) {
  TLeagueReportHeading heading(engine());
  engine().SetReportHeading(&heading);
  engine().PrnDefaults();
  EXPECT_EQ("Program Reports", H().Title);
  EXPECT_EQ(kHeadingUnofficial, engine().ReportKind);

  StartRecording(kHdrTitleFirst | kHdrContact);
  EXPECT_EQ("Monday Mixed", H().Title);
  EXPECT_EQ("10/05/2026   Week 5 of 30", H().LeftField);  // the fixture starts with kind 1
  EXPECT_EQ(0, engine().HeaderOptions & kHdrContact);
  engine().SetReportHeading(nullptr);
}

TEST_F(ReportHeadingTest, WithoutALeagueNameTheReportsTitleHeadsThePage) {
  Rules().Set(rules::LeagueName, "");
  TLeagueReportHeading heading(engine());
  engine().SetReportHeading(&heading);
  StartRecording();
  EXPECT_EQ("Test report", H().Title);
  engine().SetReportHeading(nullptr);
}

// The program installs its heading once more after the engine is replaced; the heading
// must fill the new engine, not the one it first met.
TEST_F(ReportHeadingTest, TheProgramHeadingFillsAReplacedEngine) {
  InstallLeagueReportHeading();
  ResetPrintEngine();
  SetUp();
  InstallLeagueReportHeading();
  StartRecording();
  EXPECT_EQ("Monday Mixed", H().Title);
  EXPECT_EQ("10/05/2026   Week 5 of 30", H().LeftField);
  engine().SetReportHeading(nullptr);
}

}  // namespace
}  // namespace nrx

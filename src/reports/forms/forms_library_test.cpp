#include "reports/forms/forms_library.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/engine/print_engine.h"
#include "support/league_test_support.h"
#include "support/recording_forms_printers.h"

namespace nrx {
namespace {

using test::RecordingPrinters;

class FormsLibraryTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    SetFormsLibraryPrinters(&printers);
  }
  void TearDown() override {
    SetFormsLibraryPrinters(nullptr);
    LeagueTest::TearDown();
  }
  std::string Print(const TFormLibChoice& c) {
    printers.calls.clear();
    const TFormLibAction a = PrintFormLibChoice(c);
    EXPECT_EQ(1.0f, PrintEngine().FormScale) << c.Code;
    if (a == kFormLibShowAverageChart) return "ShowAverageChart";
    EXPECT_LE(printers.calls.size(), 1u) << c.Code;
    return printers.calls.empty() ? "" : printers.calls[0];
  }
  RecordingPrinters printers;
};

TEST_F(FormsLibraryTest, EveryCodeReachesItsPrinterWithTheLibrarysArguments) {
  OpenLeague().Rules.Set(rules::PrintBlack, std::uint8_t{0});  // colour forms
  TFormLibChoice c;
  c.IncludeLeague = true;
  c.TeamRoster = true;
  c.Options = {true, false, true, false};
  c.FrontBack = 0;
  const char* want[] = {
      "",
      "WibcAwards(true,false,true,11)",
      "YabaAwards(true,false,0,11,true)",
      "YouthWorksheet(true,false,true,11)",
      "LeagueRules()",
      "SanctionApplication(true,false,true,11,5,true,true)",
      "YabaSanctionApplication(true,false,true,11,true)",
      "SignUpSheet(1,true,1,11,'',false,0)",
      "MembershipApplications(1,1,0,1,11)",
      "MembershipApplications(2,1,0,1,11)",
      "MembershipApplications(3,1,0,1,11)",
      "TeamScoreApplication(true)",
      "ShowAverageChart",
      "",
      "AbcSportAwards(true,false,0,11,true)",
      "WibcSportAwards(true,false,true,11)",
      "YabaSportAwards(true,false,0,11,true)",
      "SportMembershipApplications(1,1,0,1,11)",
      "SportMembershipApplications(2,1,0,1,11)",
      "SportMembershipApplications(3,1,0,1,11)",
      "AbcAwards(true,false,0,11,true)",
      "",
      "SignUpSheet(1,true,2,11,'',false,0)",
  };
  for (int code = 0; code <= 22; ++code) {
    c.Code = code;
    EXPECT_EQ(want[code], Print(c)) << "code " << code;
  }
  ExpectMessages({"Select an item from the list on the left."});
  c.Code = 99;
  EXPECT_EQ("", Print(c));
  ExpectMessages({"Not implemented at this time."});
}

TEST_F(FormsLibraryTest, WithoutLeagueInformationTheRulesAreTheWorksheetAndSheetsBlank) {
  OpenLeague().Rules.Set(rules::PrintBlack, std::uint8_t{1});
  TFormLibChoice c;
  c.Tag = 1;
  c.Options = {false, true, false, true};
  c.BlackInkBox = false;  // the worksheet follows the box, the applications the league
  const struct {
    int code;
    const char* want;
  } cases[] = {
      {4, "BlankBylaws(false,true,false,true,true)"},
      {7, "SignUpSheet(1,false,1,11,'',true,0)"},
      {22, "SignUpSheet(1,false,2,11,'',true,0)"},
      {5, "SanctionApplication(true,false,false,11,5,true,false)"},
      {1, "WibcAwards(true,false,false,11)"},
  };
  for (const auto& k : cases) {
    c.Code = k.code;
    EXPECT_EQ(k.want, Print(c)) << k.code;
  }
  c.Tag = 0;  // the league's page, league information unticked: still blank sheets
  c.Code = 7;
  EXPECT_EQ("SignUpSheet(1,false,1,11,'',true,0)", Print(c));
  ExpectNoMessages();
}

TEST_F(FormsLibraryTest, ReducedFormsPrintAt95PercentForThatPrintAlone) {
  TFormLibChoice c;
  c.Code = 20;
  c.Reduce95 = true;
  EXPECT_EQ("AbcAwards(true,false,0,11,false) @0.95", Print(c));
  c.Reduce95 = false;
  EXPECT_EQ("AbcAwards(true,false,0,11,false)", Print(c));
}

TEST_F(FormsLibraryTest, OptionsShownPerCode) {
  const struct {
    int code, tag;
    bool worksheet, roster, frontBack, panel;
  } cases[] = {
      {0, 0, false, false, false, false}, {4, 0, true, false, false, true},
      {7, 0, false, true, false, true},   {22, 1, false, false, false, true},
      {9, 0, false, false, true, true},   {19, 0, false, false, false, true},
      {18, 0, false, false, true, true},  {13, 0, false, false, false, false},
  };
  for (const auto& k : cases) {
    const TFormLibOptions o = FormLibOptionsFor(k.code, k.tag);
    EXPECT_EQ(k.worksheet, o.WorksheetOptions) << k.code;
    EXPECT_EQ(k.roster, o.TeamRoster) << k.code;
    EXPECT_EQ(k.frontBack, o.FrontBack) << k.code;
    EXPECT_EQ(k.panel, o.Panel) << k.code;
  }
}

}  // namespace
}  // namespace nrx

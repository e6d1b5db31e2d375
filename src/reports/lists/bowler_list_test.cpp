// The bowler-list builder over the four-team league: who is listed, the minimum games,
// the sections of a separated list with their titles, and the definitions of the
// general reports turned into the builder's codes.
#include "reports/lists/bowler_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/records/report_defs.h"
#include "league/rosters/name_index.h"
#include "print/preview/preview_paging.h"
#include "print/styles/style_report.h"
#include "reports/lists/data_export_port.h"
#include "reports/lists/league_list_report.h"
#include "reports/lists/list_printing.h"
#include "support/computed_league_events.h"
#include "support/list_reports_fixture.h"
#include "support/results_league.h"

namespace nrx {
namespace {

class BowlerListTest : public test::ListReportsTest<test::ResultsLeagueTest> {
 protected:
  void SetUp() override {
    ListReportsTest::SetUp();
    InstallLeagueEvents(&computed);
    BuildLeague();
    MakeStyle(1, {1, 86});
  }

  // Sets a field of the bowler of team t, slot j and stores it.
  template <class F>
  void Change(int t, int j, F change) {
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(ids[t - 1][j - 1], b));
    change(b);
    ASSERT_EQ(0, WriteAnyBowler(ids[t - 1][j - 1], b));
    SetNameIndexEntry(b);
  }

  std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (const std::string& t : RecordedTexts())
      for (const auto& team : kNames)
        for (const auto& name : team)
          if (t == std::string(name[1]) + " " + name[0]) names.push_back(t);
    return names;
  }

  test::TComputedLeagueEvents computed;
};

TEST(WhoCodes, TakeBowlersByStatusOfficesAndMarks) {
  TBowlerMarks regular{' ', true}, temporary{'T'}, sub{'S'}, permanent{'P', true}, quit{'Q'},
      other{'X'}, captain{' ', true, false, true};
  // Youth flags against the filter: accepted in period 1 or 2, declined, no youth bowler.
  auto youth = [](std::uint8_t flags, std::uint8_t filter = kAcceptedEitherPeriod) {
    return TBowlerMarks{' ', true, false, false, false, flags, filter};
  };
  const struct {
    int who;
    TBowlerMarks bowler;
    bool taken;
  } cases[] = {
      {4, temporary, true},     {4, sub, true},
      {4, regular, false},      {4, permanent, false},
      {3, regular, true},       {3, permanent, true},
      {3, temporary, false},    {5, quit, false},
      {5, sub, true},           {6, quit, true},
      {7, other, true},         {9, quit, true},
      {9, other, false},        {2, captain, true},
      {10, captain, true},      {10, regular, false},
      {8, other, true},         {14, youth(0x10), true},
      {14, youth(0x20), true},  {14, youth(0x04), false},
      {14, youth(0x03), false}, {14, youth(0x20, 0x10), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.taken, WhoTakes(c.who, c.bowler))
        << "who " << c.who << " status " << c.bowler.Status;
}

TEST_F(BowlerListTest, TemporarySubstitutesListOnlyStatusTOrS) {
  Change(1, 2, [](TBowlerRec& b) { b.Set(bowler::Status, 'T'); });
  Change(3, 1, [](TBowlerRec& b) { b.Set(bowler::Status, 'S'); });
  Change(4, 1, [](TBowlerRec& b) { b.Set(bowler::Status, 'P'); });
  StartReport("Subs");
  BuildBowlerList(0, 4, 1, false, false, false, 0, 0, "Temporary Substitutes", 0);
  EXPECT_EQ((std::vector<std::string>{"Bo Baker", "Ed Evans"}), Listed());
}

TEST_F(BowlerListTest, TheSubstitutesDivisionSwitchWorksWithoutTheSexSwitch) {
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::NumBowlerDivisions, std::uint16_t{2});
  r.Set(rules::BowlerDivisionNames[0], "Early");
  r.Set(rules::BowlerDivisionNames[1], "Late");
  Change(1, 2, [](TBowlerRec& b) {
    b.Set(bowler::Status, 'T');
    b.Set(bowler::Division, std::uint8_t{1});
  });
  Change(3, 1, [](TBowlerRec& b) {
    b.Set(bowler::Status, 'S');
    b.Set(bowler::Division, std::uint8_t{2});
  });
  const struct {
    std::uint16_t flags;
    int separation;
  } cases[] = {{0, 0}, {0x2000, 1}, {0x1000, 8}, {0x3000, 9}};
  for (const auto& c : cases)
    EXPECT_EQ(c.separation, SheetListSeparation((c.flags & 0x2000) != 0, (c.flags & 0x1000) != 0))
        << c.flags;
  r.Set(rules::SheetFlags, std::uint16_t{0x1000});
  StartReport("Subs by division");
  PrintSubstituteList();
  const auto texts = RecordedTexts();
  auto at = [&](const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) - texts.begin();
  };
  const long end = static_cast<long>(texts.size());
  // The list's title once, then each division's own title above its substitutes.
  ASSERT_LT(at("Temporary Substitutes   Division 1: Early"), end);
  ASSERT_LT(at("   Division 2: Late"), end);
  EXPECT_LT(at("Temporary Substitutes   Division 1: Early"), at("Bo Baker"));
  EXPECT_LT(at("Bo Baker"), at("   Division 2: Late"));
  EXPECT_LT(at("   Division 2: Late"), at("Ed Evans"));
}

TEST_F(BowlerListTest, TheSheetPrintsNothingForALeagueWithoutSubstitutes) {
  OpenLeague().Rules.Set(rules::SubListStyle, std::uint8_t{1});
  StartReport("No subs");
  PrintSubstituteList();
  EXPECT_EQ(std::vector<std::string>{}, RecordedTexts());
}

TEST_F(BowlerListTest, TheSubstitutesTitleMovesOnWithItsHeadingsAndFirstRows) {
  Change(1, 2, [](TBowlerRec& b) { b.Set(bowler::Status, 'T'); });
  Change(3, 1, [](TBowlerRec& b) { b.Set(bowler::Status, 'S'); });
  OpenLeague().Rules.Set(rules::SubListStyle, std::uint8_t{1});
  StartReport("Subs at the foot");
  TPrintEngine& e = PrintEngine();
  BeginStyleReportDefault(1, 0, 1);
  e.PrnResetHeadingColumns();
  // Room for three lines: the title would fit, its headings and rows would not.
  e.PrnSetY(e.BottomLimit - 3.2f * e.DataLayout.RowHeight);
  PrintSubstituteList();
  const auto texts = RecordedTexts();
  const auto& pages = e.Recording.PageTable;
  auto at = [&](const std::string& t) {
    return static_cast<std::size_t>(std::find(texts.begin(), texts.end(), t) - texts.begin());
  };
  // Page p holds the items from PageTable[p] on.
  auto pageOf = [&](std::size_t item) {
    int page = 1;
    for (int p = 2; p <= e.PageNo; ++p)
      if (static_cast<std::size_t>(pages[static_cast<std::size_t>(p)]) <= item) page = p;
    return page;
  };
  ASSERT_LT(at("Temporary Substitutes"), texts.size());
  ASSERT_LT(at("Bo Baker"), texts.size());
  EXPECT_EQ(2, pageOf(at("Temporary Substitutes")));
  EXPECT_EQ(pageOf(at("Temporary Substitutes")), pageOf(at("Bo Baker")));
}

TEST_F(BowlerListTest, AReportMinimumSkipsBowlersWithFewerGames) {
  Change(2, 1, [](TBowlerRec& b) { b.Set(bowler::InBlock(11, bowler_block::Games), 6); });
  Change(2, 2, [](TBowlerRec& b) { b.Set(bowler::InBlock(11, bowler_block::Games), 9); });
  ListReport().MinimumGames = 9;
  StartReport("Minimum");
  BuildBowlerList(0, 5, 1, false, false, false, 0, 0, "Bowlers", 0);
  EXPECT_EQ((std::vector<std::string>{"Dot Davis"}), Listed());
}

TEST_F(BowlerListTest, AListReportWithAMinimumSaysSoUnderEveryPage) {
  Change(2, 1, [](TBowlerRec& b) { b.Set(bowler::InBlock(11, bowler_block::Games), 6); });
  Change(2, 2, [](TBowlerRec& b) { b.Set(bowler::InBlock(11, bowler_block::Games), 9); });
  TReportDef& d = ReportDefs().Defs[6];
  d = FactoryReportDef(6, 0);
  d.Set(report_def::FirstStyle, std::uint8_t{1});
  d.Set(report_def::MinimumGames, std::uint8_t{9});
  PrintLeagueListReport(6, false, true, kReportFromReportsScreen, 1, 0, 11.0f);
  const auto texts = RecordedTexts();
  EXPECT_NE(
      std::find(texts.begin(), texts.end(), "* Bowlers listed must have a minimum of 9 games."),
      texts.end());
  EXPECT_EQ((std::vector<std::string>{"Dot Davis"}), Listed());
  EXPECT_EQ("", PrintEngine().FooterText) << "the next report has a footer of its own";
}

// The data export dialog as the reports see it: what each opening found collected.
class TRecordingDataExport final : public TDataExportPort {
 public:
  struct TOpening {
    int Tag, Report;
    std::vector<std::string> Lines;
    std::uint8_t Format;  // the dialog sets its own
  };
  int ShowDataExport(int tag) override {
    const TListReportState& s = ListReport();
    Openings.push_back({tag, s.ReportNumber, s.ExportLines, Program().ExportFormat});
    return 0;
  }
  std::vector<TOpening> Openings;
};

TEST_F(BowlerListTest, AnExportedReportCollectsItsRowsAndOpensTheDataExportOnce) {
  TRecordingDataExport dialog;
  InstallDataExportPort(&dialog);
  for (int report : {2, 6}) {
    dialog.Openings.clear();
    ReportDefs().Defs[static_cast<std::size_t>(report)] = FactoryReportDef(report, 0);
    ReportDefs().Defs[static_cast<std::size_t>(report)].Set(report_def::FirstStyle,
                                                            std::uint8_t{1});
    ListReport().Exporting = true;
    RunLeagueReport(report, kReportFromReportsScreen);
    ListReport().Exporting = false;
    ASSERT_EQ(1u, dialog.Openings.size()) << "report " << report;
    const auto& o = dialog.Openings[0];
    EXPECT_EQ(0, o.Tag);
    EXPECT_EQ(report, o.Report);
    EXPECT_FALSE(o.Lines.empty()) << "report " << report;
    EXPECT_EQ(0, o.Format);
    EXPECT_EQ(0, Program().ExportFormat);
  }
  InstallDataExportPort(nullptr);
}

TEST_F(BowlerListTest, AListBySexPrintsASectionPerClassTitledWithIt) {
  Change(1, 2, [](TBowlerRec& b) { b.Set(bowler::SexClass, std::uint8_t{2}); });
  Change(3, 2, [](TBowlerRec& b) { b.Set(bowler::SexClass, std::uint8_t{2}); });
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::NumSexClasses, std::uint8_t{2});
  r.Set(rules::SexClassList[0], std::uint8_t{1});
  r.Set(rules::SexClassList[1], std::uint8_t{2});
  RecomputeLeagueIfChanged();
  StartReport("By sex");
  BuildBowlerList(15, 5, 1, false, false, false, 0, 1, "Average List of All Members of This League",
                  0);
  const auto texts = RecordedTexts();
  auto at = [&](const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) - texts.begin();
  };
  ASSERT_LT(at("Men"), static_cast<long>(texts.size()));
  ASSERT_LT(at("Women"), static_cast<long>(texts.size()));
  EXPECT_LT(at("Men"), at("Al Adams"));
  EXPECT_LT(at("Al Adams"), at("Women"));
  EXPECT_LT(at("Women"), at("Bo Baker"));
  EXPECT_LT(at("Women"), at("Ann Adler"));
}

// Split by sex a page per section: the classes without bowlers (boys, girls, no sex)
// come last and leave no blank page; the preview caption counts every name listed.
TEST_F(BowlerListTest, APagePerSexEndsWithTheLastSectionThatPrints) {
  Change(1, 2, [](TBowlerRec& b) { b.Set(bowler::SexClass, std::uint8_t{2}); });
  RecomputeLeagueIfChanged();
  StartReport("By sex");
  BuildBowlerList(0, 5, 1, false, false, true, 6, 1, "High Average List", 0);
  EXPECT_EQ(2, PrintEngine().PageNo);
  EXPECT_EQ(static_cast<int>(Listed().size()), PreviewState().NamesCount);
  EXPECT_GT(PreviewState().NamesCount, 1);
}

// Sections by association only for those the league belongs to: the further
// association's switch (set in a new league) without its name is none.
TEST_F(BowlerListTest, AssociationSectionsOnlyForTheLeaguesAssociations) {
  const struct {
    std::uint8_t flags1;
    std::uint16_t flags6;
    const char* fourthName;
    std::vector<int> associations;
  } cases[] = {
      {0x08, 0x01, "", {1}},         // ABC; the fourth switch alone
      {0x08, 0x01, "NABA", {1, 4}},  // ABC and a named fourth association
      {0x18, 0x00, "NABA", {1, 2}},  // a name without the switch
      {0x00, 0x01, "", {0}},         // none: one section of everyone
  };
  TLeagueRules& r = OpenLeague().Rules;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.flags1) + "/" + c.fourthName);
    r.Set(rules::LeagueFlags1,
          static_cast<std::uint8_t>((r.Get(rules::LeagueFlags1) & ~0x38u) | c.flags1));
    r.Set(rules::LeagueFlags6, c.flags6);
    r.Set(rules::FourthAssocName, c.fourthName);
    std::vector<int> got;
    for (const TListSection& s : ListSections(7, 0, 0)) got.push_back(s.Association);
    EXPECT_EQ(c.associations, got);
  }
}

TEST_F(BowlerListTest, ListSectionsFollowTheSeparationAndSexes) {
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::NumSexClasses, std::uint8_t{2});
  r.Set(rules::SexClassList[0], std::uint8_t{1});
  r.Set(rules::SexClassList[1], std::uint8_t{2});
  r.Set(rules::NumBowlerDivisions, std::uint16_t{3});
  const struct {
    int separation, sexes, division;
    std::size_t sections;
  } cases[] = {{0, 0, 0, 1}, {1, 0, 0, 2}, {1, 6, 0, 5}, {8, 0, 0, 3},
               {8, 0, 2, 1}, {9, 0, 0, 6}, {2, 6, 0, 2}, {1, 5, 0, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(c.sections, ListSections(c.separation, c.sexes, c.division).size())
        << c.separation << "/" << c.sexes << "/" << c.division;
}

TEST_F(BowlerListTest, ReportDefinitionsBecomeTheBuildersCodes) {
  OpenLeague().Rules.Set(rules::NumBowlerDivisions, std::uint16_t{2});
  const struct {
    int order, period, who, separation;
    TListReportCodes codes;
  } cases[] = {
      {4, 1, 0, 0, {0, 5, 8, 0}},    // "This Week Only" with Handicap Series
      {4, 0, 8, 0, {0, 14, 4, 0}},   // youth tournament qualifiers
      {0, 1, 1, 4, {7, 3, 0, 0}},    // alphabetical stays alphabetical; by association
      {6, 0, 2, 5, {8, 4, 15, 0}},   // high average by bowler division
      {11, 1, 4, 6, {9, 9, 13, 0}},  // pins over game this week; sex and division
      {7, 0, 6, 7, {10, 10, 9, 0}},  // match points by lane
  };
  for (const auto& c : cases) {
    TReportDef d;
    d.Set(report_def::Order, static_cast<std::uint8_t>(c.order));
    d.Set(report_def::Period, static_cast<std::uint8_t>(c.period));
    d.Set(report_def::Who, static_cast<std::uint8_t>(c.who));
    d.Set(report_def::Separation, static_cast<std::uint8_t>(c.separation));
    const TListReportCodes got = TranslateReportDefinition(d);
    EXPECT_EQ(c.codes.Order, got.Order) << c.order << "/" << c.period;
    EXPECT_EQ(c.codes.Who, got.Who) << c.who;
    EXPECT_EQ(c.codes.Separation, got.Separation) << c.separation;
  }
  OpenLeague().Rules.Set(rules::NumBowlerDivisions, std::uint16_t{1});
  TReportDef d;
  d.Set(report_def::Separation, std::uint8_t{6});
  d.Set(report_def::Division, std::uint8_t{2});
  EXPECT_EQ(0, TranslateReportDefinition(d).Separation) << "one division: no division sections";
  EXPECT_EQ(0, TranslateReportDefinition(d).Division);
}

}  // namespace
}  // namespace nrx

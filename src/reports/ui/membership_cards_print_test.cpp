// Membership application cards: the pages of fronts and backs, the bowlers' data on
// them, and a reviewed golden of a page of each kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "league/files/bowler_file.h"
#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/preview/preview_paging.h"
#include "print/ui/report_fonts.h"
#include "reports/forms/membership_cards.h"
#include "settings/card_texts.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/form_pictures.h"
#include "support/four_team_league.h"
#include "support/recorded_items.h"
#include "support/report_goldens.h"

namespace nrx {
namespace {

// Records whether the report asked for its last page on the back of the others.
class TBackPagePreview final : public IReportPreview {
 public:
  int ShowReportPreview(char) override {
    BackPage = PreviewState().BackPage;
    ++Shown;
    return 0;
  }
  bool BackPage = false;
  int Shown = 0;
};

class MembershipCardsPrint : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    ProgramSettings() = TProgramSettings{};
    ResetPrintEngine();
    PrintEngine().SetTextMetrics(&measure);
    PrintEngine().SetPrinter(&printer);
    PrintEngine().SetReportLog(&log);
    PrintEngine().SetReportPreview(&preview);
    PrintEngine().PrnDefaults();
    CreateFourTeamLeague("Cards");
    FillNumberedBowlers(false);
    OpenLeague().Rules.Set(rules::LeagueName, "Tuesday Mixers");
    for (const auto& team : ids)
      for (std::int16_t id : team) list.push_back(std::to_string(id));
    test::InstallFormPictures();
    CardTexts() = TCardTexts{{"P.O. Box 4400", "Maple Falls, WI 53100"},
                             {"P.O. Box 4410", "Maple Falls, WI 53100"},
                             "1-800-555-0142",
                             "www.sport-bowling.example"};
  }
  void TearDown() override {
    CardTexts() = TCardTexts{};
    PrintEngine().SetReportPreview(nullptr);
    ResetPrintEngine();
    FourTeamLeagueTest::TearDown();
  }
  static int Pages() {
    const TRecordedReport& r = PrintEngine().Recording;
    int p = 1;
    while (p < kMaxRecordedPages && r.PageFirst(p) < r.PageEnd(p)) ++p;
    return p - 1;
  }
  // How often `text` stands on page p.
  static int Count(int p, const std::string& text) {
    const TRecordedReport& r = PrintEngine().Recording;
    TRecordFields reader;
    int n = 0;
    for (std::int32_t i = r.PageFirst(p); i < r.PageEnd(p); ++i) {
      TRecItem item;
      DecodeRecItem(r.Items[static_cast<std::size_t>(i)], reader, item);
      n += item.Text == text ? 1 : 0;
    }
    return n;
  }
  void Edit(std::int16_t id, void (*change)(TBowlerRec&)) {
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(id, b));
    change(b);
    ASSERT_EQ(0, WriteAnyBowler(id, b));
  }

  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
  TBackPagePreview preview;
  std::vector<std::string> list;  // the eight bowlers
};

TEST_F(MembershipCardsPrint, SevenBowlersFrontAndBackGiveThreeFrontPagesAndABackOnTheOtherSide) {
  list.resize(7);
  PrintMembershipApplications(kCardsMen, 0, list, kCardBothSides, 11.0f);
  ASSERT_EQ(4, Pages());
  EXPECT_EQ(3, Count(1, "Tuesday Mixers") / 2) << "three filled cards, each with its stub";
  EXPECT_EQ(1, Count(3, "Tuesday Mixers") / 2) << "one filled and two blank";
  EXPECT_EQ(3, Count(3, "APPLICATION FOR ABC MEMBERSHIP"));
  EXPECT_EQ(3, Count(4, "Form 003 - APPLNMBRLASER"));
  EXPECT_TRUE(preview.BackPage) << "printing asks to turn the paper";
  EXPECT_FALSE(PreviewState().BackPage) << "cleared after the report";
}

TEST_F(MembershipCardsPrint, TheListAndTheKindChooseThePages) {
  const struct {
    std::uint8_t kind, sides;
    int bowlers, pages;
    const char* title;
    int perPage;
  } cases[] = {
      {kCardsWomen, kCardFronts, 0, 1, "APPLICATION FOR WIBC MEMBERSHIP", 3},
      {kCardsYouthEach, kCardFronts, 2, 2, "YABA REGISTRATION CARD", 3},
      {kCardsYouthEach, kCardBothSides, 1, 1, "YABA REGISTRATION CARD", 3},
      {kCardsYouth, kCardBacks, 8, 1, "YABA AWARD RECORD", 3},
  };
  for (const auto& c : cases) {
    std::vector<std::string> some(list.begin(), list.begin() + c.bowlers);
    PrintMembershipApplications(c.kind, 0, some, c.sides, 11.0f);
    EXPECT_EQ(c.pages, Pages()) << c.title;
    EXPECT_EQ(c.perPage, Count(Pages(), c.title)) << c.title;
  }
  // Kind 0: the same bowler on all three cards of a page.
  PrintMembershipApplications(kCardsYouthEach, 0, {list[0]}, kCardFronts, 11.0f);
  EXPECT_EQ(3, Count(1, "B11"));
  EXPECT_EQ(3, Count(1, "B11 Bowler")) << "the stubs";
}

TEST_F(MembershipCardsPrint, AWomensIdAloneShowsOnTheMensCardAndTheGradeAndAgeAsStored) {
  Edit(ids[0][0], [](TBowlerRec& b) {
    b.Set(bowler::SecondNationalID1, std::int32_t{12});
    b.Set(bowler::SecondNationalID2, std::int32_t{345});
    b.Set(bowler::SchoolGrade, std::uint8_t{13});
    b.Set(bowler::AgeNow, std::uint8_t{0});
  });
  PrintMembershipApplications(kCardsMen, 0, {list[0]}, kCardFronts, 11.0f);
  EXPECT_EQ(2, Count(1, "12-345")) << "on the card and its stub";
  PrintMembershipApplications(kCardsYouth, 0, {list[0]}, kCardFronts, 11.0f);
  EXPECT_EQ(1, Count(1, "K"));
  EXPECT_EQ(0, Count(1, "0"));
}

TEST_F(MembershipCardsPrint, SportCardsPrintTheirOwnFrontsAndBacksButNoYouthBack) {
  const struct {
    std::uint8_t kind, sides;
    int pages;
    const char* title;
    const char* back;
    bool turn;
  } cases[] = {
      {kCardsYouth, kCardBothSides, 1, "YABA REGISTRATION CARD", "YABA AWARD RECORD", false},
      {kCardsYouth, kCardBacks, 1, "YABA REGISTRATION CARD", "YABA AWARD RECORD", false},
      {kCardsMen, kCardBothSides, 2, "ABC SPORT MEMBERSHIP APPLICATION", "Form 003 - SBMBRAPP",
       true},
      {kCardsWomen, kCardBothSides, 2, "WIBC SPORT MEMBERSHIP APPLICATION", "Form 005 - SBMBRAPP",
       true},
  };
  for (const auto& c : cases) {
    preview.BackPage = false;
    PrintSportMembershipApplications(c.kind, 0, {list[0]}, c.sides, 11.0f);
    EXPECT_EQ("Sport Membership Cards", PrintEngine().RepTitle) << c.title;
    ASSERT_EQ(c.pages, Pages()) << c.title;
    EXPECT_EQ(3, Count(1, c.title)) << c.title;
    EXPECT_EQ(1, Count(1, "B11 Bowler")) << c.title << ": one filled stub, two blank";
    EXPECT_EQ(c.turn ? 3 : 0, Count(c.pages, c.back)) << c.title;
    EXPECT_EQ(c.turn, preview.BackPage) << c.title;
  }
  // Kind 0: three Sport youth cards of each bowler, and no backs.
  PrintSportMembershipApplications(kCardsYouthEach, 0, {list[0], list[1]}, kCardBothSides, 11.0f);
  ASSERT_EQ(2, Pages());
  EXPECT_EQ(3, Count(2, "SPORT LEAGUE"));
  EXPECT_EQ(3, Count(2, "B12 Bowler"));
}

TEST_F(MembershipCardsPrint, TheSportReceiptNamesTheBowlersAssociation) {
  // On a WIBC card "ABC" stands only in the receipt's benefits sentence.
  const auto abcLines = [] {
    const TRecordedReport& r = PrintEngine().Recording;
    TRecordFields reader;
    int n = 0;
    for (std::int32_t i = r.PageFirst(1); i < r.PageEnd(1); ++i) {
      TRecItem item;
      DecodeRecItem(r.Items[static_cast<std::size_t>(i)], reader, item);
      n += item.Text.find("ABC") != std::string::npos ? 1 : 0;
    }
    return n;
  };
  Edit(ids[0][0], [](TBowlerRec& b) { b.Set(bowler::SanctionFlags[0], std::uint8_t{1}); });
  Edit(ids[0][1], [](TBowlerRec& b) { b.Set(bowler::SanctionFlags[0], std::uint8_t{0}); });
  PrintSportMembershipApplications(kCardsWomen, 0, {list[0]}, kCardFronts, 11.0f);
  EXPECT_EQ(1, abcLines()) << "the ABC member's receipt";
  PrintSportMembershipApplications(kCardsWomen, 0, {list[1]}, kCardFronts, 11.0f);
  EXPECT_EQ(0, abcLines()) << "the others and the blank cards name WIBC";
}

// How often `text` stands in the items of the report.
int InItems(const std::string& text) {
  const std::string items = test::RecordedItems();
  int n = 0;
  for (auto at = items.find(text); at != std::string::npos; at = items.find(text, at + 1)) ++n;
  return n;
}

TEST_F(MembershipCardsPrint, TheCardsTellTheInstalledAddressNumberAndSiteAndNothingWhenEmpty) {
  const struct {
    std::uint8_t kind;
    bool sport;
    const char* text;  // from the installed value
  } cases[] = {
      {kCardsMen, false, "\t4400\t"},  // a paragraph's words are items of their own
      {kCardsWomen, false, "\t4410\t"},
      {kCardsMen, true, "call the associations toll-free at 1-800-555-0142."},
      {kCardsWomen, true, "www.sport-bowling.example."},
  };
  const auto print = [&](std::uint8_t kind, bool sport) {
    (sport ? PrintSportMembershipApplications : PrintMembershipApplications)(kind, 0, {list[0]},
                                                                             kCardBothSides, 11.0f);
  };
  for (const auto& c : cases) {
    print(c.kind, c.sport);
    EXPECT_EQ(3, InItems(c.text)) << c.text << ": on each of the three cards";
  }
  CardTexts() = TCardTexts{};
  for (const auto& c : cases) {
    print(c.kind, c.sport);
    EXPECT_EQ(0, InItems("(the association")) << c.text << ": no placeholder";
    EXPECT_EQ(0, InItems("toll-free")) << c.text;
    EXPECT_EQ(0, InItems("web site")) << c.text;
  }
}

TEST_F(MembershipCardsPrint, EveryLogoACardNamesIsFoundWhateverTheCaseOfItsName) {
  const struct {
    std::uint8_t kind;
    bool sport;
    const char* logo;  // the installed file
  } cases[] = {
      {kCardsMen, false, "ABC_logoegl.BMP"},
      {kCardsWomen, false, "Wibclogo.bmp"},
      {kCardsYouth, false, "YABALOGO.bmp"},
      {kCardsMen, true, "SportBowling.bmp"},
  };
  for (const auto& c : cases) {
    (c.sport ? PrintSportMembershipApplications : PrintMembershipApplications)(
        c.kind, 0, {list[0]}, kCardBothSides, 11.0f);
    EXPECT_LE(3, InItems("LLPIX" + (Program().SystemFolder / c.logo).string())) << c.logo;
  }
}

TEST_F(MembershipCardsPrint, ThePagesMatchTheirGoldens) {
  PrintMembershipApplications(kCardsMen, 0, {list[0]}, kCardBothSides, 11.0f);
  test::ExpectReportMatchesGoldens("reports/membership_cards_men", {{"_p1", 1}, {"_p2", 2}});
  PrintMembershipApplications(kCardsWomen, 0, {list[1]}, kCardBacks, 11.0f);
  test::ExpectReportMatchesGoldens("reports/membership_cards_women_back", {{"", 1}});
  PrintMembershipApplications(kCardsYouth, 0, {list[1]}, kCardBothSides, 11.0f);
  test::ExpectReportMatchesGoldens("reports/membership_cards_youth", {{"_p1", 1}, {"_p2", 2}});
  PrintSportMembershipApplications(kCardsMen, 0, {list[0]}, kCardBothSides, 11.0f);
  test::ExpectReportMatchesGoldens("reports/sport_membership_cards_men", {{"_p1", 1}, {"_p2", 2}});
  PrintSportMembershipApplications(kCardsWomen, 0, {list[1]}, kCardFronts, 11.0f);
  test::ExpectReportMatchesGoldens("reports/sport_membership_cards_women", {{"_p1", 1}});
  PrintSportMembershipApplications(kCardsYouth, 0, {list[2]}, kCardBothSides, 11.0f);
  test::ExpectReportMatchesGoldens("reports/sport_membership_cards_youth", {{"_p1", 1}});
}

}  // namespace
}  // namespace nrx

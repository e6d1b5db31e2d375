// The men's and women's league sanction application: its pages, what each mode prints
// of the league, and a reviewed golden of a filled copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/records/owner_record.h"
#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/ui/report_fonts.h"
#include "reports/forms/sanction_application.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/form_pictures.h"
#include "support/four_team_league.h"
#include "support/recorded_items.h"
#include "support/report_goldens.h"

namespace nrx {
namespace {

class SanctionApplicationPrint : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    ProgramSettings() = TProgramSettings{};
    ResetPrintEngine();
    PrintEngine().SetTextMetrics(&measure);
    PrintEngine().SetPrinter(&printer);
    PrintEngine().SetReportLog(&log);
    PrintEngine().PrnDefaults();
    CreateFourTeamLeague("Mixers");
    FillNumberedBowlers(false);
    test::InstallFormPictures();
    TLeagueRules& r = R();
    r.Set(rules::LeagueName, "Tuesday Mixers");
    r.Set(rules::MenSanctionNumber, "M1234");
    r.Set(rules::CenterName, "Maple Lanes");
    r.Set(rules::PlayingStrength, std::uint8_t{1});
    SetType(0x08 | 0x10);  // both associations: a mixed league
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(ids[0][0], b));
    b.Set(bowler::Street, "1234 Long Meadow Road North#12");
    b.Set(bowler::Phone, "5551234567");
    ASSERT_EQ(0, WriteAnyBowler(ids[0][0], b));
    r.Set(rules::SecretaryID, ids[0][0]);
    r.Set(rules::TreasurerID, ids[0][0]);
  }
  void TearDown() override {
    ResetPrintEngine();
    FourTeamLeagueTest::TearDown();
  }
  static TLeagueRules& R() { return OpenLeague().Rules; }
  static void SetType(int flags) {
    R().Set(rules::LeagueFlags1,
            static_cast<std::uint8_t>((R().Get(rules::LeagueFlags1) & ~0x38) | flags));
  }

  struct Item {
    std::string text;
    std::int32_t colour;
    bool glyph;  // in the dingbat face
  };
  // The items of page p; check glyphs "Y" (marked) and "y" carry the label after them.
  static std::vector<Item> PageItems(int p) {
    std::vector<Item> items;
    const TRecordedReport& r = PrintEngine().Recording;
    TRecordFields reader;
    for (std::int32_t i = r.PageFirst(p); i < r.PageEnd(p); ++i) {
      TRecItem item;
      DecodeRecItem(r.Items[static_cast<std::size_t>(i)], reader, item);
      items.push_back({item.Text, item.Color, item.FontName.rfind("Rive", 0) == 0});
    }
    return items;
  }
  static int Pages() {
    const TRecordedReport& r = PrintEngine().Recording;
    int p = 1;
    while (p < kMaxRecordedPages && r.PageFirst(p) < r.PageEnd(p)) ++p;
    return p - 1;
  }
  static bool Has(const std::vector<Item>& items, const std::string& text) {
    for (const Item& i : items)
      if (i.text == text) return true;
    return false;
  }
  // The blue texts of a page (the league's data), in order.
  static std::string Blue(const std::vector<Item>& items) {
    std::string text;
    for (const Item& i : items)
      if (i.colour == kBlue) text += i.text + "|";
    return text;
  }
  // The items right after each marked check glyph.
  static std::vector<std::string> MarkedLabels(const std::vector<Item>& items) {
    std::vector<std::string> after;
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
      if (items[i].glyph && items[i].text == "Y") after.push_back(items[i + 1].text);
    return after;
  }
  // The marked check glyphs of a page.
  static int Marks(const std::vector<Item>& items) {
    int n = 0;
    for (const Item& i : items) n += i.glyph && i.text == "Y" ? 1 : 0;
    return n;
  }

  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
};

TEST_F(SanctionApplicationPrint, NoCopiesGivesTheFourInstructionPagesOnly) {
  PrintSanctionApplication(false, true, true, 11.0f, 0, true, true);
  EXPECT_EQ(4, Pages());
  PrintSanctionApplication(false, true, true, 11.0f, 2, true, true);
  EXPECT_EQ(6, Pages());
  EXPECT_TRUE(Has(PageItems(6), "2")) << "the copy number";
}

TEST_F(SanctionApplicationPrint, WhatEachModePrintsOfTheLeague) {
  // Blank: the two association numbers' boxes and the strengths only.
  PrintSanctionApplication(false, false, false, 11.0f, 1, false, true);
  std::vector<Item> page = PageItems(1);
  EXPECT_FALSE(Has(page, "T")) << "no league name";
  EXPECT_TRUE(Has(page, "1")) << "the ABC playing strength";
  EXPECT_EQ(0, Marks(page));
  // Identifying data only: center, name, sanction number, no officers or counts.
  PrintSanctionApplication(false, false, true, 11.0f, 1, false, true);
  page = PageItems(1);
  EXPECT_TRUE(Has(page, "M1234"));
  EXPECT_TRUE(Has(page, "T"));
  EXPECT_FALSE(Has(page, "B")) << "no secretary's name";
  EXPECT_EQ(0, Marks(page));
}

TEST_F(SanctionApplicationPrint, ASecretaryWhoIsTreasurerChecksItem12AndLeavesTheTreasurerEmpty) {
  PrintSanctionApplication(false, true, false, 11.0f, 1, false, true);
  const std::vector<Item> page = PageItems(1);
  int blanks = 0;
  for (const Item& i : page) blanks += i.text == "(     )" ? 1 : 0;
  EXPECT_EQ(2 + 2, blanks) << "the treasurer's two phones and the delegate's two";
  const std::vector<std::string> marked = MarkedLabels(page);
  EXPECT_NE(marked.end(),
            std::find(marked.begin(), marked.end(), "MARK HERE IF SECRETARY-TREASURER COMBINED"));
  // A street past 27 characters goes on in the apartment boxes.
  EXPECT_NE(std::string::npos, Blue(page).find("N|O|R|T|H|"));
  EXPECT_NE(std::string::npos, Blue(page).find("H|#|1|2|"));
}

TEST_F(SanctionApplicationPrint, AWomensOnlyLeagueLeavesTheMensColumnEmpty) {
  SetType(0x10);
  PrintSanctionApplication(false, true, false, 11.0f, 1, false, true);
  const std::vector<Item> page = PageItems(1);
  const std::vector<std::string> after = MarkedLabels(page);
  EXPECT_NE(after.end(), std::find(after.begin(), after.end(), "WIBC Only"));
  EXPECT_EQ(after.end(), std::find(after.begin(), after.end(), "ABC Only"));
}

TEST_F(SanctionApplicationPrint, BlackInkLeavesNoColour) {
  PrintSanctionApplication(false, true, false, 11.0f, 1, false, false);
  EXPECT_FALSE(PrintEngine().ColorOut && PrintEngine().Enable_Color);
}

TEST_F(SanctionApplicationPrint, TheCoverShowsBothLogosWhateverTheCaseOfTheirNames) {
  PrintSanctionApplication(false, true, true, 11.0f, 1, true, true);
  const std::string items = test::RecordedItems();
  for (const char* logo : {"ABC_logoegl.BMP", "Wibclogo.bmp"})
    EXPECT_NE(std::string::npos, items.find("LLPIX" + (Program().SystemFolder / logo).string()))
        << logo;
}

TEST_F(SanctionApplicationPrint, LongAssociationNamesShrinkToTheirRules) {
  const std::string name = "GREATER METROPOLITAN TRI-COUNTY BOWLING ASSOCIATION";
  const TOwnerRecord kept = OwnerRecord();  // program-wide: put back for the other tests
  for (int entry : {3, 6}) {                // the local ABC and WIBC associations
    TAddressEntry office = OwnerRecord().EntryAt(entry);
    office.Set(address_entry::Company, name);
    OwnerRecord().SetEntry(entry, office);
  }
  PrintSanctionApplication(false, true, true, 11.0f, 1, true, true);
  int found = 0;
  for (const auto& f : test::RecordedFields()) {
    if (f[14] != name.substr(0, f[14].size()) || f[14].size() < 20) continue;
    ++found;
    const int size = std::stoi(f[3]);
    EXPECT_LT(size, 7) << f[5];
    PrintEngine().PrnMeasureText(f[14], "Arial", size);
    EXPECT_LE(PrintEngine().TextWidthIn, 1.3f) << f[5] << " at " << size;
  }
  EXPECT_EQ(2, found);
  OwnerRecord() = kept;
}

TEST_F(SanctionApplicationPrint, AFilledCopyMatchesItsGolden) {
  PrintSanctionApplication(false, true, true, 11.0f, 1, true, true);
  test::ExpectReportMatchesGoldens("reports/sanction_application",
                                   {{"_p1", 1}, {"_p3", 3}, {"_p5", 5}});
}

}  // namespace
}  // namespace nrx

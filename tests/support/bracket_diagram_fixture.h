// A played bracket of the four-team league's bowlers for the diagram tests, with the
// print engine recording and the layouts they draw in. Header-only.
#pragma once

#include <string>
#include <vector>

#include "brackets/bracket_block.h"
#include "brackets/bracket_diagram.h"
#include "brackets/bracket_scoring.h"
#include "print/engine/recorded_format.h"
#include "support/league_print_fixture.h"

namespace nrx::test {

class BracketDiagramFixture : public LeaguePrintTest {
 protected:
  void SetUp() override {
    LeaguePrintTest::SetUp();
    CreateFourTeamLeague("MONDAY");
    FillNumberedBowlers(false);
  }

  // Field sizes `sizes` (game 1 first, then the winner's 1) in an area of `width` by
  // `height` inches, half an inch down the page.
  static TDiagramLayout Layout(std::vector<std::int16_t> sizes, double width, double height) {
    TDiagramLayout l;
    for (std::size_t c = 0; c < sizes.size(); ++c) l.FieldSizes[c] = sizes[c];
    l.Columns = static_cast<std::uint8_t>(sizes.size());
    l.AreaTop = 0.5;
    l.AreaLeft = 0.25;
    l.AreaWidth = width;
    l.AreaHeight = height;
    l.LineThickness = 0.01f;
    l.FirstGame = 1;
    return l;
  }

  // Four brackets to a page, two down and two across, with seed numbers and lost ties.
  static TDiagramLayout PrintedLayout() {
    TDiagramLayout l = Layout({8, 4, 1}, 7.5, 9.5);
    l.PerColumn = 2;
    l.RowsAcross = 2;
    l.Separators = 1;
    l.SeedNumbers = 1;
    l.SeedSuffix = '_';
    l.TieMarks = 1;
    return l;
  }

  // The league's eight bowlers in two games (8, 4, 1) with three places paid: the first
  // two tie in game 1 (under TieRule 1 game 2 breaks it), B31 is absent, slot 8 a bye.
  TBracketObject PlayedBracket(int tieRule) const {
    namespace d_ = bracket_def;
    TBracketDef d;
    ResetBracketDefinition(d, 1);
    d.Set(d_::Style, std::uint8_t{3});
    d.Set(d_::Games, std::uint8_t{2});
    const std::uint8_t sizes[8] = {8, 4, 1, 1, 1, 1, 1, 0};
    for (std::size_t k = 0; k < 8; ++k) d.Set(d_::FieldSize[k], sizes[k]);
    d.Set(d_::TieRule, static_cast<std::uint8_t>(tieRule));
    d.Set(d_::PlacesPaid, std::uint8_t{3});
    for (std::size_t b = 0; b <= 8; ++b) d.Set(d_::PlacesPaidByByes[b], std::uint8_t{3});
    d.Set(d_::PayoutTable[9 * 1 + 1], std::int32_t{3000});
    d.Set(d_::PayoutTable[9 * 2 + 1], std::int32_t{1500});
    d.Set(d_::PayoutTable[9 * 3 + 1], std::int32_t{750});
    TBracketObject b;
    b.SetDef(d);
    const int games[8][2] = {{200, 190}, {200, 180}, {150, 210}, {160, 170},
                             {1, 1},     {140, 150}, {175, 205}, {0, 0}};
    for (int j = 1; j <= 8; ++j) {
      const std::int16_t id = j == 8 ? kOpponentBye : ids[(j - 1) / 2][(j - 1) % 2];
      for (int g = 1; g <= 2; ++g)
        b.SetSlot(g, j, {id, static_cast<std::int16_t>(games[j - 1][g - 1]), 0});
      b.SetSlot(3, j, {id, 0, 0});
    }
    b.Set(bracket_object::ByeCount, std::uint8_t{1});
    b.Set(bracket_object::BracketNumber, std::uint16_t{1});
    ScoreBracket(b, false);
    return b;
  }

  // The recorded items whose text holds `text`, decoded.
  static std::vector<TRecItem> ItemsWith(const std::string& text) {
    std::vector<TRecItem> found;
    TRecordFields reader;
    for (const std::string& line : engine().Recording.Items) {
      TRecItem item;
      DecodeRecItem(line, reader, item);
      if (item.Text.find(text) != std::string::npos) found.push_back(item);
    }
    return found;
  }
};

}  // namespace nrx::test

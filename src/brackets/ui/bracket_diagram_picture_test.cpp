// Bracket diagrams as pictures: the screen renderer on its canvas, and the printed
// diagrams' recorded page played back.
#include "brackets/ui/bracket_diagram_picture.h"

#include <gtest/gtest.h>

#include "print/ui/page_pictures.h"
#include "support/bracket_diagram_fixture.h"
#include "support/qt_image_compare.h"

namespace nrx {
namespace {

using BracketDiagramPictureTest = test::BracketDiagramFixture;

TEST_F(BracketDiagramPictureTest, TheScreenDiagramIsDrawnOnItsCanvas) {
  TDiagramLayout l = Layout({8, 4, 1}, 920, 620);  // pixels of the view
  l.AreaTop = 10;
  l.AreaLeft = 10;
  l.SeedNumbers = 1;
  l.GameCaptions = 1;
  l.MarginTop = 30;
  l.TieMarks = 1;
  l.LineThickness = 1;
  const TBracketObject bracket = PlayedBracket(1);
  const QImage picture = DrawBracketDiagramPicture(
      QSize(940, 640), l,
      {{&bracket, "Thursday", "** Finished **", "3 places paid", "Entry fee $5"}});
  EXPECT_TRUE(test::MatchesGoldenImage(picture, "brackets/bracket_diagram_screen.png",
                                       test::PixelTolerance{64, 0.01}));
}

TEST_F(BracketDiagramPictureTest, ThePrintedDiagramsPlayBackAsAPage) {
  StartRecording();
  TDiagramLayout l = PrintedLayout();
  l.GameCaptions = 1;
  LayoutPrintedBrackets(l);
  DrawPrintedBracketGrid(l, 0, 0);
  TBracketObject bracket = PlayedBracket(1);
  for (int position = 1; position <= 4; ++position) {
    bracket.Set(bracket_object::BracketNumber, static_cast<std::uint16_t>(position));
    DrawPrintedBracket(l, position, bracket, "Thursday", "** Finished **", "", "");
  }
  engine().PrnEndReport();
  EXPECT_TRUE(test::MatchesGoldenImage(RenderPreviewPage(1, 1.0f),
                                       "brackets/bracket_diagram_printed.png",
                                       test::PixelTolerance{64, 0.01}));
}

}  // namespace
}  // namespace nrx

#include "brackets/bracket_diagram.h"

#include <algorithm>
#include <cmath>

#include "brackets/bracket_entrants.h"
#include "brackets/bracket_state.h"
#include "brackets/bracket_templates.h"
#include "foundation/money.h"
#include "print/engine/print_engine.h"

namespace nrx {

namespace {

using namespace bracket_object;

constexpr TColor kNavy = RGB(0, 0, 128);
constexpr TColor kMaroon = RGB(128, 0, 0);
constexpr TColor kGrey = RGB(128, 128, 128);
constexpr int kScreenSmallest = 8;
constexpr int kPrintedSmallest = 4;
// The widest entry the name font must fit in an average column.
constexpr const char* kSampleEntry = "Sample Bowler Name 1 - 999";

// A Y of 0 or less is the engine's current line: keep positions on the page.
float AtY(double y) {
  return static_cast<float>(std::max(y, 0.001));
}

TFontSpec Font(const std::string& name, int size, std::uint8_t style, TColor colour) {
  TFontSpec f;
  InitStyleEntry(f, name, colour, style, static_cast<std::int16_t>(size));
  return f;
}

double HeightOfA(const std::string& font, int size) {
  return PrintEngine().PrnMeasureText("A", font, size);
}

double WidthOf(const std::string& text, const std::string& font, int size) {
  TPrintEngine& e = PrintEngine();
  e.PrnMeasureText(text, font, size);
  return e.TextWidthIn;
}

double PixelsPerInch() {
  const TPrintEngine& e = PrintEngine();
  return e.PpiX * static_cast<double>(e.Scale);
}

double PixelsPerInchY() {
  const TPrintEngine& e = PrintEngine();
  return e.PpiY * static_cast<double>(e.Scale);
}

int Field(const TDiagramLayout& l, int c) {
  return c >= 0 && c < kDiagramColumns ? l.FieldSizes[static_cast<std::size_t>(c)] : 0;
}

std::size_t Ix(int c) {
  return static_cast<std::size_t>(std::clamp(c, 0, kDiagramColumns - 1));
}

int ColumnCount(const TDiagramLayout& l) {
  return std::clamp<int>(l.Columns, 1, kDiagramColumns);
}

void ColumnWidths(TDiagramLayout& l) {
  const int n = ColumnCount(l);
  const double u = l.CellWidth / n;
  l.ColumnWidth.fill(0);
  l.ColumnWidth[0] = n == 1 ? u : 1.25 * u;
  if (n == 1) return;
  l.ColumnWidth[Ix(n - 1)] = u;
  double middle = n > 2 ? (l.CellWidth - 2.25 * u) / (n - 2) : 0;
  if (middle <= 0) middle = 0.1;
  for (int c = 1; c < n - 1; ++c) l.ColumnWidth[Ix(c)] = middle;
}

// Thicknesses, margins and the area in inches, as the fields' units say.
void Units(TDiagramLayout& l) {
  const double p = PixelsPerInch();
  const auto thickness = [&](float value, double& inches, int& pixels) {
    if (value >= 1) {
      pixels = static_cast<int>(std::lround(value));
      inches = pixels / p;
    } else {
      inches = value;
      pixels = static_cast<int>(std::lround(value * p));
    }
  };
  thickness(l.BorderThickness, l.BorderInches, l.BorderPixels);
  thickness(l.LineThickness, l.Thickness, l.LinePixels);
  double mt = l.MarginTop, mb = l.MarginBottom, ml = l.MarginLeft, mr = l.MarginRight;
  if (mt >= 1 || mb >= 1 || ml >= 1 || mr >= 1) {
    const double py = PixelsPerInchY();
    mt /= py, mb /= py, ml /= py, mr /= py;
  }
  double top = l.AreaTop, left = l.AreaLeft, height = l.AreaHeight, width = l.AreaWidth;
  if (height > 20 && width > 20) top /= p, left /= p, height /= p, width /= p;
  l.X0 = left + ml;
  l.Y0 = top + mt;
  l.W = width - ml - mr;
  l.H = height - mt - mb;
}

void Layout(TDiagramLayout& l, bool printed) {
  l.Printed = printed;
  Units(l);
  const int columns = ColumnCount(l);
  const int field = std::max(Field(l, 0), 1);
  const int across = printed ? std::max<int>(l.RowsAcross, 1) : 1;
  if (l.PerColumn < 2) {
    l.PerColumn = 1;
    l.Gap = 0;
    l.BracketHeight = l.H;
  } else {
    l.Gap = l.H / (field * l.PerColumn * 2 + l.PerColumn - 1);
    l.BracketHeight = field * 2 * l.Gap;
  }
  const double slice = l.W / across;
  l.CellWidth = across > 1 ? 0.98 * slice : l.W;
  l.ColumnOffset.assign(static_cast<std::size_t>(across) + 1, 0);
  for (int r = 1; r <= across; ++r) l.ColumnOffset[static_cast<std::size_t>(r)] = (r - 1) * slice;
  ColumnWidths(l);

  l.LinePitch.fill(0);
  l.FirstLineOffset.fill(0);
  l.LinePitch[0] = l.BracketHeight / field;
  l.FirstLineOffset[0] = l.LinePitch[0];
  for (int c = 1; c < columns; ++c) {
    const int f = Field(l, c);
    if (f < 1) {
      l.LinePitch[Ix(c)] = 0.2;
      l.FirstLineOffset[Ix(c)] = l.FirstLineOffset[0];
    } else {
      l.LinePitch[Ix(c)] = l.BracketHeight / f;
      l.FirstLineOffset[Ix(c)] = l.FirstLineOffset[0] / 2 + l.LinePitch[Ix(c)] / 2;
    }
  }
  l.BracketTop.assign(static_cast<std::size_t>(l.PerColumn) + 1, 0);
  l.BracketTop[1] = l.Y0;
  for (std::size_t i = 2; i < l.BracketTop.size(); ++i)
    l.BracketTop[i] = l.BracketTop[i - 1] + l.BracketHeight + l.Gap;

  l.FontName = "Arial";
  l.FontStyle = kFontBold;
  l.FontColour = kNavy;
  l.FontSize = 14;
  const int smallest = printed ? kPrintedSmallest : kScreenSmallest;
  l.FontShrunk = false;
  while (l.FontSize > smallest &&
         (HeightOfA(l.FontName, l.FontSize) > 0.85 * l.LinePitch[0] ||
          WidthOf(kSampleEntry, l.FontName, l.FontSize) > l.CellWidth / columns)) {
    --l.FontSize;
    l.FontShrunk = true;
  }
  l.BlankWidth = l.FontShrunk ? WidthOf(" ", l.FontName, l.FontSize) : 0;
  l.SeedWidth = 0;
  if (l.SeedNumbers != 0) {
    l.SeedWidth = WidthOf(std::to_string(field) + l.SeedSuffix, l.FontName, l.FontSize);
    l.CellWidth -= l.SeedWidth;
    ColumnWidths(l);
  }
  l.LineHeight = 0.9 * HeightOfA(l.FontName, l.FontSize);
  l.ScoreWidth = WidthOf(" - 999 ", l.FontName, l.FontSize);
}

double LineY(const TDiagramLayout& l, double top, int c, int s) {
  return top + l.FirstLineOffset[Ix(c)] + (s - 1) * l.LinePitch[Ix(c)];
}

// Lines of column c: its field size (the winner column one line).
int LinesOf(const TDiagramLayout& l, int c) {
  return std::clamp(Field(l, c), 0, kBracketSlots);
}

// The empty ladder of one bracket with its top-left corner at (left, top).
void DrawLadder(const TDiagramLayout& l, double left, double top, bool captions,
                double captionTop) {
  TPrintEngine& e = PrintEngine();
  const int columns = ColumnCount(l);
  const auto thick = static_cast<float>(l.Thickness);
  double x = left + l.SeedWidth;
  for (int c = 0; c < columns; ++c) {
    const double width = l.ColumnWidth[Ix(c)];
    if (captions && c < columns - 1) {
      double boxLeft = left;
      for (int k = 0; k < c; ++k) boxLeft += l.ColumnWidth[Ix(k)];
      const TFontSpec f = Font(l.FontName, l.FontSize, l.FontStyle, l.FontColour);
      const double h = HeightOfA(l.FontName, l.FontSize);
      e.PrnFontTextCentered("Game " + std::to_string(l.FirstGame + c), f,
                            static_cast<float>(boxLeft + l.SeedWidth), AtY(captionTop - 0.1 - h),
                            static_cast<float>(width));
    }
    const int lines = LinesOf(l, c);
    const int groupSize =
        Field(l, 1) >= 1 ? std::max(Field(l, 0) / std::max<int>(Field(l, 1), 1), 1) : 0;
    TColor seedColour = kNavy;
    for (int s = 1; s <= lines; ++s) {
      const double y = LineY(l, top, c, s);
      e.PrnLine(true, static_cast<float>(x), AtY(y), static_cast<float>(width), thick);
      if (c == 0 && l.SeedNumbers != 0 && (l.EliminatorStyle != 0 || groupSize > 0)) {
        const int label = l.EliminatorStyle != 0 ? s : (s + groupSize - 1) / groupSize;
        const TFontSpec f = Font(l.FontName, l.FontSize, l.FontStyle, seedColour);
        e.PrnFontTextRight(std::to_string(label) + l.SeedSuffix, f, static_cast<float>(left),
                           AtY(y - l.LineHeight), static_cast<float>(l.SeedWidth));
        // The colour changes with each group of entrants who meet in game 1.
        if (groupSize > 0 && s % groupSize == 0) seedColour = seedColour == kNavy ? kMaroon : kNavy;
      }
      if (c > 0 && Field(l, c) >= 1) {
        const int feed = std::max(Field(l, c - 1) / Field(l, c), 1);
        const double h = (feed - 1) * l.LinePitch[Ix(c - 1)];
        double from = y - h / 2, length = l.Thickness + h;
        if (l.EliminatorStyle != 0 && s > 1) from -= h, length += h;
        e.PrnLine(false, static_cast<float>(x), AtY(from), static_cast<float>(length), thick);
      }
    }
    x += width;
  }
}

void DrawFrameAndSeparators(const TDiagramLayout& l, double left, double width, double yOffset,
                            bool separators) {
  TPrintEngine& e = PrintEngine();
  if (!separators || l.Separators == 0) return;
  for (std::size_t i = 2; i < l.BracketTop.size(); ++i)
    e.PrnPenLine(kGrey, 1, static_cast<float>(left + l.SeedWidth + l.Gap),
                 AtY(yOffset + l.BracketTop[i] - l.Gap / 2), static_cast<float>(width - 2 * l.Gap),
                 static_cast<float>(l.Thickness / 2));
}

void DrawBorder(const TDiagramLayout& l) {
  if (l.PageBorder == 0) return;
  const double p = PixelsPerInch();
  double top = l.AreaTop, left = l.AreaLeft, height = l.AreaHeight, width = l.AreaWidth;
  if (height > 20 && width > 20) top /= p, left /= p, height /= p, width /= p;
  PrintEngine().PrnBox(kBlack, kWhite, static_cast<float>(left), AtY(top),
                       static_cast<float>(width), static_cast<float>(height),
                       static_cast<float>(l.BorderInches));
}

// One bracket filled in at (left, top), by the screen or the printed rules.
void FillBracket(TDiagramLayout& l, double left, double top, double cellWidth,
                 const TBracketObject& b, const std::string& title, const std::string& caption1,
                 const std::string& caption2, const std::string& caption3) {
  TPrintEngine& e = PrintEngine();
  const bool printed = l.Printed;
  const int columns = ColumnCount(l);
  const int winner = columns - 1;
  const bool team = l.TeamBracket != 0;
  const bool hcp = l.Handicapped != 0;
  const std::string font = printed ? l.FontName : "Arial";
  int size = printed ? l.FontSize : 10;
  const int restore = size;
  const double blank = WidthOf(" ", font, size);
  const double scoreWidth = printed ? l.ScoreWidth : WidthOf(" - 999 ", font, size);
  const double lineHeight = 0.9 * HeightOfA(font, size);

  // Title and captions, right-aligned at the bracket's right edge.
  {
    const int titleSize = printed ? static_cast<int>(1.5 * size) : 10;
    const TFontSpec tf = printed ? Font(font, titleSize, kFontBold, kNavy)
                                 : Font("Arial", 10, kFontBold | kFontItalic, kBlue);
    const auto rightText = [&](const std::string& text, const TFontSpec& f, double y) {
      if (!text.empty())
        e.PrnFontTextRight(text, f, static_cast<float>(left), AtY(y),
                           static_cast<float>(cellWidth));
    };
    const double th = HeightOfA(tf.Get(font_spec::FontName), tf.Get(font_spec::Size));
    rightText(title + " - " + (hcp ? "Handicap" : "Scratch") + " - #" +
                  std::to_string(b.Get(BracketNumber)),
              tf, top);
    rightText(caption1, Font(font, printed ? size : 10, kFontBold, kRed), top + th);
    const int lastGame = std::max(columns - 2, 0);
    const double lastLine = LineY(l, top, lastGame, std::max(LinesOf(l, lastGame), 1));
    const TFontSpec cf = Font(font, printed ? size : 10, 0, kBlue);
    rightText(caption2, cf, lastLine);
    rightText(caption3, cf, lastLine + 0.9 * HeightOfA(font, printed ? size : 10));
  }

  const auto name = [&](std::int16_t id) {
    return BracketEntrantLabel(21, static_cast<std::uint16_t>(id), hcp, team);
  };
  const auto entryText = [&](const std::string& text, TColor colour, std::uint8_t style, double x,
                             double y, double width, double pitch) {
    TFontSpec f = Font(font, size, style, colour);
    e.PrnFontTextFitHeight(text, f, static_cast<float>(pitch), AtY(y), static_cast<float>(x),
                           static_cast<float>(std::max(width, 0.05)));
    return WidthOf(text, font, f.Get(font_spec::Size));
  };

  double x = left + l.SeedWidth;
  int m = 1;  // game-1 slots feeding one line of the column
  for (int c = 0; c < columns; ++c) {
    const double width = l.ColumnWidth[Ix(c)];
    const double pitch = l.LinePitch[Ix(c)];
    const int g = c + 1;
    if (c > 0 && Field(l, c) >= 1) m *= std::max(Field(l, c - 1) / Field(l, c), 1);
    if (Field(l, c) < 1) {
      // A column without a field size lists its entries one under another.
      double y = LineY(l, top, c, 1);
      for (int s = 1; s <= 8; ++s) {
        const TBracketSlot slot = b.Slot(std::min(g, kBracketGameTables), s);
        if (slot.Entrant == 0) break;
        const bool mark = slot.Mark != 0;
        std::string text = name(slot.Entrant);
        if (slot.Score != 0) text += " - " + std::to_string(slot.Score);
        entryText(text, mark ? kMaroon : kBlue, mark ? kFontBold | kFontItalic : 0, x + blank, y,
                  width, pitch);
        y += lineHeight * 1.1;
      }
      x += width;
      continue;
    }
    const int lines = LinesOf(l, c);
    for (int s = 1; s <= lines && g <= kBracketGameTables; ++s) {
      double y = LineY(l, top, c, s);
      int found = 0;
      for (int k = (s - 1) * m + 1; k <= std::min(s * m, kBracketSlots); ++k) {
        const TBracketSlot slot = b.Slot(g, k);
        if (slot.Entrant == 0) break;
        ++found;
        if (found > 1) y += lineHeight * (found == 2 ? 1.2 : 1.1);
        const bool bye = static_cast<std::uint16_t>(slot.Entrant) == kByeEntrant;
        // Scores stand at the right end of the line, the winner's amounts in a wider place.
        double scoreRoom = c == winner ? 2 * scoreWidth : scoreWidth;
        // On screen a place's amount takes only its own width, and its name the rest
        // ("2. Xena Abbo" was cut short of its amount's two score widths).
        if (c == winner && !printed)
          scoreRoom = slot.Score == 0
                          ? blank
                          : WidthOf(CentsToMoneyTrim(b.Get(PlaceAmount[static_cast<std::size_t>(
                                        std::clamp(found, 1, kBracketPlaces))])) +
                                        "  ",
                                    font, size);
        const double scoreX = x + width - scoreRoom;
        double nameX = x + (printed ? l.BlankWidth : 2 * blank);
        if (c == 0) {
          const std::string lane =
              BracketEntrantLabel(22, static_cast<std::uint16_t>(slot.Entrant), hcp, team);
          const double laneX = x + 2 * blank;
          // On paper the label ends in its handicap figure, which touched the name after a
          // single small blank.
          nameX = laneX + entryText(lane, kBlack, 0, laneX, y, width / 2, pitch) +
                  (printed ? 2 : 1) * blank;
        }
        const double room = scoreX - nameX;
        std::string text = name(slot.Entrant);
        if (c == winner && lines >= 1 && b.Get(SlotEntrant(g, std::min(2, kBracketSlots))) != 0)
          text = std::to_string(found) + ". " + text;
        TColor colour = kBlue;
        std::uint8_t style = kFontItalic;
        if (c == winner) {
          colour = kGreen, style = kFontBold;
        } else if (slot.Mark != 0) {
          colour = kGreen, style = kFontBold;
        }
        const bool lostTie =
            l.TieMarks == 1 && slot.Mark == 0 && c != winner && found > 1 && slot.Score != 0;
        if (lostTie) {
          if (size > 1) --size;
          colour = kBlack;
          style = 0;
          text = printed ? "***" + text : "***" + text + "***";
        }
        if (bye) colour = kBlack;
        entryText(text, colour, style, nameX, y, room, pitch);
        if (lostTie && !printed)
          entryText("*** Lost the tie", kBlack, 0, nameX, y + lineHeight, room, pitch);
        if (slot.Score != 0) {
          std::string score;
          TColor scoreColour = colour;
          std::uint8_t scoreStyle = 0;
          if (c == winner) {
            score = CentsToMoneyTrim(
                b.Get(PlaceAmount[static_cast<std::size_t>(std::clamp(found, 1, kBracketPlaces))]));
            scoreColour = kBlack;
            scoreStyle = kFontItalic;
          } else if (slot.Score <= 1 && !printed) {
            score = "-absent";
          } else {
            score = "- " + std::to_string(slot.Score);
          }
          // Right-aligned, so that no score runs into the connector after it.
          TFontSpec f = Font(font, size, scoreStyle, scoreColour);
          int fitted = size;
          while (fitted > 3 && 0.9 * HeightOfA(font, fitted) > pitch) --fitted;
          f.Set(font_spec::Size, static_cast<std::int16_t>(fitted));
          e.PrnFontTextRight(score, f, static_cast<float>(scoreX),
                             AtY(y - 0.9 * HeightOfA(font, fitted)),
                             static_cast<float>(scoreRoom - blank));
        }
      }
    }
    x += width;
  }
  size = restore;
}

}  // namespace

void LayoutBracketDiagram(TDiagramLayout& l) {
  TPrintEngine& e = PrintEngine();
  if (l.AreaTop > 0) e.PrnSetTopPixels(0);
  Layout(l, false);
  DrawBorder(l);
  DrawFrameAndSeparators(l, l.X0, l.CellWidth, 0, true);
  for (std::size_t i = 1; i < l.BracketTop.size(); ++i)
    DrawLadder(l, l.X0, l.BracketTop[i], l.GameCaptions != 0 && i == 1, l.BracketTop[1]);
}

void DrawBracketDiagram(TDiagramLayout& l, int position, const TBracketObject& bracket,
                        const std::string& title, const std::string& caption1,
                        const std::string& caption2, const std::string& caption3) {
  if (position < 1 || position >= static_cast<int>(l.BracketTop.size())) return;
  FillBracket(l, l.X0, l.BracketTop[static_cast<std::size_t>(position)], l.W, bracket, title,
              caption1, caption2, caption3);
}

void LayoutPrintedBrackets(TDiagramLayout& l) {
  Layout(l, true);
}

void DrawPrintedBracketGrid(TDiagramLayout& l, double xOffset, double yOffset) {
  if (l.BracketTop.empty()) return;
  DrawBorder(l);
  for (std::size_t r = 1; r < l.ColumnOffset.size(); ++r) {
    const double left = l.X0 + xOffset + l.ColumnOffset[r];
    DrawFrameAndSeparators(l, left, l.CellWidth, yOffset, true);
    for (std::size_t i = 1; i < l.BracketTop.size(); ++i)
      DrawLadder(l, left, yOffset + l.BracketTop[i], l.GameCaptions != 0 && i == 1, l.Y0 + yOffset);
  }
}

void DrawPrintedBracket(TDiagramLayout& l, int position, const TBracketObject& bracket,
                        const std::string& title, const std::string& caption1,
                        const std::string& caption2, const std::string& caption3) {
  const int per = std::max<int>(l.PerColumn, 1);
  if (position < 1 || l.BracketTop.size() < 2) return;
  const auto slice = static_cast<std::size_t>((position - 1) / per) + 1;
  if (slice >= l.ColumnOffset.size()) return;
  const double left = l.X0 + l.ColumnOffset[slice];
  const double top = l.BracketTop[static_cast<std::size_t>((position - 1) % per) + 1];
  FillBracket(l, left, top, l.CellWidth + l.SeedWidth, bracket, title, caption1, caption2,
              caption3);
}

void DrawBracketShapePreview(const tBracketObject& type, const TPreviewRect& rect,
                             IPaintDevice& canvas, int /*unused1*/, int /*unused2*/,
                             int firstGame) {
  TBracketDef def;
  ApplyBracketType(type, def);
  int games = std::clamp<int>(def.Get(bracket_def::Games), 1, 6);
  def.Set(bracket_def::Games, static_cast<std::uint8_t>(games));
  while (games > 1 && NormaliseFieldSizes(def) > kBracketSlots) {
    def.Set(bracket_def::Games, static_cast<std::uint8_t>(--games));
    ApplyBracketType(type, def);
    def.Set(bracket_def::Games, static_cast<std::uint8_t>(games));
  }
  NormaliseFieldSizes(def);
  games = def.Get(bracket_def::Games);
  TPrintEngine& e = PrintEngine();
  e.PrnBeginCanvas(canvas, kWhite);
  TDiagramLayout l;
  for (int c = 0; c < games; ++c)
    l.FieldSizes[Ix(c)] = def.Get(bracket_def::FieldSize[static_cast<std::size_t>(c)]);
  l.FieldSizes[Ix(games)] = 1;
  l.Columns = static_cast<std::uint8_t>(games + 1);
  l.PerColumn = 1;
  l.FirstGame = static_cast<std::uint8_t>(std::clamp(firstGame, 1, 255));
  l.Handicapped = def.Get(bracket_def::Handicapped);
  const double p = PixelsPerInch();
  // The rectangle's corner in inches too: taken as they are, its pixels would be inches.
  l.AreaTop = rect.Top / p;
  l.AreaLeft = rect.Left / p;
  l.AreaWidth = rect.Width / p;
  l.AreaHeight = rect.Height / p;
  l.MarginTop = 0;
  l.MarginBottom = 5;
  l.MarginLeft = 3;
  l.MarginRight = 3;
  l.LineThickness = 1;
  l.SeedSuffix = '-';
  LayoutBracketDiagram(l);
}

}  // namespace nrx

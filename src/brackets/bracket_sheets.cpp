#include "brackets/bracket_sheets.h"

#include <algorithm>
#include <array>
#include <vector>

#include "brackets/bracket_file.h"
#include "brackets/brackets_state.h"
#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/engine/colours.h"
#include "print/engine/print_engine.h"
#include "print/preview/preview_paging.h"
#include "scoring/player_record.h"
#include "scoring/recap_bridge.h"
#include "scoring/recap_data.h"

namespace nrx {

namespace {

constexpr std::uint8_t kHeadingStyle = kFontBold | kFontUnderline;
constexpr TColor kBoxGrey = RGB(240, 240, 240);
// The program's highlight colour of a score still to be written.
constexpr TColor kHighlight = RGB(255, 255, 192);
constexpr float kThin = 1;     // one printer dot (1/300 inch)
constexpr float kWriting = 2;  // 2/300 inch

TPrintEngine& E() {
  return PrintEngine();
}

// The report's title (over the league's name when `withLeague`).
void Heading(const std::string& title, bool withLeague) {
  E().PrnSetPageHeaderTexts(
      "", "", "", "", "", "",
      std::array<std::string, 5>{withLeague ? Rules().Get(rules::LeagueName) : "", "", "", "", ""},
      title, "", "", "", 0);
  E().PrnPageHeader();
}

// A slot of the lane's team that holds one of the league's bowlers, not a vacancy.
bool HoldsBowler(const TPlayerRec& p) {
  const std::int32_t id = p.Get(player::BowlerId);
  return id > 0 && id < 30000 && p.Get(player::RosterStatus) != 'V';
}

}  // namespace

std::string BracketSetFeeLabel(const TBracketDef& def) {
  std::string label = def.Get(bracket_def::TeamBracket) != 0 ? "Team " : "";
  label += CentsToMoneyTrim(def.Get(bracket_def::EntryFee));
  if (def.Get(bracket_def::Handicapped) != 0) label += " HDCP";
  return label;
}

int PrintBracketSignUpSheets(bool preview) {
  const TBracketBlock& block = Brackets().Block;
  std::vector<int> sets;
  for (int s = 1; s <= BracketSetCount; ++s)
    if (block.Def(s).Get(bracket_def::Enabled) != 0) sets.push_back(s);
  const int n = static_cast<int>(sets.size());
  if (n == 0) {
    ShowInfo("There are no brackets defined.");
    return -1;
  }
  const bool landscape = n > 4;
  const float e = landscape ? 5.5f / static_cast<float>(n) : 0.85f;
  const float textOffset = landscape ? 4.0f : 4.7f;
  const int rows = landscape ? 13 : 18;
  const float name = n < 4 ? 2.0f : 1.5f;

  TPrintEngine& p = E();
  p.PrnPrepareRecording();
  p.ResetPageHeaderTexts();
  p.PrnStartReportAt(true, "Brackets Sign-Up Sheets", "", 11, 8.5f, 0x1100, true, false, false, 0,
                     landscape, true, 0, 9);
  // The turned set headings rise from 1.5 inches to the top of the page: the title
  // stands at the left, above the name column, clear of them.
  Heading("", false);
  p.PrnSetTopPixels(0);
  p.PrnFontText("Brackets Sign-Up Sheets", "Arial", 16, 0.2f, 0.6f, 3.0f, kBlue, kFontBold, false,
                kAlignLeft);

  const float lane = 0.2f + name, average = lane + 0.5f, handicap = average + 0.6f;
  p.PrnTextInFont("Bowler Name", "Arial", 10, 0.2f, 1.5f, name, kBlue, kHeadingStyle, kAlignLeft,
                  0);
  p.PrnTextInFont("Lane", "Arial", 10, lane, 1.5f, 0.5f, kBlue, kHeadingStyle, kAlignLeft, 0);
  p.PrnTextInFont("Ave", "Arial", 10, average, 1.5f, 0.6f, kBlue, kHeadingStyle, kAlignLeft, 0);
  p.PrnTextInFont("Hdcp", "Arial", 10, handicap, 1.5f, 0.6f, kBlue, kHeadingStyle, kAlignLeft, 0);
  float x = handicap + 0.6f + e / 3;
  for (const int s : sets) {
    const TBracketDef& d = block.Def(s);
    p.PrnTextInFont(BracketSetFeeLabel(d) + " - " + d.Get(bracket_def::Title) + " *", "Arial", 10,
                    x, 1.5f, 2.0f, kBlue, kHeadingStyle, kAlignLeft, 45);
    x += e;
  }
  const float g = x + 2 * e / 3 + 0.2f - e;
  p.PrnBox(kBlack, kBoxGrey, g, 1.65f, 0.75f, static_cast<float>(rows) * 0.4f, kThin);
  // At the box's right edge, clear of the two columns of ticks.
  p.PrnTextInFont("Do Not write in this box", "Arial", 8, g + 0.62f, 1.0f + textOffset, 3.0f,
                  kBlack, kFontBold, kAlignLeft, 90);
  p.PrnTextInFont("Entered", "Arial", 10, g + 0.1f, 1.5f, 0.5f, kBlue, kHeadingStyle, kAlignLeft,
                  45);
  p.PrnTextInFont("Paid", "Arial", 10, g + 0.4f, 1.5f, 0.5f, kBlue, kHeadingStyle, kAlignLeft, 45);

  for (int r = 0; r < rows; ++r) {
    const float y = 2.0f + 0.4f * static_cast<float>(r);
    p.PrnLine(true, 0.2f, y, name - 0.1f, kWriting);
    p.PrnLine(true, lane, y, 0.4f, kWriting);
    p.PrnLine(true, average, y, 0.5f, kWriting);
    p.PrnLine(true, handicap, y, 0.5f, kWriting);
    float bx = handicap + 0.6f;
    for (int k = 0; k < n; ++k, bx += e)
      p.PrnBox(kBlue, kWhite, bx, y - 0.37f, e - 0.03f, 0.375f, kThin);
    bx += 0.3f;  // under "Entered" and "Paid"
    p.PrnBox(kBlue, kBoxGrey, bx, y - 0.2f, 0.2f, 0.2f, kThin);
    p.PrnBox(kBlue, kBoxGrey, bx + 0.3f, y - 0.2f, 0.2f, 0.2f, kThin);
  }
  // The footnote stands under the last row, wherever the engine's own line is.
  p.PrnSetY(2.0f + 0.4f * static_cast<float>(rows));
  p.PrnNewLine();
  p.PrnNewLine();
  p.PrnFontText(" *   Write the number of brackets you wish to enter.", "Arial", 11, 1.0f, -1, 6.0f,
                kRed, kFontBold, false, kAlignLeft);
  return p.PrnCloseReportPreview(preview, static_cast<char>(kPreviewPrint));
}

float PrintLaneScoreBlock(int lane, float x) {
  TPrintEngine& p = E();
  const float top = p.CurYIn;
  const int games = std::clamp<int>(RecapData().GamesPerNight, 1, 12);
  const TColor border = p.Enable_Color ? kBlue : kBlack;
  p.PrnFontText("Lane " + std::to_string(lane), "Arial", 12, x, -1, 1.8f, kBlue, kHeadingStyle,
                false, kAlignLeft);
  for (int g = 1; g <= games; ++g)
    p.PrnFontText("Gm " + std::to_string(g), "Arial", 10,
                  x + 1.9f + 0.5f * static_cast<float>(g - 1), -1, 0.5f, kBlue, kHeadingStyle,
                  false, kAlignLeft);
  p.PrnNewLine();
  p.PrnHalfLine();
  for (int slot = 1; slot <= 12; ++slot) {
    const TPlayerRec& b = BlockPlayer(1, slot);
    if (!HoldsBowler(b)) continue;
    const float lineTop = p.CurYIn;
    p.PrnFontText(b.Get(player::FirstName) + " " + b.Get(player::LastName), "Arial", 10, x, -1,
                  1.9f, kBlack, kFontBold, false, kAlignLeft);
    for (int g = 1; g <= games; ++g) {
      const float gx = x + 2.0f + 0.5f * static_cast<float>(g - 1);
      const int score = b.Get(player::WeekScores[static_cast<std::size_t>(g - 1)]);
      if (score > 0)
        p.PrnFontText(std::to_string(score), "Arial", 10, gx, -1, 0.45f, kBlue, 0, false,
                      kAlignLeft);
      else
        p.PrnBox(border, kWhite, gx - 0.1f, lineTop - p.TopIn, 0.4f, 0.22f, kThin);
    }
    p.PrnNewLine();
    p.PrnHalfLine();
  }
  p.PrnHalfLine();
  return p.CurYIn - top;
}

int PrintBracketScoreSheets(bool preview) {
  TPrintEngine& p = E();
  p.PrnPrepareRecording();
  p.ResetPageHeaderTexts();
  const std::string footer = p.FooterText;
  p.PrnStartReportAt(true, "Brackets Score Sheets", "Bracket Score Sheets", 11, 8.5f, 0x1100, true,
                     false, false, 0, false, true, 0, 9);
  // This report's footer asks for scratch scores; text and style are put back after it.
  p.FooterText = "Please write your SCRATCH scores";
  InitStyleRecord(p.FooterStyle, "Arial", kFontBold, kYellow, kSilver, 1, kAlignCentre, kRed, 22);
  // Centred right of the time stamp, which stands at the footer's left.
  p.FooterStyle.Set(style::X, 1.8f);
  p.FooterStyle.Set(style::Width, 6.0f);
  p.FooterBoxed = true;
  Heading("Brackets Score Sheets", true);
  p.PrnNewLine();
  p.PrnNewLine();
  p.PrnNewLine();
  LoadRecapOptions(0);
  const TRecapData& d = RecapData();
  const int week = std::clamp<int>(Rules().Get(rules::CurrentWeek), 0, 100);
  for (int k = 1; k <= d.NumTeams && k <= 200; ++k) {
    LoadLaneTeam(k, week, 1, true);
    int bowlers = 0;
    for (int slot = 1; slot <= 12; ++slot) bowlers += HoldsBowler(BlockPlayer(1, slot)) ? 1 : 0;
    if (bowlers == 0) continue;
    p.PrnFitOrNewPage(static_cast<float>(bowlers + 2) * 0.26f);
    p.PrnNewLine();
    PrintLaneScoreBlock(d.LaneTable[static_cast<std::size_t>(k)], 0.5f);
  }
  const int result = p.PrnCloseReportPreview(preview, static_cast<char>(kPreviewPrint));
  p.FooterText = footer;
  p.FooterBoxed = false;
  InitStyleRecord(p.FooterStyle, "Arial", 0, kNoFill, 0, 0, kAlignCentre, kBlue, 7);
  return result;
}

}  // namespace nrx

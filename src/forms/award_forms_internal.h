// Helpers the award application printers of this folder share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/award_applications.h"
#include "forms/form_items.h"
#include "league/records/bowler_record.h"
#include "print/engine/paint_device.h"

namespace nrx {

// The number right-aligned in `width` characters, padded with `fill`; 0 for a negative one.
std::string Padded(long value, int width, char fill = '0');
// "mmddyyyy" of a day number; empty for none.
std::string MonthDayYear(std::int32_t day);
// The day number of week `week` of the open league; 0 outside the week table.
std::int32_t WeekDay(int week);
const TAwardItems& EarnedAwards(const TAwardApplicationSources& sources);
TAwardPrintList& PrintListOf(const TAwardApplicationSources& sources);
// Starts the recorded report of an association's applications on letter-wide paper, in
// colour unless the league prints in black ink only; its pages carry no heading.
void StartAwardApplicationReport(std::string_view title, float pageLength);
// Score `g` (from 0) of an earned award.
int Games(const TAwardItem& entry, std::size_t g);
// The games in the bowler's average entering the week, as the award's average is.
int GamesEnteringWeek(const TBowlerRec& b);
// Fills the circle of `size` points at (x, y) in the data colour.
void MarkCircle(float x, float y, int size);

// The high-score application's parts that differ by association (`kind` 1 men's, 2 women's,
// 3 youth): the bowler's verification line, and the award-choice section with its logo.
void DrawHighScoreVerification(int kind, bool sport, const TFormContext& c);
void DrawHighScoreAwardChoices(int kind, const TAwardFormRec& rec, bool filled, bool sport);

// The silver instruction band of the high-score and team score forms, its texts at `top`:
// dark ink, the example boxes (`boxWidth` each, the sample in `sampleSize`), the circles and
// the correct and incorrect marks.
constexpr std::array<TFormItem, 11> InstructionBand(float top, float boxWidth,
                                                    std::int16_t sampleSize) {
  constexpr std::uint8_t kBoldItalic = kFontBold | kFontItalic;
  return {
      FBox(0, top - 0.05f, 7.9f, 0.4f, kSilver),
      FPara(0.1f, top, 1.9f, "Use dark ink. Make capital letters and numbers clear and legible.", 8,
            kBoldItalic),
      FBox(2.25f, top, 5 * boxWidth, 0.252f, kWhite),
      FSampleBoxes(2.25f, top, "XXXXX", "EXM24", sampleSize, boxWidth),
      FPara(3.6f, top, 1.9f, "Fill in circles completely. Only one circle per question.", 8,
            kBoldItalic),
      FCentre(5.55f, top, 0.5f, "Correct", 6, kFontBold),
      FGlyph(5.7f, top + 0.08f, "Y", 12, kFormDingbats),
      FPara(6.2f, top, 1.0f, "Incorrect marks will be ignored.", 8, kBoldItalic),
      FCentre(7.35f, top, 0.5f, "Incorrect", 6, kFontBold),
      FGlyph(7.4f, top + 0.08f, "Z Z", 12, kFormDingbats, kWhite),
      FGlyph(7.4f, top + 0.08f, "} {", 12, kFormDingbats)};
}
inline constexpr auto kHighScoreBand = InstructionBand(0.9f, 0.2f, 11);
inline constexpr auto kTeamScoreBand = InstructionBand(0.8f, 0.17f, 12);

inline constexpr std::uint8_t kBlackInkBit = 0x01;  // of the rules' print byte

}  // namespace nrx

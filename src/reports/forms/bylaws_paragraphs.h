// The sentence builders the two bylaws printouts share: the blank worksheet a league
// fills in by hand and the league's own rules written from its settings. Every builder
// prints at the paragraph printer's current position; blank mode prints the sentence
// with fill-in rules and lettered choices, filled mode only the sentence the league's
// setting selects, with its numbers in bold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nrx {

enum class TBylawsMode { Blank, Filled };

// Font styles of the runs: bold 1, italic 2, underline 4.
namespace bylaws {
inline constexpr std::uint8_t kPlain = 0;
inline constexpr std::uint8_t kB = 1;
inline constexpr std::uint8_t kI = 2;
inline constexpr std::uint8_t kBI = 3;
inline constexpr std::uint8_t kIU = 6;
inline constexpr std::uint8_t kBIU = 7;
}  // namespace bylaws

// The sex classes whose per-class settings a league record holds (0 the unknown class).
inline constexpr int kBylawsClasses = 5;
// The bowler IDs the name index holds.
inline constexpr int kBylawsHighestBowlerId = 1000;

// A run of words flowing after the previous one.
void BylawsRun(std::string_view text, std::uint8_t style = bylaws::kPlain);
// A new line at the first indent, the second indent, or the second plus `extra` inches.
void BylawsToFirst(float extra = 0);
void BylawsToSecond(float extra = 0);
// A paragraph break.
void BylawsBreak();
// A new page when less than `inches` are left; text on the new page starts at the first
// indent.
void BylawsFit(float inches);

// A paragraph of Arial `size` from the left edge at the current line, half a line after
// each break.
void RuleParagraph(int size, float width, float firstIndent, float secondIndent);
// A section: a new page when less than `fit` inches are left, half a line, the red title,
// a new line and the paragraph given.
void BylawsSectionTitle(std::string_view title, int size, float width, float firstIndent,
                        float secondIndent, float fit = 2.0f);
// Starts a bylaws report in the recording: its page heading, then two new lines. The
// flowing paragraphs stop short of the page's footer line.
void StartBylawsReport(std::string_view title, const std::string& heading, int reportClass,
                       bool colour, float lineSpacing = 0);
// The four officers and the boxed note under them; the box is `boxHeight` inches high.
void PrintBylawsHeading(float boxHeight);

// "." after item n of n, "and" after item n - 1, "," after any other.
void PrintListSeparator(int item, int count);

// The bold label right-aligned in 2 inches, then the officer's name in blue and phone;
// an ID that names no bowler (below 1 or past the name index) prints a 2-inch rule and
// the phone mask empty.
void PrintOfficerLine(std::string_view label, std::int16_t id);

// Opens a sentence about points. Blank: a fill-in rule, "bonus" when flagged and
// "points are"; filled: nothing and false for 0 points or fewer, else the number. True
// when the caller goes on with the sentence.
bool PrintPointsPhrase(std::int16_t points, bool bonus, TBylawsMode mode);

// Individual match points against an absentee, bye, forfeit or vacancy.
void PrintPlayerOpponentRule(std::uint8_t rule, std::int16_t pins, std::uint8_t tieRule,
                             std::string_view opponent, TBylawsMode mode);
// Team points against a bye or forfeit.
void PrintTeamOpponentRule(std::uint8_t rule, std::int16_t pins, std::string_view opponent,
                           TBylawsMode mode);
// The handicap, vacancy, absentee and dummy rules of sex class `sexClass`, headed by its
// name when it has one; a class outside the record's tables reads as not set. Ends with
// a paragraph break.
void PrintIndividualHandicapRules(int sexClass, std::string_view className, TBylawsMode mode);
// Whether scratch scores of a zero handicap count for handicap prizes; nothing without
// handicap prizes. Ends with a paragraph break.
void PrintZeroHandicapRule(bool scoresCount, bool handicapPrizes, std::string_view subject,
                           TBylawsMode mode);

// A number as the bylaws print it.
std::string BylawsNumber(int value);

}  // namespace nrx

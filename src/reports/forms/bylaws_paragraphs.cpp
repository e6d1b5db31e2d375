#include "reports/forms/bylaws_paragraphs.h"

#include <cstddef>

#include "foundation/person_format.h"
#include "foundation/program_globals.h"
#include "foundation/text_fields.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"
#include "print/engine/colours.h"
#include "print/engine/print_engine.h"
#include "print/styles/style_report.h"

namespace nrx {

namespace {

using namespace bylaws;

constexpr int kSectionHeadingsFont = 4;
constexpr float kFooterRoom = 0.25f;

TPrintEngine& E() {
  return PrintEngine();
}
const TLeagueRules& R() {
  return OpenLeague().Rules;
}
bool Filled(TBylawsMode mode) {
  return mode == TBylawsMode::Filled;
}
// A per-class setting; a class the tables do not hold reads as not set.
std::int16_t ClassValue(ArrayAt<std::int16_t> table, int sexClass) {
  if (sexClass < 0 || sexClass >= kBylawsClasses) return 0;
  return R().Get(table[static_cast<std::size_t>(sexClass)]);
}

}  // namespace

std::string BylawsNumber(int value) {
  return std::to_string(value);
}

void BylawsRun(std::string_view text, std::uint8_t style) {
  E().PrnWrapText(text, style);
}
void BylawsToFirst(float extra) {
  E().PrnParaIndent(E().ParaOffset + extra);
}
void BylawsToSecond(float extra) {
  E().PrnParaIndent(E().ParaWrapLeft + extra);
}
void BylawsBreak() {
  E().PrnParaNewLine();
}

void BylawsFit(float inches) {
  TPrintEngine& e = E();
  if (e.PrnFitOrNewPage(inches)) e.CurXIn = e.ParaLeft + e.ParaOffset;
}

void RuleParagraph(int size, float width, float firstIndent, float secondIndent) {
  E().PrnParaBeginEx("Arial", size, kBlack, true, kAlignLeft, false, 0, width, 0, 0, secondIndent,
                     firstIndent);
}

void BylawsSectionTitle(std::string_view title, int size, float width, float firstIndent,
                        float secondIndent, float fit) {
  TPrintEngine& e = E();
  e.PrnFitOrNewPage(fit);
  e.PrnHalfLine();
  TStyleRec s;
  StyleFromFontSet(kSectionHeadingsFont, s);
  s.Set(style::Color, kRed);
  s.Set(style::X, 0.0f);
  s.Set(style::Y, -1.0f);
  s.Set(style::Width, 0.0f);
  s.Set(style::Align, kAlignLeft);
  e.PrnText(title, s);
  e.PrnNewLine();
  RuleParagraph(size, width, firstIndent, secondIndent);
}

void StartBylawsReport(std::string_view title, const std::string& heading, int reportClass,
                       bool colour, float lineSpacing) {
  TPrintEngine& e = E();
  e.PrnPrepareRecording();
  e.PrnResetColumns();
  e.PrnStartReport(false, true, title, 11.0f, 8.5f, heading, "", 256 + 4096, colour, false,
                   reportClass, false, 0, false, true);
  if (lineSpacing > 0) e.LineSpacing = lineSpacing;
  // A page is full before its last lines would run into the footer printed at its foot.
  e.BottomLimit -= kFooterRoom;
  e.PrnPageHeader();
  e.PrnNewLine();
  e.PrnNewLine();
}

void PrintBylawsHeading(float boxHeight) {
  TPrintEngine& e = E();
  const TLeagueRules& r = R();
  PrintOfficerLine("President:", r.Get(rules::PresidentID));
  PrintOfficerLine("Vice President:", r.Get(rules::VicePresidentID));
  PrintOfficerLine("Secretary:", r.Get(rules::SecretaryID));
  PrintOfficerLine("Treasurer:", r.Get(rules::TreasurerID));
  e.PrnHalfLine();
  e.PrnBox(128, kNoFill, 0.5f, e.CurYIn - e.TopIn, 7.0f, boxHeight, 3);
  e.PrnHalfLine();
  e.PrnParaBeginEx("Arial", 10, kBlack, true, kAlignLeft, false, 0, 7.0f, 0, 0, 1.0f, 0.85f);
  BylawsRun("Please Note: ", kB);
  BylawsRun("The bylaws which follow cover only rules which are necessary for the NRX");
  BylawsRun(
      "software. Many areas, such as tardy players and team franchises, are not covered here "
      "and should");
  BylawsRun("be appended to these league rules.");
  BylawsBreak();
  e.PrnHalfLine();
}

void PrintListSeparator(int item, int count) {
  if (item == count)
    BylawsRun(".");
  else if (item == count - 1)
    BylawsRun("and");
  else
    BylawsRun(",");
}

void PrintOfficerLine(std::string_view label, std::int16_t id) {
  TPrintEngine& e = E();
  e.PrnTextRight(label, e.CurrentStyle, 10, 0.75f, -1, 2.0f, kBlack, kFontBold);
  const TNameIndexEntry* entry = id >= 1 ? NameIndexEntry(id) : nullptr;
  if (entry != nullptr) {
    std::string name = entry->FirstName + " " + entry->LastName;
    if (name.size() > 31) name.resize(31);
    e.PrnTextAt(name, "Arial", 10, -1, -1, kBlue, 0);
    TBowlerRec b;
    if (read_any_bowler(id, b) != 0) b = TBowlerRec{};
    std::string phone = FormatPhoneNumber(b.Get(bowler::Phone));
    if (phone.size() > 40) phone.resize(40);
    e.PrnTextAt(phone, "Arial", 10, 4.25f, -1, kBlack, 0);
  } else {
    // The label's style is right-aligned in its 2 inches; the blank starts after it.
    TStyleRec blank = e.CurrentStyle;
    blank.Set(style::Align, kAlignLeft);
    blank.Set(style::Width, 0.0f);
    blank.Set(style::FontStyle, 0);
    e.PrnStyledTextWithBlank("", blank, 10, kBlack, 2.0f, -1, -1);
    e.PrnTextAt(FormatWithMask(Program().PhoneMask, ""), "Arial", 10, e.CurXIn + 2.25f, -1, kBlack,
                0);
  }
  e.PrnNewLine();
}

bool PrintPointsPhrase(std::int16_t points, bool bonus, TBylawsMode mode) {
  if (!Filled(mode)) {
    BylawsRun("_____", kB);
    if (bonus) BylawsRun("bonus", kBI);
    BylawsRun("points are");
    return true;
  }
  if (points <= 0) return false;
  BylawsRun(BylawsNumber(points), kB);
  if (bonus) BylawsRun("bonus", kBI);
  BylawsRun(points == 1 ? "point is" : "points are");
  return true;
}

namespace {

const char* const kMustBeat = "The player must beat the absentee/vacancy  score.";
const char* const kTieWins = "the player wins the tie and all of the points.";
const char* const kTieSplit = "the points are split (divided equally)";
const char* const kPlayerTieNote =
    "In the case of a \"tie\", the player wins the points (points are not split).";
const char* const kPlayerNoPoints = "No points are awarded (they become \"unearned\" points).";
const char* const kPlayerAllPoints =
    "The player automatically gets all points. (Illegal according to rule 109e.)";
const char* const kTeamTieNote =
    "In the case of a \"tie\", the team wins the points (points are not split).";
const char* const kTeamNoPoints =
    "No points are awarded. (Standings then should be determined by percentage of wins as per "
    "rules 109e and 114c.)";
const char* const kTeamAllPoints =
    "The team automatically gets all points. (Illegal according to rule 109e.)";

}  // namespace

void PrintPlayerOpponentRule(std::uint8_t rule, std::int16_t pins, std::uint8_t tieRule,
                             std::string_view opponent, TBylawsMode mode) {
  const std::string against = std::string(opponent) + ":";
  if (!Filled(mode)) {
    BylawsRun("When bowling against", kB);
    BylawsRun(against, kBI);
    BylawsRun(" (select one of the following rules)", kI);
    BylawsToFirst();
    BylawsRun("____A: ", kB);
    BylawsRun("The player must bowl within");
    BylawsRun("_____", kB);
    BylawsRun("pins of his average to win the points.");
    BylawsRun("(ABC/WIBC/YABA recomends 10 pins.)", kI);
    BylawsRun(kPlayerTieNote);
    BylawsToFirst();
    BylawsRun("____B: ", kB);
    BylawsRun(kPlayerNoPoints);
    BylawsToFirst();
    BylawsRun("____C: ", kB);
    BylawsRun(kPlayerAllPoints);
    BylawsToFirst();
    BylawsRun("____D: ", kB);
    BylawsRun(kMustBeat);
    BylawsRun("In case of a tie,", kI);
    BylawsToSecond(0.5f);
    BylawsRun("____a: ", kB);
    BylawsRun(kTieWins);
    BylawsToSecond(0.5f);
    BylawsRun("____b: ", kB);
    BylawsRun(kTieSplit);
    return;
  }
  BylawsRun("When bowling against a", kB);
  BylawsRun(against, kBI);
  switch (rule) {
    case 0:
      BylawsRun("The player must bowl within");
      BylawsRun(BylawsNumber(pins), kB);
      BylawsRun("pins of his average to win the points.");
      BylawsRun(kPlayerTieNote);
      break;
    case 1:
      BylawsRun(kPlayerNoPoints);
      break;
    case 2:
      BylawsRun(kPlayerAllPoints);
      break;
    case 3:
      BylawsRun(kMustBeat);
      BylawsRun("In case of a tie,", kI);
      if (tieRule == 0) BylawsRun(kTieWins);
      if (tieRule == 1) BylawsRun(kTieSplit);
      break;
    default:
      break;
  }
}

void PrintTeamOpponentRule(std::uint8_t rule, std::int16_t pins, std::string_view opponent,
                           TBylawsMode mode) {
  const std::string against = std::string(opponent) + ":";
  if (!Filled(mode)) {
    BylawsRun("When bowling against", kB);
    BylawsRun(against, kBI);
    BylawsRun("(select one of the following)", kI);
    BylawsToFirst();
    BylawsRun("___ A. The team must bowl within");
    BylawsRun("____", kB);
    BylawsRun("pins of the team average to win the points.");
    BylawsRun("(The team average is the sum of the averages of the bowlers who bowled.)");
    BylawsRun(kTeamTieNote);
    BylawsToFirst();
    BylawsRun(std::string("___ B. ") + kTeamNoPoints);
    BylawsToFirst();
    BylawsRun(std::string("___ C. ") + kTeamAllPoints);
    return;
  }
  BylawsRun("When bowling against a", kB);
  BylawsRun(against, kBI);
  switch (rule) {
    case 0:
      BylawsRun("The team must bowl within");
      BylawsRun(BylawsNumber(pins), kB);
      BylawsRun("pins of the team average to win the points.");
      BylawsRun("The team average is the sum of the averages of the bowlers who bowled.");
      BylawsRun(kTeamTieNote);
      break;
    case 1:
      BylawsRun(kTeamNoPoints);
      break;
    case 2:
      BylawsRun(kTeamAllPoints);
      break;
    default:
      break;
  }
}

void PrintIndividualHandicapRules(int sexClass, std::string_view className, TBylawsMode mode) {
  if (className.find_first_not_of(' ') != std::string_view::npos) {
    BylawsRun("--" + std::string(className) + "--", kBIU);
    BylawsToFirst();
  }
  if (!Filled(mode)) {
    BylawsRun("The handicap shall be");
    BylawsRun("_____%", kB);
    BylawsRun("of the difference between the bowler's average and");
    BylawsRun("____", kB);
    BylawsToFirst();
    BylawsRun("A VACANCY score shall be");
    BylawsRun("____", kB);
    BylawsRun(".");
    BylawsToFirst();
    BylawsRun("An ABSENTEE score shall be the bowler's average less");
    BylawsRun("____", kB);
    BylawsRun("pins.");
    BylawsRun("OR...", kB);
    BylawsRun("An ABSENTEE score shall be the bowler's average less");
    BylawsRun("____", kB);
    BylawsRun("percent.");
    BylawsRun("(Percentage is strongly discouraged by the ABC, WIBC and YABA.)", kI);
    BylawsToFirst();
    BylawsRun("A DUMMY score shall be");
    BylawsRun("____", kB);
    BylawsRun("(absentee score with no handicap).");
    BylawsBreak();
    BylawsRun("Options", kBIU);
    BylawsRun("(select all that apply)", kI);
    BylawsToFirst();
    BylawsRun("___ A. If the bowler's average is above");
    BylawsRun("____", kB);
    BylawsRun("then that individual receives a");
    BylawsRun("negative", kI);
    BylawsRun("____%", kB);
    BylawsRun("handicap per game.");
    BylawsToFirst();
    BylawsRun("___ B. The handicap shall be limited to");
    BylawsRun("____", kB);
    BylawsRun("pins per game.");
    BylawsToFirst();
    BylawsRun("___ C. The handicap shall not be limited.");
    BylawsBreak();
    return;
  }
  const TLeagueRules& r = R();
  if ((r.Get(rules::LeagueFlags1) & 0x01) != 0) {
    const std::int16_t base = ClassValue(rules::HdcpBase, sexClass);
    BylawsRun("The handicap shall be");
    BylawsRun(BylawsNumber(ClassValue(rules::HdcpPercent, sexClass)), kB);
    BylawsRun("percent of the difference between the bowler's average and");
    BylawsRun(BylawsNumber(base) + ".", kB);
    const std::int16_t negative = ClassValue(rules::HdcpNegPercent, sexClass);
    if (negative != 0) {
      BylawsRun("If the bowler's average is above");
      BylawsRun(BylawsNumber(base), kB);
      BylawsRun("then that individual receives a");
      BylawsRun("negative", kIU);
      BylawsRun(BylawsNumber(negative) + "%", kB);
      BylawsRun("handicap per game.");
    }
    const std::int16_t limit = ClassValue(rules::HdcpMax, sexClass);
    if (limit >= 999) {
      BylawsRun("The handicap shall not be limited.");
    } else {
      BylawsRun("The handicap shall be limited to");
      BylawsRun(BylawsNumber(limit), kB);
      BylawsRun("pins per game.");
    }
    const std::int16_t dummy = ClassValue(rules::DummyScore, sexClass);
    if (dummy > 0) {
      BylawsRun("A DUMMY score shall be");
      BylawsRun(BylawsNumber(dummy), kB);
      BylawsRun("(absentee score with no handicap).");
    }
  }
  const std::int16_t vacancy = ClassValue(rules::VacancyScore, sexClass);
  if (vacancy > 0) {
    BylawsRun("A VACANCY score shall be");
    BylawsRun(BylawsNumber(vacancy), kB);
    BylawsRun(".");
  }
  const std::int16_t pins = ClassValue(rules::AbsenteePins, sexClass);
  const std::int16_t percent = ClassValue(rules::AbsenteePercent, sexClass);
  if (pins > 0) {
    BylawsRun("An ABSENTEE score shall be the bowler's average less");
    BylawsRun(BylawsNumber(pins), kB);
    BylawsRun("pins.");
  } else if (percent > 0) {
    BylawsRun("An ABSENTEE score shall be the bowler's average less");
    BylawsRun(BylawsNumber(percent), kB);
    BylawsRun("percent.");
    BylawsRun("(Highly frowned upon by the ABC, WIBC and YABA.)", kI);
  }
  const int firstGames = r.Get(rules::FirstAverageGames);
  if (r.Get(rules::FirstAverageMode) == 1 && firstGames > 0) {
    BylawsRun("For bowlers without a book average, a fixed average of");
    BylawsRun(BylawsNumber(ClassValue(rules::ClassStartAverage, sexClass)), kB);
    BylawsRun("shall be used for the first");
    BylawsRun(BylawsNumber(firstGames), kB);
    BylawsRun("games bowled.");
  }
  BylawsBreak();
}

void PrintZeroHandicapRule(bool scoresCount, bool handicapPrizes, std::string_view subject,
                           TBylawsMode mode) {
  if (!handicapPrizes) return;
  const std::string opening = "When a " + std::string(subject) + " has a zero handicap, the ";
  if (!Filled(mode)) {
    BylawsFit(1.0f);
    BylawsRun(opening + "scratch scores:");
    BylawsRun("___will not      ____will", kBI);
    BylawsRun(" be included with the handicap scores for determining handicap prizes.");
    BylawsRun("(Technically it is a ZERO handicap, rather than NO handicap.", kI);
    BylawsRun(
        "For that reason, the bowling associations suggest you do include scores for those "
        "with a zero handicap in with the handicap awards.)",
        kI);
    BylawsBreak();
    return;
  }
  BylawsRun(opening + "scratch scores");
  BylawsRun(scoresCount ? "shall" : "will not", kI);
  BylawsRun("be included with the handicap scores for determining handicap prizes.");
  BylawsRun(scoresCount ? "(Because technically it is a ZERO handicap, rather than NO handicap.)"
                        : "(Even though technically it is a ZERO handicap, rather than NO "
                          "handicap.)",
            kI);
  BylawsBreak();
}

}  // namespace nrx

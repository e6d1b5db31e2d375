#include "reports/forms/sign_up_sheet.h"

#include <string>

#include "foundation/dates.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/rosters/week_lineups.h"
#include "print/engine/print_engine.h"

namespace nrx {

namespace {

constexpr int kSpecialLabels = 6;
constexpr int kDataFont = 10;
// The program's heading colour of the next-season question.
constexpr TColor kHeadingColour = RGB(0, 0, 128);
constexpr TColor kSideBarGrey = RGB(128, 128, 128);
constexpr float kBlockLeft = 0.35f;

TFontSpec ReportFont(int n, int size, TColor colour) {
  TFontSpec f = PrintEngine().FontTable[static_cast<std::size_t>(n - 1)];
  if (f.Get(font_spec::FontName).empty()) InitStyleEntry(f, "Arial", kBlack, 0, 10);
  f.Set(font_spec::Size, static_cast<std::int16_t>(size));
  f.Set(font_spec::Effect, 0.0f);
  f.Set(font_spec::EffectKind, 0);
  if (colour != kNoFill) f.Set(font_spec::Color, colour);
  return f;
}

// Captions of the field blanks and the labels of the check boxes.
TFontSpec CaptionFont(int size) {
  return ReportFont(kSpecialLabels, size, kBlue);
}
TFontSpec ValueFont() {
  return ReportFont(kDataFont, 11, kBlack);
}

TStyleRec StyleOf(const TFontSpec& font) {
  TStyleRec s;
  InitStyleRecord(s, "Arial", 0, kNoFill, 0, 0, kAlignLeft, kBlack, 10);
  s.SetFontPart(font);
  return s;
}

// A blank of a bowler block: its caption, then the rule to write on with the value on
// it, all on one line so a filled block keeps to its 1.5 inches.
void Blank(std::string_view caption, float x, float width, const std::string& value, bool filled) {
  PrintEngine().PrnLabelledBlank(CaptionFont(8), ReportFont(kDataFont, 10, kBlack), caption, x, -1,
                                 width, value, filled);
}

void PrintSignUpHeading(const TTeamRec& team, bool filled, bool blankLeagueName, int kind) {
  TPrintEngine& e = PrintEngine();
  if (blankLeagueName) {
    TFontSpec caption;
    InitStyleEntry(caption, "Arial", kBlue, kFontBold, 18);
    e.PrnLabelledBlank(caption, ValueFont(), "League Name:", 0, -1, 8.0f, "", false);
  } else {
    e.PrnFontText(OpenLeague().Rules.Get(rules::LeagueName), "Arial", 18, 0, -1, 8.0f, kBlue,
                  kFontBold, false, kAlignCentre);
  }
  e.PrnNewLine();
  if (kind == kSignUpNextSeason)
    e.PrnFontText("Will You Be Bowling With Us Again?", "Arial", 14, 0, -1, 8.0f, kHeadingColour,
                  kFontBold | kFontItalic | kFontUnderline, false, kAlignCentre);
  else
    e.PrnFontText("TEAM SIGN-UP SHEET", "Arial", 14, 0, -1, 8.0f, kBlue, kFontBold | kFontUnderline,
                  false, kAlignCentre);
  e.PrnNewLine();

  const std::uint8_t bold = kFontBold;
  const std::uint8_t underlined = kFontBold | kFontUnderline;
  e.PrnParaBeginEx("Arial", 11, kRed, false, kAlignLeft, false, bold, 7.15f, 0, kBlockLeft, 0, 0);
  if (filled) {
    e.PrnWrapText("Please verify information for all bowlers. Make ", bold);
    e.PrnWrapText("any ", underlined);
    e.PrnWrapText("corrections and ", bold);
    e.PrnWrapText("return to League Secretary.", underlined);
  } else {
    e.PrnWrapText("NOTE:      This Form", bold);
    e.PrnWrapText("MUST", underlined);
    e.PrnWrapText("be filled out in the", bold);
    e.PrnWrapText("EXACT", underlined);
    e.PrnWrapText("same bowling order as you bowl tonight !", bold);
  }
  e.PrnNewLine();

  const int number = team.Get(team::TeamNumber);
  const std::string lane = filled && number > 0 ? IntToStrBlankZero(LaneOfTeam(number)) : "";
  e.PrnLabelledBlank(CaptionFont(12), ValueFont(), "Lane #", kBlockLeft, -1, 1.5f, lane, filled);
  e.PrnLabelledBlank(CaptionFont(12), ValueFont(), "Team Name :", 2.3f, -1, 4.3f,
                     filled ? team.Get(team::Name) : std::string(), filled);
  e.PrnNewLine();
  e.PrnHalfLine();
}

bool IsSubstitute(char status) {
  return status == 'S' || status == 'P' || status == 'T';
}

void PrintSignUpBowler(int n, std::int16_t id, bool filled, int kind) {
  TPrintEngine& e = PrintEngine();
  TBowlerRec b;
  if (id > 0 && read_any_bowler(id, b) != 0) b = TBowlerRec{};
  const float top = e.CurYIn;
  e.PrnSetTopPixels(0);
  e.PrnDashedLine(true, kBlockLeft, top, 7.2f, 0.01f);
  e.PrnSetY(top + 0.05f);

  const TStyleRec question = StyleOf(ReportFont(kDataFont, 10, kBlack));
  TStyleRec questionBold = question;
  questionBold.Set(style::FontStyle, kFontBold);
  questionBold.Set(style::FontName, "Arial");
  const TStyleRec label = StyleOf(CaptionFont(10));
  float barHeight = 2.0f;
  if (kind == kSignUpNextSeason) {
    PrintChoicePair(questionBold, label, "Will you be bowling with us next time?", 0.7f, -1, "Yes",
                    "No", false, false, false, false);
    // The reason's blank follows the boxes on their line, so the two never overlap.
    const float x = e.CurXIn + 0.2f;
    e.PrnLabelledBlank(questionBold.FontPart(), ValueFont(), "If 'No' why not?:", x, -1,
                       kBlockLeft + 7.2f - x, "", false);
    e.PrnNewLine();
    barHeight = filled ? 1.4f : 1.85f;
  } else if (filled) {
    PrintChoicePair(question, label, "", 0.7f, -1, "Info Correct", "", false, false, false, false);
    PrintChoicePair(question, label, "", 2.0f, -1, "No Longer on team", "", false, false, false,
                    false);
    e.PrnLabelledBlank(label.FontPart(), ValueFont(), "Moved to team:", 3.55f, -1, 4.0f, "", false);
    e.PrnNewLine();
    barHeight = 1.55f;
  } else {
    e.PrnNewLine();
    e.PrnHalfLine();
  }

  const float fieldsTop = e.CurYIn;
  e.PrnBox(kSideBarGrey, kSideBarGrey, kBlockLeft, top + 0.02f, 0.25f, barHeight, 0);
  e.PrnTextInFont("Bowler # " + std::to_string(n), "Arial", 12, 0.355f, fieldsTop + 1.0f, 1.5f,
                  kWhite, kFontBold, kAlignLeft, 90);
  // The bar's caption is placed by itself: the fields go on from where they start.
  e.PrnSetY(fieldsTop);

  auto endLine = [&] {
    e.PrnNewLine();
    if (!filled) e.PrnHalfLine();
  };
  using namespace bowler;
  Blank("First Name", 0.7f, 2.3f, b.Get(FirstName), filled);
  Blank("Last Name", 3.1f, 2.3f, b.Get(LastName), filled);
  Blank("Middle Initial", 5.5f, 1.5f, b.Get(MiddleInitial), filled);
  endLine();
  Blank("Nickname", 0.7f, 2.2f, b.Get(Nickname), filled);
  Blank("Jr/Sr/III", 3.1f, 1.3f, b.Get(Suffix), filled);
  Blank("Birthdate", 4.5f, 2.3f, FormatShortDate(b.Get(Birthday)), filled);
  endLine();
  Blank("Street Address", 0.7f, 4.0f, b.Get(Street), filled);
  Blank("Nat'l ID#", 4.8f, 2.0f, RangeText({b.Get(NationalID1), b.Get(NationalID2)}, false),
        filled);
  endLine();
  Blank("City", 0.7f, 2.5f, b.Get(City), filled);
  Blank("State", 3.3f, 1.5f, b.Get(State), filled);
  Blank("Zip Code", 4.9f, 2.0f, b.Get(Zip), filled);
  endLine();
  Blank("Home Phone", 0.7f, 2.5f, b.Get(Phone), filled);
  Blank("Work Phone", 3.3f, 2.5f, b.Get(WorkPhone), filled);
  endLine();
  Blank("Email Address", 0.7f, 6.5f, b.Get(Email), filled);
  endLine();

  const int sex = b.Get(SexClass);
  PrintChoicePair(question, label, "", 1.0f, -1, "Male", "Female", sex == 1 || sex == 3,
                  sex == 2 || sex == 4, false, filled);
  const bool captain = b.Get(Captain) != 0;
  if (kind == kSignUpNextSeason) {
    PrintChoicePair(questionBold, label, "Are you the team captain?", 3.0f, -1, "Yes", "No",
                    captain, !captain, false, filled);
  } else {
    const char status = b.Get(Status);
    PrintChoicePair(question, label, "", 2.7f, -1, "Regular", "Sub", status == ' ' || status == 0,
                    IsSubstitute(status), false, filled);
    PrintChoicePair(question, label, "", 4.6f, -1, "Right Handed", "Left Handed", b.Get(Hand) == 1,
                    b.Get(Hand) == 2, false, filled);
    e.PrnNewLine();
    PrintChoicePair(questionBold, label, "Are you the team captain?", 0.7f, -1, "Yes", "No",
                    captain, !captain, false, filled);
    PrintChoicePair(questionBold, label, "Did you bowl in this league last year?", 3.8f, -1, "Yes",
                    "No", false, false, false, filled);
  }
  e.PrnNewLine();
}

void PrintSignUpTeam(const TTeamRec& team, bool filled, bool blankLeagueName, int kind) {
  TPrintEngine& e = PrintEngine();
  PrintSignUpHeading(team, filled, blankLeagueName, kind);
  for (int place = 1; place <= kRosterSlots; ++place) {
    const std::int16_t id = filled ? team.Get(team::RosterID[static_cast<std::size_t>(place)]) : 0;
    const bool placeFilled = filled && id > 0;
    if (e.PrnSpaceLeft() < (placeFilled ? 1.5f : 2.1f)) {
      if (!placeFilled) break;
      e.PrnStartNewPage(false);
      PrintSignUpHeading(team, filled, blankLeagueName, kind);
    }
    PrintSignUpBowler(place, placeFilled ? id : std::int16_t{0}, placeFilled, kind);
    if (e.PageLimitReached()) break;
  }
}

}  // namespace

void PrintChoicePair(const TStyleRec& questionStyle, const TStyleRec& labelStyle,
                     std::string_view question, float x, float y, std::string_view first,
                     std::string_view second, bool firstCondition, bool secondCondition,
                     bool stacked, bool filled) {
  TPrintEngine& e = PrintEngine();
  const bool blankQuestion = IsBlank(question);
  if (x < 0) x = e.CurXIn;
  if (y < 0) y = e.CurYRel;
  if (!blankQuestion) {
    TStyleRec q = questionStyle;
    q.Set(style::X, x);
    q.Set(style::Y, y);
    q.Set(style::Width, 0.0f);
    e.PrnText(question, q);
  }
  const int boxSize = labelStyle.Get(style::Size) + 2;
  const float labelX = blankQuestion ? x : stacked ? x + 0.25f : e.CurXIn + 0.2f;
  auto pair = [&](std::string_view text, bool marked, float boxX, float lineY) {
    e.PrnTextInFont(marked && filled ? "Y" : "y", kDingbatFace, boxSize, boxX, lineY - 0.05f, 0.3f,
                    kBlack, 0, kAlignLeft, 0);
    TStyleRec l = labelStyle;
    l.Set(style::X, -1.0f);
    l.Set(style::Y, lineY);
    l.Set(style::Width, 0.0f);
    e.PrnText(text, l);
  };
  pair(first, firstCondition, labelX, y);
  if (second.empty()) return;
  if (stacked) {
    e.PrnNewLine();
    pair(second, secondCondition, labelX, e.CurYRel);
  } else {
    pair(second, secondCondition, e.CurXIn + 0.15f, y);
  }
}

int PrintSignUpSheet(std::uint8_t, bool filled, int kind, double pageLength, std::string_view,
                     bool blankLeagueName, int team) {
  TPrintEngine& e = PrintEngine();
  const TLeagueRules& r = OpenLeague().Rules;
  e.PrnPrepareRecording();
  e.PrnStartReport(true, true, "Team Sign-up Sheets", static_cast<float>(pageLength), 8.5f,
                   "Team Sign-up Sheets", "", 0, (r.Get(rules::PrintBlack) & 1) == 0, true, 0,
                   false, 0, false, true);
  if (filled && team > 0) {
    if (ReadTeamByNumber(team) == 0)
      PrintSignUpTeam(CurrentTeam().Team, true, blankLeagueName, kind);
  } else if (filled) {
    const int teams = std::min<int>(r.Get(rules::NumTeams), kHighestTeamNumber);
    for (int t = 1; t <= teams && !e.PageLimitReached(); ++t) {
      if (t == 1)
        e.PrnHalfLine();
      else
        e.PrnStartNewPage(false);
      if (ReadTeamByNumber(t) != 0) continue;
      PrintSignUpTeam(CurrentTeam().Team, true, blankLeagueName, kind);
    }
  } else {
    TTeamRec none;
    ClearTeam(none);
    PrintSignUpTeam(none, false, blankLeagueName, kind);
  }
  // The report ends before its preview, so the page conditions of its items apply.
  return e.PrnCloseReport(false, true, 2);
}

}  // namespace nrx

#include "reports/forms/sanction_application.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "foundation/person_format.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/engine/colours.h"
#include "print/engine/print_engine.h"
#include "reports/forms/form_pieces.h"
#include "sanctions/form_fields.h"

namespace nrx {

namespace {

constexpr const char* kFont = "Arial";
constexpr const char* kTimes = "Times New Roman";
constexpr const char* kGlyphs = "Rive RaroVuri-6tt";
constexpr TColor kShade = RGB(255, 196, 196);
constexpr float kRule = 2.0f / 300.0f;
constexpr float kFormTop = 0.36f;
// The markers of items 1 to 16 in the dingbat face.
constexpr std::string_view kMarkers = "1234567890!@#$%^";

TPrintEngine& E() {
  return PrintEngine();
}
std::string F(int section, int field) {
  return GetFormFieldText(section, field);
}
std::string Picture(const char* name) {
  return (Program().SystemFolder / name).string();
}
void T(std::string_view text, int size, float x, float y, TColor colour = kBlack,
       std::uint8_t style = 0, const char* face = kFont) {
  E().PrnTextAt(text, face, size, x, y, colour, style);
}
void Centred(std::string_view text, int size, float x, float y, float width, TColor colour = kBlack,
             std::uint8_t style = 0, const char* face = kFont) {
  E().PrnTextCenteredAt(text, face, size, x, y, width, colour, style);
}
void V(bool show, const std::string& text, int size, float x, float y) {
  if (show) T(text, size, x, y, kBlue);
}
void Boxes(const std::string& value, bool show, std::string_view caption, std::string_view mask,
           float x, float y, float width = 0.19f, float height = 0.25f) {
  E().PrnCharBoxEntry(value, caption, kFont, show, 0, kBlue, 6, 10, mask, -0.1f, height, width,
                      kRule, y, x);
}
void Marker(int item, float x, float y) {
  T(kMarkers.substr(static_cast<std::size_t>(item - 1), 1), 12, x, y, kRed, 0, kGlyphs);
}
void Check(bool checked, int size, float x, float y) {
  T(checked ? "Y" : "y", size, x, y, kBlack, 0, kGlyphs);
}
void Line(float x, float y, float length, float thickness = kRule) {
  E().PrnLine(true, x, y, length, thickness);
}
// A phone of the treasurer or the delegate: formatted in blue, or "(     )" in black.
void Phone(bool show, const std::string& phone, float x, float y) {
  const std::string shown = show ? TrimText(phone) : std::string();
  if (shown.empty())
    T("(     )", 10, x, y);
  else
    T(FormatPhoneNumber(shown), 10, x, y, kBlue);
}
bool OneOf(const std::string& digit, std::initializer_list<const char*> digits) {
  for (const char* d : digits)
    if (digit == d) return true;
  return false;
}
// ---- The form page.

void Header() {
  Centred("LEAGUE SANCTION APPLICATION FOR ABC/WIBCLEAGUES", 8, 0, 0.02f, 8.0f);
  TPrintEngine& e = E();
  e.PrnParaBeginEx(kFont, 6, kRed, false, kAlignLeft, false, 0, 7.26f, 0.17f, 0.1f, 0, 0);
  e.PrnWrapText("Please Print.  Send application and membership dues to local bowling ", 0);
  e.PrnWrapText("association within 30 days of the first league session.  ", 0);
  e.PrnWrapText("DO NOT send directly to ABC or WIBC", 0);
  e.PrnNewLine();
}

void CenterAndLeague(bool identified) {
  Marker(1, 0.05f, 0.1f);
  T("CERTIFICATION", 6, 0.25f, 0.1f);
  T("NUMBER", 6, 0.25f, 0.2f);
  Boxes(F(4, 15), identified, "", "5", 0.9f, 0.1f, 0.19f, 0.2f);
  Line(0.25f, 0.3f, 1.6f);
  T("BOWLING CENTER", 6, 1.9f, 0.2f);
  Line(2.7f, 0.3f, 5.15f);
  T("NAME", 6, 2.7f, 0.32f);
  T("ADDRESS", 6, 5.15f, 0.32f);
  // The parts that are there, so a missing one leaves no stray separator.
  std::string center;
  for (const auto& [text, separator] :
       {std::pair{F(4, 14), ""}, std::pair{F(4, 4), ",  "}, std::pair{F(4, 6), ",   "},
        std::pair{F(4, 7), " "}, std::pair{F(4, 8), ", "}})
    if (!TrimText(text).empty()) center += (center.empty() ? "" : separator) + text;
  V(identified, center, 8, 2.75f, 0.15f);
  Marker(2, 0.05f, 0.34f);
  T("NAME OF LEAGUE", 6, 0.25f, 0.45f);
  Boxes(F(1, 1), identified, "", "27", 1.05f, 0.45f);
  T("ABC & WIBC", 6, 6.3f, 0.4f);
  T("LEAGUE", 6, 6.3f, 0.5f);
  T("SANCTION #", 6, 6.3f, 0.6f);
  Line(6.25f, 0.7f, 1.6f);
  E().PrnLine(false, 6.25f, 0.4f, 0.3f, kRule);
  if (identified) Centred(F(1, 10), 16, 6.8f, 0.4f, 1.2f, kRed);
}

void TypeOfLeague(bool filled, const std::string& type) {
  TPrintEngine& e = E();
  Marker(3, 0.05f, 0.67f);
  T("TYPE OF LEAGUE", 6, 0.22f, 0.75f);
  T("NON-MIXED", 6, 0.27f, 0.85f);
  T("MIXED", 6, 1.85f, 0.85f);
  struct Choice {
    const char* label;
    float x, y;
    const char* digit;
  };
  const std::array<Choice, 6> choices = {{{"ABC Only", 0.22f, 0.95f, "1"},
                                          {"WIBC Only", 0.22f, 1.05f, "3"},
                                          {"ABC/WIBC Mixed", 1.65f, 0.9f, "5"},
                                          {"ABC/YABA Mixed", 1.65f, 1.0f, "2"},
                                          {"WIBC/YABA Mixed", 1.65f, 1.1f, "4"},
                                          {"ABC/WIBC/YABA Mixed", 1.65f, 1.2f, "6"}}};
  for (const Choice& c : choices) {
    Check(filled && type == c.digit, 10, c.x, c.y);
    T(c.label, 6, c.x + 0.15f, c.y + 0.05f);
  }
  e.PrnBox(kShade, kShade, 2.8f, 0.88f, 0.8f, 0.5f, 1);
  const bool senior = F(1, 22) == "Y";
  T("Senior", 6, 3.05f, 0.98f);
  T("Non-Senior", 6, 3.05f, 1.18f);
  e.PrnSquareCentered(kBlack, filled && senior ? kBlack : kWhite, 2.95f, 1.03f, 0.1f, 1);
  e.PrnSquareCentered(kBlack, filled && !senior ? kBlack : kWhite, 2.95f, 1.23f, 0.1f, 1);

  T("3A", 7, 0.05f, 1.3f, kRed);
  T("Enter type of format. See instructions. If", 5, 0.22f, 1.29f);
  T("using regular American Tenpin enter #1", 5, 0.22f, 1.37f);
  const bool alternative = (OpenLeague().Rules.Get(rules::LeagueFlags3) & 0x08) != 0;
  Boxes(alternative ? "3" : "1", filled, "", "1", 1.15f, 1.48f, 0.25f, 0.17f);
}

void Teams(bool filled) {
  TPrintEngine& e = E();
  Marker(4, 0.05f, 1.55f);
  T("TEAMS", 6, 0.22f, 1.65f);
  T("Number", 6, 0.22f, 1.75f);
  T("of Teams", 6, 0.22f, 1.85f);
  Boxes(F(1, 21), filled, "", "2", 0.6f, 1.75f, 0.17f);
  T("Number of", 6, 1.3f, 1.75f);
  T("Players", 6, 1.3f, 1.85f);
  T("per Team", 6, 1.3f, 1.95f);
  Boxes(F(1, 26), filled, "", "1", 1.7f, 1.75f, 0.17f);
  T("\"Maximum is 5\"", 7, 2.0f, 1.8f, kBlack, kFontItalic);
  e.PrnBox(kShade, kShade, 0.2f, 2.1f, 3.1f, 0.4f, 1);
  for (const auto& [x, who] :
       {std::pair{0.25f, "of ABC Members"}, std::pair{2.05f, "of WIBC Members"}}) {
    T("Average Number", 6, x, 2.15f);
    T(who, 6, x, 2.25f);
    T("on each Team", 6, x, 2.35f);
  }
  // The playing strengths print whenever both associations sanction the league.
  const TLeagueRules& r = OpenLeague().Rules;
  const bool both = (r.Get(rules::LeagueFlags1) & 0x18) == 0x18;
  const int strength = r.Get(rules::PlayingStrength);
  const int size = r.Get(rules::BowlersPerTeam);
  const auto twoPlaces = [](int v) {
    const std::string t = std::to_string(v);
    return t.size() >= 2 ? t.substr(t.size() - 2) : " " + t;
  };
  for (const auto& [x, value] : {std::pair{1.05f, strength}, std::pair{2.85f, size - strength}}) {
    e.PrnBox(kBlack, kWhite, x, 2.175f, 0.34f, 0.25f, 1);
    Boxes(twoPlaces(std::max(0, value)), both, "", "2", x, 2.175f, 0.17f);
  }
  Marker(5, 0.05f, 2.5f);
  Check(filled, 12, 0.4f, 2.525f);
  T("Check box if League is using a computer for record keeping", 6, 0.6f, 2.6f);
}

void Schedule(bool filled) {
  Marker(6, 0.05f, 2.7f);
  E().PrnCharBoxEntry(F(1, 18), "           DATE SCHEDULE BEGINS:", kFont, filled, 0, kBlue, 6, 10,
                      "XX-XX-XXXX", -0.1f, 0.25f, 0.17f, kRule, 2.9f, 0.0f);
  E().PrnCharBoxEntry(F(1, 19), "DATE SCHEDULE ENDS:", kFont, filled, 0, kBlue, 6, 10, "XX-XX-XXXX",
                      -0.1f, 0.25f, 0.17f, kRule, 2.9f, 2.0f);
  T("# OF WEEKS", 6, 0.0f, 3.2f);
  T("LEAGUE BOWLS:", 6, 0.0f, 3.3f);
  Boxes(F(1, 20), filled, "", "2", 0.72f, 3.2f, 0.17f);
  T("DAY OF", 6, 1.25f, 3.2f);
  T("WEEK BOWLED", 6, 1.25f, 3.3f);
  Line(1.9f, 3.38f, 1.3f);
  T("TIME", 6, 2.6f, 3.2f);
  T("BOWLED", 6, 2.6f, 3.3f);
  Line(3.0f, 3.38f, 0.85f);
  V(filled, F(1, 16), 7, 1.95f, 3.25f);
  V(filled, F(1, 17), 7, 3.05f, 3.25f);
}

void Associations(bool filled, bool identified, const std::string& type) {
  Marker(7, 3.875f, 0.75f);
  T("WIBC", 7, 5.9f, 0.75f, kBlack, kFontBold);
  T("ABC", 7, 7.4f, 0.75f, kBlack, kFontBold);
  T("Association Name", 6, 3.875f, 1.05f);
  Line(4.75f, 1.15f, 1.4f);
  Line(6.3f, 1.15f, 1.3f);
  // The names shrink to their rules.
  for (const auto& [field, x, width] :
       {std::tuple{F(10, 1), 4.85f, 1.3f}, std::tuple{F(9, 1), 6.4f, 1.2f}}) {
    int size = 7;
    const std::string name = E().PrnFitToWidth(field, kFont, size, width);
    V(identified, name, size, x, 1.02f);
  }
  const bool wibc = filled && OneOf(type, {"3", "4", "5", "6"});
  const bool abc = filled && OneOf(type, {"1", "2", "5", "6"});
  T("Association Number", 6, 3.875f, 1.35f);
  Boxes(F(10, 11), true, "", "5", 5.26f, 1.35f, 0.17f);
  Boxes(F(9, 10), true, "", "5", 6.76f, 1.35f, 0.17f);
  struct Row {
    const char* label;
    const char* second;
    float y;
    int wibcField, abcField;
  };
  const std::array<Row, 5> rows = {
      {{"Number paid dues this league", "", 1.65f, 27, 27},
       {"ABC Natioanl Lifetime Members", "", 1.95f, 0, 28},
       {"WIBC National Permanent Members", "(Collect local and state dues only)", 2.2f, 29, 0},
       {"Number paid WIBC/ABC dues other leagues", "in this association", 2.55f, 30, 30},
       {"Number paid dues in other associations", "", 2.85f, 31, 31}}};
  for (const Row& row : rows) {
    T(row.label, 6, 3.875f, row.y);
    T(row.second, 6, 3.875f, row.y + 0.1f);
    const float y = row.wibcField == 29 ? 2.25f : row.y;
    if (row.wibcField != 0) Boxes(F(10, row.wibcField), wibc, "", "3", 5.6f, y, 0.17f);
    if (row.abcField != 0) Boxes(F(9, row.abcField), abc, "", "3", 7.1f, y, 0.17f);
  }
  T("Total number in this league", 6, 3.875f, 3.15f);
  Boxes(F(10, 32), wibc, "", "3", 5.6f, 3.15f, 0.17f);
  Boxes(F(9, 32), abc, "", "3", 7.1f, 3.15f, 0.17f);
  T("Total amount of fees remitted", 6, 3.875f, 3.45f);
  T("to local association", 6, 3.875f, 3.55f);
  Boxes(F(10, 33), wibc, "", "X,XXX.XX", 5.2f, 3.45f, 0.17f);
  Boxes(F(9, 33), abc, "", "X,XXX.XX", 6.7f, 3.45f, 0.17f);
}

// The secretary (section 5) or the president (6), their rows at the given heights.
void Officer(bool filled, int section, const char* title, std::array<float, 5> y) {
  Marker(section == 5 ? 8 : 10, 0.02f, y[0] - 0.075f);
  Marker(section == 5 ? 9 : 11, 1.55f, y[0] - 0.075f);
  T(title, 9, 0.25f, y[0], kBlack, kFontBold);
  const std::string id = F(section, 10);
  if (filled && !TrimText(id).empty()) {
    T("ID# " + id, 9, 1.75f, y[0], kBlack, kFontBold);
  } else {
    T("ID# ", 9, 1.75f, y[0], kBlack, kFontBold);
    Line(2.0f, y[0] + 0.14f, 0.75f);
    T(" - ", 9, 2.8f, y[0]);
    Line(2.9f, y[0] + 0.14f, 0.75f);
  }
  const std::string who = section == 5 ? "SECRETARY" : "PRESIDENT";
  Boxes(F(section, 2), filled, "FIRST NAME", "14", 0.02f, y[1]);
  Boxes(F(section, 48), filled, "M/I", "1", 2.8f, y[1]);
  Boxes(F(section, 3), filled, "LAST NAME", "15", 3.1f, y[1]);
  Boxes("", false, "JR./SR./III", "3", 6.0f, y[1]);
  T("MALE  FEMALE", 6, 7.05f, y[1] - 0.05f);
  const std::string sex = filled ? F(section, 37) : std::string();
  // A little under the printed label, which they would cover at its own height.
  Check(sex == "M", 12, 7.1f, y[1] + 0.05f);
  Check(sex == "F", 12, 7.38f, y[1] + 0.05f);
  const std::string street = F(section, 4);
  Boxes(street.substr(0, std::min<std::size_t>(street.size(), 27)), filled, "ADDRESS", "27", 0.02f,
        y[2]);
  Boxes(street.size() > 27 ? street.substr(27, 4) : std::string(), filled, "APT #", "4", 5.16f,
        y[2], 0.197f);
  Boxes(F(section, 34), filled, "LEAGUE " + who + " DAY PHONE NO.", "XXX-XXX-XXXX", 6.0f,
        section == 5 ? y[2] : y[2] + 0.01f, 0.15f);
  Boxes(F(section, 6), filled, "CITY", "15", 0.02f, y[3]);
  Boxes(F(section, 7), filled, "STATE/PROVINCE", "2", 3.06f, y[3]);
  Boxes(F(section, 8), filled, "ZIP/POSTAL CODE", "XXXXX-XXXX", 4.09f, y[3], 0.17f);
  Boxes(F(section, 35), filled, "LEAGUE " + who + " NIGHT PHONE NO.", "XXX-XXX-XXXX", 6.0f, y[3],
        0.15f);
  T("E-MAIL", 6, 3.75f, y[4]);
  Boxes(F(section, 51), filled, "", "20", 4.09f, y[4] - 0.05f, 0.19f, 0.19f);
}

void TreasurerAndDelegate(bool filled) {
  TPrintEngine& e = E();
  e.PrnBox(kBlack, kNoFill, 0.0f, 6.35f, 3.975f, 1.35f, 2);
  e.PrnBox(kBlack, kNoFill, 4.075f, 6.35f, 3.925f, 1.35f, 2);
  Line(0.22f, 6.89f, 3.753f);
  Line(4.075f, 6.89f, 3.925f);
  for (float y : {7.16f, 7.44f}) {
    Line(0.0f, y, 3.975f);
    Line(4.075f, y, 3.925f);
  }
  Marker(12, 0.05f, 6.3f);
  Check(filled && F(1, 39) == "Y", 12, 0.25f, 6.37f);
  T("MARK HERE IF SECRETARY-TREASURER COMBINED", 8, 0.43f, 6.44f);

  Marker(13, 0.05f, 6.64f);
  const bool treasurer = filled && F(1, 39) != "Y";
  T("LEAGUE TREASURER DAY PHONE NO.", 6, 0.23f, 6.64f);
  Phone(treasurer, F(21, 35), 0.23f, 6.75f);
  T("LEAGUE TREASURER NIGHT PHONE NO.", 6, 2.07f, 6.64f);
  Phone(treasurer, F(21, 34), 2.07f, 6.75f);
  T("LEAGUE TREASURER(First Name, Initial, Last Name, JR./SR.)", 6, 0.03f, 6.91f);
  T("MAILING ADDRESS", 6, 0.03f, 7.17f);
  T("CITY", 6, 0.03f, 7.45f);
  T("STATE/PROVINCE", 6, 2.15f, 7.45f);
  T("ZIP/POSTAL CODE", 6, 3.0f, 7.45f);
  V(treasurer, F(21, 49), 10, 0.15f, 7.0f);
  V(treasurer, F(21, 4), 10, 0.15f, 7.28f);
  V(treasurer, F(21, 6), 10, 0.15f, 7.53f);
  V(treasurer, F(21, 7), 10, 2.35f, 7.53f);
  V(treasurer, F(21, 8), 10, 3.05f, 7.53f);

  Marker(14, 4.1f, 6.3f);
  T("AUTHORIZED ABC LEAGUE DELEGATE AT LOCAL ASSOCIATION MEETINGS", 6, 4.23f, 6.44f);
  T("DAY PHONE NO.", 6, 4.1f, 6.64f);
  Phone(filled, F(7, 34), 4.1f, 6.75f);
  T("NIGHT PHONE NO.", 6, 6.06f, 6.64f);
  Phone(filled, F(7, 35), 6.15f, 6.75f);
  T("LEAGUE DELEGATE(First Name, Initial, Last Name, JR./SR.)", 6, 4.1f, 6.91f);
  T("MAILING ADDRESS", 6, 4.1f, 7.17f);
  T("CITY", 6, 4.1f, 7.45f);
  T("STATE/PROVINCE", 6, 6.13f, 7.45f);
  T("ZIP/POSTAL CODE", 6, 6.96f, 7.45f);
  V(filled, F(7, 49), 10, 4.1f, 7.0f);
  V(filled, F(7, 4), 10, 4.1f, 7.28f);
  V(filled, F(7, 6), 10, 4.1f, 7.53f);
  V(filled, F(7, 7), 10, 6.3f, 7.53f);
  V(filled, F(7, 8), 10, 7.0f, 7.53f);
}

void Bonding(bool filled) {
  TPrintEngine& e = E();
  e.PrnBox(kBlack, kNoFill, 0.0f, 7.75f, 8.0f, 0.9f, 5);
  Marker(15, 0.05f, 7.7f);
  T("BONDING, BURGLARY, AND HOLDUP INSURANCE", 8, 0.625f, 7.76f, kBlack, kFontBold);
  PrintFormLines(
      6, 0.06f, 7.88f, 3.8f, 0.15f,
      {"The associations' bonding program protects the funds of a sanctioned league "
       "against loss through dishonesty, burglary and holdup, within the limits and "
       "conditions set out in the rules book, once its officers follow the rules "
       "listed at the right.",
       "PLEASE REFER TO THE BONDING CHAPTER IN YOUR RULES BOOK",
       "I acknowledge receipt of the League Presidents duties found on top of the League "
       "Sanction application:"});
  Line(0.06f, 8.5f, 3.6f);
  Centred("(Signature of League President)", 6, 0.06f, 8.52f, 3.6f);
  PrintFormLines(6, 4.1f, 7.76f, 3.7f, 0.15f,
                 {"To qualify for 100 percent protection of league funds under this program:",
                  "\xB7 keep the money in an account in the league's name;",
                  "\xB7 deposit it within one week of receipt;",
                  "\xB7 have two elected officers co-sign every withdrawal;",
                  "\xB7 the president verifies the balance every month;",
                  "\xB7 two of one family are not president and treasurer, nor co-sign."});
  // The labels keep to the left of the boxes and above the mailing lists.
  T("Estimated season total of league funds", 6, 4.3f, 8.33f, kBlack, kFontBold);
  T(" NOT  INCLUDING  LINEAGE $", 6, 4.3f, 8.41f, kBlack, kFontBold);
  E().PrnCharBoxEntry(F(1, 38), "", kFont, filled, 0, kBlue, 6, 10, "XX,XXX.XX", -0.1f, 0.2f, 0.19f,
                      1.9f / 300.0f, 8.33f, 6.0f);
  T("(Prize money,salaries,expenses, etc. ", 5, 4.3f, 8.48f, kBlack, kFontBold);
  T("(If none, put zero.)", 5, 4.3f, 8.545f, kBlack, kFontBold);
}

void WhereToSend() {
  Marker(16, 0.05f, 8.6f);
  T("IF THIS IS A MIXED LEAGUE", 6, 0.25f, 8.65f, kRed, kFontBold);
  T("IF THIS IS A WIBC ONLY LEAGUE", 6, 3.82f, 8.65f, kRed, kFontBold);
  T("IF THIS IS ABC ONLY LEAGUE ", 6, 5.8f, 8.65f, kRed, kFontBold);
  struct Column {
    float x;
    const char* heading;
    const char* lines[4];
  };
  const std::array<Column, 4> columns = {
      {{0.25f,
        "Send to ABC local association",
        {"Copies 1 & 4 with ABC and local dues", "and the individual membership", "applications.",
         "Retain copy 5."}},
       {1.8f,
        "Send to Women's local association:",
        {"Copies 2 & 3 with WIBC, state and", "local dues and the women's",
         "individual applications.", "Retain copy 5."}},
       {3.82f,
        "Send to Women's local association secretary:",
        {"Copies 1 & 2 with WIBC, state and", "local dues and the women's",
         "individual applications.", "Retain copy 3."}},
       {5.8f,
        "Send to ABC local association secretary:",
        {"Copies 1 & 2 with ABC and local dues", "and the individual application.",
         "Retain copy 3.", ""}}}};
  for (const Column& c : columns) {
    T(c.heading, 6, c.x, 8.75f, kBlack, kFontUnderline);
    float y = 8.84f;
    for (const char* line : c.lines) {
      T(line, 6, c.x, y);
      y += 0.09f;
    }
  }
}

void Foot(int copy) {
  T("L O C A L   A S S O C I A T I O N   U S E   O N L Y", 8, 2.3f, 9.25f, kRed);
  struct Field {
    const char* label;
    float x, width;
  };
  for (const Field& f :
       {Field{"Application Received", 0.07f, 1.5f}, Field{"Date sent to ABC/WIBC", 1.57f, 1.5f},
        Field{"Amount received", 3.02f, 1.5f}, Field{"Amount remitted to ABC/WIBC", 4.57f, 1.9f}})
    E().PrnTextWithBlank(f.label, kFont, 6, f.x, 9.42f, f.width - 0.05f, kBlack, 0);
  T("(Date)", 5, 1.1f, 9.53f);
  T("(Date)", 5, 2.6f, 9.53f);
  T("(Amount)", 5, 3.9f, 9.53f);
  T("(Amount)", 5, 5.8f, 9.53f);
  T(std::to_string(copy), 48, 7.5f, 9.05f, kRed);
}

// ---- The instruction pages: our own wording for the associations' texts.

void InstructionsPage() {
  Centred("Important!  Please Read!", 24, 0, 0.1f, 8.0f, kRed, kFontBold);
  TPrintEngine& e = E();
  e.PrnParaBeginEx(kFont, 14, kBlack, false, kAlignLeft, false, 0, 6.0f, 0.6f, 0.9f, 0, 0);
  e.PrnWrapText(
      "The men's, women's and youth associations accept sanction applications "
      "printed by a league's own record keeping program. Please follow the rules "
      "below so that your league is sanctioned without delay.",
      0);
  e.PrnNewLine();
  e.PrnParaFrame("", 0, kBlack, kBlack, 0, 3, 0.1f, 0.1f);
  PrintInstructionBand(2.2f, 3.4f, "League Secretary");
  PrintFormLines(
      10, 0.6f, 2.3f, 6.6f, 0.15f,
      {"If you have an ABC/WIBC sanction application:",
       "1. Copy its sanction number into the program.", "2. Destroy the association's form.",
       "3. Print this application and mail it.",
       "If you do not have a sanction application and this is a MIXED league:",
       "1. Call your local association for a sanction number.",
       "2. Do not mail the application before you have one.",
       "3. Enter the number into the program.", "4. Print the application.",
       "5. Mail each association its copies.", "6. Send a separate check with each.",
       "If you do not have a sanction application and this is NOT a mixed league:",
       "1. Mail the application without a number.", "2. The association returns a certificate.",
       "3. Enter the number from the certificate into the program."});
  PrintInstructionBand(5.8f, 2.9f, "Local Association");
  PrintFormLines(
      10, 0.6f, 5.9f, 6.6f, 0.15f,
      {"If this is a mixed league, or if it is NOT a mixed league,",
       "1. Take a new application from your supplies.",
       "2. Copy its red sanction number onto this application.", "3. Destroy that application.",
       "4. Mail the number back to the league secretary.",
       "Process this sanction application as you would the forms provided by Bowling "
       "Headquarters.",
       "This sanction form has been approved by the ABC and WIBC"});
  Centred("Include these instructions with your application", 24, 0, 9.1f, 8.0f, kRed, kFontBold);
}

void PresidentPage() {
  T("A letter of the men's and women's associations to the league president.", 6, 0.1f, 0.1f);
  Centred("ATTENTION LEAGUE SECRETARY", 18, 0, 0.5f, 8.0f, kBlack, kFontBold);
  PrintFormLines(12, 0.5f, 0.9f, 7.0f, 0.15f,
                 {"Please detach this page and give it to your league president, and have the "
                  "president sign the bonding portion of the application."});
  Centred("Congratulations League President!", 16, 0, 1.7f, 8.0f, kBlack, kFontBold);
  PrintFormLines(12, 0.5f, 2.1f, 7.0f, 0.15f,
                 {"As president you are responsible for protecting the funds of your league.",
                  "Verify the league's bank balance with the treasurer every month.",
                  "Make sure the league's money is kept in an account in the league's name and "
                  "deposited within a week of receipt.",
                  "Two elected officers sign every withdrawal.",
                  "The bonding, burglary and holdup insurance of your sanction covers the league's "
                  "funds when these rules are kept.",
                  "When you discover a loss, notify your local association at once, in writing, "
                  "and keep every record of the league's money.",
                  "Good luck for a fine season!"});
  T("Rev 2003", 6, 0.1f, 9.6f, kBlack, 0, kTimes);
}

void CoverPage() {
  TPrintEngine& e = E();
  e.PrnBox(kBlack, kNoFill, 0, 0, 7.99f, 9.8f, 10);
  e.PrnBox(kBlack, kNoFill, 0.1f, 0.1f, 7.8f, 9.6f, 30);
  Centred("AMERICAN BOWLING CONGRESS", 18, 0, 0.3f, 8.0f, kBlack, kFontBold, kTimes);
  Centred("WOMEN'S INTERNATIONAL BOWLING CONGRESS", 18, 0, 0.7f, 8.0f, kBlack, kFontBold, kTimes);
  Centred("LEAGUE", 32, 0, 1.0f, 8.0f, kBlack, kFontBold, kTimes);
  Centred("SANCTION", 32, 0, 1.6f, 8.0f, kBlack, kFontBold, kTimes);
  Centred("APPLICATION", 32, 0, 2.2f, 8.0f, kBlack, kFontBold, kTimes);
  e.PrnPicture(Picture("Abc_logoegl.bmp"), 1.4f, 2.7f, 1.5f, 1.5f);
  e.PrnPicture(Picture("Wibclogo.bmp"), 3.85f, 2.91f, 2.5f, 1.2f);
  Centred("Printed by " + Program().ApplicationTitle + " from Orv Software", 14, 0, 4.3f, 8.0f,
          kGreen, kFontBold);
  e.PrnParaBeginEx(kFont, 14, kBlack, false, kAlignLeft, false, 0, 5.1f, 4.8f, 1.1f, 0, 0);
  e.PrnWrapTextFont("Important: ", kFontBold, kRed, kFont);
  e.PrnWrapText(
      "unlike the headquarters' forms, this application carries no sanction number. "
      "Call your local association for one.",
      0);
  e.PrnNewLine();
  e.PrnParaFrame("", 0, kBlack, kBlack, 0, 3, 0.1f, 0.1f);
  PrintFormLines(10, 1.1f, 6.2f, 5.1f, 0.15f,
                 {"\xB7 One application per league; do not split the copies among leagues.",
                  "\xB7 The award kit is sent to the league secretary.",
                  "\xB7 The instructions continue on the reverse.",
                  "\xB7 Supply all information, or the associations must contact the league."});
  PrintFormLines(10, 1.1f, 7.2f, 5.1f, 0.15f,
                 {"\xB7 Use dark ink and capital letters.",
                  "\xB7 Fill in circles completely, one per question.",
                  "\xB7 Please press hard.  You are making 5 copies."},
                 kBlack, kFontBold);
  T("For help call your local association, or see the associations' web site.", 7, 1.1f, 9.3f);
}

void FillingPage() {
  const std::array<float, 17> ys = {0.15f, 0.7f, 0.95f, 1.6f,  2.8f, 3.65f, 3.9f, 4.65f, 5.85f,
                                    6.45f, 6.7f, 7.15f, 7.45f, 7.7f, 8.0f,  8.3f, 9.0f};
  const std::array<const char*, 17> texts = {
      "The name and address of the bowling center and its lane certification number.",
      "The name of the league.",
      "The type of league: mixed or not, senior or not.",
      "The game format: Number 1 = Standard American Tenpin; Number 2 = More than one bowler "
      "per game (Baker/Scotch Doubles); Number 3 = Alternative scoring (No tap/3-6-9/Best "
      "Ball).",
      "The number of teams and of players per team (maximum five), and the average number of "
      "ABC and WIBC players on each team.",
      "Check the box when the league keeps its records on a computer.",
      "The schedule: first and last dates, weeks, day and time, for example 09-05-2003 to "
      "04-23-2004, 34 weeks, Friday 7:00 PM.",
      "The local associations and the seven counts and amounts asked for.",
      "The league secretary, with the national ID (for example ___ - ___).",
      "The secretary's national ID.",
      "The league president, with the national ID.",
      "The president's national ID.",
      "Mark when the secretary is also the treasurer.",
      "The league treasurer.",
      "The authorized league delegate.",
      "The president signs the bonding section; the estimate is the season's total of league "
      "funds, not counting lineage.",
      "Where to send the copies."};
  for (std::size_t i = 0; i < ys.size(); ++i) {
    const int item = i < 3 ? static_cast<int>(i) + 1 : static_cast<int>(i);
    if (i == 3)
      T("3a", 12, 0.4f, ys[i], kRed);
    else
      T(kMarkers.substr(static_cast<std::size_t>(item - 1), 1), 20, 0.4f, ys[i], kRed, 0, kGlyphs);
    PrintFormLines(9, 0.8f, ys[i], 6.7f, 0.15f, {texts[i]});
  }
}

}  // namespace

void PrintSanctionForm(int copy, bool fromLeague, bool includeLeagueInfo) {
  const bool filled = fromLeague;
  const bool identified = fromLeague || includeLeagueInfo;
  TPrintEngine& e = E();
  Header();
  // The items' origin sits under the heading lines, so the two never print over each
  // other.
  e.PrnSetTopPixels(e.InchesToPixelsY(kFormTop));
  CenterAndLeague(identified);
  const std::string type = F(1, 23);
  // A filled copy works the sanction totals out once afresh, at its first totals field.
  SetFormTotalsStale(filled);
  TypeOfLeague(filled, type);
  Teams(filled);
  Schedule(filled);
  Associations(filled, identified, type);
  Officer(filled, 5, "LEAGUE SECRETARY", {3.51f, 3.81f, 4.2f, 4.58f, 4.88f});
  Officer(filled, 6, "LEAGUE PRESIDENT", {4.88f, 5.17f, 5.54f, 5.9f, 6.2f});
  TreasurerAndDelegate(filled);
  Bonding(filled);
  WhereToSend();
  Foot(copy);
  e.PrnSetTopPixels(0);
}

int PrintSanctionApplication(bool preview, bool fromLeague, bool includeLeagueInfo,
                             float pageHeight, int copies, bool withInstructions, bool colour) {
  TPrintEngine& e = E();
  e.PrnPrepareRecording();
  e.ResetPageHeaderTexts();
  e.Landscape = false;
  e.ScaleToFit = false;
  e.pageLM = e.pageRM = e.pageTM = 0.25f;
  e.pageBM = 0.5f;
  e.PrnStartReport(true, true, "ABC Sanction Application", pageHeight, 8.5f, "", "", 0, colour,
                   false, 0, false, 3, false, false);
  bool first = true;
  const auto page = [&] {
    if (!first) e.PrnEjectPage(false);
    first = false;
  };
  if (withInstructions) {
    for (void (*print)() : {InstructionsPage, PresidentPage, CoverPage, FillingPage}) {
      page();
      print();
    }
  }
  for (int n = 1; n <= copies; ++n) {
    page();
    PrintSanctionForm(n, fromLeague, includeLeagueInfo);
  }
  return e.PrnCloseReport(false, preview, 0);
}

}  // namespace nrx

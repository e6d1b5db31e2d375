#include "reports/forms/yaba_sanction_application.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/money.h"
#include "foundation/person_format.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "print/engine/colours.h"
#include "print/engine/print_engine.h"
#include "reports/forms/form_pieces.h"
#include "sanctions/form_fields.h"

namespace nrx {

namespace {

constexpr const char* kFont = "Arial";
constexpr const char* kCheckFace = "Rive Rarovuri-6tt";
constexpr const char* kLogo = "YABALOGO.bmp";
constexpr float kRule = 2.0f / 300.0f;
constexpr float kHeavyRule = 5.0f / 300.0f;

TPrintEngine& E() {
  return PrintEngine();
}
std::string F(int section, int field) {
  return GetFormFieldText(section, field);
}
std::string LogoPath() {
  return (Program().SystemFolder / kLogo).string();
}
void Text(std::string_view text, int size, float x, float y, TColor colour = kBlack,
          std::uint8_t style = 0) {
  E().PrnTextAt(text, kFont, size, x, y, colour, style);
}
void Centred(std::string_view text, int size, float x, float y, float width, TColor colour = kBlack,
             std::uint8_t style = 0) {
  E().PrnTextCenteredAt(text, kFont, size, x, y, width, colour, style);
}
// A value of the league, printed only on a filled form.
void Value(bool filled, const std::string& text, int size, float x, float y) {
  if (filled) Text(text, size, x, y, kBlue);
}
// A label and its fill-in rule, `width` inches from the label's start.
void Blank(std::string_view label, int size, float x, float y, float width) {
  E().PrnTextWithBlank(label, kFont, size, x, y, width, kBlack, 0);
}
void Boxes(const std::string& value, bool show, std::string_view caption, int captionSize,
           std::string_view mask, float captionOffset, float height, float width, float x, float y,
           TColor colour = kBlue) {
  E().PrnCharBoxEntry(value, caption, kFont, show, 0, colour, captionSize, 10, mask, captionOffset,
                      height, width, kRule, y, x);
}
// A check glyph ("Z" marked, "z" empty) followed by its label; x < 0 goes on after the
// previous item.
void Check(bool checked, int glyphSize, float x, float y, std::string_view label, int labelSize,
           float labelDrop) {
  E().PrnTextAt(checked ? "Z" : "z", kCheckFace, glyphSize, x, y, kBlack, 0);
  Text(label, labelSize, -1, y + labelDrop);
}
// "city, state zip" of the parts that are there, so an empty address leaves no stray
// separators.
std::string Place(const std::string& city, const std::string& state, const std::string& zip) {
  std::string text = city;
  const std::string rest = state.empty() ? zip : zip.empty() ? state : state + " " + zip;
  if (!rest.empty()) text += (text.empty() ? "" : ", ") + rest;
  return text;
}
bool StartsWith(const std::string& text, char c) {
  return !text.empty() && text[0] == c;
}

void Header(bool filled) {
  TPrintEngine& e = E();
  e.PrnPicture(LogoPath(), 0.2f, 0.1f, 0.8f, 0.8f);
  // In Arial: the title keeps clear of the league number's box in any installed face.
  e.PrnTextAt("YABA LEAGUE SANCTION APPLICATION", kFont, 18, 1.2f, 0.1f, kBlack, kFontBold);
  e.PrnBox(kBlack, kNoFill, 6.35f, 0.17f, 1.4f, 0.7f, 5);
  Centred("YABA League No.", 8, 6.35f, 0.65f, 1.4f);
  if (filled) Centred(F(1, 12), 14, 6.35f, 0.3f, 1.4f, kRed, kFontBold);
  e.PrnBox(kBlack, kNoFill, 1.2f, 0.6f, 4.95f, 0.35f, 5);
  Text("PLEASE PRINT. USE DARK INK", 8, 1.25f, 0.625f);
  Text("MAKE CAPITAL LETTERS AND NUMBERS CLEAR AND LEGIBLE.", 8, 1.25f, 0.765f);
  Boxes("EXM4", true, "", 6, "4", -0.1f, 0.25f, 0.17f, 4.8f, 0.65f, kBlack);
}

void CenterAndLeague(bool filled) {
  Text("CERTIFICATION", 7, 0.01f, 1.0f);
  Text("NUMBER", 7, 0.01f, 1.12f);
  E().PrnLine(true, 0.01f, 1.26f, 1.75f, kRule);
  Boxes(F(4, 15), filled, "", 7, "5", -0.1f, 0.25f, 0.19f, 0.8f, 1.01f);
  Blank("BOWLING CENTER", 8, 1.8f, 1.12f, 6.0f);
  Text("NAME", 7, 2.85f, 1.26f);
  Text("ADDRESS", 7, 4.55f, 1.26f);
  Value(filled, F(4, 1), 8, 2.9f, 1.07f);
  const std::string city = Place(F(4, 6), F(4, 7), F(4, 8));
  Value(filled, F(4, 4) + (F(4, 4).empty() || city.empty() ? "" : ", ") + city, 8, 4.6f, 1.07f);
  Text("NAME OF LEAGUE", 7, 0.01f, 1.4f);
  Boxes(F(1, 1), filled, "", 8, "36", -0.1f, 0.25f, 0.19f, 1.05f, 1.4f);
}

void TypeAndTeams(bool filled) {
  Text("TYPE OF LEAGUE:", 7, 0.01f, 1.73f);
  const std::string kind = filled ? F(1, 50) : std::string();
  const std::string traveling = filled ? F(1, 47) : std::string();
  Check(StartsWith(kind, 'M'), 9, 0.01f, 1.93f, "Male & Female", 6, 0.05f);
  Check(StartsWith(traveling, 'T'), 9, 0.01f, 2.08f, "Traveling", 6, 0.05f);
  Check(StartsWith(kind, 'A'), 9, 0.01f, 2.23f, "Adult-YABA", 6, 0.05f);
  Check(StartsWith(kind, 'B'), 9, 0.01f, 2.38f, "Boys Only", 6, 0.05f);
  Check(StartsWith(kind, 'G'), 9, 0.01f, 2.53f, "Girls Only", 6, 0.05f);

  Text("NUMBER OF TEAMS", 7, 1.35f, 1.73f);
  Boxes(F(1, 21), filled, "", 7, "2", -0.1f, 0.25f, 0.19f, 2.45f, 1.68f);
  Text("NUMBER OF YABA PLAYERS PER TEAM:", 7, 1.35f, 2.03f);
  // The team size reads at most "5"; a size of 0 checks none.
  const std::string size = filled ? F(1, 26) : std::string();
  const std::array<const char*, 5> sizes = {"One", "Two", "Three", "Four", "Five"};
  for (std::size_t i = 0; i < sizes.size(); ++i)
    Check(size == std::to_string(i + 1), 10, 1.35f + 0.5f * static_cast<float>(i), 2.18f, sizes[i],
          7, 0.02f);

  Blank("ASSOCIATION NAME", 7, 4.5f, 1.73f, 3.0f);
  Blank("ASSOCIATION NO.", 7, 4.5f, 1.98f, 3.0f);
  Blank("ASSOCIATION SIGNATURE:", 7, 4.5f, 2.23f, 3.0f);
  Value(filled, F(11, 1), 8, 5.6f, 1.7f);
  Value(filled, F(11, 12), 8, 5.5f, 1.93f);

  E().PrnLine(true, 1.35f, 2.6f, 3.05f, kRule);
  Text("DAY OF WEEK BOWLED:", 7, 1.35f, 2.64f);
  Text("TIME BOWLED", 7, 3.8f, 2.64f);
  Value(filled, F(1, 16), 8, 1.35f, 2.4f);
  Value(filled, F(1, 17), 8, 3.9f, 2.4f);
  E().PrnBox(kBlack, kNoFill, 6.0f, 2.67f, 1.4f, 0.6f, 3);
  Centred("For YABA Use", 8, 6.0f, 2.7f, 1.4f);
  Boxes(F(1, 18), filled, "DATE SCHEDULE BEGINS:", 7, "XX-XX-XXXX", -0.15f, 0.25f, 0.19f, 0.01f,
        2.85f);
  Boxes(F(1, 19), filled, "DATE SCHEDULE ENDS:", 7, "XX-XX-XXXX", -0.15f, 0.25f, 0.19f, 2.6f,
        2.85f);
}

void ComputerQuestion() {
  Text("IS THIS LEAGUE'S RECORD KEEPING DONE ON A COMPUTER?", 7, 0.1f, 3.15f);
  E().PrnTextAt("Z", kCheckFace, 7, 0.1f, 3.25f, kBlack, 0);
  Text("Yes", 6, -1, 3.25f);
  E().PrnTextAt("z", kCheckFace, 7, -1, 3.25f, kBlack, 0);
  Text("No", 6, -1, 3.25f);
  Blank("IF YES,WHAT TYPE OF SOFTWARE?", 6, 0.1f, 3.4f, 3.4f);
  Text("NRX-2004 by Orv Software", 7, 1.9f, 3.4f, kBlue);
}

void BondingAndFunds(bool filled) {
  TPrintEngine& e = E();
  Text("BONDING, BURGLARY AND HOLDUP INSURANCE ----- MUST BE SIGNED!", 8, 0.01f, 3.6f, kBlack,
       kFontBold);
  // Short of the dues box at 4.9 inches.
  e.PrnParaBeginEx(kFont, 8, kBlack, false, kAlignLeft, false, 0, 4.8f, 3.75f, 0.01f, 0.12f, 0);
  e.PrnWrapText(
      "\xB7 League money is deposited every week in a bank account held in the "
      "league's name; where the center banks the money for the league, enter ZERO "
      "as the estimate below.",
      0);
  e.PrnParaIndent(0);
  e.PrnWrapText(
      "\xB7 Money is withdrawn only with the joint signatures of the League Official "
      "and the adult co-signer (League Supervisor).",
      0);
  e.PrnParaIndent(0);
  e.PrnWrapText("\xB7 See Chapter IX in the ", 0);
  e.PrnWrapText("ABC/WIBC/YABA Playing Rules", kFontItalic);
  e.PrnWrapText(" book for bonding information.", 0);
  e.PrnNewLine();

  Text("Estimated total of league funds,", 8, 0.01f, 4.6f);
  Text("not including bowling fees:", 8, 0.01f, 4.75f);
  const TFundsShown funds = YabaFundsShown(filled ? F(1, 38) : std::string());
  Boxes(funds.Boxes, filled, "", 7, "$X,XXX.XX", -0.1f, 0.25f, 0.19f, 1.91f, 4.6f);
  if (filled) Text(funds.Beside, 10, 3.35f, 4.65f, kBlue);

  Text("Name & address where funds are deposited", 8, 0.01f, 4.95f);
  if (filled) {
    Value(true, F(22, 14), 8, 0.1f, 5.2f);
    Value(true, F(22, 4), 8, 0.1f, 5.4f);
    Value(true, Place(F(22, 6), F(22, 7), F(22, 8)), 8, 0.1f, 5.6f);
  } else {
    for (float y : {5.3f, 5.5f, 5.7f, 5.9f}) e.PrnLine(true, 0.01f, y, 2.35f, kRule);
  }
  e.PrnLine(true, 2.39f, 5.3f, 2.35f, kRule);
  Text("League Official's signature", 8, 2.39f, 5.32f);
  e.PrnLine(true, 2.39f, 5.7f, 2.35f, kRule);
  Text("League Supervisor's signature", 8, 2.39f, 5.72f);
}

void DuesBox(bool filled) {
  TPrintEngine& e = E();
  constexpr float x = 4.9f, y = 3.5f;
  e.PrnBox(kBlack, kNoFill, x, y, 2.9f, 2.4f, 5);
  Text("TOTAL NUMBER OF MEMBERS IN LEAGUE", 8, x + 0.05f, y + 0.05f);
  Text("No. of Members Paid Dues", 8, x + 0.05f, y + 0.3f);
  Text("in Another League", 8, x + 0.05f, y + 0.4f);
  Text("_", 8, x + 2.31f, y + 0.25f);
  Text("No. of Members Paying Dues", 8, x + 0.05f, y + 0.72f);
  Text("in This League", 8, x + 0.05f, y + 0.83f);
  Text("YABA National Dues", 8, x + 0.25f, y + 1.08f);
  Text("$", 8, x + 2.31f, y + 1.05f);
  Text("State/Provincial Dues (if Applicable)", 8, x + 0.25f, y + 1.43f);
  Text("+", 8, x + 2.31f, y + 1.4f);
  Text("Local Association/Alliance Dues", 8, x + 0.25f, y + 1.78f);
  Text("+", 8, x + 2.31f, y + 1.75f);
  Text("Total Dues Remitted", 8, x + 0.05f, y + 2.04f);
  Text("to Associations/Alliance", 8, x + 0.05f, y + 2.16f);
  Text("$", 8, x + 2.31f, y + 2.13f);
  for (float dy : {0.2f, 0.5f, 1.2f, 1.55f, 1.9f, 2.28f})
    e.PrnLine(true, x + 2.41f, y + dy, 0.37f, kRule);
  Boxes(F(11, 27), filled, "", 7, "3", -0.1f, 0.25f, 0.19f, x + 2.21f, y + 0.72f);
  const std::array<std::pair<int, float>, 6> values = {
      {{32, 0.05f}, {30, 0.35f}, {41, 1.05f}, {43, 1.4f}, {42, 1.75f}, {33, 2.13f}}};
  for (const auto& [field, dy] : values) Value(filled, F(11, field), 8, x + 2.41f, y + dy);
}

void Coach(bool filled) {
  TPrintEngine& e = E();
  e.PrnBox(kBlack, kNoFill, 0.01f, 5.95f, 5.9f, 0.5f, 3);
  Centred("IMPORTANT - MUST BE COMPLETED", 10, 0.01f, 6.0f, 5.9f);
  Centred("LEAGUE OFFICIAL (COACH)", 14, 0.01f, 6.17f, 5.9f);
  struct Field {
    const char* caption;
    int field;
    float x, y;
    const char* mask;
  };
  const std::array<Field, 8> fields = {{{"Last Name", 3, 0.1f, 6.5f, "15"},
                                        {"First Name", 2, 3.06f, 6.5f, "15"},
                                        {"Mailing Address", 4, 0.1f, 6.95f, "31"},
                                        {"City", 6, 0.1f, 7.4f, "15"},
                                        {"State/Province", 7, 3.06f, 7.4f, "2"},
                                        {"Zip/Postal Code", 8, 3.99f, 7.4f, "XXXXX-XXXX"},
                                        {"Day Telephone", 35, 0.1f, 7.8f, "XXX-XXX-XXXX"},
                                        {"Night Telephone", 34, 3.06f, 7.8f, "XXX-XXX-XXXX"}}};
  for (const Field& f : fields)
    Boxes(F(8, f.field), filled, f.caption, 8, f.mask, 0.02f, 0.25f, 0.185f, f.x, f.y);
  Blank("E-mail", 8, 0.01f, 8.25f, 5.9f);
  Value(filled, F(5, 51), 8, 0.5f, 8.25f);
}

void Supervisor(bool filled) {
  TPrintEngine& e = E();
  e.PrnBox(kBlack, kNoFill, 0.01f, 8.45f, 5.9f, 1.3f, 3);
  e.PrnBox(kBlack, kNoFill, 0.01f, 8.45f, 5.9f, 0.45f, 3);
  Centred("LEAGUE SUPERVISOR", 14, 0.01f, 8.47f, 5.9f);
  Centred("(YOUTH DIRECTOR, HEAD COACH OR PROPRIETOR)", 8, 0.01f, 8.7f, 5.9f);
  Blank("Name", 8, 0.1f, 8.92f, 2.65f);
  Blank("Mailing Address", 8, 2.8f, 8.92f, 3.0f);
  Blank("City", 8, 0.1f, 9.12f, 2.65f);
  Blank("State/Province", 8, 2.8f, 9.12f, 1.7f);
  Blank("Zip/Postal Code", 8, 4.52f, 9.12f, 1.28f);
  if (filled) {
    Value(true, F(23, 2) + " " + F(23, 3), 8, 0.5f, 8.92f);
    Value(true, F(23, 4), 8, 3.8f, 8.92f);
    Value(true, F(23, 6), 8, 0.5f, 9.12f);
    Value(true, F(23, 7), 8, 3.8f, 9.12f);
    Value(true, F(23, 8), 8, 5.52f, 9.12f);
    Blank("Day Telephone", 8, 0.1f, 9.32f, 2.7f);
    Value(true, FormatPhoneNumber(F(23, 35)), 8, 1.1f, 9.32f);
    Blank("Evening Telephone", 8, 2.8f, 9.32f, 2.7f);
    Value(true, FormatPhoneNumber(F(23, 34)), 8, 4.0f, 9.32f);
    Value(true, F(23, 51), 8, 0.5f, 9.55f);
  } else {
    Blank("Day Telephone (            )", 8, 0.1f, 9.32f, 2.65f);
    Blank("Evening Telephone (            )", 8, 2.8f, 9.32f, 3.0f);
  }
  Blank("E-mail", 8, 0.1f, 9.55f, 5.7f);
}

void OfficialSteps() {
  TPrintEngine& e = E();
  e.PrnParaBeginEx(kFont, 8, kBlack, false, kAlignLeft, false, 0, 2.0f, 6.4f, 6.0f, 0.15f, 0);
  e.PrnWrapText("LEAGUE OFFICIAL:", kFontBold);
  const std::array<const char*, 4> steps = {
      "1. Complete all information on this application.",
      "2. Every youth bowler completes an Individual Registration Card for this league.",
      "3. Complete the Temporary Membership Receipt of each card and give it to each member "
      "paying dues.",
      "4. Within 30 days send to the local YABA association secretary:"};
  for (const char* step : steps) {
    e.PrnParaIndent(0);
    e.PrnWrapText(step, 0);
  }
  for (const char* bullet : {"\xB7 the top two copies of this application;",
                             "\xB7 the top two copies of the registration cards;"}) {
    e.PrnParaIndent(0.15f);
    e.PrnWrapText(bullet, 0);
  }
  e.PrnParaIndent(0.15f);
  e.PrnWrapText(
      "\xB7 a check or money order for all fees, in U.S. funds, made out to the local "
      "association or alliance-at-large.",
      kFontItalic);
  e.PrnNewLine();
  e.PrnPicture(LogoPath(), 7.6f, 9.75f, 0.25f, 0.25f);
}

void InstructionPage() {
  TPrintEngine& e = E();
  Centred("Important!  Please Read!", 24, 0, 0.1f, 8.0f, kRed, kFontBold);
  e.PrnParaBeginEx(kFont, 14, kBlack, false, kAlignLeft, false, 0, 6.1f, 0.6f, 0.9f, 0, 0);
  e.PrnWrapText(
      "For several seasons now the youth association has accepted league sanction "
      "applications printed by the league's own record keeping program. Please "
      "follow the steps below so that your league is sanctioned without delay.",
      0);
  e.PrnNewLine();
  e.PrnParaFrame("", 0, kBlack, kBlack, 0, 3, 0.1f, 0.1f);
  PrintInstructionBand(2.2f, 3.4f, "League Official");
  PrintFormLines(12, 0.6f, 2.3f, 7.2f, 0.3f,
                 {"1. Complete all information, in the program or by hand.",
                  "2. Mail the League Award Order Form to the national youth association "
                  "promptly, with all information filled in.",
                  "3. Retain the League Copy and forward the other copies with the dues to your "
                  "local association secretary.",
                  "4. The membership cards and the sanction certificate come back by return "
                  "mail.",
                  "5. Enter the six-digit sanction number into the program so that it prints "
                  "on all award forms."});
  PrintInstructionBand(5.8f, 2.9f, "Local Association");
  PrintFormLines(12, 0.6f, 5.9f, 7.2f, 0.3f,
                 {"* When you process the applications yourself, mail the cards and the "
                  "certificate back promptly.",
                  "* Process this application as you would the forms provided by headquarters.",
                  "* This sanction form has been approved by the YABA Membership Department.",
                  "1. Retain the Local Association Copy with the dues.",
                  "2. Forward the YABA National Copy and $8.50 per member to the national "
                  "association's membership office."});
  Centred("Include these instructions with your application", 24, 0, 9.1f, 8.0f, kRed, kFontBold);
}

}  // namespace

TFundsShown YabaFundsShown(const std::string& funds) {
  const std::string digits = TrimText(funds);
  if (digits.size() <= 6) return {std::string(6 - digits.size(), ' ') + digits, ""};
  return {"", CentsToMoney(StrToLongInt(digits))};
}

void PrintYabaSanctionForm(bool fromLeague) {
  Header(fromLeague);
  CenterAndLeague(fromLeague);
  TypeAndTeams(fromLeague);
  // The dues box asks for the totals: a filled copy works them out once afresh.
  SetFormTotalsStale(fromLeague);
  ComputerQuestion();
  BondingAndFunds(fromLeague);
  DuesBox(fromLeague);
  Coach(fromLeague);
  Supervisor(fromLeague);
  OfficialSteps();
}

int PrintYabaSanctionApplication(bool preview, bool fromLeague, bool, float pageHeight,
                                 bool colour) {
  TPrintEngine& e = E();
  e.PrnPrepareRecording();
  e.ResetPageHeaderTexts();
  e.pageLM = e.pageRM = e.pageTM = 0.25f;
  e.pageBM = 0.5f;
  e.PrnStartReport(true, true, "YABA Sanction Application", pageHeight, 8.5f, "", "", 0, colour,
                   false, 0, false, 3, false, true);
  InstructionPage();
  const std::array<const char*, 3> captions = {"YABA NATIONAL", "LOCAL ASSOCIATION",
                                               "LEAGUE COPY (Retain for Records)"};
  for (const char* caption : captions) {
    e.PrnEjectPage(false);
    PrintYabaSanctionForm(fromLeague);
    Centred(caption, 12, 2.0f, 9.77f, 4.0f, kRed, kFontBold);
  }
  return e.PrnCloseReport(false, preview, 0);
}

}  // namespace nrx

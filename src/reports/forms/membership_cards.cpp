#include "reports/forms/membership_cards.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>

#include "foundation/dates.h"
#include "foundation/person_format.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "print/engine/colours.h"
#include "print/engine/print_engine.h"
#include "print/preview/preview_paging.h"
#include "sanctions/form_fields.h"
#include "settings/card_texts.h"

namespace nrx {

namespace {

constexpr const char* kFont = "Arial";
constexpr const char* kTimes = "Times New Roman";
constexpr const char* kGlyphs = "Rive RaroVuri-6tt";
constexpr TColor kMaroon = RGB(128, 0, 0);
constexpr TColor kTeal = RGB(0, 128, 128);
constexpr float kThin = 1.0f / 300.0f;
constexpr float kSlotHeight = 3.33f;
constexpr float kFirstSlot = 0.2f;
constexpr int kSlots = 3;

TPrintEngine& E() {
  return PrintEngine();
}
float SlotTop(int slot) {
  return kFirstSlot + kSlotHeight * static_cast<float>(slot);
}
std::string Picture(const char* name) {
  return (Program().SystemFolder / name).string();
}
void T(std::string_view text, int size, float x, float y, TColor colour, std::uint8_t style = 0,
       const char* face = kFont) {
  E().PrnTextAt(text, face, size, x, y, colour, style);
}
void Centred(std::string_view text, int size, float x, float y, float width, TColor colour,
             std::uint8_t style = 0) {
  E().PrnTextCenteredAt(text, kFont, size, x, y, width, colour, style);
}
void Rule(float x, float y, float length, TColor colour) {
  E().PrnColorLine(true, colour, x, y, length, kThin);
}
// A small check box, marked with the dingbat "+" in blue.
// The mark's glyph is 0.8 em square, 0.1 em right of its X and 0.1 em below its Y: at
// these sizes it fills the box.
void Box(float x, float y, bool marked = false) {
  E().PrnBox(kBlack, kWhite, x, y, 0.08f, 0.08f, 1);
  if (marked) T("+", 7, x - 0.01f, y - 0.01f, kBlue, 0, kGlyphs);
}
// A label printed under a rule that runs across the card's width.
void RuleRow(float y, TColor colour) {
  Rule(0.15f, y - 0.01f, 4.8f, colour);
}

// What a card shows of one bowler; an ID of 0 gives a blank card.
struct TCardData {
  bool Filled = false;
  std::string League, Center, Id, IdNumber, LastName, FirstName, Initial, Street, City, State, Zip,
      Phone, Birth, Email, Parent, Age, Grade, Today;
  int Sex = 0;
  bool AbcMember = false;
  int Size = 9;  // the values' point size: smaller on the Sport cards
};

TCardData CardData(std::int16_t id, std::uint8_t kind) {
  TCardData d;
  TBowlerRec b;
  if (id <= 0 || read_any_bowler(id, b) != 0) return d;
  d.Filled = true;
  const TLeagueRules& r = OpenLeague().Rules;
  d.League = r.Get(rules::LeagueName);
  d.Center = r.Get(rules::CenterName);
  const TTwoPartNumber first{b.Get(bowler::NationalID1), b.Get(bowler::NationalID2)};
  const TTwoPartNumber second{b.Get(bowler::SecondNationalID1), b.Get(bowler::SecondNationalID2)};
  const auto used = [](const TTwoPartNumber& p) {
    return std::int64_t{p.First} + std::int64_t{p.Second} > 0;
  };
  if (kind == kCardsMen)
    d.Id = RangeText(used(first) ? first : second, false);
  else if (kind == kCardsWomen)
    d.Id = RangeText(used(second) ? second : first, false);
  else
    d.Id = RangeText(first, true);
  d.IdNumber = b.Get(bowler::IdNumber);
  d.LastName = b.Get(bowler::LastName);
  if (!TrimText(b.Get(bowler::Suffix)).empty()) d.LastName += ", " + b.Get(bowler::Suffix);
  d.FirstName = b.Get(bowler::FirstName);
  d.Initial = b.Get(bowler::MiddleInitial);
  d.Street = b.Get(bowler::Street);
  d.City = b.Get(bowler::City);
  d.State = b.Get(bowler::State);
  d.Zip = b.Get(bowler::Zip);
  d.Phone = FormatPhoneNumber(b.Get(bowler::Phone));
  if (b.Get(bowler::Birthday) > 0) d.Birth = FormatShortDate(b.Get(bowler::Birthday));
  d.Email = b.Get(bowler::Email);
  d.Parent = b.Get(bowler::Company);
  if (b.Get(bowler::AgeNow) > 0) d.Age = std::to_string(b.Get(bowler::AgeNow));
  const int grade = b.Get(bowler::SchoolGrade);
  d.Grade = grade == 13 ? "K" : grade > 0 ? std::to_string(grade) : "";
  d.Sex = b.Get(bowler::SexClass);
  d.AbcMember = b.Get(bowler::SanctionFlags[0]) != 0;
  d.Today = FormatShortDate(DayNumberOf(Now()));
  return d;
}

void V(const TCardData& d, const std::string& text, float x, float y, int size = 0) {
  if (d.Filled) T(text, size > 0 ? size : d.Size, x, y, kBlue);
}

// The data every front shows, `up` inches higher on the youth card.
void FrontData(const TCardData& d, float y, float up, bool men) {
  V(d, d.League, 0.15f, y + 0.4f - up);
  V(d, d.Center, 2.65f, y + 0.4f - up);
  V(d, d.Id, 0.15f, y + 0.7f - up);
  V(d, d.IdNumber, 2.65f, y + 0.7f - up);
  V(d, d.LastName, 0.15f, y + 1.0f - up);
  V(d, d.FirstName, men ? 1.5f : 2.65f, y + 1.0f - up);
  V(d, d.Initial, men ? 3.1f : 4.0f, y + 1.0f - up);
  V(d, d.Street, 0.15f, y + 1.3f - up);
  V(d, d.City, 0.15f, y + 1.6f - up);
  V(d, d.State, 1.9f, y + 1.6f - up);
  V(d, d.Zip, 2.52f, y + 1.6f - up);
  V(d, d.Phone, 3.45f, y + 1.6f - up);
  V(d, d.Birth, 0.35f, y + 1.9f - up);
  V(d, d.Email, 2.1f, y + 1.9f - up);
}

// One box before each word.
void SexBoxes(const TCardData& d, float y, TColor colour) {
  Box(3.5f, y + 0.02f, d.Filled && (d.Sex == 1 || d.Sex == 3));
  T("Male", 7, 3.62f, y, colour);
  Box(4.0f, y + 0.02f, d.Filled && (d.Sex == 2 || d.Sex == 4));
  T("Female", 7, 4.12f, y, colour);
}

// The rows of labels the standard and youth fronts share.
void FrontRows(float y, TColor c, bool men, bool youth) {
  RuleRow(y + 0.55f, c);
  T("League Name", 7, 0.15f, y + 0.55f, c);
  T("Bowling Center", 7, 2.65f, y + 0.55f, c);
  RuleRow(y + 0.85f, c);
  T("Bowler's ID #", 7, 0.15f, y + 0.85f, c);
  T("(found on last years member card)", 6, 0.75f, y + 0.85f, c);
  T("Social Security #", 7, 2.65f, y + 0.85f, c);
  RuleRow(y + 1.15f, c);
  T("Last Name", 7, 0.15f, y + 1.15f, c);
  if (men) {
    T("First", 7, 1.5f, y + 1.15f, c);
    T("Initial", 7, 3.1f, y + 1.15f, c);
  } else {
    T("First", 7, 2.65f, y + 1.15f, c);
    T("Middle Initial", 7, 4.03f, y + 1.15f, c);
  }
  RuleRow(y + 1.45f, c);
  T("Mailing Address", 7, 0.15f, y + 1.45f, c);
  T(youth ? "Apt. " : men ? "Apt." : "Apt. #", 7, 3.6f, y + 1.45f, c);
  RuleRow(y + 1.75f, c);
  T("City", 7, 0.15f, y + 1.75f, c);
  T("State/Prov.", 7, 1.9f, y + 1.75f, c);
  T("Zip/Postal Code", 7, 2.52f, y + 1.75f, c);
  T("Evening Phone #", 7, 3.45f, y + 1.75f, c);
  RuleRow(y + 2.05f, c);
  T("Date of Birth", 7, 0.15f, y + 2.05f, c);
  T("Mo / Day / Year", 6, 0.95f, y + 2.05f, c);
  T("E-Mail Address", 7, 2.1f, y + 2.05f, c);
}

void Stub(const TCardData& d, float y, TColor c, bool youth, bool sport = false) {
  if (youth) {
    // At the stub's right, under the title and clear of the rules and their labels.
    E().PrnPicture(Picture("YABALOGO.bmp"), 7.2f, y + 0.4f, 0.45f, 0.45f);
    T("YOUNG AMERICAN", 12, 5.88f, y, kBlack, kFontBold, kTimes);
    T("BOWLING ALLIANCE", 12, 5.8f, y + 0.15f, kBlack, kFontBold, kTimes);
    T("Bowler's Receipt", 10, 6.1f, y + 0.34f, kBlack, kFontBold);
    if (sport) T("SPORT LEAGUE", 9, 6.1f, y + 0.5f, kBlack, kFontBold);
  } else {
    T("Temporary Membership Receipt", 9, 5.6f, y, c, kFontBold);
  }
  for (const auto& [dy, label] : {std::pair{0.9f, "Bowler's ID#"}, std::pair{1.25f, "Full Name"},
                                  std::pair{1.6f, "League"}}) {
    Rule(5.45f, y + dy - 0.01f, 2.25f, c);
    T(label, 6, 5.45f, y + dy, c);
  }
  T("Good for 45 days from:", 7, 5.45f, y + 1.85f, c, kFontBold);
  Rule(6.35f, y + 1.97f, 1.35f, c);
  if (youth) {
    Rule(5.45f, y + 2.29f, 2.25f, c);
    Centred("(League Official's Signature", 6, 5.45f, y + 2.3f, 2.25f, c);
    T("Your YABA Membership Card will be sent to your League Official.", 5, 5.45f, y + 2.65f, c);
    T("Annual Membership Dues include a seasonal subscription to Xpress.", 5, 5.45f, y + 2.75f, c);
  } else {
    Centred("If you do not RECEIVE your membership card within", 6, 5.45f, y + 2.075f, 2.25f, c);
    Centred(" 45 days, call your Local Association.", 6, 5.45f, y + 2.15f, 2.25f, c);
    Centred("See back for important information.", 6, 5.45f, y + 2.225f, 2.25f, c);
    Rule(5.45f, y + 2.74f, 2.25f, c);
    T("Signature of League Secretary", 6, 5.45f, y + 2.75f, c);
    T("Not valid unless signed by secretary", 7, 5.45f, y + 2.87f, c, kFontBold);
  }
  V(d, d.Id, 5.45f, y + 0.75f);
  V(d, d.FirstName + " " + d.LastName, 5.45f, y + 1.1f);
  V(d, d.League, 5.45f, y + 1.45f);
  V(d, d.Today, 6.5f, y + 1.8f);
}

void StandardFront(std::uint8_t kind, float y, const TCardData& d) {
  TPrintEngine& e = E();
  const bool men = kind == kCardsMen;
  const TColor c = men ? kMaroon : kTeal;
  e.PrnPicture(Picture(men ? "Abc_logoegl.bmp" : "Wibclogo.bmp"), 0.1f, y, men ? 0.4f : 0.5f, 0.4f);
  e.PrnBox(c, c, 0.8f, y, 4.06f, 0.25f, 0);
  T(men ? "APPLICATION FOR ABC MEMBERSHIP" : "APPLICATION FOR WIBC MEMBERSHIP", 10,
    men ? 1.45f : 1.42f, y + 0.04f, kWhite, kFontBold);
  e.PrnTextInFont(men ? "AMERICAN BOWLING CONGRESS" : "WOMEN'S INTERNATIONAL BOWLING CONGRESS",
                  kTimes, 8, 0.0f, y + (men ? 2.65f : 3.1f), 3.0f, c, 0, kAlignLeft, 90);
  FrontRows(y, c, men, false);
  if (men) SexBoxes(d, y + 1.03f, c);
  T("Cash", 7, 3.42f, y + 2.08f, c);
  Box(3.3f, y + 2.1f);
  Box(0.15f, y + 2.2f);
  T("Yes Dues paid through this league   Amount $", 7, 0.3f, y + 2.18f, c);
  Box(3.18f, y + 2.2f);
  T("Charge (fill in the information on back)", 7, 3.3f, y + 2.18f, c);
  Box(0.15f, y + 2.3f);
  T("No  Current season's membership dues were paid in the league and association listed "
    "below.",
    6, 0.3f, y + 2.28f, c);
  RuleRow(y + 2.63f, c);
  T("League Name", 7, 0.15f, y + 2.63f, c);
  T("Bowling Center", 7, 2.15f, y + 2.63f, c);
  T("Association", 7, 3.65f, y + 2.63f, c);
  if (!men) {
    T("I release WIBC, local and state/provincial association from any liability from my "
      "participation in an",
      5, 0.15f, y + 2.73f, c);
    T("association activity", 5, 3.65f, y + 2.8f, c);
  }
  Rule(0.15f, y + 3.02f, 4.8f, c);
  T("Signature", 7, 0.15f, y + 2.9f, c);
  T("Date", 7, 3.65f, y + 2.9f, c);
  T("Please check here if you do not wish to be included in information mailings on products "
    "and services.",
    5, 0.15f, y + 3.04f, c);
  Box(4.85f, y + 3.05f);
  FrontData(d, y, 0, men);
  V(d, d.Today, 4.0f, y + 2.9f);
  Stub(d, y, c, false);
}

void YouthFront(float y, const TCardData& d, bool sport) {
  const TColor c = kBlack;
  if (sport) {
    T("SPORT", 10, 0.15f, y + 0.1f, c, kFontBold, kTimes);
    T("SPORT", 10, 4.5f, y + 0.1f, c, kFontBold, kTimes);
  }
  T("YABA REGISTRATION CARD", 16, 1.05f, y + 0.05f, c, kFontBold, kTimes);
  FrontRows(y, c, true, true);
  SexBoxes(d, y + 1.03f, c);
  RuleRow(y + 2.35f, c);
  T("Please print name of Parent/Legal Guardian", 7, 0.15f, y + 2.35f, c);
  T("Age", 7, 3.8f, y + 2.35f, c);
  T("Grade", 7, 4.4f, y + 2.35f, c);
  T("If you are not paying your current season's membership dues in this league, indicate "
    "league and association through which dues",
    5, 0.15f, y + 2.55f, c);
  T("were paid", 5, 0.15f, y + 2.62f, c);
  RuleRow(y + 2.95f, c);
  T("Association Name and Number", 7, 0.15f, y + 2.95f, c);
  T("Date", 7, 3.65f, y + 2.95f, c);
  FrontData(d, y, 0.05f, true);
  V(d, d.Parent, 0.15f, y + 2.15f);
  V(d, d.Age, 3.85f, y + 2.15f, 10);
  V(d, d.Grade, 4.5f, y + 2.15f, 10);
  V(d, GetFormFieldText(11, 1) + "   Assn# " + GetFormFieldText(11, 12), 0.5f, y + 2.75f);
  V(d, d.Today, 4.0f, y + 2.75f);
  Stub(d, y, c, true, sport);
}

// The name header and the association's record grid on a card's back: a heading row
// from `top`, then `rows` rows of 0.25 inch.
void RecordGrid(float y, TColor c, float top, int rows, float columnLength) {
  Rule(2.95f, y + 0.2f, 4.8f, c);
  T("Last Name", 7, 2.95f, y + 0.22f, c);
  T("First Name", 7, 5.95f, y + 0.22f, c);
  T("Initial", 7, 7.1f, y + 0.22f, c);
  Rule(2.95f, y + top, 4.8f, c);
  for (int r = 0; r <= rows; ++r)
    Rule(2.95f, y + top + 0.2f + 0.25f * static_cast<float>(r), 4.8f, c);
  for (float x : {5.75f, 6.45f, 7.15f}) E().PrnColorLine(false, c, x, y + top, columnLength, kThin);
  T("LEAGUE NAME", 8, 4.1f, y + top + 0.03f, c);
  T("GAMES", 8, 6.6f, y + top + 0.03f, c);
  T("AVG.", 8, 7.35f, y + top + 0.03f, c);
}

void StandardBack(std::uint8_t kind, float y) {
  TPrintEngine& e = E();
  const bool men = kind == kCardsMen;
  const TColor c = men ? kMaroon : kTeal;
  const std::string assoc = men ? "ABC" : "WIBC";
  e.PrnParaBeginEx(kFont, 7, c, false, kAlignLeft, false, 0, 2.25f, y + 0.4f, 0.2f, 0, 0);
  e.PrnWrapText(men ? "The American Bowling Congress"
                    : "The Women's International Bowling "
                      "Congress",
                kFontBold);
  e.PrnWrapText(
      "welcomes you to the sport of sanctioned bowling. This card entitles you to all "
      "membership services and benefits provided by " +
          assoc + " and your local and state or provincial bowling associations.",
      0);
  e.PrnParaIndent(0);
  e.PrnParaIndent(0);
  e.PrnWrapText("To remove your name from the " + assoc + " mailing list, write:", 0);
  e.PrnParaIndent(0.33f);
  e.PrnWrapText(assoc + " Membership", 0);
  const auto& address = men ? CardTexts().AbcPostalAddress : CardTexts().WibcPostalAddress;
  for (const std::string& line : address) {
    if (IsBlank(line)) continue;
    e.PrnParaIndent(0.33f);
    e.PrnWrapText(line, 0);
  }
  e.PrnNewLine();
  if (men) {
    e.PrnPicture(Picture("Abc_logoegl.bmp"), 0.8f, y + 1.75f, 0.7f, 0.7f);
  } else {
    Centred("\"Identify and fulfill the needs of women's bowlers.\"", 6, 0.7f, y + 1.8f, 1.4f, c,
            kFontItalic);
    e.PrnPicture(Picture("Wibclogo.bmp"), 0.8f, y + 2.05f, 0.8f, 0.5f);
  }
  RecordGrid(y, c, 0.51f, 4, 0.95f);
  Centred("DO NOT WRITE ABOVE THIS LINE -- FOR ASSOCIATION USE ONLY", 8, 2.95f, y + 1.5f, 4.8f, c);
  Centred("COMPLETE FOR CREDIT CARD PAYMENT", 8, 2.95f, y + 1.75f, 4.8f, c);
  Box(2.95f, y + 1.93f);
  T("VISA", 7, 3.08f, y + 1.9f, c);
  Box(3.9f, y + 1.93f);
  T("MASTERCARD", 7, 4.03f, y + 1.9f, c);
  for (const auto& [label, x, dy, width] : {std::tuple{"Card Account Number", 2.95f, 2.21f, 3.0f},
                                            std::tuple{"Expiration Date", 6.0f, 2.21f, 1.75f},
                                            std::tuple{"Cardholder Name", 2.95f, 2.49f, 4.8f},
                                            std::tuple{"Cardholder Signature", 2.95f, 2.77f, 4.8f}})
    e.PrnTextWithBlank(label, kFont, 7, x, y + dy, width, c, 0);
  T(men ? "Form 003 - APPLNMBRLASER" : "Form 005 - APPLNMBRLASER", 7, 2.9f, y + 3.05f, c);
}

void YouthBack(float y) {
  TPrintEngine& e = E();
  const TColor c = kBlack;
  T("YABA AWARD RECORD", 8, 4.7f, y, c, kFontBold);
  for (const auto& [label, x, dy, width] :
       {std::tuple{"LEAGUE No.", 2.9f, 0.25f, 2.0f}, std::tuple{"Name", 2.9f, 0.5f, 3.3f},
        std::tuple{"(As of Aug. 1)", 6.2f, 0.5f, 1.8f}, std::tuple{"7-10", 2.9f, 0.71f, 2.1f},
        std::tuple{"100 Pins Over Average", 5.0f, 0.71f, 2.75f},
        std::tuple{"Big Four", 2.9f, 1.0f, 1.5f}, std::tuple{"All Spare", 4.65f, 1.0f, 1.6f},
        std::tuple{"Dutch 200", 6.3f, 1.0f, 1.45f}, std::tuple{"Triplicate", 2.9f, 1.25f, 2.3f},
        std::tuple{"Genuine Eleven", 5.3f, 1.25f, 2.45f}})
    e.PrnTextWithBlank(label, kFont, 8, x, y + dy, width, c, 0);
  T("Age", 8, 6.2f, y + 0.3f, c);
  for (const auto& [label, x] :
       {std::pair{"HIGH GAME", 2.9f}, std::pair{"SCORE", 3.8f}, std::pair{"DATE", 4.8f},
        std::pair{"HIGH SERIES", 5.5f}, std::pair{"SCORE", 6.5f}, std::pair{"DATE", 7.3f}})
    T(label, 8, x, y + 1.7f, c, kFontBold);
  T("AWARDS", 8, 2.9f, y + 1.9f, c);
  T("AWARDS", 8, 5.6f, y + 1.9f, c);
  for (float dy : {2.2f, 2.45f}) T("\"", 8, 3.0f, y + dy, c, kFontBold);
  for (float dy : {2.2f, 2.45f, 2.7f, 2.95f}) T("\"", 8, 5.8f, y + dy, c, kFontBold);
  T("SPECIAL", 8, 2.9f, y + 2.8f, c);
  T("HONORS", 8, 2.9f, y + 3.0f, c);
  for (float x : {3.7f, 4.6f, 6.4f, 7.3f})
    for (float dy : {2.1f, 2.35f, 2.6f, 2.85f, 3.1f}) Rule(x, y + dy, 0.7f, c);
}

// A 6-pt label with its value after it on the same line.
void SportRow(const TCardData& d, std::string_view label, float x, float valueX, float y,
              const std::string& value) {
  T(label, 6, x, y, kBlack);
  V(d, value, valueX, y - 0.05f);
}
void SmallBox(float x, float y, bool marked = false) {
  E().PrnBox(kBlack, kWhite, x, y, 0.07f, 0.07f, 1);
  if (marked) T("+", 6, x - 0.008f, y - 0.009f, kBlue, 0, kGlyphs);
}

void SportStub(const TCardData& d, float y, bool men, TColor accent) {
  TPrintEngine& e = E();
  T("Temporary Membership Receipt", 9, 5.6f, y, accent, kFontBold);
  V(d, d.FirstName + " " + d.LastName, 5.75f, y + 0.22f);
  T("Name", 6, 5.45f, y + 0.26f, kBlack);
  Rule(5.75f, y + 0.34f, 1.95f, kBlack);
  T("paid membership dues in the", 6, 5.45f, y + 0.42f, kBlack);
  V(d, d.League, 5.45f, y + 0.56f);
  Rule(5.45f, y + 0.68f, 2.25f, kBlack);
  T("Sport League/Tournament", 6, 5.45f, y + 0.69f, kBlack);
  T(men ? "This person is an ABC Sport Bowling Member."
        : "This person is A WIBC Sport Bowling Member.",
    6, 5.45f, y + 0.84f, kBlack, kFontBold);
  e.PrnParaBeginEx(kFont, 6, kBlack, false, kAlignLeft, false, 0, 2.25f, y + 0.96f, 5.45f, 0, 0);
  e.PrnWrapText(
      "Sport Bowling members bowl in the leagues and tournaments held under the Sport Bowling "
      "rules. The " +
          std::string(d.AbcMember ? "ABC " : "WIBC ") +
          "benefits of membership begin with this receipt.",
      0);
  e.PrnNewLine();
  T("This person purchased:", 6, 5.45f, y + 1.36f, kBlack);
  float by = y + 1.48f;
  for (const char* item : {"Sport Bowling Membership - $17 + State and Local",
                           men ? "ABC Sport Tournament (Affiliate) Membership - $25"
                               : "WIBC Sport Tournament (Affiliate) Membership - $35",
                           "Sport Bowling Upgrade - $9"}) {
    SmallBox(5.5f, by + 0.01f);
    T(item, 5, 5.62f, by, kBlack);
    by += 0.11f;
  }
  T("This receipt is good for 45 days from today's date:", 5, 5.45f, y + 1.84f, kBlack, kFontBold);
  V(d, d.Today, 6.2f, y + 1.94f);
  Rule(5.45f, y + 2.07f, 2.25f, kBlack);
  if (!IsBlank(CardTexts().TollFreeNumber)) {
    Centred("If your membership card has not come within 45 days,", 5, 5.45f, y + 2.14f, 2.25f,
            accent);
    Centred("call the associations toll-free at " + TrimText(CardTexts().TollFreeNumber) + ".", 5,
            5.45f, y + 2.22f, 2.25f, accent);
  }
  Rule(5.45f, y + 2.5f, 2.25f, kBlack);
  T("Signature of league secretary", 6, 5.45f, y + 2.51f, kBlack);
  e.PrnPicture(Picture("sportbowling.bmp"), 5.5f, y + 2.7f, 1.0f, 0.45f);
  e.PrnPicture(Picture(men ? "Abc_logoegl.bmp" : "Wibclogo.bmp"), 6.9f, y + 2.7f, 0.5f, 0.45f);
}

void SportFront(std::uint8_t kind, float y, const TCardData& d) {
  TPrintEngine& e = E();
  const bool men = kind == kCardsMen;
  const TColor accent = men ? kRed : kBlue;
  e.PrnBox(kBlack, kBlack, 0.15f, y, 4.8f, 0.25f, 0);
  T(men ? "ABC SPORT MEMBERSHIP APPLICATION" : "WIBC SPORT MEMBERSHIP APPLICATION", 10, 0.3f,
    y + 0.04f, kWhite, kFontBold);
  T("Please Print", 8, 4.15f, y + 0.06f, kWhite);
  for (float dy : {0.45f, 0.65f, 0.85f, 1.05f, 1.25f}) RuleRow(y + dy + 0.01f, kBlack);
  SportRow(d, "Bowling Center", 0.15f, 0.85f, y + 0.35f, d.Center);
  SportRow(d, "League Name", 2.65f, 3.25f, y + 0.35f, d.League);
  SportRow(d, "Bowler Identification Number", 0.15f, 1.3f, y + 0.55f, d.Id);
  SportRow(d, "Social Security Number", 2.65f, 3.6f, y + 0.55f, d.IdNumber);
  SportRow(d, "Last Name", 0.15f, 0.6f, y + 0.75f, d.LastName);
  if (men) {
    SportRow(d, "First", 1.5f, 1.75f, y + 0.75f, d.FirstName);
    SportRow(d, "M/I", 3.1f, 3.28f, y + 0.75f, d.Initial);
    T("Gender:", 6, 3.5f, y + 0.75f, kBlack);
    SmallBox(3.85f, y + 0.76f, d.Filled && (d.Sex == 1 || d.Sex == 3));
    T("Male", 6, 3.95f, y + 0.75f, kBlack);
    SmallBox(4.35f, y + 0.76f, d.Filled && (d.Sex == 2 || d.Sex == 4));
    T("Female", 6, 4.45f, y + 0.75f, kBlack);
  } else {
    SportRow(d, "First", 2.65f, 2.9f, y + 0.75f, d.FirstName);
    SportRow(d, "M/I", 4.03f, 4.22f, y + 0.75f, d.Initial);
  }
  SportRow(d, "Street Address, Apt#", 0.15f, 0.98f, y + 0.95f, d.Street);
  SportRow(d, "City", 2.15f, 2.35f, y + 0.95f, d.City);
  SportRow(d, "State/Prov.", 3.25f, 3.7f, y + 0.95f, d.State);
  SportRow(d, "Zip/Postal Code", 3.9f, 4.5f, y + 0.95f, d.Zip);
  SportRow(d, "Phone Number", 0.15f, 0.75f, y + 1.15f, d.Phone);
  SportRow(d, "Date of Birth", 2.05f, 2.6f, y + 1.15f, d.Birth);
  SportRow(d, "E-Mail", 3.5f, 3.8f, y + 1.15f, d.Email);
  // The purchase line, framed in the association's colour.
  e.PrnBox(accent, kWhite, 0.15f, y + 1.32f, 4.8f, 0.12f, 1);
  T("I am purchasing the following:", 5, 0.2f, y + 1.34f, accent);
  for (const auto& [label, x] :
       {std::pair{"Sport Membership", 1.2f}, std::pair{"Sport Affiliate Membership", 1.97f},
        std::pair{"Sport Membership Upgrade", 3.02f}}) {
    SmallBox(x, y + 1.345f);
    T(label, 5, x + 0.1f, y + 1.34f, accent);
  }
  T("TOTAL PAID: $", 5, 4.12f, y + 1.34f, accent);
  T("My current season's membership dues are being paid thru this league/tournament:", 6, 0.15f,
    y + 1.5f, kBlack);
  SmallBox(3.6f, y + 1.51f);
  T("Yes", 6, 3.7f, y + 1.5f, kBlack);
  SmallBox(3.95f, y + 1.51f);
  T("No", 6, 4.05f, y + 1.5f, kBlack);
  T("If you are not paying your current season's membership dues in this league, indicate "
    "league/tournament through which dues were paid.",
    5, 0.15f, y + 1.62f, kBlack);
  e.PrnTextWithBlank("League Name", kFont, 6, 0.15f, y + 1.8f, 2.35f, kBlack, 0);
  e.PrnTextWithBlank("Bowling Center", kFont, 6, 2.6f, y + 1.8f, 2.35f, kBlack, 0);
  SmallBox(0.15f, y + 1.99f);
  T("VISA", 6, 0.25f, y + 1.98f, kBlack);
  SmallBox(0.15f, y + 2.09f);
  T("MASTERCARD", 6, 0.25f, y + 2.08f, kBlack);
  e.PrnTextWithBlank("Expiration Date", kFont, 6, 1.25f, y + 2.05f, 1.25f, kBlack, 0);
  e.PrnTextWithBlank("Card Account Number", kFont, 6, 2.6f, y + 2.05f, 2.35f, kBlack, 0);
  e.PrnTextWithBlank("Cardholder Name", kFont, 6, 0.15f, y + 2.25f, 2.35f, kBlack, 0);
  e.PrnTextWithBlank("Cardholder Signature", kFont, 6, 2.6f, y + 2.25f, 2.35f, kBlack, 0);
  e.PrnTextWithBlank("Signature", kFont, 7, 0.15f, y + 2.5f, 3.3f, accent, 0);
  e.PrnTextWithBlank("Date", kFont, 7, 3.55f, y + 2.5f, 1.4f, accent, 0);
  V(d, d.Today, 3.9f, y + 2.45f);
  SmallBox(0.15f, y + 2.7f);
  T("Please check here if you do not wish to be included in information mailings", 6, 0.27f,
    y + 2.68f, kBlack);
  T("on products and services.", 6, 0.27f, y + 2.77f, kBlack);
  T("LOOK FOR YOUR MEMBERSHIP CARD IN THE MAIL", 8, 1.25f, y + 3.0f, accent, kFontBold);
  SportStub(d, y, men, accent);
}

void SportBack(std::uint8_t kind, float y) {
  TPrintEngine& e = E();
  const bool men = kind == kCardsMen;
  T("Sport Bowling", 12, 0.65f, y + 0.1f, kBlack, kFontBold);
  T("Code of Ethics:", 12, 0.59f, y + 0.3f, kBlack, kFontBold);
  e.PrnParaBeginEx(kFont, 9, kBlack, false, kAlignLeft, false, 0, 2.25f, y + 0.8f, 0.2f, 0, 0);
  e.PrnWrapText(
      "As a Sport Bowling member I accept the rules of Sport Bowling, I bowl every game to the "
      "best of my ability, and I show at all times the highest sportsmanship toward my fellow "
      "bowlers, the officials and the bowling center.",
      0);
  e.PrnNewLine();
  if (!IsBlank(CardTexts().SportWebSite)) {
    e.PrnParaBeginEx(kFont, 8, kBlack, false, kAlignLeft, false, kFontItalic, 2.45f, y + 2.6f, 0.2f,
                     0, 0);
    e.PrnWrapText(
        "Learn more about Sport Bowling, its rules and its tournaments on the Sport Bowling web "
        "site: " +
            TrimText(CardTexts().SportWebSite) + ".",
        kFontItalic);
    e.PrnNewLine();
  }
  RecordGrid(y, kBlack, 0.71f, 6, 1.71f);
  T(men ? "Form 003 - SBMBRAPP" : "Form 005 - SBMBRAPP", 7, 3.1f, y + 2.85f, kBlack);
}

// The scissors and dashed rule under a card slot, and the page's line between cards and
// stubs.
void CutMarks(int slot) {
  if (slot + 1 >= kSlots) return;
  const float next = SlotTop(slot + 1);
  // On the dashed rule, under the card's last line of small print.
  T("[", 12, 0.6f, next - 0.17f, kBlack, 0, kGlyphs);
  E().PrnDashedLine(true, 0.9f, next - 0.1f, 6.8f, 2.0f / 300.0f);
}
void StubLine() {
  E().PrnDashedLine(false, 5.4f, kFirstSlot, 9.5f, 2.0f / 300.0f);
  // At the foot of the line, clear of the last stub's small print.
  E().PrnTextInFont("[", kGlyphs, 12, 5.12f, 10.3f, 0.3f, kBlack, 0, kAlignLeft, 90);
}

void Front(std::uint8_t kind, bool sport, int slot, TCardData d) {
  const float y = SlotTop(slot);
  if (sport) d.Size = 8;
  const bool adult = kind == kCardsMen || kind == kCardsWomen;
  if (adult && sport)
    SportFront(kind, y, d);
  else if (adult)
    StandardFront(kind, y, d);
  else
    YouthFront(y, d, sport);
  CutMarks(slot);
}

std::int16_t IdOf(const std::string& text) {
  return static_cast<std::int16_t>(StrToShortInt(text));
}

void PrintCards(std::uint8_t kind, bool sport, const std::vector<std::string>& bowlers,
                std::uint8_t sides) {
  TPrintEngine& e = E();
  const bool fronts = sides == kCardFronts || sides == kCardBothSides;
  const bool backs = sides == kCardBacks || sides == kCardBothSides;
  const bool youthEach = kind == kCardsYouthEach;
  if (fronts) {
    if (bowlers.empty()) {
      if (!youthEach) {
        for (int s = 0; s < kSlots; ++s) Front(kind, sport, s, TCardData{});
        StubLine();
      }
    } else if (youthEach) {
      for (std::size_t b = 0; b < bowlers.size(); ++b) {
        if (b > 0) e.PrnEjectPage(false);
        const TCardData d = CardData(IdOf(bowlers[b]), kCardsYouth);
        for (int s = 0; s < kSlots; ++s) Front(kCardsYouth, sport, s, d);
        StubLine();
      }
    } else {
      for (std::size_t b = 0; b < bowlers.size(); b += kSlots) {
        if (b > 0) e.PrnEjectPage(false);
        for (int s = 0; s < kSlots; ++s) {
          const std::size_t n = b + static_cast<std::size_t>(s);
          Front(kind, sport, s,
                n < bowlers.size() ? CardData(IdOf(bowlers[n]), kind) : TCardData{});
        }
        StubLine();
      }
    }
  }
  if (!backs || youthEach) return;
  if (fronts) {
    // The backs are the report's last page, printed on the other side of the fronts.
    PreviewState().BackPage = true;
    e.PrnEjectPage(false);
  }
  for (int s = 0; s < kSlots; ++s) {
    if (sport)
      SportBack(kind, SlotTop(s));
    else if (kind == kCardsYouth)
      YouthBack(SlotTop(s));
    else
      StandardBack(kind, SlotTop(s));
    CutMarks(s);
  }
}

int RunCards(std::string_view title, std::uint8_t kind, bool sport,
             const std::vector<std::string>& bowlers, std::uint8_t sides) {
  TPrintEngine& e = E();
  e.PrnPrepareRecording();
  e.ResetPageHeaderTexts();
  e.pageLM = e.pageRM = e.pageTM = 0.25f;
  e.pageBM = 0.25f;
  const bool colour = (OpenLeague().Rules.Get(rules::PrintBlack) & 0x01) == 0;
  e.PrnStartReport(true, true, title, 11.0f, 8.5f, "", "", 0, colour, false, 0, false, 3, false,
                   true);
  PrintCards(kind, sport, bowlers, sides);
  const int result = e.PrnCloseReport(false, true, 0);
  PreviewState().BackPage = false;
  return result;
}

}  // namespace

int PrintMembershipApplications(std::uint8_t kind, std::uint8_t,
                                const std::vector<std::string>& bowlers, std::uint8_t sides,
                                float) {
  return RunCards("Membership Cards", kind, false, bowlers, sides);
}

int PrintSportMembershipApplications(std::uint8_t kind, std::uint8_t,
                                     const std::vector<std::string>& bowlers, std::uint8_t sides,
                                     float) {
  // There is no Sport back for the youth card.
  if (kind == kCardsYouth) sides = kCardFronts;
  return RunCards("Sport Membership Cards", kind, true, bowlers, sides);
}

}  // namespace nrx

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
void Box(float x, float y, bool marked = false) {
  E().PrnBox(kBlack, kWhite, x, y, 0.08f, 0.08f, 1);
  if (marked) T("+", 9, x - 0.02f, y - 0.05f, kBlue, 0, kGlyphs);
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
  d.Today = FormatShortDate(DayNumberOf(Now()));
  return d;
}

void V(const TCardData& d, const std::string& text, float x, float y, int size = 9) {
  if (d.Filled) T(text, size, x, y, kBlue);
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

void SexBoxes(const TCardData& d, float y, TColor colour) {
  T("Male", 7, 3.5f, y, colour);
  Box(3.9f, y + 0.02f, d.Filled && (d.Sex == 1 || d.Sex == 3));
  T("Female", 7, 4.0f, y, colour);
  Box(4.4f, y + 0.02f, d.Filled && (d.Sex == 2 || d.Sex == 4));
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

void Stub(const TCardData& d, float y, TColor c, bool youth) {
  if (youth) {
    E().PrnPicture(Picture("YABALOGO.bmp"), 5.7f, y + 0.8f, 1.9f, 0.6f);
    T("YOUNG AMERICAN", 12, 5.88f, y, kBlack, kFontBold, kTimes);
    T("BOWLING ALLIANCE", 12, 5.8f, y + 0.15f, kBlack, kFontBold, kTimes);
    T("Bowler's Receipt", 10, 6.1f, y + 0.34f, kBlack, kFontBold);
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

void YouthFront(float y, const TCardData& d) {
  const TColor c = kBlack;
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
  Stub(d, y, c, true);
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
  e.PrnParaIndent(0.33f);
  e.PrnWrapText("(the association's postal address)", kFontItalic);
  e.PrnNewLine();
  if (men) {
    e.PrnPicture(Picture("Abc_logoegl.bmp"), 0.8f, y + 1.75f, 0.7f, 0.7f);
  } else {
    Centred("\"Identify and fulfill the needs of women's bowlers.\"", 6, 0.7f, y + 1.8f, 1.4f, c,
            kFontItalic);
    e.PrnPicture(Picture("Wibclogo.bmp"), 0.8f, y + 2.05f, 0.8f, 0.5f);
  }
  Rule(2.95f, y + 0.2f, 4.8f, c);
  T("Last Name", 7, 2.95f, y + 0.22f, c);
  T("First Name", 7, 5.95f, y + 0.22f, c);
  T("Initial", 7, 7.1f, y + 0.22f, c);
  for (float dy : {0.51f, 0.71f, 0.96f, 1.21f, 1.46f, 1.71f}) Rule(2.95f, y + dy, 4.8f, c);
  for (float x : {5.75f, 6.45f, 7.15f}) e.PrnColorLine(false, c, x, y + 0.51f, 0.95f, kThin);
  T("LEAGUE NAME", 8, 4.1f, y + 0.54f, c);
  T("GAMES", 8, 6.6f, y + 0.54f, c);
  T("AVG.", 8, 7.35f, y + 0.54f, c);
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

void Front(std::uint8_t kind, int slot, const TCardData& d) {
  const float y = SlotTop(slot);
  if (kind == kCardsMen || kind == kCardsWomen)
    StandardFront(kind, y, d);
  else
    YouthFront(y, d);
  CutMarks(slot);
}

std::int16_t IdOf(const std::string& text) {
  return static_cast<std::int16_t>(StrToShortInt(text));
}

void PrintCards(std::uint8_t kind, const std::vector<std::string>& bowlers, std::uint8_t sides) {
  TPrintEngine& e = E();
  const bool fronts = sides == kCardFronts || sides == kCardBothSides;
  const bool backs = sides == kCardBacks || sides == kCardBothSides;
  const bool youthEach = kind == kCardsYouthEach;
  if (fronts) {
    if (bowlers.empty()) {
      if (!youthEach) {
        for (int s = 0; s < kSlots; ++s) Front(kind, s, TCardData{});
        StubLine();
      }
    } else if (youthEach) {
      for (std::size_t b = 0; b < bowlers.size(); ++b) {
        if (b > 0) e.PrnEjectPage(false);
        const TCardData d = CardData(IdOf(bowlers[b]), kCardsYouth);
        for (int s = 0; s < kSlots; ++s) Front(kCardsYouth, s, d);
        StubLine();
      }
    } else {
      for (std::size_t b = 0; b < bowlers.size(); b += kSlots) {
        if (b > 0) e.PrnEjectPage(false);
        for (int s = 0; s < kSlots; ++s) {
          const std::size_t n = b + static_cast<std::size_t>(s);
          Front(kind, s, n < bowlers.size() ? CardData(IdOf(bowlers[n]), kind) : TCardData{});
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
    if (kind == kCardsYouth)
      YouthBack(SlotTop(s));
    else
      StandardBack(kind, SlotTop(s));
    CutMarks(s);
  }
}

int RunCards(std::string_view title, std::uint8_t kind, const std::vector<std::string>& bowlers,
             std::uint8_t sides) {
  TPrintEngine& e = E();
  e.PrnPrepareRecording();
  e.ResetPageHeaderTexts();
  e.pageLM = e.pageRM = e.pageTM = 0.25f;
  e.pageBM = 0.25f;
  const bool colour = (OpenLeague().Rules.Get(rules::PrintBlack) & 0x01) == 0;
  e.PrnStartReport(true, true, title, 11.0f, 8.5f, "", "", 0, colour, false, 0, false, 3, false,
                   true);
  PrintCards(kind, bowlers, sides);
  const int result = e.PrnCloseReport(false, true, 0);
  PreviewState().BackPage = false;
  return result;
}

}  // namespace

int PrintMembershipApplications(std::uint8_t kind, std::uint8_t,
                                const std::vector<std::string>& bowlers, std::uint8_t sides,
                                float) {
  return RunCards("Membership Cards", kind, bowlers, sides);
}

}  // namespace nrx

// The women's association's awards and recognition application: one page per bowler and
// part, its achievements of the week ticked and their points added up; and the printer
// that picks the bowlers and the high-score awards of the week.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "awards/award_kinds.h"
#include "forms/award_applications.h"
#include "forms/award_forms_internal.h"
#include "forms/form_items.h"
#include "foundation/dates.h"
#include "foundation/person_format.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/owner_record.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "league/rosters/officer_texts.h"
#include "print/engine/paint_device.h"
#include "print/engine/print_engine.h"
#include "print/engine/printed_by.h"
#include "sanctions/form_fields.h"

namespace nrx {

namespace {

constexpr std::uint8_t kB = kFontBold;
constexpr std::uint8_t kI = kFontItalic;
constexpr const char* kTimes = "Times New Roman";
constexpr std::uint16_t kOmitPreviousBit = 0x0200;
constexpr std::uint16_t kOmitPinPointsBit = 0x0400;
constexpr int kWibcLocalOffice = 6;  // the owner record's local women's association
// A placeholder for the association's toll-free number, not a real one.
constexpr const char* kAwardsPhone = "1-800-555-0100";

bool HighScoreCode(int code) {
  return code == 82 || code == 83 || code == 84 || code == 88;
}

// The achievement kind (1..15) of a women's award code; 0 for none.
int KindOf(int code) {
  switch (code) {
    case 90:
      return 1;
    case 92:
      return 2;
    case 95:
      return 3;
    case 96:
      return 4;
    case 97:
      return 5;
    case 94:
      return 6;
    case 93:
      return 7;
    case 85:
      return 8;
    case 86:
      return 9;
    case 87:
      return 10;
    case 81:
      return 11;
    case 98:
    case 99:
      return 12;
    case 91:
      return 13;
    case 89:
      return 14;
    case 80:
      return 15;
    default:
      return 0;
  }
}

// A row of the achievement grid: column 0 or 1, row from 1, the kind it marks.
struct TGridRow {
  int Column, Row;
  const char *Letter, *Label, *Points;
  int Kind;
  int PointsRow;  // the row its points box is on
};
// The rows both pages share, then each page's own.
constexpr TGridRow kCommonGrid[] = {
    {0, 1, "8", "75 Pins over Average (game)+", "20", 1, 1},
    {0, 2, "9", "125 Pins over Average (series)+", "20", 2, 2},
    {0, 3, "S", "All spare+", "20", 3, 3},
    {0, 4, "D", "Dutch 200+", "20", 4, 4},
    {0, 5, "3", "Triple+", "20", 7, 5},
    {0, 6, "U", "7-10 Split+", "100", 5, 6},
    {0, 7, "4", "Big 4 Split+", "100", 6, 7},
    {1, 1, "B", "200 game (150 ave or less)*", "100", 15, 1},
    {1, 2, "2", "275-297 game*", "100", 11, 2},
    {1, 3, "A", "400 series (115 ave or less)*", "100", 14, 3},
    {1, 4, "5", "500 series (140 ave or less)*", "100", 8, 4},
    {1, 5, "6", "600 series (175 ave or less)*", "100", 9, 5},
};
constexpr TGridRow kStandardGrid[] = {
    {1, 6, "7", "700 series *", "100", 10, 6},
    {1, 7, "1", "100 Pins Over Average (game)**", "", 13, 8},
    {1, 9, "E", "11 Strikes in a Row**", "100", 12, 9},
};
// The Sport page: 11 strikes in the first column, and in the second the 700 series, 225
// and 250 games and the 100 pins over average with its points row.
constexpr TGridRow kSportGrid[] = {
    {0, 8, "E", "11 Strikes in a Row**", "160", 12, 8},
    {1, 6, " ", "700 series **", "100", 10, 6},
    {1, 7, " ", "225 game (160 ave or less)**", "100", 0, 7},
    {1, 8, " ", "250 game (180 ave or less)**", "100", 0, 8},
    {1, 9, " ", "100 Pins Over Average (game)**", "", 13, 10},
};

// Every row of the page, common rows first.
template <class Each>
void ForEachGridRow(bool sport, Each each) {
  for (const TGridRow& g : kCommonGrid) each(g);
  if (sport)
    for (const TGridRow& g : kSportGrid) each(g);
  else
    for (const TGridRow& g : kStandardGrid) each(g);
}

float ColumnX(int c) {
  return c == 0 ? 0.0f : 4.1f;
}
float RowY(int r) {
  return 3.55f + 0.15f * static_cast<float>(r - 1);
}

void Draw(const TFormItem& i) {
  DrawFormItem(i, {});
}
void Text(float x, float y, const std::string& text, std::int16_t size, std::uint8_t style = 0,
          TColor colour = kBlack, const char* font = kTimes) {
  Draw(FText(x, y, text.c_str(), size, style, colour, font));
}
void Centred(float y, const std::string& text, std::int16_t size, std::uint8_t style = kB,
             TColor colour = kBlack, const char* font = kTimes, float x = 0, float width = 8.0f) {
  Draw(FCentre(x, y, width, text.c_str(), size, style, colour, font));
}
void SmallBox(float x, float y, float side = 0.1f) {
  Draw(FBox(x, y, side, side, kWhite, 1.0f / 300.0f));
}
void Mark(float x, float y, std::int16_t size) {
  Draw(FGlyph(x, y, "M", size, kFormMarks, kFormDataColour));
}
// A value on its rule, preceded by one blank, printed when `show` is set.
void RuleValue(float x, float y, float width, const std::string& value, bool show) {
  TFormItem i = FRuleField(x, y, width, {0, 1}, TFormFill::Filled);
  const std::string text = " " + value;
  struct TOne : IFormValues {
    const std::string& v;
    explicit TOne(const std::string& s) : v(s) {}
    std::string FormValue(int) const override { return v; }
  } one(text);
  DrawFormItem(i, {show, false, 0, &one});
}
void Label(float x, float y, const char* text, std::uint8_t style = 0) {
  Text(x, y, text, 10, style);
}

constexpr TFormItem kBands[] = {
    FBox(0, 1.2f, 8.0f, 0.2f, kBlack, 0.002f),
    FCentre(0, 1.204f, 8.0f, "LEAGUE/TOURNAMENT INFORMATION", 12, kB, kWhite),
    FBox(0, 2.1f, 8.0f, 0.2f, kBlack, 0.002f),
    FCentre(0, 2.104f, 8.0f, "MEMBER QUALIFYING FOR WIBC AWARDS", 12, kB, kWhite),
    FBox(0, 3.2f, 8.0f, 0.2f, kBlack, 0.002f),
    FCentre(0, 3.204f, 8.0f, "ACHIEVEMENTS/CHOICE OF AWARDS (Check all that apply)", 12, kB,
            kWhite),
    FBox(0, 7.1f, 8.0f, 0.2f, kBlack, 0.002f),
    FCentre(0, 7.104f, 8.0f, "MERCHANDISE ORDER FORM (Use this section to redeem points)", 12, kB,
            kWhite),
    FBox(0, 9.15f, 3.9f, 0.2f, kBlack, 0.002f),
    FCentre(0, 9.17f, 3.9f, "AWARDS TO BE MAILED TO: (Please print)", 10, kB, kWhite),
};

// The page as a blank form, with the league block when `league`; `member` the bowler
// filled in, null for a blank.
void DrawWibcAwardsApplication(bool league, const TBowlerRec* member, const TAwardItem& entry,
                               bool sport) {
  const TLeagueRules& r = OpenLeague().Rules;
  const float box = sport ? 5.75f : 5.5f;
  if (sport) {
    // Logos stay above the mailing lines under them.
    Draw(FPicture(0.1f, 0.05f, 1.2f, "SportBowling.BMP", 0.7f));
    Text(1.4f, 0.4f, "Sport Awards and Recognition Program Application", 12, kB, kBlack, "Arial");
  } else {
    Draw(FPicture(0.1f, 0.05f, 1.2f, "WIBCLOGOBW.BMP", 0.7f));
    Draw(FPicture(1.4f, 0.1f, 3.75f, "wibcapp.bmp"));
  }
  Draw(FBox(box, 0.01f, 2.2f, 0.75f, kWhite, 0.002f));
  Centred(0.04f, "Points Earned", 12, kB, kBlack, kTimes, box, 2.2f);
  const char* seasons[] = {"1999-00 Season Expire 7-31-03", "2000-01 Season Expire 7-31-04",
                           "2001-02 Season Expire 7-31-05", "2002-03 Season Expire 7-31-06"};
  for (int n = 0; n < 4; ++n)
    Centred(0.25f + 0.12f * static_cast<float>(n), seasons[n], 8, 0, kBlack, kTimes, 5.5f, 2.2f);
  Centred(sport ? 0.75f : 0.85f,
          "Mail this application to your local Women's Bowling Association within 20 days.", 9);
  if (sport) {
    Centred(0.9f, "SPORT AWARDS ARE ISSUED TO MEMBERS PARTICIPATING IN \"SPORT\" COMPETITION.", 10);
    Centred(1.05f, "VERIFICATION WILL DEPEND ON COMPLIANCE TO SPORT BOWLING RULES.", 10);
  } else {
    Centred(1.0f,
            "TRADITIONAL AWARDS ARE ISSUED LOCALLY. INCOMPLETE APPLICATIONS DELAY PROCESSING.", 10);
  }
  DrawFormItems(kBands, {});

  // League block.
  Label(0, 1.5f, "Association Name", kB);
  RuleValue(1.05f, 1.47f, 2.85f, GetFormFieldText(10, 1), league);
  Label(4.0f, 1.5f, "Association #", kB);
  RuleValue(4.83f, 1.47f, 3.12f, GetFormFieldText(10, 11), league);
  Label(0, 1.7f, "Bowled in:", kB);
  Draw(FGlyph(0.85f, 1.7f, ";", 10));
  Text(1.0f, 1.7f, "Local Association (WBA)", 9);
  Draw(FGlyph(0.85f, 1.9f, ";", 10));
  Text(1.0f, 1.9f, "Tournament", 9);
  if (league) Mark(0.85f, 1.68f, 11);
  Label(2.7f, 1.7f, "Lg/Tourn Name");
  RuleValue(3.6f, 1.67f, 1.84f, TrimText(r.Get(rules::LeagueName)), league);
  Label(5.5f, 1.7f, "Lg/Tourn #:");
  RuleValue(6.2f, 1.67f, 1.75f, TrimText(r.Get(rules::MenSanctionNumber)), league);
  Label(2.7f, 1.9f, "Center Name");
  RuleValue(3.5f, 1.87f, 1.94f, TrimText(r.Get(rules::CenterName)), league);
  Label(5.5f, 1.9f, "Center #:");
  RuleValue(6.1f, 1.87f, 1.85f, TrimText(r.Get(rules::LaneCertification)), league);

  // Member block.
  const bool filled = member != nullptr;
  TBowlerRec none;
  ClearBowler(none);
  const TBowlerRec& b = filled ? *member : none;
  Label(0, 2.39f, "Member's Name", kB);
  const std::string middle = TrimText(b.Get(bowler::MiddleInitial));
  RuleValue(0.95f, 2.36f, 2.98f,
            TrimText(b.Get(bowler::FirstName)) + " " + (middle.empty() ? "" : middle + " ") +
                TrimText(b.Get(bowler::LastName)),
            filled);
  Label(4.0f, 2.39f, "National ID #", kB);
  TFormItem ids = FBoxes(4.85f, 2.31f, "XXXXX-XXXXXXX", "", {0, 1}, TFormFill::Filled, 0.2f, 12);
  const std::string idText =
      Padded(b.Get(bowler::NationalID1), 5) + "-" + Padded(b.Get(bowler::NationalID2), 7);
  struct TOne : IFormValues {
    const std::string& v;
    explicit TOne(const std::string& s) : v(s) {}
    std::string FormValue(int) const override { return v; }
  } idValue(idText);
  DrawFormItem(ids, {filled, false, 0, &idValue});
  Label(0, 2.59f, "Address", kB);
  RuleValue(0.52f, 2.56f, 3.4f, b.Get(bowler::Street), filled);
  Label(4.0f, 2.59f, "Social Security #", kB);
  RuleValue(5.0f, 2.56f, 2.95f, FormatIdNumber(b.Get(bowler::IdNumber)), filled);
  Label(0, 2.79f, "City, State/Prov, Zip", kB);
  const std::string city = TrimText(b.Get(bowler::City)), state = TrimText(b.Get(bowler::State)),
                    zip = TrimText(b.Get(bowler::Zip));
  RuleValue(1.2f, 2.76f, 6.75f,
            city.empty() && state.empty() && zip.empty() ? "" : city + ",  " + state + "    " + zip,
            filled);
  Label(0, 2.99f, "E-Mail Address", kB);
  RuleValue(0.92f, 2.96f, 3.6f, b.Get(bowler::Email), filled);
  Label(4.7f, 2.99f, "Day Phone", kB);
  const std::string phone = TrimText(b.Get(bowler::Phone));
  RuleValue(5.35f, 2.96f, 2.6f, phone.empty() ? "" : FormatPhoneNumber(phone), filled);

  // Achievement grid.
  Text(0, 3.4f, "ACHIEVEMENT", 8, kB);
  Text(4.1f, 3.4f, "ACHIEVEMENT", 8, kB);
  Text(3.4f, 3.4f, "POINTS", 8, kB);
  Text(7.5f, 3.4f, "POINTS", 8, kB);
  Text(2.5f, 3.4f, "EMBLEM", 8, kB);
  Text(6.5f, 3.4f, "PIN", 8, kB);
  ForEachGridRow(sport, [&](const TGridRow& g) {
    const float x = ColumnX(g.Column), y = RowY(g.Row);
    Text(x, y, g.Letter, 9);
    SmallBox(x + 0.15f, y + 0.02f);
    Text(x + 0.3f, y, g.Label, 9);
    if (g.Kind == 13) return;  // its points are on the row below
    SmallBox(x + 3.4f, y + 0.02f);
    Draw(FRight(x + 3.35f, y, 0.45f, g.Points, 9));
    if (g.Column == 0) {
      SmallBox(x + 2.65f, y + 0.02f);
      Text(x + 3.0f, y, "OR", 9, kB);
    } else if (g.Kind != 12 || sport) {
      SmallBox(x + 2.45f, y + 0.02f);
      Text(x + 2.9f, y, "OR", 9, kB);
    }
  });
  if (sport) {
    // The 11-strikes plaque, the 190 average and the points row of the 100 pins.
    Text(2.2f, RowY(8), "Plaque", 8);  // its box and "OR" are the row's emblem box
    Text(2.2f, 4.84f, "Plaque", 8);
    SmallBox(2.65f, 4.86f);
    Text(3.0f, 4.84f, "OR", 9, kB);
    Text(0.5f, RowY(8) + 0.12f, "(Game of 297 or less)", 8);
    Text(0, 4.84f, "E", 9);
    SmallBox(0.15f, 4.86f);
    Text(0.3f, 4.84f, "190 Average **", 9);
    SmallBox(3.4f, 4.86f);
    Draw(FRight(3.35f, 4.84f, 0.45f, "300", 9));
    Text(0.5f, 4.945f, "(based on 33 games)", 8);
    const float pointsRow = RowY(10);
    Text(6.1f, pointsRow, "Watch", 9);
    SmallBox(6.55f, pointsRow + 0.02f);
    Text(7.0f, pointsRow, "OR", 9, kB);
    SmallBox(7.5f, pointsRow + 0.02f);
    Draw(FRight(7.45f, pointsRow, 0.45f, "100", 9));
  } else {
    const float pointsRow = RowY(8);
    Text(5.4f, pointsRow, "Emblem", 9);
    SmallBox(6.0f, pointsRow + 0.02f);
    Text(6.2f, pointsRow, "OR", 9, kB);
    Text(6.5f, pointsRow, "Watch", 9);
    SmallBox(7.0f, pointsRow + 0.02f);
    Text(7.2f, pointsRow, "OR", 9, kB);
    SmallBox(7.5f, pointsRow + 0.02f);
    Draw(FRight(7.45f, pointsRow, 0.45f, "100", 9));
    Text(6.5f, RowY(9), "Plaque", 8);
    SmallBox(7.0f, RowY(9) + 0.02f);
    Text(7.2f, RowY(9), "OR", 9, kB);
    Text(4.6f, RowY(10), "(Game of 297 or less)", 8);
  }

  Centred(5.0f, "+ These achievements are NOT limited to once per season.", 9);
  if (sport) {
    Centred(5.13f,
            "* 200, 275-297 game and 400, 500, 600 series awards ARE limited to one per season per "
            "association.",
            9);
    Centred(5.28f,
            "** 225, 250 game, 700 series, 100 Pins over average, 190 average, and 11 Strikes in a "
            "row are limited to one per member per season.",
            9);
  } else {
    Centred(
        5.13f,
        "* 200, 275-297 game and 400, 500, 600, 700 series awards ARE limited to one per member "
        "per season per association.",
        9);
    Centred(
        5.28f,
        "** 100 Pins over average; 11 Strikes in a row are limited to one per member per season.",
        9);
  }
  Centred(5.42f, "MEMBER CANNOT RECEIVE TRADITIONAL AWARDS AND POINTS FOR THE SAME ACHIEVEMENT.",
          9);
  Centred(5.56f, "POINTS ARE ISSUED WITH A 3 YEAR EXPIRATION DATE.", 9);
  TPrintEngine& e = PrintEngine();
  if (!sport) PrnPrintedBy(e, 0, 4.68f * e.FormScale);

  // Scores and the average.
  const long g1 = entry.Get(award_item::Games[0]), g2 = entry.Get(award_item::Games[1]),
             g3 = entry.Get(award_item::Games[2]);
  const std::string games =
      Padded(g1, 3, ' ') + Padded(g2, 3, ' ') + Padded(g3, 3, ' ') + Padded(g1 + g2 + g3, 3, ' ');
  const long pins = b.Get(bowler::InBlock(0, bowler_block::Pins));
  const long count = b.Get(bowler::InBlock(0, bowler_block::Games));
  long average = count > 0 ? pins / count : 0;
  int rule = 1;
  if (count < 21) {
    if (b.Get(bowler::BookAverage) >= 1) {
      average = b.Get(bowler::BookAverage);
      rule = 2;
    } else if (b.Get(bowler::AlternateAverage) > 0) {
      average = b.Get(bowler::AlternateAverage);
      rule = 3;
    }
  }
  struct TScores : IFormValues {
    std::string Date, Games, Average, Count;
    std::string FormValue(int code) const override {
      return code == 1 ? Date : code == 2 ? Games : code == 3 ? Average : Count;
    }
  } scores;
  scores.Date = MonthDayYear(WeekDay(entry.Get(award_item::Week)));
  scores.Games = games;
  scores.Average = Padded(average, 3, ' ');
  scores.Count = Padded(count, 3, ' ');
  const TFormContext sc{filled, false, 0, &scores};
  Text(0, 5.77f, "Date Bowled", 9, kB);
  // Boxes 0.2 high, so that the date's captions clear the game boxes below.
  TFormItem date = FBoxes(0.8f, 5.7f, "XX-XX-XXXX", "Month\\Day\\Year", {0, 1}, TFormFill::Filled,
                          0.19f, 12, 6, 0.2f);
  DrawFormItem(date, sc);
  Text(0, 6.05f, "Game Scores", 9, kB);
  DrawFormItem(FBoxes(0.8f, 6.0f, "XXX|XXX|XXX|XXX", "Game 1\\Game 2\\Game 3\\Series Total", {0, 2},
                      TFormFill::Filled, 0.19f, 12, 6, 0.2f),
               sc);
  Text(4.0f, 6.1f, "Average", 9, kB);
  DrawFormItem(FBoxes(4.55f, 6.0f, "XXX", "", {0, 3}, TFormFill::Filled, 0.19f, 12, 6, 0.2f), sc);
  Text(5.8f, 6.02f, "# of Games", 9, kB);
  Text(5.8f, 6.16f, "in Average", 9, kB);
  DrawFormItem(FBoxes(6.6f, 6.0f, "XXX", "", {0, 4}, TFormFill::Filled, 0.19f, 12, 6, 0.2f), sc);
  Text(4.0f, 6.3f, "Check Average Rule Used (Based on 21 Games; See Rule 55)", 8);
  const float ruleBoxes[] = {2.0f, 4.7f, 7.2f};
  Text(0.25f, 6.45f, "Current Average This League", 9, kB);
  Text(2.4f, 6.45f, "Last Season Final Average This League", 9, kB);
  Text(5.2f, 6.45f, "Highest Final Average Last Season", 9, kB);
  for (float x : ruleBoxes) SmallBox(x, 6.47f);
  if (filled) Mark(ruleBoxes[rule - 1], 6.44f, 11);

  Text(0, 6.7f, "Signature of League/Tournament Secretary Verifying Information:", 9);
  Draw(FHLine(3.9f, 6.84f, 4.1f));
  Text(0, 6.9f, "Signature of Member Verifying Award Choice:", 9);
  Draw(FHLine(2.7f, 7.04f, 5.3f));

  // Merchandise order.
  Text(0, 7.35f, "Select merchandise item and complete the following", 9, kB);
  Text(0, 7.65f, "Number of points earned on this application", 9);
  Text(0, 7.9f, "Number of points stored previously at WIBC", 9);
  Text(0, 8.15f, "Number of points redeemed", 9);
  const float s = e.FormScale;
  e.PrnGrid(3, 3, 2.55f * s, 7.65f * s, 0.6f * s, 0.75f * s, 2.0f / 300.0f * s);
  Text(4.0f, 7.35f, "I wish to order:", 9, kB);
  Text(4.0f, 7.48f, "Catalog#", 8, kB);
  Text(6.0f, 7.48f, "Catalog#", 8, kB);
  Text(4.9f, 7.48f, "Quantity", 8, kB);
  Text(6.9f, 7.48f, "Quantity", 8, kB);
  e.PrnGrid(3, 3, 4.0f * s, 7.65f * s, 0.6f * s, 0.75f * s, 2.0f / 300.0f * s);
  e.PrnGrid(3, 3, 6.0f * s, 7.65f * s, 0.6f * s, 0.75f * s, 2.0f / 300.0f * s);
  e.PrnGrid(2, 3, 4.9f * s, 7.65f * s, 0.375f * s, 0.75f * s, 2.0f / 300.0f * s);
  e.PrnGrid(2, 3, 6.9f * s, 7.65f * s, 0.375f * s, 0.75f * s, 2.0f / 300.0f * s);
  Text(4.0f, 8.45f, "(Please supply full mailing address in lower left corner)", 8, kB);
  Text(0, 8.62f, "I have enclosed $_________ (amount) to add to my point total for merchandise in",
       10);
  Text(0, 8.78f,
       std::string("a higher point category. Call Awards Processing at ") + kAwardsPhone +
           " for amount of personal funds.",
       10);
  Centred(8.95f,
          std::string("Call Awards Processing at ") + kAwardsPhone +
              " for the Merchandise Exchange Policy.",
          10);

  // Mailing address and return address.
  const TAwardMailAddress& m = AwardMailAddress();
  RuleValue(0, 9.34f, 3.9f, TrimText(TrimText(m.Name) + "  " + TrimText(m.Line1)), filled);
  Text(0, 9.505f, "Name", 4);
  RuleValue(0, 9.54f, 3.9f, m.Line2, filled);
  Text(0, 9.705f, "Address   (No P.O. Box Address)", 4);
  RuleValue(0, 9.74f, 3.9f, TrimText(m.City) + ", " + TrimText(m.State) + "  " + TrimText(m.Zip),
            filled);
  Text(0, 9.905f, "City", 4);
  Text(2.25f, 9.905f, "State/Prov", 4);
  Text(3.1f, 9.905f, "Zip Code", 4);
  Text(4.9f, 9.15f, "RETURN COMPLETED FORM TO:", 10);
  Text(4.75f, 9.27f, "(Provide Local Association Address Below)", 9);
  const TAddressEntry office = OwnerRecord().EntryAt(kWibcLocalOffice);
  Text(5.4f, 9.42f, office.Get(address_entry::Company), 9, 0, kFormDataColour, "Arial");
  Text(5.4f, 9.56f, office.Get(address_entry::Street), 9, 0, kFormDataColour, "Arial");
  const std::string officeCity = TrimText(office.Get(address_entry::City));
  const std::string stateZip =
      TrimText(office.Get(address_entry::State)) + "  " + TrimText(office.Get(address_entry::Zip));
  Text(5.4f, 9.7f, officeCity.empty() ? stateZip : officeCity + ", " + stateZip, 9, 0,
       kFormDataColour, "Arial");
  Draw(FRight(7.2f, 10.0f, 0.75f,
              sport ? "005-SBAWDAP Revised 2002-2003" : "005-A&RPROGAPP Revised 2002-2003", 6, 0,
              kBlack));
}

// The bowler's achievements of the week by kind, and the last award that counts (null
// for none).
std::array<int, 16> CountAchievements(const TAwardItems& earned, std::int16_t bowlerId,
                                      const TAwardItem*& last) {
  std::array<int, 16> counts{};
  last = nullptr;
  const int n = std::clamp<int>(earned.Count, 0, kAwardItemCapacity);
  for (int i = 0; i < n; ++i) {
    const TAwardItem& item = earned.Items[static_cast<std::size_t>(i)];
    if (AwardCategory(item) != 3 || item.Get(award_item::Bowler) != bowlerId) continue;
    if (item.Get(award_item::PreviouslyEarned) != 0) continue;
    const int kind = KindOf(item.Get(award_item::Kind));
    if (kind == 0) continue;
    ++counts[static_cast<std::size_t>(kind)];
    last = &item;
  }
  return counts;
}

// Part `part` (1..3) of the bowler's application; true when another part follows. Draws
// nothing and gives false when the bowler has no award that counts.
bool PrintWibcBowlerApplication(const TAwardItems& earned, std::int16_t bowlerId, int part,
                                bool league, bool sport) {
  const TAwardItem* last = nullptr;
  const std::array<int, 16> counts = CountAchievements(earned, bowlerId, last);
  if (last == nullptr) return false;
  TBowlerRec b;
  if (read_any_bowler(bowlerId, b) != 0) ClearBowler(b);
  if (league) SetAwardMailAddress(OpenLeague().Rules.Get(rules::AwardMailTo), bowlerId);
  DrawWibcAwardsApplication(league, &b, *last, sport);
  const bool pinPoints = (OpenLeague().Rules.Get(rules::LeagueFlags3) & kOmitPinPointsBit) == 0;
  int total = 0;
  bool more = false;
  ForEachGridRow(sport, [&](const TGridRow& g) {
    if (g.Kind == 0) return;
    const int c = counts[static_cast<std::size_t>(g.Kind)];
    more = more || c > part;
    if (c < part) return;
    const float x = ColumnX(g.Column);
    Mark(x + 0.15f, RowY(g.Row), 9);
    if (pinPoints) Mark(x + 3.4f, RowY(g.PointsRow), 9);
    total += GetAchievementPoints(g.Kind);
  });
  if (pinPoints) {
    const std::string digits = Padded(total, 3, ' ');
    for (std::size_t d = 0; d < 3 && d < digits.size(); ++d)
      Draw(FCentre(2.56f + 0.21f * static_cast<float>(d), 7.7f, 0.21f,
                   std::string(1, digits[d]).c_str(), 10, kB, kFormDataColour, "Arial"));
  }
  return more;
}

}  // namespace

namespace {

void WibcAwardApplications(bool preview, bool filled, bool includeLeagueInfo, float pageLength,
                           const TAwardApplicationSources& sources, bool sport) {
  const auto highScore = sport ? PrintSportHighScoreApplication : PrintHighScoreApplication;
  TPrintEngine& e = PrintEngine();
  const TLeagueRules& r = OpenLeague().Rules;
  const bool league = filled || includeLeagueInfo;
  if (league) CheckAwardAddresses(OwnerRecord().EntryAt(kWibcLocalOffice));
  StartAwardApplicationReport("WIBC Awards Application", pageLength);
  const TAwardItems& earned = EarnedAwards(sources);
  if (!filled) {
    if (league) SetAwardMailAddress(r.Get(rules::AwardMailTo), 0);
    DrawWibcAwardsApplication(league, nullptr, earned.Items[0], sport);
    FormNewPage();
    highScore(2, earned.Items[0], pageLength, false, includeLeagueInfo, sources);
  } else {
    TAwardPrintList& list = PrintListOf(sources);
    list.Count = 0;
    const bool pinPoints = r.Get(rules::AwardProgram) != 0;
    const int count = std::clamp<int>(earned.Count, 0, kAwardItemCapacity);
    bool any = false;
    for (int i = 0; i < count; ++i) {
      const TAwardItem& item = earned.Items[static_cast<std::size_t>(i)];
      if (AwardCategory(item) != 3 || item.Get(award_item::PreviouslyEarned) != 0) continue;
      any = true;
      if (!pinPoints || HighScoreCode(item.Get(award_item::Kind))) continue;
      const std::int16_t id = item.Get(award_item::Bowler);
      if (list.Count > 0 && list.Values[static_cast<std::size_t>(list.Count - 1)] == id) continue;
      list.Values[static_cast<std::size_t>(list.Count++)] = id;
    }
    if (!any) {
      Draw(FCentre(0.01f, 2.0f, 8.0f, "NO WIBC AWARDS TO PRINT", 16, kB, kRed, kTimes));
    } else if (pinPoints) {
      bool printed = false;
      for (int n = 0; n < list.Count; ++n) {
        const std::int16_t id = list.Values[static_cast<std::size_t>(n)];
        const TAwardItem* last = nullptr;
        CountAchievements(earned, id, last);
        if (last == nullptr) continue;  // no award of the bowler's earns points
        bool more = true;
        for (int part = 1; part <= 3 && more; ++part) {
          if (printed) FormNewPage();
          printed = true;
          more = PrintWibcBowlerApplication(earned, id, part, league, sport);
        }
      }
      const bool omit = (r.Get(rules::LeagueFlags3) & kOmitPreviousBit) != 0;
      for (int i = 0; i < count; ++i) {
        const TAwardItem& item = earned.Items[static_cast<std::size_t>(i)];
        if (AwardCategory(item) != 3 || !HighScoreCode(item.Get(award_item::Kind))) continue;
        if (omit && item.Get(award_item::PreviouslyEarned) != 0) continue;
        if (printed) FormNewPage();
        printed = true;
        highScore(2, item, pageLength, true, includeLeagueInfo, sources);
      }
    }
  }
  e.PrnCloseReport(false, preview, 2);
  ResetFormParagraphStyle();
}

}  // namespace

void PrintWibcAwardApplications(bool preview, bool filled, bool includeLeagueInfo, float pageLength,
                                const TAwardApplicationSources& sources) {
  WibcAwardApplications(preview, filled, includeLeagueInfo, pageLength, sources, false);
}

void PrintWibcSportAwardApplications(bool preview, bool filled, bool includeLeagueInfo,
                                     float pageLength, const TAwardApplicationSources& sources) {
  WibcAwardApplications(preview, filled, includeLeagueInfo, pageLength, sources, true);
}

}  // namespace nrx

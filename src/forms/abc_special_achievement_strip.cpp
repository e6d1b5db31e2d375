// The men's association's special-achievement strips, standard and Sport, several to a page.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "forms/award_applications.h"
#include "forms/award_forms_internal.h"
#include "forms/form_items.h"
#include "foundation/dates.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "print/engine/paint_device.h"
#include "print/engine/print_engine.h"
#include "print/engine/printed_by.h"

namespace nrx {

namespace {

constexpr const char* kTimes = "Times New Roman";
constexpr std::uint8_t kB = kFontBold;
constexpr std::uint8_t kI = kFontItalic;

using enum TFormFill;

namespace sa {
enum : std::int16_t {
  Name = 1,
  IdNumber,
  Street,
  City,
  State,
  Zip,
  DateBowled,
  NationalId,
  Average,
  GameCount,
  Age,
  Game1,
  Game2,
  Game3,
  Total,
  Secretary,
  SecretaryStreet,
  SecretaryCity,
  SecretaryState,
  SecretaryZip,
  Center,
  Certification,
  League,
  Sanction,
  Phone,
};
constexpr TFormField F(std::int16_t code) {
  return {0, code};
}
}  // namespace sa

class TStripValues : public IFormValues {
 public:
  TStripValues(const TBowlerRec& b, const TBowlerRec& secretary, const TAwardItem& e)
      : b_(b), secretary_(secretary), entry_(e) {}
  std::string FormValue(int code) const override {
    // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
    NRX_GCC12_STRING_COPY_BEGIN;
    const auto plain = [](long v) { return " " + std::to_string(v); };
    NRX_GCC12_STRING_COPY_END;
    switch (code) {
      case sa::Name: {
        std::string name =
            " " + TrimText(b_.Get(bowler::LastName)) + ",  " + TrimText(b_.Get(bowler::FirstName));
        const std::string middle = TrimText(b_.Get(bowler::MiddleInitial));
        if (!middle.empty()) name += "  " + middle + ".";
        return name;
      }
      case sa::IdNumber:
        return " " + FormatIdNumber(b_.Get(bowler::IdNumber));
      case sa::Street:
        return " " + b_.Get(bowler::Street);
      case sa::City:
        return " " + b_.Get(bowler::City);
      case sa::State:
        return " " + b_.Get(bowler::State);
      case sa::Zip:
        return " " + b_.Get(bowler::Zip);
      case sa::DateBowled: {
        const std::int32_t day = WeekDay(entry_.Get(award_item::Week));
        return day > 0 ? " " + FormatShortDate(day) : std::string();
      }
      case sa::NationalId:
        return Padded(b_.Get(bowler::NationalID1), 5) + "-" +
               Padded(b_.Get(bowler::NationalID2), 7);
      case sa::Average:
        return plain(entry_.Get(award_item::Average));
      case sa::GameCount:
        return plain(GamesEnteringWeek(b_));
      case sa::Age:
        return entry_.Get(award_item::Age) == 0 ? std::string()
                                                : plain(entry_.Get(award_item::Age));
      case sa::Game1:
      case sa::Game2:
      case sa::Game3:
        return plain(Games(entry_, static_cast<std::size_t>(code - sa::Game1)));
      case sa::Total:
        return plain(Games(entry_, 0) + Games(entry_, 1) + Games(entry_, 2));
      case sa::Secretary:
        return " " + TrimText(secretary_.Get(bowler::FirstName)) + " " +
               TrimText(secretary_.Get(bowler::LastName));
      case sa::SecretaryStreet:
        return " " + secretary_.Get(bowler::Street);
      case sa::SecretaryCity:
        return " " + secretary_.Get(bowler::City);
      case sa::SecretaryState:
        return " " + secretary_.Get(bowler::State);
      case sa::SecretaryZip:
        return " " + secretary_.Get(bowler::Zip);
      case sa::Center:
        return " " + OpenLeague().Rules.Get(rules::CenterName);
      case sa::Certification:
        return " " + OpenLeague().Rules.Get(rules::LaneCertification);
      case sa::League:
        return " " + OpenLeague().Rules.Get(rules::LeagueName);
      case sa::Phone:
        return " " + b_.Get(bowler::Phone);
      case sa::Sanction:
        return " " + OpenLeague().Rules.Get(rules::MenSanctionNumber);
      default:
        return "";
    }
  }

 private:
  const TBowlerRec& b_;
  const TBowlerRec& secretary_;
  const TAwardItem& entry_;
};

constexpr TFormItem Label(float x, float y, const char* text, std::int16_t size = 10) {
  return FText(x, y, text, size, kB, kBlack, kTimes);
}
// Up to 0.055 above the rows of the paper form, so that the last row clears the values on the
// rules below it.
constexpr float kRows[] = {1.665f, 1.8f, 1.935f, 2.07f, 2.205f};
constexpr float kSportRows[] = {2.75f, 2.91f, 3.07f, 3.23f, 3.39f};
constexpr float kColumns[] = {0.5f, 3.5f, 6.0f};
constexpr const char* kChoiceLabels[3][5] = {
    {"200 Game if average is 140 or less", "225 Game if average is 150 or less",
     "250 Game if average is 170 or less", "600 Series if average is 160 or less", "700 Series"},
    {"100 pins over average-game", "150 pins over average-series", "Sr. 75 pins over average-game",
     "Sr. 125 pins over average-series", ""},
    {"Triplicate", "All Spare Game", "Dutch 200", "Big 4 Split", "7-10 Split"}};
constexpr const char* kSportChoiceLabels[3][5] = {
    {"200 Game if average is 140 or less", "225 Game if average is 150 or less",
     "250 Game if average is 170 or less", "600 Series if average is 160 or less",
     "700 Series-Sport"},
    {"100 pins over average-game-Sport", "150 pins over average-series",
     "Sr. 75 pins over average-game", "Sr. 125 pins over average-series",
     "210 Average(or higher) Sport"},
    {"Triplicate", "All Spare Game", "Dutch 200", "Big 4 Split", "7-10 Split"}};

// Award code -> (column, row) of the strip's choice, from 0.
struct TChoiceAt {
  char Code;
  int Column, Row;
};
constexpr TChoiceAt kChoiceMarks[] = {
    {'9', 0, 0}, {':', 0, 1}, {';', 0, 2}, {'<', 0, 3}, {'@', 0, 4}, {'D', 1, 0}, {'F', 1, 1},
    {'C', 1, 2}, {'E', 1, 3}, {'G', 2, 0}, {'J', 2, 1}, {'K', 2, 2}, {'I', 2, 3}, {'L', 2, 4}};

// Where a strip's closing lines stand: the secretary's three rows of rules with their
// captions, the mailing band's box and text, and the form number.
struct TClosingRows {
  float Rules[3], Captions[3];
  float Box, Band;
  const char* FormNumber;
  float FormNumberY;
};
// The secretary's block, the mailing band and the form number that close both strips.
constexpr std::array<TFormItem, 21> ClosingLines(const TClosingRows& r) {
  return {
      FRuleField(0, r.Rules[0], 3.6f, sa::F(sa::Secretary), Filled),
      FText(0, r.Captions[0], "Secretary Signature", 6, 0, kBlack, kTimes),
      FRuleField(3.7f, r.Rules[0], 2.2f, sa::F(sa::Center), Filled),
      FText(3.7f, r.Captions[0], "Name of Center", 6, 0, kBlack, kTimes),
      FRuleField(6.0f, r.Rules[0], 1.95f, sa::F(sa::Certification), Filled),
      FText(6.0f, r.Captions[0], "Certification #", 6, 0, kBlack, kTimes),
      FRuleField(0, r.Rules[1], 3.6f, sa::F(sa::SecretaryStreet), Filled),
      FText(0, r.Captions[1], "Street Address", 6, 0, kBlack, kTimes),
      FRuleField(3.7f, r.Rules[1], 4.25f, sa::F(sa::League), Filled),
      FText(3.7f, r.Captions[1], "Name of League/Tournament", 6, 0, kBlack, kTimes),
      FRuleField(0, r.Rules[2], 3.1f, sa::F(sa::SecretaryCity), Filled),
      FText(0, r.Captions[2], "City", 6, 0, kBlack, kTimes),
      FRuleField(3.1f, r.Rules[2], 1.25f, sa::F(sa::SecretaryState), Filled),
      FText(3.1f, r.Captions[2], "State/Prov", 6, 0, kBlack, kTimes),
      FRuleField(4.35f, r.Rules[2], 1.05f, sa::F(sa::SecretaryZip), Filled),
      FText(4.35f, r.Captions[2], "ZIP Code", 6, 0, kBlack, kTimes),
      FRuleField(6.0f, r.Rules[2], 1.95f, sa::F(sa::Sanction), Filled),
      FText(6.0f, r.Captions[2], "ABC Sanction Number", 6, 0, kBlack, kTimes),
      // A bold sans face of a size that keeps the line inside its box.
      FBox(1.4f, r.Box, 4.5f, 0.16f, kBlack, 0.002f),
      FCentre(1.4f, r.Band, 4.5f,
              "Mail application within 20 days to your local Bowling Association", 9, kB, kWhite),
      FText(0, r.FormNumberY, r.FormNumber, 6, 0, kBlack, kTimes),
  };
}

constexpr TFormItem kStrip[] = {
    Label(0, 0.26f, "Name "),
    FRuleField(0.38f, 0.23f, 3.52f, sa::F(sa::Name), Filled),
    Label(4.0f, 0.26f, "Social Security # "),
    FRuleField(5.0f, 0.23f, 2.95f, sa::F(sa::IdNumber), Filled),
    Label(0, 0.44f, "Street "),
    FRuleField(0.38f, 0.41f, 5.76f, sa::F(sa::Street), Filled),
    Label(6.4f, 0.44f, "Apt # "),
    FHLine(6.8f, 0.58f, 1.2f),
    Label(0, 0.62f, "City "),
    FRuleField(0.3f, 0.59f, 3.6f, sa::F(sa::City), Filled),
    Label(4.0f, 0.62f, "State "),
    FRuleField(4.32f, 0.59f, 1.46f, sa::F(sa::State), Filled),
    Label(5.9f, 0.62f, "Zip Code "),
    FRuleField(6.48f, 0.59f, 1.47f, sa::F(sa::Zip), Filled),
    Label(0, 0.8f, "Date Bowled "),
    FRuleField(0.78f, 0.77f, 2.82f, sa::F(sa::DateBowled), Filled),
    Label(4.5f, 0.8f, "National ID #"),
    FBoxes(5.42f, 0.79f, "XXXXX-XXXXXXX", "", sa::F(sa::NationalId), Filled),
    Label(0, 0.98f, "Average"),
    FRuleField(0.48f, 0.95f, 0.9f, sa::F(sa::Average), Filled),
    Label(1.5f, 0.98f, "#of Games"),
    FRuleField(2.11f, 0.95f, 0.9f, sa::F(sa::GameCount), Filled),
    Label(3.1f, 0.98f, "Age"),
    FRuleField(3.32f, 0.95f, 0.9f, sa::F(sa::Age), Filled),
    Label(0, 1.16f, "Game 1"),
    FRuleField(0.48f, 1.13f, 0.85f, sa::F(sa::Game1), Filled),  // clear of its label
    Label(1.42f, 1.16f, "Game 2"),
    FRuleField(1.88f, 1.13f, 0.9f, sa::F(sa::Game2), Filled),
    Label(2.9f, 1.16f, "Game 3"),
    FRuleField(3.36f, 1.13f, 0.9f, sa::F(sa::Game3), Filled),
    Label(4.31f, 1.16f, "Total"),
    FRuleField(4.64f, 1.13f, 0.85f, sa::F(sa::Total), Filled),
    Label(0, 1.35f,
          "Check one: Scratch Score Only. See Awards Section of Playing Rules for Eligibility."),
    FBox(0, 1.52f, 7.9f, 0.16f, RGB(226, 226, 226), 1.0f / 300.0f, RGB(226, 226, 226)),
    Label(0.15f, 1.51f,
          "* Member is eligible once per season. See Center Section of Playing Rules Book"),
};

// The Sport set's strip: the bowler block lower, a day phone, and its own closing lines.
constexpr TFormItem kSportStrip[] = {
    Label(0, 0.58f, "Name "),
    FRuleField(0.38f, 0.53f, 3.52f, sa::F(sa::Name), Filled),
    Label(4.0f, 0.58f, "Social Security # "),
    FRuleField(5.0f, 0.52f, 2.95f, sa::F(sa::IdNumber), Filled),
    Label(0, 0.8f, "Street "),
    FRuleField(0.38f, 0.77f, 5.76f, sa::F(sa::Street), Filled),
    Label(6.4f, 0.8f, "Apt # "),
    FHLine(6.8f, 0.94f, 1.2f),
    Label(0, 1.02f, "City "),
    FRuleField(0.3f, 0.99f, 3.6f, sa::F(sa::City), Filled),
    Label(4.0f, 1.02f, "State "),
    FRuleField(4.32f, 0.99f, 1.46f, sa::F(sa::State), Filled),
    Label(5.9f, 1.02f, "Zip Code "),
    FRuleField(6.48f, 0.99f, 1.47f, sa::F(sa::Zip), Filled),
    Label(0, 1.24f, "Date Bowled "),
    FRuleField(0.78f, 1.21f, 2.82f, sa::F(sa::DateBowled), Filled),
    Label(4.5f, 1.24f, "National ID #"),
    FBoxes(5.42f, 1.21f, "XXXXX-XXXXXXX", "", sa::F(sa::NationalId), Filled),
    Label(4.5f, 1.68f, "Day Phone"),
    FRuleField(5.22f, 1.65f, 2.73f, sa::F(sa::Phone), Filled),
    FText(0, 4.65f, "Sport Awards are issued to members participating in \"Sport\" competition.",
          10, 0, kBlack, kTimes),
    FText(4.3f, 4.65f, " Verification will depend on compliance to Sport Bowling rules.", 10, 0,
          kBlack, kTimes),
    Label(0, 1.68f, "Average"),
    FRuleField(0.49f, 1.65f, 0.9f, sa::F(sa::Average), Filled),
    Label(1.5f, 1.68f, "#of Games"),
    FRuleField(2.13f, 1.65f, 0.9f, sa::F(sa::GameCount), Filled),
    Label(3.1f, 1.68f, "Age"),
    FRuleField(3.33f, 1.65f, 0.9f, sa::F(sa::Age), Filled),
    Label(0, 1.96f, "Game 1"),
    FRuleField(0.48f, 1.93f, 0.85f, sa::F(sa::Game1), Filled),  // clear of its label
    Label(1.42f, 1.96f, "Game 2"),
    FRuleField(1.89f, 1.93f, 0.9f, sa::F(sa::Game2), Filled),
    Label(2.9f, 1.96f, "Game 3"),
    FRuleField(3.36f, 1.93f, 0.9f, sa::F(sa::Game3), Filled),
    Label(4.31f, 1.96f, "Total"),
    FRuleField(4.64f, 1.93f, 0.85f, sa::F(sa::Total), Filled),
    Label(0, 2.25f,
          "Check one: Scratch Score Only. See Awards Section of Playing Rules for Eligibility."),
    FBox(0, 2.52f, 7.9f, 0.16f, RGB(226, 226, 226), 1.0f / 300.0f, RGB(226, 226, 226)),
    Label(0.15f, 2.51f,
          "* Member is eligible once per season. See Center Section of Playing Rules Book"),
};
constexpr auto kStripClosing =
    ClosingLines({{2.35f, 2.6f, 2.85f}, {2.5f, 2.75f, 3.0f}, 3.12f, 3.1f, "003-SPECACHAPP", 3.15f});
constexpr auto kSportStripClosing = ClosingLines(
    {{3.55f, 3.8f, 4.05f}, {3.7f, 3.95f, 4.2f}, 4.42f, 4.4f, "003-SBSPECACHAPP", 4.85f});

// The Sport strip's notes go below its closing lines, where the paper form's positions
// would print over its choices.
void SpecialAchievementStrip(const TAwardItems& earned, int index, int slot, bool filled,
                             bool sport) {
  // Every position of the list can hold an award; a blank strip needs none.
  const bool listed = index >= 0 && index < std::min<int>(earned.Count, kAwardItemCapacity);
  if (filled && !listed) return;
  static const TAwardItem kNoAward{};
  const TAwardItem& entry = listed ? earned.Items[static_cast<std::size_t>(index)] : kNoAward;
  const float top = static_cast<float>(slot - 1) * (sport ? 5.0f : 3.35f) + 0.005f;
  TPrintEngine& e = PrintEngine();
  const TFormContext heading{false, false, top, nullptr};
  if (sport) {
    DrawFormItem(FPicture(0.05f, 0, 0.6f, "SportBowling.bmp"), heading);
    DrawFormItem(FText(1.35f, 0.15f, "ABC SPECIAL ACHIEVEMENT SPORT AWARDS APPLICATIONS", 14, kB,
                       kBlack, kTimes),
                 heading);
  } else {
    DrawFormItem(
        FText(0.05f, 0, "ABC SPECIAL ACHIEVEMENT AWARDS APPLICATIONS --", 12, kB, kBlack, kTimes),
        heading);
    DrawFormItem(FText(-1.0f, 0.03f, " Complete separate application for each award.", 10, kB | kI,
                       kBlack, kTimes),
                 heading);
  }

  TBowlerRec b, secretary;
  ClearBowler(b);
  ClearBowler(secretary);
  if (filled) {
    if (read_any_bowler(entry.Get(award_item::Bowler), b) != 0) ClearBowler(b);
    const std::int16_t secretaryId = OpenLeague().Rules.Get(rules::SecretaryID);
    if (secretaryId > 0 && read_any_bowler(secretaryId, secretary) != 0) ClearBowler(secretary);
  }
  const TStripValues values(b, secretary, entry);
  const TFormContext c{filled, false, top, &values};
  if (sport) {
    DrawFormItems(kSportStrip, c);
    DrawFormItems(kSportStripClosing, c);
  } else {
    DrawFormItems(kStrip, c);
    DrawFormItems(kStripClosing, c);
  }
  PrnPrintedBy(e, 6.3f * e.FormScale, (top + (sport ? 1.97f : 1.07f)) * e.FormScale);
  const float* rows = sport ? kSportRows : kRows;
  const auto& labels = sport ? kSportChoiceLabels : kChoiceLabels;
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 5; ++row) {
      const char* label = labels[col][row];
      if (*label == '\0') continue;
      const float x = kColumns[col], y = rows[row];
      if (col < 2) DrawFormItem(FText(x, y, "*", 8, 0, kBlack, kTimes), c);
      DrawFormItem(FGlyph(x + 0.08f, y, ";", 7), c);
      DrawFormItem(FText(x + 0.25f, y, label, 8, 0, kBlack, kTimes), c);
    }
  if (!filled) return;
  // On the standard strip, in the free fifth row of the middle column of awards: the
  // secretary's city and state rule lies under 2.85.
  if (entry.Get(award_item::PreviouslyEarned) != 0)
    DrawFormItem(sport ? FText(1.5f, 4.85f, ">>>----> This award was previously issued! <----<<<",
                               8, 0, kRed)
                       : FText(3.45f, 2.19f, ">>>----> This award was previously issued! <----<<<",
                               7, 0, kRed),
                 c);
  const int code = entry.Get(award_item::Kind);
  const auto mark = std::find_if(std::begin(kChoiceMarks), std::end(kChoiceMarks),
                                 [&](const TChoiceAt& m) { return m.Code == code; });
  if (mark == std::end(kChoiceMarks)) {
    DrawFormItem(
        FText(sport ? 4.5f : 2.0f, sport ? 4.85f : 2.26f,
              (">>>----> Undefined award code: " + std::to_string(code)).c_str(), 8, 0, kRed),
        c);
    return;
  }
  DrawFormItem(FGlyph(kColumns[mark->Column] + 0.075f, rows[mark->Row] - 0.02f, "M", 9, kFormMarks,
                      kFormDataColour),
               c);
}

}  // namespace

void DrawAbcSpecialAchievementApplication(const TAwardItems& earned, int index, int slot,
                                          bool filled) {
  SpecialAchievementStrip(earned, index, slot, filled, false);
}

void DrawAbcSportSpecialAchievementApplication(const TAwardItems& earned, int index, int slot,
                                               bool filled) {
  SpecialAchievementStrip(earned, index, slot, filled, true);
}

}  // namespace nrx

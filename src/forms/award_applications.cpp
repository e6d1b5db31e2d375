#include "forms/award_applications.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "awards/award_kinds.h"
#include "forms/award_forms_internal.h"
#include "forms/form_items.h"
#include "foundation/dates.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "print/engine/paint_device.h"
#include "print/engine/print_engine.h"
#include "print/engine/printed_by.h"
#include "sanctions/form_fields.h"
#include "scoring/player_record.h"

namespace nrx {

std::string Padded(long value, int width, char fill) {
  std::string digits = std::to_string(value < 0 ? 0 : value);
  if (static_cast<int>(digits.size()) < width)
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), fill);
  return digits;
}

std::string MonthDayYear(std::int32_t day) {
  if (day <= 0) return "";
  const auto ymd = DayNumberToDate(day);
  return Padded(static_cast<unsigned>(ymd.month()), 2) +
         Padded(static_cast<unsigned>(ymd.day()), 2) + Padded(static_cast<int>(ymd.year()), 4);
}

std::int32_t WeekDay(int week) {
  const auto& weeks = OpenLeague().Weeks;
  if (week < 0 || week >= static_cast<int>(weeks.size())) return 0;
  return weeks[static_cast<std::size_t>(week)].Get(week::WeekDate);
}

const TAwardItems& EarnedAwards(const TAwardApplicationSources& s) {
  return s.Earned ? *s.Earned : Awards().AwardItems;
}

TAwardPrintList& PrintListOf(const TAwardApplicationSources& s) {
  return s.List ? *s.List : AwardPrintList();
}

void StartAwardApplicationReport(std::string_view title, float pageLength) {
  TPrintEngine& e = PrintEngine();
  e.PrnPrepareRecording();
  e.ResetPageHeaderTexts();
  e.PrnResetColumns();
  e.PrnStartReport(true, true, title, pageLength, 8.5f, "", "", 0,
                   (OpenLeague().Rules.Get(rules::PrintBlack) & kBlackInkBit) == 0, false, 0, false,
                   3, false, true);
  // The forms fill their pages themselves: no heading, no note, no footer on any page.
  e.HeaderOptions = 0;
}

namespace {

constexpr std::uint16_t kOmitPreviousBit = 0x0200;  // of the word at 848 (byte 849 bit 1)
constexpr float kThin = 2.0f / 300.0f;
constexpr float kHeavy = 5.0f / 300.0f;
constexpr const char* kTimes = "Times New Roman";
constexpr std::uint8_t kB = kFontBold;
constexpr std::uint8_t kI = kFontItalic;

std::string Digits(std::string_view text) {
  std::string d;
  for (char c : text)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

int Games(const TAwardItem& entry, std::size_t g) {
  return entry.Get(award_item::Games[g]);
}

// ---- The high-score application.

namespace hs {
enum : std::int16_t {
  NationalId = 1,
  Ssn,
  LastName,
  FirstName,
  Middle,
  Street,
  City,
  State,
  Zip,
  Phone,
  Email,
  Birth,
  DateBowled,
  Game1,
  Game2,
  Game3,
  Series,
  Average,
  GameCount,
  Lane1,
  Lane2,
  AssocName,
  AssocNumber,
  LeagueNumber,
};
constexpr TFormField F(std::int16_t code) {
  return {0, code};
}
}  // namespace hs

// The games in the bowler's average entering the week, as the award's average is.
int GamesEnteringWeek(const TBowlerRec& b) {
  return b.Get(bowler::InBlock(0, bowler_block::Games));
}

class THighScoreValues : public IFormValues {
 public:
  THighScoreValues(const TAwardFormRec& r, const TAwardItem& e, int kind, int gamesEntering)
      : rec_(r), entry_(e), kind_(kind), gamesEntering_(gamesEntering) {}
  std::string FormValue(int code) const override {
    const auto games = [&](std::size_t g) { return Padded(Games(entry_, g), 3, ' '); };
    switch (code) {
      case hs::NationalId:
        return Padded(rec_.Get(player::NationalId1), 5) + "-" +
               Padded(rec_.Get(player::NationalId2), 7);
      case hs::Ssn:
        return rec_.Get(player::SocialSecurityNumber);
      case hs::LastName:
        return Upper(rec_.Get(player::LastName));
      case hs::FirstName:
        return Upper(rec_.Get(player::FirstName));
      case hs::Middle:
        return Upper(rec_.Get(player::MiddleInitial));
      case hs::Street:
        return rec_.Get(player::Address);
      case hs::City:
        return rec_.Get(player::City);
      case hs::State:
        return rec_.Get(player::State);
      case hs::Zip:
        return rec_.Get(player::Zip);
      case hs::Phone:
        return Digits(rec_.Get(player::Phone));
      case hs::Email:
        return rec_.Get(player::Email);
      case hs::Birth:
        return MonthDayYear(static_cast<std::int32_t>(rec_.Get(player::Birthday)));
      case hs::DateBowled:
        return MonthDayYear(WeekDay(entry_.Get(award_item::Week)));
      case hs::Game1:
      case hs::Game2:
      case hs::Game3:
        return games(static_cast<std::size_t>(code - hs::Game1));
      case hs::Series:
        return Padded(Games(entry_, 0) + Games(entry_, 1) + Games(entry_, 2), 3, ' ');
      // The award's average and games entering the night it was bowled, as the strips
      // print them, not those after it.
      case hs::Average:
        return Padded(entry_.Get(award_item::Average), 3, ' ');
      case hs::GameCount:
        return Padded(gamesEntering_, 3, ' ');
      case hs::Lane1:
        return rec_.Get(award_form::FirstLane);
      case hs::Lane2:
        return rec_.Get(award_form::SecondLane);
      case hs::AssocName:
        return GetFormFieldText(8 + kind_, 1);
      case hs::AssocNumber:
        return GetFormFieldText(8 + kind_, 9 + kind_);
      case hs::LeagueNumber:
        return GetFormFieldText(1, 9 + kind_);
      default:
        return "";
    }
  }

 private:
  const TAwardFormRec& rec_;
  const TAwardItem& entry_;
  int kind_;
  int gamesEntering_;
};

using enum TFormFill;

// The common form: bands, the league and bowler blocks, the scores and the signatures.
constexpr TFormItem kHighScoreForm[] = {
    // League block.
    FText(0.25f, 1.28f, "Name of", 8),
    FText(0.25f, 1.41f, "Association:", 8),
    FText(1.6f, 1.54f, "(Where score was bowled)", 6),
    FRuleField(1.0f, 1.37f, 4.6f, hs::F(hs::AssocName), League),
    FText(0.25f, 1.63f, "Name of Bowling", 8),
    FText(0.25f, 1.77f, "Center:", 8),
    FRuleField(1.2f, 1.72f, 4.4f, {4, 1}, League),
    FText(0.25f, 2.01f, "Name of League", 8),
    FText(0.25f, 2.14f, "or Tournament:", 8),
    FRuleField(1.1f, 2.1f, 4.5f, {1, 1}, League),
    FPara(6.0f, 1.31f, 0.65f, "Association Number", 8, kB),
    FBoxes(6.75f, 1.31f, "5", "", hs::F(hs::AssocNumber), League),
    FPara(5.75f, 1.65f, 0.7f, "Certification Number", 8, kB),
    FBoxes(6.55f, 1.65f, "6", "", {4, 15}, League),
    FPara(5.9f, 1.98f, 0.6f, "Lge/Tourn. Number", 8, kB),
    FBoxes(6.55f, 1.98f, "6", "", hs::F(hs::LeagueNumber), League),
    FBox(0, 2.3f, 7.9f, 0.1f, kBlack),
    // Bowler block.
    FBoxes(0.25f, 2.42f, "XXXXX-XXXXXXX", "", hs::F(hs::NationalId), Filled),
    FText(0.96f, 2.7f, "BOWLER'S I.D. #", 6),
    FBoxes(3.95f, 2.42f, "XXX-XX-XXXX", "", hs::F(hs::Ssn), Filled),
    FText(3.96f, 2.7f, "Social Security Number", 6),
    FBoxes(0.25f, 2.82f, "18", "Last Name", hs::F(hs::LastName)),
    FBoxes(4.25f, 2.82f, "14", "First Name", hs::F(hs::FirstName)),
    FBoxes(7.4f, 2.82f, "1", "MI", hs::F(hs::Middle)),
    FBoxes(0.25f, 3.26f, "29", "Street Number                   Street Name", hs::F(hs::Street)),
    FBoxes(6.6f, 3.26f, "4", "Apt. No."),
    FBoxes(0.25f, 3.68f, "16", "City", hs::F(hs::City)),
    FBoxes(3.6f, 3.68f, "2", "State", hs::F(hs::State)),
    FBoxes(4.15f, 3.68f, "7", "Zip Code", hs::F(hs::Zip)),
    FPara(0.25f, 4.15f, 0.45f, "Daytime Number", 7, kB),
    FPara(5.5f, 4.15f, 0.4f, "Date of Birth", 7, kB),
    FBox(0, 4.56f, 7.9f, 0.1f, kBlack),
    // Scores.
    FText(0.25f, 4.71f, "Date Bowled", 7, kB),
    FBoxes(0.25f, 4.84f, "XX XX XXXX", "Month\\Day\\Year (i.e. 2000)", hs::F(hs::DateBowled),
           Filled),
    FBoxes(2.5f, 4.84f, "XXX", "\\b1st Game", hs::F(hs::Game1), Filled),
    FBoxes(3.25f, 4.84f, "XXX", "\\b2nd Game", hs::F(hs::Game2), Filled),
    FBoxes(4.0f, 4.84f, "XXX", "\\b3rd Game", hs::F(hs::Game3), Filled),
    FBoxes(4.95f, 4.84f, "XXX", "\\bSeries Total", hs::F(hs::Series), Filled),
    FBoxes(6.0f, 4.84f, "XXX", "\\bAverage", hs::F(hs::Average), Filled),
    FBoxes(6.9f, 4.84f, "XXX", "\\bNo. of Games", hs::F(hs::GameCount), Filled),
    FHLine(0.25f, 5.3f, 2.0f),
    FText(0.25f, 5.42f, "Make of Ball", 6),
    FHLine(2.5f, 5.3f, 2.8f),
    FText(2.65f, 5.42f, "Serial Number (if legible)", 6),
    FPara(5.72f, 5.3f, 0.5f, "Bowled on Lanes", 8, kB),
    FText(6.82f, 5.4f, "and", 8),
    FBoxes(6.31f, 5.3f, "2", "", hs::F(hs::Lane1), Filled),
    FBoxes(7.11f, 5.3f, "2", "", hs::F(hs::Lane2), Filled),
    FText(0.25f, 5.64f, "Member of", 6),
    FText(0.85f, 5.74f, "Bowling Association", 6),
    FRuleField(0.7f, 5.57f, 4.61f, hs::F(hs::AssocName), Filled),
    FPara(6.0f, 5.6f, 0.65f, "Association Number", 8, kB),
    FBoxes(6.75f, 5.6f, "5", "", hs::F(hs::AssocNumber), League),
    FBox(0, 5.9f, 7.9f, 0.45f, kBlack),
    // Rules, the secretary and the local association.
    FBox(0, 8.2f, 7.9f, 0.07f, kBlack),
    FText(0.25f, 8.27f, "Were all rules observed when score was bowled?", 9, kB),
    FCircle(4.3f, 8.24f, 10, "Yes"),
    FCircle(4.9f, 8.24f, 10, "No"),
    FHLine(0.25f, 8.57f, 6.61f),
    FText(0.25f, 8.45f, "LGE/TOURN. SECY. NAME", 8),
    FText(1.7f, 8.59f, "Signature", 7),
    FText(4.7f, 8.59f, "Print Name", 7),
    FBox(0, 8.7f, 7.9f, 0.37f, kBlack),
    FCentre(0, 8.72f, 7.9f,
            "THIS PORTION TO BE COMPLETED AND SIGNED BY SECRETARY OF LOCAL BOWLING ASSOCIATION.",
            10, kB, kWhite),
    FCentre(0, 8.875f, 7.9f, "IF NOT, PROCESSING OF CLAIM MAY BE DELAYED.", 10, kB, kWhite),
    FCircle(4.3f, 9.1f, 10, "Yes"),
    FCircle(4.9f, 9.1f, 10, "No"),
    FText(0.25f, 9.3f, "League or Tournament is Sanctioned?", 10),
    FCircle(4.3f, 9.27f, 10, "Yes"),
    FCircle(4.9f, 9.27f, 10, "No"),
    FText(0.25f, 9.46f,
          "Please Explain any rules violations on a separate sheet of paper and attach to form.",
          10, kB),
    FValue(4.5f, 9.7f, hs::F(hs::AssocName), League, 8, 0, 1.45f),
    FText(6.0f, 9.72f, "Assn. No.", 8),
    FBoxes(6.6f, 9.7f, "5", "", hs::F(hs::AssocNumber), League, 0.2f, 10, 6, 0.22f),
    FHLine(0.1f, 9.85f, 6.4f),
    FText(0.1f, 9.9f, "Signature of Association Secretary or Representative", 5),
    FText(2.3f, 9.9f, "Print Secretary or Representative Name", 5),
    FText(4.7f, 9.9f, "Bowling Association", 5),
};

// What the standard and the Sport set's common forms do not share.
constexpr TFormItem kStandardFormOnly[] = {
    FBoxes(0.65f, 4.15f, "XXX XXX XXXX", "Area Code\\Phone Number", hs::F(hs::Phone)),
    FRuleField(3.1f, 4.26f, 2.3f, hs::F(hs::Email), Filled),
    FText(3.3f, 4.43f, "E-Mail Address", 6),
    FBoxes(5.93f, 4.15f, "XX XX XXXX", "Month\\Day\\Year ", hs::F(hs::Birth), Filled),
    FCentre(0.25f, 5.92f, 7.9f, "AWARD CHOICE", 10, kB, kWhite),
};
constexpr TFormItem kSportFormOnly[] = {
    FBoxes(0.65f, 4.15f, "XXX XXXXXXX", "Area Code\\Phone Number", hs::F(hs::Phone)),
    FRuleField(2.9f, 4.26f, 2.5f, hs::F(hs::Email), Filled),
    FText(3.1f, 4.43f, "E-Mail Address", 6),
    FBoxes(5.93f, 4.15f, "XX XX XXXX", "Month\\Day\\Year (i.e. 2000) ", hs::F(hs::Birth), Filled),
    FCentre(0.25f, 5.92f, 7.9f, "SPORT AWARD CHOICE", 10, kB, kWhite),
};

constexpr TFormItem kGenderCircles[] = {
    FCircle(6.75f, 2.35f, 14),
    FText(6.98f, 2.43f, "Male", 8),
    FCircle(6.75f, 2.55f, 14),
    FText(6.98f, 2.63f, "Female", 8),
};

// The bowler's verification line, by association.
constexpr TFormItem kAbcVerification[] = {
    FText(0.15f, 7.86f, "I verify that the spelling of my name", 8, kB),
    FText(0.15f, 7.97f, "and choice of award/ring size are correct", 8, kB),
    FHLine(2.5f, 8.1f, 2.8f),
    FText(3.49f, 8.12f, "Signature of Bowler", 5),
};
constexpr TFormItem kAbcSportVerification[] = {
    FText(0.15f, 7.86f, "I verify that the spelling of my name", 8, kB),
    FText(0.15f, 7.97f, "and choice of award/ring size are correct", 8, kB),
    FHLine(2.5f, 8.1f, 5.15f),
    FText(4.49f, 8.12f, "Signature of Bowler", 5),
};

// The men's association's award-choice section.
// The men's association's logo, title, ring notes and membership question.
constexpr TFormItem kAbcChoices[] = {
    FPicture(0.1f, 0.1f, 0.8f, "ABC_logoegl.BMP", 0.7f),
    FText(1.95f, 0.33f, "AWARD APPLICATION FOR : 300,299,298,900,800 and 11-in-a-Row.", 12, kB,
          kWhite),
    FPara(0.05f, 6.08f, 7.85f,
          "Must be jeweler's ring gauge measurement for \"closed back\" ring. For small sizes, "
          "entire ring may be reduced proportionally. All award rings are available for purchase "
          "in gold. Middle initial is not engraved. Please enter award ring size in decimal "
          "format (i.e., 12\xBD = 12.50). Sizes available: 4-18.",
          7, kB, kWhite),
    FText(0.25f, 9.13f, "Bowler is a member of ABC?", 10),
    FText(6.75f, 9.55f, "Revised 02/02", 8),
};

// The choices of the standard set.
constexpr TFormItem kAbcStandardChoices[] = {
    // Wider than the paper form's 1.5 so that it ends above the first row of circles.
    FPara(0.25f, 6.35f, 1.9f,
          "Send pricing and order information on upgrading my award to a gold ring, or a Golden "
          "Siladium@ ring. Ring purchases are available in small, convenient monthly payments.",
          6, 0, kRed),
    FPara(2.25f, 6.4f, 0.65f, "AWARD 1 RING SIZE", 8, kB),
    FBoxes(2.9f, 6.4f, "XX.XX (XXX)", " \\ \\SCORE"),
    FPara(5.05f, 6.4f, 0.65f, "AWARD 2 RING SIZE", 8, kB),
    FBoxes(5.75f, 6.4f, "XX.XX (XXX)", " \\ \\SCORE"),
    FText(6.6f, 6.82f, "In lieu of award, donate cost", 6, kI),
    FText(6.6f, 6.91f, "of award to:", 6, kI),
    FCircle(0.25f, 6.8f, 11, "300 Upgrade Award Ring", 7, 0, kRed),
    FText(0.48f, 6.96f, "Eagle & Classic available", 5, 0, kRed),
    FCircle(1.55f, 6.8f, 11, "300 Siladium\xAE Award Ring", 7),
    FCircle(3.15f, 6.8f, 11, "300 Plaque", 7),
    FCircle(4.1f, 6.8f, 11, "300 Watch", 7),
    FCircle(0.25f, 7.0f, 11, "299 Upgrade Award Ring", 7, 0, kRed),
    FCircle(1.55f, 7.0f, 11, "299 Siladium\xAE Award Ring", 7),
    FCircle(3.15f, 7.0f, 11, "299 Plaque", 7),
    FCircle(4.1f, 7.0f, 11, "299 Watch", 7),
    FCircle(0.25f, 7.2f, 11, "298 Upgrade Award Ring", 7, 0, kRed),
    FCircle(1.55f, 7.2f, 11, "298 Siladium\xAE Award Ring", 7),
    FCircle(3.15f, 7.2f, 11, "298 Plaque", 7),
    FCircle(4.1f, 7.2f, 11, "298 Watch", 7),
    FCircle(0.25f, 7.4f, 11, "800 Upgrade Award Ring", 7, 0, kRed),
    FText(0.49f, 7.56f, "Elite & Classic available", 5, 0, kRed),
    FCircle(1.55f, 7.4f, 11, "800 Siladium\xAE Award Ring", 7),
    FCircle(3.15f, 7.4f, 11, "800 Plaque", 7),
    FCircle(4.1f, 7.4f, 11, "800 Watch", 7),
    FCircle(1.55f, 7.6f, 11, "900 Gold Award Ring", 7),
    FText(5.4f, 6.65f, "11-in-a-Row", 9),
    FText(5.4f, 6.8f, "(297 game or less)", 7),
    FText(5.4f, 6.9f, "Strikes Beginning In:", 7, kB),
    FCircle(5.4f, 7.0f, 11, "Frame One", 7),
    FCircle(5.4f, 7.2f, 11, "Frame Two", 7),
    // Narrower and smaller than the paper form's, clear of the hall-of-fame column.
    FPara(5.4f, 7.4f, 1.12f,
          "Send pricing and order information on upgrading my award to a leather jacket.", 5, 0,
          kRed),
    FCircle(5.4f, 7.65f, 11, "300 Leather Jacket", 7),
    FCircle(5.4f, 7.85f, 11, "800 Leather Jacket", 7),
    FCircle(6.55f, 7.0f, 11, "300 HF", 7),
    FCircle(7.25f, 7.0f, 11, "300 BVL", 7),
    FCircle(6.55f, 7.2f, 11, "299 HF", 7),
    FCircle(7.25f, 7.2f, 11, "299 BVL", 7),
    FCircle(6.55f, 7.4f, 11, "298 HF", 7),
    FCircle(7.25f, 7.4f, 11, "298 BVL", 7),
    FCircle(6.55f, 7.6f, 11, "800 HF", 7),
    FCircle(7.25f, 7.6f, 11, "800 BVL", 7),
    FCircle(6.55f, 7.8f, 11),
    FText(6.75f, 7.8f, "11 in-a-Row", 6),
    FText(6.75f, 7.88f, "HF", 6),
    FCircle(7.25f, 7.8f, 11),
    FText(7.45f, 7.8f, "11 in-a-Row", 6),
    FText(7.45f, 7.88f, "BVL", 6),
};

constexpr TFormItem SportChoice(float x, float y, const char* label) {
  return FCircle(x, y, 11, label, 10);
}

// The choices of the Sport set.
constexpr TFormItem kAbcSportChoices[] = {
    FText(1.05f, 0.48f, "SPORT", 12, kB),
    SportChoice(0.1f, 6.5f, "300 Game Ring ________ size"),
    SportChoice(0.1f, 6.7f, "299 Game Ring ________ size"),
    SportChoice(0.1f, 6.9f, "298 Game Ring ________ size"),
    SportChoice(0.1f, 7.1f, "800 Game Ring ________ size"),
    SportChoice(0.1f, 7.3f, "900 Game Ring ________ size"),
    SportChoice(3.2f, 6.5f, "300 Game Plaque"),
    SportChoice(3.2f, 6.7f, "299 Game Plaque"),
    SportChoice(3.2f, 6.9f, "298 Game Plaque"),
    SportChoice(3.2f, 7.1f, "800 Game Plaque"),
    SportChoice(5.5f, 6.5f, "300 Game Crystal Bowling Pin"),
    SportChoice(5.5f, 6.7f, "299 Game Crystal Bowling Pin"),
    SportChoice(5.5f, 6.9f, "298 Game Crystal Bowling Pin"),
    SportChoice(5.5f, 7.1f, "800 Game Crystal Bowling Pin"),
};

constexpr TFormItem kYabaVerification[] = {
    FText(0.15f, 7.86f, "I verify that the spelling of my name, choice of", 8, kB),
    FText(0.15f, 7.97f, "award and jacket/shirt/ring size are correct", 8, kB),
    FHLine(2.8f, 8.1f, 5.05f),
    FText(4.75f, 8.12f, "Signature of Bowler", 5),
};

// The youth association's award-choice section.
constexpr TFormItem kYabaChoices[] = {
    FText(1.55f, 0.33f,
          "AWARD APPLICATION FOR: 300, 299, 298, 11-in-a-Row, 900, 800 and 700 (girls).", 12, kB,
          kWhite),
    FPara(0.05f, 6.08f, 7.85f,
          "Must be jeweler's ring gauge measurement for \"closed back\" ring. For small sizes, "
          "entire ring may be reduced proportionately. No nicknames or abbreviations. Middle "
          "initial is not engraved. Please enter award ring size in decimal format (i.e., 12\xBD "
          "= 12.50). Series scores must be progressive to receive award.",
          7, kB, kWhite),
    FPara(0.3f, 6.4f, 1.2f,
          "Send information on upgrading my award ring to gold, payable in small convenient "
          "monthly installments",
          5),
    FText(2.4f, 6.35f, "AWARD", 11, kB),
    FText(2.4f, 6.5f, "RING SIZE", 10, kB),
    FBoxes(3.2f, 6.4f, "XX.XX", ""),
    FText(4.3f, 6.35f, "JACKET/", 11, kB),
    FText(4.3f, 6.5f, "SHIRT SIZE", 10, kB),
    FText(4.3f, 6.65f, "(Sizes M/L/XL/XXL/XXXL)", 5),
    FBoxes(5.2f, 6.4f, "XXXX", ""),
    FPara(6.1f, 6.4f, 0.7f, "Adult sizes: M=40\" L=42\" XL=44\" XXL=46\" XXXL=48\"", 5),
    FCircle(0.25f, 6.75f, 10, "300 Upgrade Award Ring"),
    FCircle(2.4f, 6.75f, 10, "300 Award Ring*"),
    FCircle(4.2f, 6.75f, 10, "Jacket \x87"),
    FCircle(5.4f, 6.75f, 10, "300 Game Plaque \xB6"),
    FCircle(0.25f, 6.95f, 10, "700 Girls' Upgrade Award Ring"),
    FCircle(2.4f, 6.95f, 10, "900 Series Award Ring*"),
    FCircle(4.2f, 6.95f, 10, "Bowling Shirt \x87"),
    FCircle(5.4f, 6.95f, 10, "900 Series Plaque \xB6"),
    FCircle(7.0f, 6.95f, 10, "299 Medal\x86"),
    FCircle(0.25f, 7.15f, 10, "800 Upgrade Award Ring"),
    FCircle(2.4f, 7.15f, 10, "800 Series Award Ring*"),
    FCircle(4.2f, 7.15f, 10, "$50 Scholarship \x87"),
    FCircle(5.4f, 7.15f, 10, "800 Series Plaque \xB6"),
    FCircle(7.0f, 7.15f, 10, "298 Medal\x86"),
    FCircle(2.4f, 7.35f, 10, "700 Series Award Ring (girls)*"),
    FCircle(5.4f, 7.35f, 10, "700 Series Plaque (girls) \xB6"),
    FCircle(7.0f, 7.35f, 10, "11-in-a-Row"),
    FText(7.2f, 7.5f, "Certificate\x86", 8),
    FPara(2.4f, 7.6f, 1.9f, "*One per career per accomplishment.", 6, kI),
    FPara(4.2f, 7.6f, 1.1f, "\x87 Choice of one per season per accomplishment.", 6, kI),
    FPara(5.4f, 7.6f, 1.4f,
          "\xB6 One per accomplishment, if not covered by other award categories. Series scores "
          "must be progressive.",
          6, kI),
    FPara(7.0f, 7.6f, 0.9f, "\x86One per season per accomplishment.", 6, kI),
    FText(0.25f, 9.13f, "Bowler is a member of YABA?", 10),
    FText(6.75f, 9.55f, "Revised 02/02", 8),
};

constexpr TFormItem kWibcVerification[] = {
    FText(0.15f, 7.86f, "I verify that the spelling of my name", 8, kB),
    FText(0.15f, 7.97f, "and choice of award/ring size are correct", 8, kB),
    FHLine(2.5f, 8.1f, 5.35f),
    FText(4.75f, 8.12f, "Signature of Bowler", 5),
};

constexpr TFormItem WibcChoice(float x, float y, const char* label) {
  return FCircle(x, y, 10, label, 8);
}

// The women's association's award-choice section.
constexpr TFormItem kWibcChoices[] = {
    FText(1.95f, 0.33f, "AWARD APPLICATION FOR : 300,299,298,900 and 800.", 12, kB, kWhite),
    FPara(0.05f, 6.08f, 7.85f,
          "Must be jeweler's ring gauge measurement for \"closed back\" ring. For small sizes, "
          "entire ring may be reduced proportionally. No nicknames or abbreviations. Middle "
          "initial is not engraved. Please enter award ring size in decimal format (i.e., 12\xBD "
          "= 12.50). Sizes available: 2-15.",
          7, kB, kWhite),
    FText(6.75f, 9.55f, "Revised 2/02", 8),
    FText(0.25f, 9.13f, "Bowler is a member of WIBC?", 10),
    FText(0.25f, 6.5f, "AWARD RING SIZE", 11, kB),
    FBoxes(1.7f, 6.4f, "XX.XX", ""),
    FText(6.7f, 6.35f, "In lieu of award, donate", 8, kI),
    FText(6.7f, 6.55f, "cost of award to:", 8, kI),
    WibcChoice(0.25f, 6.8f, "300 Fashion Ring"),
    WibcChoice(1.5f, 6.8f, "300 Contemporary Ring"),
    WibcChoice(2.95f, 6.8f, "300 Traditional Ring"),
    WibcChoice(4.2f, 6.8f, "300 Watch"),
    WibcChoice(5.2f, 6.8f, "800 Series Pin/Pendant"),
    WibcChoice(6.7f, 6.8f, "300 HF"),
    WibcChoice(7.3f, 6.8f, "300 BVL"),
    WibcChoice(0.25f, 7.0f, "299 Fashion Ring"),
    WibcChoice(1.5f, 7.0f, "299 Contemporary Ring"),
    WibcChoice(2.95f, 7.0f, "299 Traditional Ring"),
    WibcChoice(4.2f, 7.0f, "299 Watch"),
    WibcChoice(5.2f, 7.0f, "900 Series Pendant"),
    WibcChoice(6.7f, 7.0f, "299 HF"),
    WibcChoice(7.3f, 7.0f, "299 BVL"),
    WibcChoice(0.25f, 7.2f, "298 Fashion Ring"),
    WibcChoice(1.5f, 7.2f, "298 Contemporary Ring"),
    WibcChoice(2.95f, 7.2f, "298 Traditional Ring"),
    WibcChoice(4.2f, 7.2f, "298 Watch"),
    WibcChoice(5.2f, 7.2f, "Pin Points (1000)"),
    WibcChoice(6.7f, 7.2f, "298 HF"),
    WibcChoice(7.3f, 7.2f, "298 BVL"),
    WibcChoice(0.25f, 7.4f, "800 Series Ring"),
    WibcChoice(6.7f, 7.4f, "800 HF"),
    WibcChoice(7.3f, 7.4f, "800 BVL"),
    WibcChoice(0.25f, 7.6f, "900 Series Ring"),
};

void MarkCircle(float x, float y, int size) {
  DrawFormItem(FGlyph(x, y, "Z", static_cast<std::int16_t>(size), kFormDingbats, kFormDataColour),
               {});
}

// Yes or No filled at (row Y) by a flag.
void MarkYesNo(bool yes, float y) {
  MarkCircle(yes ? 4.3f : 4.9f, y, 10);
}

void DrawHighScoreApplicationForm(const TAwardFormRec& rec, const TAwardItem& entry, bool filled,
                                  bool league, int kind, bool sport) {
  TBowlerRec b;
  if (!filled || read_any_bowler(entry.Get(award_item::Bowler), b) != 0) ClearBowler(b);
  const THighScoreValues values(rec, entry, kind, GamesEnteringWeek(b));
  const TFormContext c{filled, league, 0, &values};
  TPrintEngine& e = PrintEngine();
  // The title band; the association's title is the choice section's.
  DrawFormItem(
      FBox(kind == 3 ? 1.5f : 1.75f, 0.32f, kind == 3 ? 6.5f : 6.0f, 0.505f, kBlack, kHeavy), c);
  DrawFormItem(FPara(kind == 3 ? 1.55f : 1.95f, 0.52f, kind == 3 ? 6.15f : 5.75f,
                     "League Secretary must notify local association within 48 hours of 300, "
                     "299, 298, 900, 800 score. Application form must be mailed to local "
                     "association within 20 days of score.",
                     9, kB, kWhite),
               c);
  DrawFormItems(kHighScoreBand, c);
  DrawFormItems(kHighScoreForm, c);
  if (sport)
    DrawFormItems(kSportFormOnly, c);
  else
    DrawFormItems(kStandardFormOnly, c);
  if (kind != 2) {
    const int sex = rec.Get(player::SexClass);
    if (filled && (sex == 1 || sex == 3)) MarkCircle(6.75f, 2.35f, 14);
    if (filled && (sex == 2 || sex == 4)) MarkCircle(6.75f, 2.55f, 14);
    DrawFormItems(kGenderCircles, c);
  }
  if (filled && ((rec.Get(player::NationalId1) == 0 && rec.Get(player::NationalId2) == 0) ||
                 (rec.Get(award_form::Member[0]) == 0 && rec.Get(award_form::Member[1]) == 0))) {
    static constexpr TFormItem kWarning[] = {
        FText(1.0f, 0.01f, "Attention League Secretary:", 10, kB | kI, kRed),
        FText(-1.0f, 0.01f,
              " You did not enter all of the sanction data for this bowler into the program.", 10,
              0, kRed),
        FText(2.2f, 0.14f, "YOU MUST MANUALLY WRITE IN THAT INFORMATION!", 11, kI, kRed),
    };
    DrawFormItems(kWarning, c);
  }
  if (kind == 1 && sport) DrawFormItems(kAbcSportVerification, c);
  if (kind == 1 && !sport) DrawFormItems(kAbcVerification, c);
  if (kind == 2) DrawFormItems(kWibcVerification, c);
  if (kind == 3) DrawFormItems(kYabaVerification, c);
  PrnPrintedBy(e, 6.3f * e.FormScale, 9.08f * e.FormScale);
}

void DrawWibcAwardChoices(const TAwardFormRec& rec, bool filled, bool sport) {
  // The logo ends above the instruction band.
  DrawFormItem(sport ? FPicture(0.1f, 0.05f, 0.8f, "sportbowling.BMP", 0.75f)
                     : FPicture(0.1f, 0.05f, 0.8f, "WIBCLOGOBW.BMP", 0.75f),
               {});
  DrawFormItems(kWibcChoices, {filled, false, 0, nullptr});
  if (!filled) return;
  MarkYesNo(rec.Get(award_form::Member[1]) != 0, 9.1f);
  MarkYesNo(rec.Get(award_form::Sanctioned[1]) != 0, 9.27f);
}

void DrawYabaAwardChoices(const TAwardFormRec& rec, bool filled, bool sport) {
  DrawFormItem(FPicture(sport ? 0.1f : 0.3f, 0.2f, 0.6f, "YABALOGO.bmp"), {});
  if (sport) DrawFormItem(FText(0.85f, 0.48f, "SPORT", 12, kB), {});
  DrawFormItems(kYabaChoices, {filled, false, 0, nullptr});
  if (!filled) return;
  MarkYesNo(rec.Get(award_form::Member[2]) != 0, 9.1f);
  MarkYesNo(rec.Get(award_form::Sanctioned[2]) != 0, 9.27f);
}

void DrawAbcAwardChoices(const TAwardFormRec& rec, bool filled, bool sport) {
  DrawFormItems(kAbcChoices, {filled, false, 0, nullptr});
  if (sport)
    DrawFormItems(kAbcSportChoices, {filled, false, 0, nullptr});
  else
    DrawFormItems(kAbcStandardChoices, {filled, false, 0, nullptr});
  if (!filled) return;
  MarkYesNo(rec.Get(award_form::Member[0]) != 0, 9.1f);
  MarkYesNo(rec.Get(award_form::Sanctioned[0]) != 0, 9.27f);
}

// ---- The special-achievement strip.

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
    FRuleField(0, 2.35f, 3.6f, sa::F(sa::Secretary), Filled),
    FText(0, 2.5f, "Secretary Signature", 6, 0, kBlack, kTimes),
    FRuleField(3.7f, 2.35f, 2.2f, sa::F(sa::Center), Filled),
    FText(3.7f, 2.5f, "Name of Center", 6, 0, kBlack, kTimes),
    FRuleField(6.0f, 2.35f, 1.95f, sa::F(sa::Certification), Filled),
    FText(6.0f, 2.5f, "Certification #", 6, 0, kBlack, kTimes),
    FRuleField(0, 2.6f, 3.6f, sa::F(sa::SecretaryStreet), Filled),
    FText(0, 2.75f, "Street Address", 6, 0, kBlack, kTimes),
    FRuleField(3.7f, 2.6f, 4.25f, sa::F(sa::League), Filled),
    FText(3.7f, 2.75f, "Name of League/Tournament", 6, 0, kBlack, kTimes),
    FRuleField(0, 2.85f, 3.1f, sa::F(sa::SecretaryCity), Filled),
    FText(0, 3.0f, "City", 6, 0, kBlack, kTimes),
    FRuleField(3.1f, 2.85f, 1.25f, sa::F(sa::SecretaryState), Filled),
    FText(3.1f, 3.0f, "State/Prov", 6, 0, kBlack, kTimes),
    FRuleField(4.35f, 2.85f, 1.05f, sa::F(sa::SecretaryZip), Filled),
    FText(4.35f, 3.0f, "ZIP Code", 6, 0, kBlack, kTimes),
    FRuleField(6.0f, 2.85f, 1.95f, sa::F(sa::Sanction), Filled),
    FText(6.0f, 3.0f, "ABC Sanction Number", 6, 0, kBlack, kTimes),
    // A bold sans face of a size that keeps the line inside its box.
    FBox(1.4f, 3.12f, 4.5f, 0.16f, kBlack, 0.002f),
    FCentre(1.4f, 3.1f, 4.5f, "Mail application within 20 days to your local Bowling Association",
            9, kB, kWhite),
    FText(0, 3.15f, "003-SPECACHAPP", 6, 0, kBlack, kTimes),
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
    FRuleField(0, 3.55f, 3.6f, sa::F(sa::Secretary), Filled),
    FText(0, 3.7f, "Secretary Signature", 6, 0, kBlack, kTimes),
    FRuleField(3.7f, 3.55f, 2.2f, sa::F(sa::Center), Filled),
    FText(3.7f, 3.7f, "Name of Center", 6, 0, kBlack, kTimes),
    FRuleField(6.0f, 3.55f, 1.95f, sa::F(sa::Certification), Filled),
    FText(6.0f, 3.7f, "Certification #", 6, 0, kBlack, kTimes),
    FRuleField(0, 3.8f, 3.6f, sa::F(sa::SecretaryStreet), Filled),
    FText(0, 3.95f, "Street Address", 6, 0, kBlack, kTimes),
    FRuleField(3.7f, 3.8f, 4.25f, sa::F(sa::League), Filled),
    FText(3.7f, 3.95f, "Name of League/Tournament", 6, 0, kBlack, kTimes),
    FRuleField(0, 4.05f, 3.1f, sa::F(sa::SecretaryCity), Filled),
    FText(0, 4.2f, "City", 6, 0, kBlack, kTimes),
    FRuleField(3.1f, 4.05f, 1.25f, sa::F(sa::SecretaryState), Filled),
    FText(3.1f, 4.2f, "State/Prov", 6, 0, kBlack, kTimes),
    FRuleField(4.35f, 4.05f, 1.05f, sa::F(sa::SecretaryZip), Filled),
    FText(4.35f, 4.2f, "ZIP Code", 6, 0, kBlack, kTimes),
    FRuleField(6.0f, 4.05f, 1.95f, sa::F(sa::Sanction), Filled),
    FText(6.0f, 4.2f, "ABC Sanction Number", 6, 0, kBlack, kTimes),
    // A bold sans face of a size that keeps the line inside its box.
    FBox(1.4f, 4.42f, 4.5f, 0.16f, kBlack, 0.002f),
    FCentre(1.4f, 4.4f, 4.5f, "Mail application within 20 days to your local Bowling Association",
            9, kB, kWhite),
    FText(0, 4.85f, "003-SBSPECACHAPP", 6, 0, kBlack, kTimes),
};

}  // namespace

bool IsSportLeague() {
  return (OpenLeague().Rules.Get(rules::LeagueFlags5) & 0x02) != 0;
}

int AwardCategory(const TAwardItem& item) {
  return static_cast<int>(item.Get(award_item::Key) / (1 << 27));
}

void FindAwardLanes(int week, int team, std::string& first, std::string& second) {
  first.clear();
  second.clear();
  const auto& weeks = OpenLeague().Weeks;
  if (week < 0 || week >= static_cast<int>(weeks.size()) || team <= 0) return;
  const TWeekRec& w = weeks[static_cast<std::size_t>(week)];
  const TLeagueRules& r = OpenLeague().Rules;
  for (std::size_t p = 1; p <= 128; ++p) {
    if (w.Get(week::Pairing[p]) != team) continue;
    const std::size_t odd = p % 2 == 1 ? p : p - 1;
    first = Padded(r.Get(rules::LaneTable[odd]) % 100, 2);
    second = Padded(r.Get(rules::LaneTable[odd + 1]) % 100, 2);
    return;
  }
}

namespace {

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
  if (sport)
    DrawFormItems(kSportStrip, c);
  else
    DrawFormItems(kStrip, c);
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

namespace {

void HighScoreApplication(int choiceKind, const TAwardItem& entry, bool filled,
                          bool includeLeagueInfo, const TAwardApplicationSources& sources,
                          bool sport) {
  TAwardFormRec rec;
  sources.BlankData(0, rec);
  const std::int16_t bowlerId = entry.Get(award_item::Bowler);
  if (filled) {
    sources.FilledData(bowlerId, rec);
    std::string first, second;
    FindAwardLanes(entry.Get(award_item::Week), rec.Get(player::TeamNumber), first, second);
    rec.Set(award_form::FirstLane, first);
    rec.Set(award_form::SecondLane, second);
  } else {
    sources.BlankData(bowlerId, rec);
  }
  DrawHighScoreApplicationForm(rec, entry, filled, includeLeagueInfo, choiceKind, sport);
  if (filled) {
    const std::string text = GetAwardText(entry.Get(award_item::Kind), rec.Get(player::SexClass));
    DrawFormItem(FText(2.7f, 7.7f, text.c_str(), 10, kB | kI, kGreen), {});
    if (entry.Get(award_item::PreviouslyEarned) != 0)
      DrawFormItem(FText(-1.0f, 7.7f, " - This award was previously issued", 8, kB, kRed), {});
  }
  if (choiceKind == 1) DrawAbcAwardChoices(rec, filled, sport);
  if (choiceKind == 2) DrawWibcAwardChoices(rec, filled, sport);
  if (choiceKind == 3) DrawYabaAwardChoices(rec, filled, sport);
}

}  // namespace

void PrintHighScoreApplication(int choiceKind, const TAwardItem& entry, float, bool filled,
                               bool includeLeagueInfo, const TAwardApplicationSources& sources) {
  HighScoreApplication(choiceKind, entry, filled, includeLeagueInfo, sources, false);
}

void PrintSportHighScoreApplication(int choiceKind, const TAwardItem& entry, float, bool filled,
                                    bool includeLeagueInfo,
                                    const TAwardApplicationSources& sources) {
  HighScoreApplication(choiceKind, entry, filled, includeLeagueInfo, sources, true);
}

namespace {

void AbcAwardApplications(bool preview, bool filled, int formChoice, float pageLength,
                          bool includeLeagueInfo, const TAwardApplicationSources& sources,
                          bool sport) {
  const int perPage = sport ? 2 : 3;
  const auto strip =
      sport ? DrawAbcSportSpecialAchievementApplication : DrawAbcSpecialAchievementApplication;
  const auto highScore = sport ? PrintSportHighScoreApplication : PrintHighScoreApplication;
  TPrintEngine& e = PrintEngine();
  const TLeagueRules& r = OpenLeague().Rules;
  StartAwardApplicationReport("ABC Awards Application", pageLength);
  const TAwardItems& earned = EarnedAwards(sources);
  const bool omit = (r.Get(rules::LeagueFlags3) & kOmitPreviousBit) != 0;
  if (!filled) {
    if (formChoice == 0 || formChoice == 1)
      for (int slot = 1; slot <= perPage; ++slot) strip(earned, 0, slot, false);
    if (formChoice == 0) FormNewPage();
    if (formChoice == 0 || formChoice == 2)
      highScore(1, earned.Items[0], pageLength, false, includeLeagueInfo, sources);
  } else {
    static constexpr int kSpecial[] = {57, 58, 59, 60, 64, 67, 68, 69, 70, 71, 73, 74, 75, 76};
    static constexpr int kHighScore[] = {61, 62, 63, 65, 66, 72, 77};
    TAwardPrintList& list = PrintListOf(sources);
    const int count = std::clamp<int>(earned.Count, 0, kAwardItemCapacity);
    const auto collect = [&](std::span<const int> codes, bool leaveOutPrevious) {
      list.Count = 0;
      for (int i = 0; i < count; ++i) {
        const TAwardItem& item = earned.Items[static_cast<std::size_t>(i)];
        if (AwardCategory(item) != 2) continue;
        if (std::find(codes.begin(), codes.end(), item.Get(award_item::Kind)) == codes.end())
          continue;
        if (leaveOutPrevious && item.Get(award_item::PreviouslyEarned) != 0) continue;
        list.Values[static_cast<std::size_t>(list.Count++)] = static_cast<std::int16_t>(i);
      }
    };
    int printed = 0, onPage = 0;
    collect(kSpecial, omit);
    for (int n = 0; n < list.Count; ++n) {
      if (onPage == perPage) {
        FormNewPage();
        onPage = 0;
      }
      strip(earned, list.Values[static_cast<std::size_t>(n)], ++onPage, true);
      ++printed;
    }
    collect(kHighScore, false);
    for (int n = 0; n < list.Count; ++n) {
      const TAwardItem& item =
          earned.Items[static_cast<std::size_t>(list.Values[static_cast<std::size_t>(n)])];
      if (omit && item.Get(award_item::PreviouslyEarned) != 0) continue;
      if (printed > 0) FormNewPage();
      highScore(1, item, pageLength, true, includeLeagueInfo, sources);
      ++printed;
    }
    if (printed == 0)
      e.PrnFontText("NO ABC AWARDS TO PRINT", "Arial", 16, 0.01f, 2.0f, 8.0f, FormInk(kRed), kB,
                    false, kAlignCentre);
  }
  e.PrnCloseReport(false, preview, 2);
  ResetFormParagraphStyle();
}

}  // namespace

void PrintAbcAwardApplications(bool preview, bool filled, int formChoice, float pageLength,
                               bool includeLeagueInfo, const TAwardApplicationSources& sources) {
  AbcAwardApplications(preview, filled, formChoice, pageLength, includeLeagueInfo, sources, false);
}

void PrintAbcSportAwardApplications(bool preview, bool filled, int formChoice, float pageLength,
                                    bool includeLeagueInfo,
                                    const TAwardApplicationSources& sources) {
  AbcAwardApplications(preview, filled, formChoice, pageLength, includeLeagueInfo, sources, true);
}

}  // namespace nrx

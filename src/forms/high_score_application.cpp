// The high-score application: its bowler, league and score blocks; the association's
// verification line and award-choice section come from high_score_award_choices.cpp.
#include <string>

#include "awards/award_kinds.h"
#include "forms/award_applications.h"
#include "forms/award_forms_internal.h"
#include "forms/form_items.h"
#include "league/files/bowler_file.h"
#include "league/records/bowler_record.h"
#include "print/engine/paint_device.h"
#include "print/engine/print_engine.h"
#include "print/engine/printed_by.h"
#include "sanctions/form_fields.h"
#include "scoring/player_record.h"

namespace nrx {

namespace {

constexpr float kHeavy = 5.0f / 300.0f;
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
  DrawHighScoreVerification(kind, sport, c);
  PrnPrintedBy(e, 6.3f * e.FormScale, 9.08f * e.FormScale);
}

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
  DrawHighScoreAwardChoices(choiceKind, rec, filled, sport);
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

}  // namespace nrx

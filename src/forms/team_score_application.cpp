// The application for team scores and Baker "300" games: an empty form on the current
// page of a report its caller started, with the center, league, secretary and local
// association filled in on request.
#include <string>

#include "forms/award_applications.h"
#include "forms/award_forms_internal.h"
#include "forms/form_items.h"
#include "print/engine/paint_device.h"
#include "print/engine/print_engine.h"
#include "print/engine/printed_by.h"
#include "sanctions/form_fields.h"

namespace nrx {

namespace {

constexpr std::uint8_t kB = kFontBold;
constexpr float kBand = 5.0f / 300.0f;
constexpr TFormFill kLeague = TFormFill::Filled;  // FillLeagueData

constexpr TFormItem Circle(float x, float y, const char* label) {
  return FCircle(x, y, 10, label, 10, kB);
}

constexpr TFormItem kTeamScoreForm[] = {
    FBox(0, 0.32f, 7.9f, 0.4f, kBlack, kBand),
    FPara(0.02f, 0.33f, 7.9f,
          "TEAM SCORE AND BAKER \"300\" GAME APPLICATION: League Secretary must notify local "
          "association within 48 hours of team score. Application form must be mailed to local "
          "association within 20 days of score.",
          9, kB, kWhite),  // smaller than the paper form's 11, so that it fits its band
    // The team.
    FPara(0.35f, 1.25f, 0.35f, "TEAM NAME", 8, kB),
    FBoxes(0.75f, 1.25f, "32", "", {}, TFormFill::Always, 0.215f),
    FHLine(0.3f, 1.75f, 3.55f),
    FText(1.9f, 1.77f, "E-Mail Address", 6),
    FHLine(0.3f, 2.05f, 3.55f),
    FText(1.9f, 2.07f, "Captain's Full Name", 6),
    FHLine(0.3f, 2.35f, 3.55f),
    FText(1.9f, 2.37f, "Street Address", 6),
    FHLine(0.3f, 2.65f, 3.55f),
    FText(0.6f, 2.67f, "City", 6),
    FText(2.1f, 2.67f, "State", 6),
    FText(3.1f, 2.67f, "Zip", 6),
    FBox(3.95f, 1.57f, 3.8f, 0.2f, kBlack, kBand),
    FText(4.75f, 1.585f, "List Team Score-No Handicap", 11, kB, kWhite),
    FBoxes(3.95f, 1.8f, "XXXX", "1st Game", {}, TFormFill::Always, 0.215f, 10, 8),
    FBoxes(4.92f, 1.8f, "XXXX", "2nd Game", {}, TFormFill::Always, 0.215f, 10, 8),
    FBoxes(5.89f, 1.8f, "XXXX", "3rd Game", {}, TFormFill::Always, 0.215f, 10, 8),
    FBoxes(6.86f, 1.8f, "XXXX", "Series Total", {}, TFormFill::Always, 0.215f, 10, 8),
    FPara(4.35f, 2.25f, 2.85f,
          "Sponsors and team members bowling one of the top three scores (nationwide between "
          "August 1 and July 31) will receive awards upon conclusion of the season.",
          8),
    FText(4.35f, 2.7f, "Designate sponsor's name to appear on award if score qualifies.", 7, kB),
    FHLine(4.4f, 3.1f, 2.95f),
    FText(5.45f, 3.12f, "Sponsor' Full Name", 6),
    FPara(0.3f, 2.85f, 0.35f, "Date Bowled", 8, kB),
    FBoxes(0.75f, 2.85f, "XX XX XXXX", "Month\\Day\\Year(i.e., 2000)", {}, TFormFill::Always,
           0.215f),
    FBox(0, 3.3f, 7.9f, 0.3f, kBlack, kBand),
    FCentre(0, 3.35f, 7.9f,
            "APPLICATIONS FOR TEAM SCORE AWARDS MUST BE RECEIVED BY SEPTEMBER 1 IN ORDER TO "
            "RECEIVE RECOGNITION.",
            9, kB, kWhite),
    // Wider than the paper form's 2.65, so that it ends above the column headings.
    FPara(0.3f, 3.65f, 4.6f,
          "Please print the bowlers' names and scores in line-up position. Verify sanction of "
          "all team members. Indicate ABC or WIBC membership and gender.",
          8),
    FText(5.15f, 3.85f, "List Score-No Handicap", 10, kB),
    FText(0.95f, 4.1f, "Name of Team Members", 8, kB),
    FCentre(3.0f, 4.0f, 0.5f, "Membership", 7, kB),
    FCentre(3.0f, 4.1f, 0.5f, "Affiliation", 7, kB),
    FText(3.6f, 4.1f, "Gender", 7, kB),
    FText(4.15f, 4.1f, "1st Game", 8, kB),
    FText(5.15f, 4.1f, "2nd Game", 8, kB),
    FText(6.15f, 4.1f, "3rd Game", 8, kB),
    FText(7.15f, 4.1f, "Series Total", 8, kB),
    // The team's choice and totals.
    FText(0.3f, 6.7f, "PLEASE SELECT ONE:", 10, kB),
    Circle(0.3f, 6.9f, "ABC Team"),
    Circle(0.3f, 7.1f, "WIBC Team"),
    Circle(1.6f, 6.9f, "Baker \"300\" Team"),
    Circle(1.6f, 7.1f, "Mixed Team (ABC/WIBC)"),
    FText(3.55f, 6.8f, "Totals", 8, kB),
    FBoxes(4.0f, 6.7f, "XXXX", ""),
    FBoxes(5.0f, 6.7f, "XXXX", ""),
    FBoxes(6.0f, 6.7f, "XXXX", ""),
    FBoxes(7.0f, 6.7f, "XXXX", ""),
    // Lanes, center, league and secretary.
    FPara(0.3f, 7.35f, 0.5f, "Bowled on Lanes", 8, kB),
    FText(1.36f, 7.48f, "and", 8),
    FBoxes(0.9f, 7.35f, "XX", ""),
    FBoxes(1.65f, 7.35f, "XX", ""),
    FText(2.15f, 7.35f, "Name of", 8, kB),
    FHLine(2.15f, 7.6f, 3.6f),
    FText(2.15f, 7.62f, "Bowling Center", 6),
    FValue(3.05f, 7.43f, {4, 1}, kLeague),
    FPara(6.05f, 7.35f, 0.65f, "Certification Number", 8, kB),
    FBoxes(6.75f, 7.35f, "5", "", {4, 15}, kLeague),
    FPara(0.39f, 7.7f, 0.9f, "Name of League or Tournament", 8, kB),
    FBoxes(1.3f, 7.7f, "21", "", {1, 1}, kLeague),
    FPara(5.9f, 7.7f, 0.6f, "Lge/Tourn. Number", 8, kB),
    FBoxes(6.53f, 7.7f, "6", "", {1, 10}, kLeague),
    FText(0.3f, 8.05f, "Leg/Tourn. Secy.", 8, kB),
    FHLine(0.3f, 8.25f, 7.5f),
    FText(0.3f, 8.27f, "Name & Address", 6),
    // The local association's part.
    FBox(0, 8.4f, 7.9f, 0.35f, kBlack, kBand),
    FCentre(0, 8.42f, 7.9f,
            "THIS PORTION TO BE COMPLETED AND SIGNED BY SECRETARY OF LOCAL BOWLING ASSOCIATION.",
            10, kB, kWhite),
    FCentre(0, 8.575f, 7.9f, "IF NOT, PROCESSING OF CLAIM MAY BE DELAYED.", 10, kB, kWhite),
    FText(0.25f, 8.78f, "Bowlers are members of ABC/WIBC?", 10),
    FCircle(4.3f, 8.75f, 10, "Yes"),
    FCircle(4.9f, 8.75f, 10, "No"),
    FText(0.25f, 9.0f, "League or Tournament is Sanctioned?", 10),
    FCircle(4.3f, 8.97f, 10, "Yes"),
    FCircle(4.9f, 8.97f, 10, "No"),
    FText(0.25f, 9.2f,
          "Please Explain any rules violations on a separate sheet of paper and attach to form.",
          10, kB),
    FValue(4.5f, 9.5f, {9, 1}, kLeague, 8),
    FText(6.0f, 9.42f, "Assn. No.", 8),
    FBoxes(6.6f, 9.4f, "5", "", {9, 10}, kLeague),
    FHLine(0.25f, 9.65f, 6.1f),
    FText(1.3f, 9.7f, "Signature of Association Secretary or Representative", 5),
    FText(4.7f, 9.7f, "Bowling Association", 5),
};

}  // namespace

void PrintTeamScoreApplication(bool fillLeagueData) {
  const TFormContext c{fillLeagueData, false, 0, nullptr};
  DrawFormItems(kTeamScoreBand, c);
  DrawFormItems(kTeamScoreForm, c);
  // Five members in line-up order.
  for (int n = 0; n < 5; ++n) {
    const float y = 4.25f + 0.5f * static_cast<float>(n);
    const std::string number = std::to_string(n + 1) + ".";
    DrawFormItem(FText(0.25f, y + 0.05f, number.c_str(), 8, kB), c);
    DrawFormItem(FBoxes(0.355f, y, "12", ""), c);
    DrawFormItem(FCircle(3.0f, y - 0.03f, 10, "ABC"), c);
    DrawFormItem(FCircle(3.0f, y + 0.12f, 10, "WIBC"), c);
    DrawFormItem(FCircle(3.6f, y - 0.03f, 10, "M"), c);
    DrawFormItem(FCircle(3.6f, y + 0.12f, 10, "F"), c);
    for (float x : {4.1f, 5.1f, 6.1f, 7.1f}) DrawFormItem(FBoxes(x, y, "XXX", ""), c);
  }
  if (fillLeagueData) {
    std::string secretary = GetFormFieldText(5, 2) + " " + GetFormFieldText(5, 3) + ", " +
                            GetFormFieldText(5, 4) + " " + GetFormFieldText(5, 6) + ", " +
                            GetFormFieldText(5, 7) + " " + GetFormFieldText(5, 8);
    DrawFormItem(FText(1.55f, 8.05f, secretary.c_str(), 8, 0, kFormDataColour), c);
  }
  TPrintEngine& e = PrintEngine();
  PrnPrintedBy(e, 6.3f * e.FormScale, 8.9f * e.FormScale);
}

}  // namespace nrx

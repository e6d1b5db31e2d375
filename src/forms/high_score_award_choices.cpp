// The associations' parts of the high-score application: the bowler's verification line
// and the award-choice section of the men's, youth and women's associations.
#include <array>

#include "forms/award_applications.h"
#include "forms/award_forms_internal.h"
#include "forms/form_items.h"
#include "print/engine/paint_device.h"
#include "scoring/player_record.h"

namespace nrx {

namespace {

constexpr std::uint8_t kB = kFontBold;
constexpr std::uint8_t kI = kFontItalic;

// The bowler's verification line: its two lines of text, the signature rule of `ruleLength` from
// `ruleX` and its caption at `captionX`.
constexpr std::array<TFormItem, 4> Verification(
    float ruleLength, float captionX, const char* first = "I verify that the spelling of my name",
    const char* second = "and choice of award/ring size are correct", float ruleX = 2.5f) {
  return {FText(0.15f, 7.86f, first, 8, kB), FText(0.15f, 7.97f, second, 8, kB),
          FHLine(ruleX, 8.1f, ruleLength), FText(captionX, 8.12f, "Signature of Bowler", 5)};
}
constexpr auto kAbcVerification = Verification(2.8f, 3.49f);
constexpr auto kAbcSportVerification = Verification(5.15f, 4.49f);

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

constexpr auto kYabaVerification =
    Verification(5.05f, 4.75f, "I verify that the spelling of my name, choice of",
                 "award and jacket/shirt/ring size are correct", 2.8f);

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

constexpr auto kWibcVerification = Verification(5.35f, 4.75f);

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

// Yes or No filled at (row Y) by a flag.
void MarkYesNo(bool yes, float y) {
  MarkCircle(yes ? 4.3f : 4.9f, y, 10);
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

}  // namespace

void DrawHighScoreVerification(int kind, bool sport, const TFormContext& c) {
  if (kind == 1 && sport) DrawFormItems(kAbcSportVerification, c);
  if (kind == 1 && !sport) DrawFormItems(kAbcVerification, c);
  if (kind == 2) DrawFormItems(kWibcVerification, c);
  if (kind == 3) DrawFormItems(kYabaVerification, c);
}

void DrawHighScoreAwardChoices(int kind, const TAwardFormRec& rec, bool filled, bool sport) {
  if (kind == 1) DrawAbcAwardChoices(rec, filled, sport);
  if (kind == 2) DrawWibcAwardChoices(rec, filled, sport);
  if (kind == 3) DrawYabaAwardChoices(rec, filled, sport);
}

}  // namespace nrx

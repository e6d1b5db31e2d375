// The men's association's report of applications: its special-achievement strips first,
// then one high-score application a page.
#include "forms/award_applications.h"

#include <algorithm>
#include <span>

#include "forms/award_forms_internal.h"
#include "forms/form_items.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/engine/paint_device.h"
#include "print/engine/print_engine.h"

namespace nrx {

namespace {

constexpr std::uint16_t kOmitPreviousBit = 0x0200;  // of the word at 848 (byte 849 bit 1)
constexpr std::uint8_t kB = kFontBold;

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

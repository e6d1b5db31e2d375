// The associations' award applications printed on the print engine, filled from this
// week's earned awards or blank: the men's association's special-achievement strips and
// the high-score application with its award-choice section.
#pragma once

#include <cstdint>

#include "awards/award_print_list.h"
#include "awards/awards_state.h"
#include "sanctions/award_form.h"

namespace nrx {

// Fills the form record of a bowler: the bowler's own data, or a blank form.
using TAwardFormData = int (*)(std::int32_t bowlerId, TAwardFormRec& record);

// Where the printers take their awards from and write their selection to; the callers
// leave the program's own.
struct TAwardApplicationSources {
  const TAwardItems* Earned = nullptr;  // this week's earned awards; null: Awards().AwardItems
  TAwardPrintList* List = nullptr;      // the selection; null: AwardPrintList()
  TAwardFormData FilledData = BowlerAwardFormData;
  TAwardFormData BlankData = BlankAwardFormData;
};

// True for a league flagged as a Sport league: its applications are the Sport set.
bool IsSportLeague();

// Association of an earned award: 1 YABA, 2 ABC, 3 WIBC (the key's top bits).
int AwardCategory(const TAwardItem& item);

// Form choice 0: the strips and the high-score application; 1 the strips only; 2 the
// high-score application only (blank forms).
void PrintAbcAwardApplications(bool preview, bool filled, int formChoice, float pageLength,
                               bool includeLeagueInfo,
                               const TAwardApplicationSources& sources = {});

// The youth association's emblems and pins pages for the first `listCount` awards of
// the print list (the caller's selection), then a high-score application for each
// high-score award; blank: one emblems page and a blank high-score application.
void PrintYabaAwardApplications(bool preview, bool filled, int listCount, float pageLength,
                                bool includeLeagueInfo,
                                const TAwardApplicationSources& sources = {});

// The Sport set: the smaller logo, the Sport high-score application.
void PrintYabaSportAwardApplications(bool preview, bool filled, int listCount, float pageLength,
                                     bool includeLeagueInfo,
                                     const TAwardApplicationSources& sources = {});

// The women's association's points application for each bowler of the week on the
// Pin-Point program (up to three pages a bowler), then a high-score application for each
// 298, 299, 300 game and 800 series; blank: one points page and a blank high-score form.
void PrintWibcAwardApplications(bool preview, bool filled, bool includeLeagueInfo, float pageLength,
                                const TAwardApplicationSources& sources = {});

// The team score and Baker "300" game application on the current page of the caller's
// report; the center, league, secretary and local association filled in when asked.
void PrintTeamScoreApplication(bool fillLeagueData);

// The Sport set: two strips a page, the Sport high-score application.
void PrintAbcSportAwardApplications(bool preview, bool filled, int formChoice, float pageLength,
                                    bool includeLeagueInfo,
                                    const TAwardApplicationSources& sources = {});

// The Sport set: the Sport page's grid and notes, the Sport high-score application.
void PrintWibcSportAwardApplications(bool preview, bool filled, bool includeLeagueInfo,
                                     float pageLength,
                                     const TAwardApplicationSources& sources = {});

// One high-score application on the current page: the common form, the award's text
// when filled, and the association's choice section (1 ABC, 2 WIBC, 3 YABA; any other none).
void PrintHighScoreApplication(int choiceKind, const TAwardItem& entry, float pageLength,
                               bool filled, bool includeLeagueInfo,
                               const TAwardApplicationSources& sources = {});

// The same with the Sport set's form and choices.
void PrintSportHighScoreApplication(int choiceKind, const TAwardItem& entry, float pageLength,
                                    bool filled, bool includeLeagueInfo,
                                    const TAwardApplicationSources& sources = {});

// The special-achievement strip of earned award `index` in slot 1..3 of the page;
// filled, nothing for an index outside the list.
void DrawAbcSpecialAchievementApplication(const TAwardItems& earned, int index, int slot,
                                          bool filled);

// The Sport set's strip, 5.0 inches high, slot 1 or 2.
void DrawAbcSportSpecialAchievementApplication(const TAwardItems& earned, int index, int slot,
                                               bool filled);

// The two lanes (two digits each) of the pair the bowler's team bowled on in `week`;
// empty when the team is on no lane.
void FindAwardLanes(int week, int team, std::string& first, std::string& second);

}  // namespace nrx

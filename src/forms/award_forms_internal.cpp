// The helpers the award application printers of this folder share.
#include "forms/award_forms_internal.h"

#include <string>

#include "forms/award_applications.h"
#include "foundation/dates.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "print/engine/print_engine.h"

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

int Games(const TAwardItem& entry, std::size_t g) {
  return entry.Get(award_item::Games[g]);
}

int GamesEnteringWeek(const TBowlerRec& b) {
  return b.Get(bowler::InBlock(0, bowler_block::Games));
}

void MarkCircle(float x, float y, int size) {
  DrawFormItem(FGlyph(x, y, "Z", static_cast<std::int16_t>(size), kFormDingbats, kFormDataColour),
               {});
}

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

}  // namespace nrx

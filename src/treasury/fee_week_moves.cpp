#include "treasury/fee_week_moves.h"

#include <algorithm>
#include <string>

#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "league/records/week_record.h"
#include "treasury/fee_codes.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

namespace {

std::int32_t RegularTotal(int week) {
  return TreasuryFiles().FeeCodesByWeek[static_cast<std::size_t>(week)][1].Get(fee_code::Amount[0]);
}

// Week `w`'s codes made from week w - 1's and written as week w's file.
void CopyFeeCodesOneWeek(int w) {
  TTreasuryFiles& f = TreasuryFiles();
  const TFeeCodeSet& from = f.FeeCodesByWeek[static_cast<std::size_t>(w - 1)];
  TFeeCodeSet& to = f.FeeCodesByWeek[static_cast<std::size_t>(w)];
  for (int i = 0; i < kFeeCodes; ++i) {
    const TFeeCodeRec& src = from[static_cast<std::size_t>(i)];
    TFeeCodeRec& dst = to[static_cast<std::size_t>(i)];
    InitFeeCodeRec(dst, i);  // keeps the league start the file is checked against
    dst.Set(fee_code::Index, src.Get(fee_code::Index));
    dst.Set(fee_code::Code, src.Get(fee_code::Code));
    dst.Set(fee_code::Name, src.Get(fee_code::Name));
    for (std::size_t k = 0; k < 13; ++k) dst.Set(fee_code::Amount[k], src.Get(fee_code::Amount[k]));
    dst.Set(fee_code::Week, static_cast<std::uint8_t>(w));
    dst.Set(fee_code::NoAutoFill, src.Get(fee_code::NoAutoFill));
  }
  if (f.FeeCodeFile.IsOpen) RecFileClose(f.FeeCodeFile);
  RecFileInit(f.FeeCodeFile, sizeof(TFeeCodeRec), FeeCodeFileName(OpenLeague().Files.Stem, w));
  WriteFeeCodes(to);
}

bool Bit(std::uint8_t value, int bit) {
  return (value >> bit & 1) != 0;
}

}  // namespace

void CopyFeeCodesForward(int week) {
  if (week < 2 || week >= kSummaryWeeks) return;
  int from = week - 1;
  while (from >= 1 && RegularTotal(from) == 0) --from;
  if (from < 1) return;  // no week has a regular fee to start from
  for (int w = from + 1; w <= week; ++w) CopyFeeCodesOneWeek(w);
}

TFeeWeekMove MoveToFeeWeek(int week, bool ask) {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  const int known = FeeSeasonWeeks();
  if (week < 1 || week > known) return TFeeWeekMove::Unknown;
  const int season = OpenLeague().Rules.Get(rules::NumWeeks);
  if (week > FeeTreasurerWeek() + 1 && week <= season) {
    if (ask)
      ShowInfo(
          "Going more than one week beyond your current week of bowling may cause problems and "
          "isn't allowed.");
    return TFeeWeekMove::TooFarAhead;
  }
  if (week > season)
    ShowInfo("This week is beyond the end of the season as indicated by your setup.");
  if (ask && week >= S.Work.ShownWeek) ShowFeeReminders(week);
  S.Work.ShownWeek = week;
  LoadFeeCodesForWeek(week);
  return TFeeWeekMove::Shown;
}

void ShowFeeReminders(int week) {
  if (week < 1 || week >= kSummaryWeeks) return;
  TLeagueRules& rules = OpenLeague().Rules;
  const std::uint8_t marks = rules.Get(rules::FeeSetupMarks[static_cast<std::size_t>(week)]);
  std::uint8_t shown = rules.Get(rules::FeeRemindersShown);
  const bool reached = week <= FeeTreasurerWeek();
  auto remind = [&](int bit, const std::string& text) {
    if (Bit(shown, bit)) return;
    ShowInfo(text);
    if (reached) shown = static_cast<std::uint8_t>(shown | 1 << bit);
  };
  const TTreasuryHeader& h = Treasury().Header;
  if (Bit(marks, 2))
    remind(0, "Team Sponsor Fee of " + CentsToMoney(h.Get(treasury::SponsorFeeAmount)) +
                  " is due this week.");
  for (int i = 1; Bit(marks, 3) && i <= 3; ++i) {
    const TOneTimeFee fee = TeamOneTimeFee(i);
    if (fee.StartWeek == week)
      remind(i, fee.Name + " of " + CentsToMoney(fee.Amount) + " is due this week.");
  }
  if (Bit(marks, 1))
    remind(4, "Last " + std::to_string(h.Get(treasury::LastWeeksPrepaid)) +
                  " Weeks fees are due this week.");
  for (int i = 1; Bit(marks, 4) && i <= 3; ++i) {
    const TOneTimeFee fee = BowlerOneTimeFee(i);
    if (fee.StartWeek == week)
      remind(4 + i, fee.Name + " of " + CentsToMoney(fee.Amount) + " is due this week.");
  }
  rules.Set(rules::FeeRemindersShown, shown);
  if (Bit(marks, 0)) ShowInfo("Fees have changed begining this week.");
}

void ReportIncompleteFeeWeek(int shownWeek) {
  const int before = std::clamp(shownWeek - 1, 0, kSummaryWeeks - 1);
  FirstOpenFeeWeek(before);
  auto& reported = TreasuryFiles().IncompleteWeekShown;
  for (int w = 1; w <= before; ++w) {
    if (Treasury().Header.Get(treasury::WeekComplete[static_cast<std::size_t>(w - 1)]) != 0)
      continue;
    if (reported[static_cast<std::size_t>(w)]) return;
    reported[static_cast<std::size_t>(w)] = true;
    ShowInfo("It appears that atleast one week (week #" + std::to_string(w) +
             ") does not have complete treasurer information. It is suggested that you look "
             "at that week.");
    return;
  }
}

}  // namespace nrx

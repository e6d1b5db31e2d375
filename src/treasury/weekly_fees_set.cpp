#include "treasury/weekly_fees_set.h"

#include <algorithm>

#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "treasury/journal.h"

namespace nrx {

namespace {

constexpr std::uint8_t kTeamOnly = 0x01;  // treasury options
constexpr std::uint8_t kSponsorOptional = 0x04;

TOneTimeFee SlotFee(std::size_t off) {
  const TTreasuryHeader& h = Treasury().Header;
  TOneTimeFee f;
  f.Amount = h.Get(At<std::int32_t>{off + fee_slot::Amount.off});
  f.Name = h.Get(TextAt{off + fee_slot::Description.off, fee_slot::Description.cap});
  f.StartWeek = h.Get(At<std::uint8_t>{off + fee_slot::DueWeek.off});
  f.Optional = h.Get(At<std::uint8_t>{off + fee_slot::Optional.off}) != 0;
  return f;
}

}  // namespace

TWeeklyFeesSet::TWeeklyFeesSet() {
  LineTable.fill(-1);
  ClearJournalRec(SelectedLine);
}

TWeeklyFeesSet& WeeklyFeesSet() {
  static TWeeklyFeesSet set;
  return set;
}

void ResetWeeklyFeesSet() {
  WeeklyFeesSet() = TWeeklyFeesSet{};
}

int LineOfRow(int row) {
  const TWeeklyFeesSet& S = WeeklyFeesSet();
  const int r = S.BowlerTopLine + row;
  if (row < 1 || r < 1 || r >= kFeeLines || r > S.RowCount) return -1;
  return S.LineTable[static_cast<std::size_t>(r)];
}

void BeginReportWeek(int week) {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  if (!S.ReportMode) S.ReportFromWeek = Treasury().Header.Get(treasury::TreasurerWeek);
  S.ReportMode = true;
  S.ReportTeamLines.clear();
  S.ReportBowlerLines.clear();
  Treasury().Header.Set(treasury::TreasurerWeek,
                        static_cast<std::uint8_t>(std::clamp(week, 0, 99)));
}

void EndReportWeek() {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  if (!S.ReportMode) return;
  Treasury().Header.Set(treasury::TreasurerWeek, static_cast<std::uint8_t>(S.ReportFromWeek));
  S.ReportMode = false;
}

const TAccountLines* ReportTeamAccountLines(int teamNumber) {
  const TWeeklyFeesSet& S = WeeklyFeesSet();
  if (!S.ReportMode) return nullptr;
  const auto it = S.ReportTeamLines.find(teamNumber);
  return it == S.ReportTeamLines.end() ? nullptr : &it->second;
}

const TAccountLines* ReportBowlerAccountLines(int bowlerID) {
  const TWeeklyFeesSet& S = WeeklyFeesSet();
  if (!S.ReportMode) return nullptr;
  const auto it = S.ReportBowlerLines.find(bowlerID);
  return it == S.ReportBowlerLines.end() ? nullptr : &it->second;
}

TOneTimeFee TeamOneTimeFee(int k) {
  if (k == 4) {
    const TTreasuryHeader& h = Treasury().Header;
    TOneTimeFee f;
    f.Amount = h.Get(treasury::SponsorFeeAmount);
    f.Name = "Sponsor Fee";
    f.StartWeek = h.Get(treasury::SponsorFeeDueWeek);
    f.Optional = (OpenLeague().Rules.Get(rules::TreasuryOptions) & kSponsorOptional) != 0;
    return f;
  }
  if (k < 1 || k > 3) return {};
  return SlotFee(treasury::TeamFeeSlot(k - 1).off);
}

TOneTimeFee BowlerOneTimeFee(int k) {
  if (k < 1 || k > 3) return {};
  return SlotFee(treasury::BowlerFeeSlot(k - 1).off);
}

int FeeSeasonWeeks() {
  return std::min<int>(Treasury().Header.Get(treasury::HighestNumWeeks), 99);
}

int FeeTreasurerWeek() {
  return std::min<int>(Treasury().Header.Get(treasury::TreasurerWeek), 98);
}

bool FeesByTeamOnly() {
  return (OpenLeague().Rules.Get(rules::TreasuryOptions) & kTeamOnly) != 0;
}

}  // namespace nrx

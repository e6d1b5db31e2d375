#include "league/records/bowler_clears.h"

#include <algorithm>
#include <cstdint>

#include "league/files/prebowl_file.h"
#include "league/lifecycle/open_league.h"

namespace nrx {

namespace {

constexpr std::int16_t kEmptyDifference = -32000;
constexpr std::int16_t kNoOverride = 32765;

void Zero(TBowlerRec& b, BytesAt area) {
  auto s = b.Mutable(area);
  std::fill(s.begin(), s.end(), std::uint8_t{0});
}

void ClearEntryAt(TBowlerRec& b, BytesAt area) {
  TPendingEntry entry;
  ClearPendingEntry(entry);
  b.Set(area, entry.bytes);
}

}  // namespace

void InitScoreTriple(TBowlerRec& b, std::size_t off) {
  b.Set(At<std::int16_t>{off}, std::int16_t{0});
  b.Set(At<std::int16_t>{off + 2}, std::int16_t{0});
  b.Set(At<std::int16_t>{off + 4}, kEmptyDifference);
}

void ClearPartTotals(TBowlerRec& b, std::size_t block, bool keepPoints) {
  BytesAt area = bowler::Block(block);
  if (keepPoints) area = BytesAt{area.off + 12, area.len - 12};
  Zero(b, area);
  InitScoreTriple(b, bowler::InBlock(block, bowler_block::OverAverageScore).off);
  InitScoreTriple(b, bowler::InBlock(block, bowler_block::WeekScoreSum).off);
}

void ClearBowlerPartTotals(TBowlerRec& b) {
  for (std::size_t k = 0; k < bowler::kBlockCount; ++k) ClearPartTotals(b, k, false);
  ClearBowlerSeasonStats(b);
}

void ClearBowlerSeasonStats(TBowlerRec& b) {
  using namespace bowler;
  b.Set(ProBonusSeries, std::int16_t{0});
  b.Set(EstablishedAverage, std::int16_t{0});
  b.Set(AbsencesA, std::uint8_t{0});
  b.Set(AbsencesB, std::uint8_t{0});
  b.Set(DropLimitRaised, std::uint8_t{0});
  for (std::size_t i = 0; i < 2; ++i) b.Set(AwardValuesMax[i], std::int16_t{0});
  for (std::size_t i = 0; i < 3; ++i) {
    b.Set(AwardFlagWords[i], std::int16_t{0});
    b.Set(AwardFlagWordsClosed[i], std::int16_t{0});
  }
  InitScoreTriple(b, InBlock(9, bowler_block::OverAverageScore).off);
  InitScoreTriple(b, InBlock(9, bowler_block::WeekScoreSum).off);
  for (std::size_t i = 0; i < GameHistory.count; ++i) b.Set(GameHistory[i], std::int16_t{0});
  b.Set(PaysLastWeeksAhead, std::uint8_t{0});
  for (std::size_t i = 0; i < PaysSpecialFee.count; ++i) b.Set(PaysSpecialFee[i], std::uint8_t{0});
  ClearPendingEntries(b);
  Zero(b, BracketData);
  b.Set(BowledStatus, std::uint8_t{0});
  b.Set(WeekSlot, std::uint8_t{0});
  b.Set(WeeksBowledAfter, std::uint8_t{0});
  b.Set(EnteringWeekAverage, std::int16_t{0});
  b.Set(WeekTeam, std::uint8_t{0});
  if (b.Get(TeamNumber) > OpenLeague().Rules.Get(rules::NumTeams)) MakeTeamlessSubstitute(b);
  if (b.Get(ID) == 0) {
    b.Set(Status, ' ');
    ClearTeamAssignment(b);
    b.Set(FirstName, "");
    b.Set(LastName, "");
  }
}

void ClearBowlerWeek(TBowlerRec& b) {
  using namespace bowler;
  for (std::size_t i = 0; i < 8; ++i) {
    b.Set(GameHandicap[i], std::int16_t{0});
    b.Set(GameAverage[i], std::int16_t{0});
    b.Set(RunningPins[i], std::uint16_t{0});
    b.Set(RunningGames[i], std::uint16_t{0});
  }
  for (std::size_t g = 1; g <= 6; ++g) {
    b.Set(GameScore[g], std::int16_t{0});
    b.Set(GameCode[g], ' ');
    b.Set(GameText[g], " ");
    b.Set(AverageOverride[g], kNoOverride);
    b.Set(HandicapOverride[g], kNoOverride);
  }
  for (std::size_t i = 0; i < SetScores.count; ++i) b.Set(SetScores[i], std::int16_t{0});
  Zero(b, BytesAt{MatchResultHdcp.off + 1, 16});
  Zero(b, BytesAt{MatchResultScratch.off + 1, 16});
  b.Set(SetTotals[0], std::int16_t{0});
  b.Set(SetTotals[1], std::int16_t{0});
  b.Set(CurrentAverage, std::int16_t{0});
  b.Set(CurrentHandicap, std::int16_t{0});
  b.Set(CurrentAverageExact, 0.0f);
  b.Set(BowledStatus, std::uint8_t{0});
  b.Set(WeeksBowledAfter, b.Get(WeekSlot));
  b.Set(WeeksBowledBefore, b.Get(WeekSlot));
  ClearPendingEntries(b);
  b.Set(WinPercent, 0.0f);
  b.Set(AwardValues[0], std::int16_t{0});
  b.Set(AwardValues[1], std::int16_t{0});
  for (std::size_t i = 0; i < 3; ++i) b.Set(PointsOverride[i], std::int32_t{kNoOverride});
  b.Set(LeagueAwardEligible, std::uint8_t{1});
  b.Set(AssocAwardEligible, std::uint8_t{1});
}

void ClearBowlerAuxTables(TBowlerRec& b) {
  using namespace bowler;
  for (std::size_t i = 0; i < YouthQualifyingGames.count; ++i)
    b.Set(YouthQualifyingGames[i], std::int16_t{0});
  b.Set(Aux2606, std::int16_t{0});
  b.Set(Aux2608, std::int16_t{0});
  for (std::size_t i = 0; i < YouthQualifyingSeries.count; ++i)
    b.Set(YouthQualifyingSeries[i], std::int16_t{0});
  for (std::size_t i = 0; i < 2; ++i) {
    b.Set(YouthAverage[i], std::int16_t{0});
    b.Set(YouthHandicap[i], std::int16_t{0});
    b.Set(Unused2598[i], std::int16_t{0});
    b.Set(YouthQualifierMark[i], std::int16_t{0});
  }
  b.Set(YouthFlags, std::uint8_t{3});
}

void ClearPendingEntries(TBowlerRec& b) {
  using namespace bowler;
  b.Set(IsPrebowlEntry, std::uint8_t{0});
  ClearEntryAt(b, PrebowlEntry);
  for (std::size_t i = 0; i < PendingDiffs.count; ++i) b.Set(PendingDiffs[i], std::int16_t{0});
  b.Set(IsPendingNext, std::uint8_t{0});
  ClearEntryAt(b, PendingNext);
}

void ClearTeamAssignment(TBowlerRec& b) {
  using namespace bowler;
  Zero(b, BytesAt{TeamNumber.off, 5});
  Zero(b, BytesAt{TeamNumber2.off, 5});
}

void ClearTeamAndHome(TBowlerRec& b) {
  ClearTeamAssignment(b);
  b.Set(bowler::HomeTeam, std::uint8_t{0});
  b.Set(bowler::ReturnPlace, std::uint8_t{0});
  b.Set(bowler::HomeTeam2, std::uint8_t{0});
  b.Set(bowler::ReturnPlace2, std::uint8_t{0});
}

void MakeTeamlessSubstitute(TBowlerRec& b) {
  ClearTeamAndHome(b);
  b.Set(bowler::Status, 'S');
}

void ClearBowlerPayments(TBowlerRec& b, bool clearTotals, bool clearSanctions) {
  using namespace bowler;
  auto zero = [&](std::size_t off, std::size_t len) {
    std::fill_n(b.bytes.begin() + static_cast<std::ptrdiff_t>(off), len, std::uint8_t{0});
  };
  zero(PaysLastWeeksAhead.off, 4);  // with the three special-fee choices
  b.Set(FineChainHead, 0);
  b.Set(FeeChainHead, 0);
  zero(AccountLineFlag.off, 16);               // line 0, the total
  zero(AccountLineFlag.off + 2 * 16, 9 * 16);  // lines 2..10
  if (!clearTotals) return;
  b.Set(SanctionChainHead, 0);
  zero(AccountLineFlag.off + 16, 16);
  if (!clearSanctions) return;
  zero(SanctionFlags.off, 4);
  b.Set(AssociationSportFlags, std::uint8_t{0});
  b.Set(PaidElsewhereFlags, std::uint8_t{0});
}

}  // namespace nrx

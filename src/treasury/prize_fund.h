// The prize fund of a league (<league>.pr9, one record): the season's prizes with their
// places, the trophies and cash of every place, the bills and coins each cash prize is
// fetched in so that a team can share it, and the totals against the estimated funds.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "foundation/record_image.h"

namespace nrx {

inline constexpr int kPrizeRows = 100;
inline constexpr int kDenominations = 15;
inline constexpr std::size_t kPrizeRowSize = 67;

// Fields of row r (1..100).
namespace prize_row {
constexpr std::size_t Off(int row) {
  return kPrizeRowSize * static_cast<std::size_t>(row - 1);
}
constexpr TextAt Description(int row) {
  return {Off(row), 20};
}
constexpr At<std::int16_t> Place(int row) {
  return {Off(row) + 21};
}
constexpr At<std::uint8_t> Individual(int row) {
  return {Off(row) + 23};
}
constexpr At<std::uint8_t> Sponsor(int row) {
  return {Off(row) + 24};
}
constexpr At<std::uint8_t> Team(int row) {
  return {Off(row) + 25};
}
constexpr At<std::uint8_t> EachBowler(int row) {
  return {Off(row) + 26};
}
constexpr At<std::int16_t> Trophies(int row) {
  return {Off(row) + 27};
}
constexpr At<std::int32_t> TrophyBudget(int row) {
  return {Off(row) + 29};
}
constexpr At<std::int32_t> Cash(int row) {
  return {Off(row) + 33};
}
constexpr ArrayAt<std::int16_t> Counts(int row) {
  return {Off(row) + 37, kDenominations};
}
}  // namespace prize_row

namespace prize_fund {
inline constexpr ArrayAt<std::uint8_t> Enabled{6700, kDenominations};
inline constexpr ArrayAt<std::int16_t> CountTotals{6715, kDenominations};
inline constexpr At<std::int16_t> TotalTrophies{6745};
inline constexpr At<std::int32_t> TotalTrophyBudget{6747};
inline constexpr At<std::int32_t> TotalCash{6751};
inline constexpr At<std::int32_t> EstimatedPrizeFund{6755};
inline constexpr At<std::int32_t> BudgetedPrizeFund{6759};
inline constexpr At<std::int32_t> EstimatedTrophyFund{6763};
inline constexpr At<std::int32_t> BudgetedTrophyFund{6767};
}  // namespace prize_fund

struct TPrizeFundRec : RecordImage<7040> {};

// The flags of a place's trophies (I, S, T, B).
enum class TTrophy { Individual, Sponsor, Team, EachBowler };

// The description of the further places of a prize: five blanks and a double quote.
inline constexpr const char* kFollowingPlace = "     \"";

// Cents and column heading of denomination 0..14 (11..14 have none and are never used).
std::int32_t DenominationCents(int index);
std::string DenominationHeading(int index);
// 0 (1 cent) and 5 (one dollar) always; the others as the record enables them.
bool DenominationEnabled(const TPrizeFundRec& fund, int index);

// The fund the league holds in memory while it is open.
TPrizeFundRec& PrizeFund();

void InitPrizeFund(TPrizeFundRec& fund);
void ClearPrizeRow(TPrizeFundRec& fund, int row);
// <league>.pr9 of the open league into PrizeFund(); a missing file is created with an
// empty fund, an unreadable one leaves an empty fund in memory.
void LoadPrizeFund();
// PrizeFund() into <league>.pr9 ("Unable to open Prize file." when it cannot be
// written). 0, or -1.
int SavePrizeFund();
std::filesystem::path PrizeFundFileName();

// 1..101: the first row without a description and place.
int FirstFreePrizeRow(const TPrizeFundRec& fund);
// The first row of the prize that `row` belongs to, and its number of places.
int PrizeFirstRow(const TPrizeFundRec& fund, int row);
int PrizePlaces(const TPrizeFundRec& fund, int row);

// Appends a prize of `places` rows; refused with the limit message when the list would
// pass 100 rows. True when added.
bool AddPrize(TPrizeFundRec& fund, const std::string& description, int places);
// Renames the prize of the cursor row and gives it `places` places (it showed
// `previous`); the following prizes move with it. A change that would pass 100 rows is
// refused with the limit message. May move the cursor. True when changed.
bool ChangePrize(TPrizeFundRec& fund, int& cursor, const std::string& description, int places,
                 int previous);
// Removes the prize of the cursor row; moves the cursor.
void DeletePrize(TPrizeFundRec& fund, int& cursor);

// Sets or clears one trophy flag of a row (I excludes S, T and B) and counts the
// place's trophies again; `bowlersPerTeam` is the number of a "B" place.
void SetTrophyFlag(TPrizeFundRec& fund, int row, TTrophy flag, bool on, int bowlersPerTeam);
void CountTrophies(TPrizeFundRec& fund, int row, int bowlersPerTeam);

// The bills and coins of a row's cash amount, using the enabled denominations, so that
// the shares (1 for an individual prize, else `bowlersPerTeam`) are as even as the
// dividing denomination `divideAt` (0..8) allows. False when a count would not fit its
// 16 bits (the counts are then left cleared).
bool SplitPrizeCash(TPrizeFundRec& fund, int row, int bowlersPerTeam, int divideAt);

// Sums the used rows into the totals; the estimates are the week-0 budget's prize and
// trophy fund lines (`estimatedPrize`, `estimatedTrophy`).
void ComputePrizeTotals(TPrizeFundRec& fund, std::int32_t estimatedPrize,
                        std::int32_t estimatedTrophy);

}  // namespace nrx

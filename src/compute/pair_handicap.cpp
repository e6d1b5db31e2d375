#include "compute/pair_handicap.h"

#include <algorithm>
#include <cstdint>

#include "league/lifecycle/open_league.h"
#include "league/records/rule_flags.h"
#include "league/records/rules_record.h"

namespace nrx {

namespace {

int Method() {
  return Rules().Get(rules::TeamHdcpMethod);
}

// The products are formed wider than the fields, so nothing overflows on the way; a
// result beyond a handicap field is held at its limit.
std::int16_t Percent(int value, int percent) {
  const long long v = static_cast<long long>(value) * percent / 100;
  return static_cast<std::int16_t>(std::clamp<long long>(v, INT16_MIN, INT16_MAX));
}

std::int16_t Difference(int a, int b) {
  return static_cast<std::int16_t>(a - b);
}

void RaiseToMinimum(std::int16_t& average, bool onlyPositive) {
  const std::int16_t minimum = Rules().Get(rules::TeamMinAverage);
  if (minimum <= 0 || average >= minimum) return;
  if (onlyPositive && average <= 0) return;
  average = minimum;
}

}  // namespace

std::int16_t HdcpPercentOfDifference(std::int16_t difference, std::int16_t percent) {
  if (Method() == 0 || difference <= 0) return 0;
  return Percent(difference, percent);
}

std::int16_t HdcpPercentSigned(std::int16_t difference) {
  if (Method() == 0 || difference == 0) return 0;
  const std::int16_t q =
      difference < 0 ? Rules().Get(rules::TeamHdcpNegPercent) : Rules().Get(rules::TeamHdcpPercent);
  return Percent(difference, q);
}

std::int16_t HdcpAboveBaseBonus(std::int16_t average) {
  const std::int16_t base = Rules().Get(rules::TeamHdcpBase);
  if (base == 0 || average <= base) return 0;
  return Percent(Difference(average, base), Rules().Get(rules::TeamHdcpBonusPercent));
}

void ComputePairHandicaps(std::int16_t& a, std::int16_t& h, std::int16_t& h2, std::int16_t& a2) {
  const TLeagueRules& r = Rules();
  const std::int16_t base = r.Get(rules::TeamHdcpBase);
  const std::int16_t percent = r.Get(rules::TeamHdcpPercent);
  const std::int16_t abovePercent = r.Get(rules::TeamHdcpAboveBasePercent);
  const std::int16_t bonusPercent = r.Get(rules::TeamHdcpBonusPercent);
  // After any raise to the team minimum.
  auto bothAbove = [&] { return base < a && base < a2 && abovePercent != 0; };

  switch (Method()) {
    case 0:
      h = h2 = 0;
      break;
    case 2:
      RaiseToMinimum(a, false);
      RaiseToMinimum(a2, false);
      if (bothAbove()) {
        h = HdcpPercentOfDifference(Difference(a2, a), abovePercent);
        h2 = HdcpPercentOfDifference(Difference(a, a2), abovePercent);
      } else if (base < a && bonusPercent != 0) {
        h = 0;
        h2 = static_cast<std::int16_t>(HdcpPercentOfDifference(Difference(base, a2), percent) +
                                       HdcpAboveBaseBonus(a));
      } else if (base < a2 && bonusPercent != 0) {
        h = static_cast<std::int16_t>(HdcpPercentOfDifference(Difference(base, a), percent) +
                                      HdcpAboveBaseBonus(a2));
        h2 = 0;
      } else {
        h = HdcpPercentOfDifference(Difference(a2, a), percent);
        h2 = HdcpPercentOfDifference(Difference(a, a2), percent);
      }
      if (a == 0 || a2 == 0) h = h2 = 0;
      break;
    case 3:
      RaiseToMinimum(a, true);
      RaiseToMinimum(a2, true);
      if (bothAbove()) {
        h = HdcpPercentOfDifference(Difference(a2, a), abovePercent);
        h2 = HdcpPercentOfDifference(Difference(a, a2), abovePercent);
      } else {
        h = static_cast<std::int16_t>(HdcpPercentSigned(Difference(base, a)) +
                                      HdcpAboveBaseBonus(a2));
        h2 = static_cast<std::int16_t>(HdcpPercentSigned(Difference(base, a2)) +
                                       HdcpAboveBaseBonus(a));
      }
      if (a == 0) h = 0;
      if (a2 == 0) h2 = 0;
      break;
    default:
      // The bowlers' own handicaps (method 1) stand as given.
      break;
  }

  const std::int16_t cap = r.Get(rules::TeamHdcpMax);
  if (cap > 0) {
    h = std::min(h, cap);
    h2 = std::min(h2, cap);
  }
  if (r.Get(rules::CurrentWeek) == 1 && RuleOn(r, rules::FirstNightScratch)) h = h2 = 0;
}

}  // namespace nrx

#include "sanctions/sanction_totals.h"

#include <limits>

#include "treasury/sanction_file.h"

namespace nrx {

namespace {

template <class T>
bool AddInto(TSanctionTotals& into, const TSanctionTotals& from, At<T> field) {
  const std::int64_t sum = std::int64_t{into.Get(field)} + from.Get(field);
  if (sum > std::numeric_limits<T>::max() || sum < std::numeric_limits<T>::min()) return false;
  into.Set(field, static_cast<T>(sum));
  return true;
}

bool FitsCents(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() &&
         v <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

std::string SanctionLevelName(std::uint8_t assoc, std::uint8_t level, bool abbreviate) {
  std::string name;
  switch (level) {
    case 1:
      name = "Other";
      break;
    case 2:
      name = "Local";
      break;
    case 3:
      name = "State";
      break;
    case 4:
      name = "National";
      break;
    case 5:
      name = assoc == 1 ? "Lifetime" : assoc == 2 ? "Permanent" : "";
      break;
    default:
      break;
  }
  if (abbreviate && name.size() > 1) name.resize(1);
  return name;
}

bool AdjustSanctionTotals(TSanctionTotalsSet& totals, const TSanctionRec& changed,
                          const TSanctionRec& old) {
  if (changed.Get(sanction::Assoc) != old.Get(sanction::Assoc) && changed.Get(sanction::Assoc) == 0)
    return true;
  const std::int64_t due =
      std::int64_t{changed.Get(sanction::AmountDue)} - old.Get(sanction::AmountDue);
  const std::int64_t received =
      std::int64_t{changed.Get(sanction::AmountReceived)} - old.Get(sanction::AmountReceived);
  if (!FitsCents(due) || !FitsCents(received)) return false;
  TSanctionRec difference = changed;
  difference.Set(sanction::AmountDue, static_cast<std::int32_t>(due));
  difference.Set(sanction::AmountReceived, static_cast<std::int32_t>(received));
  return AddSanctionLineToTotals(totals, difference);
}

bool AddSanctionTotals(TSanctionTotals& target, const TSanctionTotals& source) {
  using namespace sanction_totals;
  TSanctionTotals out = target;
  bool ok = AddInto(out, source, TotalDue) && AddInto(out, source, TotalReceived);
  for (int s = 1; s <= 3; ++s)
    ok = ok && AddInto(out, source, DueAtLevel[s]) && AddInto(out, source, ReceivedAtLevel[s]) &&
         AddInto(out, source, ReceivedByKind[s]);
  for (std::size_t k = 0; k < Members.count; ++k) ok = ok && AddInto(out, source, Members[k]);
  if (ok) target = out;
  return ok;
}

}  // namespace nrx

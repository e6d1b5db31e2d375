#include "sanctions/sanction_form_totals.h"

#include <algorithm>
#include <string>

#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "treasury/checked_cents.h"
#include "treasury/fee_codes.h"
#include "treasury/journal.h"
#include "treasury/sanction_file.h"
#include "treasury/transactions.h"
#include "treasury/treasury_files.h"

namespace nrx {

namespace {

constexpr std::uint8_t kAbcLifetime = 0x10;  // association sport flags
constexpr std::uint8_t kWibcPermanent = 0x20;
constexpr std::uint8_t kSeniorDiscount = 6;  // item of the fee row

// One entry's sums before they are stored.
struct TFormSums {
  std::array<std::int64_t, 5> counts{};  // regular, lifetime, other league, other assoc, sum
  std::array<std::int64_t, 4> dues{};    // national, state, local, all
  std::array<std::int64_t, 5> received{};
};

void AddLine(std::array<TFormSums, 5>& sums, const TSanctionRec& line) {
  const int credit = line.Get(sanction::Credit);
  const int level = line.Get(sanction::Organ);
  if (credit != 1 && credit != 3 && level != 5) return;
  TFormSums& e = sums[std::min<std::size_t>(line.Get(sanction::Assoc), 4)];
  const std::int64_t due = line.Get(sanction::AmountDue);
  const bool senior = level == 0 && line.Get(sanction::Item) == kSeniorDiscount;
  if (level == 4 || level == 5) e.dues[0] += due;
  if (level == 3) e.dues[1] += due;
  if (level == 2 || senior) e.dues[2] += due;
  if (level < 2 && !senior) return;
  e.dues[3] += due;
  // A payment kind the program never writes adds to no kind.
  const std::size_t kind = line.Get(sanction::PayType);
  if (kind < e.received.size()) e.received[kind] += line.Get(sanction::AmountReceived);
}

// The count slot (0 regular .. 3 other association) of one association's member.
void CountMember(TFormSums& e, bool special, bool otherLeague, bool otherAssoc, bool member) {
  if (special)
    ++e.counts[1];
  else if (otherLeague)
    ++e.counts[2];
  else if (otherAssoc)
    ++e.counts[3];
  else if (member)
    ++e.counts[0];
}

void CountBowler(std::array<TFormSums, 5>& sums, const TBowlerRec& b) {
  const std::uint8_t sport = b.Get(bowler::AssociationSportFlags);
  const std::uint8_t elsewhere = b.Get(bowler::PaidElsewhereFlags);
  auto member = [&](std::size_t a) { return b.Get(bowler::SanctionFlags[a]) != 0; };
  if (member(0))
    CountMember(sums[1], (sport & kAbcLifetime) != 0, (elsewhere & 0x01) != 0,
                (elsewhere & 0x08) != 0, true);
  CountMember(sums[2], (sport & kWibcPermanent) != 0, (elsewhere & 0x02) != 0,
              (elsewhere & 0x10) != 0, member(1));
  CountMember(sums[3], false, (elsewhere & 0x04) != 0, (elsewhere & 0x20) != 0, member(2));
}

bool Counted(const TBowlerRec& b) {
  if (b.Get(bowler::ID) <= 0) return false;
  const std::string first = UpperCaseText(TrimText(b.Get(bowler::FirstName)));
  const char status = b.Get(bowler::Status);
  return first != "DELETED" && first != "VACANT" && status != 'X' && status != 'Q';
}

// The league's own sanction file is assigned and the balance read: the treasury files
// could be opened.
bool OpenLeagueMoney(std::int32_t& balance) {
  const std::filesystem::path stem = OpenLeague().Files.Stem;
  if (OpenTreasurerFiles(stem) <= -100) return false;
  if (OpenPaymentFiles(stem) != 0 || OpenSanctionFile(stem, false) != 0) return false;
  if (LoadWeeklySummaries() == 0) {
    const TMoneySummaryRec& w0 = TreasuryFiles().Summary[0];
    TChecked c;
    balance = c.Fit(std::int64_t{w0.Get(summary::Budget[0])} - w0.Get(summary::Budget[1]));
    if (!c.ok) balance = 0;
  }
  return true;
}

}  // namespace

void ClearSanctionFormTotals(TSanctionFormTotals& totals) {
  totals.Clear();
}

std::int32_t TotalSanctionForm(TSanctionFormTotalsSet& totals) {
  std::int32_t balance = 0;
  const bool lines = OpenLeagueMoney(balance);
  for (TSanctionFormTotals& t : totals) ClearSanctionFormTotals(t);
  std::array<TFormSums, 5> sums{};
  const int last = std::min<int>(OpenLeague().Rules.Get(rules::NextBowlerID) - 1, kBowlerIdLimit);
  TBowlerRec b;
  TSanctionLines chain;
  for (std::int16_t id = 1; id <= last; ++id) {
    if (read_any_bowler(id, b) != 0 || !Counted(b)) continue;
    const std::int32_t head = b.Get(bowler::SanctionChainHead);
    if (lines && head > 0) {
      const int n = LoadBowlerSanctions(chain, kSanctionLineSlots - 1, head);
      for (int i = 0; i < n && chain[static_cast<std::size_t>(i)].Get(sanction::Num) != 0; ++i)
        AddLine(sums, chain[static_cast<std::size_t>(i)]);
    }
    CountBowler(sums, b);
  }
  for (std::size_t a = 1; a <= 3; ++a)
    sums[a].counts[4] =
        sums[a].counts[0] + sums[a].counts[1] + sums[a].counts[2] + sums[a].counts[3];
  TFormSums& all = sums[0];
  all = TFormSums{};
  for (std::size_t a = 1; a <= 4; ++a) {
    for (std::size_t k = 0; k < 5; ++k) all.counts[k] += sums[a].counts[k];
    for (std::size_t k = 0; k < 4; ++k) all.dues[k] += sums[a].dues[k];
    for (std::size_t k = 1; k < 5; ++k) all.received[k] += sums[a].received[k];
  }
  using namespace sanction_form;
  const At<std::int16_t> countAt[] = {Regular, Lifetime, OtherLeague, OtherAssoc, MemberSum};
  const At<std::int32_t> duesAt[] = {DuesNational, DuesState, DuesLocal, DuesAll};
  TChecked c;
  for (std::size_t a = 0; a < 5; ++a) {
    for (std::size_t k = 0; k < 5; ++k) {
      // At most three counts for each of 999 bowlers.
      totals[a].Set(countAt[k], static_cast<std::int16_t>(sums[a].counts[k]));
      totals[a].Set(ReceivedByKind[k], c.Fit(sums[a].received[k]));
    }
    for (std::size_t k = 0; k < 4; ++k) totals[a].Set(duesAt[k], c.Fit(sums[a].dues[k]));
  }
  if (!c.ok) {
    for (TSanctionFormTotals& t : totals) ClearSanctionFormTotals(t);
    RefuseOverflow("The sanction form totals");
  }
  return balance;
}

}  // namespace nrx

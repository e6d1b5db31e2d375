#include "sanctions/sanction_resets.h"

#include <span>

#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "sanctions/sanction_work.h"
#include "treasury/fee_codes.h"
#include "treasury/journal.h"
#include "treasury/sanction_file.h"
#include "treasury/sanction_money.h"
#include "treasury/transactions.h"
#include "treasury/treasury_files.h"
#include "treasury/week_money.h"

namespace nrx {
namespace {

constexpr std::size_t kAccountLines = 480;  // 11 summary lines of 16 bytes
constexpr std::size_t kAccountLineSize = 16;
constexpr std::size_t kClearedLineSlots = 100;

void ClearMemberships(TBowlerRec& b) {
  for (std::size_t k = 0; k < 4; ++k) b.Set(bowler::SanctionFlags[k], std::uint8_t{0});
  b.Set(bowler::AssociationSportFlags, std::uint8_t{0});
  b.Set(bowler::PaidElsewhereFlags, std::uint8_t{0});
}

bool HasMemberships(const TBowlerRec& b) {
  for (std::size_t k = 0; k < 4; ++k)
    if (b.Get(bowler::SanctionFlags[k]) != 0) return true;
  return b.Get(bowler::AssociationSportFlags) != 0 || b.Get(bowler::PaidElsewhereFlags) != 0;
}

void ForgetSanctionChain(TBowlerRec& b) {
  b.Set(bowler::SanctionChainHead, 0);
  for (std::size_t line = 0; line < 2; ++line) {
    b.Set(bowler::AccountLineFlag[line], std::uint8_t{0});
    b.Set(bowler::AccountLinePaid[line], 0);
    b.Set(bowler::AccountLineOwed[line], 0);
    b.Set(bowler::AccountLineDue[line], 0);
  }
  SumPayItems(std::span<std::uint8_t>(b.bytes).subspan(kAccountLines, 11 * kAccountLineSize), 10);
}

// Each league bowler (record 0 is no bowler: writing it would make a new one) changed
// and written back when `change` says so; all of it one change of the league's files.
template <class Change>
int RewriteEveryBowler(Change change) {
  TLeagueChange guard;
  const std::int16_t next = OpenLeague().Rules.Get(rules::NextBowlerID);
  TBowlerRec b;
  for (std::int16_t id = 1; id < next; ++id) {
    if (read_any_bowler(id, b) != 0) return -1;
    if (change(b) && WriteAnyBowler(id, b) != 0) return -1;
  }
  return guard.Commit();
}

int Level() {
  return Program().ExpertiseLevel;
}

}  // namespace

std::vector<TSanctionQuestion> SanctionQuestions(int command, int level) {
  std::vector<TSanctionQuestion> q;
  switch (command) {
    case kShowSanctionResets:
      if (level < 3)
        q.push_back(
            {"The options shown will allow you to reset your Sanction Payment "
             "information. ",
             kKindWarning, kBtnContinue | kBtnAbort, kResultOk});
      if (level < 2) {
        q.push_back(
            {"You normally will not need to use these. Are you sure you want to "
             "continue?",
             kKindQuestion, kBtnYes | kBtnNo, kResultYes});
        q.push_back({"You have been warned.", kKindInformation, kBtnOk, 0});
      }
      break;
    case kRunSanctionResets:
      if (level <= 2)
        q.push_back(
            {"What you are about to do has no way to undo. Unless you are planning to "
             "reenter your sanction information, you should Abort now.",
             kKindWarning, kBtnContinue | kBtnAbort, kResultOk});
      break;
    case kCleanSanctionForm:
      if (level <= 2)
        q.push_back(
            {"This will clear sanction information for bowlers that don't have a "
             "payment record. Are you sure you want to do this?",
             kKindWarning, kBtnContinue | kBtnAbort, kResultOk});
      break;
    case kRecalcSanctionPayments:
      if (level <= 2)
        q.push_back(
            {"This may reset some of your League Fund data. Are you sure you want to "
             "continue?",
             kKindQuestion, kBtnYes | kBtnNo, kResultYes});
      break;
    default:
      break;
  }
  return q;
}

bool ConfirmSanctionCommand(int command) {
  for (const TSanctionQuestion& q : SanctionQuestions(command, Level())) {
    const int answer = ShowDialog(q.Text, q.Kind, q.Buttons);
    if (q.GoOn != 0 && answer != q.GoOn) return false;
  }
  return true;
}

int ClearAllSanctioning() {
  const int rc = RewriteEveryBowler([](TBowlerRec& b) {
    ClearMemberships(b);
    return true;
  });
  if (rc == 0) ClearMemberships(SancWorkBowler());
  return rc;
}

int ClearAllSanctionPayments() {
  TLeagueChange change;
  int rc = RewriteEveryBowler([](TBowlerRec& b) {
    ForgetSanctionChain(b);
    return true;
  });
  if (rc != 0) return rc;
  // The file is logically empty: lines past the count are never read again.
  const std::int32_t count = TreasuryFiles().SanctionCount;
  TreasuryFiles().SanctionCount = 0;
  FlushSanctionFile();
  rc = change.Commit();
  if (rc != 0) {
    TreasuryFiles().SanctionCount = count;
    return rc;
  }
  SancWorkBowler().Set(bowler::SanctionChainHead, 0);
  TSancWork& w = SancWork();
  for (std::size_t i = 0; i < kClearedLineSlots; ++i) ClearSanctionRec(w.Lines[i]);
  w.LinesChanged = false;
  CloseFinanceFiles();
  return 0;
}

int CleanSanctionForm() {
  return RewriteEveryBowler([](TBowlerRec& b) {
    if (b.Get(bowler::SanctionChainHead) != 0 || !HasMemberships(b)) return false;
    ClearMemberships(b);
    return true;
  });
}

int RunSanctionResets(TSanctionResets& resets) {
  if (resets.Payments) {
    if (ClearAllSanctionPayments() != 0) return -1;
    resets.Payments = false;
  }
  if (resets.Sanctions) {
    if (ClearAllSanctioning() != 0) return -1;
    resets.Sanctions = false;
  }
  if (resets.Recalc) {
    if (RecalcSanctionPayments(true) != 0) return -1;
    resets.Recalc = false;
  }
  return 0;
}

namespace {

// A line the recalculation may write its fees collected into: one of its own or one it
// cleared before.
bool RecalcSlot(const TPaymentRec& line) {
  const std::uint8_t type = line.Get(payment::Type);
  if (type == payment::kSanctionCollected) return true;
  return type == 0 && line.Get(payment::Description) == kClearedSanctionFees &&
         line.Get(payment::Income) == 0 && line.Get(payment::Payment) == 0 &&
         line.Get(payment::SanctionAmount) == 0;
}

// What a slot no new line takes holds: nothing, under its week and date.
void ClearFeesLine(TPaymentRec& line) {
  line.Set(payment::Income, 0);
  line.Set(payment::Payment, 0);
  line.Set(payment::Adjustment, 0);
  for (std::size_t i = 0; i < kLineItems; ++i) line.Set(payment::Items[i], 0);
  line.Set(payment::SanctionAmount, 0);
  line.Set(payment::Description, kClearedSanctionFees);
  line.Set(payment::Type, std::uint8_t{0});
}

// The same money in the same week: the line a slot already holds is kept as it is
// (with its date), so that a later run changes nothing.
bool SameFees(const TPaymentRec& a, const TPaymentRec& b) {
  return a.Get(payment::Type) == b.Get(payment::Type) &&
         a.Get(payment::Week) == b.Get(payment::Week) &&
         a.Get(payment::SanctionAmount) == b.Get(payment::SanctionAmount) &&
         a.Get(payment::Income) == b.Get(payment::Income) &&
         a.Get(payment::Payment) == b.Get(payment::Payment) &&
         a.Get(payment::Description) == b.Get(payment::Description);
}

// The association of a payment line by the first letter of its text; 0 none.
int PaymentLineAssociation(const TPaymentRec& line) {
  const std::string text = line.Get(payment::Description);
  switch (text.empty() ? ' ' : text[0]) {
    case 'A':
      return 1;
    case 'W':
      return 2;
    case 'Y':
      return 3;
    case 'N':
    case 'O':
      return 4;
    default:
      return 0;
  }
}

// The week totals of sanction money and the header's five sanction entries from the
// journal as it now stands.
bool SumSanctionMoneyAgain(std::int32_t count) {
  using namespace summary;
  TTreasuryFiles& f = TreasuryFiles();
  const auto table = f.Summary;
  for (TMoneySummaryRec& s : f.Summary) {
    s.Set(SanctionCollected, 0);
    s.Set(SanctionPaidOut, 0);
  }
  TTreasuryHeader& h = Treasury().Header;
  for (std::size_t k = 0; k < 5; ++k)
    ClearSanctionEntry(std::span<std::uint8_t>(h.bytes).subspan(
        treasury::SanctionEntries.off + kSanctionEntrySize * k, kSanctionEntrySize));
  for (std::int32_t n = 1; n <= count; ++n) {
    TPaymentRec line;
    ReadPaymentJournal(line, n);
    const std::int32_t sanction = line.Get(payment::SanctionAmount);
    const int w = line.Get(payment::Week);
    if (sanction == 0) continue;
    const bool collected = line.Get(payment::Type) == payment::kSanctionCollected;
    if (w >= 0 && w < kSummaryWeeks) {
      TMoneySummaryRec& s = f.Summary[static_cast<std::size_t>(w)];
      std::int32_t x = s.Get(collected ? SanctionCollected : SanctionPaidOut);
      if (!AddCents(x, collected ? std::int64_t{sanction} : -std::int64_t{sanction})) return false;
      s.Set(collected ? SanctionCollected : SanctionPaidOut, x);
    }
    const std::uint8_t type = line.Get(payment::Type);
    if (type == payment::kSanctionPayment || type == payment::kSanctionRefund) {
      const int assoc = PaymentLineAssociation(line);
      if (assoc != 0 && !AddSanctionsPaid(assoc, -std::int64_t{sanction})) return false;
    }
  }
  // A week whose sanction money moved is written with the summaries.
  for (std::size_t w = 0; w < f.Summary.size(); ++w) {
    TMoneySummaryRec& s = f.Summary[w];
    if (s.Get(SanctionCollected) == table[w].Get(SanctionCollected) &&
        s.Get(SanctionPaidOut) == table[w].Get(SanctionPaidOut))
      continue;
    s.Set(Changed, Now());
    s.Set(ChangedFlag, std::uint8_t{1});
  }
  return CarrySummariesForward(0);
}

}  // namespace

int RecalcSanctionPayments(bool quiet) {
  if (!quiet && !ConfirmSanctionCommand(kRecalcSanctionPayments)) return 1;
  CloseFinanceFiles();
  const std::filesystem::path stem = OpenLeague().Files.Stem;
  // Treasury files of another start of the league are left as they are.
  if (OpenTreasurerFiles(stem) < -99) return -1;
  if (OpenJournalFiles(stem) != 0 || OpenPaymentFiles(stem) != 0 ||
      OpenSanctionFile(stem, false) != 0 || LoadWeeklySummaries() != 0)
    return -1;
  static TSanctionFeeWeeks weeks;
  int highest = 0;
  if (!CollectSanctionFeesByWeek(weeks, highest)) return RefuseOverflow("The sanction fees");
  std::vector<TPaymentRec> lines;
  for (int w = 1; w <= highest; ++w) {
    TPaymentRec line;
    if (BuildSanctionFeesLine(weeks[static_cast<std::size_t>(w)], 0, w, line))
      lines.push_back(line);
  }

  TTreasuryFiles& f = TreasuryFiles();
  const auto summaries = f.Summary;
  const TTreasuryHeader header = Treasury().Header;
  const auto undo = [&] {
    f.Summary = summaries;
    Treasury().Header = header;
    return -1;
  };
  TLeagueChange change;
  const std::int32_t count = Treasury().Header.Get(treasury::JournalCount);
  std::int32_t firstChanged = 0;
  const auto keep = [&](TPaymentRec& line, std::int32_t n) {
    line.Set(payment::LineNumber, n);
    if (WritePaymentJournal(line, n) != n) return false;
    if (firstChanged == 0) firstChanged = n;
    return true;
  };
  std::size_t next = 0;
  for (std::int32_t n = 1; n <= count; ++n) {
    TPaymentRec old;
    ReadPaymentJournal(old, n);
    if (old.Get(payment::LineNumber) != n) {
      ShowMajorProblem("Line " + std::to_string(n) + " of the payment journal is damaged.");
      return undo();
    }
    if (!RecalcSlot(old)) continue;
    TPaymentRec line = old;
    if (next < lines.size()) {
      if (SameFees(old, lines[next])) {
        ++next;
        continue;
      }
      line = lines[next++];
    } else {
      ClearFeesLine(line);
      if (line.bytes == old.bytes) continue;
    }
    if (!keep(line, n)) return undo();
  }
  std::int32_t total = count;
  for (; next < lines.size(); ++next) {
    if (total >= 0x7FFFFFFE) return undo();
    ++total;
    Treasury().Header.Set(treasury::JournalCount, total);
    if (!keep(lines[next], total)) return undo();
  }
  if (!SumSanctionMoneyAgain(total)) {
    undo();
    return RefuseOverflow("The sanction totals");
  }
  if ((firstChanged != 0 && RebalanceJournalFrom(firstChanged) != 0) ||
      SaveWeeklySummaries() != 0 || WriteTreasuryHeader(stem) != 0 || change.Commit() != 0)
    return undo();
  if (!quiet) ShowInfo("Sanction Fee Payments have been recalculated.");
  return 0;
}

}  // namespace nrx

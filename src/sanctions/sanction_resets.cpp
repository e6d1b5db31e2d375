#include "sanctions/sanction_resets.h"

#include <span>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "sanctions/sanction_work.h"
#include "treasury/sanction_file.h"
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
  return 0;
}

}  // namespace nrx

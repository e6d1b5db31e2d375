// The payment history of a bowler or a team: the activity history, one sentence per
// change read from the stored fee transactions (keeping their chains clean on the way),
// and the tabular history, a row per week of the weekly fees screen's records.
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "foundation/dates.h"
#include "foundation/money.h"
#include "foundation/text_numbers.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/treasury_header.h"
#include "league/rosters/team_sides.h"
#include "reports/treasury/money_lists.h"
#include "reports/treasury/money_print.h"
#include "treasury/money_reads.h"
#include "treasury/transactions.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

namespace {

using namespace money_print;

constexpr float kStep = 0.2f;
constexpr float kColumnGap = 4.25f;

std::int32_t BowlerCount() {
  return std::max(Treasury().Header.Get(treasury::BowlerTransactionCount), 0);
}
std::int32_t TeamCount() {
  return std::max(Treasury().Header.Get(treasury::TeamTransactionCount), 0);
}

// The team number of a position in the team list (the number itself when the list does
// not hold it).
int TeamOfPosition(int position) {
  const auto& teams = WeeklyFeesSet().Teams;
  if (position >= 1 && position <= static_cast<int>(teams.size()))
    return teams[static_cast<std::size_t>(position - 1)].Number;
  return position;
}

std::string TeamNameOf(int number) {
  const auto& teams = WeeklyFeesSet().Teams;
  for (const TFeeTeamEntry& t : teams)
    if (t.Number == number) return TrimText(t.Name);
  if (ReadTeamByNumber(number) == 0) return TrimText(CurrentTeam().Team.Get(team::Name));
  return "Team " + std::to_string(number);
}

struct TEntry {
  int Week = 0;
  std::int32_t Date = 0;
  std::int32_t Number = 0;
};

std::string SortKey(const TEntry& e) {
  char key[40];
  std::snprintf(key, sizeof key, "%03d\t%d\t%05d", e.Week, e.Date, e.Number);
  return key;
}

std::string Money(std::int64_t cents) {
  return CentsToMoney(
      static_cast<std::int32_t>(std::clamp<std::int64_t>(cents, INT32_MIN, INT32_MAX)));
}

// Running sums of one week: weekly fees due and paid, the sponsor fee due and paid,
// special fees 1..3 due and paid, fines levied and paid.
struct TRunning {
  std::int64_t Due = 0, Paid = 0, SponsorDue = 0, SponsorPaid = 0, FineLevied = 0, FinePaid = 0;
  std::array<std::int64_t, 4> FeeDue{}, FeePaid{};
};

// The sentences of one transaction, the running sums moved on.
std::vector<std::string> Sentences(TRunning& r, bool team, int week, std::int32_t due,
                                   std::int32_t paid, std::int32_t lastWeeks,
                                   std::int32_t sponsorDue, std::int32_t sponsorPaid,
                                   const std::array<std::int32_t, 4>& feeDue,
                                   const std::array<std::int32_t, 4>& feePaid,
                                   std::int32_t fineLevied, std::int32_t finePaid) {
  std::vector<std::string> out;
  const TTreasuryHeader& h = Treasury().Header;
  if (due != 0) {
    out.push_back(r.Due == 0 ? Money(due) + " charged for weekly fees."
                             : "Weekly fees due changed to " + Money(r.Due + due) + ".");
    r.Due += due;
  }
  if (paid != 0) {
    if (r.Paid == 0)
      out.push_back(Money(paid) + " paid for weekly fees.");
    else if (r.Paid + paid < 1)
      out.push_back(Money(-std::int64_t{paid}) + " weekly fees refunded.");
    else
      out.push_back("Weekly fees paid changed to " + Money(r.Paid + paid) + ".");
    r.Paid += paid;
  }
  const std::string L = std::to_string(h.Get(treasury::LastWeeksPrepaid));
  if (!team && lastWeeks > 0) out.push_back(Money(lastWeeks) + " paid for last " + L + " weeks.");
  if (!team && lastWeeks < 0)
    out.push_back(Money(lastWeeks) + " refunded for last " + L + " weeks.");
  if (team && sponsorDue != 0 && week == h.Get(treasury::SponsorFeeDueWeek)) {
    out.push_back(r.SponsorDue == 0
                      ? Money(sponsorDue) + " charged for team sponsor fee."
                      : "Team sponsor fee changed to " + Money(r.SponsorDue + sponsorDue));
    r.SponsorDue += sponsorDue;
  }
  if (team && sponsorPaid != 0) {
    if (sponsorPaid < 0 && r.SponsorPaid + sponsorPaid <= 0)
      out.push_back(Money(-std::int64_t{sponsorPaid}) + " refunded for team sponsor fee.");
    else if (r.SponsorPaid != 0)
      out.push_back("Team sponsor fee changed to " + Money(r.SponsorPaid + sponsorPaid) + ".");
    else
      out.push_back(Money(sponsorPaid) + " paid for team sponsor fee.");
    r.SponsorPaid += sponsorPaid;
  }
  for (std::size_t k = 1; k <= 3; ++k) {
    const TOneTimeFee fee =
        team ? TeamOneTimeFee(static_cast<int>(k)) : BowlerOneTimeFee(static_cast<int>(k));
    const std::string name = TrimText(fee.Name);
    if (feeDue[k] != 0 && (!team || week == fee.StartWeek)) {
      out.push_back(r.FeeDue[k] == 0
                        ? Money(feeDue[k]) + " charged for " + name + "."
                        : name + " fee due changed to " + Money(r.FeeDue[k] + feeDue[k]) + ".");
      r.FeeDue[k] += feeDue[k];
    }
    if (feePaid[k] != 0) {
      if (feePaid[k] < 0 && r.FeePaid[k] + feePaid[k] <= 0)
        out.push_back(Money(-std::int64_t{feePaid[k]}) + " refunded for " + name + ".");
      else if (r.FeePaid[k] != 0)
        out.push_back(name + " fee paid changed to " + Money(r.FeePaid[k] + feePaid[k]) + ".");
      else
        out.push_back(Money(feePaid[k]) + " paid for " + name + ".");
      r.FeePaid[k] += feePaid[k];
    }
  }
  if (fineLevied != 0) {
    out.push_back(r.FineLevied == 0 ? Money(fineLevied) + " charged for fine."
                                    : "Fine changed to " + Money(r.FineLevied + fineLevied) + ".");
    r.FineLevied += fineLevied;
  }
  if (finePaid != 0) {
    if (r.FinePaid == 0)
      out.push_back(Money(finePaid) + " paid for fine.");
    else if (r.FinePaid + finePaid < 1)
      out.push_back(Money(-std::int64_t{finePaid}) + "refunded for fines.");
    else
      out.push_back("Fine payment changed to " + Money(r.FinePaid + finePaid) + ".");
    r.FinePaid += finePaid;
  }
  return out;
}

void PrintActivityHeadings(float x, float& y) {
  const float cols[] = {x + 0.1f, x + 0.6f, x + 1.35f};
  const char* names[] = {"Week", "Date", "Activity"};
  for (int i = 0; i < 3; ++i) Text(names[i], 12, cols[i], y, kNavy, kFontBold);
  for (int i = 0; i < 3; ++i)
    Rule(cols[i], y + kStep + 0.05f, i < 2 ? cols[i + 1] - cols[i] - 0.1f : 1.5f);
  y += 0.4f;
}

// Prints the sorted entries in two columns a page; `sentences` gives an entry's lines.
template <class F>
void PrintActivityEntries(const std::map<std::string, TEntry>& entries, const std::string& title,
                          bool continuedTitles, F sentences) {
  TPrintEngine& e = E();
  float top = std::max(Here(), 0.0f);
  const auto pageTitle = [&](bool continued) {
    Text(continued && continuedTitles ? title + " (continued)" : title, 14, 0.15f, top + 0.1f,
         kGreen, kFontBold);
  };
  pageTitle(false);
  float x = 0.15f, y = top + 0.6f;
  PrintActivityHeadings(x, y);
  // The columns end 2.4 inches above the paper's edge.
  const auto full = [&](float at) { return e.TopIn + at + 2.4f > e.PageSizeHi; };
  int lastWeek = -1;
  TRunning running;
  for (const auto& [key, entry] : entries) {
    if (full(y)) {
      if (x < 1.0f) {
        x += kColumnGap;
      } else {
        e.PrnStartNewPage(true);
        top = std::max(Here(), 0.0f);
        pageTitle(true);
        x = 0.15f;
      }
      y = top + 0.6f;
      PrintActivityHeadings(x, y);
      lastWeek = -1;
    }
    if (entry.Week != lastWeek) {
      if (lastWeek >= 0) {
        Rule(x, y + 0.02f, 3.5f, kBlack);  // within the right column too
        y += kStep;
      }
      Right(std::to_string(entry.Week), 10, x + 0.1f, y, 0.35f, kBlack);
      if (entry.Week != lastWeek) running = TRunning{};
      lastWeek = entry.Week;
    }
    if (entry.Date > 0) Right(FormatShortDate(entry.Date), 10, x + 0.6f, y, 0.6f, kBlack);
    const std::vector<std::string> lines = sentences(running, entry);
    for (const std::string& s : lines) {
      Text(s, 10, x + 1.35f, y, kBlack);
      y += kStep;
    }
    if (lines.empty()) y += kStep;
  }
  e.PrnSetY(e.TopIn + y + kStep);
}

std::int32_t DayOf(double date) {
  return date > 0 ? static_cast<std::int32_t>(date) : 0;
}

void HideBowlerChainFrom(std::int32_t n, int bowlerId) {
  const std::int32_t count = BowlerCount();
  std::int32_t last = 0;
  while (n > last && n <= count) {
    TBowlerPayRec t;
    ReadBowlerTransaction(t, n);
    if (t.Get(bowler_pay::BowlerID) == bowlerId) {
      t.Set(bowler_pay::BowlerID, static_cast<std::int16_t>(-bowlerId));
      WriteBowlerTransaction(t, n);
    }
    last = n;
    n = t.Get(bowler_pay::Next);
  }
}

}  // namespace

void PrintTeamActivityHistory(int teamPosition) {
  TMoneyReads reads;  // the whole team file is read
  const int number = TeamOfPosition(teamPosition);
  std::map<std::string, TEntry> entries;
  std::map<std::int32_t, TTeamPayRec> kept;
  std::int32_t first = 0, expected = 0;
  for (std::int32_t n = 1; n <= TeamCount(); ++n) {
    TTeamPayRec t;
    ReadTeamTransaction(t, n);
    if (t.Get(team_pay::TeamNumber) != number || t.Get(team_pay::Deleted) != 0) continue;
    if (first == 0 || n == expected) {
      if (first == 0) first = n;
      expected = t.Get(team_pay::Next);
    } else {
      // Off the team's chain: it no longer counts.
      t.Set(team_pay::Deleted, std::uint8_t{1});
      WriteTeamTransaction(t, n);
      continue;
    }
    const TEntry entry{t.Get(team_pay::Week), DayOf(t.Get(team_pay::Date)), n};
    entries.emplace(SortKey(entry), entry);
    kept.emplace(n, t);
  }
  if (first > 0 && ReadTeamByNumber(number) == 0) CurrentTeam().Team.Set(team::FeeChainHead, first);
  PrintActivityEntries(entries, "Payment History for " + TeamNameOf(number), false,
                       [&](TRunning& r, const TEntry& e) {
                         const TTeamPayRec& t = kept.at(e.Number);
                         std::array<std::int32_t, 4> due{}, paid{};
                         for (std::size_t k = 1; k <= 3; ++k) {
                           due[k] = t.Get(team_pay::OneTimeDue[k]);
                           paid[k] = t.Get(team_pay::OneTimePaid[k]);
                         }
                         return Sentences(r, true, e.Week, t.Get(team_pay::Due),
                                          t.Get(team_pay::Paid), 0, t.Get(team_pay::OneTimeDue[4]),
                                          t.Get(team_pay::OneTimePaid[4]), due, paid,
                                          t.Get(team_pay::FineLevied), t.Get(team_pay::FinePaid));
                       });
}

void PrintBowlerActivityHistory(int bowlerId, int teamPosition, const std::string& name) {
  TMoneyReads reads;  // the whole bowler file is read
  const int number = teamPosition > 0 ? TeamOfPosition(teamPosition) : -1;
  std::map<std::string, TEntry> entries;
  std::map<std::int32_t, TBowlerPayRec> kept;
  std::int32_t first = 0, expected = 0;
  for (std::int32_t n = 1; n <= BowlerCount(); ++n) {
    TBowlerPayRec t;
    ReadBowlerTransaction(t, n);
    // A record of another bowler that links back here is that bowler's, not a branch.
    const int owner = t.Get(bowler_pay::BowlerID);
    const bool branch = first > 0 && t.Get(bowler_pay::Previous) == first &&
                        (owner == bowlerId || owner == -bowlerId);
    if (owner != bowlerId && !branch) continue;
    if (number > 0 && t.Get(bowler_pay::TeamIndex) != number) {
      // On the chain, but made for another team: the chain goes on past it.
      if (first > 0 && n == expected) expected = t.Get(bowler_pay::Next);
      continue;
    }
    if (first == 0 || n == expected) {
      if (first == 0) first = n;
      expected = t.Get(bowler_pay::Next);
    } else {
      if (branch) {
        // A second branch from the chain's first record: it no longer counts.
        HideBowlerChainFrom(t.Get(bowler_pay::Next), bowlerId);
        t.Set(bowler_pay::BowlerID, static_cast<std::int16_t>(-bowlerId));
        WriteBowlerTransaction(t, n);
      }
      continue;
    }
    const TEntry entry{t.Get(bowler_pay::Week), DayOf(t.Get(bowler_pay::Date)), n};
    entries.emplace(SortKey(entry), entry);
    kept.emplace(n, t);
  }
  std::string title = "Payment History for " + name;
  if (number > 0) title += " on " + TeamNameOf(number);
  PrintActivityEntries(entries, title, true, [&](TRunning& r, const TEntry& e) {
    const TBowlerPayRec& t = kept.at(e.Number);
    std::array<std::int32_t, 4> due{}, paid{};
    for (std::size_t k = 1; k <= 3; ++k) {
      due[k] = t.Get(bowler_pay::OneTimeDue[k]);
      paid[k] = t.Get(bowler_pay::OneTimePaid[k]);
    }
    return Sentences(r, false, e.Week, t.Get(bowler_pay::Due), t.Get(bowler_pay::Paid),
                     t.Get(bowler_pay::LastWeeksMovement), 0, 0, due, paid,
                     t.Get(bowler_pay::FineLevied), t.Get(bowler_pay::FinePaid));
  });
}

void HideBowlerPayments(int bowlerId) {
  if (bowlerId <= 0) return;
  TMoneyReads reads;
  for (std::int32_t n = 1; n <= BowlerCount(); ++n) {
    TBowlerPayRec t;
    ReadBowlerTransaction(t, n);
    if (t.Get(bowler_pay::BowlerID) != bowlerId) continue;
    t.Set(bowler_pay::BowlerID, static_cast<std::int16_t>(-bowlerId));
    WriteBowlerTransaction(t, n);
  }
}

namespace {

struct TTableColumn {
  std::string Upper, Lower;
};

// A table of weeks: the title, the two heading lines, then a row per week.
template <class F>
void PrintPaymentTable(const std::string& name, const std::vector<TTableColumn>& columns, int weeks,
                       bool spacing, F values) {
  TPrintEngine& e = E();
  e.PrnNewLine();
  e.PrnNewLine();
  Text("Payment History for " + name + ":", 12, 0.5f, -1, kGreen);
  e.PrnNewLine();
  std::vector<float> x, width;
  float at = 0.25f;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    x.push_back(at);
    width.push_back(i == 0 ? 0.35f : 0.75f);
    at += width.back() + 0.05f;
  }
  for (int line = 0; line < 2; ++line) {
    for (std::size_t i = 0; i < columns.size(); ++i)
      Right(line == 0 ? columns[i].Upper : columns[i].Lower, 10, x[i], -1, width[i], kNavy);
    e.PrnNewLine();
  }
  const float ruleAt = Here();
  for (std::size_t i = 0; i < columns.size(); ++i) Rule(x[i], ruleAt, width[i]);
  e.PrnHalfLine();
  for (int w = 1; w <= std::min(weeks, kFeeWeeks - 1); ++w) {
    e.PrnFitOrNewPage(0.2f);
    Right(std::to_string(w), 10, x[0], -1, width[0], kNavy);
    const std::vector<std::int64_t> v = values(w);
    for (std::size_t i = 1; i < columns.size() && i <= v.size(); ++i)
      if (v[i - 1] != 0)
        Right(Money(v[i - 1]), 10, x[i], -1, width[i], v[i - 1] < 0 ? kRed : kNavy);
    e.PrnNewLine();
    if (spacing && w % 5 == 0) e.PrnHalfLine();
  }
}

}  // namespace

void PrintTeamPaymentTable(int teamPosition, int weeks, bool spacing) {
  const TWeeklyFeesWork& W = WeeklyFeesSet().Work;
  const int number = W.Team > 0 ? W.Team : TeamOfPosition(teamPosition);
  std::vector<TTableColumn> cols = {{"", "Week"}, {"Wkly", "Fees Due"}, {"WKly", "Fees Paid"}};
  const bool sponsor = Treasury().Header.Get(treasury::SponsorFeeAmount) > 0;
  if (sponsor) cols.push_back({"Team", "Sponsor"});
  std::array<bool, 4> fee{};
  for (int k = 1; k <= 3; ++k) {
    fee[static_cast<std::size_t>(k)] = TeamOneTimeFee(k).Amount > 0;
    if (fee[static_cast<std::size_t>(k)]) cols.push_back({"Team", "Fee " + std::to_string(k)});
  }
  cols.push_back({"Team", "Fine"});
  cols.push_back({"Total", "Paid"});
  cols.push_back({"Ending", "Balance"});
  PrintPaymentTable(TeamNameOf(number), cols, weeks, spacing, [&](int w) {
    const TTeamWeekMoney& m = W.TeamWeeks[static_cast<std::size_t>(w)];
    std::vector<std::int64_t> v = {m.Due, m.Paid};
    if (sponsor) v.push_back(m.OneTimePaid[4]);
    for (std::size_t k = 1; k <= 3; ++k)
      if (fee[k]) v.push_back(m.OneTimePaid[k]);
    v.push_back(m.FinePaid);
    v.push_back(std::int64_t{m.Paid} + m.FinePaid + m.OneTimePaid[1] + m.OneTimePaid[2] +
                m.OneTimePaid[3] + m.OneTimePaid[4]);
    v.push_back(m.Balance);
    return v;
  });
}

void PrintBowlerPaymentTable(int bowlerLine, int weeks, bool spacing) {
  if (bowlerLine < 1 || bowlerLine >= kFeeLines) return;
  TWeeklyFeesWork& W = WeeklyFeesSet().Work;
  std::string name = W.Bowlers[static_cast<std::size_t>(bowlerLine)].Text;
  name = TrimText(name.substr(0, name.find('\t')));
  std::vector<TTableColumn> cols = {{"", "Week"}, {"Wkly", "Fees Due"}, {"WKly", "Fees Paid"}};
  const bool lastWeeks = Treasury().Header.Get(treasury::LastWeeksPrepaid) > 0;
  if (lastWeeks) {
    cols.push_back({"Lst Wks", "Fees Paid"});
    cols.push_back({"Lst Wks", "Fees Used"});
  }
  std::array<bool, 4> fee{};
  for (int k = 1; k <= 3; ++k) {
    fee[static_cast<std::size_t>(k)] = BowlerOneTimeFee(k).Amount > 0;
    if (fee[static_cast<std::size_t>(k)]) cols.push_back({"Blr", "Fee " + std::to_string(k)});
  }
  cols.push_back({"Blr", "Fine"});
  cols.push_back({"Total", "Paid"});
  cols.push_back({"Ending", "Balance"});
  PrintPaymentTable(name, cols, weeks, spacing, [&](int w) {
    const TBowlerWeekMoney& m = W.Line(w, bowlerLine);
    std::vector<std::int64_t> v = {m.Due, m.Paid};
    const std::int64_t lw = m.LastWeeksMovement;
    if (lastWeeks) {
      v.push_back(lw > 0 ? lw : 0);
      v.push_back(lw < 0 ? -lw : 0);
    }
    for (std::size_t k = 1; k <= 3; ++k)
      if (fee[k]) v.push_back(m.OneTimePaid[k]);
    v.push_back(m.FinePaid);
    v.push_back(std::int64_t{m.Paid} + m.FinePaid + (lw > 0 ? lw : 0) + m.OneTimePaid[1] +
                m.OneTimePaid[2] + m.OneTimePaid[3]);
    v.push_back(m.FeeBalance);
    return v;
  });
}

}  // namespace nrx

// Who owes the league money after the treasurer's week: the bowlers (by team with their
// lanes, or alphabetically) and the teams, from the account summary lines the weekly
// fees screen stores in every bowler and team record (or, while a report has moved the
// treasurer's week, from the lines the working set holds for that week).
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>

#include "compute/pair_work.h"
#include "foundation/money.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/treasury_header.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "reports/treasury/money_lists.h"
#include "reports/treasury/money_print.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

namespace {

using namespace money_print;

constexpr int kArrearsColumns = 13;
constexpr float kRowStep = 0.2f;

// Account summary lines: 0 the total, 1 sanction fees, 2 weekly fees, 3..5 special fees,
// 6 the last weeks (a team's: the sponsor fee), 7 fines.
struct TAccount {
  std::array<std::int32_t, 11> Paid{}, Owed{}, Due{};
};

std::int32_t Field(const TAccountLines& lines, std::size_t line, std::size_t off) {
  std::uint32_t u = 0;
  for (std::size_t b = 0; b < 4; ++b)
    u |= static_cast<std::uint32_t>(lines[16 * line + off + b]) << (8 * b);
  return static_cast<std::int32_t>(u);
}

TAccount FromLines(const TAccountLines& lines) {
  TAccount a;
  for (std::size_t i = 0; i < 11; ++i) {
    a.Paid[i] = Field(lines, i, 1);
    a.Owed[i] = Field(lines, i, 5);
    a.Due[i] = Field(lines, i, 9);
  }
  return a;
}

TAccount BowlerAccount(const TBowlerRec& b) {
  if (const TAccountLines* lines = ReportBowlerAccountLines(b.Get(bowler::ID)))
    return FromLines(*lines);
  TAccount a;
  for (std::size_t i = 0; i < 11; ++i) {
    a.Paid[i] = b.Get(bowler::AccountLinePaid[i]);
    a.Owed[i] = b.Get(bowler::AccountLineOwed[i]);
    a.Due[i] = b.Get(bowler::AccountLineDue[i]);
  }
  return a;
}

TAccount TeamAccount(const TTeamRec& t) {
  if (const TAccountLines* lines = ReportTeamAccountLines(t.Get(team::TeamNumber)))
    return FromLines(*lines);
  TAccount a;
  for (std::size_t i = 0; i < 11; ++i) {
    a.Paid[i] = t.Get(team::AccountLinePaid[i]);
    a.Owed[i] = t.Get(team::AccountLineOwed[i]);
    a.Due[i] = t.Get(team::AccountLineDue[i]);
  }
  return a;
}

bool InArrears(const TAccount& a) {
  return a.Owed[0] > 0;
}

// The lane of the week the lists are for: this week's when the treasurer is in the
// league's week, else next week's.
int ArrearsLane(const TTeamRec& t) {
  const bool thisWeek = FeeTreasurerWeek() == Rules().Get(rules::CurrentWeek);
  return thisWeek ? t.Get(team::BlockLane[1]) : t.Get(team::NextLane);
}

struct TArrearsLayout {
  std::array<bool, kArrearsColumns + 1> Shown{};
  std::array<float, kArrearsColumns + 1> X{}, Width{};
};

constexpr const char* kUpper[] = {"",      "ID",   "",     "", "Lane",  "Sanction", "Wkly",
                                  "Final", "Team", "Spcl", "", "Total", "Total",    ""};
constexpr const char* kLower[] = {"",      "#",    "Name",  "Team Name", "#",
                                  "Fees",  "Fees", "Weeks", "Sponsor",   "Fees",
                                  "Fines", "Due",  "Paid",  "Arrears"};

// Visible columns from the left; a hidden one takes the place of the one before it.
TArrearsLayout ArrearsLayout(bool bowlers, float firstX) {
  TArrearsLayout l;
  const TTreasuryHeader& h = Treasury().Header;
  bool specialBowler = false, specialTeam = false;
  for (int k = 1; k <= 3; ++k) {
    specialBowler = specialBowler || BowlerOneTimeFee(k).Amount > 0;
    specialTeam = specialTeam || TeamOneTimeFee(k).Amount > 0;
  }
  l.Shown = {false,
             true,
             bowlers,
             !bowlers,
             !bowlers,
             bowlers && h.Get(treasury::SanctionMoneyTracking) != 0,
             true,
             bowlers && h.Get(treasury::LastWeeksPrepaid) > 0,
             !bowlers && h.Get(treasury::SponsorFeeAmount) > 0,
             bowlers ? specialBowler : specialTeam,
             true,
             true,
             true,
             true};
  float prev = firstX;
  for (int i = 1; i <= kArrearsColumns; ++i) {
    float x = prev + 0.55f;
    if (i == 1) x = firstX + 0.5f;
    if (i == 2 || i == 3) x = prev + 0.5f;
    if (i == 4) x = 2.5f;
    if (i == 5 || (i == 6 && !l.Shown[5])) x = l.Shown[4] ? prev + 0.55f : 2.5f;
    if (i == 11) x = prev + 0.8f;
    const auto u = static_cast<std::size_t>(i);
    l.X[u] = l.Shown[u] ? x : prev;
    prev = l.X[u];
  }
  for (int i = 1; i <= kArrearsColumns; ++i) {
    const auto u = static_cast<std::size_t>(i);
    l.Width[u] = 0.55f;
    for (int j = i + 1; j <= kArrearsColumns; ++j)
      if (l.Shown[static_cast<std::size_t>(j)]) {
        l.Width[u] = l.X[static_cast<std::size_t>(j)] - l.X[u] - 0.1f;
        break;
      }
  }
  return l;
}

void PrintArrearsHeadings(float& y, const TArrearsLayout& l) {
  for (int i = 1; i <= kArrearsColumns; ++i) {
    const auto u = static_cast<std::size_t>(i);
    if (!l.Shown[u]) continue;
    if (i == 2 || i == 3) {
      Text(kUpper[u], 10, l.X[u], y, kNavy);
      Text(kLower[u], 10, l.X[u], y + kRowStep, kNavy);
    } else {
      Centred(kUpper[u], 10, l.X[u], y, l.Width[u], kNavy);
      Centred(kLower[u], 10, l.X[u], y + kRowStep, l.Width[u], kNavy);
    }
  }
  for (int i = 1; i <= kArrearsColumns; ++i) {
    const auto u = static_cast<std::size_t>(i);
    if (l.Shown[u]) Rule(l.X[u], y + 2 * kRowStep, l.Width[u]);
  }
  y += 0.5f;
}

void MoneyCell(const TArrearsLayout& l, int column, std::int64_t cents, float y) {
  const auto u = static_cast<std::size_t>(column);
  if (!l.Shown[u] || cents <= 0) return;
  Right(CentsToMoney(static_cast<std::int32_t>(std::min<std::int64_t>(cents, INT32_MAX))), 10,
        l.X[u], y, l.Width[u], column == 13 ? kRed : kBlack);
}

// Columns 5 to 13 of a bowler or team; the team's sponsor fee is its line 6.
void MoneyCells(const TArrearsLayout& l, const TAccount& a, bool bowler, float y) {
  MoneyCell(l, 5, a.Owed[1], y);
  MoneyCell(l, 6, a.Owed[2], y);
  MoneyCell(l, bowler ? 7 : 8, a.Owed[6], y);
  MoneyCell(l, 9, std::int64_t{a.Owed[3]} + a.Owed[4] + a.Owed[5], y);
  MoneyCell(l, 10, a.Owed[7], y);
  MoneyCell(l, 11, a.Due[0], y);
  MoneyCell(l, 12, a.Paid[0], y);
  MoneyCell(l, 13, a.Owed[0], y);
}

void PrintBowlerArrearsRow(const TBowlerRec& b, float y, const TArrearsLayout& l) {
  const int id = b.Get(bowler::ID);
  Right(std::to_string(id), 10, l.X[1], y, l.Width[1], kBlack);
  Text(BowlerNameById(id, false), 10, l.X[2], y, kBlack);
  MoneyCells(l, BowlerAccount(b), true, y);
}

void PrintBowlersArrearsTitle(float& y, bool continued, const TArrearsLayout& l) {
  std::string title = "Bowlers in Arrears for Week " + std::to_string(FeeTreasurerWeek());
  if (continued) title += " (continued)";
  Text(title, 14, 0.15f, y, kGreen, kFontBold);
  y += 0.4f;
  PrintArrearsHeadings(y, l);
}

void NewArrearsPage(float& y) {
  E().PrnStartNewPage(true);
  y = std::max(Here(), 0.0f) + 0.1f;
}

void LaneNote(float y) {
  const int week = Rules().Get(rules::CurrentWeek);
  if (FeeTreasurerWeek() < week)
    Text("NOTE: Lane assignments are for week " + std::to_string(week + 1), 10, 0.5f, y + 0.5f,
         kMaroon);
}

int LeagueBowlerCount() {
  return std::clamp<int>(Rules().Get(rules::NextBowlerID), 0, 1000);
}

bool IsSubstituteLetter(char c) {
  c = UpperCaseChar(c);
  return c == 'P' || c == 'S' || c == 'T';
}

// The report leaves the cursor under what it printed.
void EndAt(float y) {
  E().PrnSetY(E().TopIn + y);
}

}  // namespace

void PrintBowlersInArrears(bool byTeam) {
  const TKeepTeamSide keep(1);
  const TArrearsLayout l = ArrearsLayout(true, 0);
  float y = std::max(Here(), 0.0f) + 0.1f;
  PrintBowlersArrearsTitle(y, false, l);
  const int perTeam = Rules().Get(rules::BowlersPerTeam);
  TBowlerRec b;
  if (byTeam) {
    const int teams = std::clamp<int>(Rules().Get(rules::NumTeams), 0, kHighestTeamNumber);
    for (int t = 1; t <= teams; ++t) {
      if (ReadTeamBowlers(1, t) != 0) continue;
      const TTeamSide& side = TeamSides()[1];
      std::array<bool, 13> owes{};
      bool any = false;
      for (int s = 1; s <= 12; ++s) {
        const auto u = static_cast<std::size_t>(s);
        owes[u] = side.Team.Get(team::RosterID[s]) > 0 && InArrears(BowlerAccount(side.Slots[u]));
        any = any || owes[u];
      }
      if (!any) continue;
      if (Passes(y, static_cast<float>(perTeam + 2) * kRowStep + 0.4f)) {
        NewArrearsPage(y);
        PrintBowlersArrearsTitle(y, true, l);
      }
      Right(std::to_string(t), 10, l.X[1], y, l.Width[1], kBlack);
      Text(TrimText(side.Team.Get(team::Name)), 10, l.X[2], y, kMaroon);
      Text("    Lane #" + std::to_string(ArrearsLane(side.Team)), 10, -1, y, kMaroon);
      for (int s = 1; s <= 12; ++s)
        if (owes[static_cast<std::size_t>(s)]) {
          y += kRowStep;
          PrintBowlerArrearsRow(side.Slots[static_cast<std::size_t>(s)], y, l);
        }
      y += 2 * kRowStep;
    }
    bool headed = false;
    for (int id = 1; id < LeagueBowlerCount(); ++id) {
      if (read_any_bowler(static_cast<std::int16_t>(id), b) != 0) continue;
      if (b.Get(bowler::ID) <= 0 || !IsSubstituteLetter(b.Get(bowler::Status)) ||
          b.Get(bowler::TeamNumber) != 0 || !InArrears(BowlerAccount(b)))
        continue;
      if (Passes(y, static_cast<float>(perTeam + 1) * kRowStep + 0.4f)) {
        NewArrearsPage(y);
        PrintBowlersArrearsTitle(y, true, l);
        headed = false;
      }
      if (!headed) {
        Text("Substitute Bowlers", 10, l.X[2], y, kMaroon);
        headed = true;
      }
      y += kRowStep;
      PrintBowlerArrearsRow(b, y, l);
    }
    if (headed) y += 2 * kRowStep;
  } else {
    std::map<std::string, int> sorted;
    for (int id = 1; id < LeagueBowlerCount(); ++id) {
      if (read_any_bowler(static_cast<std::int16_t>(id), b) != 0 || b.Get(bowler::ID) <= 0 ||
          !InArrears(BowlerAccount(b)))
        continue;
      std::string key =
          TrimText(b.Get(bowler::LastName)) + " " + TrimText(b.Get(bowler::FirstName));
      if (key.size() > 31) key.resize(31);
      sorted.emplace(UpperCaseText(key) + '\t' + std::to_string(id), id);
    }
    int n = 0;
    for (const auto& [key, id] : sorted) {
      if (Passes(y, 0.5f)) {
        NewArrearsPage(y);
        PrintBowlersArrearsTitle(y, true, l);
      }
      if (n++ % 5 == 0) y += kRowStep / 2;
      if (read_any_bowler(static_cast<std::int16_t>(id), b) != 0) continue;
      PrintBowlerArrearsRow(b, y, l);
      y += kRowStep;
    }
  }
  LaneNote(y);
  EndAt(y + 0.7f);
}

void PrintTeamsInArrears() {
  const TArrearsLayout l = ArrearsLayout(false, 0);
  float y = std::max(Here(), 0.0f) + 0.1f;
  const std::string title = "Teams in Arrears for Week " + std::to_string(FeeTreasurerWeek());
  const auto heading = [&](bool continued) {
    Text(continued ? title + " (continued)" : title, 14, 0.15f, y, kGreen, kFontBold);
    y += 0.4f;
    PrintArrearsHeadings(y, l);
  };
  heading(false);
  bool broke = false;
  const int teams = Treasury().Header.Get(treasury::HighestNumTeams);
  for (int t = 1; t <= teams; ++t) {
    if (ReadTeamByNumber(t) != 0) continue;
    const TTeamRec& team = CurrentTeam().Team;
    const TAccount a = TeamAccount(team);
    if (!InArrears(a)) continue;
    if (Passes(y, broke ? 0.5f : 0.81f)) {
      NewArrearsPage(y);
      heading(true);
      broke = true;
    }
    Right(std::to_string(t), 10, l.X[1], y, l.Width[1], kBlack);
    Text(TrimText(team.Get(team::Name)), 10, l.X[3], y, kBlack);
    Centred(std::to_string(ArrearsLane(team)), 10, l.X[4], y, l.Width[4], kBlack);
    MoneyCells(l, a, false, y);
    y += kRowStep;
  }
  LaneNote(y);
  EndAt(y + 0.7f);
}

}  // namespace nrx

// The sanction reports of the treasury: the bowler sanction information (every active
// bowler's associations and the category of each membership) and the sanction fees
// worksheet the secretary takes to the lanes.
#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "compute/pair_work.h"
#include "foundation/dates.h"
#include "foundation/money.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/treasury_header.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "league/rosters/week_lineups.h"
#include "reports/treasury/money_lists.h"
#include "reports/treasury/money_print.h"
#include "treasury/sanction_file.h"
#include "treasury/sanction_money.h"

namespace nrx {

namespace {

using namespace money_print;

constexpr float kRow = 0.2f;
constexpr std::size_t kSeasonBlock = 11;
// The receipt box of the worksheet is a glyph of the print library's own font.
constexpr const char* kReceiptFont = "Rive RaroVuri-4tt";

int LeagueBowlerCount() {
  return std::clamp<int>(Rules().Get(rules::NextBowlerID), 0, 1000);
}

// ---- Bowler sanction information.

constexpr float kInfoX[] = {0.25f, 0.75f, 2.75f, 3.25f, 4.0f};
constexpr float kInfoWidth[] = {0.5f, 2.0f, 0.5f, 0.75f, 3.5f};

void SanctionInfoHeadings() {
  TPrintEngine& e = E();
  const char* names[] = {"ID", "Name", "Team", "Sanctions", "Sanction Catagories"};
  for (std::size_t i = 0; i < 5; ++i)
    if (i == 0)
      Centred(names[i], 10, kInfoX[i], -1, kInfoWidth[i], kBlack);
    else
      Text(names[i], 10, kInfoX[i], -1, kBlack);
  e.PrnNewLine();
  const float y = Here();
  for (std::size_t i = 0; i < 5; ++i) Rule(kInfoX[i], y, kInfoWidth[i] - 0.05f, kBlack);
  e.PrnHalfLine();
}

// The first three cells of a row: the bowler's on its first row, empty on the others.
void SanctionInfoRowStart(const TBowlerRec& b, int id, bool continuation) {
  if (continuation) return;
  Centred(std::to_string(id), 10, kInfoX[0], -1, kInfoWidth[0], kBlue);
  Text(TrimText(b.Get(bowler::FirstName)) + " " + TrimText(b.Get(bowler::LastName)), 10, kInfoX[1],
       -1, kBlue);
  const int team = b.Get(bowler::TeamNumber);
  Text(team != 0 ? std::to_string(team) : std::string(1, b.Get(bowler::Status)), 10, kInfoX[2], -1,
       kBlue);
}

// The membership category of association a (0 ABC, 1 WIBC, 2 YABA); "" for NABA.
std::string MembershipCategory(const TBowlerRec& b, int a) {
  const std::uint8_t sport = b.Get(bowler::AssociationSportFlags);
  const std::uint8_t elsewhere = b.Get(bowler::PaidElsewhereFlags);
  if (a == 3) return "";
  if (a == 0 && (sport & 0x10) != 0) return "LifeTime";
  if (a == 1 && (sport & 0x20) != 0) return "Permanent";
  if ((elsewhere & (0x01 << a)) != 0) return "Other League";
  if ((elsewhere & (0x08 << a)) != 0) return "Other Assoc";
  return "National Member";
}

// ---- The worksheet.

struct TWorksheetColumn {
  const char* Upper;
  const char* Lower;
  float Width;
  std::uint8_t Align;
  bool Shown;
  float X = 0;
};

enum { kName, kAve, kPins, kGms, kNumber, kOrg, kDue, kDate, kPaid, kReceipt, kColumns };

struct TWorksheet {
  std::array<TWorksheetColumn, kColumns> Col;
  bool Averages, PinsAndGames, Payments;
};

TWorksheet SanctionWorksheetColumns(bool averages, bool pinsAndGames, bool payments) {
  TWorksheet w{{{{"", "", 1.7f, kAlignLeft, true},
                 {"", "Ave", 0.35f, kAlignRight, averages},
                 {"", "Pins", 0.5f, kAlignRight, pinsAndGames},
                 {"", "Gms", 0.4f, kAlignRight, pinsAndGames},
                 {"Sanction", "Number", 0.75f, kAlignCentre, true},
                 {"", "Organization", 1.0f, kAlignLeft, true},
                 {"Amount", "Due", 0.7f, kAlignRight, payments},
                 {"Date", "Paid", 0.85f, kAlignCentre, payments},
                 {"Amount", "Paid", 0.7f, kAlignRight, payments},
                 {"", "R", 0.15f, kAlignLeft, true}}},
               averages,
               pinsAndGames,
               payments};
  float x = 0.25f;
  for (TWorksheetColumn& c : w.Col)
    if (c.Shown) {
      c.X = x;
      x += c.Width + 0.05f;
    }
  return w;
}

void Cell(const TWorksheetColumn& c, const std::string& text, TColor colour,
          const char* font = kFont) {
  if (!c.Shown || text.empty()) return;
  E().PrnFontText(text, font, 10, c.X, -1, c.Align == kAlignLeft ? 0 : c.Width, colour, 0, false,
                  c.Align);
}

void WorksheetHeadingLines(const TWorksheet& w) {
  TPrintEngine& e = E();
  for (int line = 0; line < 2; ++line) {
    for (const TWorksheetColumn& c : w.Col) Cell(c, line == 0 ? c.Upper : c.Lower, kBlue);
    e.PrnNewLine();
  }
  e.PrnQuarterLine();
}

void PrintSanctionWorksheetHeading(const TWorksheet& w) {
  TPrintEngine& e = E();
  e.PrnNewLine();
  Text("Sanction Fees Worksheet", 14, 0, -1, kGreen, kFontBold);
  e.PrnNewLine();
  Text("An ", 8, 0, -1, kBlue);
  Text("'A'", 8, -1, -1, kGreen);
  Text("in the Amount column indicates the Bowler has already paid sanction fees.", 8, -1, -1,
       kBlue);
  e.PrnNewLine();
  WorksheetHeadingLines(w);
}

void WorksheetNewPage(const TWorksheet& w) {
  E().PrnStartNewPageTitled(true, false, "Sanction Fees Worksheet");
  WorksheetHeadingLines(w);
}

void PrintSanctionWorksheetRow(int side, int slot, const TWorksheet& w) {
  const TBowlerRec& b = TeamSides()[side].Slots.at(static_cast<std::size_t>(slot));
  const auto& c = w.Col;
  Cell(c[kName], BowlerNameById(b.Get(bowler::ID), false), kBlack);
  Cell(c[kAve], NumberOrUnderscores(b.Get(bowler::CurrentAverage), 3), kBlack);
  Cell(c[kPins], NumberOrUnderscores(b.Get(bowler::InBlock(kSeasonBlock, bowler_block::Pins)), 6),
       kBlack);
  Cell(c[kGms], NumberOrUnderscores(b.Get(bowler::InBlock(kSeasonBlock, bowler_block::Games)), 3),
       kBlack);
  const std::int32_t a = b.Get(bowler::NationalID1), n = b.Get(bowler::NationalID2);
  Cell(c[kNumber],
       a == 0 && n == 0 ? std::string("________") : std::to_string(a) + "-" + std::to_string(n),
       kBlack);
  const std::string org = GetBowlerAssocText(side, slot, false);
  Cell(c[kOrg], org.empty() ? std::string("________") : org, kBlack);
  if (w.Payments) {
    const std::int32_t head = b.Get(bowler::SanctionChainHead);
    if (head <= 0) {
      Cell(c[kDue], "______", kBlack);
      Cell(c[kDate], "__/__/__", kBlack);
      Cell(c[kPaid], "______", kBlack);
    } else {
      const std::int32_t due = b.Get(bowler::AccountLineDue[1]);
      const std::int32_t paid = b.Get(bowler::AccountLinePaid[1]);
      Cell(c[kDue], CentsToMoneyBlankZero(due), kBlack);
      Cell(c[kDate], FirstSanctionPaymentDate(head, -1), kBlack);
      if (paid >= 1)
        Cell(c[kPaid], CentsToMoney(paid), kBlack);
      else if (due == 0)
        Cell(c[kPaid], "A", kGreen);
    }
  }
  Cell(c[kReceipt], "m", kBlack, kReceiptFont);
  E().PrnNewLine();
}

// ---- Sanction records.

constexpr float kRecordTop = 0.5f;
constexpr float kRecordName = 0.5f, kRecordId = 2.5f, kRecordSanctions = 3.75f;
constexpr float kMoneyWidth = 0.6f;
constexpr float kMoneyEnds[3] = {5.35f, 5.95f, 6.55f};
constexpr std::uint8_t kSportLeague = 0x02;  // rules flags at 851

// Where the next record line prints, below the top of the page area.
float g_recordY = 0;

struct TRecordTotals {
  std::int64_t Due = 0;
  std::int64_t Paid = 0;
};

// A title in 12-point red at the top of the page area, then the two heading rows.
void SanctionRecordHeadings(const std::string& title, float y) {
  if (!title.empty()) {
    Text(title, 12, kRecordName, y, kRed, kFontBold);
    y += 0.3f;
  }
  const char* upper[] = {"", "National", "", "Amount", "Amount", "Balance"};
  const char* lower[] = {"Name", "ID Number", "Sanctions", "Due", "Paid", "Due"};
  const float xs[] = {kRecordName, kRecordId, kRecordSanctions};
  for (int row = 0; row < 2; ++row) {
    const float at = y + 0.2f * static_cast<float>(row);
    const char* const* t = row == 0 ? upper : lower;
    for (int c = 0; c < 3; ++c) Text(t[c], 10, xs[c], at, kBlack, kFontBold);
    for (int c = 0; c < 3; ++c)
      Right(t[3 + c], 10, kMoneyEnds[c] - kMoneyWidth, at, kMoneyWidth, kBlack, kFontBold);
  }
  // Rules between the columns, over both heading rows.
  // The money columns touch each other; only the text columns get a rule.
  for (float x : {kRecordId - 0.1f, kRecordSanctions - 0.1f, kMoneyEnds[0] - kMoneyWidth - 0.15f})
    E().PrnColorLine(false, kBlack, x, y - 0.02f, 0.42f, 1);
  Rule(kRecordName, y + 0.42f, kMoneyEnds[2] - kRecordName, kBlack);
  g_recordY = y + 0.5f;
}

// Due is the lines' amounts due, paid their amounts received, of lines with credit 1 or
// 3 (charges and dues paid elsewhere, not the payments themselves).
TRecordTotals SanctionChainTotals(const TBowlerRec& b) {
  TRecordTotals t;
  const std::int32_t head = b.Get(bowler::SanctionChainHead);
  if (head <= 0) return t;
  static TSanctionLines lines;
  const int n = LoadBowlerSanctions(lines, kSanctionLineSlots - 1, head);
  for (int i = 0; i < n && i < kSanctionLineSlots; ++i) {
    const TSanctionRec& l = lines[static_cast<std::size_t>(i)];
    const std::uint8_t credit = l.Get(sanction::Credit);
    if (credit != 1 && credit != 3) continue;
    t.Due += l.Get(sanction::AmountDue);
    t.Paid += l.Get(sanction::AmountReceived);
  }
  return t;
}

std::string MoneyOf(std::int64_t cents) {
  return CentsToMoney(
      static_cast<std::int32_t>(std::clamp<std::int64_t>(cents, INT32_MIN, INT32_MAX)));
}

// One bowler's line (the bowler sits in side 1, slot 13 for the association text).
void PrintSanctionRecordLine(const TBowlerRec& b, TRecordTotals& totals) {
  constexpr int kSlot = 13;
  TeamSides()[1].Slots[kSlot] = b;
  const float y = g_recordY;
  Text(BowlerNameById(b.Get(bowler::ID), false), 10, kRecordName, y, kBlue);
  Text(RangeText({b.Get(bowler::NationalID1), b.Get(bowler::NationalID2)}, false), 10, kRecordId, y,
       kBlue);
  const bool sport = (Rules().Get(rules::LeagueFlags5) & kSportLeague) != 0;
  Text(GetBowlerAssocText(1, kSlot, sport), 10, kRecordSanctions, y, kBlue);
  const TRecordTotals t = SanctionChainTotals(b);
  if (t.Due > 0) Right(MoneyOf(t.Due), 10, kMoneyEnds[0] - kMoneyWidth, y, kMoneyWidth, kBlue);
  if (t.Paid > 0) Right(MoneyOf(t.Paid), 10, kMoneyEnds[1] - kMoneyWidth, y, kMoneyWidth, kBlue);
  const std::int64_t balance = t.Paid - t.Due;
  if (balance < 0)
    Right(MoneyOf(-balance), 10, kMoneyEnds[2] - kMoneyWidth, y, kMoneyWidth, kRed);
  else if (balance > 0)
    // The amount keeps its column; " cr" runs past the column's end.
    Right(MoneyOf(balance) + " cr", 10, kMoneyEnds[2] - kMoneyWidth, y, kMoneyWidth + 0.22f, kBlue);
  totals.Due += t.Due;
  totals.Paid += t.Paid;
  g_recordY += 0.2f;
}

// 0.4 inch under the last line; a new page when they would not fit.
void SanctionRecordTotals(const TRecordTotals& t) {
  g_recordY += 0.2f;
  if (Passes(g_recordY, 0.4f)) {
    E().PrnStartNewPage(true);
    g_recordY = kRecordTop;
  }
  Text("Total Sanction due = " + MoneyOf(t.Due), 10, kRecordName, g_recordY, kBlack, kFontBold);
  g_recordY += 0.2f;
  Text("Total Sanction paid = " + MoneyOf(t.Paid), 10, kRecordName, g_recordY, kBlack, kFontBold);
  g_recordY += 0.2f;
}

// A line of the listed group, a new page with the headings when it would not fit.
void GroupLine(const TBowlerRec& b, const std::string& title, TRecordTotals& totals) {
  if (Passes(g_recordY, 0.3f)) {
    E().PrnStartNewPage(true);
    SanctionRecordHeadings(title, kRecordTop);
  }
  PrintSanctionRecordLine(b, totals);
}

bool IsVacant(const TBowlerRec& b) {
  return UpperCaseText(TrimText(b.Get(bowler::FirstName))) == "VACANT";
}

}  // namespace

void PrintFinancialWorkSheet() {
  TPrintEngine& e = E();
  StartMoneyReport("Financial Work Sheet");
  e.PrnHalfLine();
  const std::uint8_t bits = Treasury().Header.Get(treasury::ReportOptions);
  PrintSanctionWorksheet((bits & 0x01) != 0, (bits & 0x02) != 0, (bits & 0x04) != 0);
  e.PrnCloseReportPreview(true, 0x42);
}

void PrintSanctionRecordsByTeam() {
  TPrintEngine& e = E();
  const TKeepTeamSide keep(1);
  StartMoneyReport("Sanction Records");
  bool first = true;
  const int teams = std::clamp<int>(Rules().Get(rules::NumTeams), 0, kHighestTeamNumber);
  for (int t = 1; t <= teams; ++t) {
    if (ReadTeamBowlers(1, t) != 0) continue;
    const TTeamRec roster = TeamSides()[1].Team;
    const std::string name = TrimText(roster.Get(team::Name));
    if (UpperCaseText(name) == "BYE") continue;
    if (!first) e.PrnStartNewPage(true);
    first = false;
    const std::string title = "Sanctions for " + name;
    SanctionRecordHeadings(title, kRecordTop);
    TRecordTotals totals;
    for (int s = 1; s <= 12; ++s) {
      const std::int16_t id = roster.Get(team::RosterID[s]);
      TBowlerRec b;
      if (id <= 0 || read_any_bowler(id, b) != 0) continue;
      GroupLine(b, title, totals);
    }
    SanctionRecordTotals(totals);
  }
  // The substitutes on no team, then the bowlers off the league who have lines.
  const int count = LeagueBowlerCount();
  TRecordTotals subs;
  bool headed = false;
  const std::string subsTitle = "Sanctions for Substitutes";
  for (int id = 1; id < count; ++id) {
    TBowlerRec b;
    if (read_any_bowler(static_cast<std::int16_t>(id), b) != 0 || b.Get(bowler::ID) <= 0) continue;
    const char status = UpperCaseChar(b.Get(bowler::Status));
    if (IsVacant(b) || (status != 'P' && status != 'S' && status != 'T') ||
        b.Get(bowler::TeamNumber) != 0)
      continue;
    if (!headed) {
      if (!first) e.PrnStartNewPage(true);
      first = false;
      SanctionRecordHeadings(subsTitle, kRecordTop);
      headed = true;
    }
    GroupLine(b, subsTitle, subs);
  }
  SanctionRecordTotals(subs);
  TRecordTotals others;
  headed = false;
  const std::string othersTitle = "Sanctions for Non-League Bowlers";
  for (int id = 1; id < count; ++id) {
    TBowlerRec b;
    if (read_any_bowler(static_cast<std::int16_t>(id), b) != 0 || b.Get(bowler::ID) <= 0) continue;
    const char status = UpperCaseChar(b.Get(bowler::Status));
    const bool league = status == ' ' || status == 'P' || status == 'R' || status == 'S' ||
                        status == 'T' || status == 0;
    if ((league && !IsVacant(b)) || b.Get(bowler::SanctionChainHead) <= 0) continue;
    if (!headed) {
      e.PrnStartNewPage(true);
      SanctionRecordHeadings(othersTitle, kRecordTop);
      headed = true;
    }
    GroupLine(b, othersTitle, others);
  }
  if (headed) SanctionRecordTotals(others);
  e.PrnCloseReportPreview(true, 0x42);
}

void PrintSanctionRecordsByAlpha() {
  TPrintEngine& e = E();
  const TKeepTeamSide keep(1);
  StartMoneyReport("Sanction Records");
  SanctionRecordHeadings("", kRecordTop);
  TRecordTotals totals;
  const TBowlerSearchList& list = BowlerSearchList();
  for (std::size_t n = 0; n < list.Count(); ++n) {
    const std::int32_t id = ParseAlphaListEntry(static_cast<int>(n));
    TBowlerRec b;
    if (id <= 0 || read_any_bowler(static_cast<std::int16_t>(id), b) != 0 || IsVacant(b)) continue;
    if (Passes(g_recordY, 0.3f)) {
      e.PrnStartNewPage(true);
      SanctionRecordHeadings("", kRecordTop);
    }
    PrintSanctionRecordLine(b, totals);
  }
  e.PrnCloseReportPreview(true, 0x42);
}

std::string NumberOrUnderscores(int number, int count) {
  return number == 0 ? std::string(static_cast<std::size_t>(std::max(count, 0)), '_')
                     : std::to_string(number);
}

std::string FirstSanctionPaymentDate(std::int32_t first, int assoc) {
  std::set<std::int32_t> seen;
  for (std::int32_t n = first; n > 0 && seen.insert(n).second;) {
    TSanctionRec line;
    ReadSanctionRecord(line, n);
    if (line.Get(sanction::Num) != n) break;  // not a stored line
    if ((assoc == -1 || line.Get(sanction::Assoc) == assoc) && line.Get(sanction::ItemPaid) != 0)
      return line.Get(sanction::Date) > 0 ? FormatShortDate(line.Get(sanction::Date)) : "";
    n = line.Get(sanction::Next);
  }
  return "";
}

void PrintBowlerSanctionInfo() {
  TPrintEngine& e = E();
  StartMoneyReport("Bowler Sanction Information");
  e.PrnNewLine();
  e.PrnHalfLine();
  SanctionInfoHeadings();
  const char* assocNames[] = {"ABC", "WIBC", "YABA", "NABA"};
  for (int id = 1; id < LeagueBowlerCount(); ++id) {
    TBowlerRec b;
    if (read_any_bowler(static_cast<std::int16_t>(id), b) != 0 || b.Get(bowler::ID) <= 0) continue;
    const std::string first = UpperCaseText(TrimText(b.Get(bowler::FirstName)));
    const char status = UpperCaseChar(b.Get(bowler::Status));
    if (first == "DELETED" || first == "VACANT" || status == 'X' || status == 'Q') continue;
    bool continuation = false;
    for (int a = 0; a < 4; ++a) {
      if (b.Get(bowler::SanctionFlags[static_cast<std::size_t>(a)]) == 0) continue;
      if (Passes(Here(), 0.4f)) {
        e.PrnStartNewPage(true);
        SanctionInfoHeadings();
        continuation = false;
      }
      SanctionInfoRowStart(b, id, continuation);
      Text(assocNames[a], 10, kInfoX[3], -1, kBlue);
      Text(MembershipCategory(b, a), 10, kInfoX[4], -1, kBlue);
      e.PrnNewLine();
      continuation = true;
    }
  }
  e.PrnCloseReportPreview(true, 0x42);
}

void PrintSanctionWorksheet(bool showAverages, bool showPinsAndGames, bool showPayments) {
  TPrintEngine& e = E();
  const TWorksheet w = SanctionWorksheetColumns(showAverages, showPinsAndGames, showPayments);
  const TKeepTeamSide keep(1);
  PrintSanctionWorksheetHeading(w);
  const int teams = std::clamp<int>(Rules().Get(rules::NumTeams), 0, kHighestTeamNumber);
  for (int t = 1; t <= teams; ++t) {
    if (ReadTeamBowlers(1, t) != 0) continue;
    const TTeamSide& side = TeamSides()[1];
    if (UpperCaseText(TrimText(side.Team.Get(team::Name))) == "BYE") continue;
    if (e.PrnSpaceLeft() < 0.5f) WorksheetNewPage(w);
    Text(std::to_string(t) + "-" + TrimText(side.Team.Get(team::Name)) + " - Lane " +
             std::to_string(LaneOfTeamInWeek(t)),
         10, 0, -1, kNavy, kFontBold);
    e.PrnNewLine();
    e.PrnHalfLine();
    for (int s = 1; s <= 12; ++s) {
      if (side.Team.Get(team::RosterID[s]) <= 0) continue;
      const char status =
          UpperCaseChar(side.Slots[static_cast<std::size_t>(s)].Get(bowler::Status));
      if (status != ' ' && status != 'P' && status != 0) continue;
      if (e.PrnSpaceLeft() < kRow) WorksheetNewPage(w);
      PrintSanctionWorksheetRow(1, s, w);
    }
    e.PrnNewLine();
  }
  bool headed = false;
  constexpr int kSubSlot = 13;  // a side slot no roster uses
  for (int id = 1; id < LeagueBowlerCount(); ++id) {
    TBowlerRec b;
    if (read_any_bowler(static_cast<std::int16_t>(id), b) != 0 || b.Get(bowler::ID) <= 0) continue;
    const char status = UpperCaseChar(b.Get(bowler::Status));
    if ((status != 'P' && status != 'S' && status != 'T') ||
        UpperCaseText(TrimText(b.Get(bowler::FirstName))) == "VACANT")
      continue;
    if (!headed) {
      if (e.PrnSpaceLeft() < 1.0f)
        WorksheetNewPage(w);
      else
        e.PrnNewLine();
      Text("Substitutes", 10, 0, -1, kBlack, kFontBold);
      e.PrnNewLine();
      headed = true;
    }
    if (e.PrnSpaceLeft() < 0.5f) WorksheetNewPage(w);
    TeamSides()[1].Slots[kSubSlot] = b;
    PrintSanctionWorksheetRow(1, kSubSlot, w);
  }
}

}  // namespace nrx

#include "treasury/point_money.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "foundation/typed_amount.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/team_record.h"
#include "league/records/treasury_header.h"
#include "league/rosters/name_index.h"
#include "treasury/prize_fund.h"
#include "treasury/treasury_files.h"

namespace nrx {

namespace {

constexpr std::uint8_t kMatchPointsApart = 0x02;

BytesAt BlockOf(TPointKind kind) {
  return kind == TPointKind::Team ? treasury::TeamPointMoney : treasury::MatchPointMoney;
}

template <class T>
bool IsSet(const TPointMoneySettings& b, At<T> f) {
  return b.Get(f) >= 0;
}

template <class T>
std::int64_t Or(const TPointMoneySettings& b, At<T> f, std::int64_t otherwise) {
  return IsSet(b, f) ? std::int64_t{b.Get(f)} : otherwise;
}

const TLeagueRules& R() {
  return Rules();
}
int GamesPerWeek() {
  return R().Get(rules::GamesPerWeek);
}
int SeriesPerWeek() {
  return R().Get(rules::OpponentsPerWeek);
}
int LeagueTeams() {
  return R().Get(rules::NumTeams);
}
int LeagueWeeks() {
  return R().Get(rules::NumWeeks);
}
int BowlersPerTeam() {
  return R().Get(rules::BowlersPerTeam);
}
int TreasuryTeams() {
  return Treasury().Header.Get(treasury::HighestNumTeams);
}
int TreasuryWeeks() {
  return Treasury().Header.Get(treasury::HighestNumWeeks);
}
bool MatchPointsAddedToTeam() {
  return (R().Get(rules::MatchPointsApart) & kMatchPointsApart) == 0;
}

struct TMatchParts {
  std::int64_t Handicap = 0, Scratch = 0;
};
TMatchParts MatchParts(int multiplier) {
  const TLeagueRules& r = R();
  return {std::int64_t{multiplier} * (r.Get(rules::MatchGamePoints[1]) * GamesPerWeek() +
                                      r.Get(rules::MatchGamePoints[7]) * SeriesPerWeek()),
          std::int64_t{multiplier} * (r.Get(rules::MatchScratchPoints[1]) * GamesPerWeek() +
                                      r.Get(rules::MatchScratchPoints[7]) * SeriesPerWeek())};
}

std::string Money(std::int64_t cents) {
  return CentsToMoney(
      static_cast<std::int32_t>(std::clamp<std::int64_t>(cents, INT32_MIN, INT32_MAX)));
}
std::string MoneyBlank(std::int64_t cents) {
  return cents == 0 ? "" : Money(cents);
}
std::string Number(std::int64_t n) {
  return std::to_string(n);
}
std::string NumberBlank(std::int64_t n) {
  return n == 0 ? "" : Number(n);
}

int Refuse(const std::string& message) {
  ShowDialog(message, kKindInformation, kBtnOk);
  return -1;
}

}  // namespace

TPointMoneySettings PointMoneySettings(TPointKind kind) {
  TPointMoneySettings b;
  const auto src = Treasury().Header.Get(BlockOf(kind));
  std::memcpy(b.bytes.data(), src.data(), b.bytes.size());
  return b;
}

void StorePointMoneySettings(TPointKind kind, const TPointMoneySettings& block) {
  const auto dst = Treasury().Header.Mutable(BlockOf(kind));
  std::memcpy(dst.data(), block.bytes.data(), block.bytes.size());
}

std::int64_t PointMoneyLeft() {
  const TPrizeFundRec& f = PrizeFund();
  return std::int64_t{f.Get(prize_fund::EstimatedPrizeFund)} - f.Get(prize_fund::BudgetedPrizeFund);
}

int TeamPointsPerSeries(bool toUse) {
  const TPointMoneySettings b = PointMoneySettings(TPointKind::Team);
  if (toUse && IsSet(b, point_money::PointsPerSeries)) return b.Get(point_money::PointsPerSeries);
  const TLeagueRules& r = R();
  std::int64_t handicap = std::int64_t{r.Get(rules::GamePoints[1])} * GamesPerWeek() +
                          std::int64_t{r.Get(rules::GamePoints[7])} * SeriesPerWeek();
  std::int64_t scratch = std::int64_t{r.Get(rules::ScratchPoints[1])} * GamesPerWeek() +
                         std::int64_t{r.Get(rules::ScratchPoints[7])} * SeriesPerWeek();
  if (MatchPointsAddedToTeam()) {
    const TMatchParts m = MatchParts(BowlersPerTeam());
    handicap += m.Handicap;
    scratch += m.Scratch;
  }
  return static_cast<int>(handicap + scratch + r.Get(rules::HighGamePoints));
}

int MatchPointsPerSeries(bool toUse, int multiplier) {
  const TPointMoneySettings b = PointMoneySettings(TPointKind::Match);
  if (toUse && IsSet(b, point_money::PointsPerSeries)) return b.Get(point_money::PointsPerSeries);
  const TMatchParts m = MatchParts(multiplier);
  return static_cast<int>(m.Handicap + m.Scratch + R().Get(rules::MatchHighGamePoints));
}

TPointMoney TeamPointMoney(bool toUse) {
  const TPointMoneySettings b = PointMoneySettings(TPointKind::Team);
  const std::int64_t left = PointMoneyLeft();
  const std::int64_t p = TeamPointsPerSeries(toUse);
  std::int64_t fund = left, teams = LeagueTeams(),
               weeks = Or(b, point_money::CalculatedWeeks, LeagueWeeks());
  if (toUse) {
    fund = Or(b, point_money::Money, left);
    teams = Or(b, point_money::Teams, TreasuryTeams());
    weeks = Or(b, point_money::WeeksToUse, Or(b, point_money::CalculatedWeeks, TreasuryWeeks()));
  }
  TPointMoney m;
  m.Fund = fund;
  m.Possible = toUse && IsSet(b, point_money::TotalPoints) ? b.Get(point_money::TotalPoints)
                                                           : p * teams * weeks / 2;
  m.PerPoint = m.Possible > 0 ? fund / m.Possible : 0;
  return m;
}

TPointMoney MatchPointMoney(bool toUse) {
  const TPointMoneySettings team = PointMoneySettings(TPointKind::Team);
  const TPointMoneySettings b = PointMoneySettings(TPointKind::Match);
  const std::int64_t p = MatchPointsPerSeries(toUse, 1);
  const std::int64_t rest =
      IsSet(team, point_money::Money) ? PointMoneyLeft() - team.Get(point_money::Money) : 0;
  std::int64_t fund = rest, teams = LeagueTeams(),
               weeks = Or(b, point_money::CalculatedWeeks, LeagueWeeks());
  if (toUse) {
    fund = Or(b, point_money::Money, rest);
    teams = Or(b, point_money::Teams, TreasuryTeams());
    weeks = Or(b, point_money::WeeksToUse, Or(b, point_money::CalculatedWeeks, TreasuryWeeks()));
  }
  TPointMoney m;
  m.Fund = fund;
  m.Possible = toUse && IsSet(b, point_money::TotalPoints)
                   ? b.Get(point_money::TotalPoints)
                   : p * teams * weeks * BowlersPerTeam() / 2;
  m.PerPoint = m.Possible > 0 ? fund / m.Possible : 0;
  return m;
}

bool PointMoneyCellEditable(int row, int column) {
  if (column < 1 || column > 4) return false;
  if (row == 4) return true;
  return (row == 1 || row == 3 || row == 5 || row == 6) && (column == 2 || column == 4);
}

std::string PointMoneyCellText(int row, int column) {
  const TPointMoneySettings team = PointMoneySettings(TPointKind::Team);
  const TPointMoneySettings match = PointMoneySettings(TPointKind::Match);
  const bool teamColumn = column <= 2, toUse = column == 2 || column == 4;
  const TPointMoneySettings& b = teamColumn ? team : match;
  const std::int64_t left = PointMoneyLeft();
  switch (row) {
    case 1: {
      const std::string rest =
          IsSet(team, point_money::Money) ? Money(left - team.Get(point_money::Money)) : "";
      if (column == 1) return Money(left);
      if (column == 2)
        return IsSet(team, point_money::Money) ? MoneyBlank(team.Get(point_money::Money))
                                               : Money(left);
      if (column == 3) return rest;
      return IsSet(match, point_money::Money) ? MoneyBlank(match.Get(point_money::Money)) : rest;
    }
    case 2:
      return teamColumn ? "NA" : Number(BowlersPerTeam());
    case 3:
      if (!toUse) return NumberBlank(LeagueTeams());
      if (column == 2) return Number(Or(team, point_money::Teams, TreasuryTeams()));
      return Number(Or(match, point_money::Teams, Or(team, point_money::Teams, TreasuryTeams())));
    case 4:
      if (!toUse) return Number(Or(b, point_money::CalculatedWeeks, LeagueWeeks()));
      if (column == 2) return Number(Or(team, point_money::WeeksToUse, TreasuryWeeks()));
      return Number(
          Or(match, point_money::WeeksToUse, Or(team, point_money::WeeksToUse, TreasuryWeeks())));
    case 5:
      return Number(teamColumn ? TeamPointsPerSeries(toUse) : MatchPointsPerSeries(toUse, 1));
    case 6:
      return Number((teamColumn ? TeamPointMoney(toUse) : MatchPointMoney(toUse)).Possible);
    case 8:
      return MoneyBlank((teamColumn ? TeamPointMoney(toUse) : MatchPointMoney(toUse)).PerPoint);
    default:
      return "";
  }
}

int CommitPointMoneyCell(int row, int column, const std::string& typed) {
  if (!PointMoneyCellEditable(row, column)) return 0;
  const TPointKind kind = column <= 2 ? TPointKind::Team : TPointKind::Match;
  TPointMoneySettings b = PointMoneySettings(kind);
  const std::string text = TrimText(typed);
  if (row == 1) {
    const std::optional<std::int32_t> cents = TypedAmount(text, "point money");
    if (!cents) return -1;
    if (*cents > 0) b.Set(point_money::Money, *cents);
    StorePointMoneySettings(kind, b);
    return 0;
  }
  const std::uint16_t v = StrToWord(text);
  const auto clearTotal = [&] { b.Set(point_money::TotalPoints, std::int16_t{-1}); };
  if (row == 3) {
    if (v == b.Get(point_money::Teams)) return 0;
    if (v > 200) return Refuse("NRX is limited to a maximum of 200 teams");
    b.Set(point_money::Teams, static_cast<std::int16_t>(v));
    clearTotal();
  } else if (row == 4) {
    const At<std::int16_t> field =
        column == 1 || column == 3 ? point_money::CalculatedWeeks : point_money::WeeksToUse;
    if (v == b.Get(field)) return 0;
    if (v >= 100) return Refuse("NRX is limited to a 99 week season.");
    b.Set(field, static_cast<std::int16_t>(v));
    clearTotal();
  } else if (row == 5) {
    if (v == b.Get(point_money::PointsPerSeries)) return 0;
    // The block keeps the points in a signed byte, where 128 and up read as "not set".
    if (v > 127) return Refuse("The points awarded per series can not be more than 127.");
    b.Set(point_money::PointsPerSeries, static_cast<std::int8_t>(v));
    clearTotal();
  } else if (row == 6) {
    if (v == b.Get(point_money::TotalPoints)) return 0;
    if (v > INT16_MAX) return Refuse("The total possible points can not be more than 32767.");
    b.Set(point_money::TotalPoints, static_cast<std::int16_t>(v));
  }
  StorePointMoneySettings(kind, b);
  return 0;
}

TPointMoneyLine PointMoneyLine(std::string name, std::int64_t hundredths, std::int64_t perPoint,
                               std::int64_t possible) {
  TPointMoneyLine l;
  l.SortKey = possible * 100 - hundredths;
  l.Name = std::move(name);
  l.Points = static_cast<std::int32_t>(hundredths / 100);
  l.Half = hundredths % 100 >= 1;
  l.Money = hundredths * perPoint / 100;
  return l;
}

void SortPointMoneyLines(std::vector<TPointMoneyLine>& lines) {
  std::stable_sort(
      lines.begin(), lines.end(),
      [](const TPointMoneyLine& a, const TPointMoneyLine& b) { return a.SortKey < b.SortKey; });
}

TPointsToDate TeamPointsToDate() {
  std::int64_t won = 0, unearned = 0;
  for (int t = 1; t <= R().Get(rules::HighestTeamNumber); ++t) {
    if (ReadTeamByNumber(t) != 0) continue;
    const TTeamRec& team = CurrentTeam().Team;
    won += team.Get(team::InBlock(teamblock::Season, teamblock::PointsWon));
    unearned += team.Get(team::InBlock(teamblock::Season, teamblock::PointsUnearned));
  }
  return {won / 100, unearned / 100};
}

namespace {

bool UsedBowlerID(int id) {
  const TNameIndexEntry* e = NameIndexEntry(id);
  return e && UpperCaseText(e->FirstName) != "DELETED";
}

// Match points won and unearned of a bowler's season, in hundredths; false when unread.
bool BowlerMatchPoints(int id, std::int64_t& won, std::int64_t& unearned) {
  TBowlerRec b;
  if (read_any_bowler(static_cast<std::int16_t>(id), b) != 0) return false;
  won = b.Get(bowler::InBlock(11, bowler_block::PointsWon));
  unearned = b.Get(bowler::InBlock(11, bowler_block::PointsUnearned));
  return true;
}

}  // namespace

TPointsToDate MatchPointsToDate() {
  if (MatchPointsAddedToTeam()) return {};
  std::int64_t won = 0, unearned = 0;
  for (int id = 1; id < R().Get(rules::NextBowlerID); ++id) {
    std::int64_t w = 0, u = 0;
    if (UsedBowlerID(id) && BowlerMatchPoints(id, w, u)) {
      won += w;
      unearned += u;
    }
  }
  return {won / 100, unearned / 100};
}

std::vector<TPointMoneyLine> BuildBowlerMoneyList() {
  std::vector<TPointMoneyLine> lines;
  const TPointMoney m = MatchPointMoney(true);
  if (m.PerPoint <= 0) return lines;
  for (int id = 1; id < R().Get(rules::NextBowlerID); ++id) {
    std::int64_t won = 0, unearned = 0;
    if (!UsedBowlerID(id) || !BowlerMatchPoints(id, won, unearned)) continue;
    if (won <= 0 && UpperCaseText(NameIndexEntry(id)->FirstName) == "VACANT") continue;
    lines.push_back(PointMoneyLine(BowlerNameById(id, false), won, m.PerPoint, m.Possible));
  }
  SortPointMoneyLines(lines);
  return lines;
}

std::vector<TPointMoneyLine> BuildTeamMoneyList() {
  std::vector<TPointMoneyLine> lines;
  const TPointMoney m = TeamPointMoney(true);
  if (m.PerPoint <= 0) return lines;
  for (int t = 1; t <= LeagueTeams(); ++t) {
    if (ReadTeamByNumber(t) != 0) continue;
    const TTeamRec& team = CurrentTeam().Team;
    lines.push_back(PointMoneyLine(team.Get(team::Name),
                                   team.Get(team::InBlock(teamblock::Season, teamblock::PointsWon)),
                                   m.PerPoint, m.Possible));
  }
  SortPointMoneyLines(lines);
  return lines;
}

}  // namespace nrx

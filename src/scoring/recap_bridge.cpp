#include "scoring/recap_bridge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "compute/bowler_week.h"
#include "compute/pair_work.h"
#include "foundation/dates.h"
#include "foundation/locale_values.h"
#include "foundation/real48.h"
#include "foundation/text_numbers.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"
#include "league/rosters/officer_texts.h"
#include "league/rosters/team_sides.h"
#include "league/rosters/week_lineups.h"
#include "scoring/player_record.h"
#include "scoring/scoring_bridge.h"

namespace nrx {

namespace {

// Switches of rules bytes 3516 and 3517 in the order the recap screen lists them; the
// rules keep "omit" bits for the ones marked inverted.
struct TSwitch {
  bool TRecapData::*Field;
  bool Inverted;
};
constexpr TSwitch kSwitches3516[8] = {{&TRecapData::BlackInk, false},
                                      {&TRecapData::ReducePlainPaper, false},
                                      {&TRecapData::DoubleSpace, false},
                                      {&TRecapData::PrintNames, true},
                                      {&TRecapData::PrintBowlerHandicaps, true},
                                      {&TRecapData::PrintBowlerAverages, true},
                                      {&TRecapData::PrintBowlerIds, true},
                                      {&TRecapData::PrintTeamAverage, true}};
constexpr TSwitch kSwitches3517[8] = {
    {&TRecapData::PrintTeamHandicap, true}, {&TRecapData::PrintTeamNames, true},
    {&TRecapData::PrintLaneNumbers, true},  {&TRecapData::PrintBowlersTotalHandicap, true},
    {&TRecapData::PrintPreBowled, false},   {&TRecapData::MultipleEntries, false},
    {&TRecapData::OmitOfficers, false},     {&TRecapData::WinsLossesSpaces, false}};

void LoadSwitches(TRecapData& d, std::uint8_t byte, const TSwitch (&list)[8]) {
  for (int b = 0; b < 8; ++b) {
    const bool set = (byte >> b) & 1u;
    d.*(list[b].Field) = list[b].Inverted ? !set : set;
  }
}

std::uint8_t SaveSwitches(const TRecapData& d, const TSwitch (&list)[8]) {
  std::uint8_t byte = 0;
  for (int b = 0; b < 8; ++b) {
    const bool on = d.*(list[b].Field);
    if (on != list[b].Inverted) byte = static_cast<std::uint8_t>(byte | (1u << b));
  }
  return byte;
}

std::string Cut(std::string text, std::size_t cap) {
  if (text.size() > cap) text.resize(cap);
  return text;
}

TDateTime RecapWeekDate(const TLeagueRules& r) {
  const std::size_t week = std::min<std::size_t>(r.Get(rules::NextWeek), 100);
  return static_cast<TDateTime>(OpenLeague().Weeks[week].Get(week::WeekDate));
}

// A bowler's statistics block field.
template <class T>
At<T> InBlock(int block, At<T> field) {
  return At<T>{bowler::StatsBlocks.off + 95 * static_cast<std::size_t>(block) + field.off};
}

}  // namespace

std::string RecapDateText(std::int32_t dayNumber) {
  return Cut(FormatShortDate(dayNumber), 5);
}

void LoadRecapOptions(int mode) {
  TRecapData& d = RecapData();
  const TLeagueRules& r = Rules();
  d.Loaded = true;
  d.OptionWord = r.Get(rules::LeagueFlags7);
  d.OpponentsPerNight = r.Get(rules::OpponentsPerWeek);
  const TDateTime weekDate = RecapWeekDate(r);
  d.WeekStart = weekDate + r.Get(rules::BowlingTime);
  d.NumTeams = static_cast<std::int16_t>(std::clamp<int>(r.Get(rules::NumTeams), 2, 200));
  d.PassesCount = 1;
  const std::size_t week = std::min<std::size_t>(r.Get(rules::NextWeek), 100);
  const TWeekRec& w = OpenLeague().Weeks[week];
  d.LaneFlags.fill(0);
  d.LowestLane = 127;
  d.HighestLane = 0;
  const bool squads = r.Get(rules::NumTeams) >= 4 && r.Get(rules::OpponentsPerWeek) >= 2;
  for (std::size_t pos = 1; pos <= 200; ++pos) {
    d.LaneTable[pos] = r.Get(rules::LaneTable[pos]);
    d.PositionTeam[pos] = w.Get(week::Pairing[pos]);
    d.SquadLane[pos] =
        squads ? static_cast<std::uint8_t>(LaneOfTeamInSquad(d.PositionTeam[pos], 2)) : 0;
  }
  for (std::size_t pos = 1; pos <= static_cast<std::size_t>(d.NumTeams); ++pos) {
    const int lane = d.LaneTable[pos];
    if (lane < 1 || lane > 200) continue;
    d.LaneFlags[static_cast<std::size_t>(lane)] = 7;
    d.LowestLane = std::min(d.LowestLane, lane);
    d.HighestLane = std::max(d.HighestLane, lane);
  }
  d.LeftOffset = static_cast<float>(GetReal48(r, rules::RecapPageMeasure1));
  d.TopOffset = static_cast<float>(GetReal48(r, rules::RecapPageMeasure2));
  d.HandicapLeague = (r.Get(rules::LeagueFlags1) & 0x01) != 0;
  d.RecapFormKind = r.Get(rules::RecapType);
  d.TeamHandicapMethodAbove1 = r.Get(rules::TeamHdcpMethod) > 1;
  d.GamesPerNight = static_cast<std::uint8_t>(r.Get(rules::GamesPerWeek) & 0xFF);
  d.GamesPerOpponent = static_cast<std::int16_t>(
      d.OpponentsPerNight > 0 ? d.GamesPerNight / d.OpponentsPerNight : d.GamesPerNight);
  d.GameSets = d.OpponentsPerNight > 1 ? d.OpponentsPerNight : 1;
  d.GamesPerSet = d.GamesPerOpponent;
  d.CurrentSet = 1;
  d.FirstGameNumber = 1;
  d.CurrentWeek = r.Get(rules::CurrentWeek);
  d.WeekNumber = r.Get(rules::NextWeek);
  LoadSwitches(d, r.Get(rules::RecapSettings), kSwitches3516);
  LoadSwitches(d, r.Get(rules::Option3517), kSwitches3517);
  d.LeagueName = Cut(TrimBlanks(r.Get(rules::LeagueName)), 40);
  const std::int32_t weekDay = static_cast<std::int32_t>(weekDate);
  d.DateText = d.DateText2 = RecapDateText(weekDay);
  d.StartTimeText = d.SecondTimeText =
      Cut(FormatDateTime(Locale().ShortTimeFormat, r.Get(rules::BowlingTime)), 20);
  d.EndTimeText = d.EndTimeText2 =
      Cut(FormatDateTime(Locale().ShortTimeFormat, r.Get(rules::EndingTime)), 20);
  d.WeekText = d.SquadText2 = std::to_string(d.WeekNumber);
  d.WeekdayName = d.WeekdayName2 = Cut(FormatDateTime("dddd", r.Get(rules::StartDate)), 20);
  d.RosterStyle = static_cast<std::int8_t>(r.Get(rules::Option3417));
  d.Copies = r.Get(rules::Option3418);
  d.SecretaryLine = Cut(SecretaryLineText(false, d.PrintLaneNumbers), 80);
  d.TreasurerLine = Cut(SecretaryLineText(true, d.PrintLaneNumbers), 80);
  d.SpecialMessage = r.Get(rules::RecapMessage);
  d.BowlersPerTeam =
      static_cast<std::uint8_t>(std::clamp<int>(r.Get(rules::BowlersPerTeam), 1, 12));
  d.LineCodes.fill(1);
  d.LineCodes[0] = 0;
  for (int t = 1; t <= 2; ++t) {
    MakeSampleRecapTeam(d, t);
    FillSamplePlayers(t);
  }
  AssignRecapEntryLines(d, mode != 0 && d.MultipleEntries);
}

void SaveRecapOptions(const TRecapData& d) {
  TLeagueRules& r = Rules();
  r.Set(rules::LeagueFlags7, d.OptionWord);
  r.Set(rules::RecapMessage, Cut(d.SpecialMessage, 80));
  r.Set(rules::RecapType, d.RecapFormKind);
  r.Set(rules::Option3417, static_cast<std::uint8_t>(d.RosterStyle & 0xFF));
  // Each measure goes back where it was read from, so closing the screen never swaps
  // the two offsets.
  SetReal48(r, rules::RecapPageMeasure1, d.LeftOffset);
  SetReal48(r, rules::RecapPageMeasure2, d.TopOffset);
  r.Set(rules::Option3418, d.Copies);
  r.Set(rules::RecapSettings, SaveSwitches(d, kSwitches3516));
  r.Set(rules::Option3517, SaveSwitches(d, kSwitches3517));
}

namespace {

void EmptyLine(TPlayerRec& p) {
  InitPlayerRecord(p);
  p.Set(player::BowlerId, std::int32_t{-99});
  for (std::size_t g = 0; g < 6; ++g) p.Set(player::PreBowledCodes[g], ' ');
}

// Line `line` of block `side` takes slot `slot`'s bowler of that side.
void BowlerLine(const TRecapData& d, int side, int slot, int line, int index) {
  TPlayerRec& p = BlockPlayer(side, line);
  const TBowlerRec& b = SlotBowler(side, slot);
  InitPlayerRecord(p);
  const bool nick = (d.OptionWord >> 20) & 1;
  p.Set(player::FullName, FormatBowlerName(side, slot, false, false, nick, false, false));
  std::int32_t id = b.Get(bowler::ID);
  if (id == 0) id = -99;
  p.Set(player::BowlerId, id);
  const std::int16_t average = b.Get(bowler::CurrentAverage);
  p.Set(player::Average, average);
  p.Set(player::Handicap, b.Get(bowler::CurrentHandicap));
  for (std::size_t g = 0; g < 6; ++g) {
    p.Set(player::PreBowledScores[g], std::int16_t{0});
    p.Set(player::PreBowledCodes[g], ' ');
  }
  p.Set(player::AbsenteeScore,
        ComputeAbsenteeScore(average, b.Get(bowler::AbsencesA), b.Get(bowler::SexClass)));
  p.Set(player::EnteringAverage, b.Get(bowler::BookAverage));
  p.Set(player::MasterId, b.Get(bowler::FyrBowlerNumber));
  p.Set(player::SexClass, b.Get(bowler::SexClass));
  p.Set(player::Division, b.Get(bowler::Division));
  const int games = std::min<int>(d.GamesPerNight, 6);
  if (d.PrintPreBowled) {
    const bool ahead = d.WeekNumber > d.CurrentWeek;
    const bool has = ahead ? b.Get(bowler::IsPendingNext) == 1 : b.Get(bowler::IsPrebowlEntry) == 1;
    if (has) {
      const std::size_t base = ahead ? bowler::PendingNext.off : bowler::PrebowlEntry.off;
      for (int g = 1; g <= games; ++g) {
        const auto score = b.Get(At<std::int16_t>{base + 17 + 2 * static_cast<std::size_t>(g)});
        const auto code = b.Get(At<char>{base + 30 + static_cast<std::size_t>(g)});
        p.Set(player::PreBowledScores[static_cast<std::size_t>(g - 1)], score);
        p.Set(player::PreBowledCodes[static_cast<std::size_t>(g - 1)], code == 0 ? ' ' : code);
      }
    }
  }
  if (id > 0 && d.OpponentsPerNight > 1) {
    auto cross = [&p](int game) {
      if (game >= 1 && game <= 6)
        p.Set(player::PreBowledCodes[static_cast<std::size_t>(game - 1)], 'X');
    };
    if (d.GamesPerOpponent == 2) {
      cross(2 * (3 - index) - 1);
      cross(2 * (3 - index));
    } else {
      cross(index == 1 ? 4 : 1);
    }
  }
}

void SpecialLine(TPlayerRec& p, const TRecapTeamHeader& team, int special) {
  InitPlayerRecord(p);
  for (std::size_t g = 0; g < 6; ++g) p.Set(player::PreBowledCodes[g], ' ');
  switch (special) {
    case 1:
      p.Set(player::FullName, team.Name);
      p.Set(player::BowlerId, team.Number);
      p.Set(player::Average, team.Average);
      p.Set(player::Handicap, std::int16_t{-9999});
      break;
    case 2:
    case 5:
      p.Set(player::FullName, special == 2 ? "Handicap" : "TOTAL (circle wins)");
      p.Set(player::BowlerId, std::int32_t{-1});
      p.Set(player::Average, team.Average);
      p.Set(player::Handicap, team.Handicap);
      break;
    default:
      p.Set(player::FullName, special == 3 ? "Total" : "Circle the Wins");
      p.Set(player::BowlerId, std::int32_t{-2});
      break;
  }
}

// The `nth` position of game set `index` whose lane is `lane`, 0 when there is none.
int NthPositionOnLane(const TRecapData& d, int index, int lane, int nth) {
  const int base = (index - 1) * d.NumTeams;
  for (int pos = base + 1; pos <= base + d.NumTeams && pos <= 200; ++pos)
    if (pos >= 1 && d.LaneTable[static_cast<std::size_t>(pos)] == lane && --nth == 0) return pos;
  return 0;
}

// The team of a side as its entry's team line shows it.
TRecapTeamHeader SideTeam(int side, int teamNumber) {
  const TTeamRec& rec = TeamSides()[side].Team;
  TRecapTeamHeader h;
  h.Name = Cut(rec.Get(team::Name), 40);
  h.Average = rec.Get(team::NextAverage);
  h.Handicap = rec.Get(team::NextTeamHandicap);
  h.Number = teamNumber;
  return h;
}

}  // namespace

void LoadRecapLanePair(int pair, int lane, int index) {
  TRecapData& d = RecapData();
  const int first = (index - 1) * d.NumTeams + 2 * pair - 1;
  const bool multi = d.MultipleEntries;
  for (int side = 1; side <= 2; ++side) {
    const int pos = first + side - 1;
    if (pos < 1 || pos > 200) continue;
    const int teamNumber = d.PositionTeam[static_cast<std::size_t>(pos)];
    ReadTeamLineupBowlers(side, teamNumber);
    TRecapTeamHeader& h = d.Teams[static_cast<std::size_t>(side)];
    h = SideTeam(side, teamNumber);
    h.SecondValue = static_cast<std::int16_t>(h.Handicap * d.GamesPerNight);
    h.Lane = static_cast<std::int16_t>(side == 1 ? lane : lane + 1);
    const int passes = multi ? std::max<int>(1, d.PassesCount) : 1;
    for (int line = 1; line <= 12; ++line) EmptyLine(BlockPlayer(side, line));
    TRecapTeamHeader entry = h;
    int slot = 1;
    for (int k = 1; k <= passes; ++k) {
      if (k > 1) {
        // The next pass is the next team sharing this side's lane, with its own line-up.
        const int next = NthPositionOnLane(d, index, h.Lane, k);
        if (next == 0) break;
        const int nextTeam = d.PositionTeam[static_cast<std::size_t>(next)];
        ReadTeamLineupBowlers(side, nextTeam);
        entry = SideTeam(side, nextTeam);
        h.Handicap = entry.Handicap;
        slot = 1;
      }
      for (int line = 1; line <= 12 && slot <= 12; ++line) {
        if (multi && d.LineCodes[static_cast<std::size_t>(line)] != k) continue;
        BowlerLine(d, side, slot++, line, index);
      }
      if (!multi) continue;
      for (int line = 1; line <= 12; ++line) {
        const int code = d.LineCodes[static_cast<std::size_t>(line)];
        if (code / 10 >= 1 && (passes == 1 || code % 10 == k))
          SpecialLine(BlockPlayer(side, line), entry, code / 10);
      }
    }
  }
}

namespace {

// Work team `side` from the team read into that side: its entry, its team line (record
// 0 of the block) and its twelve players; the players bowl on `lane` unless 0, when
// each keeps the lane of its own record.
void FillWorkTeam(int side, int teamNumber, int lane, int playersLane) {
  TRecapData& d = RecapData();
  const TTeamRec& rec = TeamSides()[side].Team;
  TRecapTeamHeader& h = d.Teams[static_cast<std::size_t>(side)];
  h = TRecapTeamHeader{};
  h.Name = Cut(rec.Get(team::Name), 40);
  h.Handicap = rec.Get(team::NextTeamHandicap);
  h.SecondValue = static_cast<std::int16_t>(h.Handicap * d.GamesPerNight);
  h.Average = rec.Get(team::NextAverage);
  h.Number = teamNumber;
  h.Lane = static_cast<std::int16_t>(lane);
  h.Code = rec.Get(team::Division);

  TPlayerRec& line = BlockPlayer(side, 0);
  InitPlayerRecord(line);
  const std::string number = "Team " + std::to_string(teamNumber);
  line.Set(player::FullName, number + "  " + h.Name);
  line.Set(player::FirstName, number);
  line.Set(player::LastName, h.Name);
  line.Set(player::BowlerId, teamNumber + 30000);
  line.Set(player::Average, h.Average);
  line.Set(player::Handicap, h.Handicap);
  for (std::size_t g = 0; g < 6; ++g) line.Set(player::PreBowledCodes[g], ' ');
  line.Set(player::Division, h.Code);
  for (int g = 1; g <= 6; ++g) {
    const std::size_t i = static_cast<std::size_t>(g - 1);
    line.Set(player::WeekScores[i], rec.Get(team::ScratchScore[g]));
    line.Set(player::WeekValues[i], rec.Get(team::HdcpScore[g]));
    line.Set(player::WeekCodes[i], 'S');
  }
  line.Set(player::Stats13, rec.Get(team::BracketData));

  const bool nicknames = ((d.OptionWord >> 16) & 0x10) != 0;
  for (int slot = 1; slot <= 12; ++slot) {
    TPlayerRec& p = BlockPlayer(side, slot);
    FillPlayerFromBowlerId(SlotBowler(side, slot).Get(bowler::ID), p, nicknames);
    if (playersLane > 0) p.Set(player::Lane, static_cast<std::uint8_t>(playersLane));
  }
}

}  // namespace

void LoadLaneTeam(int position, int week, int side, bool fullRoster) {
  const std::size_t pos = static_cast<std::size_t>(std::clamp(position, 1, 200));
  const std::size_t w = static_cast<std::size_t>(std::clamp(week, 0, 100));
  const int teamNumber = OpenLeague().Weeks[w].Get(week::Pairing[pos]);
  if (fullRoster)
    ReadTeamBowlers(side, teamNumber);
  else
    ReadTeamLineupBowlers(side, teamNumber);
  const int lane = Rules().Get(rules::LaneTable[pos]);
  FillWorkTeam(side, teamNumber, lane, lane);
}

void LoadScoringTeam(int teamNumber, int workTeam) {
  ReadTeamBowlers(workTeam, teamNumber);
  FillWorkTeam(workTeam, teamNumber, LaneOfTeam(teamNumber), 0);
  TRecapTeamHeader& h = RecapData().Teams[static_cast<std::size_t>(workTeam)];
  const TTeamRec& rec = TeamSides()[workTeam].Team;
  for (int slot = 1; slot <= 12; ++slot)
    h.RosterIds[static_cast<std::size_t>(slot)] = rec.Get(team::RosterID[slot]);
}

int NextScoringRecapPair() {
  return 0;
}

}  // namespace nrx

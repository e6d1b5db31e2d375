// The program-wide scoring and recap settings: what the recap sheets, their reprint and
// the scoring line-ups know of the open league (filled by the recap and scoring
// bridges), the choices of the recap screen, and the two team headers of the lane
// pair being printed. The bowler lines of the two teams are blocks 1 and 2 of the
// player table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace nrx {

// A team as a recap sheet's header and the scoring interface's work team show it.
struct TRecapTeamHeader {
  std::string Name;  // 40
  std::int32_t Number = 0;
  std::int16_t Handicap = 0;
  std::int16_t SecondValue = 0;  // the handicap for the night
  std::int16_t Average = 0;
  std::int16_t Lane = 0;
  std::uint8_t Code = 0;  // division
  std::int32_t Identifier = 0;
  std::array<std::int32_t, 13> RosterIds{};  // slots 1..12 of a team loaded by number
};

// The scoring items the scoring settings bridge copies from the rules record.
struct TScoringItems {
  std::uint8_t OptionByte = 0;                // rules 5266
  std::int32_t OptionValue = 0;               // rules 5219
  std::array<std::uint8_t, 5> OptionBytes{};  // rules 3845..3849
  std::array<std::uint8_t, 352> Squads{};     // 11 entries of 32 bytes
  std::uint8_t NumSquads = 0;
  std::string WeekLabel = "Week ";       // 10
  std::uint8_t ScoresEnteredCopy = 0;    // rules 1447
  std::uint8_t ShortLineupSeen = 0;      // rules 73
  std::int16_t LastShortLineupTeam = 0;  // rules 1446
  std::int16_t NumWeeks = 0;
  std::string LeagueFile;  // 80
  bool TeamHandicapInUse = false;
  std::string Code;  // 3, lower case
  std::int16_t Option3501 = 0;
  std::uint8_t Option8149 = 0, Option8150 = 0;
  std::uint8_t Fixed5a = 5, Fixed5b = 5;
  double FirstDate = 0, LastDate = 0;
  bool Flag846x04 = false;
  std::int32_t Zero32 = 0;
  std::int16_t Zero16 = 0;
  std::int16_t LineupSize = 0;
  std::array<std::string, 4> SanctionTexts;  // 10 each, "xxxxx" when switched off
  std::array<std::int32_t, 7> OfficerIds{};
  std::int32_t HighestBowlerId = 0;
  // Team handicap block: method, base, percent, negative percent, maximum, minimum
  // average, four zeros, bonus percent, above-base percent.
  std::array<std::int16_t, 12> TeamHandicap{};
  // Per sex class 0..4: method, base, percent, negative percent, maximum, minimum
  // average, vacancy score, dummy score, class start average, absentee pins, 0, 0.
  std::array<std::array<std::int16_t, 12>, 5> ClassHandicap{};
  // Book games, book weeks, drop limit switch, book method, first-average games,
  // absentee reduction, step pins, step after, step mode off, first-average mode,
  // drop limit pins, minimum average.
  std::array<std::int16_t, 12> BookOptions{};
};

struct TRecapData {
  // ---- From the open league (LoadRecapOptions).
  bool Loaded = false;
  std::int32_t OptionWord = 0;  // rules LeagueFlags7
  std::int16_t OpponentsPerNight = 0;
  double WeekStart = 0;  // date and time of the recap week's first game
  std::int16_t NumTeams = 2;
  std::uint8_t PassesCount = 1;
  std::array<std::uint8_t, 201> LaneTable{};     // lane of position 1..200
  std::array<std::int32_t, 201> PositionTeam{};  // team of position 1..200
  std::array<std::uint8_t, 201> SquadLane{};
  // Per lane 1..200: bit 0 the lane takes part, bit 1 it has entries, bit 2 selected.
  std::array<std::uint8_t, 201> LaneFlags{};
  int LowestLane = 127, HighestLane = 0;
  float LeftOffset = 0, TopOffset = 0;  // inches, added to every position
  bool HandicapLeague = false;
  std::uint8_t RecapFormKind = 0;
  bool TeamHandicapMethodAbove1 = false;
  std::uint8_t GamesPerNight = 3;
  std::int16_t GamesPerOpponent = 3;
  std::int32_t CurrentWeek = 0;
  std::uint8_t WeekNumber = 0;  // the recap week
  // The sixteen switches of the recap screen.
  bool BlackInk = false, ReducePlainPaper = false, DoubleSpace = false;
  bool PrintNames = true, PrintBowlerHandicaps = true, PrintBowlerAverages = true;
  bool PrintBowlerIds = true, PrintTeamAverage = true, PrintTeamHandicap = true;
  bool PrintTeamNames = true, PrintLaneNumbers = true, PrintBowlersTotalHandicap = true;
  bool PrintPreBowled = false, MultipleEntries = false, OmitOfficers = false;
  bool WinsLossesSpaces = false;
  std::string LeagueName;                                                   // 40
  std::string DateText, StartTimeText, EndTimeText, WeekText, WeekdayName;  // 20 each
  std::string DateText2, SecondTimeText, EndTimeText2, SquadText2, WeekdayName2;
  std::string SquadText;
  std::int16_t RosterStyle = 0;  // the report style of kind 3's bottom half
  std::uint8_t Copies = 1;
  std::string SecretaryLine, TreasurerLine, SpecialMessage;  // 80 each
  std::uint8_t BowlersPerTeam = 1;
  std::uint8_t EntriesPerLane = 1;
  std::array<std::uint8_t, 13> LineCodes{};  // lines 1..12
  std::int16_t GameSets = 1, GamesPerSet = 3;
  std::int16_t CurrentSet = 1, FirstGameNumber = 1;
  std::uint8_t ScoringFlags = 0;
  std::uint8_t SquadFlags = 0;
  std::int32_t NameFormatFlags = 0;
  std::string WeekWord = "Week ";
  // ---- Entry counters of the association forms.
  int EntriesOnPage = 0, PreviousCount = 0;
  // ---- The work teams 1..12; 1 and 2 the two teams of the lane pair being printed.
  std::array<TRecapTeamHeader, 13> Teams{};
  // ---- The scoring interface's items.
  TScoringItems Scoring;
};

TRecapData& RecapData();

// Fills the twelve line codes and the entries per lane from the lane table, the teams
// and the bowlers per team. A line whose code equals an entry number carries that
// entry's next bowler; two-digit codes mark the lines between entries.
void AssignRecapEntryLines(TRecapData& data, bool multiple);

// Team header 1 or 2 as a sample team.
void MakeSampleRecapTeam(TRecapData& data, int team);
// The twelve lines of team 1 or 2 as sample bowlers.
void MakeSampleRecapBowlers(int team);

}  // namespace nrx

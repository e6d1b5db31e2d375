// The scoring system's flat record of one player (962 bytes): identity, name parts,
// address block, averages and handicap, the week's games and the frames the lanes
// report. The recap sheets and the line-ups work on a table of 156 of them, 12 blocks of
// 13: record 0 of a block a team line, records 1 to 12 the bowler lines.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "foundation/record_image.h"

namespace nrx {

namespace player {
inline constexpr At<std::uint8_t> FirstByte{0};
inline constexpr At<std::uint8_t> Lane{1};  // the assignment byte
inline constexpr At<std::int16_t> TeamNumber{2};
inline constexpr At<std::uint8_t> Slot{4};
inline constexpr At<std::int16_t> LendingTeam{5};
inline constexpr At<std::uint8_t> RosterMark{7};
// League bowler ID; team lines 30000 + team number, recap lines -1 and -2, empty -99.
inline constexpr At<std::int32_t> BowlerId{8};
inline constexpr At<std::int32_t> MasterId{12};
inline constexpr TextAt FullName{16, 30};
inline constexpr TextAt FirstName{47, 16};
inline constexpr TextAt MiddleInitial{64, 1};
inline constexpr TextAt LastName{66, 16};
inline constexpr TextAt ShortCode{83, 3};
inline constexpr TextAt Nickname{87, 16};
inline constexpr TextAt Suffix{104, 3};
inline constexpr At<std::uint8_t> SexClass{108};
inline constexpr At<std::uint8_t> Division{109};
inline constexpr At<double> Birthday{110};
inline constexpr At<std::uint8_t> OfficerPost{118};
inline constexpr At<std::uint8_t> TeamCaptain{119};
inline constexpr TextAt Company{120, 30};
inline constexpr TextAt Address{151, 30};
inline constexpr TextAt City{182, 20};
inline constexpr TextAt State{203, 15};
inline constexpr TextAt Zip{219, 15};
inline constexpr TextAt Country{235, 20};
inline constexpr TextAt Phone{256, 20};
inline constexpr TextAt Phone2{277, 20};
inline constexpr TextAt Email{298, 50};
inline constexpr TextAt SocialSecurityNumber{349, 15};
// The recap sheet's pre-bowled games.
inline constexpr ArrayAt<std::int16_t> PreBowledScores{365, 6};
inline constexpr ArrayAt<char> PreBowledCodes{377, 6};
inline constexpr At<std::uint8_t> PreBowledCount{383};
inline constexpr At<char> HandedLetter{384};
inline constexpr ArrayAt<std::int16_t> Spare385{385, 2};
inline constexpr BytesAt Stats13{389, 52};
inline constexpr At<std::int16_t> Handicap{441};  // -9999 no handicap
inline constexpr At<std::int16_t> Average{443};
inline constexpr At<std::int16_t> Average2{445};
inline constexpr At<std::int32_t> Pins{447};
inline constexpr At<std::int16_t> Games{451};
inline constexpr At<std::int16_t> AbsenteeScore{453};
inline constexpr At<std::int32_t> Pins2{455};
inline constexpr At<std::int16_t> Games2{459};
inline constexpr At<std::int16_t> PinsLow{461};
inline constexpr At<std::int16_t> GamesCopy{463};
inline constexpr At<std::int16_t> EnteringAverage{465};
inline constexpr At<std::int16_t> Absences{467};
inline constexpr ArrayAt<std::int16_t> Spare469{469, 4};
// High game, high handicap game, high series, high handicap series.
inline constexpr ArrayAt<std::int16_t> HighScores{477, 4};
inline constexpr At<char> RosterStatus{485};
inline constexpr At<char> GameCode{486};
inline constexpr At<std::uint8_t> GameNumber{487};
inline constexpr At<std::int16_t> GameScore{488};
inline constexpr BytesAt Spare490{490, 3};
// Twelve frame entries of 26 bytes, carried for the score sheet.
inline constexpr BytesAt Frames{493, 312};
inline constexpr std::size_t kFrameEntrySize = 26;
inline constexpr At<std::uint8_t> SheetNumber1{805};
inline constexpr At<std::uint8_t> SheetNumber2{806};
inline constexpr At<std::uint8_t> LastFrame{807};
inline constexpr ArrayAt<std::int16_t> WeekScores{808, 12};
inline constexpr ArrayAt<char> WeekCodes{832, 12};
inline constexpr ArrayAt<std::int16_t> WeekValues{844, 12};
inline constexpr At<char> SanctionLetter1{868};
inline constexpr At<char> SanctionLetter2{869};
inline constexpr At<std::int32_t> NationalId1{870};
inline constexpr At<std::int32_t> NationalId2{874};
inline constexpr ArrayAt<std::uint8_t> SanctionFlags{878, 4};
inline constexpr TextAt NabaNumber{882, 15};
inline constexpr ArrayAt<std::uint8_t> Trailing{898, 2};
// The scoring system's own numbers of a sample player.
inline constexpr At<std::int32_t> ScoringNumber{900};
inline constexpr At<std::int32_t> ExtraId2{904};
// The title word a parsed name starts with ("DR", an initial), in the record's free tail
// so that no field the recap sheets read moves.
inline constexpr TextAt Title{908, 5};
}  // namespace player

struct TPlayerRec : RecordImage<962> {};

// Zeros, with the hand, the sanction letters, the roster status, the game code and the
// twelve week codes blank.
void InitPlayerRecord(TPlayerRec& rec);

inline constexpr std::size_t kPlayerTableSize = 156;
using TPlayerTable = std::array<TPlayerRec, kPlayerTableSize>;

// The program's one player table.
TPlayerTable& PlayerTable();
// Record `line` (0..12) of block `team` (1..12); std::out_of_range otherwise.
TPlayerRec& BlockPlayer(int team, int line);

// The twelve bowler lines of block 1 or 2 as sample bowlers, for layouts without data.
void FillSamplePlayers(int team);

}  // namespace nrx

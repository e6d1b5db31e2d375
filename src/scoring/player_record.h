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
// The fields follow one another without gaps, in the order the scoring interface
// lists them; the rest of the 962 bytes is kept free.
inline constexpr At<std::uint8_t> Lane{0};
inline constexpr At<std::int16_t> TeamNumber{1};
inline constexpr At<std::uint8_t> Slot{3};
inline constexpr At<std::int16_t> LendingTeam{4};
inline constexpr At<std::uint8_t> RosterMark{6};
// The scoring system's own number for the bowler, and a sample player's second number.
inline constexpr At<std::int32_t> ScoringNumber{7};
inline constexpr At<std::int32_t> ExtraId2{11};
// League bowler ID; team lines 30000 + team number, recap lines -1 and -2, empty -99.
inline constexpr At<std::int32_t> BowlerId{15};
inline constexpr At<std::int32_t> MasterId{19};
inline constexpr TextAt FullName{23, 30};
// The title word a parsed name starts with ("DR", an initial).
inline constexpr TextAt Title{54, 5};
inline constexpr TextAt FirstName{60, 16};
inline constexpr TextAt MiddleInitial{77, 1};
inline constexpr TextAt LastName{79, 16};
inline constexpr TextAt ShortCode{96, 3};
inline constexpr TextAt Nickname{100, 16};
inline constexpr TextAt Suffix{117, 3};
inline constexpr At<char> SexLetter{121};  // as a score line gives it: M, W, B, G or ?
inline constexpr At<std::uint8_t> SexClass{122};
inline constexpr At<std::uint8_t> Division{123};
inline constexpr At<double> Birthday{124};
inline constexpr At<std::uint8_t> OfficerPost{132};
inline constexpr At<std::uint8_t> TeamCaptain{133};
inline constexpr TextAt Company{134, 30};
inline constexpr TextAt Address{165, 30};
inline constexpr TextAt City{196, 20};
inline constexpr TextAt State{217, 15};
inline constexpr TextAt Zip{233, 15};
inline constexpr TextAt Country{249, 20};
inline constexpr TextAt Phone{270, 20};
inline constexpr TextAt Phone2{291, 20};
inline constexpr TextAt Email{312, 50};
inline constexpr TextAt SocialSecurityNumber{363, 15};
// The recap sheet's pre-bowled games.
inline constexpr ArrayAt<std::int16_t> PreBowledScores{379, 6};
inline constexpr ArrayAt<char> PreBowledCodes{391, 6};
inline constexpr At<std::uint8_t> PreBowledCount{397};
inline constexpr At<std::uint8_t> Bumpers{398};
inline constexpr At<char> HandedLetter{399};
inline constexpr BytesAt Stats13{400, 52};
inline constexpr At<std::int16_t> Handicap{452};  // -9999 no handicap
inline constexpr At<std::int16_t> Average{454};
inline constexpr At<std::int16_t> Average2{456};
inline constexpr At<std::int32_t> Pins{458};
inline constexpr At<std::int16_t> Games{462};
inline constexpr At<std::int16_t> AbsenteeScore{464};
inline constexpr At<std::int32_t> Pins2{466};
inline constexpr At<std::int16_t> Games2{470};
inline constexpr At<std::int16_t> PinsLow{472};
inline constexpr At<std::int16_t> GamesCopy{474};
inline constexpr At<std::int16_t> EnteringAverage{476};
inline constexpr At<std::int16_t> Absences{478};
// High game, high handicap game, high series, high handicap series.
inline constexpr ArrayAt<std::int16_t> HighScores{480, 4};
inline constexpr At<char> RosterStatus{488};
inline constexpr At<char> GameCode{489};
inline constexpr At<std::uint8_t> GameNumber{490};
inline constexpr At<std::int16_t> GameScore{491};
// Twelve frame entries of 26 bytes: entry 0 holds only the name cell's display flags,
// entries 1 to 10 frames 1 to 10 (see FrameBall and the others below).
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
inline constexpr BytesAt Free{898, 64};

// Frame entry `e` (0..11): three ball words (0x8000 thrown, 0x4000 split, 0x2000
// edited, 0x1000 a strike by rule, 0x800 foul, 0x10000 special; pins in the low bits),
// three pin counts, the running score, the display flags and the two shade words.
constexpr ArrayAt<std::int32_t> FrameBall(std::size_t e) {
  return {Frames.off + kFrameEntrySize * e, 3};
}
constexpr ArrayAt<std::uint8_t> FrameCount(std::size_t e) {
  return {Frames.off + kFrameEntrySize * e + 12, 3};
}
constexpr At<std::int16_t> FrameScore(std::size_t e) {
  return {Frames.off + kFrameEntrySize * e + 15};
}
constexpr At<std::uint8_t> FrameDisplayFlags(std::size_t e) {
  return {Frames.off + kFrameEntrySize * e + 17};
}
constexpr At<std::int32_t> FrameShade1(std::size_t e) {
  return {Frames.off + kFrameEntrySize * e + 18};
}
constexpr At<std::int32_t> FrameShade2(std::size_t e) {
  return {Frames.off + kFrameEntrySize * e + 22};
}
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

// The record files of a previous-version league, as far as the conversion reads them:
// teams (<league>.tm9), bowlers (<league>.NX9), pre-bowl entries (<league>.pm9) and the
// week archives (<league>.W<week>). Little-endian; the rules record is
// league/records/old_rules_record.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/record_image.h"

namespace nrx {

inline constexpr std::size_t kOldTeamRecSize = 2048;
inline constexpr std::size_t kOldBowlerRecSize = 1920;
inline constexpr std::size_t kOldPreBowlRecSize = 24;
inline constexpr std::size_t kOldArchiveRecSize = 112;

struct TOldTeamRec : RecordImage<kOldTeamRecSize> {};
struct TOldBowlerRec : RecordImage<kOldBowlerRecSize> {};
struct TOldPreBowlRec : RecordImage<kOldPreBowlRecSize> {};
struct TOldArchiveRec : RecordImage<kOldArchiveRecSize> {};

namespace old_team {
inline constexpr At<std::int16_t> RecordNumber{0};
inline constexpr At<char> Kind{2};
inline constexpr TextAt Name{4, 30};
inline constexpr At<std::uint8_t> Division{35};
inline constexpr ArrayAt<std::int16_t> RosterID{218, 12};
inline constexpr ArrayAt<char> RosterLetter{1496, 12, 2};  // one every two bytes
inline constexpr BytesAt RosterFlags{1586, 12};
inline constexpr ArrayAt<std::uint8_t> LoanedOut{1598, 12};
inline constexpr At<std::int16_t> TeamNumber{2029};
inline constexpr At<std::int16_t> CaptainID{2031};
inline constexpr TextAt ShortName{2033, 8};
}  // namespace old_team

namespace old_bowler {
inline constexpr At<std::int16_t> ID{0};
inline constexpr At<std::uint8_t> Hand{4};
inline constexpr At<std::int16_t> EnteringAverage{5};
inline constexpr At<std::uint8_t> TeamNumber{8};
inline constexpr At<std::uint8_t> Division{9};
inline constexpr At<char> Status{11};
inline constexpr At<std::uint8_t> Officer{12};
inline constexpr At<std::uint8_t> SexClass{13};
inline constexpr At<std::uint8_t> RosterPosition{16};
inline constexpr At<std::uint8_t> HomeTeam{17};
inline constexpr At<std::uint8_t> ReturnPlace{18};
inline constexpr TextAt Initials{19, 3};
inline constexpr TextAt FirstName{23, 15};
inline constexpr TextAt MiddleInitial{39, 1};
inline constexpr TextAt LastName{41, 15};
inline constexpr TextAt Street{57, 30};
inline constexpr TextAt City{88, 20};
inline constexpr TextAt State{109, 10};
inline constexpr TextAt Zip{120, 10};
inline constexpr At<std::int32_t> Birthday{131};  // 109571 days ahead of ours
inline constexpr At<std::uint8_t> AgeNow{135};
inline constexpr At<std::uint8_t> AgeOnAgeDate{136};
inline constexpr TextAt Phone{137, 10};
inline constexpr TextAt WorkPhone{148, 10};
inline constexpr TextAt IdNumber{251, 11};
inline constexpr At<std::int16_t> FirstNightAverage{263};
inline constexpr At<std::int16_t> BookAverage{265};
inline constexpr BytesAt Values367{367, 12};
inline constexpr BytesAt Bytes410{410, 6};
inline constexpr At<std::int32_t> NationalID1{681};
inline constexpr At<std::int32_t> NationalID2{685};
inline constexpr TextAt Suffix{689, 3};
inline constexpr At<std::int32_t> FyrBowlerNumber{693};
inline constexpr At<std::uint8_t> MailingFlags{790};
inline constexpr TextAt Company{791, 25};
inline constexpr At<std::uint8_t> SchoolGrade{1127};
inline constexpr TextAt Nickname{1136, 15};
inline constexpr TextAt Email{1798, 41};
inline constexpr BytesAt Values1840{1840, 52};
inline constexpr At<std::uint8_t> Byte1892{1892};
}  // namespace old_bowler

// Record 0 is a header whose first int16 counts the entries.
namespace old_prebowl {
inline constexpr At<std::int16_t> BowlerID{0};
inline constexpr At<std::uint8_t> EntryWeek{2};
inline constexpr At<std::uint8_t> TargetWeek{3};
inline constexpr BytesAt Values{4, 16};  // 8 int16: the six games, then two totals
inline constexpr BytesAt LastTwo{16, 4};
inline constexpr At<std::uint8_t> Count{20};
}  // namespace old_prebowl

namespace old_archive {
inline constexpr At<std::uint8_t> Kind{0};  // 0 empty, 1 header, 2 bowler, 3 team
// Kind 1.
inline constexpr At<std::int16_t> BowlerCount{1};
inline constexpr At<std::int16_t> TeamCount{3};
inline constexpr TextAt Label{5, 10};
inline constexpr At<std::int16_t> RecordCount{16};
// Kind 2.
inline constexpr At<std::int16_t> BowlerID{1};
inline constexpr ArrayAt<std::uint16_t> Games{3, 6};
inline constexpr At<std::uint8_t> TeamNumber{15};
inline constexpr At<std::uint8_t> RosterPosition{16};
inline constexpr At<char> Status{23};
inline constexpr At<std::uint8_t> HomeTeam{24};
inline constexpr At<std::uint8_t> ReturnPlace{50};
inline constexpr At<std::uint8_t> Division{51};
// Kind 3.
inline constexpr At<std::uint8_t> Team{1};
inline constexpr ArrayAt<std::int16_t> RosterID{32, 12};
inline constexpr TextAt TeamName{67, 29};
}  // namespace old_archive

}  // namespace nrx

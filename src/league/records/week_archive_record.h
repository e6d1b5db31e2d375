// The records of a week archive file (<league stem>.x<week>): 256-byte tagged records,
// a header (kind 1), then one record per team of the week (kind 3) and one per roster
// bowler (kind 2). The week cycle writes and reads them; the conversion of an older
// league writes them from that league's archives.
#pragma once

#include <cstdint>

#include "foundation/record_image.h"

namespace nrx {

struct TArchiveRec : RecordImage<256> {};

namespace archive {
inline constexpr std::uint8_t KindEmpty = 0;
inline constexpr std::uint8_t KindHeader = 1;
inline constexpr std::uint8_t KindBowler = 2;
inline constexpr std::uint8_t KindTeam = 3;
inline constexpr std::int16_t NoOverride = 32765;

inline constexpr At<std::uint8_t> Kind{0};

// Kind 1, the header.
inline constexpr At<std::int16_t> BowlerCount{1};
inline constexpr At<std::int16_t> TeamCount{3};
inline constexpr TextAt Label{5, 10};
inline constexpr At<std::int16_t> RecordCount{16};  // the header included
inline constexpr At<std::int32_t> WeekDate{19};
inline constexpr At<std::uint8_t> Week{23};
inline constexpr At<double> LeagueStartStamp{24};  // which league (and season) it is
inline constexpr BytesAt LaneTable{32, 200};       // the rules' lane table entries 1..200
inline constexpr At<std::int32_t> FirstWeekDate{232};
inline constexpr At<std::uint8_t> ScoresEntered{236};

// Kind 2, a bowler. Games are archive words: pins in bits 0-11, the code in bits
// 12-15 (S 1, A 2, V 3, D 4, I 5, Y 6, P 7, X 8, K 9).
inline constexpr At<std::int16_t> BowlerID{1};
inline constexpr ArrayAt<std::uint16_t> Games{3, 6};
inline constexpr ArrayAt<std::int16_t> AverageOverride{39, 6};
inline constexpr ArrayAt<std::int16_t> HandicapOverride{51, 6};
inline constexpr At<char> Status{85};
inline constexpr At<std::uint8_t> HomeTeam{86};
inline constexpr At<std::uint8_t> TeamNumber{87};
inline constexpr At<std::uint8_t> WeekTeam{88};
inline constexpr At<std::uint8_t> RosterPosition{91};
inline constexpr At<std::uint8_t> ReturnPlace{104};
inline constexpr At<std::uint8_t> Division{105};
inline constexpr BytesAt CarriedTotals{106, 95};  // statistics block 0 going into the week
inline constexpr At<std::uint8_t> AbsencesA{201};
inline constexpr At<std::uint8_t> AbsencesB{202};
inline constexpr At<std::uint8_t> WeekSlot{203};

// Kind 3, a team.
inline constexpr At<std::uint8_t> Team{1};
inline constexpr BytesAt TeamCarriedHead{2, 62};  // totals block 0, bytes 0..61
inline constexpr ArrayAt<std::int16_t> RosterID{64, 12};
inline constexpr ArrayAt<char> RosterLetter{88, 12};
inline constexpr TextAt TeamName{140, 29};
inline constexpr At<std::int16_t> OverridePointsWon{177};
inline constexpr At<std::int16_t> OverridePointsLost{179};
inline constexpr At<std::int16_t> OverridePointsUnearned{181};
inline constexpr BytesAt Reserved183{183, 16};
inline constexpr BytesAt TeamCarriedTail{199, 29};  // totals block 0, bytes 62..90
}  // namespace archive

}  // namespace nrx

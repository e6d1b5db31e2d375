#include "league/records/team_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace nrx {
namespace {

// Each field gets a distinct value; the case then checks the bytes at the offset the
// file layout gives (taken from the layout tables, not from the descriptors).
struct TFieldCase {
  const char* name;
  std::size_t offset;
  std::size_t width;
  void (*set)(TTeamRec&);
};

template <class T>
void SetOnes(TTeamRec& r, At<T> f) {
  r.Set(f, static_cast<T>(-1));
}

TEST(TeamRecord, ScalarFieldsAtTheirOffsets) {
  const TFieldCase cases[] = {
      {"record number", 0, 2, [](TTeamRec& r) { SetOnes(r, team::RecordNumber); }},
      {"kind", 2, 1, [](TTeamRec& r) { SetOnes(r, team::Kind); }},
      {"division", 35, 1, [](TTeamRec& r) { SetOnes(r, team::Division); }},
      {"PRO bowler", 36, 2, [](TTeamRec& r) { SetOnes(r, team::ProBowlerID); }},
      {"PRO series", 38, 2, [](TTeamRec& r) { SetOnes(r, team::ProHdcpSeries); }},
      {"team number", 41, 2, [](TTeamRec& r) { SetOnes(r, team::TeamNumber); }},
      {"captain", 43, 2, [](TTeamRec& r) { SetOnes(r, team::CaptainID); }},
      {"over class limits", 45, 1, [](TTeamRec& r) { SetOnes(r, team::OverClassLimits); }},
      {"places left total", 46, 1, [](TTeamRec& r) { SetOnes(r, team::PlacesLeft[0]); }},
      {"places left girls", 50, 1, [](TTeamRec& r) { SetOnes(r, team::PlacesLeft[4]); }},
      {"minimums left total", 51, 1, [](TTeamRec& r) { SetOnes(r, team::MinimumsLeft[0]); }},
      {"places open", 56, 1, [](TTeamRec& r) { SetOnes(r, team::PlacesOpen); }},
      {"counted bowlers", 57, 1, [](TTeamRec& r) { SetOnes(r, team::CountedBowlers); }},
      {"has openings", 58, 1, [](TTeamRec& r) { SetOnes(r, team::HasOpenings); }},
      {"lane block 1", 1338, 1, [](TTeamRec& r) { SetOnes(r, team::BlockLane[1]); }},
      {"lane block 2", 1339, 1, [](TTeamRec& r) { SetOnes(r, team::BlockLane[2]); }},
      {"opponent block 1", 1340, 1, [](TTeamRec& r) { SetOnes(r, team::BlockOpponent[1]); }},
      {"opponent block 2", 1341, 1, [](TTeamRec& r) { SetOnes(r, team::BlockOpponent[2]); }},
      {"roster 1", 1342, 2, [](TTeamRec& r) { SetOnes(r, team::RosterID[1]); }},
      {"roster 12", 1364, 2, [](TTeamRec& r) { SetOnes(r, team::RosterID[12]); }},
      {"roster letter 1", 1366, 1, [](TTeamRec& r) { SetOnes(r, team::RosterLetter[1]); }},
      {"roster letter 12", 1377, 1, [](TTeamRec& r) { SetOnes(r, team::RosterLetter[12]); }},
      {"pre-bowl 1", 1378, 1, [](TTeamRec& r) { SetOnes(r, team::PrebowlEntry[1]); }},
      {"loaned out 1", 1390, 2, [](TTeamRec& r) { SetOnes(r, team::LoanedOut[1]); }},
      {"loaned out 12", 1412, 2, [](TTeamRec& r) { SetOnes(r, team::LoanedOut[12]); }},
      {"average p1 g1", 1414, 2, [](TTeamRec& r) { SetOnes(r, team::GameAverage(1, 1)); }},
      {"handicap p1 g1", 1582, 2, [](TTeamRec& r) { SetOnes(r, team::GameHandicap(1, 1)); }},
      {"score p1 g1", 1750, 2, [](TTeamRec& r) { SetOnes(r, team::GameScore(1, 1)); }},
      {"score p12 g7", 1916, 2, [](TTeamRec& r) { SetOnes(r, team::GameScore(12, 7)); }},
      {"DRAW source week 0", 1922, 1, [](TTeamRec& r) { SetOnes(r, team::DrawSource[0]); }},
      {"DRAW source week 99", 2021, 1, [](TTeamRec& r) { SetOnes(r, team::DrawSource[99]); }},
      {"code p1 g1", 2023, 1, [](TTeamRec& r) { SetOnes(r, team::GameCode(1, 1)); }},
      {"code p12 g7", 2106, 1, [](TTeamRec& r) { SetOnes(r, team::GameCode(12, 7)); }},
      {"average sum g1", 2107, 2, [](TTeamRec& r) { SetOnes(r, team::AverageSum[1]); }},
      {"scratch score g1", 2163, 2, [](TTeamRec& r) { SetOnes(r, team::ScratchScore[1]); }},
      {"counted g7", 2259, 2, [](TTeamRec& r) { SetOnes(r, team::CountedPositions[7]); }},
      {"game flags week", 2261, 1, [](TTeamRec& r) { SetOnes(r, team::GameFlags[0]); }},
      {"before pair g1", 2285, 2, [](TTeamRec& r) { SetOnes(r, team::HdcpBeforePair[1]); }},
      {"points won g1", 2299, 4, [](TTeamRec& r) { SetOnes(r, team::PointsWon[1]); }},
      {"points won week", 2327, 4, [](TTeamRec& r) { SetOnes(r, team::PointsWon[8]); }},
      {"handicap result g1", 2395, 1, [](TTeamRec& r) { SetOnes(r, team::HdcpResult[1]); }},
      {"scratch result 0", 2410, 1, [](TTeamRec& r) { SetOnes(r, team::ScratchResult[0]); }},
      {"match won g1", 2427, 4, [](TTeamRec& r) { SetOnes(r, team::MatchPointsWon[1]); }},
      {"week won", 2551, 4, [](TTeamRec& r) { SetOnes(r, team::WeekPointsWon); }},
      {"week lost", 2555, 4, [](TTeamRec& r) { SetOnes(r, team::WeekPointsLost); }},
      {"week unearned", 2559, 4, [](TTeamRec& r) { SetOnes(r, team::WeekPointsUnearned); }},
      {"line-up 1-2 first", 2563, 2, [](TTeamRec& r) { SetOnes(r, team::Lineup1ID[1]); }},
      {"line-up 3-4 first", 2587, 2, [](TTeamRec& r) { SetOnes(r, team::Lineup2ID[1]); }},
      {"line-up 1-2 letter", 2611, 1, [](TTeamRec& r) { SetOnes(r, team::Lineup1Letter[1]); }},
      {"line-up 3-4 letter", 2623, 1, [](TTeamRec& r) { SetOnes(r, team::Lineup2Letter[1]); }},
      {"block 1 high game", 2635, 2,
       [](TTeamRec& r) { SetOnes(r, team::BlockHighScratchGame[1]); }},
      {"block 2 hdcp series", 2653, 2, [](TTeamRec& r) { SetOnes(r, team::BlockHdcpSeries[2]); }},
      {"next line-up first", 2655, 2, [](TTeamRec& r) { SetOnes(r, team::NextLineupID[1]); }},
      {"next letter first", 2679, 1, [](TTeamRec& r) { SetOnes(r, team::NextLineupLetter[1]); }},
      {"next letter last", 2690, 1, [](TTeamRec& r) { SetOnes(r, team::NextLineupLetter[12]); }},
      {"next average", 2691, 2, [](TTeamRec& r) { SetOnes(r, team::NextAverage); }},
      {"next team handicap", 2695, 2, [](TTeamRec& r) { SetOnes(r, team::NextTeamHandicap); }},
      {"season place", 2699, 1, [](TTeamRec& r) { SetOnes(r, team::SeasonPlace); }},
      {"override won", 2700, 4, [](TTeamRec& r) { SetOnes(r, team::OverridePointsWon); }},
      {"override unearned", 2708, 4, [](TTeamRec& r) { SetOnes(r, team::OverridePointsUnearned); }},
      {"forced series", 2718, 1, [](TTeamRec& r) { SetOnes(r, team::ForcedResult[7]); }},
      {"account reserve", 2729, 4, [](TTeamRec& r) { SetOnes(r, team::AccountReserve); }},
      {"total line flag", 2733, 1, [](TTeamRec& r) { SetOnes(r, team::AccountLineFlag[0]); }},
      {"weekly fees line paid", 2766, 4, [](TTeamRec& r) { SetOnes(r, team::AccountLinePaid[2]); }},
      {"sponsor line owed", 2834, 4, [](TTeamRec& r) { SetOnes(r, team::AccountLineOwed[6]); }},
      {"fines line due", 2854, 4, [](TTeamRec& r) { SetOnes(r, team::AccountLineDue[7]); }},
      {"fee chain head", 2909, 4, [](TTeamRec& r) { SetOnes(r, team::FeeChainHead); }},
      {"word at end", 3070, 2, [](TTeamRec& r) { SetOnes(r, team::Word3070); }},
      {"week block won", 881, 4,
       [](TTeamRec& r) { SetOnes(r, team::InBlock(teamblock::Week, teamblock::PointsWon)); }},
      {"part-to-date won", 972, 4,
       [](TTeamRec& r) { SetOnes(r, team::InBlock(teamblock::PartToDate, teamblock::PointsWon)); }},
      {"season won", 1063, 4,
       [](TTeamRec& r) { SetOnes(r, team::InBlock(teamblock::Season, teamblock::PointsWon)); }},
      {"report high game", 1176, 2,
       [](TTeamRec&
              r) { SetOnes(r, team::InBlock(teamblock::Report, teamblock::HighScratchGame)); }},
      {"report division", 1216, 1,
       [](TTeamRec& r) { SetOnes(r, team::InBlock(teamblock::Report, teamblock::Division)); }},
      {"week block high hdcp", 907, 2,
       [](TTeamRec& r) { SetOnes(r, team::InBlock(teamblock::Week, teamblock::HighHdcpGame)); }},
      {"week matches lost", 960, 2,
       [](TTeamRec& r) { SetOnes(r, team::InBlock(teamblock::Week, teamblock::MatchesLost)); }},
  };
  for (const TFieldCase& c : cases) {
    TTeamRec r;
    c.set(r);
    for (std::size_t i = 0; i < r.bytes.size(); ++i) {
      const bool inside = i >= c.offset && i < c.offset + c.width;
      ASSERT_EQ(r.bytes[i], inside ? 0xFF : 0x00) << c.name << " at byte " << i;
    }
  }
}

TEST(TeamRecord, TextFieldsAtTheirOffsets) {
  TTeamRec r;
  r.Set(team::Name, std::string(40, 'N'));  // cut to 30
  r.Set(team::ShortName, "Tigers");
  EXPECT_EQ(r.bytes[4], 30);
  EXPECT_EQ(r.bytes[5], 'N');
  EXPECT_EQ(r.bytes[34], 'N');
  EXPECT_EQ(r.bytes[35], 0);
  EXPECT_EQ(r.bytes[3061], 6);
  EXPECT_EQ(r.bytes[3062], 'T');
  EXPECT_EQ(r.bytes[3067], 's');
}

TEST(TeamRecord, LittleEndianValues) {
  TTeamRec r;
  r.Set(team::TeamNumber, std::int16_t{0x0102});
  r.Set(team::PointsWon[8], std::int32_t{0x01020304});
  EXPECT_EQ(r.bytes[41], 0x02);
  EXPECT_EQ(r.bytes[42], 0x01);
  EXPECT_EQ(r.bytes[2327], 0x04);
  EXPECT_EQ(r.bytes[2330], 0x01);
}

TEST(TeamRecord, EntriesOutsideAFieldAreRefused) {
  EXPECT_THROW((void)team::RosterID[0], std::out_of_range);
  EXPECT_THROW((void)team::RosterID[13], std::out_of_range);
  EXPECT_THROW((void)team::GameScore(0, 1), std::out_of_range);
  EXPECT_THROW((void)team::GameCode(1, 8), std::out_of_range);
  EXPECT_THROW((void)team::Block(14), std::out_of_range);
}

}  // namespace
}  // namespace nrx

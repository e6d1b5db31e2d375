// Reading the AK-Micro lane record and score line and marking a scores file, on lines
// written by hand after the format's columns. (The line-up files are checked with the
// other line-up exports.)
#include "scoring/akmicro_format.h"

#include <gtest/gtest.h>

#include "foundation/dates.h"
#include "foundation/gcc12_false_warnings.h"

namespace nrx {
namespace {

TEST(AKMicroTeamRecord, EachFieldFromItsOwnColumns) {
  TFixedLine line(126);
  line.Put(1, "14");
  line.Text(3, 42, "Pin Pals");
  line.Num(46, 3, 12);
  line.Num(49, 6, 123456);
  line.Num(55, 4, 87);
  line.Num(59, 4, 812);
  line.Num(63, 3, 7);
  line.Num(66, 15, 999);  // the lane list is not the team's
  line.Num(81, 1, 2);
  line.Num(82, 4, 4321);
  const TScoreTeamLine t = ReadAKMicroTeamRecord(line.Str());
  EXPECT_EQ("Pin Pals", t.Name);
  EXPECT_EQ(12, t.Number);
  EXPECT_EQ(123456, t.SecondNumber);
  EXPECT_EQ(87, t.Handicap);
  EXPECT_EQ(812, t.Average);
  EXPECT_EQ(7, t.FirstLane);
  EXPECT_EQ(2, t.Game);
  EXPECT_EQ(4321, t.Extra);

  // A short or foreign line reads what it holds and 0 for the rest.
  const TScoreTeamLine shortLine = ReadAKMicroTeamRecord("14Pin Pals");
  EXPECT_EQ("Pin Pals", shortLine.Name);
  EXPECT_EQ(0, shortLine.Number);
  EXPECT_EQ(0, shortLine.Game);
  const TScoreTeamLine foreign = ReadAKMicroTeamRecord(std::string(130, 'x'));
  EXPECT_EQ(0, foreign.Handicap);
  EXPECT_EQ(0, foreign.Extra);
}

// A score line of game 2: team 3, position 2, no ID, JOHN Q SMITH-F, 187, lane 5,
// frame 1 a 7 and a 2 by pin counts, still to be finished after frame 10.
TFixedLine ScoreLine() {
  TFixedLine line(254);
  line.Put(1, "15");
  line.Num(3, 3, 3);
  line.Num(6, 2, 2);
  line.Num(8, 5, 0);
  line.Num(13, 6, 4711);
  line.Text(19, 16, "JOHN");
  line.Text(35, 1, "Q");
  line.Text(36, 16, "SMITH-F");
  line.Put(55, "W");
  line.Num(56, 3, 40);
  line.Num(73, 3, 150);
  line.Put(97, " ");
  line.Put(98, "S");
  line.Num(99, 3, 187);
  line.Num(102, 1, 2);
  for (std::size_t f = 1; f <= 10; ++f) {
    line.Put(103 + 9 * (f - 1), "aAbBcC");
    line.Num(109 + 9 * (f - 1), 3, static_cast<std::int32_t>(10 * f));
  }
  line.Put(103, std::string{'\x87', '\x80', '\x82', '\x80', 'c', 'C'});
  line.Num(193, 2, 99);
  line.Put(195, "9");
  line.Num(196, 3, 5);
  return line;
}

TEST(AKMicroScoreLine, TheFieldsOfAScoreLine) {
  TBadIdRange bad;
  TPlayerRec p;
  ASSERT_TRUE(ReadAKMicroLine(ScoreLine().Str(), {'Y', true}, false, bad, p));
  EXPECT_EQ(3, p.Get(player::TeamNumber));
  EXPECT_EQ(2, p.Get(player::Slot));
  EXPECT_EQ(0, p.Get(player::BowlerId));
  EXPECT_EQ(4711, p.Get(player::ScoringNumber));
  EXPECT_EQ("JOHN", p.Get(player::FirstName));
  EXPECT_EQ("Q", p.Get(player::MiddleInitial));
  EXPECT_EQ("SMITH", p.Get(player::LastName)) << "the sex tag comes off";
  EXPECT_EQ('W', p.Get(player::SexLetter));
  EXPECT_EQ(0, p.Get(player::Handicap)) << "the handicap is the league's";
  EXPECT_EQ(150, p.Get(player::EnteringAverage));
  EXPECT_EQ('S', p.Get(player::GameCode));
  EXPECT_EQ(187, p.Get(player::GameScore));
  EXPECT_EQ(2, p.Get(player::GameNumber));
  EXPECT_EQ(5, p.Get(player::Lane));
  EXPECT_EQ(0, p.Get(player::Bumpers));
  EXPECT_EQ(7, p.Get(player::FrameCount(1)[0]));
  EXPECT_EQ(2, p.Get(player::FrameCount(1)[1]));
  EXPECT_EQ(0, p.Get(player::FrameBall(1)[2])) << "a ball not thrown";
  EXPECT_EQ(0, p.Get(player::FrameBall(2)[0]));
  EXPECT_EQ(10, p.Get(player::FrameScore(1)));
  EXPECT_EQ(100, p.Get(player::FrameScore(10)));
  EXPECT_FALSE(bad.Any());
}

TEST(AKMicroScoreLine, GamesInProgressZerosNamesAndIds) {
  struct Case {
    const char* name;
    char sheet;
    bool ignoreZero;
    int frame, ball, score;
    int wantScore;
    char wantCode;
  } const kCases[] = {
      {"finished", 'Y', true, 99, 9, 187, 187, 'S'},
      {"in frame 5 by counts", 'Y', true, 5, 1, 187, 0, ' '},
      {"in frame 5 by pins", 'P', true, 5, 1, 187, 0, ' '},
      {"in frame 5 without sheets", 'N', true, 5, 1, 187, 187, 'S'},
      {"a zero ignored", 'N', true, 99, 9, 0, 0, ' '},
      {"a zero kept", 'N', false, 99, 9, 0, 0, 'S'},
  };
  for (const Case& c : kCases) {
    TFixedLine line = ScoreLine();
    line.Num(193, 2, c.frame);
    line.Num(195, 1, c.ball);
    line.Num(99, 3, c.score);
    TBadIdRange bad;
    TPlayerRec p;
    ASSERT_TRUE(ReadAKMicroLine(line.Str(), {c.sheet, c.ignoreZero}, false, bad, p)) << c.name;
    EXPECT_EQ(c.wantScore, p.Get(player::GameScore)) << c.name;
    EXPECT_EQ(c.wantCode, p.Get(player::GameCode)) << c.name;
  }

  // One name field: split again, tags and all.
  TFixedLine joined = ScoreLine();
  joined.Text(19, 16, "MARY ANN JONES-K");
  joined.Text(35, 17, "");
  TBadIdRange bad;
  TPlayerRec p;
  TScoreLineRules rules{'Y', true};
  rules.JoinedName = true;
  ASSERT_TRUE(ReadAKMicroLine(joined.Str(), rules, false, bad, p));
  EXPECT_EQ("JONES", p.Get(player::LastName));
  EXPECT_EQ(1, p.Get(player::Bumpers));

  // Pins left standing, with a ball that carries its count anyway (bit 32).
  TFixedLine pins = ScoreLine();
  pins.Put(103, std::string{'\x80', '\x87', '\x03', '\xA0', 'c', 'C'});
  ASSERT_TRUE(ReadAKMicroLine(pins.Str(), {'P', true}, false, bad, p));
  EXPECT_EQ(7, p.Get(player::FrameCount(1)[0])) << "pins 1-7 down";
  EXPECT_EQ(3, p.Get(player::FrameCount(1)[1])) << "the count the ball carries";

  // IDs from the lanes dropped on request; game 0 is no game.
  TFixedLine id = ScoreLine();
  id.Num(8, 5, 17);
  ASSERT_TRUE(ReadAKMicroLine(id.Str(), {'Y', true}, true, bad, p));
  EXPECT_EQ(0, p.Get(player::BowlerId));
  id.Num(102, 1, 0);
  EXPECT_FALSE(ReadAKMicroLine(id.Str(), {'Y', true}, true, bad, p));
  EXPECT_FALSE(ReadAKMicroLine("15", {'Y', true}, true, bad, p));
}

TEST(AKMicroMark, PositionsNinetyFourAndOneSixtyOn) {
  const TDateTime at = DateToDayNumber(2004, 10, 5) + (21 * 60 + 7) / 1440.0;
  TFixedLine header(248, '?');
  header.Put(1, "11");
  header.Put(94, "N");
  header.Put(160, " 0 0 0 0 0");
  std::string text = header.Str() + "\r\n14rest\r\n";
  const std::string before = text;
  ASSERT_TRUE(MarkAKMicroFileProcessed(text, at));
  EXPECT_EQ('Y', text[93]);
  EXPECT_EQ("2410 521 7", text.substr(159, 10));
  // GCC 12 bug 105329: a literal put into a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  text.replace(93, 1, "N");
  NRX_GCC12_STRING_COPY_END;
  text.replace(159, 10, " 0 0 0 0 0");
  EXPECT_EQ(before, text) << "nothing else changes";

  std::string shortFile = header.Str().substr(0, 191);
  EXPECT_FALSE(MarkAKMicroFileProcessed(shortFile, at));
  EXPECT_EQ(header.Str().substr(0, 191), shortFile);
}

}  // namespace
}  // namespace nrx

// Reading the AMF BOSS system's comma-separated score lines, from lines written by hand
// after the format's field table: names, codes, team texts, game numbers, the ball
// string and the night the line carries.
#include "scoring/amf_boss_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace nrx {
namespace {

// A line of 24 fields with the given ones replaced.
std::string Line(std::initializer_list<std::pair<int, std::string>> fields) {
  std::string f[25] = {"",
                       "0",
                       "1",
                       "\"JOHN SMITH\"",
                       "17",
                       "3",
                       "187",
                       "\"N\"",
                       "150",
                       "0",
                       "\"12-Pin Pals\"",
                       "12",
                       "2",
                       "3",
                       "0",
                       "0",
                       "0",
                       "\"Week 5 Tuesday 8:30 PM  Oct 5   Lanes 1-8\"",
                       "\"TUESDAY MIXED\"",
                       "0",
                       "1",
                       "34",
                       "\"X_9/8_\"",
                       "\"N  5  1  8 2004 10  5 8:30 PM\"",
                       "\"\""};
  for (const auto& [n, text] : fields) f[n] = text;
  std::string line = f[1];
  for (int i = 2; i <= 24; ++i) line += "," + f[i];
  return line;
}

struct Read {
  bool ok;
  TPlayerRec rec;
  TScoreTeamLine team;
  TScoreFileInfo info;
};

Read ReadLine(const std::string& line) {
  Read r;
  ClearScoreImportRec(r.info);
  r.ok = ReadAMFBossLine(line, r.rec, r.team, r.info);
  return r;
}

TEST(AMFBossLine, ABowlerLineFillsPlayerTeamAndNight) {
  const Read r = ReadLine(Line({}));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ("JOHN", r.rec.Get(player::FirstName));
  EXPECT_EQ("SMITH", r.rec.Get(player::LastName));
  EXPECT_EQ(17, r.rec.Get(player::BowlerId));
  EXPECT_EQ(3, r.rec.Get(player::Lane));
  EXPECT_EQ(187, r.rec.Get(player::GameScore));
  EXPECT_EQ('S', r.rec.Get(player::GameCode));
  EXPECT_EQ(' ', r.rec.Get(player::RosterStatus));
  EXPECT_EQ(12, r.team.Number);
  EXPECT_EQ("Pin Pals", r.team.Name);
  EXPECT_EQ(12, r.rec.Get(player::TeamNumber));
  EXPECT_EQ(2, r.rec.Get(player::Slot));
  EXPECT_EQ(1, r.rec.Get(player::GameNumber));
  EXPECT_EQ(34, r.team.Handicap);
  EXPECT_EQ("TUESDAY MIXED", r.info.LeagueName);
  EXPECT_EQ(5, r.info.Week);
  EXPECT_EQ(1, r.info.FirstLane);
  EXPECT_EQ(8, r.info.LaneCount);
  EXPECT_EQ(2004, r.info.Year);
  EXPECT_EQ(10, r.info.Month);
  EXPECT_EQ(5, r.info.Day);
  EXPECT_EQ(20, r.info.Hour);
  EXPECT_EQ(30, r.info.Minute);
  EXPECT_NEAR(DateToDayNumber(2004, 10, 5) + 20.5 / 24, r.info.Night, 1e-6);
}

TEST(AMFBossLine, FieldsAsTheFormatReadsThem) {
  struct Case {
    const char* what;
    std::string line;
    bool ok;
    char code;
    int game, team, id;
    std::string teamName;
  } const kCases[] = {
      {"P is a score", Line({{7, "\"P\""}}), true, 'S', 1, 12, 17, "Pin Pals"},
      {"B is an absentee", Line({{7, "\"B\""}}), true, 'A', 1, 12, 17, "Pin Pals"},
      {"no status", Line({{7, "\"\""}}), true, ' ', 1, 12, 17, "Pin Pals"},
      {"field 14 names the game", Line({{14, "2"}, {20, "1"}}), true, 'S', 2, 12, 17, "Pin Pals"},
      {"field 14 equal", Line({{14, "1"}, {20, "1"}}), true, 'S', 1, 12, 17, "Pin Pals"},
      {"a name without number", Line({{10, "\"Pin Pals\""}, {11, "4"}}), true, 'S', 1, 4, 17,
       "Pin Pals"},
      {"team 0 takes the lane", Line({{10, "\"Pin Pals\""}, {11, "0"}}), true, 'S', 1, 3, 17,
       "Pin Pals"},
      {"a 16-bit ID", Line({{4, "65553"}}), true, 'S', 1, 12, 17, "Pin Pals"},
      {"no name", Line({{3, "\"\""}}), false, ' ', 0, 0, 0, ""},
      {"a vacancy", Line({{3, "\"vacant\""}}), false, ' ', 0, 0, 0, ""},
      {"a night that is no time", Line({{23, "\"N  5  1  8 2004 10  5 late\""}}), false, 'S', 1, 12,
       17, "Pin Pals"},
      {"a short night field", Line({{23, "\"N  5\""}}), true, 'S', 1, 12, 17, "Pin Pals"},
  };
  for (const Case& c : kCases) {
    const Read r = ReadLine(c.line);
    EXPECT_EQ(c.ok, r.ok) << c.what;
    EXPECT_EQ(c.code, r.rec.Get(player::GameCode)) << c.what;
    EXPECT_EQ(c.game, r.rec.Get(player::GameNumber)) << c.what;
    EXPECT_EQ(c.team, r.rec.Get(player::TeamNumber)) << c.what;
    EXPECT_EQ(c.id, r.rec.Get(player::BowlerId)) << c.what;
    EXPECT_EQ(c.teamName, r.team.Name) << c.what;
  }
  // A vacancy stops before the league name and the night.
  const Read vacant = ReadLine(Line({{3, "\"VACANT\""}}));
  EXPECT_EQ("", vacant.info.LeagueName);
  EXPECT_EQ(0, vacant.info.Week);
}

TEST(AMFBossLine, DamagedLinesStayWithinTheirFields) {
  const std::string kLines[] = {
      "",
      ",,,,,",
      Line({{5, "99999"},
            {6, "-5"},
            {12, "4000000000"},
            {20, "300"},
            {11, "99999999"},
            {10, "\"" + std::string(80, 'T') + "\""}}),
      std::string(400, ',') + "\"",
      Line({{22, "\"" + std::string(60, '/') + "\""}}),
  };
  for (const std::string& line : kLines) {
    const Read r = ReadLine(line);
    EXPECT_LE(r.team.Name.size(), kScoreFileLeagueName);
    EXPECT_GE(r.rec.Get(player::GameScore), 0);
    EXPECT_LE(r.rec.Get(player::SheetNumber1), 11);
  }
  const Read wide = ReadLine(Line({{5, "99999"}, {20, "300"}}));
  EXPECT_EQ(255, wide.rec.Get(player::Lane));
  EXPECT_EQ(255, wide.rec.Get(player::GameNumber));
}

TEST(AMFBossBalls, TheBallStringFillsTheFrames) {
  TPlayerRec rec;
  InitPlayerRecord(rec);
  rec.Set(player::GameScore, std::int16_t{39});
  ReadAMFBossBalls("X_9/8_", rec);
  using player::FrameBall, player::FrameCount, player::FrameScore;
  EXPECT_EQ(10, rec.Get(FrameCount(1)[0]));
  EXPECT_EQ(0x8000, rec.Get(FrameBall(1)[0]));
  EXPECT_EQ(0, rec.Get(FrameBall(1)[1])) << "not thrown after the strike";
  EXPECT_EQ(9, rec.Get(FrameCount(2)[0]));
  EXPECT_EQ(1, rec.Get(FrameCount(2)[1]));
  EXPECT_EQ(8, rec.Get(FrameCount(3)[0]));
  EXPECT_EQ(0, rec.Get(FrameBall(3)[1]));
  EXPECT_EQ(39, rec.Get(FrameScore(2)));
  EXPECT_EQ(0, rec.Get(FrameScore(4)));
  EXPECT_EQ(3, rec.Get(player::LastFrame));
  EXPECT_EQ(3, rec.Get(player::SheetNumber1));
  EXPECT_EQ(2, rec.Get(player::SheetNumber2));

  struct Case {
    const char* balls;
    int lastFrame, frame, ball;
  } const kCases[] = {
      {"", 0, 1, 1},
      {"F_", 1, 1, 2},
      {"X_X_X_X_X_X_X_X_X_XX", 10, 10, 3},
      {"X_X_X_X_X_X_X_X_X_XXX", 10, 11, 1},
      {"X_X_X_X_X_X_X_X_X_XXX9", 10, 11, 1},  // beyond the tenth's third ball
  };
  for (const Case& c : kCases) {
    InitPlayerRecord(rec);
    ReadAMFBossBalls(c.balls, rec);
    EXPECT_EQ(c.lastFrame, rec.Get(player::LastFrame)) << c.balls;
    EXPECT_EQ(c.frame, rec.Get(player::SheetNumber1)) << c.balls;
    EXPECT_EQ(c.ball, rec.Get(player::SheetNumber2)) << c.balls;
  }
  InitPlayerRecord(rec);
  ReadAMFBossBalls("F/", rec);
  EXPECT_EQ(0x8000 | 0x800 | 0x10000, rec.Get(FrameBall(1)[0]));
  EXPECT_EQ(10, rec.Get(FrameCount(1)[1])) << "a spare after a foul takes all ten";
}

TEST(AMFBossTime, TimesOfDay) {
  struct Case {
    const char* text;
    int minutes;  // -1: not a time
  } const kCases[] = {
      {"8:30 PM", 20 * 60 + 30},
      {" 8:30 PM", 20 * 60 + 30},
      {"12:05 AM", 5},
      {"12:05 PM", 12 * 60 + 5},
      {"20:30", 20 * 60 + 30},
      {"7:15:30 A", 7 * 60 + 15},
      {"late", -1},
      {"25:00", -1},
      {"13:00 PM", -1},
      {"8", -1},
      {"", -1},
      {"8:61", -1},
  };
  for (const Case& c : kCases) {
    const std::optional<TDateTime> t = ReadAMFBossTime(c.text);
    if (c.minutes < 0) {
      EXPECT_FALSE(t.has_value()) << c.text;
    } else {
      ASSERT_TRUE(t.has_value()) << c.text;
      EXPECT_EQ(c.minutes, static_cast<int>(std::floor(*t * 24 * 60 + 1e-6))) << c.text;
    }
  }
}

TEST(AMFBossMark, TheMarkOfTheFirstLineWhateverTheWeek) {
  const std::string week5 = "\"N  5  1  8 2004 10  5 8:30 PM\"";
  const std::string week100 = "\"N100  1  8 2004 10  5 8:30 PM\"";
  struct Case {
    const char* name;
    std::string first;
    bool marked;
    std::size_t at;  // where the mark's letter stands
  } const kCases[] = {
      {"week 5", Line({{23, week5}}), true, Line({}).rfind(week5) + 1},
      {"week 100", Line({{23, week100}}), true, Line({{23, week100}}).rfind(week100) + 1},
      {"a name that starts with N and a blank", Line({{3, "\"N SMITH\""}}), true,
       Line({{3, "\"N SMITH\""}}).rfind(week5) + 1},
      {"already marked", Line({{23, "\"Y  5  1  8 2004 10  5 8:30 PM\""}}), true,
       Line({}).rfind(week5) + 1},
      {"no field 23", "0,1,\"JOHN SMITH\",17", false, 0},
      {"a foreign field 23", Line({{23, "\"Q  5\""}}), false, 0},
      {"field 23 unquoted", Line({{23, "N  5"}}), false, 0},
  };
  for (const Case& c : kCases) {
    const std::string second = Line({});
    std::string text = c.first + "\r\n" + second + "\r\n";
    EXPECT_EQ(c.marked, MarkAMFBossFileProcessed(text)) << c.name;
    std::string want = c.first + "\r\n" + second + "\r\n";
    if (c.marked) want[c.at] = 'Y';
    EXPECT_EQ(want, text) << c.name << ": only the first line's mark changes";
  }
  // A quoted field with commas in it counts as one field.
  std::string commas = Line({{10, "\"12-Pins, Pals\""}});
  ASSERT_TRUE(MarkAMFBossFileProcessed(commas));
  EXPECT_EQ(std::string::npos, commas.find("\"N  5")) << commas;
}

}  // namespace
}  // namespace nrx

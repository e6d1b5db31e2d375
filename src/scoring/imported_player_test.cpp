// Finishing an imported player: the league's spelling of a known bowler, the tag the
// lanes put on the last name, the average from the handicap, the status codes and the
// IDs the league cannot read.
#include "scoring/imported_player.h"

#include <gtest/gtest.h>

#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "support/four_team_league.h"

namespace nrx {
namespace {

class ImportedPlayerTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    CreateFourTeamLeague("IMPORT");
    FillBowlers([](int, int) { return std::string("Jones"); },
                [](int t, int j) { return "Ann" + std::to_string(t) + std::to_string(j); }, false);
  }
  static TPlayerRec Player(std::int32_t id, const char* last, char sex = ' ') {
    TPlayerRec rec;
    InitPlayerRecord(rec);
    rec.Set(player::BowlerId, id);
    rec.Set(player::FirstName, "JOHN");
    rec.Set(player::LastName, last);
    rec.Set(player::SexLetter, sex);
    return rec;
  }
};

TEST_F(ImportedPlayerTest, TheTagOnTheLastName) {
  struct Case {
    const char* last;
    char separator, sex;
    std::string wantLast;
    char wantSex;
    int sexClass, bumpers;
  } const kCases[] = {
      {"SMITH-W", '-', ' ', "SMITH", 'W', 2, 0},   {"SMITH-K", '-', 'M', "SMITH", ' ', 0, 1},
      {"SMITH-f", '-', ' ', "SMITH", 'W', 2, 0},   {"SMITH/B", '/', ' ', "SMITH", 'B', 3, 0},
      {"SMITH-W", '/', ' ', "SMITH-W", ' ', 0, 0}, {"SMITH", '-', 'G', "SMITH", 'G', 4, 0},
      {"SMITH-", '-', 'M', "SMITH", 'M', 1, 0},    {"SMITH-Q", '-', ' ', "SMITH", 'Q', 0, 0},
  };
  for (const Case& c : kCases) {
    TPlayerRec rec = Player(0, c.last, c.sex);
    TBadIdRange bad;
    NormalizeImportedPlayer(rec, c.separator, false, bad);
    EXPECT_EQ(c.wantLast, rec.Get(player::LastName)) << c.last;
    EXPECT_EQ(c.wantSex, rec.Get(player::SexLetter)) << c.last;
    EXPECT_EQ(c.sexClass, rec.Get(player::SexClass)) << c.last;
    EXPECT_EQ(c.bumpers, rec.Get(player::Bumpers)) << c.last;
    EXPECT_FALSE(bad.Any());
  }
}

TEST_F(ImportedPlayerTest, AKnownIdTakesTheLeaguesNameAndAnUnknownOneIsCounted) {
  const std::int16_t ann = ids[1][0];
  TBadIdRange bad;
  TPlayerRec rec = Player(ann, "JONES-W");
  NormalizeImportedPlayer(rec, '-', false, bad);
  EXPECT_EQ("Ann21", rec.Get(player::FirstName));
  EXPECT_EQ("Jones", rec.Get(player::LastName));
  EXPECT_EQ(ann, rec.Get(player::BowlerId));
  EXPECT_FALSE(bad.Any());

  for (const std::int32_t id : {std::int32_t{900}, std::int32_t{40000}, std::int32_t{700}}) {
    rec = Player(id, "SMITH");
    NormalizeImportedPlayer(rec, '-', false, bad);
    EXPECT_EQ("SMITH", rec.Get(player::LastName)) << id;
  }
  EXPECT_EQ(700, bad.Lowest);
  EXPECT_EQ(40000, bad.Highest);

  rec = Player(ann, "SMITH");
  TBadIdRange none;
  NormalizeImportedPlayer(rec, '-', true, none);
  EXPECT_EQ(0, rec.Get(player::BowlerId)) << "the name decides";
  EXPECT_EQ("SMITH", rec.Get(player::LastName));
}

TEST_F(ImportedPlayerTest, AverageFromHandicapAndStatusCodes) {
  Rules().Set(rules::HdcpBase[1], std::int16_t{200});
  Rules().Set(rules::HdcpPercent[1], std::int16_t{80});
  Rules().Set(rules::HdcpPercent[2], std::int16_t{0});
  struct Case {
    char sex;
    std::int16_t handicap, average;
  } const kCases[] = {
      {'M', 40, 150},  {'M', 43, 146},
      {'M', 41, 148},   // 148.75: the fraction is dropped, as the stored average drops it
      {'M', 300, 200},  // below 0: the basis
      {'M', 160, 200},  // exactly 0: the basis too
      {'W', 40, 0},     // no percentage for the class
  };
  for (const Case& c : kCases) {
    TPlayerRec rec = Player(0, "SMITH", c.sex);
    rec.Set(player::Handicap, c.handicap);
    TBadIdRange bad;
    NormalizeImportedPlayer(rec, '-', false, bad);
    EXPECT_EQ(c.average, rec.Get(player::Average)) << c.sex << c.handicap;
  }

  struct Status {
    char status, code, wantStatus, wantCode;
  } const kStatus[] = {{'B', 'S', 'A', 'S'}, {'P', 'S', 'T', 'X'}, {'P', 'A', 'T', 'A'},
                       {'P', 'V', 'T', 'V'}, {'P', ' ', 'T', ' '}, {'R', 'S', 'R', 'S'}};
  for (const Status& s : kStatus) {
    TPlayerRec rec = Player(0, "SMITH");
    rec.Set(player::RosterStatus, s.status);
    rec.Set(player::GameCode, s.code);
    TBadIdRange bad;
    NormalizeImportedPlayer(rec, '-', false, bad);
    EXPECT_EQ(s.wantStatus, rec.Get(player::RosterStatus)) << s.status << s.code;
    EXPECT_EQ(s.wantCode, rec.Get(player::GameCode)) << s.status << s.code;
  }
}

}  // namespace
}  // namespace nrx

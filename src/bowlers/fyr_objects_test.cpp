#include "bowlers/fyr_objects.h"

#include <gtest/gtest.h>
#include <soci/soci.h>

#include <string>

#include "bowlers/fyr_database.h"
#include "support/fyr_test_support.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

class FyrObjectsTest : public ::testing::TestWithParam<TFyrEngine> {
 protected:
  void SetUp() override {
    if (!db.Make(GetParam(), folder.Path())) GTEST_SKIP() << "NRX_TEST_PG is not set";
  }

  int SideCount(const std::string& sql) {
    soci::session side;
    db.OpenSide(side);
    long long n = 0;
    side << sql, soci::into(n);
    return static_cast<int>(n);
  }

  test::TempFolder folder;
  test::TestDatabase db;
};

TEST_P(FyrObjectsTest, TheTablesAreMadeOnceAndCarryTheirVersion) {
  for (int round = 0; round < 2; ++round) {
    TFyrDatabase d;
    const TFyrOpenResult r = d.Open(db.Settings());
    ASSERT_TRUE(r.Opened) << round << ": " << r.Problem;
    EXPECT_EQ(kFyrSchemaVersion, d.SchemaVersion()) << round;
    EXPECT_TRUE(d.Ping()) << round;
  }
  EXPECT_EQ(1, SideCount("SELECT COUNT(*) FROM fyr_schema"));
  EXPECT_EQ(1, SideCount("SELECT COUNT(*) FROM fyr_schema WHERE version = 1"));
}

TEST_P(FyrObjectsTest, ADatabaseOfALaterVersionIsLeftAlone) {
  {
    soci::session side;
    db.OpenSide(side);
    side << "CREATE TABLE fyr_schema (version INTEGER NOT NULL)";
    side << "INSERT INTO fyr_schema (version) VALUES (2)";
  }
  TFyrDatabase d;
  const TFyrOpenResult r = d.Open(db.Settings());
  EXPECT_FALSE(r.Opened);
  EXPECT_FALSE(d.IsOpen());
  EXPECT_EQ("It was made by a later version of the program (its tables are version 2).", r.Problem);
  soci::session side;
  db.OpenSide(side);
  EXPECT_THROW(side << "SELECT COUNT(*) FROM fyr_persons", soci::soci_error)
      << "no table of this version was added";
}

TEST_P(FyrObjectsTest, OnlyAValidPersonIsWrittenAndItReadsBackAsWritten) {
  TFyrDatabase d;
  ASSERT_TRUE(d.Open(db.Settings()).Opened);
  struct Case {
    const char* name;
    void (*change)(TStuff&);
    const char* problem;
  };
  const Case cases[] = {
      {"no name", [](TStuff& p) { p.FirstName = p.LastName = " "; }, "the person has no name"},
      {"sex class 5", [](TStuff& p) { p.SexClass = 5; }, "the sex class is not 0 to 4"},
      {"16-letter first name", [](TStuff& p) { p.FirstName = "Maximilianusxyz!"; },
       "the first name is longer than 15 characters"},
      {"valid", [](TStuff&) {}, ""},
  };
  for (const Case& c : cases) {
    TStuff p;
    p.FirstName = "Jo";
    p.LastName = "D'Arcy";
    p.Birthday = 25000;
    p.SexClass = 2;
    p.Email = "jo@example.com";
    p.Changed = 45366.75;
    c.change(p);
    EXPECT_EQ(c.problem, p.Validate()) << c.name;
    const bool valid = std::string(c.problem).empty();
    EXPECT_EQ(valid, p.Save(d)) << c.name;
    EXPECT_EQ(valid, p.ID() > 0) << c.name;
    if (!valid) continue;
    TStuff back;
    ASSERT_TRUE(back.Load(d, p.ID())) << c.name;
    EXPECT_EQ(p.FirstName, back.FirstName);
    EXPECT_EQ(p.LastName, back.LastName);
    EXPECT_EQ(p.Birthday, back.Birthday);
    EXPECT_EQ(p.SexClass, back.SexClass);
    EXPECT_EQ(p.Email, back.Email);
    EXPECT_EQ(p.Changed, back.Changed);
    EXPECT_EQ("D'ARCY,JO", back.NameKey());
  }
  EXPECT_EQ(1, TStuff::Count(d));

  TBowler orphan;
  orphan.LeagueID = 1;
  orphan.LeagueBowlerID = 1;
  EXPECT_FALSE(orphan.Save(d)) << "a league bowler belongs to a person";
  EXPECT_EQ(0, TBowler::Count(d));
  TStuff missing;
  EXPECT_FALSE(missing.Load(d, 999));
}

INSTANTIATE_TEST_SUITE_P(Engines, FyrObjectsTest,
                         ::testing::Values(TFyrEngine::SQLite, TFyrEngine::PostgreSQL),
                         test::EngineName);

}  // namespace
}  // namespace nrx

#include "bowlers/fyr_link_command.h"

#include <gtest/gtest.h>

#include "bowlers/fyr_link.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/records/rules_record.h"
#include "support/fyr_test_support.h"
#include "support/league_fixture.h"

namespace nrx {
namespace {

class FyrLinkCommandTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    Program().ProgramFolder = folder.Path();
    ASSERT_TRUE(db.Make(TFyrEngine::SQLite, folder.Path()));
  }
  void TearDown() override {
    DisconnectFyrbase();
    LeagueFixture::TearDown();
  }
  test::TestDatabase db;
};

TEST_F(FyrLinkCommandTest, LinksAndAfterAYesUnlinks) {
  AddSmallLeague();
  ASSERT_EQ(kFyrStateConnected, ConnectFyrbase(db.Settings()));
  EXPECT_EQ("Link to Bowler Database", FyrLinkCommandCaption());

  EXPECT_EQ(0, RunFyrLinkCommand());
  ExpectMessages({"The league is linked to the shared bowler database."});
  EXPECT_TRUE(IsLeagueLinkedToFyr());
  EXPECT_EQ("Unlink from Bowler Database", FyrLinkCommandCaption());

  messages.Answer(kResultNo);
  EXPECT_EQ(-1, RunFyrLinkCommand());
  messages.Answer(kResultYes);
  EXPECT_EQ(0, RunFyrLinkCommand());
  const char* question =
      "Stop writing this league's bowlers into the shared bowler database? What is there "
      "already stays there.";
  ExpectMessages({question, question});
  EXPECT_FALSE(IsLeagueLinkedToFyr());
}

TEST_F(FyrLinkCommandTest, WithoutADatabaseNothingIsLinked) {
  EXPECT_EQ(-1, RunFyrLinkCommand());
  ExpectMessages(
      {"The shared bowler database is not connected, so the league cannot be "
       "linked to it now."});
  EXPECT_FALSE(IsLeagueLinkedToFyr());
}

}  // namespace
}  // namespace nrx

// The main window with the league open screen over it: the window follows the league.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <cstdint>
#include <string>

#include "foundation/program_globals.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/ui/open_screen.h"
#include "screens/menu_commands.h"
#include "shell/ui/menu_screen.h"
#include "support/league_header_fixture.h"
#include "support/open_screen_fixture.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

using test::Ctl;
using test::OpenScreenTest;

TEST_F(OpenScreenTest, OpeningALeagueLeavesItOpenOnTheLeaguePage) {
  // A league made as the program makes one.
  Program().CurrentFolder = Leagues();
  ASSERT_EQ(0, Open_League({}, "REAL", true, false));
  OpenLeague().Rules.Set(rules::LeagueName, std::string("Real League"));
  OpenLeague().Rules.Set(rules::NumTeams, std::uint16_t{4});
  Create_League();
  Close_League();
  ClearOpenLeague();
  ExpectNoMessages();

  TfrmMenu menu;
  menu.show();
  TfrmOpenfile form(kOpenLeague);
  form.show();
  ClickHeader(form, 1);  // by title: "*** Old Timers", Monday, Real, Tuesday
  ASSERT_EQ(QStringLiteral("Real League"), Column(form, 1)[2]);
  ClickRow(form, 2);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnOpen"), Qt::LeftButton);
  EXPECT_EQ(QDialog::Accepted, form.result());
  EXPECT_EQ("REAL", form.ResultName());
  EXPECT_EQ("REAL", OpenLeague().Files.LeagueName);
  EXPECT_TRUE(LeagueOpenState().LeagueOpen);
  EXPECT_EQ(kPageLeague, menu.Page());
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx

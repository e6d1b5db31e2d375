// The open screen's copy and conversion of a previous-version league, walked through
// its list and its button.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRect>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/ui/open_screen.h"
#include "support/old_league_files.h"
#include "support/open_screen_fixture.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
using test::Ctl;

class ConvertLeagueScreenTest : public test::OpenScreenTest {
 protected:
  void SetUp() override {
    OpenScreenTest::SetUp();
    test::TOldLeagueDesc d;
    d.Name = "Wednesday Rollers";
    d.FirstWeekDate = 45350;  // a season under way, so that the list shows the new league
    for (std::int16_t t = 1; t <= 4; ++t) {
      test::TOldTeamDesc team;
      team.Number = t;
      team.Name = "Team " + std::to_string(t);
      d.TeamList.push_back(team);
    }
    test::WriteOldLeague(Leagues() / "WEDROLL", d);
  }

  static int RowOf(TfrmOpenfile& form, const QString& file) {
    const std::vector<QString> files = Column(form, 0);
    for (std::size_t i = 0; i < files.size(); ++i)
      if (files[i] == file) return static_cast<int>(i);
    return -1;
  }
  static QRect RowRect(TfrmOpenfile& form, int row) {
    auto* list = Ctl<QTreeWidget>(&form, "lisFileList");
    return list->visualItemRect(list->topLevelItem(row));
  }
  bool Converted() const { return fs::exists(Leagues() / "WEDROLL-nrx2004.nxr"); }
  std::string Question() const {
    return "This will copy and convert the file for use with NRX-2004. It will be put into the "
           "folder:\r\n  " +
           Leagues().string() + "\r\n  >>>---> Do you wish to continue?";
  }
};

TEST_F(ConvertLeagueScreenTest, TheButtonConvertsTheSelectedOldLeague) {
  TfrmOpenfile form(kOpenLeague);
  form.show();
  auto* convert = Ctl<QPushButton>(&form, "btnConvert");
  ClickRow(form, RowOf(form, "MONDAY"));
  EXPECT_FALSE(convert->isVisible());
  const int row = RowOf(form, "WEDROLL");
  ASSERT_GE(row, 0);
  ClickRow(form, row);
  ASSERT_TRUE(convert->isVisible());

  messages.Answer(kResultYes);  // continue
  messages.Answer(kResultOk);   // converted
  messages.Answer(kResultNo);   // not opened now
  QTest::mouseClick(convert, Qt::LeftButton);
  ExpectMessages({Question(), "League has been converted and reset to week 1",
                  "Would you like to open this league now?"});
  EXPECT_TRUE(Converted());
  EXPECT_GE(RowOf(form, "WEDROLL-nrx2004"), 0);  // the list shows it at once
  EXPECT_TRUE(form.isVisible());
}

TEST_F(ConvertLeagueScreenTest, ADoubleClickOffersTheConversionAndNoKeepsEverything) {
  TfrmOpenfile form(kOpenLeague);
  form.show();
  const int row = RowOf(form, "WEDROLL");
  ASSERT_GE(row, 0);
  ClickRow(form, row);
  messages.Answer(kResultNo);
  auto* list = Ctl<QTreeWidget>(&form, "lisFileList");
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, RowRect(form, row).center());
  ExpectMessages({Question()});
  EXPECT_FALSE(Converted());
  EXPECT_FALSE(LeagueOpenState().LeagueOpen);
}

TEST_F(ConvertLeagueScreenTest, YesToOpeningOpensTheConvertedLeagueAndCloses) {
  TfrmOpenfile form(kOpenLeague);
  form.show();
  ClickRow(form, RowOf(form, "WEDROLL"));
  messages.Answer(kResultYes);
  messages.Answer(kResultOk);
  messages.Answer(kResultYes);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnConvert"), Qt::LeftButton);
  NRX_WAIT_TRUE(!form.isVisible());
  EXPECT_EQ(QDialog::Accepted, form.result());
  EXPECT_EQ("WEDROLL-nrx2004", OpenLeague().Files.LeagueName);
  EXPECT_EQ(1, OpenLeague().Rules.Get(rules::CurrentWeek));
  messages.Take();  // the open's own notes on a converted league
}

}  // namespace
}  // namespace nrx

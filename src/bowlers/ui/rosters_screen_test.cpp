#include "bowlers/ui/rosters_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "compute/league_work.h"
#include "foundation/ui/qt_text.h"
#include "league/files/bowler_file.h"
#include "league/records/bowler_record.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/name_index.h"
#include "league/rosters/roster_ops.h"
#include "league/ui/bowler_search_screen.h"
#include "print/engine/print_engine.h"
#include "support/fake_paint_device.h"
#include "support/recorded_items.h"
#include "support/screen_helpers.h"
#include "support/team_fixture.h"

namespace nrx {
namespace {

using test::Ctl;
using Ids = std::vector<std::int16_t>;

class RostersScreenTest : public test::TeamFixture {
 protected:
  void SetUp() override {
    TeamFixture::SetUp();
    AddSmallTeams();
    gus = AddBowler({"Gus", "Free", 0, 1, 'S'});  // 9, on no team
  }

  Ids Roster(int r) const {
    const TTeamRec t = StoredTeam(r);
    Ids out;
    for (int p = 1; p <= 12; ++p)
      if (t.Get(team::RosterID[p]) != 0) out.push_back(t.Get(team::RosterID[p]));
    return out;
  }

  static void Type(QWidget* form, const char* text) {
    auto* ed = Ctl<QLineEdit>(form, "edBowler");
    ed->clear();
    QTest::keyClicks(ed, ToQString(text));
  }
  static void Click(QWidget* form, const char* button) {
    auto* b = Ctl<QPushButton>(form, button);
    ASSERT_TRUE(b->isEnabled()) << button;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  static void PickRow(QWidget* form, int position) {
    auto* tbl = Ctl<QTableWidget>(form, "tblRoster");
    const QRect r = tbl->visualItemRect(tbl->item(position - 1, 1));
    QTest::mouseClick(tbl->viewport(), Qt::LeftButton, {}, r.center());
  }
  static void PickTeam(QWidget* form, int teamNumber) {
    auto* lst = Ctl<QListWidget>(form, "lstTeams");
    const QRect r = lst->visualItemRect(lst->item(teamNumber - 1));
    QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, r.center());
  }
  static QString Cell(QWidget* form, int position, int column) {
    auto* item = Ctl<QTableWidget>(form, "tblRoster")->item(position - 1, column);
    return item ? item->text() : QString();
  }

  std::int16_t gus = 0;
};

TEST_F(RostersScreenTest, FillsDropsLoansAndReturns) {
  {
    TfrmRosters2 form(0, 1);
    form.show();
    QTest::keyClicks(Ctl<QLineEdit>(&form, "edTeamName"), QStringLiteral(" Pals"));

    Type(&form, "Jane Doe");
    Click(&form, "btnNew");      // ID 10
    Click(&form, "btnVacancy");  // ID 11
    Type(&form, "free, gus");
    messages.Answer(kResultOk);  // Add for good
    Click(&form, "btnAdd");
    EXPECT_EQ(QStringLiteral("Free, Gus"), Cell(&form, 5, 1));
    EXPECT_EQ(QStringLiteral("Regular"), Cell(&form, 5, 3));
    EXPECT_TRUE(Ctl<QLineEdit>(&form, "edBowler")->text().isEmpty());

    PickRow(&form, 1);  // John Smith
    EXPECT_FALSE(Ctl<QPushButton>(&form, "btnReturn")->isEnabled()) << "not on loan";
    Click(&form, "btnDrop");
    EXPECT_EQ(QStringLiteral("Jones, Mary"), Cell(&form, 1, 1));

    // Team 2 borrows Mary Jones from team 1 for this week, then sends her back.
    PickTeam(&form, 2);
    EXPECT_EQ(2, form.ShownTeam());
    Type(&form, "Jones, Mary");
    messages.Answer(kResultRetry);  // Loan
    Click(&form, "btnAdd");
    EXPECT_EQ(QStringLiteral("Loaned"), Cell(&form, 3, 3));
    EXPECT_EQ((Ids{10, 11, 9}), Roster(1));
    EXPECT_EQ(2, StoredTeam(1).Get(team::LoanedOut[1]));
    PickTeam(&form, 1);
    EXPECT_EQ(QStringLiteral("On loan to other teams: Jones, Mary (team 2)"),
              Ctl<QLabel>(&form, "lblLoanedOut")->text());
    PickTeam(&form, 2);
    PickRow(&form, 3);
    Click(&form, "btnReturn");
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
  }
  ExpectMessages(
      {"Do you with to permenantly add the bowler to team 1 or add this bowler as a substitute "
       "for this week?",
       "Do you with to permenantly MOVE the bowler from team 1 to 2 or LOAN this bowler to team 2 "
       "for this week?"});

  // What the files hold after the screen closed.
  EXPECT_EQ((Ids{2, 10, 11, 9}), Roster(1)) << "Mary is back in her own place";
  EXPECT_EQ("Team 1 Pals", StoredTeam(1).Get(team::Name));
  EXPECT_EQ(0, StoredTeam(1).Get(team::LoanedOut[1]));
  EXPECT_EQ((Ids{3, 4}), Roster(2));
  struct TCase {
    int id;
    const char* first;
    int team;
    char status;
  } const cases[] = {
      {1, "John", 0, 'S'},     // dropped: a substitute without a team
      {2, "Mary", 1, ' '},     // loaned and returned
      {9, "Gus", 1, ' '},      // added for good
      {10, "Jane", 1, ' '},    // new
      {11, "VACANT", 1, ' '},  // vacancy
  };
  for (const auto& c : cases) {
    const TBowlerRec b = StoredBowler(c.id);
    EXPECT_EQ(c.first, b.Get(bowler::FirstName)) << c.id;
    EXPECT_EQ(c.team, b.Get(bowler::TeamNumber)) << c.id;
    EXPECT_EQ(c.status, b.Get(bowler::Status)) << c.id;
    EXPECT_EQ(0, b.Get(bowler::HomeTeam)) << c.id;
  }
  EXPECT_EQ("Doe", StoredBowler(10).Get(bowler::LastName));
}

// A bowler with games bowled this season is dropped only when the user agrees; a
// bowler without any goes at once.
// The sign-up sheet of the team shown, its bowlers printed in their blanks.
TEST_F(RostersScreenTest, TheSignUpSheetPrintsTheTeamShown) {
  UseProgramFolders();  // the report's font sets are written there, not where it runs
  test::FakePaintDevice metrics;
  ResetPrintEngine();
  PrintEngine().SetTextMetrics(&metrics);
  {
    TfrmRosters2 form(0, 2);
    form.show();
    Click(&form, "btnSignUp");
    form.reject();
  }
  const std::string items = test::RecordedItems();
  EXPECT_NE(std::string::npos, items.find("Adams")) << "team 2's bowler";
  EXPECT_EQ(std::string::npos, items.find("Smith")) << "team 1's bowler";
  ResetPrintEngine();
}

TEST_F(RostersScreenTest, DroppingABowlerWithASeasonBowledAsksFirst) {
  TBowlerRec john = StoredBowler(1);
  john.Set(bowler::InBlock(11, bowler_block::Games), std::int32_t{9});
  ASSERT_EQ(0, WriteAnyBowler(1, john));
  const std::string question =
      "John Smith has bowled 9 games this season. Drop the bowler from the team anyway?";
  {
    TfrmRosters2 form(0, 1);
    form.show();
    PickRow(&form, 1);
    messages.Answer(kResultNo);
    Click(&form, "btnDrop");
    ExpectMessages({question});
    EXPECT_EQ(QStringLiteral("Smith, John"), Cell(&form, 1, 1));
    EXPECT_EQ((Ids{1, 2}), Roster(1));

    PickRow(&form, 1);
    messages.Answer(kResultYes);
    Click(&form, "btnDrop");
    ExpectMessages({question});
    EXPECT_EQ(QStringLiteral("Jones, Mary"), Cell(&form, 1, 1));
    EXPECT_EQ((Ids{2}), Roster(1));

    PickRow(&form, 1);  // Mary has bowled nothing
    Click(&form, "btnDrop");
    ExpectNoMessages();
    EXPECT_EQ((Ids{}), Roster(1));
    form.reject();
  }
  EXPECT_EQ(0, StoredBowler(1).Get(bowler::TeamNumber));
}

TEST_F(RostersScreenTest, TellsWhenTheTeamIsFullOrTheNameUnknown) {
  ASSERT_EQ(0, ReadTeamByNumber(3));
  for (int p = 3; p <= 12; ++p)
    CurrentTeam().Team.Set(team::RosterID[p], static_cast<std::int16_t>(AddBowler({"B", "X"})));
  ASSERT_EQ(0, WriteTeamByNumber());
  const Ids roster = Roster(3);
  ASSERT_EQ(12u, roster.size());
  const std::int16_t nextId = OpenLeague().Rules.Get(rules::NextBowlerID);
  {
    TfrmRosters2 form(0, 3);
    form.show();
    Click(&form, "btnVacancy");
    Type(&form, "Nobody, Here");
    Click(&form, "btnAdd");
    Type(&form, "Free, Gus");
    messages.Answer(kResultOk);
    Click(&form, "btnAdd");
    Click(&form, "btnDone");
  }
  const std::string full =
      "Unable to add bowler to the team because the team already has 12 bowlers or 12 bowlers "
      "and vacants. Remove a bowler or vacant from the team and try again.";
  ExpectMessages({full,
                  "No bowler answers to \"Nobody, Here\". Type the name as Last, First or the "
                  "bowler's ID number, or use New Bowler to add a new bowler.",
                  "Do you with to permenantly add the bowler to team 3 or add this bowler as a "
                  "substitute for this week?",
                  full});
  EXPECT_EQ(roster, Roster(3));
  EXPECT_EQ(nextId, OpenLeague().Rules.Get(rules::NextBowlerID)) << "no vacancy was made";
  EXPECT_EQ(0, StoredBowler(gus).Get(bowler::TeamNumber));
}

// "Bowler Info" opens the address book at the bowler picked (without one, on its first
// tab), with the roster stored first and shown again after.
TEST_F(RostersScreenTest, BowlerInfoOpensTheAddressBookAtThePickedBowler) {
  ASSERT_GE(BuildAlphaList(), 0);
  std::vector<int> opened;
  events.OnShowBowlerInfo = [this, &opened](int tag, int) {
    opened.push_back(tag);
    // The address book works on the files: the team is on file before it opens.
    EXPECT_EQ("Team 1 Pals", StoredTeam(1).Get(team::Name));
    return 0;
  };
  TfrmRosters2 form(0, 1);
  form.show();
  QTest::keyClicks(Ctl<QLineEdit>(&form, "edTeamName"), QStringLiteral(" Pals"));
  Click(&form, "btnBowlerInfo");
  PickRow(&form, 2);  // Mary Jones
  Click(&form, "btnBowlerInfo");
  EXPECT_EQ((std::vector<int>{0, LocateBowlerSearchName("Jones, Mary", false)}), opened);
  EXPECT_GT(opened.back(), 100000);
  EXPECT_EQ(QStringLiteral("Jones, Mary"), Cell(&form, 2, 1));
  form.reject();
}

// "Weekly Fees" opens the fees of the team shown, with its roster stored first.
TEST_F(RostersScreenTest, WeeklyFeesOpenOnTheTeamShown) {
  std::vector<int> opened;
  events.OnShowWeeklyFees = [this, &opened](int team) {
    opened.push_back(team);
    EXPECT_EQ("Team 1 Pals", StoredTeam(1).Get(team::Name));
  };
  TfrmRosters2 form(0, 1);
  form.show();
  QTest::keyClicks(Ctl<QLineEdit>(&form, "edTeamName"), QStringLiteral(" Pals"));
  Click(&form, "btnFees");
  EXPECT_EQ(std::vector<int>{1}, opened);
  form.reject();
}

// "Membership Cards" and "Forms" open their screens, the forms with the league's data.
TEST_F(RostersScreenTest, MembershipCardsAndFormsOpenTheirScreens) {
  int cards = 0;
  std::vector<int> forms;
  events.OnShowMembershipCards = [this, &cards] {
    ++cards;
    EXPECT_EQ("Team 1 Pals", StoredTeam(1).Get(team::Name)) << "stored first";
  };
  events.OnShowFormsLibrary = [&forms](int tag) { forms.push_back(tag); };
  TfrmRosters2 form(0, 1);
  form.show();
  QTest::keyClicks(Ctl<QLineEdit>(&form, "edTeamName"), QStringLiteral(" Pals"));
  Click(&form, "btnMemberCards");
  Click(&form, "btnForms");
  EXPECT_EQ(1, cards);
  EXPECT_EQ(std::vector<int>{0}, forms);
  form.reject();
}

// Add with nothing typed picks the bowler from the Bowler Search window; a cancelled
// search adds nobody.
TEST_F(RostersScreenTest, AddWithNothingTypedPicksFromBowlerSearch) {
  ASSERT_GE(BuildAlphaList(), 0);
  const struct {
    const char* name;
    bool pick;
    Ids roster;
  } cases[] = {
      {"cancelled", false, {1, 2}},
      {"picked", true, {1, 2, 9}},
  };
  for (const auto& c : cases) {
    TfrmRosters2 form(0, 1);
    form.show();
    QString caption;
    QTimer::singleShot(0, [&] {
      auto* search = qobject_cast<TfrmAlphaList*>(QApplication::activeModalWidget());
      if (!search) return;
      caption = Ctl<QLabel>(search, "lblCaption")->text();
      QTest::keyClicks(Ctl<QLineEdit>(search, "txtName"), QStringLiteral("Free"));
      if (c.pick) QTest::mouseClick(Ctl<QPushButton>(search, "btnSelect"), Qt::LeftButton);
      if (search->isVisible()) search->reject();
    });
    if (c.pick) messages.Answer(kResultOk);  // Add for good
    Click(&form, "btnAdd");
    EXPECT_EQ(QStringLiteral("Pick a bowler for team 1"), caption) << c.name;
    EXPECT_EQ(c.roster, Roster(1)) << c.name;
    form.reject();
  }
  ExpectMessages(
      {"Do you with to permenantly add the bowler to team 1 or add this bowler as a substitute "
       "for this week?"});
  ReleaseBowlerSearchWindow();
}

// A vacancy dropped from a roster is gone: Bowler Search no longer offers it, also when
// the vacancy was listed since the league was opened.
TEST_F(RostersScreenTest, ADroppedVacancyIsNotOfferedByBowlerSearch) {
  TfrmRosters2 form(0, 1);
  form.show();
  Click(&form, "btnVacancy");  // position 3
  const QString vacancyId = QString::number(StoredTeam(1).Get(team::RosterID[3]));
  ASSERT_GE(BuildAlphaList(), 0);  // as the league's next opening lists it
  PickRow(&form, 3);
  Click(&form, "btnDrop");
  EXPECT_EQ((Ids{1, 2}), Roster(1));
  QStringList listed;
  QTimer::singleShot(0, [&] {
    auto* search = qobject_cast<TfrmAlphaList*>(QApplication::activeModalWidget());
    if (!search) return;
    auto* names = Ctl<QTreeWidget>(search, "lisNameBox");
    for (int i = 0; i < names->topLevelItemCount(); ++i)
      if (!names->topLevelItem(i)->text(1).isEmpty())
        listed << names->topLevelItem(i)->text(0) + QStringLiteral(" #") +
                      names->topLevelItem(i)->text(1).trimmed();
    search->reject();
  });
  Click(&form, "btnAdd");
  EXPECT_FALSE(listed.isEmpty());
  for (const QString& line : listed) {
    EXPECT_FALSE(line.contains(QStringLiteral("DELETED"), Qt::CaseInsensitive))
        << line.toStdString();
    EXPECT_FALSE(line.endsWith(QStringLiteral(" #") + vacancyId)) << line.toStdString();
  }
  form.reject();
  ExpectNoMessages();
  ReleaseBowlerSearchWindow();
}

TEST_F(RostersScreenTest, ShowRunsTheScreenAndRecomputesAfter) {
  int teamsListed = 0;
  QString firstTeam;
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    auto* form = qobject_cast<TfrmRosters2*>(w);
    if (!form) {
      if (w) w->close();
      return;
    }
    teamsListed = Ctl<QListWidget>(form, "lstTeams")->count();
    firstTeam = Ctl<QListWidget>(form, "lstTeams")->currentItem()->text();
    Ctl<QPushButton>(form, "btnVacancy")->click();
    form->accept();
  });
  EXPECT_EQ(QDialog::Accepted, ShowTeamRosters(0, 4));
  EXPECT_EQ(4, teamsListed);
  EXPECT_EQ(QStringLiteral("4  Team 4"), firstTeam);
  EXPECT_EQ((Ids{7, 8, 10}), Roster(4));
  EXPECT_EQ(0, OpenLeague().Rules.Get(rules::NeedsRecompute));
}

}  // namespace
}  // namespace nrx

#include "league/ui/bowler_search_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "foundation/ui/qt_text.h"
#include "league/rosters/bowler_search_list.h"
#include "support/results_league.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

class BowlerSearchScreenTest : public test::ResultsLeagueTest {
 protected:
  void SetUp() override {
    ResultsLeagueTest::SetUp();
    BuildLeague();
  }
  void TearDown() override {
    ReleaseBowlerSearchWindow();
    ResultsLeagueTest::TearDown();
  }

  // The shown window, prepared as the callers prepare it.
  static TfrmAlphaList& Shown(bool allowNew = false) {
    TfrmAlphaList& form = BowlerSearchWindow();
    form.Prepare("Select the bowler", allowNew);
    form.show();
    return form;
  }
  static QString Current(TfrmAlphaList& form) {
    QTreeWidgetItem* item = test::Ctl<QTreeWidget>(&form, "lisNameBox")->currentItem();
    return item ? item->text(0) : QString();
  }
};

TEST_F(BowlerSearchScreenTest, ListsTheLeaguesBowlersUnderTheirLetters) {
  TfrmAlphaList& form = Shown();
  auto* list = test::Ctl<QTreeWidget>(&form, "lisNameBox");
  std::vector<std::string> names;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    if (!list->topLevelItem(i)->text(1).isEmpty())
      names.push_back(list->topLevelItem(i)->text(0).toStdString());
  // The league's first vacancy comes with it, under the "!" heading.
  EXPECT_EQ(
      (std::vector<std::string>{", Vacant", "Adams, Al", "Adler, Ann", "Baker, Bo", "Carter, Cy",
                                "Davis, Dot", "Evans, Ed", "Young, Yul", "Zimmer, Zoe"}),
      names);
  // Every line of the data store's list is shown, headings included.
  EXPECT_EQ(static_cast<int>(BowlerSearchList().Count()), list->topLevelItemCount());
  EXPECT_EQ(27u + 9u, BowlerSearchList().Count());
}

TEST_F(BowlerSearchScreenTest, LetterIndexJumpsToTheLettersFirstBowler) {
  TfrmAlphaList& form = Shown();
  const struct {
    const char* button;
    const char* current;
  } cases[] = {{"btnLetter25", "Young, Yul"},
               {"btnLetter1", "Adams, Al"},
               {"btnLetter0", ", Vacant"},
               {"btnLetter26", "Zimmer, Zoe"},
               {"btnLetter4", "Davis, Dot"}};
  for (const auto& c : cases) {
    auto* b = test::Ctl<QPushButton>(&form, c.button);
    ASSERT_TRUE(b->isEnabled()) << c.button;
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(ToQString(c.current), Current(form)) << c.button;
  }
  // Letters without bowlers cannot be picked.
  for (const char* empty : {"btnLetter6", "btnLetter17", "btnLetter24"})
    EXPECT_FALSE(test::Ctl<QPushButton>(&form, empty)->isEnabled()) << empty;
}

TEST_F(BowlerSearchScreenTest, TypingFindsANameAndEnterPicksIt) {
  const struct {
    const char* typed;
    const char* current;
  } cases[] = {{"ca", "Carter, Cy"},
               {"Adl", "Adler, Ann"},
               {"Zimmer, Zoe", "Zimmer, Zoe"},
               {"e", "Evans, Ed"}};
  for (const auto& c : cases) {
    TfrmAlphaList& form = Shown();
    QTest::keyClicks(test::Ctl<QLineEdit>(&form, "txtName"), ToQString(c.typed));
    EXPECT_EQ(ToQString(c.current), Current(form)) << c.typed;
  }
  TfrmAlphaList& form = Shown();
  QSignalSpy accepted(&form, &QDialog::accepted);
  auto* name = test::Ctl<QLineEdit>(&form, "txtName");
  QTest::keyClicks(name, QStringLiteral("Carter"));
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(1, accepted.count());
  EXPECT_EQ(ids[1][0], form.Result());
}

TEST_F(BowlerSearchScreenTest, ShowReturnsTheChosenIDOrWhyNot) {
  const struct {
    const char* name;
    bool allowNew;
    const char* typed;
    const char* button;  // nullptr: Esc
    int want;            // -2: the picked bowler
  } cases[] = {
      {"picked", false, "Young", "btnSelect", -2},
      {"cancelled", false, "Young", nullptr, 0},
      {"new bowler", true, "", "btnNew", -1},
  };
  for (const auto& c : cases) {
    bool newShown = false;
    QTimer::singleShot(0, [&] {
      auto* form = qobject_cast<TfrmAlphaList*>(QApplication::activeModalWidget());
      if (!form) return;
      newShown = test::Ctl<QPushButton>(form, "btnNew")->isVisible();
      QTest::keyClicks(test::Ctl<QLineEdit>(form, "txtName"), ToQString(c.typed));
      if (c.button)
        QTest::mouseClick(test::Ctl<QPushButton>(form, c.button), Qt::LeftButton);
      else
        QTest::keyClick(form, Qt::Key_Escape);
      if (form->isVisible()) form->reject();
    });
    const int got = ShowBowlerSearch("Select the bowler who is \"Yul Young\"", c.allowNew);
    EXPECT_EQ(c.want == -2 ? ids[3][0] : c.want, got) << c.name;
    EXPECT_EQ(c.allowNew, newShown) << c.name;
  }
}

}  // namespace
}  // namespace nrx

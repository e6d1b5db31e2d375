#include "setup/ui/league_rules_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include "foundation/message_dialog.h"
#include "foundation/ui/qt_text.h"
#include "league/records/rules_record.h"
#include "support/league_fixture.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

using test::Ctl;

class LeagueRulesScreenTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    TLeagueRules& r = OpenLeague().Rules;
    SetDefaultLeagueRules(r);
    r.Set(rules::LeagueName, "MONDAY");
    r.Set(rules::NumWeeks, std::int16_t{30});
    r.Set(rules::CurrentWeek, std::int16_t{1});
    r.Set(rules::BowlersPerTeam, std::uint16_t{4});
    r.Set(rules::LegalLineup, std::uint16_t{3});
    r.Set(rules::NeedsRecompute, std::uint8_t{0});
  }

  static void TypeInto(QWidget* w, const QString& text) {
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, text);
  }

  std::filesystem::path RulesFile() const { return LeagueFileName(".nxr"); }
};

TEST_F(LeagueRulesScreenTest, OkWritesTheChangeAndAsksForARecompute) {
  TfrmLeagueRules form(0);
  form.show();
  QSignalSpy accepted(&form, &QDialog::accepted);
  TypeInto(Ctl<QSpinBox>(&form, "spnNumWeeks"), QStringLiteral("33"));
  auto* women = Ctl<QSpinBox>(&form, "spnHdcpPercent2");
  EXPECT_FALSE(women->isEnabled());  // one handicap for all classes
  QTest::mouseClick(Ctl<QCheckBox>(&form, "ckSameHdcpAllClasses"), Qt::LeftButton);
  ASSERT_TRUE(women->isEnabled());
  TypeInto(women, QStringLiteral("80"));
  QTest::mouseClick(Ctl<QCheckBox>(&form, "ckFirstNightScratch"), Qt::LeftButton);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);

  EXPECT_EQ(1, accepted.count());
  EXPECT_EQ(kResultOk, form.result());
  const TLeagueRules& r = OpenLeague().Rules;
  EXPECT_EQ(33, r.Get(rules::NumWeeks));
  EXPECT_EQ(80, r.Get(rules::HdcpPercent[2]));
  EXPECT_EQ(90, r.Get(rules::HdcpPercent[1]));
  EXPECT_EQ(0, r.Get(rules::SameHdcpAllClasses));
  EXPECT_EQ(1, r.Get(rules::FirstNightScratch));
  EXPECT_EQ(255, r.Get(rules::NeedsRecompute));
  // The record as stored: NumWeeks at 819, NeedsRecompute at 69.
  const std::vector<std::uint8_t> file = Bytes(RulesFile());
  ASSERT_EQ(8192u, file.size());
  EXPECT_EQ(33, file[819] | file[820] << 8);
  EXPECT_EQ(255, file[69]);
  ExpectNoMessages();
}

TEST_F(LeagueRulesScreenTest, WeeksWithoutADateTakeThemFromTheFirstNight) {
  for (TWeekRec& w : OpenLeague().Weeks) w.Set(week::WeekDate, std::int32_t{0});
  OpenLeague().Rules.Set(rules::StartDate, 45173.0);  // Monday 4 September 2023
  OpenLeague().LeaguePath = OpenLeague().Files.Stem;  // as an opened league has it
  TfrmLeagueRules form(1);
  form.show();
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);
  EXPECT_EQ(kResultOk, form.result());
  EXPECT_EQ(45173, OpenLeague().Weeks[1].Get(week::WeekDate));
  EXPECT_EQ(45180, OpenLeague().Weeks[2].Get(week::WeekDate));
  // The week file holds them at once: week n's date is the int32 at n * 448.
  const std::vector<std::uint8_t> file = Bytes(LeagueFileName(".nxl"));
  ASSERT_EQ(44800u, file.size());
  EXPECT_EQ(45180, file[896] | file[897] << 8 | file[898] << 16 | file[899] << 24);
  ExpectNoMessages();
}

// One click in a date or time field and typing fills its parts in order, whichever part
// was clicked; Tab then leaves the field for the next one.
TEST_F(LeagueRulesScreenTest, OneClickAndTypingFillsADateOrTimeField) {
  const struct {
    const char* field;
    const char* typed;
    const char* shown;  // in the field's own display format
    const char* next;   // where Tab goes
  } cases[] = {
      {"dtStartDate", "09072026", "09/07/2026", "btnStartDate"},
      {"tmBowlingTime", "1830", "18:30", "tmEndingTime"},
      {"tmEndingTime", "2200", "22:00", nullptr},
  };
  TfrmLeagueRules form(0);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  auto* stamp = Ctl<QTimeEdit>(&form, "tmBowlingTime");
  stamp->setDisplayFormat(QStringLiteral("HH:mm"));
  Ctl<QTimeEdit>(&form, "tmEndingTime")->setDisplayFormat(QStringLiteral("HH:mm"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    auto* field = Ctl<QDateTimeEdit>(&form, c.field);
    QLineEdit* text = field->findChild<QLineEdit*>();
    ASSERT_NE(nullptr, text);
    // Clicked on its last part, from another field.
    Ctl<QLineEdit>(&form, "edLeagueName")->setFocus();
    QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(text->width() - 4, text->height() / 2));
    QApplication::processEvents();
    for (const QChar ch : QString::fromLatin1(c.typed)) {
      QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
      QApplication::processEvents();
    }
    EXPECT_EQ(c.shown, FromQString(text->text()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(field->hasFocus()) << "Tab leaves the field";
    if (c.next) {
      QWidget* focus = QApplication::focusWidget();
      EXPECT_TRUE(focus && (focus->objectName() == QString::fromLatin1(c.next) ||
                            focus->parentWidget()->objectName() == QString::fromLatin1(c.next)))
          << (focus ? focus->objectName().toStdString() : std::string("nothing"));
    }
  }
  EXPECT_EQ(QDate(2026, 9, 7), Ctl<QDateEdit>(&form, "dtStartDate")->date());
  form.reject();
}

TEST_F(LeagueRulesScreenTest, TheFirstNightIsPickedOnTheCalendar) {
  struct TCase {
    const char* Name;
    bool Ok;
    double Stored;
  } cases[] = {
      {"a day later and OK", true, 45174.0},
      {"a day later and Cancel", false, 45173.25},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    OpenLeague().Rules.Set(rules::StartDate, 45173.25);  // Monday 4 September 2023, 6 am
    TfrmLeagueRules form(0);
    form.show();
    bool picked = false;
    QTimer::singleShot(0, [&] {
      QWidget* d = QApplication::activeModalWidget();
      ASSERT_NE(nullptr, d);
      auto* calendar = Ctl<QCalendarWidget>(d, "Calendar1");
      EXPECT_EQ(QDate(2023, 9, 4), calendar->selectedDate());
      QTest::keyClick(calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview")),
                      Qt::Key_Right);
      QTest::mouseClick(Ctl<QPushButton>(d, c.Ok ? "btnOK" : "btnCancel"), Qt::LeftButton);
      picked = true;
    });
    QTest::mouseClick(Ctl<QToolButton>(&form, "btnStartDate"), Qt::LeftButton);
    EXPECT_TRUE(picked);
    EXPECT_EQ(c.Ok ? QDate(2023, 9, 5) : QDate(2023, 9, 4),
              Ctl<QDateEdit>(&form, "dtStartDate")->date());
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);
    EXPECT_EQ(kResultOk, form.result());
    EXPECT_EQ(c.Stored, OpenLeague().Rules.Get(rules::StartDate));
  }
  ExpectNoMessages();
}

// The day ages are taken on: unset it shows August 1 of the season's first year and is
// stored only when changed.
TEST_F(LeagueRulesScreenTest, TheAgeDateIsShownAndStoredWhenChanged) {
  OpenLeague().Rules.Set(rules::StartDate, 45173.0);  // Monday 4 September 2023
  OpenLeague().Rules.Set(rules::AgeDate, 0.0);
  OpenLeague().LeaguePath = OpenLeague().Files.Stem;  // a changed rule saves the weeks too
  {
    TfrmLeagueRules form(0);
    form.show();
    EXPECT_EQ(QDate(2023, 8, 1), Ctl<QDateEdit>(&form, "dtAgeDate")->date());
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);
    EXPECT_EQ(0.0, OpenLeague().Rules.Get(rules::AgeDate));
  }
  TfrmLeagueRules form(0);
  form.show();
  Ctl<QDateEdit>(&form, "dtAgeDate")->setDate(QDate(2023, 9, 1));
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);
  EXPECT_EQ(kResultOk, form.result());
  EXPECT_EQ(45170.0, OpenLeague().Rules.Get(rules::AgeDate));  // 1 September 2023
  ExpectNoMessages();
}

TEST_F(LeagueRulesScreenTest, SpinBoxesKeepTheirRange) {
  TfrmLeagueRules form(0);
  form.show();
  struct Case {
    const char* control;
    const char* typed;
    int max;
  };
  const Case cases[] = {
      {"spnNumWeeks", "150", 99}, {"spnGamesPerWeek", "9", 6}, {"spnBowlersPerTeam", "13", 12}};
  for (const Case& c : cases) {
    auto* spn = Ctl<QSpinBox>(&form, c.control);
    TypeInto(spn, ToQString(c.typed));
    EXPECT_LE(spn->value(), c.max) << c.control;
  }
}

// What is typed stays as typed: a number outside the field's range and letters are
// refused with a message naming the range, never cut or dropped into another value.
TEST_F(LeagueRulesScreenTest, OutOfRangeOrLettersAreRefusedNamingTheRange) {
  const TLeagueRules before = OpenLeague().Rules;
  const struct {
    const char* control;
    const char* typed;
    const char* message;
  } cases[] = {
      {"spnNumTeams", "500", "Number of teams: 500 is outside the range 2 to 200."},
      {"spnGamesPerWeek", "500", "Games each week: 500 is outside the range 1 to 6."},
      {"spnHdcpPercent1", "-10", "Handicap percent, Men: -10 is outside the range 0 to 100."},
      {"spnNumWeeks", "3x",
       "Weeks in the season: \"3x\" is not a number. Type a whole number from 1 to 99."},
  };
  TfrmLeagueRules form(0);
  form.show();
  QSignalSpy accepted(&form, &QDialog::accepted);
  for (const auto& c : cases) {
    auto* spn = Ctl<QSpinBox>(&form, c.control);
    const int old = spn->value();
    TypeInto(spn, ToQString(c.typed));
    EXPECT_EQ(ToQString(c.typed), spn->text()) << c.control;
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);
    const std::vector<TDialogRequest> told = messages.Take();
    ASSERT_EQ(1u, told.size()) << c.control;
    EXPECT_EQ(c.message, told.front().Message);
    EXPECT_EQ(0, accepted.count()) << c.control;
    EXPECT_EQ(before, OpenLeague().Rules) << c.control;
    // Enter refuses as OK does.
    QTest::keyClick(spn, Qt::Key_Return);
    EXPECT_EQ(1u, messages.Take().size()) << c.control;
    EXPECT_EQ(0, accepted.count()) << c.control;
    TypeInto(spn, QString::number(old));
  }
  EXPECT_FALSE(std::filesystem::exists(RulesFile()));
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);
  EXPECT_EQ(1, accepted.count());
  ExpectNoMessages();
}

TEST_F(LeagueRulesScreenTest, RefusedValueKeepsTheFormOpenAndChangesNothing) {
  const TLeagueRules before = OpenLeague().Rules;
  TfrmLeagueRules form(0);
  form.show();
  QSignalSpy accepted(&form, &QDialog::accepted);
  TypeInto(Ctl<QSpinBox>(&form, "spnLegalLineup"), QStringLiteral("5"));
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);

  ExpectMessages({"A legal line-up (5) cannot have more bowlers than a full team (4)."});
  EXPECT_EQ(0, accepted.count());
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(before, OpenLeague().Rules);
  EXPECT_FALSE(std::filesystem::exists(RulesFile()));
  auto* tabs = Ctl<QTabWidget>(&form, "pgRules");
  EXPECT_EQ(QStringLiteral("Teams"), tabs->tabText(tabs->currentIndex()));
}

TEST_F(LeagueRulesScreenTest, RepairedValueIsToldAndSaved) {
  TfrmLeagueRules form(0);
  form.show();
  TypeInto(Ctl<QLineEdit>(&form, "edByeTeamName"), QStringLiteral("X"));
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);

  ExpectMessages({"The bye team's name needs 3 letters or more: it is now \"BYE\"."});
  EXPECT_EQ(kResultOk, form.result());
  EXPECT_EQ("BYE", OpenLeague().Rules.Get(rules::ByeTeamName));
}

TEST_F(LeagueRulesScreenTest, CancelChangesNothing) {
  const TLeagueRules before = OpenLeague().Rules;
  TfrmLeagueRules form(0);
  form.show();
  TypeInto(Ctl<QSpinBox>(&form, "spnNumWeeks"), QStringLiteral("12"));
  TypeInto(Ctl<QLineEdit>(&form, "edLeagueName"), QStringLiteral("TUESDAY"));
  QTest::keyClick(&form, Qt::Key_Escape);

  EXPECT_EQ(kResultCancel, form.result());
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(before, OpenLeague().Rules);
  EXPECT_FALSE(std::filesystem::exists(RulesFile()));
}

TEST_F(LeagueRulesScreenTest, ShowLeagueRulesReturnsTwoWhenCancelled) {
  QString caption;
  QTimer::singleShot(0, [&caption] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    caption = w->windowTitle();
    if (auto* cancel = w->findChild<QPushButton*>(QStringLiteral("btnCancel")))
      cancel->click();
    else
      static_cast<QDialog*>(w)->reject();
  });
  EXPECT_EQ(kResultCancel, ShowLeagueRules(1));
  EXPECT_TRUE(caption.endsWith(QStringLiteral("Rules of the New League"))) << caption.toStdString();
}

TEST_F(LeagueRulesScreenTest, PrintAndF7PrintTheRulesOnTheScreenAndCtrlF7TheWorksheet) {
  std::vector<std::string> printed;
  events.OnPrintLeagueRules = [&printed] {
    printed.push_back("rules " + OpenLeague().Rules.Get(rules::LeagueName));
    return 0;
  };
  events.OnPrintBlankBylaws = [&printed](bool handicap, bool matchPoints, bool bowlerDivisions,
                                         bool teamDivisions, bool colour) {
    printed.push_back(
        std::string("worksheet ") +
        (handicap && matchPoints && bowlerDivisions && teamDivisions ? "all" : "some") +
        (colour ? " colour" : " black"));
    return 0;
  };
  OpenLeague().Rules.Set(rules::PrintBlack, std::uint8_t{1});
  TfrmLeagueRules form(0);
  form.show();
  TypeInto(Ctl<QLineEdit>(&form, "edLeagueName"), QStringLiteral("TUESDAY"));
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnPrint"), Qt::LeftButton);
  QTest::keyClick(&form, Qt::Key_F7);
  QTest::keyClick(&form, Qt::Key_F7, Qt::ControlModifier);
  EXPECT_EQ((std::vector<std::string>{"rules TUESDAY", "rules TUESDAY", "worksheet all black"}),
            printed);
  EXPECT_EQ("MONDAY", OpenLeague().Rules.Get(rules::LeagueName)) << "nothing saved by printing";
  EXPECT_TRUE(form.isVisible());
}

}  // namespace
}  // namespace nrx

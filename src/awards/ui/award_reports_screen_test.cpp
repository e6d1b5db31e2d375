#include "awards/ui/award_reports_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <string>

#include "foundation/ui/qt_text.h"
#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/ui/report_fonts.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/print_engine_fixture.h"
#include "support/recorded_items.h"
#include "support/screen_helpers.h"
#include "support/youth_league_fixture.h"

namespace nrx {
namespace {

using test::Ctl;

class AwardReportsTest : public test::YouthLeagueTest {
 protected:
  void SetUp() override {
    YouthLeagueTest::SetUp();
    ProgramSettings() = TProgramSettings{};
    test::StartPrintEngine(&measure, &printer, &log, &preview);
  }
  void TearDown() override {
    dialog.reset();
    ResetPrintEngine();
    YouthLeagueTest::TearDown();
  }
  void Open(int value) {
    dialog = std::make_unique<TDlgYABAReps>(value / 3, value % 3);
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }
  template <class T>
  T* C(const char* name) {
    return Ctl<T>(dialog.get(), name);
  }
  void ClickRow(const char* list, int row) {
    auto* l = C<QListWidget>(list);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
  }
  void Tick(const char* name) {
    auto* b = C<QAbstractButton>(name);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
  }
  static std::string Items() { return test::RecordedItems(); }

  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
  NoReportPreview preview;
  std::unique_ptr<TDlgYABAReps> dialog;
};

TEST_F(AwardReportsTest, TheValueChoosesTheAssociationAndItsForm) {
  struct TCase {
    int value;
    std::string title, form;
    bool mailTo, periods, omitPinPoints;
  };
  const TCase cases[] = {
      {4, "Print ABC Reports and Applications", "List of All Awards Earned", false, false, false},
      {6, "Print WIBC Reports and Applications", "WIBC Awards Application", true, false, true},
      {1, "Print YABA Reports and Applications", " Pepsi League Worksheet", true, true, false},
  };
  for (const TCase& c : cases) {
    Open(c.value);
    EXPECT_EQ(c.title, dialog->windowTitle().toStdString()) << c.value;
    EXPECT_EQ(c.form, C<QListWidget>("lbForms")->currentItem()->text().toStdString()) << c.value;
    EXPECT_EQ(c.mailTo, C<QListWidget>("lbMailTo")->isVisible()) << c.value;
    EXPECT_EQ(c.periods, C<QWidget>("gbPeriods")->isVisible()) << c.value;
    EXPECT_EQ(c.omitPinPoints, C<QCheckBox>("cbOmitPinPoints")->isVisible()) << c.value;
    dialog.reset();
  }
}

TEST_F(AwardReportsTest, TheBowlerTakesWibcAwardsButNotYouthAwards) {
  Open(6);
  ClickRow("lbMailTo", 6);
  ExpectNoMessages();
  EXPECT_EQ(6, Rules().Get(rules::AwardMailTo));
  dialog.reset();

  Open(0);
  ClickRow("lbMailTo", 6);
  ExpectMessages(
      {"You cannot mail YABA awards directly to the bowler because more than one bowler can "
       "appear on one of the YABA awards forms."});
  EXPECT_EQ(5, Rules().Get(rules::YouthAwardMailTo));
  EXPECT_EQ("Youth Director", C<QListWidget>("lbMailTo")->currentItem()->text().toStdString());
}

TEST_F(AwardReportsTest, OneChosenDivisionPrintsThatDivisionAlone) {
  // A boy of 13 with handicap: division 4.
  Add(ids[2][1], 1, 13, {350, 0, 0, 0}, 0x01, 25, 140);
  Open(1);
  QTest::mouseClick(C<QRadioButton>("rbOneDivision"), Qt::LeftButton);
  auto* division = C<QComboBox>("cbDivision");
  ASSERT_TRUE(division->isEnabled());
  division->setFocus();
  for (int i = 0; i < 3; ++i) QTest::keyClick(division, Qt::Key_Down);
  ASSERT_EQ("12-21 Boys' Hdcp", division->currentText().toStdString());
  QTest::mouseClick(C<QPushButton>("btnPreview"), Qt::LeftButton);
  const std::string items = Items();
  EXPECT_NE(std::string::npos, items.find("12 & up Boys HDCP"));
  EXPECT_NE(std::string::npos, items.find("Frost,"));
  EXPECT_EQ(std::string::npos, items.find("Adams,"));
  EXPECT_EQ(1, PrintEngine().TotalPages);
}

TEST_F(AwardReportsTest, TheMenApplicationsPrintFilledOrBlank) {
  Open(3);
  ASSERT_EQ("ABC Awards Application", C<QListWidget>("lbForms")->item(0)->text().toStdString());
  ClickRow("lbForms", 0);
  QTest::mouseClick(C<QPushButton>("btnPreview"), Qt::LeftButton);
  EXPECT_NE(std::string::npos, Items().find("NO ABC AWARDS TO PRINT"));
  Tick("cbBlank");
  QTest::mouseClick(C<QPushButton>("btnPreview"), Qt::LeftButton);
  EXPECT_EQ(2, PrintEngine().TotalPages);
  EXPECT_NE(std::string::npos, Items().find("ABC SPECIAL ACHIEVEMENT AWARDS APPLICATIONS --"));
}

TEST_F(AwardReportsTest, TheWomenApplicationPrintsTheWeeksAwards) {
  TAddressEntry office = OwnerRecord().EntryAt(6);
  for (TextAt f : {address_entry::Company, address_entry::Street, address_entry::City,
                   address_entry::State, address_entry::Zip})
    office.Set(f, "Greendale");
  OwnerRecord().SetEntry(6, office);
  Open(6);
  ClickRow("lbForms", 0);
  QTest::mouseClick(C<QPushButton>("btnPreview"), Qt::LeftButton);
  EXPECT_NE(std::string::npos, Items().find("NO WIBC AWARDS TO PRINT"));
}

TEST_F(AwardReportsTest, TheYouthApplicationPrintsTheWeeksYouthAwards) {
  Open(0);
  ClickRow("lbForms", 0);
  QTest::mouseClick(C<QPushButton>("btnPreview"), Qt::LeftButton);
  EXPECT_NE(std::string::npos, Items().find("NO YABA AWARDS TO PRINT"));
  // The youth director the league mails its awards to is not designated: a warning, and the
  // form still prints.
  ExpectMessages(
      {"You failed to indicate a Youth Director to mail the awards to. Designate the "
       "Youth Director on the bowler maintenance screen."});
}

TEST_F(AwardReportsTest, ABlankQualifierAddressListPrintsNothing) {
  // Ticked on the application; the address list keeps it, though it offers no blank.
  Open(0);
  Tick("cbBlank");
  ClickRow("lbForms", 3);
  ASSERT_TRUE(C<QCheckBox>("cbBlank")->isChecked());
  EXPECT_FALSE(C<QCheckBox>("cbBlank")->isEnabled());
  QTest::mouseClick(C<QPushButton>("btnPreview"), Qt::LeftButton);
  EXPECT_TRUE(PrintEngine().Recording.Items.empty());
}

}  // namespace
}  // namespace nrx

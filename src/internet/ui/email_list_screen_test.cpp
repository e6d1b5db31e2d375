// The mass e-mail screen on the four-team league, the local SMTP server capturing: who
// gets the one mail (blind-copied, the secretary its only visible addressee), what a
// second send says, the labels, the captains and officers, and the attachments.
#include "internet/ui/email_list_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "foundation/message_dialog.h"
#include "internet/internet_settings.h"
#include "internet/ui/mail_commands.h"
#include "league/files/bowler_file.h"
#include "league/records/bowler_record.h"
#include "league/rosters/name_index.h"
#include "print/styles/style_report.h"
#include "reports/lists/list_printing.h"
#include "screens/menu_commands.h"
#include "servers/test_server.h"
#include "settings/program_settings.h"
#include "support/file_bytes.h"
#include "support/four_team_league.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class EmailListScreenTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    CreateFourTeamLeague("Mail League");
    FillNumberedBowlers(false);
    // B11 captains team 1 with no e-mail; B12 and B22 have e-mail and ask for it; B21
    // is an officer with e-mail and a street address; B41 has an address only.
    Change(0, 0, [](TBowlerRec& b) {
      b.Set(bowler::Captain, std::uint8_t{1});
      b.Set(bowler::MailingFlags, std::uint8_t{2});
    });
    Change(0, 1, [](TBowlerRec& b) {
      b.Set(bowler::Email, "b12@bowlers.test");
      b.Set(bowler::MailingFlags, std::uint8_t{2});
    });
    Change(1, 0, [](TBowlerRec& b) {
      b.Set(bowler::Officer, std::uint8_t{3});
      b.Set(bowler::Email, "b21@bowlers.test");
      b.Set(bowler::Street, "21 Lane Rd");
    });
    Change(1, 1, [](TBowlerRec& b) {
      b.Set(bowler::Email, "b22@bowlers.test");
      b.Set(bowler::MailingFlags, std::uint8_t{3});
    });
    Change(3, 0, [](TBowlerRec& b) {
      b.Set(bowler::Street, "41 Pin St");
      b.Set(bowler::MailingFlags, std::uint8_t{1});
    });
    ASSERT_EQ(0, BuildAlphaListAsStored());

    mailDir_ = folder.Path() / "mail";
    fs::create_directories(mailDir_);
    server_ = std::make_unique<test::TTestServer>(
        std::vector<std::string>{NRX_PYTHON, test::TestServersFolder() + "/mail_servers.py",
                                 "--folder", mailDir_.string(), "--user", "sec", "pw"});
    std::istringstream ports(server_->FirstLine());
    ports >> smtpPort_ >> popPort_;
    TOrvWEBINFO info;
    tOrvemail& m = info.Email;
    m.EmailName = "Sam Secretary";
    m.EmailAddress = "sec@league.test";
    m.SMTPServer = "127.0.0.1";
    m.UseProxy = true;
    m.SMTPProxyPort = static_cast<std::uint16_t>(smtpPort_);
    m.LoginName = "sec";
    m.LoginPassword = "pw";
    m.AuthMethod = 2;
    m.PlainLogin = true;  // the local server offers no TLS
    ASSERT_TRUE(WriteInternetSettings(info));
  }
  void TearDown() override {
    form.reset();
    FourTeamLeagueTest::TearDown();
  }

  template <class F>
  void Change(int t, int j, F change) {
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(ids[t][j], b));
    change(b);
    ASSERT_EQ(0, WriteAnyBowler(ids[t][j], b));
  }
  void Open() {
    form = std::make_unique<TfrmEmailList2002A>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < form->lstemail->count(); ++i)
      texts.push_back(form->lstemail->item(i)->text().toStdString());
    return texts;
  }
  std::vector<std::string> Ticked() const {
    std::vector<std::string> ticked;
    for (int i = 0; i < form->lstemail->count(); ++i)
      if (form->lstemail->item(i)->checkState() == Qt::Checked)
        ticked.push_back(form->lstemail->item(i)->text().toStdString());
    return ticked;
  }
  // Ticks or unticks an entry with the space bar, as the user does.
  void Toggle(int row) {
    form->lstemail->setFocus();
    form->lstemail->setCurrentRow(row);
    QTest::keyClick(form->lstemail->viewport(), Qt::Key_Space);
  }
  std::string Cell(int row, int column) const {
    return form->lstStatus->item(row, column)->text().toStdString();
  }
  void Send() {
    messages.Answer(kResultYes);  // "Are you sure ...?"
    QTest::mouseClick(form->btnSend, Qt::LeftButton);
  }
  int Messages() const {
    int n = 0;
    while (fs::exists(mailDir_ / ("message-" + std::to_string(n + 1) + ".eml"))) ++n;
    return n;
  }
  std::string Mail(int n, const char* kind = "message-", const char* ext = ".eml") const {
    return test::ReadText(mailDir_ / (kind + std::to_string(n) + ext));
  }

  fs::path mailDir_;
  std::unique_ptr<test::TTestServer> server_;
  int smtpPort_ = 0, popPort_ = 0;
  std::unique_ptr<TfrmEmailList2002A> form;
};

TEST_F(EmailListScreenTest, TheTickedBowlersWithAnAddressGetOneBlindCopiedMailOnce) {
  Open();
  EXPECT_EQ("sec@league.test", form->cleReplyTo->text().toStdString());
  // Sorted by name, ticked by the bowlers' own wishes; the vacancy too.
  EXPECT_EQ(
      (std::vector<std::string>{"B11 Bowler", "B12 Bowler", "B21 Bowler", "B22 Bowler",
                                "B31 Bowler", "B32 Bowler", "B41 Bowler", "B42 Bowler", "Vacant "}),
      Texts());
  EXPECT_EQ((std::vector<std::string>{"B11 Bowler", "B12 Bowler", "B22 Bowler", "B41 Bowler"}),
            Ticked());
  EXPECT_EQ("3", Cell(1, 1));  // with e-mail
  EXPECT_EQ("2", Cell(1, 2));  // with an address
  EXPECT_EQ("9", Cell(1, 3));

  QTest::keyClicks(form->cleSubject, "Week 3");
  QTest::keyClicks(form->meBitch, "No bowling on the 4th.");
  Send();
  ExpectMessages({"Are you sure you want to send email to these 2 selected bowlers?",
                  "E-mail transmission has been completed"});
  ASSERT_EQ(1, Messages());
  // B11 is ticked but has no address: never a recipient.
  EXPECT_EQ("from sec@league.test\nto sec@league.test\nto b12@bowlers.test\nto b22@bowlers.test\n",
            Mail(1, "envelope-", ".txt"));
  const std::string mail = Mail(1);
  EXPECT_NE(std::string::npos, mail.find("To: sec@league.test\r\n")) << mail;
  EXPECT_NE(std::string::npos, mail.find("From: Your League Secretary <sec@league.test>"));
  EXPECT_EQ(std::string::npos, mail.find("bowlers.test")) << "no bowler sees another's address";
  EXPECT_NE(std::string::npos, mail.find("No bowling on the 4th."));
  EXPECT_EQ("B12 Bowler Email Sent", Texts()[1]);
  EXPECT_EQ("B22 Bowler Email Sent", Texts()[3]);
  EXPECT_EQ("2", Cell(2, 1));
  EXPECT_EQ("1", Cell(3, 1));

  QTest::mouseClick(form->btnSend, Qt::LeftButton);  // nothing new: nothing asked
  ExpectMessages({"You have already sent messages to 2. There are no new addresses to send to."});
  EXPECT_EQ(1, Messages());

  // A new tick is a new recipient; Reselect forgets what was sent.
  Toggle(2);  // B21
  Send();
  ExpectMessages({"Are you sure you want to send email to these 1 selected bowlers?",
                  "E-mail transmission has been completed"});
  EXPECT_EQ("from sec@league.test\nto sec@league.test\nto b21@bowlers.test\n",
            Mail(2, "envelope-", ".txt"));
  QTest::mouseClick(form->btnReselect, Qt::LeftButton);
  EXPECT_EQ("B12 Bowler", Texts()[1]);
  Send();
  ExpectMessages({"Are you sure you want to send email to these 3 selected bowlers?",
                  "E-mail transmission has been completed"});
  EXPECT_EQ(3, Messages());
}

TEST_F(EmailListScreenTest, AFailedSendMarksNobodyAndShowsWhatWentWrong) {
  TOrvWEBINFO info;
  ReadInternetSettings(info);
  info.Email.SMTPProxyPort = 1;
  ASSERT_TRUE(WriteInternetSettings(info));
  Open();
  Send();
  const std::string refused =
      "Unable to connect to SMTP server to verify credentials. Check your mail server settings.";
  ExpectMessages({"Are you sure you want to send email to these 2 selected bowlers?", refused});
  EXPECT_EQ("B12 Bowler", Texts()[1]);
  EXPECT_EQ(0, form->DoneMarkShown(1));
  EXPECT_EQ("0", Cell(2, 1));
}

TEST_F(EmailListScreenTest, LabelsMarkTheTickedWithAStreetAddressAndFillTheLabelRows) {
  Program().LabelFormFile = Program().SystemFolder / "nrx2k4.frm";
  Open();
  Toggle(2);  // B21: officer, e-mail and street
  std::string labels;
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    labels = w->objectName().toStdString();
    static_cast<QDialog*>(w)->reject();
  });
  QTest::mouseClick(form->btnLabels, Qt::LeftButton);
  EXPECT_EQ("frmPrintLBL", labels);
  EXPECT_EQ("B21 Bowler Labeled", Texts()[2]);
  EXPECT_EQ("B41 Bowler Labeled", Texts()[6]);
  ASSERT_EQ(2, ListReport().RowCount);
  EXPECT_EQ(ids[1][0], StyleReport().RowBowlers[0]);
  EXPECT_EQ(ids[3][0], StyleReport().RowBowlers[1]);
  EXPECT_EQ("2", Cell(2, 2));
  EXPECT_EQ("0", Cell(3, 2));
  // A labelled bowler is not e-mailed from the same list.
  Send();
  ExpectMessages({"Are you sure you want to send email to these 2 selected bowlers?",
                  "E-mail transmission has been completed"});
  EXPECT_EQ(std::string::npos, Mail(1, "envelope-", ".txt").find("b21@"));
}

TEST_F(EmailListScreenTest, DoneEntriesShowTheirMarkAtTheRightEndAndShiftF1TheRulebook) {
  Program().LabelFormFile = Program().SystemFolder / "nrx2k4.frm";
  Open();
  QTest::keyClick(form.get(), Qt::Key_F1, Qt::ShiftModifier);
  ExpectMessages(
      {"The ABC/WIBC/YABA rulebook in electronic form can be found on Bowling Headquarter's "
       "web site:\r\n       www.bowl.com"});
  Send();
  ExpectMessages({"Are you sure you want to send email to these 2 selected bowlers?",
                  "E-mail transmission has been completed"});
  QTimer::singleShot(0, [] {
    if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) w->reject();
  });
  QTest::mouseClick(form->btnLabels, Qt::LeftButton);  // B41, the one ticked with a street
  std::vector<int> shown;
  for (int row = 0; row < form->lstemail->count(); ++row) shown.push_back(form->DoneMarkShown(row));
  EXPECT_EQ((std::vector<int>{0, kSpamEmailed, 0, kSpamEmailed, 0, 0, kSpamLabelled, 0, 0}), shown);
  // The mark is drawn in the row's right end: its green tick.
  auto tickedAtRightEnd = [&](int row) {
    QListWidgetItem* item = form->lstemail->item(row);
    form->lstemail->scrollToItem(item);
    const QRect r = form->lstemail->visualItemRect(item);
    const QImage shot = form->lstemail->viewport()->grab().toImage();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = std::max(0, r.right() - 24); x <= r.right(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (c.green() > 110 && c.red() < 90 && c.blue() < 90) return true;
      }
    return false;
  };
  EXPECT_TRUE(tickedAtRightEnd(1));
  EXPECT_TRUE(tickedAtRightEnd(6));
  EXPECT_FALSE(tickedAtRightEnd(0));
  QTest::mouseClick(form->btnReselect, Qt::LeftButton);
  EXPECT_EQ(0, form->DoneMarkShown(1));
  EXPECT_FALSE(tickedAtRightEnd(1));
}

TEST_F(EmailListScreenTest, SendToPicksCaptainsOrCaptainsAndOfficers) {
  Open();
  const std::pair<int, std::vector<std::string>> cases[] = {
      {1, {"B11 Bowler"}}, {2, {"B11 Bowler", "B21 Bowler"}}, {0, {}}};
  for (const auto& [mode, names] : cases) {
    form->cbSendTo->setFocus();
    form->cbSendTo->setCurrentIndex(mode);
    if (mode == 0) {
      EXPECT_EQ(9u, Texts().size());
      continue;
    }
    EXPECT_EQ(names, Texts()) << mode;
  }
  QTest::mouseClick(form->btnNone, Qt::LeftButton);
  EXPECT_TRUE(Ticked().empty());
  QTest::mouseClick(form->btnInverse, Qt::LeftButton);
  EXPECT_EQ(9u, Ticked().size());
}

// The Reports page opens the screen without waiting for it, once.
TEST_F(EmailListScreenTest, TheReportsPageOpensOneScreen) {
  PutMailCommandsOnMenu();
  EXPECT_EQ(0, RunMenuButton(kPageReports, 13));
  EXPECT_EQ(0, RunMenuButton(kPageReports, 13));
  QList<QWidget*> open;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmEmailList2002A" && w->isVisible()) open << w;
  ASSERT_EQ(1, open.size());
  QTest::keyClick(open[0], Qt::Key_Escape);
  NRX_WAIT_TRUE(!open[0]->isVisible());
}

// A path with a letter beyond ASCII reaches its file as the file system spells it; a
// missing attachment is named and nothing is sent without it.
TEST_F(EmailListScreenTest, AttachmentsKeepTheirPathsAndAMissingOneIsNamed) {
  const fs::path sheet = folder.Path() / "jos\xC3\xA9" / "standings.txt";
  fs::create_directories(sheet.parent_path());
  { std::ofstream(sheet) << "TEAM ONE 12 4"; }
  Open();
  QTest::mouseClick(form->swSendFile, Qt::LeftButton, {},
                    QPoint(6, form->swSendFile->height() / 2));
  EXPECT_TRUE(form->cleAttachFile->isVisible());
  form->cleAttachFile->setText(QString::fromStdString(sheet.string()));
  Send();
  ExpectMessages({"Are you sure you want to send email to these 2 selected bowlers?",
                  "E-mail transmission has been completed"});
  const std::string mail = Mail(1);
  EXPECT_NE(std::string::npos, mail.find("filename=\"standings.txt\""));
  EXPECT_NE(std::string::npos, mail.find("VEVBTSBPTkUgMTIgNA=="));  // the file, base64

  QTest::mouseClick(form->btnReselect, Qt::LeftButton);
  form->cleAttachFile->setText(
      QString::fromStdString((folder.Path() / "gone.txt").string() + "," + sheet.string()));
  Send();
  ExpectMessages({"Are you sure you want to send email to these 2 selected bowlers?",
                  "Can't open AttachedFile. " + (folder.Path() / "gone.txt").string() +
                      " is not a file that can be read; the mail was not sent."});
  EXPECT_EQ(1, Messages());
}

}  // namespace
}  // namespace nrx

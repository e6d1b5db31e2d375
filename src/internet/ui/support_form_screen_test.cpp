// The support form: the message-board questions before it opens, the address and name
// checks, the three mails through the maker's relay (the local SMTP server), the final
// message when a mail failed, and the league attached as its week's archive.
#include "internet/ui/support_form_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <sstream>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "internet/internet_endpoints.h"
#include "internet/ui/mail_commands.h"
#include "league/files/league_files.h"
#include "league/lifecycle/league_access.h"
#include "league/records/rules_record.h"
#include "screens/menu_commands.h"
#include "servers/test_server.h"
#include "support/file_bytes.h"
#include "support/four_team_league.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBoardFirst =
    "Remember - Orv's Public Message Board is the best way to get answers. Read existing posts "
    "and you just might find your question has already been answered.";
constexpr const char* kBusyTimes =
    "And Remember - During busy times, it may take up to a week to receive an email response. "
    "We urge you to try the public message board first.";
constexpr const char* kSent =
    "Your E-mail has been sent. If you do not receive a confirming email today, it is because "
    "you did not enter your correct email address.";

class SupportFormScreenTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    CreateFourTeamLeague("Mail League");
    mailDir_ = folder.Path() / "mail";
    fs::create_directories(mailDir_);
    server_ = std::make_unique<test::TTestServer>(
        std::vector<std::string>{NRX_PYTHON, test::TestServersFolder() + "/mail_servers.py",
                                 "--folder", mailDir_.string(), "--user", "relay", "pw"});
    std::istringstream ports(server_->FirstLine());
    int smtp = 0;
    ports >> smtp;
    kept_ = InternetEndpoints();
    TInternetEndpoints& e = InternetEndpoints();
    e.RelaySmtpHost = "127.0.0.1:" + std::to_string(smtp);
    e.RelayLogin = "relay";
    e.RelayPassword = "pw";
    e.PlainLogins = true;  // the local server offers no TLS
    e.SupportMailbox = "help@orv.test";
  }
  void TearDown() override {
    form.reset();
    InternetEndpoints() = kept_;
    FourTeamLeagueTest::TearDown();
  }
  void Open() {
    form = std::make_unique<TfrmCustForm2002A>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  static void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  void FillIn() {
    Retype(form->txtEmail, "pat@lanes.test");
    Retype(form->txtFirstName, "Pat");
    Retype(form->txtLastName, "Lee");
    Retype(form->txtCustomer, "4711");
  }
  int Mails() const {
    int n = 0;
    while (fs::exists(mailDir_ / ("message-" + std::to_string(n + 1) + ".eml"))) ++n;
    return n;
  }
  std::string Envelope(int n) const {
    return test::ReadText(mailDir_ / ("envelope-" + std::to_string(n) + ".txt"));
  }

  fs::path mailDir_;
  std::unique_ptr<test::TTestServer> server_;
  TInternetEndpoints kept_;
  std::unique_ptr<TfrmCustForm2002A> form;
};

// From the Internet & Help page.
TEST_F(SupportFormScreenTest, AQuestionPostedOnTheBoardAlreadyOpensNoForm) {
  PutMailCommandsOnMenu();
  messages.Answer(kResultYes);
  EXPECT_EQ(0, RunMenuButton(kPageInternetHelp, 13));
  ExpectMessages(
      {"The support form allows you to send a question to Orv. Have you already "
       "posted your question on the public message board?",
       "You should look for your answer on the message board. It wastes the time of "
       "the support staff when you submit questions in more than one way."});
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_NE("frmCustForm2002A", w->objectName().toStdString());
}

TEST_F(SupportFormScreenTest, BadAddressesAndBlankNamesAreRefusedBeforeAnythingIsSent) {
  Open();
  FillIn();
  const std::pair<const char*, const char*> cases[] = {
      {"pat@lanes", "You need to enter a correctly formatted email address"},
      {"pat lee@lanes.test", "You need to enter a correctly formatted email address"},
      {"pat!@lanes.test", "You need to enter a correctly formatted email address"},
      {"pat#@lanes.test", "You need to enter a correctly formatted email address"},
      {"patlanes.test", "You need to enter a correctly formatted email address"},
  };
  for (const auto& [address, refusal] : cases) {
    Retype(form->txtEmail, address);
    QTest::mouseClick(form->btnSendEmail, Qt::LeftButton);
    ExpectMessages({kBoardFirst, refusal});
  }
  Retype(form->txtEmail, "pat@lanes.test");
  Retype(form->txtLastName, "  ");
  QTest::mouseClick(form->btnSendEmail, Qt::LeftButton);
  ExpectMessages({kBoardFirst, "You need to enter a valid first and last name"});
  EXPECT_EQ(0, Mails());
}

TEST_F(SupportFormScreenTest, TheConfirmationTheQuestionAndTheCopyGoOut) {
  Open();
  FillIn();
  QTest::mouseClick(form->btnSendEmail, Qt::LeftButton);
  ExpectMessages({kBoardFirst, kSent, kBusyTimes});
  ASSERT_EQ(3, Mails());
  EXPECT_EQ("from pat@lanes.test\nto pat@lanes.test\n", Envelope(1));
  EXPECT_EQ("from pat@lanes.test\nto help@orv.test\n", Envelope(2));
  EXPECT_EQ("from pat@lanes.test\nto pat@lanes.test\n", Envelope(3));
  const std::string question = test::ReadText(mailDir_ / "message-2.eml");
  EXPECT_NE(std::string::npos, question.find("Subject:  UR=>4711")) << question;
  EXPECT_NE(std::string::npos, question.find("Pat Lee     Customer Number: 4711"));

  // Without the copy only the question goes out.
  QTest::mouseClick(form->cbCCME, Qt::LeftButton);
  QTest::mouseClick(form->btnSendEmail, Qt::LeftButton);
  ExpectMessages({kBoardFirst, kSent, kBusyTimes});
  EXPECT_EQ(5, Mails());
}

TEST_F(SupportFormScreenTest, AFailedQuestionIsReportedEvenWhenTheCopyWentOut) {
  InternetEndpoints().SupportMailbox = "@";  // the server refuses the recipient
  Open();
  FillIn();
  QTest::mouseClick(form->btnSendEmail, Qt::LeftButton);
  const auto shown = messages.Take();
  ASSERT_EQ(3u, shown.size());
  EXPECT_NE(kSent, shown[1].Message);
  // The failure says what the server refused.
  EXPECT_TRUE(shown[1].Message.starts_with("The mail server 127.0.0.1:") &&
              shown[1].Message.ends_with(" did not take the mail (RCPT failed: 553)."))
      << shown[1].Message;
  EXPECT_EQ(kBusyTimes, shown[2].Message);
}

// A confirmation the server refuses is not a silent end: the user reads why.
TEST_F(SupportFormScreenTest, ARefusedConfirmationSaysWhy) {
  Open();
  FillIn();
  Retype(form->txtEmail, "nobody@lanes.test");
  QTest::mouseClick(form->btnSendEmail, Qt::LeftButton);
  const auto shown = messages.Take();
  ASSERT_EQ(3u, shown.size());
  EXPECT_NE(shown[1].Message.find("did not take the mail (RCPT failed: 550"), std::string::npos)
      << shown[1].Message;
  EXPECT_EQ(kBusyTimes, shown[2].Message);
  EXPECT_EQ(0, Mails());
}

TEST_F(SupportFormScreenTest, TheLeagueButtonAttachesTheWeeksArchiveAndLeavesTheLeagueOpen) {
  Open();
  const int week = Rules().Get(rules::CurrentWeek);
  QTest::mouseClick(form->sbSendLeague, Qt::LeftButton);
  ASSERT_FALSE(NoLeagueOpen());
  const fs::path zip = form->cleattachFile->text().toStdString();
  EXPECT_EQ(OpenLeague().Files.Stem.filename().string() + "__Data_thru_Wk_" + std::to_string(week) +
                ".zip",
            zip.filename().string());
  EXPECT_TRUE(fs::exists(zip));
  EXPECT_TRUE(form->cbSendFile->isChecked());
  // A second pick asks first; No, then No again keeps what is named.
  messages.Answer(kResultNo);
  messages.Answer(kResultNo);
  QTest::mouseClick(form->sbSendFile, Qt::LeftButton);
  ExpectMessages(
      {"You have already indicated a file to attach. Do you want to add additional "
       "files?",
       "Do you want to attach a different file?"});
  EXPECT_EQ(zip.string(), form->cleattachFile->text().toStdString());

  FillIn();
  QTest::mouseClick(form->btnSendEmail, Qt::LeftButton);
  ExpectMessages({kBoardFirst, kSent, kBusyTimes});
  const std::string question = test::ReadText(mailDir_ / "message-2.eml");
  EXPECT_NE(std::string::npos, question.find("filename=\"" + zip.filename().string() + "\""));
}

TEST_F(SupportFormScreenTest, WithNoLeagueOpenTheLeagueChosenOnTheFileScreenIsAttached) {
  const fs::path archive = folder.Path() / "OTHER__Data_thru_Wk_2.zip";
  bool makeOne = true;
  events.OnShowSupportLeagueScreen = [&](int mode) {
    EXPECT_EQ(6, mode);
    if (!makeOne) return;
    folder.Write(archive.filename().string(), "PK");
    Program().LastOutputFile = archive;
  };
  CloseLeagueAndReset();
  ASSERT_TRUE(NoLeagueOpen());
  Open();
  QTest::mouseClick(form->sbSendLeague, Qt::LeftButton);
  EXPECT_EQ(archive.string(), form->cleattachFile->text().toStdString());
  EXPECT_TRUE(form->cbSendFile->isChecked());
  // A pick cancelled on the file screen names nothing, whatever was output before.
  makeOne = false;
  messages.Answer(kResultNo);
  messages.Answer(kResultYes);
  QTest::mouseClick(form->sbSendLeague, Qt::LeftButton);
  ExpectMessages(
      {"You have already indicated a file to attach. Do you want to add additional files?",
       "Do you want to attach a different file?"});
  EXPECT_TRUE(form->cleattachFile->text().isEmpty());
  EXPECT_FALSE(form->cbSendFile->isChecked());
}

}  // namespace
}  // namespace nrx

// The support form's mails: the address check, the subject, what the question to
// support and the user's copy say, and what the computer description tells.
#include "internet/support_mail.h"

#include <gtest/gtest.h>

#include "foundation/file_names.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

TEST(SupportMailTest, AddressesNeedADotAfterTheAtSignAndNoBlankOrMark) {
  const std::pair<const char*, bool> cases[] = {
      {"pat@lanes.test", true},    {"p@l.t", true},
      {"pat@.lanes", false},       {"pat@l.anes", true},
      {"pat.lee@lanes", false},    {"patlanes.test", false},
      {"pat @lanes.test", false},  {"pat!@lanes.test", false},
      {"pat#1@lanes.test", false}, {"", false}};
  for (const auto& [address, ok] : cases)
    EXPECT_EQ(ok, IsWellFormedSupportAddress(address)) << address;
}

class SupportMailBodyTest : public ::testing::Test {
 protected:
  SupportMailBodyTest() {
    r.FirstName = "Pat";
    r.LastName = "Lee";
    r.Customer = "4711";
    r.Email = "pat@lanes.test";
    r.Questions = {"What is the nature of the problem?", "It crashes."};
    TComputerFacts f;
    f.Processor = "x86_64";
    f.Platform = "Linux";
    f.Build = "6.1";
    f.PhysicalBytes = 100;
    f.VirtualBytes = 300;
    f.Printers = {"Office"};
    f.Language = "en_US.UTF-8";
    f.Desktop = "KDE";
    f.Fonts = r.Fonts = {"Arial",        "Courier", "MS Sans Serif", "Orv Bowl",
                         "Bowling Pins", "Times",   "DejaVu Sans"};
    r.Computer = ComputerDescription(f);
  }
  static std::vector<std::string> Lines(const std::string& body) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = body.find("\r\n", from)) != std::string::npos; from = at + 2)
      lines.push_back(body.substr(from, at - from));
    lines.push_back(body.substr(from));
    return lines;
  }
  TSupportRequest r;
};

TEST_F(SupportMailBodyTest, TheQuestionToSupportListsOnlyTheRequiredFonts) {
  const TMailMessage mail = SupportMail(r, true, "help@orv.test");
  EXPECT_EQ(" UR=>4711", mail.Subject);
  EXPECT_EQ(std::vector<std::string>{"help@orv.test"}, mail.To);
  EXPECT_EQ("Pat Lee", mail.FromName);
  EXPECT_EQ("pat@lanes.test", mail.FromAddress);
  const std::vector<std::string> expected = {
      "-- Customer's support Message: ---------------------------------------------------",
      "Pat Lee     Customer Number: 4711",
      "",
      "Email:pat@lanes.test",
      "",
      "What is the nature of the problem?",
      "It crashes.",
      "",
      "Customer Information from program:",
      "[=================================================]",
      ProgramVersionText(),
      "",
      "Customer System Information:",
      "[=================================================]",
      "x86_64",
      "Linux 6.1",
      "100 Physical",
      "300 Virtual",
      "PRINTERS-------------------------",
      "Office",
      "ENVIRONMENT----------------------",
      "LANG=en_US.UTF-8",
      "XDG_CURRENT_DESKTOP=KDE",
      "FONTS[7]-----------------------",
      "Customer has the folling required fonts",
      "Arial",
      "MS Sans Serif",
      "Orv Bowl",
      "Bowling Pins"};
  EXPECT_EQ(expected, Lines(mail.Body));
}

TEST_F(SupportMailBodyTest, TheCopyListsAllFontsFourToALine) {
  const TMailMessage mail = SupportMail(r, false, "help@orv.test");
  EXPECT_EQ(" UR=>4711", mail.Subject);
  EXPECT_EQ(std::vector<std::string>{"pat@lanes.test"}, mail.To);
  EXPECT_EQ("Your Orv Software Program", mail.FromName);
  const std::vector<std::string> lines = Lines(mail.Body);
  EXPECT_EQ("-- Your support Message: ---------------------------------------------------",
            lines.front());
  const std::vector<std::string> tail(lines.end() - 3, lines.end());
  EXPECT_EQ((std::vector<std::string>{"FONTS[7]-----------------------",
                                      "Arial,Courier,MS Sans Serif,Orv Bowl",
                                      "Bowling Pins,Times,DejaVu Sans"}),
            tail);
  EXPECT_EQ(lines.end(), std::find(lines.begin(), lines.end(), ProgramVersionText()));
}

TEST_F(SupportMailBodyTest, NamedFilesAreAttachedWhenTickedAndTheHeadingSaysSo) {
  test::TempFolder dir;
  const auto file = dir.Write("league.zip", "PK");
  r.Attachments = (dir.Path() / "gone.zip").string() + "," + file.string();
  r.SendFiles = false;
  EXPECT_TRUE(SupportMail(r, true, "").Attachments.empty());
  r.SendFiles = true;
  // Every name is kept: the sending names a missing one instead of dropping it.
  const TMailMessage mail = SupportMail(r, true, "");
  EXPECT_EQ((std::vector<std::filesystem::path>{dir.Path() / "gone.zip", file}), mail.Attachments);
  EXPECT_EQ(
      "-- Customer's support Message (Note: File is attached): "
      "---------------------------------------------------",
      Lines(mail.Body).front());
}

TEST(SupportComputerTest, TheEnvironmentToldIsTheLanguageAndTheDesktopOnly) {
  setenv("LANG", "de_DE.UTF-8", 1);
  setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
  setenv("SECRET_TOKEN", "hunter2", 1);
  const std::vector<std::string> lines = ComputerDescription(LocalComputerFacts());
  const auto env = std::find(lines.begin(), lines.end(), "ENVIRONMENT----------------------");
  ASSERT_NE(lines.end(), env);
  EXPECT_EQ("LANG=de_DE.UTF-8", *(env + 1));
  EXPECT_EQ("XDG_CURRENT_DESKTOP=GNOME", *(env + 2));
  EXPECT_EQ("FONTS----------------------------", *(env + 3));
  for (const std::string& line : lines) EXPECT_EQ(std::string::npos, line.find("hunter2"));
  unsetenv("SECRET_TOKEN");
}

}  // namespace
}  // namespace nrx

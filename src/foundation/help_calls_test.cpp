#include "foundation/help_calls.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/program_globals.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class HelpTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().ProgramFolder = folder.Path();
    Program().HelpFile = folder.Path() / "help" / "help.hlp";
    Program().FaqHelpFile = folder.Path() / "help" / "faq.hlp";
  }
  // The last request as "file#topic", the file relative to the program folder.
  std::string Shown() const {
    if (help.shown.empty()) return "(nothing)";
    const THelpRequest& r = help.shown.back();
    return r.File.lexically_relative(folder.Path()).generic_string() + "#" + r.Topic;
  }
  test::TempFolder folder;
};

TEST_F(HelpTest, TopicsOpenTheCompiledHelpFileAtTheirPage) {
  folder.Write("help/help.chm");
  folder.Write("help/faq.chm");
  folder.Write("other/guide.chm");
  struct Case {
    const char* topic;
    fs::path file;
    const char* want;
  } cases[] = {
      {"hReplace_File", {}, "help/help.chm#hReplace_File.htm"},
      {"", {}, "help/help.chm#Welcome.htm"},
      {"page.htm", {}, "help/help.chm#page.htm"},
      {"Page.HTM", {}, "help/help.chm#Page.HTM"},
      {"Results_Screen", folder.Path() / "other" / "guide.hlp",
       "other/guide.chm#Results_Screen.htm"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(ShowHelpTopic(c.topic, c.file)) << c.topic;
    EXPECT_EQ(c.want, Shown()) << c.topic;
  }
  EXPECT_TRUE(ShowHelpContents());
  EXPECT_EQ("help/help.chm#", Shown());
  EXPECT_TRUE(ShowHelpFaq());
  EXPECT_EQ("help/faq.chm#", Shown());
}

TEST_F(HelpTest, HelpFolderFoundWhateverTheCaseOfItsName) {
  folder.Write("Help/Help.CHM");
  EXPECT_TRUE(ShowHelpContents());
  EXPECT_EQ("Help/Help.CHM#", Shown());
}

TEST_F(HelpTest, MissingHelpFileIsReportedAndNothingOpens) {
  EXPECT_FALSE(ShowHelpTopic("hReplace_File"));
  EXPECT_EQ("(nothing)", Shown());
  std::string path = (folder.Path() / "help" / "help.chm").string();
  ExpectMessages({"Unable to locate the help file " + path});
}

TEST_F(HelpTest, DocumentIsTheUnpackedPageWhenThereIsOne) {
  fs::path chm = folder.Write("help/help.chm");
  fs::path page = folder.Write("help/help/Welcome.htm");
  struct Case {
    const char* topic;
    fs::path want;
  } cases[] = {{"Welcome.htm", page},
               {"welcome.HTM", page},
               {"Missing.htm", chm},
               {"", chm},
               {"../help.chm", chm}};
  for (const Case& c : cases) EXPECT_EQ(c.want, HelpDocument({chm, c.topic})) << c.topic;
}

TEST_F(HelpTest, RulebookNotice) {
  ShowRulebookNotice();
  ExpectMessages(
      {"The ABC/WIBC/YABA rulebook in electronic form can be found on Bowling Headquarter's web "
       "site:\r\n       www.bowl.com"});
}

}  // namespace
}  // namespace nrx

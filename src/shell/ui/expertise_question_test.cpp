#include "shell/ui/expertise_question.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/program_globals.h"
#include "screens/menu_commands.h"
#include "settings/program_settings.h"
#include "shell/ui/shell_commands.h"
#include "support/screen_helpers.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Ctl;

class ExpertiseQuestionTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().ProgramFolder = folder.Path();
    ProgramSettings() = TProgramSettings{};
  }
  void TearDown() override {
    ProgramSettings() = TProgramSettings{};
    PortsTest::TearDown();
  }
  test::TempFolder folder;
};

std::string FileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(ExpertiseQuestionTest, AConfirmedLineBecomesTheLevelAndIsWritten) {
  struct TCase {
    const char* Name;
    const char* Line;  // clicked first, or none
    const char* Button;
    int Level;
    bool Written;
  } cases[] = {
      {"expert and Yes", "lbl3", "btnYes", 3, true},
      {"Yes without a click", nullptr, "btnYes", 2, false},
      {"novice and Cancel Entire Procedure", "lbl1", "btnAbort", 2, false},
      {"the blank fourth line and Yes", "lbl4", "btnYes", 2, false},
  };
  PutShellCommandsOnMenu();
  const TMenuCommand* command = MenuCommandAt(kPageMaintenance, 4);
  ASSERT_NE(nullptr, command);
  EXPECT_EQ("Your Experience Level", command->Caption());
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove(ProgramIniPath());
    Program().ExpertiseLevel = 2;
    bool ran = false;
    QTimer::singleShot(0, [&] {
      QWidget* d = QApplication::activeModalWidget();
      ASSERT_NE(nullptr, d);
      EXPECT_EQ(QStringLiteral("What is your level of experience?"),
                Ctl<QLabel>(d, "lblMainTitle")->text());
      EXPECT_EQ(QStringLiteral("Expert in all areas"), Ctl<QLabel>(d, "lbl3")->text());
      EXPECT_TRUE(Ctl<QLabel>(d, "lbl2")->font().underline());  // the level now
      if (c.Line) {
        QLabel* line = Ctl<QLabel>(d, c.Line);
        QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(1, line->height() / 2));
      }
      QTest::mouseClick(Ctl<QPushButton>(d, c.Button), Qt::LeftButton);
      ran = true;
    });
    EXPECT_EQ(0, command->Run());
    EXPECT_TRUE(ran);
    EXPECT_EQ(c.Level, Program().ExpertiseLevel);
    EXPECT_EQ(c.Written, std::filesystem::exists(ProgramIniPath()));
    if (c.Written) {
      EXPECT_NE(std::string::npos, FileText(ProgramIniPath()).find("How_Smart_U_R=3"));
    }
  }
}

}  // namespace
}  // namespace nrx

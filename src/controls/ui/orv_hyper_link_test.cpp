#include "controls/ui/orv_hyper_link.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "controls/link_check.h"
#include "support/scripted_file_opener.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

class OrvHyperLinkTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    form.resize(300, 100);
    label->setText("Visit our web site");
    label->setGeometry(10, 10, 150, 20);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  QPoint Inside() const { return label->rect().center(); }
  void Enter() { QTest::mouseMove(label, Inside()); }
  void Leave() { QTest::mouseMove(&form, QPoint(250, 80)); }

  test::ScriptedFileOpener opener;
  QWidget form;
  TOrvHyperLink* label = new TOrvHyperLink(&form);
};

TEST_F(OrvHyperLinkTest, AReleaseInsideOpensTheAddressWholeThroughTheDesktop) {
  const std::vector<std::string> links = {
      "https://www.example.org/league?week=3&team=\"Pins\"",
      "http://example.org",
      "mailto:secretary@example.org?subject=Standings",
  };
  for (const std::string& link : links) {
    label->SetLink(link);
    QTest::mouseClick(label, Qt::LeftButton, {}, Inside());
  }
  // The corners count as inside.
  QTest::mousePress(label, Qt::LeftButton, {}, Inside());
  QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width(), label->height()));
  EXPECT_EQ((std::vector<std::string>{links[0], links[1], links[2], links[2]}), opener.links);
  EXPECT_TRUE(opener.opened.empty());
  ExpectNoMessages();
}

TEST_F(OrvHyperLinkTest, AReleaseOutsideOpensNothing) {
  label->SetLink("https://www.example.org");
  for (const QPoint at : {QPoint(-1, 5), QPoint(label->width() + 1, 5), QPoint(5, -1),
                          QPoint(5, label->height() + 1), QPoint(200, 60)}) {
    QTest::mousePress(label, Qt::LeftButton, {}, Inside());
    QTest::mouseRelease(label, Qt::LeftButton, {}, at);
  }
  EXPECT_TRUE(opener.links.empty());
  ExpectNoMessages();
}

TEST_F(OrvHyperLinkTest, AnyOtherLinkIsRefusedWithAMessageAndNeverStarted) {
  for (const std::string link :
       {"file:///home/league/MONDAY.LGE", "/usr/bin/xterm", "C:\\WINDOWS\\notepad.exe", "notepad",
        "javascript:alert(1)", "ftp://example.org/setup.exe", "https://example.org & rm -rf ~"}) {
    label->SetLink(link);
    QTest::mouseClick(label, Qt::LeftButton, {}, Inside());
    ExpectMessages({LinkRefusedMessage(link)});
  }
  EXPECT_TRUE(opener.links.empty());
  EXPECT_TRUE(opener.opened.empty());

  // A label without a link is only a label.
  label->SetLink("");
  QTest::mouseClick(label, Qt::LeftButton, {}, Inside());
  EXPECT_TRUE(opener.links.empty());
  ExpectNoMessages();
}

TEST_F(OrvHyperLinkTest, BlueAndUnderlinedAndSelectedColourWhileTheMouseIsOver) {
  EXPECT_TRUE(label->font().underline());
  EXPECT_EQ(QColor(Qt::blue), label->TextColor());
  EXPECT_EQ(QColor(Qt::red), label->SelectedColor());
  EXPECT_EQ(Qt::PointingHandCursor, label->cursor().shape());

  label->SetSelectedColor(Qt::darkGreen);
  Enter();
  EXPECT_EQ(QColor(Qt::darkGreen), label->TextColor());
  // What changes while the mouse is over the label gives way when it leaves.
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->SetTextColor(Qt::magenta);
  Leave();
  EXPECT_EQ(QColor(Qt::blue), label->TextColor());
  EXPECT_FALSE(label->font().bold());
  EXPECT_TRUE(label->font().underline());
}

}  // namespace
}  // namespace nrx

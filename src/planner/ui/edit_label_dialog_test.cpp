#include "planner/ui/edit_label_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>

#include "support/screen_helpers.h"

namespace nrx {
namespace {

// Answers the dialog the call opens: the memo is read, given `typed` when set, and a
// button pressed.
std::string Answer(std::string labels, const char* button, const QString* typed, QString* shown,
                   int* result) {
  QTimer::singleShot(0, [=] {
    auto* dialog = qobject_cast<TDlgEditLabel*>(QApplication::activeModalWidget());
    if (!dialog) return;
    *shown = dialog->Memo1->toPlainText();
    if (typed) {
      dialog->Memo1->clear();
      const QStringList lines = typed->split('\n');
      for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(dialog->Memo1, Qt::Key_Return);
        QTest::keyClicks(dialog->Memo1, lines[i]);
      }
    }
    QTest::mouseClick(test::Ctl<QPushButton>(dialog, button), Qt::LeftButton);
  });
  *result = EditSpecialLabels(labels);
  return labels;
}

TEST(EditLabelDialogTest, LinesInLabelsOut) {
  const QString ab = "A\n\nB";
  const QString empty = "";
  const struct {
    const char* labels;
    const char* button;
    const QString* typed;
    const char* shown;
    const char* after;
    int result;
  } cases[] = {
      {"Banquet;Fees Due;", "OKBtn", nullptr, "Banquet\nFees Due", "Banquet;Fees Due;", 1},
      {"", "OKBtn", &ab, "", "A;B;", 1},
      {"Banquet;", "OKBtn", &empty, "Banquet", ";", 1},
      {"Banquet;", "CancelBtn", &ab, "Banquet", "", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.labels);
    QString shown;
    int result = 0;
    EXPECT_EQ(c.after, Answer(c.labels, c.button, c.typed, &shown, &result));
    EXPECT_EQ(QString(c.shown), shown);
    EXPECT_EQ(c.result, result);
  }
}

}  // namespace
}  // namespace nrx

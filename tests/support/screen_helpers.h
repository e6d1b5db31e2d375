// Helpers of the screen tests: reach a form's controls by the names the program gives
// them, failing with the missing name.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>

namespace nrx::test {

template <class T>
T* Ctl(QObject* form, const char* name) {
  T* w = form->findChild<T*>(QString::fromLatin1(name));
  if (!w) ADD_FAILURE() << "no control named " << name;
  return w;
}

// Types into a grid cell as the user does: open the editor, type, Enter. True once the
// editor has closed and the grid has taken the text.
inline bool TypeIntoCell(QTableWidget* t, int row, int column, const QString& text) {
  if (row < 0 || !t->item(row, column)) return false;
  t->setCurrentCell(row, column);
  t->editItem(t->item(row, column));
  // Editors closed before are hidden and deleted later; the open one is shown.
  QLineEdit* editor = nullptr;
  for (QLineEdit* e : t->viewport()->findChildren<QLineEdit*>())
    if (!e->isHidden()) editor = e;
  if (!editor) return false;
  editor->clear();
  QTest::keyClicks(editor, text);
  const QPointer<QLineEdit> open(editor);
  QTest::keyClick(editor, Qt::Key_Return);
  return QTest::qWaitFor([&] { return !open || open->isHidden(); });
}

// Types into the editor open on a table view's current cell and ends it with Enter, as
// the user does. True once the editor has closed and the view has taken the text.
inline bool TypeIntoOpenEditor(QAbstractItemView* view, const QString& text) {
  QLineEdit* editor = nullptr;
  for (QLineEdit* e : view->viewport()->findChildren<QLineEdit*>())
    if (!e->isHidden()) editor = e;
  if (!editor) return false;
  editor->selectAll();
  QTest::keyClicks(editor, text);
  const QPointer<QLineEdit> open(editor);
  QTest::keyClick(editor, Qt::Key_Return);
  return QTest::qWaitFor([&] { return !open || open->isHidden(); });
}

// Answers the file dialog the next click opens: `path` typed into its name box and taken
// with Enter; the dialog's title is noted when `title` is given.
inline void AnswerFileDialog(const std::filesystem::path& path, QString* title = nullptr) {
  QTimer::singleShot(0, [path, title] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    if (title) *title = dialog->windowTitle();
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (!name) return dialog->reject();
    name->setText(QString::fromStdString(path.string()));
    QTest::keyClick(name, Qt::Key_Return);
  });
}

}  // namespace nrx::test

// Wait for a condition, up to five seconds, then check it through GoogleTest. Qt's
// QTRY_ macros report to Qt Test, so inside a GoogleTest case they can never fail it.
#define NRX_WAIT_TRUE(cond) \
  EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(cond); }, 5000)) << #cond
#define NRX_WAIT_EQ(expected, actual)                                    \
  do {                                                                   \
    (void)QTest::qWaitFor([&] { return (expected) == (actual); }, 5000); \
    EXPECT_EQ(expected, actual);                                         \
  } while (0)

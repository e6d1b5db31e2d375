// Helpers of the screen tests: reach a form's controls by the names the program gives
// them, failing with the missing name.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QTest>

namespace nrx::test {

template <class T>
T* Ctl(QObject* form, const char* name) {
  T* w = form->findChild<T*>(QString::fromLatin1(name));
  if (!w) ADD_FAILURE() << "no control named " << name;
  return w;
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

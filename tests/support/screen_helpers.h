// Helpers of the screen tests: reach a form's controls by the names the program gives
// them, failing with the missing name.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>

namespace nrx::test {

template <class T>
T* Ctl(QObject* form, const char* name) {
  T* w = form->findChild<T*>(QString::fromLatin1(name));
  if (!w) ADD_FAILURE() << "no control named " << name;
  return w;
}

}  // namespace nrx::test

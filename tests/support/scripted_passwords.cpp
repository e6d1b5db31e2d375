#include "support/scripted_passwords.h"

#include <stdexcept>

namespace nrx::test {

TPasswordAnswer ScriptedPasswords::Ask(const TPasswordRequest& request) {
  asked_.push_back(request);
  if (answers_.empty()) {
    ADD_FAILURE() << "the password window was shown with no entry queued: \"" << request.Prompt
                  << '"';
    throw std::logic_error("no password entry queued");
  }
  TPasswordAnswer a = answers_.front();
  answers_.pop_front();
  return a;
}

void ScriptedPasswords::Reset() {
  answers_.clear();
  asked_.clear();
}

void PasswordPortsTest::SetUp() {
  PortsTest::SetUp();
  passwords.Reset();
  SetPasswordPort(&passwords);
}

void PasswordPortsTest::TearDown() {
  if (passwords.UnusedAnswers() != 0)
    ADD_FAILURE() << passwords.UnusedAnswers() << " queued password entr(y/ies) went unused";
  SetPasswordPort(nullptr);
  PortsTest::TearDown();
}

}  // namespace nrx::test

// The scripted password window: records every request and answers from a queue, so a
// test drives the password routines and asserts what the window would have shown.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/password_dialog.h"
#include "support/scripted_messages.h"

namespace nrx::test {

class ScriptedPasswords final : public PasswordPort {
 public:
  // The next window closes with OK (or Enter) and this text in the entry field.
  void Enter(std::string_view text) { answers_.push_back({kPasswordWindowOk, std::string(text)}); }
  // The next window closes with Cancel (or Esc), leaving this text in the field.
  void Cancel(std::string_view text = {}) {
    answers_.push_back({kPasswordWindowCancel, std::string(text)});
  }

  // Records the request and answers from the queue. An empty queue fails the test and
  // throws, since some callers ask again until they get an answer.
  TPasswordAnswer Ask(const TPasswordRequest& request) override;

  const std::vector<TPasswordRequest>& Asked() const { return asked_; }
  std::size_t UnusedAnswers() const { return answers_.size(); }
  void Reset();

 private:
  std::deque<TPasswordAnswer> answers_;
  std::vector<TPasswordRequest> asked_;
};

// PortsTest with the scripted password window installed; a case also fails when a
// queued entry goes unused.
class PasswordPortsTest : public PortsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  ScriptedPasswords passwords;
};

}  // namespace nrx::test

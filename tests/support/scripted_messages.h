// The scripted message port: records every message a test causes and answers
// questions from a queue, so a test asserts the exact text a user would see.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/message_dialog.h"
#include "support/scripted_sound_help.h"
#include "support/temp_folder.h"

namespace nrx::test {

class ScriptedMessages final : public MessagePort {
 public:
  // Queues the answer of the next dialog.
  void Answer(int result) { answers_.push_back(result); }

  // Records the request. Answers from the queue; with the queue empty, a dialog with a
  // default answer takes it and a one-button message takes its button, while a question
  // fails the test (answering Cancel).
  int Run(const TDialogRequest& request) override;

  // The messages shown since the last Take, which are then forgotten.
  std::vector<TDialogRequest> Take();
  const std::vector<TDialogRequest>& Shown() const { return shown_; }
  std::size_t UnusedAnswers() const { return answers_.size(); }
  void Reset();

 private:
  std::deque<int> answers_;
  std::vector<TDialogRequest> shown_;
};

// Fresh program state for each case, the scripted message, sound and help ports
// installed; a case fails when a message it did not take stays behind, or a queued
// answer goes unused. Sounds and help requests are only recorded.
class PortsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Takes the messages shown so far and expects exactly these texts, in order.
  void ExpectMessages(std::initializer_list<std::string_view> texts);
  // Takes the messages shown so far and expects none.
  void ExpectNoMessages() { ExpectMessages({}); }

  ScriptedMessages messages;
  ScriptedSounds sounds;
  ScriptedHelp help;

 private:
  // The program's own files (font sets and the like) a case writes go here, never into
  // the working folder the test programs share.
  TempFolder programFiles_;
};

// Restores the program-wide values and the United States locale values.
void ResetProgramState();

}  // namespace nrx::test

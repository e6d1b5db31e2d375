#include "support/scripted_messages.h"

#include "foundation/dialog_layout.h"
#include "foundation/file_lock_state.h"
#include "foundation/locale_values.h"
#include "foundation/program_globals.h"

namespace nrx::test {

int ScriptedMessages::Run(const TDialogRequest& request) {
  shown_.push_back(request);
  if (!answers_.empty()) {
    int a = answers_.front();
    answers_.pop_front();
    return a;
  }
  if (request.DefaultAnswer != 0) return request.DefaultAnswer;
  if (int one = SingleAnswer(DialogButtons(request.Flags, false))) return one;
  ADD_FAILURE() << "a question was asked with no answer queued: \"" << request.Message << '"';
  return kResultCancel;
}

std::vector<TDialogRequest> ScriptedMessages::Take() {
  std::vector<TDialogRequest> out;
  out.swap(shown_);
  return out;
}

void ScriptedMessages::Reset() {
  answers_.clear();
  shown_.clear();
}

void ResetProgramState() {
  Program() = TProgramGlobals{};
  FileLockState() = TFileLockState{};
  Locale() = UsLocaleValues();
}

void PortsTest::SetUp() {
  ResetProgramState();
  Program().SystemFolder = programFiles_.Path();
  Program().FontGraphicsStem = programFiles_.Path() / "nrx2k4";
  messages.Reset();
  SetMessagePort(&messages);
  SetSoundPort(&sounds);
  SetHelpPort(&help);
}

void PortsTest::TearDown() {
  for (const TDialogRequest& r : messages.Shown())
    ADD_FAILURE() << "message shown but not expected by the test: \"" << r.Message << '"';
  if (messages.UnusedAnswers() != 0)
    ADD_FAILURE() << messages.UnusedAnswers() << " queued answer(s) went unused";
  SetMessagePort(nullptr);
  SetSoundPort(nullptr);
  SetHelpPort(nullptr);
}

void PortsTest::ExpectMessages(std::initializer_list<std::string_view> texts) {
  std::vector<TDialogRequest> shown = messages.Take();
  std::vector<std::string> got;
  for (const TDialogRequest& r : shown) got.push_back(r.Message);
  std::vector<std::string> want(texts.begin(), texts.end());
  EXPECT_EQ(want, got);
}

}  // namespace nrx::test

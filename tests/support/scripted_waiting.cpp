#include "support/scripted_waiting.h"

#include <utility>

namespace nrx::test {

void ScriptedWaitWindow::Show(const TWaitingLook& look) {
  calls_.push_back({kShow, look});
  if (duringShow_) std::exchange(duringShow_, nullptr)();
}

void ScriptedWaitWindow::Hide(const TWaitingLook& look) {
  calls_.push_back({kHide, look});
}

std::vector<ScriptedWaitWindow::Call> ScriptedWaitWindow::CallKinds() const {
  std::vector<Call> kinds;
  for (const TCall& c : calls_) kinds.push_back(c.What);
  return kinds;
}

void ScriptedWaitWindow::Reset() {
  calls_.clear();
  duringShow_ = nullptr;
}

void WindowPortsTest::SetUp() {
  PortsTest::SetUp();
  ResetWaitingWindow();
  ResetStatusWindow();
  waitWindow.Reset();
  statusWindow.Reset();
  SetWaitWindowPort(&waitWindow);
  SetStatusWindowPort(&statusWindow);
}

void WindowPortsTest::TearDown() {
  SetWaitWindowPort(nullptr);
  SetStatusWindowPort(nullptr);
  ResetWaitingWindow();
  ResetStatusWindow();
  PortsTest::TearDown();
}

}  // namespace nrx::test

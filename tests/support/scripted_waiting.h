// Recorders for the wait and progress windows: each call the routines make on the
// window is kept, with what the window would show at that moment.
#pragma once

#include <functional>
#include <vector>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/wait_window.h"
#include "support/scripted_messages.h"

namespace nrx::test {

class ScriptedWaitWindow final : public WaitWindowPort {
 public:
  enum Call { kShow, kHide, kProcessMessages, kPlayClosingSound };
  struct TCall {
    Call What;
    TWaitingLook Look;  // for kShow and kHide
  };

  void Show(const TWaitingLook& look) override;
  void Hide(const TWaitingLook& look) override;
  // GCC 12 bug 109299: a short string's own buffer, misread as too small.
  NRX_GCC12_STRING_COPY_BEGIN;
  void ProcessMessages() override { calls_.push_back({kProcessMessages, {}}); }
  void PlayClosingSound() override { calls_.push_back({kPlayClosingSound, {}}); }
  NRX_GCC12_STRING_COPY_END;

  // Runs once inside the next Show, as a message handled while the window comes up.
  void DuringNextShow(std::function<void()> action) { duringShow_ = std::move(action); }

  const std::vector<TCall>& Calls() const { return calls_; }
  std::vector<Call> CallKinds() const;
  void Reset();

 private:
  std::vector<TCall> calls_;
  std::function<void()> duringShow_;
};

class ScriptedStatusWindow final : public StatusWindowPort {
 public:
  enum Call { kOpen, kRefresh, kClose };
  struct TCall {
    Call What;
    TStatusWindow Window;  // for kOpen and kRefresh
  };

  void Open(const TStatusWindow& window) override { calls_.push_back({kOpen, window}); }
  void Refresh(const TStatusWindow& window) override { calls_.push_back({kRefresh, window}); }
  void Close() override { calls_.push_back({kClose, {}}); }

  const std::vector<TCall>& Calls() const { return calls_; }
  void Reset() { calls_.clear(); }

 private:
  std::vector<TCall> calls_;
};

// PortsTest with both recorders installed and both windows as at program start.
class WindowPortsTest : public PortsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  ScriptedWaitWindow waitWindow;
  ScriptedStatusWindow statusWindow;
};

}  // namespace nrx::test

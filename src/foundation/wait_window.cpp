#include "foundation/wait_window.h"

#include <algorithm>
#include <cstdint>

#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"

namespace nrx {
namespace {

class NoWaitWindow final : public WaitWindowPort {
 public:
  void Show(const TWaitingLook&) override {}
  void Hide(const TWaitingLook&) override {}
  void ProcessMessages() override {}
  void PlayClosingSound() override {}
};

class NoStatusWindow final : public StatusWindowPort {
 public:
  void Open(const TStatusWindow&) override {}
  void Refresh(const TStatusWindow&) override {}
  void Close() override {}
};

WaitWindowPort* g_waitPort = nullptr;
StatusWindowPort* g_statusPort = nullptr;

WaitWindowPort& WaitPort() {
  static NoWaitWindow fallback;
  return g_waitPort ? *g_waitPort : fallback;
}

StatusWindowPort& StatusPort() {
  static NoStatusWindow fallback;
  return g_statusPort ? *g_statusPort : fallback;
}

struct TWaitingState {
  TWaitingLook Look;
  bool Shown = false;
  bool ShowInProgress = false;  // raised while the window is being brought up
};

struct TStatusState {
  bool Open = false;
  bool Cancelled = false;
  TStatusWindow Window;
};

TWaitingState& Waiting() {
  static TWaitingState state;
  return state;
}

TStatusState& Status() {
  static TStatusState state;
  return state;
}

void ApplyScheme(TWaitingLook& look, int scheme) {
  struct TScheme {
    int Number;
    TRgb Label, Blink;
    bool Blinking;
    TRgb Text;
  };
  static constexpr TScheme kSchemes[] = {
      {0, {255, 172, 34}, {0, 0, 255}, true, {10, 10, 210}},
      {1, {255, 0, 0}, {255, 255, 0}, true, {0, 0, 128}},
      {2, {128, 0, 0}, {0, 255, 0}, true, {0, 0, 0}},
      {4, {198, 37, 19}, {43, 207, 255}, false, {255, 255, 0}},
  };
  for (const TScheme& s : kSchemes) {
    if (s.Number != scheme) continue;
    look.LabelColor = s.Label;
    look.BlinkColor = s.Blink;
    look.Blinking = s.Blinking;
    look.TextColor = s.Text;
  }
}

void ApplyMessage(TWaitingLook& look, std::string_view message) {
  bool shown = !message.empty();
  if (shown) look.Message = std::string(message);
  look.LabelEnabled = shown;
  look.LabelVisible = shown;
  if (!shown) look.Blinking = false;
}

int Clamped(std::int64_t value, const TStatusWindow& w) {
  return static_cast<int>(std::clamp<std::int64_t>(value, w.Minimum, w.Maximum));
}

void OpenStatus(const TStatusWindow& window) {
  TStatusState& s = Status();
  if (s.Open) StatusPort().Close();
  s.Window = window;
  s.Cancelled = false;  // a cancel belongs to the window it was pressed in
  s.Open = true;
  StatusPort().Open(s.Window);
}

// Replaces the counter lines whose new text is not blank; true when one changed.
bool ApplyCounters(TStatusWindow& w, std::string_view folders, std::string_view files) {
  bool changed = false;
  if (IsNonBlank(folders)) {
    w.FoldersLine = std::string(folders);
    w.FoldersVisible = true;
    changed = true;
  }
  if (IsNonBlank(files)) {
    w.FilesLine = std::string(files);
    w.FilesVisible = true;
    changed = true;
  }
  return changed;
}

}  // namespace

void SetWaitWindowPort(WaitWindowPort* port) {
  g_waitPort = port;
}
void SetStatusWindowPort(StatusWindowPort* port) {
  g_statusPort = port;
}

void ShowWaiting(bool show, std::string_view message, int scheme) {
  if (!show) {
    HideWaitingSafe();
    return;
  }
  ApplyScheme(Waiting().Look, scheme);
  ApplyMessage(Waiting().Look, message);
  ShowWaitingGuarded();
}

void ShowWaitingMessage(bool show, std::string_view message) {
  if (!show) {
    HideWaitingSafe();
    return;
  }
  TWaitingLook& look = Waiting().Look;
  look.LabelColor = {255, 172, 34};
  look.BlinkColor = {43, 207, 255};
  look.TextColor = {10, 10, 210};
  ApplyMessage(look, message);
  ShowWaitingGuarded();
}

void ShowWaitingNotice(std::string_view message) {
  ShowWaiting(true, message, 4);
}

void ShowWaitingGuarded() {
  Waiting().ShowInProgress = true;
  ShowWaitingNow();
  Waiting().ShowInProgress = false;
}

void ShowWaitingNow() {
  // Marked first: a hide that arrives while the port brings the window up wins.
  Waiting().Shown = true;
  WaitPort().Show(Waiting().Look);
}

void HideWaiting() {
  TWaitingState& w = Waiting();
  w.Look.LabelEnabled = false;
  w.Look.Blinking = false;
  w.Look.LabelVisible = false;
  w.Shown = false;
  WaitPort().Hide(w.Look);
  if (!Program().SoundsOff) WaitPort().PlayClosingSound();
}

void HideWaitingSafe() {
  constexpr int kMaxRounds = 1000;
  for (int i = 0; i < kMaxRounds && Waiting().ShowInProgress; ++i) WaitPort().ProcessMessages();
  Waiting().ShowInProgress = false;
  HideWaiting();
}

void HideWaitingNotice() {
  HideWaiting();
}

const TWaitingLook& WaitingLook() {
  return Waiting().Look;
}
bool WaitingShown() {
  return Waiting().Shown;
}
void ResetWaitingWindow() {
  Waiting() = TWaitingState{};
}

void OpenStatusWindow(int minimum, int maximum, int position, std::string_view title) {
  TStatusWindow w;
  w.Minimum = minimum;
  w.Maximum = std::max(minimum, maximum);
  w.Position = Clamped(position, w);
  w.Title = std::string(title);
  if (!w.Title.empty()) {
    w.BevelTop = 21;
    w.GaugeTop = 24;
    w.Height = 76;
  }
  OpenStatus(w);
}

void OpenSearchStatusWindow(std::string_view foldersText, std::string_view filesText) {
  TStatusWindow w;
  w.Search = true;
  w.Height = 123;
  ApplyCounters(w, foldersText, filesText);
  OpenStatus(w);
}

void SetStatusPosition(int value) {
  TStatusState& s = Status();
  if (!s.Open) return;
  s.Window.Position = Clamped(value, s.Window);
  StatusPort().Refresh(s.Window);
}

void StepStatusPosition(int step) {
  TStatusState& s = Status();
  if (!s.Open) return;
  s.Window.Position = Clamped(std::int64_t{s.Window.Position} + step, s.Window);
  StatusPort().Refresh(s.Window);
}

void UpdateSearchStatus(std::string_view foldersText, std::string_view filesText) {
  TStatusState& s = Status();
  if (!s.Open) return;
  if (ApplyCounters(s.Window, foldersText, filesText)) StatusPort().Refresh(s.Window);
}

void CloseStatusWindow() {
  TStatusState& s = Status();
  if (!s.Open) return;
  s.Window.Position = s.Window.Maximum;
  StatusPort().Refresh(s.Window);
  s.Open = false;
  StatusPort().Close();
}

void CancelStatusWindow() {
  Status().Cancelled = true;
}
bool StatusCancelled() {
  return Status().Cancelled;
}
bool StatusWindowOpen() {
  return Status().Open;
}
void ResetStatusWindow() {
  Status() = TStatusState{};
}

}  // namespace nrx

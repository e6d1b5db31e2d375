#include "foundation/dialog_layout.h"

#include <algorithm>

#include "foundation/message_dialog.h"

namespace nrx {
namespace {

struct TChoice {
  std::uint32_t Flag;
  const char* Caption;
  int Result;
  char HotKey;
};

constexpr TChoice kAllSlot[] = {
    {kBtnAll, "ALL", kResultAll, 'A'},       {kBtnRetry, "Retry", kResultRetry, 'R'},
    {kBtnLoan, "Loan", kResultRetry, 'L'},   {kBtnSub, "Sub.", kResultRetry, 'S'},
    {kBtnSetup, "Setup", kResultRetry, 'S'},
};
constexpr TChoice kAbortSlot[] = {
    {kBtnAbort, "Abort", kResultAbort, 'A'},
    {kBtnCancel, "Cancel", kResultCancel, 'C'},
};
constexpr TChoice kNoSlot[] = {
    {kBtnNo, "NO", kResultNo, 'N'},
    {kBtnOff, "OFF", kResultNo, 'X'},
    {kBtnRats, "Rats!!!", kResultNo, 'S'},
    {kBtnBogus, "Bogus!", kResultNo, 'B'},
    {kBtnIgnore, "Ignore", kResultIgnore, 'I'},
};
constexpr TChoice kYesSlot[] = {
    {kBtnYes, "Yes", kResultYes, 'Y'},
    {kBtnOn, "ON", kResultOk, 'O'},
    {kBtnExcellent, "Excellent", kResultOk, 'E'},
    {kBtnAwesome, "Awesome", kResultOk, 'A'},
    {kBtnMove, "Move", kResultOk, 'M'},
    {kBtnAdd, "Add", kResultOk, 'A'},
    {kBtnBummer, "Bummer", kResultOk, 'B'},
    {kBtnOk, "OK", kResultOk, 'O'},
    {kBtnContinue, "Continue", kResultOk, 'C'},
    {kBtnCool, "Cool", kResultOk, 'C'},
};

template <std::size_t N>
void AddFirstMatch(std::vector<TDialogButton>& out, DialogSlot slot, std::uint32_t flags,
                   const TChoice (&choices)[N]) {
  for (const TChoice& c : choices) {
    if (flags & c.Flag) {
      out.push_back({slot, c.Caption, c.Result, c.HotKey});
      return;
    }
  }
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::vector<TDialogButton> DialogButtons(std::uint32_t flags, bool helpTopicGiven) {
  std::vector<TDialogButton> out;
  AddFirstMatch(out, DialogSlot::All, flags, kAllSlot);
  if ((flags & kBtnHelp) || helpTopicGiven) out.push_back({DialogSlot::Help, "Help", 0, 'H'});
  AddFirstMatch(out, DialogSlot::Abort, flags, kAbortSlot);
  AddFirstMatch(out, DialogSlot::No, flags, kNoSlot);
  AddFirstMatch(out, DialogSlot::Yes, flags, kYesSlot);
  if (flags & kBtnViewLog) out.push_back({DialogSlot::ViewLog, "View Log", kResultViewLog, 'V'});
  return out;
}

const TDialogButton* FindSlot(const std::vector<TDialogButton>& buttons, DialogSlot slot) {
  auto it = std::find_if(buttons.begin(), buttons.end(),
                         [slot](const TDialogButton& b) { return b.Slot == slot; });
  return it == buttons.end() ? nullptr : &*it;
}

const TDialogButton* FindHotKey(const std::vector<TDialogButton>& buttons, char key) {
  char k = Upper(key);
  auto it = std::find_if(buttons.begin(), buttons.end(),
                         [k](const TDialogButton& b) { return b.HotKey == k; });
  return it == buttons.end() ? nullptr : &*it;
}

int DialogEscapeResult(const std::vector<TDialogButton>& buttons) {
  const TDialogButton* no = FindSlot(buttons, DialogSlot::No);
  return no ? no->Result : kResultCancel;
}

int SingleAnswer(const std::vector<TDialogButton>& buttons) {
  int answer = 0;
  int count = 0;
  for (const TDialogButton& b : buttons) {
    if (b.Slot == DialogSlot::Help || b.Slot == DialogSlot::ViewLog) continue;
    answer = b.Result;
    ++count;
  }
  return count == 1 ? answer : 0;
}

std::string DialogCaption(int kind) {
  switch (kind) {
    case kKindInformation:
      return "Information...";
    case kKindWarning:
      return "Warning!";
    case kKindMajorProblem:
      return "Major Problem!";
    case kKindOops:
      return "Oops!";
    case kKindSevereProblem:
      return "Severe Problem!";
    case kKindSorry:
      return "Sorry, Charlie!";
    default:
      return "Question?";
  }
}

int DialogIconNumber(int kind, int iconSet) {
  if (kind <= 0) return 0;
  if (kind <= 6) return kind + 6 * (iconSet == 1 ? 1 : 0);
  return kind + 12;
}

bool DialogTimerOn(int kind, int defaultAnswer) {
  return defaultAnswer != 0 || kind >= 12;
}

std::string CountdownText(std::int64_t millisecondsLeft) {
  std::int64_t s = std::max<std::int64_t>(millisecondsLeft, 0) / 1000;
  std::string seconds = std::to_string(s % 60);
  if (seconds.size() < 2) seconds.insert(0, 1, '0');
  return std::to_string(s / 60) + ":" + seconds;
}

TDialogCountdown::TDialogCountdown(int seconds, int defaultAnswer, int iconNumber,
                                   std::int64_t nowMs)
    : lengthMs_(std::int64_t{std::clamp(seconds, 0, 3599)} * 1000),
      deadlineMs_(nowMs + lengthMs_),
      defaultAnswer_(defaultAnswer),
      icon_(iconNumber),
      text_(CountdownText(lengthMs_)) {}

TDialogCountdown::TTick TDialogCountdown::Tick(std::int64_t nowMs) {
  TTick t;
  if (lengthMs_ <= 0 || answered_) return t;
  std::string text = CountdownText(deadlineMs_ - nowMs);
  if (text != text_) {
    text_ = std::move(text);
    t.TextChanged = true;
  }
  // The slower work runs on every sixth tick, the first one included.
  if (ticks_++ % 6 == 0) {
    if (icon_ == 23 || icon_ == 24) {
      icon_ = icon_ == 23 ? 24 : 23;
      t.IconChanged = true;
    }
    if (defaultAnswer_ != 0 && nowMs > deadlineMs_) {
      answered_ = true;
      t.Answer = defaultAnswer_;
    }
  }
  return t;
}

void TDialogCountdown::Extend(std::int64_t nowMs) {
  deadlineMs_ = nowMs + 75 * 1000;
  text_ = CountdownText(deadlineMs_ - nowMs);
}

}  // namespace nrx

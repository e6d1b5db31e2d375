#include "controls/choice_values.h"

#include <algorithm>

#include "foundation/dialog_layout.h"

namespace nrx {

int ChoiceLine(int value) {
  if (value >= 1 && value <= 4) return value;
  if (value >= 11 && value <= 14) return value - 10;
  return 0;
}

std::int32_t ChoiceValueAfter(int result, std::int32_t startValue) {
  return result > 10 ? result - 10 : startValue;
}

int ChoicesIconNumber(int iconKind, int iconSet) {
  if (iconKind >= 7) return iconKind + 12;
  if (iconKind > 0) return iconKind + 6 * iconSet;
  return 0;
}

TChoicesCountdown::TChoicesCountdown(int seconds, int defaultResult, int iconNumber,
                                     std::int64_t nowMs)
    : lengthMs_(std::int64_t{std::clamp(seconds, 0, 3599)} * 1000),
      deadlineMs_(nowMs + lengthMs_),
      defaultResult_(defaultResult),
      icon_(iconNumber),
      text_(Shown() ? CountdownText(lengthMs_) : std::string("0:00")) {}

TChoicesCountdown::TTick TChoicesCountdown::Tick(std::int64_t nowMs, int choiceValue) {
  TTick t;
  if (!Shown() || answered_) return t;
  const std::string text = CountdownText(deadlineMs_ - nowMs);
  if (text != text_) {
    text_ = text;
    t.TextChanged = true;
  }
  // The rest runs every sixth tick.
  if (divider_ > 0) {
    --divider_;
    return t;
  }
  if (icon_ == 23 || icon_ == 24) {
    icon_ = icon_ == 23 ? 24 : 23;
    t.IconChanged = true;
  }
  if (choiceValue != 0 && nowMs >= deadlineMs_) {
    answered_ = true;
    t.Answered = true;
    t.Result = defaultResult_;
  }
  divider_ = 5;
  return t;
}

}  // namespace nrx

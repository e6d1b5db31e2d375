// The little logic of the multiple-choice dialog: which line a choice value lights,
// the value the caller gets back, the icon picture and the countdown that answers by
// itself once a choice is set.
#pragma once

#include <cstdint>
#include <string>

namespace nrx {

// Choice values: 11 to 14 once line 1 to 4 was clicked, 2 after Skip, 3 after Cancel.
inline constexpr int kChoiceSkip = 2;
inline constexpr int kChoiceCancel = 3;

// Button bits of RunChoicesDialog.
inline constexpr int kChoicesBtnYes = 1;
inline constexpr int kChoicesBtnSkip = 2;
inline constexpr int kChoicesBtnCancel = 8;

// The line (1 to 4) a value lights: 1 or 11 line 1 ... 4 or 14 line 4; else 0.
int ChoiceLine(int value);

// The caller's value after the dialog: result - 10 for a chosen line, else the value it
// started with.
std::int32_t ChoiceValueAfter(int result, std::int32_t startValue);

// The picture of an icon kind: kind + 12 from kind 7 on, kind + 6 x the icon set for
// the kinds 1 to 6, 0 for kind 0.
int ChoicesIconNumber(int iconKind, int iconSet);

// The countdown, fed every 100 ms with a clock in milliseconds.
class TChoicesCountdown {
 public:
  // `seconds` is held to 0..3599; with 0 seconds or no default result nothing counts.
  TChoicesCountdown(int seconds, int defaultResult, int iconNumber, std::int64_t nowMs);

  struct TTick {
    bool TextChanged = false;
    bool IconChanged = false;
    bool Answered = false;  // the deadline passed with a choice set: close with Result
    int Result = 0;
  };
  TTick Tick(std::int64_t nowMs, int choiceValue);

  bool Shown() const { return lengthMs_ > 0 && defaultResult_ != 0; }
  const std::string& Text() const { return text_; }
  int IconNumber() const { return icon_; }

 private:
  std::int64_t lengthMs_;
  std::int64_t deadlineMs_;
  int defaultResult_;
  int icon_;
  int divider_ = 0;
  bool answered_ = false;
  std::string text_;
};

}  // namespace nrx

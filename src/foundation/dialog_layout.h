// What the message dialog shows for a request, worked out without a screen: its
// buttons and hot keys, caption line, icon number, the Esc answer and the countdown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nrx {

// The six buttons of the dialog.
enum class DialogSlot { All, Help, Abort, No, Yes, ViewLog };

struct TDialogButton {
  DialogSlot Slot;
  std::string Caption;
  int Result;   // the answer it gives; 0 for Help, which opens help instead
  char HotKey;  // upper case
};

// The buttons a flag word gives, in the order the slots are filled (All, Help, Abort,
// No, Yes, View Log), which is also the order the hot keys are searched. In each slot
// the first flag of its list wins; `helpTopicGiven` adds the Help button too.
std::vector<TDialogButton> DialogButtons(std::uint32_t flags, bool helpTopicGiven);

// Left to right on the button panel.
inline constexpr DialogSlot kDialogDisplayOrder[] = {DialogSlot::ViewLog, DialogSlot::Help,
                                                     DialogSlot::Yes,     DialogSlot::All,
                                                     DialogSlot::No,      DialogSlot::Abort};
// Tab order; the keyboard focus starts on the first shown.
inline constexpr DialogSlot kDialogTabOrder[] = {DialogSlot::Yes,     DialogSlot::All,
                                                 DialogSlot::No,      DialogSlot::Abort,
                                                 DialogSlot::ViewLog, DialogSlot::Help};

// The button of a slot, or nullptr when the slot is hidden.
const TDialogButton* FindSlot(const std::vector<TDialogButton>& buttons, DialogSlot slot);

// The button a letter key stands for: the first entry with that hot key, case ignored;
// nullptr when none has it.
const TDialogButton* FindHotKey(const std::vector<TDialogButton>& buttons, char key);

// Esc: the answer of the No-slot button when it is shown, else Cancel.
int DialogEscapeResult(const std::vector<TDialogButton>& buttons);

// The answer of a dialog with exactly one button that ends it (Help and View Log keep
// it open); 0 when it has none or several.
int SingleAnswer(const std::vector<TDialogButton>& buttons);

// The caption line of a kind.
std::string DialogCaption(int kind);

// The picture number of a kind: 0 for kind 0, kinds 1-6 from one of two sets
// (1-6 or 7-12), kinds above 6 are kind + 12.
int DialogIconNumber(int kind, int iconSet);

// The timer runs for a countdown answer and for kinds 12 and above.
bool DialogTimerOn(int kind, int defaultAnswer);

// Time left as "n:ss": minutes without a leading zero, whole seconds; below zero is 0:00.
std::string CountdownText(std::int64_t millisecondsLeft);

// The countdown of one dialog, fed with a clock in milliseconds every 100 ms.
class TDialogCountdown {
 public:
  // `seconds` is held to 0..3599.
  TDialogCountdown(int seconds, int defaultAnswer, int iconNumber, std::int64_t nowMs);

  struct TTick {
    bool TextChanged = false;
    bool IconChanged = false;
    int Answer = 0;  // the default answer once the deadline has passed
  };
  TTick Tick(std::int64_t nowMs);

  // A click on the display: the deadline becomes now + 1:15.
  void Extend(std::int64_t nowMs);

  // The display is shown for a countdown with a default answer.
  bool Shown() const { return lengthMs_ > 0 && defaultAnswer_ != 0; }
  const std::string& Text() const { return text_; }
  int IconNumber() const { return icon_; }

 private:
  std::int64_t lengthMs_;
  std::int64_t deadlineMs_;
  int defaultAnswer_;
  int icon_;
  int ticks_ = 0;
  bool answered_ = false;
  std::string text_;
};

}  // namespace nrx

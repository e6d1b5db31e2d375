#include "foundation/password_dialog.h"

#include <utility>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_case.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"

namespace nrx {
namespace {

class FallbackPort final : public PasswordPort {
 public:
  TPasswordAnswer Ask(const TPasswordRequest&) override { return {}; }
};

PasswordPort* g_port = nullptr;

constexpr std::string_view kRefusal = "Incorrect password entered. Access denied!";
constexpr std::string_view kTryAgain = "Incorrect password entered!\r\n   Please try again.";
constexpr std::string_view kRemoveNote = "\r\n   (enter NONE to remove password)";

// Overwrites an entered password before its memory is given back.
void Wipe(std::string& text) {
  volatile char* p = text.data();
  for (std::size_t i = 0; i < text.size(); ++i) p[i] = 0;
  text.clear();
}

// What the user typed, as compared and stored: trimmed, in upper case.
std::string Entered(TPasswordAnswer& answer) {
  std::string trimmed = TrimText(answer.Text);
  std::string upper = UpperCaseText(trimmed);
  Wipe(trimmed);
  Wipe(answer.Text);
  return upper;
}

// "NONE" in any case stands for no password.
void NoneToEmpty(std::string& entry) {
  if (entry == "NONE") entry.clear();
}

std::string HintLine(std::string_view hint) {
  if (!IsNonBlank(hint)) return {};
  return "Your password hint is: " + std::string(hint);
}

struct TAskingLoop {
  std::string_view Prompt;
  int Tries = 3;
  std::size_t MaxLength = 8;
};

// Asks up to loop.Tries times; 0 after a refusal, a cancel or a blank entry, else the
// number of the accepted value that matched (the second wins when both do).
int RunAskingLoop(const TAskingLoop& loop, std::string_view password, std::string_view second,
                  std::string_view hint) {
  std::string wantFirst = UpperCaseText(password);
  std::string wantSecond = IsNonBlank(second) ? UpperCaseText(second) : std::string();
  TPasswordRequest request;
  request.Prompt = std::string(loop.Prompt);
  request.MaxLength = static_cast<int>(loop.MaxLength);
  int result = kPasswordRefused;
  for (int failed = 0;; ++failed) {
    if (failed > 0) request.HintLine = HintLine(hint);
    if (failed >= loop.Tries) {
      ShowDialogHelp(kRefusal, kKindSorry, kBtnOk, kPasswordHelpTopic);
      break;
    }
    request.Picture = failed;
    TPasswordAnswer answer = PasswordWindows().Ask(request);
    bool ok = answer.Result == kPasswordWindowOk;
    std::string entry = Entered(answer);
    if (!ok || entry.empty()) break;
    // A blank accepted value never matches, so no entry opens an unset password.
    if (IsNonBlank(wantFirst) && entry == wantFirst) result = kPasswordMatched;
    if (!wantSecond.empty() && entry == wantSecond) result = kPasswordSecondMatched;
    Wipe(entry);
    if (result != kPasswordRefused) break;
    if (failed + 1 < loop.Tries) ShowDialogHelp(kTryAgain, kKindOops, kBtnOk, kPasswordHelpTopic);
  }
  Wipe(wantFirst);
  Wipe(wantSecond);
  return result;
}

int AskPassword(std::size_t maxLength, std::string_view password, std::string_view second,
                std::string_view hint) {
  if (!IsNonBlank(password) && !IsNonBlank(second)) return kPasswordNotSet;
  // A password without a hint is still asked for; the user is told to add a hint.
  if (!IsNonBlank(hint))
    ShowDialogHelp(
        "Passwords now require a HINT. You need to re-register your password and a hint to "
        "use passwords.",
        kKindInformation, kBtnOk, kPasswordHelpTopic);
  return RunAskingLoop({"Please enter your password:", 3, maxLength}, password, second, hint);
}

// Asks for the new password twice; false when the user gives up or the two differ.
bool AskNewPassword(std::size_t maxLength, std::string& verified) {
  TPasswordRequest request;
  request.Prompt = "Please enter your NEW password:" + std::string(kRemoveNote);
  request.MaxLength = static_cast<int>(maxLength);
  TPasswordAnswer answer = PasswordWindows().Ask(request);
  bool ok = answer.Result == kPasswordWindowOk;
  std::string wanted = Entered(answer);
  if (!ok || wanted.empty()) return false;
  NoneToEmpty(wanted);

  request.Prompt = "Re-enter password for verification:" + std::string(kRemoveNote);
  constexpr int kTries = 3;
  for (int failed = 0; failed < kTries; ++failed) {
    request.Picture = failed;
    answer = PasswordWindows().Ask(request);
    ok = answer.Result == kPasswordWindowOk;
    std::string again = Entered(answer);
    if (!ok || again.empty()) break;
    NoneToEmpty(again);
    bool same = again == wanted;
    Wipe(again);
    if (same) {
      verified = std::move(wanted);
      return true;
    }
    if (failed + 1 < kTries)
      ShowDialogHelp(kTryAgain, kKindOops, kBtnOk, kPasswordHelpTopic);
    else
      ShowDialog("Incorrect! Password not changed!", kKindSorry, kBtnOk);
  }
  Wipe(wanted);
  return false;
}

std::string AskNewHint(std::string_view oldHint, std::size_t hintLength) {
  TPasswordRequest request;
  request.Prompt = "Please enter a HINT in case you forget your password:";
  request.HintLine = HintLine(oldHint);
  request.MaxLength = static_cast<int>(hintLength);
  request.Masked = false;
  for (;;) {
    // Cancel keeps the text too: the password has already changed and needs a hint.
    TPasswordAnswer answer = PasswordWindows().Ask(request);
    std::string hint = Entered(answer);
    if (hint.size() > hintLength) hint.resize(hintLength);
    if (hint.size() >= 3) return hint;
    ShowDialogHelp(
        "The HINT must be at least 3 characters long. Select something that reminds you of "
        "your password.",
        kKindInformation, kBtnOk, kPasswordHelpTopic);
  }
}

}  // namespace

void SetPasswordPort(PasswordPort* port) {
  g_port = port;
}

PasswordPort& PasswordWindows() {
  static FallbackPort fallback;
  return g_port ? *g_port : fallback;
}

int AskPassword8(std::string_view password, std::string_view second, std::string_view hint) {
  return AskPassword(8, password, second, hint);
}

int AskPassword30(std::string_view password, std::string_view second, std::string_view hint) {
  return AskPassword(30, password, second, hint);
}

int AskLeaguePassword(std::string_view password, std::string_view hint) {
  if (!IsNonBlank(password)) return kPasswordNotSet;
  return AskPassword8(password, Program().MasterPassword, hint);
}

void ChangePassword(std::string& password, std::size_t maxLength, std::string& hint,
                    std::size_t hintLength) {
  // Whoever changes a password must know it, hint or no hint.
  if (IsNonBlank(password) && RunAskingLoop({"Please enter your OLD password:", 2, maxLength},
                                            password, {}, hint) == kPasswordRefused)
    return;

  std::string fresh;
  if (!AskNewPassword(maxLength, fresh)) return;
  if (fresh.empty()) {
    Wipe(password);
    hint.clear();
    ShowExcellent("Password has been removed");
    return;
  }
  if (fresh.size() > maxLength) fresh.resize(maxLength);
  Wipe(password);
  password = std::move(fresh);
  // The new password is not shown back: the screen may be watched or captured.
  ShowExcellent("Password has been changed.");
  hint = AskNewHint(hint, hintLength);
}

}  // namespace nrx

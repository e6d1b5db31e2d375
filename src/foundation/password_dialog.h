// The password dialog: asking for a password (a few tries, the hint shown after a
// wrong one) and changing a password with its hint. Callers own the stored password
// and hint; these routines only ask and compare.
//
// Each question goes to the installed PasswordPort (the program's window, or a script
// in tests); the messages between tries go through the message dialog.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nrx {

// Results of AskPassword8 and AskPassword30.
enum PasswordResult : int {
  kPasswordRefused = 0,
  kPasswordMatched = 1,        // the password
  kPasswordSecondMatched = 2,  // the second accepted value
  kPasswordNotSet = 5,         // nothing to ask
};

// How the password window closed.
enum PasswordWindowResult : int {
  kPasswordWindowOk = 1,      // OK button or Enter
  kPasswordWindowCancel = 7,  // Cancel button or Esc
};

inline constexpr std::string_view kPasswordHelpTopic = "How_to_use_passwords";

// One showing of the password window.
struct TPasswordRequest {
  std::string Prompt;    // word-wrapped; may hold CR LF
  std::string HintLine;  // "Your password hint is: " + hint, or empty
  int Picture = 0;       // the number of failed tries so far
  int MaxLength = 8;     // of the entry field, which starts empty
  bool Masked = true;    // false for the hint entry
};

struct TPasswordAnswer {
  int Result = kPasswordWindowCancel;
  std::string Text;  // the entry field's text when the window closed
};

class PasswordPort {
 public:
  virtual ~PasswordPort() = default;
  virtual TPasswordAnswer Ask(const TPasswordRequest& request) = 0;
};

// Installs the port (not owned); nullptr restores the fallback, which answers Cancel.
void SetPasswordPort(PasswordPort* port);
PasswordPort& PasswordWindows();

// The password, or the second value when it is not blank, in any letter case.
int AskPassword8(std::string_view password, std::string_view second, std::string_view hint);
int AskPassword30(std::string_view password, std::string_view second, std::string_view hint);

// A league's password, with the program's master password as the second value; 5 when
// the league has no password.
int AskLeaguePassword(std::string_view password, std::string_view hint);

// Changes or removes the password (at most maxLength characters) and sets its hint (at
// most hintLength, at least 3 characters). Both stay as they were when the user fails
// or gives up before the new password is verified.
void ChangePassword(std::string& password, std::size_t maxLength, std::string& hint,
                    std::size_t hintLength);

}  // namespace nrx

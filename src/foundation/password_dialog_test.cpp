#include "foundation/password_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "support/scripted_passwords.h"

namespace nrx {
namespace {

const std::string kTryAgain = "Incorrect password entered!\r\n   Please try again.";
const std::string kDenied = "Incorrect password entered. Access denied!";
const std::string kNeedHint =
    "Passwords now require a HINT. You need to re-register your password and a hint to use "
    "passwords.";
const std::string kShortHint =
    "The HINT must be at least 3 characters long. Select something that reminds you of your "
    "password.";

struct TEntry {
  bool Ok;
  std::string Text;
};

struct TMsg {
  int Kind;
  std::string Text;
  bool operator==(const TMsg&) const = default;
};

void PrintTo(const TMsg& m, std::ostream* os) {
  *os << "{" << m.Kind << ", \"" << m.Text << "\"}";
}

class PasswordDialogTest : public test::PasswordPortsTest {
 protected:
  void Queue(const std::vector<TEntry>& entries) {
    for (const TEntry& e : entries) e.Ok ? passwords.Enter(e.Text) : passwords.Cancel(e.Text);
  }
  std::vector<TMsg> TakeMessages() {
    std::vector<TMsg> out;
    for (const TDialogRequest& r : messages.Take()) {
      out.push_back({r.Kind, r.Message});
      // Every wrong-password message offers the passwords help topic.
      bool wrong = r.Kind == kKindOops || r.Kind == kKindSorry;
      if (wrong && r.Message != "Incorrect! Password not changed!") {
        EXPECT_EQ(std::string(kPasswordHelpTopic), r.HelpTopic) << r.Message;
      }
    }
    return out;
  }
  std::vector<std::string> HintLines() const {
    std::vector<std::string> out;
    for (const TPasswordRequest& r : passwords.Asked()) out.push_back(r.HintLine);
    return out;
  }
};

TEST_F(PasswordDialogTest, AskingGivesTheResultMessagesAndHintLines) {
  const std::string hint = "Your password hint is: my dog";
  struct TCase {
    const char* Name;
    std::string Password, Second, Hint;
    bool DebugMode;
    std::vector<TEntry> Entries;
    int Want;
    std::vector<TMsg> Messages;
    std::vector<std::string> HintLines;
  } cases[] = {
      {"no password set", "", "", "", false, {}, kPasswordNotSet, {}, {}},
      {"wrong, wrong, right",
       "rover",
       "",
       "my dog",
       false,
       {{true, "fido"}, {true, "spot"}, {true, "rover"}},
       kPasswordMatched,
       {{kKindOops, kTryAgain}, {kKindOops, kTryAgain}},
       {"", hint, hint}},
      {"three wrong entries",
       "rover",
       "",
       "my dog",
       false,
       {{true, "a"}, {true, "b"}, {true, "c"}},
       kPasswordRefused,
       {{kKindOops, kTryAgain}, {kKindOops, kTryAgain}, {kKindSorry, kDenied}},
       {"", hint, hint}},
      {"debug mode lets no refusal through",
       "rover",
       "",
       "my dog",
       true,
       {{true, "a"}, {true, "b"}, {true, "c"}},
       kPasswordRefused,
       {{kKindOops, kTryAgain}, {kKindOops, kTryAgain}, {kKindSorry, kDenied}},
       {"", hint, hint}},
      {"letter case and blanks around the entry do not matter",
       "RoVer",
       "",
       "my dog",
       false,
       {{true, "  rOvEr "}},
       kPasswordMatched,
       {},
       {""}},
      {"the second value",
       "rover",
       "key",
       "my dog",
       false,
       {{true, "KEY"}},
       kPasswordSecondMatched,
       {},
       {""}},
      {"the second value wins when both match",
       "same",
       "SAME",
       "h",
       false,
       {{true, "same"}},
       kPasswordSecondMatched,
       {},
       {""}},
      {"cancel ends at once",
       "rover",
       "",
       "my dog",
       false,
       {{false, "rover"}},
       kPasswordRefused,
       {},
       {""}},
      {"a blank entry ends at once",
       "rover",
       "",
       "my dog",
       false,
       {{true, "   "}},
       kPasswordRefused,
       {},
       {""}},
      {"NONE does not open a password",
       "rover",
       "",
       "my dog",
       false,
       {{true, "none"}, {false, ""}},
       kPasswordRefused,
       {{kKindOops, kTryAgain}},
       {"", hint}},
      {"a blank hint still asks for the password",
       "rover",
       "",
       " ",
       false,
       {{true, "fido"}, {true, "rover"}},
       kPasswordMatched,
       {{kKindInformation, kNeedHint}, {kKindOops, kTryAgain}},
       {"", ""}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Program().DebugMode = c.DebugMode;
    passwords.Reset();
    Queue(c.Entries);
    EXPECT_EQ(c.Want, AskPassword8(c.Password, c.Second, c.Hint));
    EXPECT_EQ(c.Messages, TakeMessages());
    EXPECT_EQ(c.HintLines, HintLines());
    for (std::size_t i = 0; i < passwords.Asked().size(); ++i) {
      const TPasswordRequest& r = passwords.Asked()[i];
      EXPECT_EQ("Please enter your password:", r.Prompt);
      EXPECT_EQ(static_cast<int>(i), r.Picture);
      EXPECT_EQ(8, r.MaxLength);
      EXPECT_TRUE(r.Masked);
    }
  }
}

TEST_F(PasswordDialogTest, AskPassword30TakesLongerEntries) {
  const std::string longPassword = "a passphrase of twenty-nine c";
  passwords.Enter(longPassword);
  EXPECT_EQ(kPasswordMatched, AskPassword30(longPassword, "", "hint"));
  ASSERT_EQ(1u, passwords.Asked().size());
  EXPECT_EQ(30, passwords.Asked()[0].MaxLength);
}

TEST_F(PasswordDialogTest, LeaguePasswordAcceptsTheMasterPasswordFromTheSettings) {
  struct TCase {
    const char* Name;
    std::string Master, League, Entry;
    int Want;
    std::vector<TMsg> Messages;
  } cases[] = {
      {"master password", "tulip", "secret", "Tulip", kPasswordSecondMatched, {}},
      {"league password", "tulip", "secret", "SECRET", kPasswordMatched, {}},
      {"no master password installed",
       "",
       "secret",
       "tulip",
       kPasswordRefused,
       {{kKindOops, kTryAgain}}},
      {"league without password", "tulip", "", "", kPasswordNotSet, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Program().MasterPassword = c.Master;
    passwords.Reset();
    if (!c.Entry.empty()) passwords.Enter(c.Entry);
    if (c.Want == kPasswordRefused) passwords.Cancel();
    EXPECT_EQ(c.Want, AskLeaguePassword(c.League, "hint"));
    EXPECT_EQ(c.Messages, TakeMessages());
    if (c.Want == kPasswordNotSet) {
      EXPECT_EQ(0u, passwords.Asked().size());
    }
  }
}

TEST_F(PasswordDialogTest, ChangePassword) {
  const std::string newPrompt =
      "Please enter your NEW password:\r\n   (enter NONE to remove password)";
  const std::string verifyPrompt =
      "Re-enter password for verification:\r\n   (enter NONE to remove password)";
  const std::string oldPrompt = "Please enter your OLD password:";
  const std::string hintPrompt = "Please enter a HINT in case you forget your password:";
  struct TCase {
    const char* Name;
    std::string Password, Hint;
    std::vector<TEntry> Entries;
    std::string WantPassword, WantHint;
    std::vector<TMsg> Messages;
    std::vector<std::string> Prompts;
  } cases[] = {
      {"a first password",
       "",
       "",
       {{true, "zebra7"}, {true, " Zebra7"}, {true, "stripes"}},
       "ZEBRA7",
       "STRIPES",
       {{kKindInformation, "Password has been changed."}},
       {newPrompt, verifyPrompt, hintPrompt}},
      {"the old password refused twice",
       "OLD",
       "HINT",
       {{true, "x"}, {true, "y"}},
       "OLD",
       "HINT",
       {{kKindOops, kTryAgain}, {kKindSorry, kDenied}},
       {oldPrompt, oldPrompt}},
      {"the old password is asked for even without a hint",
       "OLD",
       "",
       {{true, "x"}, {false, ""}},
       "OLD",
       "",
       {{kKindOops, kTryAgain}},
       {oldPrompt, oldPrompt}},
      {"NONE removes the password and its hint",
       "OLD",
       "HINT",
       {{true, "old"}, {true, "NONE"}, {true, "none"}},
       "",
       "",
       {{kKindInformation, "Password has been removed"}},
       {oldPrompt, newPrompt, verifyPrompt}},
      {"cancel at the new password changes nothing",
       "OLD",
       "HINT",
       {{true, "old"}, {false, "new"}},
       "OLD",
       "HINT",
       {},
       {oldPrompt, newPrompt}},
      {"three failed verifications",
       "",
       "",
       {{true, "new"}, {true, "a"}, {true, "b"}, {true, "c"}},
       "",
       "",
       {{kKindOops, kTryAgain},
        {kKindOops, kTryAgain},
        {kKindSorry, "Incorrect! Password not changed!"}},
       {newPrompt, verifyPrompt, verifyPrompt, verifyPrompt}},
      {"a short hint is asked again; Cancel keeps the typed hint",
       "",
       "",
       {{true, "quagga"}, {true, "quagga"}, {true, "ab"}, {false, "xyz"}},
       "QUAGGA",
       "XYZ",
       {{kKindInformation, "Password has been changed."}, {kKindInformation, kShortHint}},
       {newPrompt, verifyPrompt, hintPrompt, hintPrompt}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    passwords.Reset();
    Queue(c.Entries);
    std::string password = c.Password;
    std::string hint = c.Hint;
    ChangePassword(password, 8, hint, 20);
    EXPECT_EQ(c.WantPassword, password);
    EXPECT_EQ(c.WantHint, hint);
    std::vector<TMsg> shown = TakeMessages();
    EXPECT_EQ(c.Messages, shown);
    std::vector<std::string> prompts;
    for (const TPasswordRequest& r : passwords.Asked()) prompts.push_back(r.Prompt);
    EXPECT_EQ(c.Prompts, prompts);
    // The new password is never shown back, neither in a message nor in the window.
    if (!c.WantPassword.empty() && c.WantPassword != c.Password) {
      for (const TMsg& m : shown) EXPECT_EQ(std::string::npos, m.Text.find(c.WantPassword));
      for (const TPasswordRequest& r : passwords.Asked()) {
        EXPECT_EQ(std::string::npos, r.Prompt.find(c.WantPassword));
        EXPECT_EQ(std::string::npos, r.HintLine.find(c.WantPassword));
      }
    }
  }
}

TEST_F(PasswordDialogTest, HintWindowIsUnmaskedShowsTheOldHintAndTakesTheHintLength) {
  passwords.Enter("old");
  passwords.Enter("new");
  passwords.Enter("new");
  passwords.Enter("fresh hint");
  std::string password = "OLD";
  std::string hint = "STALE";
  ChangePassword(password, 8, hint, 5);
  ExpectMessages({"Password has been changed."});
  EXPECT_EQ("FRESH", hint);  // cut to the stored field's capacity
  ASSERT_EQ(4u, passwords.Asked().size());
  const TPasswordRequest& h = passwords.Asked()[3];
  EXPECT_FALSE(h.Masked);
  EXPECT_EQ(5, h.MaxLength);
  EXPECT_EQ("Your password hint is: STALE", h.HintLine);
  EXPECT_TRUE(passwords.Asked()[1].Masked);
}

}  // namespace
}  // namespace nrx

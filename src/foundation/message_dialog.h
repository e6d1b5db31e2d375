// The one message dialog: every message, question and warning of the program.
//
// Logic calls the routines below; they hand a TDialogRequest to the installed
// MessagePort, which shows it (the program's dialog) or records it and answers from a
// script (tests). The routines return the result code of the button pressed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nrx {

// Kinds: the caption line and icon.
enum DialogKind : int {
  kKindPlainQuestion = 0,  // "Question?"
  kKindQuestion = 1,       // "Question?"
  kKindInformation = 2,    // "Information..."
  kKindWarning = 3,        // "Warning!"
  kKindMajorProblem = 4,   // "Major Problem!"
  kKindOops = 5,           // "Oops!"
  kKindSevereProblem = 6,  // "Severe Problem!"
  kKindSorry = 15,         // "Sorry, Charlie!"
  kKindTimedNotice = 18,
};

// Button flags.
enum DialogFlag : std::uint32_t {
  kBtnYes = 0x1,
  kBtnNo = 0x2,
  kBtnHelp = 0x4,
  kBtnAbort = 0x8,
  kBtnRetry = 0x10,
  kBtnCancel = 0x20,
  kBtnOk = 0x40,
  kBtnCool = 0x80,
  kBtnRats = 0x100,
  kBtnIgnore = 0x200,
  kBtnBogus = 0x400,
  kBtnExcellent = 0x800,
  kBtnAwesome = 0x1000,
  kBtnBummer = 0x2000,
  kBtnAll = 0x4000,
  kBtnContinue = 0x8000,
  kBtnViewLog = 0x10000,
  kBtnOn = 0x20000,
  kBtnOff = 0x40000,
  kBtnMove = 0x80000,
  kBtnLoan = 0x100000,
  kBtnAdd = 0x200000,
  kBtnSub = 0x400000,
  kBtnSetup = 0x800000,
};

// Result codes.
enum DialogResult : int {
  kResultNone = 0,
  kResultOk = 1,
  kResultCancel = 2,
  kResultAbort = 3,
  kResultRetry = 4,
  kResultIgnore = 5,
  kResultYes = 6,
  kResultNo = 7,
  kResultAll = 8,
  kResultViewLog = 99,
};

struct TDialogRequest {
  std::string Message;  // Windows-1252
  int Kind = kKindInformation;
  std::uint32_t Flags = kBtnOk;
  int DefaultAnswer = 0;        // answered by itself when the countdown ends; 0 none
  int Seconds = 0;              // countdown length
  std::string HelpTopic;        // as stored: at most 50 characters, empty when shorter than 2
  bool HelpTopicGiven = false;  // a topic was passed: a Help button, which opens the topic
  std::string LogFile;          // empty: no View Log button
};

class MessagePort {
 public:
  virtual ~MessagePort() = default;
  // Shows the request and returns the result code.
  virtual int Run(const TDialogRequest& request) = 0;
};

// Installs the port every message goes through (not owned); nullptr restores the
// fallback, which writes the message to standard error and answers with the default
// answer, or Cancel when there is none.
void SetMessagePort(MessagePort* port);
MessagePort& Messages();

int ShowInfo(std::string_view message);
int ShowInfoTimed(std::string_view message, int seconds);
int ShowAwesome(std::string_view message);
int ShowExcellent(std::string_view message);
int ShowMajorProblem(std::string_view message);
int ShowTimedNotice(std::string_view message, int seconds);
int ShowDialog(std::string_view message, int kind, std::uint32_t flags);
int ShowDialogIgnoreArg(std::string_view message, int kind, std::uint32_t flags, int unused);
int ShowDialogHelp(std::string_view message, int kind, std::uint32_t flags,
                   std::string_view helpTopic);
int ShowDialogLog(std::string_view message, int kind, std::uint32_t flags, std::string_view logFile,
                  std::string_view helpTopic);
int ShowDialogTimed(std::string_view message, int kind, std::uint32_t flags, int defaultAnswer,
                    int seconds);
int ShowDialogTimedHelp(std::string_view message, int kind, std::uint32_t flags, int defaultAnswer,
                        int seconds, std::string_view helpTopic);

// Ask and set HintsOn / SoundsOff; true when ON was chosen.
bool AskHintsOnOff();
bool AskSoundsOnOff();

// Draws DialogIconSet (0 or 1, even chance): at program start and on each league open.
void DrawDialogIconSet();

}  // namespace nrx

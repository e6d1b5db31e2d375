// The shuffle screen's work without widgets: what its start page shows, the run with its
// Un-Do copy, the bye choices, re-opening registration, the time estimate of the LED
// read-out, the help topics of the bracket screens and the hidden debug mode. The
// screen itself only shows what these give.
#pragma once

#include <string>

#include "brackets/bracket_shuffle.h"
#include "brackets/brackets_state.h"
#include "brackets/shuffle_screen_port.h"

namespace nrx {

// Program-wide values of the shuffle screen.
struct TShuffleSession {
  bool UndoAvailable = false;
  TRegistrationList RegistrationSnapshot;
  bool PerfectShown = false;
  int LastSeenTry = 0;
};
TShuffleSession& ShuffleSession();

// Which of the three bye lamps is lit.
enum TByeLamp : int { kLampNoByes = 0, kLampByes = 1, kLampFill = 2 };

struct TShuffleSummary {
  TByeLamp Lamp = kLampByes;
  bool FillEditable = false;
  bool ByeFillVisible = false;
  bool Assigned = false;
  bool StartEnabled = false;
  std::string StartCaption;  // empty while disabled
  std::string UndoCaption;   // empty: disabled
  std::string AdvancedCaption;
  std::string Status;  // "Registration is open" (green) or assigned (red)
  std::string Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label8a, Label12;
};

// Refills the start page from the process state; while no bowlers are assigned the
// shuffle table is built again from the state's bye choices first.
TShuffleSummary RefreshShuffleSummary();

// "Assign Bowlers to Brackets" / "Re-do Bracket Assignments". With bowlers assigned the
// user is asked first. `tries` 1 draws once (luck of the draw). 0 run; 1 declined.
int StartShuffle(bool luckOfTheDraw, bool bestRating, const TLetMessagesRun& letMessagesRun);
// The three bye lamps (kLamp...): false when the user kept the assignment.
bool ChooseByes(TByeLamp lamp);
// A fill count typed: the assignment is dropped without a question.
void ChangeFillCount(int fill);
// "Continue Registering Bowlers": false when the user kept the assignment.
bool ReOpenRegistration();
// "Un-Do Changes": the undo copy and the registrations saved with it come back.
void UndoShuffle();
// The choices of the two check boxes, in the state and both copies; a bye-fill change
// drops the assignment (after the question when assigned; false when kept).
void SetIgnoreGame2(bool on);
bool SetByeFill(bool on);

// The time estimate after a timer tick saw a new try (TimeLeft of the state, days).
void UpdateShuffleTimeLeft(double now);
// A time in days as the segment display shows it: leading zeros blanked ("   5:12",
// " 1:05:12").
std::string LedTimeText(double days);
// "hh:nn:ss".
std::string ElapsedText(double days);

// Opens the bracket help file at the topic of (screen, page).
std::string BracketHelpTopic(int screen, int page);
bool BracketHelp(int screen, int page);

// Ctrl+F12: the debug mode is on only when one of the two passwords is typed.
bool AskBracketDebugMode();

}  // namespace nrx

#include "brackets/shuffle_session.h"

#include <fmt/format.h>
#include <cmath>

#include "brackets/bracket_entrants.h"
#include "brackets/bracket_file.h"
#include "brackets/shuffle_table.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/password_dialog.h"
#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"

namespace nrx {

namespace {

using namespace bracket_state;

TBracketStateHeader& State() {
  return Brackets().Process.Header;
}

bool Assigned() {
  return State().Get(EntriesPlaced) > 0;
}

bool AskSure(std::string_view what) {
  return ShowDialog(std::string("Bowlers are assigned to this set of brackets. ") +
                        std::string(what) + " \r\n\r\nAre you SURE you want to do this?",
                    kKindQuestion, kBtnYes | kBtnNo) == kResultYes;
}

// The copies take the state, its registrations are kept for Un-Do and the assignment is
// dropped.
void DropAssignment() {
  TBracketsState& b = Brackets();
  b.Working = b.Process;
  b.Undo = b.Process;
  ShuffleSession().RegistrationSnapshot = b.Registrations;
  ShuffleSession().UndoAvailable = true;
  State().Set(EntriesPlaced, 0);
}

template <class F>
void InAllThree(F set) {
  set(Brackets().Process.Header);
  set(Brackets().Working.Header);
  set(Brackets().Undo.Header);
}

}  // namespace

TShuffleSession& ShuffleSession() {
  static TShuffleSession session;
  return session;
}

TShuffleSummary RefreshShuffleSummary() {
  TBracketStateHeader& h = State();
  TShuffleSummary s;
  s.ByeFillVisible = h.Get(Byes) > 0;
  if (Brackets().DebugMode) s.AdvancedCaption = "Advanced Options";
  if (h.Get(NoByes) != 0)
    s.Lamp = kLampNoByes;
  else if (h.Get(FillBrackets) < 1)
    s.Lamp = kLampByes;
  else
    s.Lamp = kLampFill;
  s.FillEditable = s.Lamp == kLampFill;
  if (ShuffleSession().UndoAvailable) s.UndoCaption = "Un-Do Changes";
  const bool ignoreGame2 = h.Get(IgnoreGame2) == 1;
  const bool byeFill = h.Get(ByeFill) == 1;
  if (!Assigned()) {
    BuildShuffleTable(s.Lamp == kLampNoByes, s.Lamp == kLampFill ? h.Get(FillBrackets) : 0,
                      h.Get(Week), Brackets().Process, h.Get(SetNumber));
    SetIgnoreGame2(ignoreGame2);
    h.Set(ByeFill, static_cast<std::uint8_t>(byeFill));
  }
  s.Label1 = fmt::format("{} Brackets Processed with {} BYEs", h.Get(BracketCount), h.Get(Byes));
  s.Label2 = fmt::format("{} Full brackets.", h.Get(FullBrackets));
  s.Label3 = fmt::format("{} People needed to fill next bracket", h.Get(NeededToFill));
  s.Label4 = fmt::format("{} total registrations", h.Get(EntriesTotal));
  s.Label5 = fmt::format("{} people entered brackets", h.Get(EntrantCount));
  s.Label6 = fmt::format("{} actual entries were processed.", h.Get(EntriesProcessed));
  if (h.Get(RefundsDue) > 0) s.Label7 = fmt::format("{} refunds due", h.Get(RefundsDue));
  s.Assigned = Assigned();
  if (!s.Assigned) {
    s.StartCaption = "Assign Bowlers to Brackets";
    s.Status = "Registration is open";
  } else {
    s.Status = "Bowlers have been assigned to this set of brackets";
    s.StartCaption = "Re-do Bracket Assignments";
    s.Label8a = fmt::format(
        "Greatest conflicts for a bowler: {}    Most times against same bowler in game 1: {}",
        h.Get(MostRepeats), h.Get(MostPairMeetings));
    s.Label8 = fmt::format("{} conflicts in the first game    ", h.Get(Game1Conflicts));
    if (h.Get(Game2Conflicts) > 0 && h.Get(IgnoreGame2) == 0)
      s.Label8 += fmt::format("{} theoretical conflicts in the second game", h.Get(Game2Conflicts));
    const int end = h.Get(EndReason);
    s.Label12 =
        std::string("Assigning bowlers ") +
        (end == 1   ? "was terminated by the user. "
         : end == 2 ? "unable to finish without conflicts. "
                    : "completed with no conflicts. ") +
        fmt::format("    No. tries: {}   Time {}", h.Get(TryNumber), ElapsedText(h.Get(Elapsed)));
  }
  s.StartEnabled = h.Get(BracketCount) > 0;
  if (!s.StartEnabled) s.StartCaption.clear();
  return s;
}

int StartShuffle(bool luckOfTheDraw, bool bestRating, const TLetMessagesRun& letMessagesRun) {
  TBracketsState& b = Brackets();
  TBracketStateHeader& h = b.Process.Header;
  int tries = 1000, slotOrder = 0, strategy = 0;
  bool continueRun = false;
  if (Assigned()) {
    if (!AskSure("Re-Assigning bowlers will change all of the brackets.")) return 1;
    slotOrder = 3;
    strategy = 10;
    continueRun = true;
    const int week = h.Get(Week), set = h.Get(SetNumber);
    const bool ignoreGame2 = h.Get(IgnoreGame2) == 1, byeFill = h.Get(ByeFill) == 1;
    SetShuffledFlag(week, set, false);
    SetEntriesChangedFlag(week, set, false);
    BuildRegistrationList(set, week);
    BuildShuffleTable(h.Get(NoByes) != 0, h.Get(FillBrackets), week, b.Process, set);
    SetIgnoreGame2(ignoreGame2);
    h.Set(ByeFill, static_cast<std::uint8_t>(byeFill));
    tries = 7000;
  }
  ShuffleSession().PerfectShown = false;
  ShuffleSession().LastSeenTry = 0;
  if (h.Get(Game2Conflicts) > 0 && h.Get(IgnoreGame2) == 0) tries *= 3;
  ShuffleBrackets(b.Process, luckOfTheDraw ? 1 : tries, slotOrder, bestRating, continueRun,
                  strategy, letMessagesRun);
  if (b.Undo.Header.Get(Done) != 0) {
    b.Process = b.Undo;
    if (bestRating && b.Working.Header.Get(Done) != 0) b.Process = b.Working;
  }
  ShuffleSession().RegistrationSnapshot = b.Registrations;
  RateShuffle(b.Process);
  ShuffleSession().UndoAvailable = false;
  h.Set(ShuffledBefore, h.Get(ShuffledNow));
  h.Set(ShuffledNow, std::uint8_t{1});
  h.Set(Locked, static_cast<std::uint8_t>(Assigned()));
  return 0;
}

bool ChooseByes(TByeLamp lamp) {
  if (Assigned() &&
      !AskSure(
          "Changing this will force re-assigning bowlers and will change all of the brackets."))
    return false;
  DropAssignment();
  TBracketStateHeader& h = State();
  h.Set(NoByes, static_cast<std::uint8_t>(lamp == kLampNoByes));
  if (lamp != kLampFill)
    h.Set(FillBrackets, 0);
  else if (h.Get(FillBrackets) == 0)
    h.Set(FillBrackets, h.Get(MinBracketsNeeded));
  return true;
}

void ChangeFillCount(int fill) {
  State().Set(FillBrackets, std::clamp(fill, 0, kMaxFillBrackets));
  State().Set(EntriesPlaced, 0);
}

bool ReOpenRegistration() {
  if (Assigned() && !AskSure("Re-Opening registration will change all of the brackets."))
    return false;
  DropAssignment();
  TBracketStateHeader& h = State();
  h.Set(Locked, std::uint8_t{0});
  h.Set(ShuffledBefore, std::uint8_t{0});
  h.Set(ShuffledNow, std::uint8_t{0});
  return true;
}

void UndoShuffle() {
  Brackets().Process = Brackets().Undo;
  Brackets().Registrations = ShuffleSession().RegistrationSnapshot;
  ShuffleSession().UndoAvailable = true;
}

void SetIgnoreGame2(bool on) {
  InAllThree([on](TBracketStateHeader& h) { h.Set(IgnoreGame2, static_cast<std::uint8_t>(on)); });
}

bool SetByeFill(bool on) {
  if (Assigned() &&
      !AskSure(
          "Changing this will force re-assigning bowlers and will change all of the brackets."))
    return false;
  InAllThree([on](TBracketStateHeader& h) {
    h.Set(ByeFill, static_cast<std::uint8_t>(on));
    h.Set(EntriesPlaced, 0);
  });
  return true;
}

void UpdateShuffleTimeLeft(double now) {
  TBracketStateHeader& h = State();
  const int tryNumber = h.Get(TryNumber);
  if (tryNumber < 1) return;
  const double elapsed = now - h.Get(ShuffledAt);
  const double left = h.Get(Tries) - tryNumber;
  const double before = h.Get(TimeLeft);
  h.Set(Elapsed, elapsed);
  h.Set(TimeLeft,
        before == 0 ? left * elapsed / tryNumber : (elapsed / tryNumber * left + 3 * before) / 4);
}

std::string ElapsedText(double days) {
  if (!(days > 0)) days = 0;
  const long long seconds = std::llround(std::min(days, 1.0e6) * 86400.0);
  return fmt::format("{:02d}:{:02d}:{:02d}", seconds / 3600 % 100, seconds / 60 % 60, seconds % 60);
}

std::string LedTimeText(double days) {
  std::string t = ElapsedText(days);
  int blanks = 0;
  if (t.rfind("00:0", 0) == 0) {
    t.replace(0, 4, "    ");
    blanks = 4;
  } else if (t.rfind("00:", 0) == 0) {
    t.replace(0, 3, "   ");
    blanks = 3;
  } else if (t[0] == '0') {
    t[0] = ' ';
    blanks = 1;
  }
  if (blanks > 1) t.erase(0, 1);
  return t;
}

std::string BracketHelpTopic(int screen, int page) {
  switch (screen) {
    case 1:
      return page == 1   ? "Designating_Bracket_Options"
             : page == 2 ? "Bracket_financial_setup"
                         : "Bracket_Setup";
    case 2:
      switch (page) {
        case 1:
          return "Graphic_View";
        case 3:
          return "Opponent_View";
        case 4:
          return "Payout_display";
        case 5:
          return "Bracket_Reports";
        default:
          return "Welcome";
      }
    case 3:
      return "Bracket_Registration";
    case 4:
      return "Shuffle_Brackets";
    default:
      return {};
  }
}

bool BracketHelp(int screen, int page) {
  const std::string topic = BracketHelpTopic(screen, page);
  if (topic.empty()) return false;
  return ShowHelpTopic(topic, Program().BracketHelpFile);
}

bool AskBracketDebugMode() {
  const TProgramGlobals& g = Program();
  // "Nothing to ask" (no password installed) is no match.
  const int r = AskPassword30(g.BracketDebugPassword, g.BracketDebugPassword2, "secret");
  Brackets().DebugMode = r == kPasswordMatched || r == kPasswordSecondMatched;
  return Brackets().DebugMode;
}

}  // namespace nrx

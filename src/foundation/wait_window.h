// The wait window (one blinking message while file work runs) and the progress window
// (a gauge, or two counter lines for a file search, with a Cancel button). Neither
// blocks the caller, who updates and closes them.
//
// The routines keep the windows' state here and hand it to the installed ports (the
// program's windows, or a recorder in tests).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nrx {

struct TRgb {
  std::uint8_t R = 0, G = 0, B = 0;
  bool operator==(const TRgb&) const = default;
};

// What the wait window shows.
struct TWaitingLook {
  std::string Message = "One moment please.......\r\n* Accessing Data *";
  TRgb LabelColor{255, 172, 34};
  TRgb BlinkColor{0, 0, 255};
  TRgb TextColor{10, 10, 210};
  bool Blinking = true;
  bool LabelEnabled = true;
  bool LabelVisible = true;
};

class WaitWindowPort {
 public:
  virtual ~WaitWindowPort() = default;
  // Shows the window with the hourglass cursor; returns once it is on screen and the
  // pending window messages have been processed once more.
  virtual void Show(const TWaitingLook& look) = 0;
  // Hides the window and restores the normal cursor; returns once it is gone.
  virtual void Hide(const TWaitingLook& look) = 0;
  // One round of pending window messages.
  virtual void ProcessMessages() = 0;
  virtual void PlayClosingSound() = 0;
};

// What the progress window shows. Tops and height are in units of 1/96 inch.
struct TStatusWindow {
  bool Search = false;  // the two counter lines instead of the gauge
  std::string Title;    // the title line; empty for none
  int Minimum = 0;
  int Maximum = 100;
  int Position = 0;
  std::string FoldersLine = "Folders Searched: xxx";
  std::string FilesLine = "Files Found: xxx";
  bool FoldersVisible = false;
  bool FilesVisible = false;
  int BevelTop = 7;
  int GaugeTop = 10;
  int Height = 63;
};

class StatusWindowPort {
 public:
  virtual ~StatusWindowPort() = default;
  virtual void Open(const TStatusWindow& window) = 0;     // creates and shows it
  virtual void Refresh(const TStatusWindow& window) = 0;  // shows the new values
  virtual void Close() = 0;                               // frees it
};

// Install the ports (not owned); nullptr restores the fallbacks, which show nothing.
void SetWaitWindowPort(WaitWindowPort* port);
void SetStatusWindowPort(StatusWindowPort* port);

// Colour schemes 0, 1, 2 and 4; any other number keeps the colours.
void ShowWaiting(bool show, std::string_view message, int scheme);
void ShowWaitingMessage(bool show, std::string_view message);
void ShowWaitingNotice(std::string_view message);
void ShowWaitingGuarded();
void ShowWaitingNow();
void HideWaiting();
// Lets a show that is still coming up finish (at most 1000 message rounds) first.
void HideWaitingSafe();
void HideWaitingNotice();
const TWaitingLook& WaitingLook();
bool WaitingShown();
// Back to the look and state of program start (tests).
void ResetWaitingWindow();

void OpenStatusWindow(int minimum, int maximum, int position, std::string_view title = {});
void OpenSearchStatusWindow(std::string_view foldersText, std::string_view filesText);
void SetStatusPosition(int value);
void StepStatusPosition(int step);
void UpdateSearchStatus(std::string_view foldersText, std::string_view filesText);
void CloseStatusWindow();
// The Cancel button: raises the flag a searching caller polls.
void CancelStatusWindow();
bool StatusCancelled();
bool StatusWindowOpen();
void ResetStatusWindow();

}  // namespace nrx

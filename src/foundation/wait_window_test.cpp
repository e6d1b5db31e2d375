#include "foundation/wait_window.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "foundation/program_globals.h"
#include "support/scripted_waiting.h"

namespace nrx {

void PrintTo(const TRgb& c, std::ostream* os) {
  *os << "(" << int{c.R} << ", " << int{c.G} << ", " << int{c.B} << ")";
}

namespace {

using Wait = test::ScriptedWaitWindow;
using Status = test::ScriptedStatusWindow;

class WaitWindowTest : public test::WindowPortsTest {};

TEST_F(WaitWindowTest, ColourSchemes) {
  struct TCase {
    int Scheme;
    TRgb Label, Blink;
    bool Blinking;
    TRgb Text;
  } cases[] = {
      {0, {255, 172, 34}, {0, 0, 255}, true, {10, 10, 210}},
      {1, {255, 0, 0}, {255, 255, 0}, true, {0, 0, 128}},
      {2, {128, 0, 0}, {0, 255, 0}, true, {0, 0, 0}},
      {4, {198, 37, 19}, {43, 207, 255}, false, {255, 255, 0}},
      // Any other scheme keeps what the last one set (here scheme 4).
      {3, {198, 37, 19}, {43, 207, 255}, false, {255, 255, 0}},
      {-1, {198, 37, 19}, {43, 207, 255}, false, {255, 255, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Scheme);
    ShowWaiting(true, "Reading the league", c.Scheme);
    const TWaitingLook& look = waitWindow.Calls().back().Look;
    EXPECT_EQ(Wait::kShow, waitWindow.Calls().back().What);
    EXPECT_EQ(c.Label, look.LabelColor);
    EXPECT_EQ(c.Blink, look.BlinkColor);
    EXPECT_EQ(c.Blinking, look.Blinking);
    EXPECT_EQ(c.Text, look.TextColor);
    EXPECT_EQ("Reading the league", look.Message);
    EXPECT_TRUE(look.LabelVisible);
    EXPECT_TRUE(look.LabelEnabled);
  }
}

TEST_F(WaitWindowTest, EmptyMessageShowsTheWindowWithoutItsLabel) {
  ShowWaiting(true, "", 1);
  ASSERT_EQ(std::vector<Wait::Call>{Wait::kShow}, waitWindow.CallKinds());
  const TWaitingLook& look = waitWindow.Calls()[0].Look;
  EXPECT_FALSE(look.LabelVisible);
  EXPECT_FALSE(look.LabelEnabled);
  EXPECT_FALSE(look.Blinking);
  EXPECT_TRUE(WaitingShown());
}

TEST_F(WaitWindowTest, ShowWaitingMessageSetsItsColoursAndKeepsBlinking) {
  ShowWaitingNotice("Saving");  // scheme 4: blinking off
  ShowWaitingMessage(true, "Copying");
  const TWaitingLook& look = waitWindow.Calls().back().Look;
  EXPECT_EQ((TRgb{255, 172, 34}), look.LabelColor);
  EXPECT_EQ((TRgb{43, 207, 255}), look.BlinkColor);
  EXPECT_EQ((TRgb{10, 10, 210}), look.TextColor);
  EXPECT_FALSE(look.Blinking);
  EXPECT_EQ("Copying", look.Message);
}

TEST_F(WaitWindowTest, HidePlaysTheClosingSoundUnlessSoundsAreOff) {
  struct TCase {
    bool SoundsOff;
    std::vector<Wait::Call> Calls;
  } cases[] = {
      {false, {Wait::kShow, Wait::kHide, Wait::kPlayClosingSound}},
      {true, {Wait::kShow, Wait::kHide}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.SoundsOff ? "sounds off" : "sounds on");
    Program().SoundsOff = c.SoundsOff;
    waitWindow.Reset();
    ShowWaiting(true, "Busy", 0);
    ShowWaiting(false, "", 0);
    EXPECT_EQ(c.Calls, waitWindow.CallKinds());
    const TWaitingLook& hidden = waitWindow.Calls()[1].Look;
    EXPECT_FALSE(hidden.LabelVisible);
    EXPECT_FALSE(hidden.Blinking);
    EXPECT_FALSE(WaitingShown());
  }
}

TEST_F(WaitWindowTest, HideWhileTheWindowComesUpWaitsAtMost1000Rounds) {
  waitWindow.DuringNextShow([] { ShowWaiting(false, "", 0); });
  ShowWaitingNotice("Busy");
  std::vector<Wait::Call> want{Wait::kShow};
  want.insert(want.end(), 1000, Wait::kProcessMessages);
  want.push_back(Wait::kHide);
  want.push_back(Wait::kPlayClosingSound);
  EXPECT_EQ(want, waitWindow.CallKinds());
  EXPECT_FALSE(WaitingShown());

  // With no show under way the hide does not wait.
  waitWindow.Reset();
  HideWaitingSafe();
  EXPECT_EQ((std::vector<Wait::Call>{Wait::kHide, Wait::kPlayClosingSound}),
            waitWindow.CallKinds());
}

class StatusWindowTest : public test::WindowPortsTest {
 protected:
  const TStatusWindow& Last() const { return statusWindow.Calls().back().Window; }
};

TEST_F(StatusWindowTest, PositionStaysWithinTheGauge) {
  struct TCase {
    const char* Name;
    void (*Move)(int);
    int Value;
    int Want;
  } cases[] = {
      {"set below the minimum", SetStatusPosition, 5, 10},
      {"set above the maximum", SetStatusPosition, 25, 20},
      {"set inside", SetStatusPosition, 12, 12},
      {"step inside", StepStatusPosition, 3, 18},
      {"step past the maximum", StepStatusPosition, 100, 20},
      {"step below the minimum", StepStatusPosition, -100, 10},
      {"step of the largest integer", StepStatusPosition, INT_MAX, 20},
      {"step of the smallest integer", StepStatusPosition, INT_MIN, 10},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    OpenStatusWindow(10, 20, 15);
    c.Move(c.Value);
    EXPECT_EQ(Status::kRefresh, statusWindow.Calls().back().What);
    EXPECT_EQ(c.Want, Last().Position);
  }
}

TEST_F(StatusWindowTest, LayoutOfTheGaugeAndSearchWindows) {
  struct TCase {
    const char* Name;
    void (*Open)();
    bool Search;
    int BevelTop, GaugeTop, Height;
  } cases[] = {
      {"no title", [] { OpenStatusWindow(0, 10, 0); }, false, 7, 10, 63},
      {"with a title", [] { OpenStatusWindow(0, 10, 0, "Reading bowlers"); }, false, 21, 24, 76},
      {"search", [] { OpenSearchStatusWindow("", ""); }, true, 7, 10, 123},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Open();
    EXPECT_EQ(Status::kOpen, statusWindow.Calls().back().What);
    EXPECT_EQ(c.Search, Last().Search);
    if (!c.Search) {
      EXPECT_EQ(c.BevelTop, Last().BevelTop);
      EXPECT_EQ(c.GaugeTop, Last().GaugeTop);
    }
    EXPECT_EQ(c.Height, Last().Height);
  }
}

TEST_F(StatusWindowTest, SearchCountersAndCancel) {
  OpenSearchStatusWindow("Folders Searched: 1", "");
  EXPECT_EQ("Folders Searched: 1", Last().FoldersLine);
  EXPECT_TRUE(Last().FoldersVisible);
  EXPECT_FALSE(Last().FilesVisible);

  UpdateSearchStatus("  ", "Files Found: 7");
  EXPECT_EQ(Status::kRefresh, statusWindow.Calls().back().What);
  EXPECT_EQ("Folders Searched: 1", Last().FoldersLine);
  EXPECT_EQ("Files Found: 7", Last().FilesLine);
  EXPECT_TRUE(Last().FilesVisible);

  std::size_t calls = statusWindow.Calls().size();
  UpdateSearchStatus("", "");  // nothing new: no refresh
  EXPECT_EQ(calls, statusWindow.Calls().size());

  CancelStatusWindow();
  EXPECT_TRUE(StatusCancelled());
  OpenSearchStatusWindow("", "");  // a new search starts uncancelled
  EXPECT_FALSE(StatusCancelled());
}

TEST_F(StatusWindowTest, CloseFillsTheGaugeAndLaterCallsDoNothing) {
  OpenStatusWindow(0, 40, 3);
  CloseStatusWindow();
  ASSERT_EQ(3u, statusWindow.Calls().size());
  EXPECT_EQ(Status::kRefresh, statusWindow.Calls()[1].What);
  EXPECT_EQ(40, statusWindow.Calls()[1].Window.Position);
  EXPECT_EQ(Status::kClose, statusWindow.Calls()[2].What);
  EXPECT_FALSE(StatusWindowOpen());

  SetStatusPosition(5);
  StepStatusPosition(1);
  UpdateSearchStatus("Folders Searched: 2", "Files Found: 2");
  CloseStatusWindow();
  EXPECT_EQ(3u, statusWindow.Calls().size());
}

}  // namespace
}  // namespace nrx

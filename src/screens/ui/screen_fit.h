// Every window fits the screen it opens on: no larger than the screen's available area
// less the frame the window manager puts round it, inside that area, and at the size
// the user left it at. Content laid out larger than a small screen scrolls, or its rows
// of buttons wrap, keeping every control in its order.
#pragma once

#include <QScrollArea>
#include <QSize>
#include <vector>

class QBoxLayout;
class QRect;
class QWidget;

namespace nrx {

// The area the window's own rectangle (without its frame) may take: the available area
// of the screen it opens on (its owner's, or the primary screen), less its frame. Before
// a window manager has framed the window, a usual title bar and border are allowed for.
QRect WindowRoom(const QWidget* window);

// Sizes and places a top-level window as it is about to be shown: a window the user may
// resize opens at the size it was closed at last (kept by window name while the program
// runs) or else at its own size; the size is cut to the room and the window moved
// inside it. A window of fixed size keeps its size. TScreenForm calls this on every show.
void FitWindowToScreen(QWidget* window);
// Its two halves: the size, before a dialog centres itself; the place, after.
void SizeWindowForScreen(QWidget* window);
void KeepWindowOnScreen(QWidget* window);
// From now on the window keeps the size it has (and the user gives it) whatever its
// content does: content that needs more room than the window has scrolls, or makes do.
// TScreenForm calls this once it is first shown.
void StopGrowingWithContent(QWidget* window);
// For a screen that changes its own arrangement on purpose (a compact mode): the window
// takes the size of its new content, within the room, and keeps it from then on.
void RefitWindow(QWidget* window);

// The screens' font: the sans-serif face installed with the program's report fonts
// ("Liberation Sans"), so that every computer lays the screens out with the same face,
// at the size the desktop gives or at `pointSize`. Left as it is where the face is
// missing. The program calls it at start; the window-fit tests measure with it.
void UseShippedScreenFont(int pointSize = 0);

// Where a window opens when its screen says so (otherwise a dialog centres itself on its
// owner): centred on the screen, or at the screen's top left. Applied by the next show.
enum class TOpeningPlace { ScreenCentre, TopLeft };
void SetOpeningPlace(QWidget* window, TOpeningPlace place);
// Keeps the size of a resizable window being closed for its next opening.
void RememberWindowSize(const QWidget* window);
// Forgets every kept size (for a fresh start, as in the tests).
void ForgetWindowSizes();

// A frameless scroll area holding `content`. Its size hint is the content's, so that on a
// screen with room the window opens showing all of it; its minimum is small, so that the
// window holding it can be smaller than the content and never grows when the content
// does. Put it in the layout where the content would go.
class TScrollPanel : public QScrollArea {
  Q_OBJECT

 public:
  explicit TScrollPanel(QWidget* content, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
};

// Lays `controls` out in their order, left to right, in as few rows as keep each row
// within `width` pixels (0: the width of the room of the screen the parent opens on).
// A null entry is a stretch. Returns the rows, for the caller's layout.
QBoxLayout* WrappedRows(const std::vector<QWidget*>& controls, const QWidget* parent,
                        int width = 0);

}  // namespace nrx

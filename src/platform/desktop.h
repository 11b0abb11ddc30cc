// What the logic needs from the desktop: finding and snapshotting windows, mouse output, sleeping.
// The Win32 layer implements these; tests implement them with doubles.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/byte_string.h"
#include "platform/clock.h"

namespace autoplayer {

// A top-level window handle. Windows guarantees handles fit in 32 bits; 0 means no window and,
// for a snapshot, the whole primary screen.
using WindowHandle = std::int32_t;

// A rectangle in screen pixels: a screen, all monitors together, or a window's outer rectangle.
// Left and top lie inside it, right and bottom just outside.
struct ScreenRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool operator==(const ScreenRect&) const = default;
};

// A window's outer rectangle in screen pixels, as GetWindowRect fills it; the game window's is
// the program's gameRect.
using GameRect = ScreenRect;

// A point on the screen, in pixels of some coordinate space.
struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// Screen coordinates belong to a coordinate space, named by a window: on a scaled display a
// window that is not aware of the scaling sees a scaled desktop, in which its rectangle, its own
// pictures and the points it is clicked at agree. 0 is the program's own space.
using CoordinateSpace = WindowHandle;

class Desktop {
 public:
  virtual ~Desktop() = default;
  // The top-level window whose title is exactly `title` (UTF-8), ignoring the class; 0 if none.
  virtual WindowHandle findWindow(const std::string& title) = 0;
  // Fills `rect` with the window's outer rectangle in its own coordinate space; false (rect
  // untouched) when there is no window.
  virtual bool windowRect(WindowHandle window, GameRect& rect) = 0;
  virtual bool isMinimised(WindowHandle window) = 0;
  // Whether the window's process runs at a higher integrity level than this program (an
  // elevated game beside a normal auto-player): the system then drops our synthetic input to it.
  virtual bool runsElevated(WindowHandle window) = 0;
  // The whole window, frame and title bar included, in its own coordinate space, or the primary
  // screen for 0, as a 24-bit bottom-up BMP file image at its own size; empty when the snapshot
  // cannot be taken.
  virtual ByteString snapshot(WindowHandle window) = 0;
  // The width x height pixels at (left, top) of what snapshot(window) shows, the same bytes a
  // whole snapshot holds there, as a BMP file image of that size; empty when the snapshot cannot
  // be taken. Cheap where a whole snapshot is not: for looking at a few cells.
  virtual ByteString snapshotArea(WindowHandle window, int left, int top, int width,
                                  int height) = 0;
  // The top-level window a click at (x, y) of the given space would reach (the root of the
  // window under the point); 0 for none.
  virtual WindowHandle windowAt(CoordinateSpace space, int x, int y) = 0;
  // The visible top-level windows, topmost first, with their rectangles in the given space: one
  // call where windowAt would take one per point.
  struct ShownWindow {
    WindowHandle window = 0;
    ScreenRect rect;
  };
  virtual std::vector<ShownWindow> shownWindows(CoordinateSpace space) = 0;
  // Whether the window belongs to this program.
  virtual bool isOwnWindow(WindowHandle window) = 0;
  // The primary screen's rectangle, (0, 0) to its width and height: a snapshot of 0.
  virtual ScreenRect screenRect() = 0;
  // All monitors together, in the given space; monitors left of or above the primary one have
  // negative coordinates.
  virtual ScreenRect virtualScreenRect(CoordinateSpace space) = 0;
};

class Mouse {
 public:
  virtual ~Mouse() = default;
  // Puts the cursor at the absolute point (x, y) of the given space and clicks the left button
  // there, down then up with nothing between them; the cursor stays there. `desk` is all
  // monitors in that space (virtualScreenRect, which changes only with the display, so the
  // caller keeps it): a point outside it is not clicked, and the cursor is not moved. False
  // when the click was not sent whole: a point off the monitors, or fewer input events taken
  // by the system than given (a secure desktop, input blocked by another program).
  virtual bool leftClick(CoordinateSpace space, const ScreenRect& desk, int x, int y) = 0;
  // Where the cursor is now, in the given space: the same space as the points leftClick takes,
  // so that a click's point reads back as where it left the cursor. Nothing when it cannot be
  // read (another desktop in front, such as a secure one).
  virtual std::optional<ScreenPoint> cursorPosition(CoordinateSpace space) = 0;
};

class Sleeper {
 public:
  virtual ~Sleeper() = default;
  // Blocks the calling thread; no window messages are handled meanwhile.
  virtual void sleep(int milliseconds) = 0;
};

struct Platform {
  Desktop& desktop;
  Mouse& mouse;
  Sleeper& sleeper;
  Clock& clock;
};

}  // namespace autoplayer

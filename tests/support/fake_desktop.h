// Test doubles for the desktop: a fake set of windows with pixels, and a recording mouse/sleeper.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace autoplayer::testing {

// What a test saw happen at the desktop, in order.
struct DesktopEvent {
  enum Kind { kClick, kSleep } kind;
  int x = 0;  // for kSleep: the milliseconds
  int y = 0;
  CoordinateSpace space = 0;  // the window whose coordinates x and y are in
  bool operator==(const DesktopEvent&) const = default;
};

using PixelSource = std::function<std::uint32_t(int x, int y)>;  // window-relative, 0x00BBGGRR

struct FakeWindow {
  WindowHandle handle = 0;
  std::string title;
  GameRect rect;
  bool minimised = false;
  PixelSource pixels;  // null: black
  bool snapshotFails = false;
  bool elevated = false;  // runs at a higher integrity level than the auto-player
  bool own = false;       // one of the auto-player's own windows
};

inline FakeWindow titledWindow(std::string title, GameRect rect, PixelSource pixels = {}) {
  FakeWindow window;
  window.title = std::move(title);
  window.rect = rect;
  window.pixels = std::move(pixels);
  return window;
}

// Its clock moves only when something sleeps. Windows lie on top of those added before them.
class FakeDesktop : public Desktop, public Mouse, public Sleeper, public Clock {
 public:
  FakeDesktop() : platform{*this, *this, *this, *this} {}

  // Adds the window on top of the others.
  WindowHandle addWindow(FakeWindow window);
  FakeWindow* window(WindowHandle handle);
  void removeWindow(WindowHandle handle);

  WindowHandle findWindow(const std::string& title) override;
  bool windowRect(WindowHandle window, GameRect& rect) override;
  bool isMinimised(WindowHandle window) override;
  bool runsElevated(WindowHandle window) override;
  ByteString snapshot(WindowHandle window) override;
  ByteString snapshotArea(WindowHandle window, int left, int top, int width, int height) override;
  // The topmost window that is not minimised and whose rectangle holds the point.
  WindowHandle windowAt(CoordinateSpace space, int x, int y) override;
  std::vector<ShownWindow> shownWindows(CoordinateSpace space) override;
  bool isOwnWindow(WindowHandle window) override;
  ScreenRect screenRect() override { return screen; }
  ScreenRect virtualScreenRect(CoordinateSpace) override { return monitors; }

  // Records the click when the point is on a monitor of `desk` and input is not refused, as the
  // real mouse sends it. A point on a monitor takes the cursor there, refused or not, as the
  // real mouse puts the cursor there before it sends the click.
  bool leftClick(CoordinateSpace space, const ScreenRect& desk, int x, int y) override;
  std::optional<ScreenPoint> cursorPosition(CoordinateSpace) override {
    if (cursorUnreadable) return std::nullopt;
    return cursor;
  }
  void sleep(int ms) override {
    events.push_back({DesktopEvent::kSleep, ms, 0});
    now += ms;
    if (duringSleep) duringSleep();
  }
  std::int64_t milliseconds() override { return now; }

  // The screen points that were clicked, in order.
  std::vector<std::pair<int, int>> clicks() const;

  ScreenRect screen{0, 0, 1280, 1024};  // the primary monitor
  ScreenRect monitors = screen;         // all of them
  PixelSource screenPixels;             // null: black
  std::vector<DesktopEvent> events;
  int snapshots = 0;
  int areaSnapshots = 0;
  int lookups = 0;           // findWindow calls
  int pointLookups = 0;      // windowAt calls
  bool refuseInput = false;  // the system takes no click (a secure desktop in front)
  // The cursor, in every space alike: clicks put it at their points, and a test moves it as the
  // user's hand would.
  ScreenPoint cursor{640, 512};
  bool cursorUnreadable = false;  // another desktop has the input
  // Runs in each sleep: a window can come up in the pause between two clicks.
  std::function<void()> duringSleep;
  // Runs before each snapshot, whole or in part: a window can bring its picture up to date.
  std::function<void()> beforeSnapshot;
  // Gets each click that was sent, after it is recorded: a window can act on it.
  std::function<void(int x, int y)> onClick;
  std::int64_t now = 0;
  Platform platform;

 private:
  std::vector<FakeWindow> windows_;
  WindowHandle nextHandle_ = 0x10010;
};

// A BMP file image of a w x h picture, 24 bits, bottom-up, from a pixel source.
ByteString makeBmp(int width, int height, const PixelSource& pixels);

}  // namespace autoplayer::testing

// The desktop, mouse and sleep of the real Windows session.
#pragma once

#include "platform/desktop.h"
#include "platform/integrity_level.h"
#include "win32/capture_surface.h"

namespace autoplayer::win32 {

// Serves window queries, snapshots, clicks and sleeping from one object. Window 0 means the screen
// in the snapshot calls, but makes windowRect, isMinimised, runsElevated and isOwnWindow answer
// false. Calls given a CoordinateSpace work in that window's DPI awareness, so points and
// rectangles passed between them must share one space.
class Win32Desktop : public Desktop, public Mouse, public Sleeper {
 public:
  WindowHandle findWindow(const std::string& title) override;
  bool windowRect(WindowHandle window, GameRect& rect) override;
  bool isMinimised(WindowHandle window) override;
  bool runsElevated(WindowHandle window) override;
  ByteString snapshot(WindowHandle window) override;
  ByteString snapshotArea(WindowHandle window, int left, int top, int width, int height) override;
  WindowHandle windowAt(CoordinateSpace space, int x, int y) override;
  std::vector<ShownWindow> shownWindows(CoordinateSpace space) override;
  bool isOwnWindow(WindowHandle window) override;
  ScreenRect screenRect() override;
  ScreenRect virtualScreenRect(CoordinateSpace space) override;

  // SendInput gets the point as a fraction of desk, so desk must be virtualScreenRect of the same
  // space.
  bool leftClick(CoordinateSpace space, const ScreenRect& desk, int x, int y) override;
  std::optional<ScreenPoint> cursorPosition(CoordinateSpace space) override;

  void sleep(int milliseconds) override;

  Platform platform() { return Platform{*this, *this, *this, clock_}; }

 private:
  SteadyClock clock_;
  OwnIntegrityLevel ownIntegrityLevel_;
  CaptureSurface surface_;  // every snapshot is copied through it
};

}  // namespace autoplayer::win32

// The fake desktop: windows are found, measured and snapshotted from their pixel sources.
#include "support/fake_desktop.h"

#include <algorithm>

#include "platform/bmp_format.h"

namespace autoplayer::testing {

ByteString makeBmp(int width, int height, const PixelSource& pixels) {
  // The image size filled in, as the graphics system reports it for a snapshot.
  const auto imageSize = static_cast<std::uint32_t>(
      bmp::rowBytes(static_cast<std::uint64_t>(width), 24) * static_cast<std::uint64_t>(height));
  ByteString file = bmp::newFile(width, height, 24, imageSize);
  // The offsets come from the header just written, so row order and row padding are settled by the
  // layout and not worked out here.
  const bmp::Layout layout = *bmp::readLayout(file);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = pixels ? pixels(x, y) : 0;
      std::uint8_t* p = &file[layout.offsetOf(x, y)];
      // The source's colour has blue in its highest used byte and the file stores blue first:
      // 0x00C8A070 is written as C8, A0, 70.
      p[0] = static_cast<std::uint8_t>(c >> 16);  // blue
      p[1] = static_cast<std::uint8_t>(c >> 8);   // green
      p[2] = static_cast<std::uint8_t>(c);        // red
    }
  }
  return file;
}

WindowHandle FakeDesktop::addWindow(FakeWindow window) {
  // Handle 0 stands for the screen or for no window, so a window that comes without a handle gets
  // the next number.
  if (window.handle == 0) window.handle = nextHandle_++;
  windows_.push_back(std::move(window));
  return windows_.back().handle;
}

// The pointer leads into the vector, so it holds only until a window is added or removed. Null
// when no window has the handle.
FakeWindow* FakeDesktop::window(WindowHandle handle) {
  auto it = std::find_if(windows_.begin(), windows_.end(),
                         [&](const FakeWindow& w) { return w.handle == handle; });
  return it == windows_.end() ? nullptr : &*it;
}

void FakeDesktop::removeWindow(WindowHandle handle) {
  std::erase_if(windows_, [&](const FakeWindow& w) { return w.handle == handle; });
}

WindowHandle FakeDesktop::findWindow(const std::string& title) {
  ++lookups;
  // Searched from the bottom up: of two windows with the same title, the one added first is found.
  for (const FakeWindow& w : windows_)
    if (w.title == title) return w.handle;
  return 0;
}

bool FakeDesktop::windowRect(WindowHandle handle, GameRect& rect) {
  const FakeWindow* w = window(handle);
  if (w == nullptr) return false;
  rect = w->rect;
  return true;
}

bool FakeDesktop::isMinimised(WindowHandle handle) {
  const FakeWindow* w = window(handle);
  return w != nullptr && w->minimised;
}

bool FakeDesktop::runsElevated(WindowHandle handle) {
  const FakeWindow* w = window(handle);
  return w != nullptr && w->elevated;
}

ByteString FakeDesktop::snapshot(WindowHandle handle) {
  ++snapshots;
  // Runs before the window is looked up, so the hook may repaint, move or remove it and the
  // snapshot shows the result.
  if (beforeSnapshot) beforeSnapshot();
  // Right and bottom serve as width and height, which holds while the screen starts at (0, 0).
  if (handle == 0) return makeBmp(screen.right, screen.bottom, screenPixels);
  const FakeWindow* w = window(handle);
  if (w == nullptr || w->snapshotFails) return {};
  const int width = w->rect.right - w->rect.left;
  const int height = w->rect.bottom - w->rect.top;
  if (width <= 0 || height <= 0) return {};
  // A minimised window shows nothing: its snapshot is black.
  return makeBmp(width, height, w->minimised ? PixelSource{} : w->pixels);
}

ByteString FakeDesktop::snapshotArea(WindowHandle handle, int left, int top, int width,
                                     int height) {
  ++areaSnapshots;
  if (beforeSnapshot) beforeSnapshot();
  if (width <= 0 || height <= 0) return {};
  PixelSource pixels = screenPixels;
  int pictureWidth = screen.right;
  int pictureHeight = screen.bottom;
  if (handle != 0) {
    const FakeWindow* w = window(handle);
    if (w == nullptr || w->snapshotFails) return {};
    pixels = w->minimised ? PixelSource{} : w->pixels;
    pictureWidth = w->rect.right - w->rect.left;
    pictureHeight = w->rect.bottom - w->rect.top;
  }
  return makeBmp(width, height, [&](int x, int y) -> std::uint32_t {
    const int px = left + x;
    const int py = top + y;
    // Points outside the picture are black and the size stays as asked: 20 pixels from left 90 of
    // a 100-pixel window end in 10 black columns.
    if (!pixels || px < 0 || py < 0 || px >= pictureWidth || py >= pictureHeight) return 0;
    return pixels(px, py);
  });
}

WindowHandle FakeDesktop::windowAt(CoordinateSpace, int x, int y) {
  ++pointLookups;
  // Backwards, since the window added last is on top. Right and bottom edges are outside: a window
  // from 0 to 100 holds x = 99 but not 100.
  for (auto w = windows_.rbegin(); w != windows_.rend(); ++w)
    if (!w->minimised && x >= w->rect.left && x < w->rect.right && y >= w->rect.top &&
        y < w->rect.bottom)
      return w->handle;
  return 0;
}

std::vector<Desktop::ShownWindow> FakeDesktop::shownWindows(CoordinateSpace) {
  std::vector<ShownWindow> shown;
  for (auto w = windows_.rbegin(); w != windows_.rend(); ++w)
    if (!w->minimised) shown.push_back(ShownWindow{w->handle, w->rect});
  return shown;
}

bool FakeDesktop::isOwnWindow(WindowHandle handle) {
  const FakeWindow* w = window(handle);
  return w != nullptr && w->own;
}

bool FakeDesktop::leftClick(CoordinateSpace space, const ScreenRect& desk, int x, int y) {
  if (x < desk.left || x >= desk.right || y < desk.top || y >= desk.bottom) return false;
  cursor = ScreenPoint{x, y};
  if (refuseInput) return false;
  // Recorded before onClick runs, so a handler finds its own click already in events, and whatever
  // it causes comes after it.
  events.push_back({DesktopEvent::kClick, x, y, space});
  if (onClick) onClick(x, y);
  return true;
}

std::vector<std::pair<int, int>> FakeDesktop::clicks() const {
  std::vector<std::pair<int, int>> out;
  // Sleeps share this list, with their milliseconds in x, so they must be left out.
  for (const DesktopEvent& e : events)
    if (e.kind == DesktopEvent::kClick) out.emplace_back(e.x, e.y);
  return out;
}

}  // namespace autoplayer::testing

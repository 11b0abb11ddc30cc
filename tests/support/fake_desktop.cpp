// The fake desktop: windows are found, measured and snapshotted from their pixel sources.
#include "support/fake_desktop.h"

#include <algorithm>

namespace autoplayer::testing {

ByteString makeBmp(int width, int height, const PixelSource& pixels) {
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t imageSize = static_cast<std::uint32_t>(rowBytes) * height;
  ByteString bmp(54 + imageSize, 0);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, 54 + imageSize);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  bmp[26] = 1;
  bmp[28] = 24;
  put32(34, imageSize);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = &bmp[54 + static_cast<std::size_t>(height - 1 - y) * rowBytes];
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = pixels ? pixels(x, y) : 0;
      row[3 * x] = static_cast<std::uint8_t>(c >> 16);     // blue
      row[3 * x + 1] = static_cast<std::uint8_t>(c >> 8);  // green
      row[3 * x + 2] = static_cast<std::uint8_t>(c);       // red
    }
  }
  return bmp;
}

WindowHandle FakeDesktop::addWindow(FakeWindow window) {
  if (window.handle == 0) window.handle = nextHandle_++;
  windows_.push_back(std::move(window));
  return windows_.back().handle;
}

FakeWindow* FakeDesktop::window(WindowHandle handle) {
  auto it = std::find_if(windows_.begin(), windows_.end(),
                         [&](const FakeWindow& w) { return w.handle == handle; });
  return it == windows_.end() ? nullptr : &*it;
}

void FakeDesktop::removeWindow(WindowHandle handle) {
  std::erase_if(windows_, [&](const FakeWindow& w) { return w.handle == handle; });
}

WindowHandle FakeDesktop::findWindow(const std::string& title) {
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

ByteString FakeDesktop::snapshot(WindowHandle handle) {
  ++snapshots;
  if (handle == 0) return makeBmp(screen.right, screen.bottom, screenPixels);
  const FakeWindow* w = window(handle);
  if (w == nullptr || w->snapshotFails) return {};
  const int width = w->rect.right - w->rect.left;
  const int height = w->rect.bottom - w->rect.top;
  if (width <= 0 || height <= 0) return {};
  // A minimised window shows nothing: its snapshot is black.
  return makeBmp(width, height, w->minimised ? PixelSource{} : w->pixels);
}

std::vector<std::pair<int, int>> FakeDesktop::clicks() const {
  std::vector<std::pair<int, int>> out;
  for (const DesktopEvent& e : events)
    if (e.kind == DesktopEvent::kClick) out.emplace_back(e.x, e.y);
  return out;
}

}  // namespace autoplayer::testing

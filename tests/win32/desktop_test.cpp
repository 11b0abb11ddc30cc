// The real desktop: window lookup and rectangles, window and screen snapshots, GDI hygiene, clicks.
#include <windows.h>

#include <windowsx.h>
#include <winternl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "gui_test_support.h"
#include "platform/bmp_format.h"
#include "win32/coordinate_space.h"
#include "win32/desktop.h"
#include "win32/handle.h"
#include "win32/text.h"
#include "win32/user32_functions.h"

namespace autoplayer::win32::testing {
namespace {

std::wstring uniqueTitle(const wchar_t* stem) {
  return std::wstring(stem) + L" " + std::to_wstring(GetCurrentProcessId());
}

using bmp::read16;
using bmp::read32;

// The pixel at (x, y), (0, 0) top-left, of a BMP file image, as a COLORREF.
COLORREF pixelAt(const ByteString& file, int x, int y) {
  const std::size_t at = bmp::readLayout(file)->offsetOf(x, y);
  return RGB(file[at + 2], file[at + 1], file[at]);
}

// ---- Lookup

TEST(Desktop, FindsATopLevelWindowByItsExactTitleOnly) {
  const std::wstring title = uniqueTitle(L"lookup test");
  RecordingWindow::Options options;
  options.title = title;
  RecordingWindow window(options);
  const std::wstring cjkTitle = uniqueTitle(L"测试窗口");
  options.title = cjkTitle;
  options.y = 350;
  RecordingWindow cjkWindow(options);

  Win32Desktop desktop;
  EXPECT_EQ(desktop.findWindow(narrow(title)), fromHwnd(window.hwnd()));
  EXPECT_EQ(desktop.findWindow(narrow(cjkTitle)), fromHwnd(cjkWindow.hwnd()));
  EXPECT_EQ(toHwnd(fromHwnd(window.hwnd())), window.hwnd());
  for (const std::wstring& almost : {title.substr(0, title.size() - 1), title + L" ", L" " + title})
    EXPECT_EQ(desktop.findWindow(narrow(almost)), 0) << narrow(almost);
}

TEST(Desktop, WindowRectAndMinimisedState) {
  RecordingWindow::Options options;
  options.title = uniqueTitle(L"rect test");
  options.x = 610;
  options.y = 220;
  options.width = 333;
  options.height = 211;
  RecordingWindow window(options);
  Win32Desktop desktop;
  const WindowHandle handle = fromHwnd(window.hwnd());

  GameRect rect;
  ASSERT_TRUE(desktop.windowRect(handle, rect));
  EXPECT_EQ(rect, (GameRect{610, 220, 943, 431}));
  EXPECT_FALSE(desktop.isMinimised(handle));

  ShowWindow(window.hwnd(), SW_MINIMIZE);
  pumpFor(50);
  EXPECT_TRUE(desktop.isMinimised(handle));
  ShowWindow(window.hwnd(), SW_RESTORE);
  pumpFor(50);
  EXPECT_FALSE(desktop.isMinimised(handle));

  // No such window: false, and the rectangle keeps its values.
  GameRect kept{1, 2, 3, 4};
  const HWND gone = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                    nullptr, nullptr);
  DestroyWindow(gone);
  EXPECT_FALSE(desktop.windowRect(fromHwnd(gone), kept));
  EXPECT_FALSE(desktop.windowRect(0, kept));
  EXPECT_EQ(kept, (GameRect{1, 2, 3, 4}));
  EXPECT_FALSE(desktop.isMinimised(0));
}

TEST(Desktop, TheWindowAtAPointIsTheTopLevelWindowOnTopThere) {
  RecordingWindow::Options options;
  options.title = uniqueTitle(L"under test");
  options.x = 300;
  options.y = 300;
  RecordingWindow under(options);
  options.title = uniqueTitle(L"over test");
  options.x = 450;
  RecordingWindow over(options);
  SetWindowPos(over.hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  pumpFor(100);
  const POINT underOnly = {under.clientOrigin().x + 20, under.clientOrigin().y + 50};
  const POINT both = {over.clientOrigin().x + 20, over.clientOrigin().y + 50};

  Win32Desktop desktop;
  EXPECT_EQ(desktop.windowAt(0, underOnly.x, underOnly.y), fromHwnd(under.hwnd()));
  EXPECT_EQ(desktop.windowAt(0, both.x, both.y), fromHwnd(over.hwnd()));
  // In a window's own space, and with the top one gone.
  EXPECT_EQ(desktop.windowAt(fromHwnd(under.hwnd()), underOnly.x, underOnly.y),
            fromHwnd(under.hwnd()));
  // The same order window by window: the top one first, each with its rectangle.
  const auto placeOf = [&](HWND hwnd) {
    const std::vector<Desktop::ShownWindow> shown = desktop.shownWindows(0);
    for (std::size_t i = 0; i < shown.size(); ++i)
      if (shown[i].window == fromHwnd(hwnd)) return static_cast<int>(i);
    return -1;
  };
  ASSERT_GE(placeOf(over.hwnd()), 0);
  EXPECT_LT(placeOf(over.hwnd()), placeOf(under.hwnd()));
  RECT r;
  GetWindowRect(under.hwnd(), &r);
  EXPECT_EQ(desktop.shownWindows(0)[placeOf(under.hwnd())].rect,
            (ScreenRect{r.left, r.top, r.right, r.bottom}));

  ShowWindow(over.hwnd(), SW_HIDE);
  pumpFor(50);
  EXPECT_EQ(desktop.windowAt(0, both.x, both.y), fromHwnd(under.hwnd()));
  EXPECT_EQ(placeOf(over.hwnd()), -1) << "a hidden window is listed";

  EXPECT_TRUE(desktop.isOwnWindow(fromHwnd(under.hwnd())));
  EXPECT_FALSE(desktop.isOwnWindow(fromHwnd(GetDesktopWindow())));  // the shell's
  EXPECT_FALSE(desktop.isOwnWindow(0));
}

// ---- Snapshots

TEST(Snapshot, AnAreaHoldsWhatTheWholeSnapshotHoldsThere) {
  RecordingWindow::Options options;
  options.title = uniqueTitle(L"area test");
  options.x = 500;
  options.y = 300;
  RecordingWindow window(options);
  window.addBlock(30, 40, 7, 5, RGB(250, 20, 120));
  pumpFor(100);
  Win32Desktop desktop;
  const WindowHandle handle = fromHwnd(window.hwnd());
  const ByteString whole = desktop.snapshot(handle);
  RECT r;
  GetWindowRect(window.hwnd(), &r);
  const POINT client = window.clientOrigin();
  const int left = client.x - r.left + 25;
  const int top = client.y - r.top + 35;
  const ByteString area = desktop.snapshotArea(handle, left, top, 26, 30);
  const std::optional<bmp::Layout> layout = bmp::readLayout(area);
  ASSERT_TRUE(layout.has_value());
  EXPECT_EQ(layout->width, 26);
  EXPECT_EQ(layout->height, 30);
  int marked = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 26; ++x) {
      ASSERT_EQ(pixelAt(area, x, y), pixelAt(whole, left + x, top + y)) << x << "," << y;
      marked += pixelAt(area, x, y) == RGB(250, 20, 120);
    }
  EXPECT_EQ(marked, 35);
  // Captures go through one kept surface, grown by the whole snapshot above: a narrower area's
  // file, row padding included, is byte for byte what a first capture gives.
  Win32Desktop fresh;
  EXPECT_EQ(desktop.snapshotArea(handle, left, top, 25, 29),
            fresh.snapshotArea(handle, left, top, 25, 29));
  EXPECT_TRUE(desktop.snapshotArea(handle, left, top, 0, 30).empty());
  EXPECT_TRUE(desktop.snapshotArea(fromHwnd(reinterpret_cast<HWND>(0x7ff0)), 0, 0, 26, 30).empty());
}

TEST(Snapshot, WindowImageHasTheBmpLayoutAndTheWindowsPixels) {
  RecordingWindow::Options options;
  options.title = uniqueTitle(L"snapshot test");
  options.x = 500;
  options.y = 300;
  options.width = 301;  // odd: three bytes per pixel need row padding
  options.height = 203;
  options.fill = RGB(10, 200, 30);
  RecordingWindow window(options);
  window.addBlock(4, 2, 6, 3, RGB(250, 20, 120));  // near the top of the client area
  pumpFor(100);

  Win32Desktop desktop;
  const ByteString bmp = desktop.snapshot(fromHwnd(window.hwnd()));
  RECT r;
  GetWindowRect(window.hwnd(), &r);
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  ASSERT_EQ(width, 301);
  const std::uint32_t rowBytes = (301 * 3 + 3) / 4 * 4;
  ASSERT_EQ(bmp.size(), 54 + rowBytes * height);

  struct Field {
    std::size_t offset;
    int size;
    std::uint32_t value;
  };
  const Field header[] = {
      {2, 4, static_cast<std::uint32_t>(bmp.size())},  // file size
      {6, 4, 0},                                       // reserved
      {10, 4, 54},                                     // pixel offset
      {14, 4, 40},                                     // information header size
      {18, 4, static_cast<std::uint32_t>(width)},
      {22, 4, static_cast<std::uint32_t>(height)},  // positive: bottom-up
      {26, 2, 1},                                   // planes
      {28, 2, 24},                                  // bits per pixel
      {30, 4, 0},                                   // no compression
      {34, 4, rowBytes * height},                   // image size
      {38, 4, 0},
      {42, 4, 0},
      {46, 4, 0},
      {50, 4, 0},
  };
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  for (const Field& f : header)
    EXPECT_EQ(f.size == 4 ? read32(bmp, f.offset) : read16(bmp, f.offset), f.value)
        << "offset " << f.offset;

  // Snapshot (0, 0) is the window's outer corner: the client area sits at its offset inside.
  const POINT client = window.clientOrigin();
  const int cx = client.x - r.left;
  const int cy = client.y - r.top;
  EXPECT_EQ(pixelAt(bmp, cx + 100, cy + 100), RGB(10, 200, 30));
  EXPECT_EQ(pixelAt(bmp, cx + 4, cy + 2), RGB(250, 20, 120));
  EXPECT_EQ(pixelAt(bmp, cx + 9, cy + 4), RGB(250, 20, 120));
  EXPECT_EQ(pixelAt(bmp, cx + 10, cy + 4), RGB(10, 200, 30));
  EXPECT_EQ(pixelAt(bmp, cx + 4, cy + 5), RGB(10, 200, 30));
}

TEST(Snapshot, NothingForAHandleThatIsNoWindowOrHasNoArea) {
  Win32Desktop desktop;
  const HWND gone = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                    nullptr, nullptr);
  DestroyWindow(gone);
  EXPECT_TRUE(desktop.snapshot(fromHwnd(gone)).empty());

  const HWND flat = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 20, 20, 0, 0, nullptr, nullptr,
                                    nullptr, nullptr);
  ASSERT_NE(flat, nullptr);
  EXPECT_TRUE(desktop.snapshot(fromHwnd(flat)).empty());
  DestroyWindow(flat);
}

TEST(Snapshot, HandleZeroIsTheWholePrimaryScreen) {
  RecordingWindow::Options options;
  options.title = uniqueTitle(L"screen test");
  options.x = 820;
  options.y = 640;
  options.fill = RGB(0, 90, 255);
  RecordingWindow window(options);
  window.addBlock(20, 30, 5, 5, RGB(255, 255, 0));
  pumpFor(150);

  Win32Desktop desktop;
  const ByteString bmp = desktop.snapshot(0);
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(static_cast<int>(read32(bmp, 18)), width);
  EXPECT_EQ(static_cast<int>(read32(bmp, 22)), height);
  EXPECT_EQ(desktop.screenRect(), (ScreenRect{0, 0, width, height}));
  const POINT client = window.clientOrigin();
  EXPECT_EQ(pixelAt(bmp, client.x + 22, client.y + 32), RGB(255, 255, 0));
  EXPECT_EQ(pixelAt(bmp, client.x + 40, client.y + 40), RGB(0, 90, 255));
}

// One entry of the GDI handle table that the system maps into every process (24 bytes on both
// 64-bit Windows and Wine).
struct GdiHandleEntry {
  std::uint64_t object;
  std::uint16_t processId;
  std::uint16_t count;
  std::uint16_t unique;
  std::uint8_t type;  // 0: a free slot
  std::uint8_t flags;
  std::uint64_t user;
};
static_assert(sizeof(GdiHandleEntry) == 24);

// This process's live GDI objects. Windows counts them for GetGuiResources. Wine does not
// implement that count (it answers 0), but keeps the process's handle table where Windows does,
// at PEB->GdiSharedHandleTable, with the owner left 0: there the objects are the used slots.
long gdiObjects() {
  const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  if (counted != 0) return static_cast<long>(counted);
#ifdef _WIN64
  constexpr std::size_t kHandleTableOffset = 0xF8;
#else
  constexpr std::size_t kHandleTableOffset = 0x94;
#endif
  PROCESS_BASIC_INFORMATION info{};
  if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &info, sizeof(info),
                                nullptr) != 0)
    return -1;
  const auto* peb = reinterpret_cast<const std::uint8_t*>(info.PebBaseAddress);
  const auto* table = *reinterpret_cast<const GdiHandleEntry* const*>(peb + kHandleTableOffset);
  if (table == nullptr) return -1;
  const auto self = static_cast<std::uint16_t>(GetCurrentProcessId());
  long live = 0;
  for (int i = 0; i < 0x10000; ++i)
    if (table[i].type != 0 && (table[i].processId == 0 || table[i].processId == self)) ++live;
  return live;
}

TEST(Snapshot, AThousandCapturesLeaveTheGdiObjectsAsTheyWere) {
  RecordingWindow::Options options;
  options.title = uniqueTitle(L"gdi test");
  options.width = 200;
  options.height = 150;
  RecordingWindow window(options);
  pumpFor(50);
  Win32Desktop desktop;
  const WindowHandle handle = fromHwnd(window.hwnd());
  // Warm up: the first capture may create lasting objects (DC caches, stock objects).
  desktop.snapshot(handle);
  desktop.snapshot(0);

  // The count must see a leak: ten objects kept alive are ten more.
  const long beforeLeak = gdiObjects();
  ASSERT_GT(beforeLeak, 0);
  HBRUSH kept[10];
  for (HBRUSH& b : kept) b = CreateSolidBrush(RGB(9, 9, 9));
  EXPECT_EQ(gdiObjects() - beforeLeak, 10);
  for (HBRUSH b : kept) DeleteObject(b);
  EXPECT_EQ(gdiObjects(), beforeLeak);

  const long before = gdiObjects();
  std::size_t bytes = 0;
  for (int i = 0; i < 1000; ++i) bytes += desktop.snapshot(handle).size();
  for (int i = 0; i < 20; ++i) bytes += desktop.snapshot(0).size();
  EXPECT_GT(bytes, 0u);
  EXPECT_EQ(gdiObjects(), before);
  std::printf("GDI objects: %ld before, %ld after 1000 window and 20 screen captures\n", before,
              gdiObjects());
}

// ---- Clicks

TEST(Mouse, EachClickLandsOnItsExactPixelAndLeavesTheCursorThere) {
  RecordingWindow::Options options;
  options.title = uniqueTitle(L"click test");
  options.x = 640;
  options.y = 420;
  options.width = 360;
  options.height = 260;
  RecordingWindow window(options);
  SetForegroundWindow(window.hwnd());
  pumpFor(100);
  const POINT origin = window.clientOrigin();

  const POINT targets[] = {{5, 5}, {300, 200}, {6, 6}, {151, 77}, {2, 190}, {330, 3}, {150, 78}};
  Win32Desktop desktop;
  for (const POINT& t : targets) {
    const std::size_t ups = window.eventsOf(WM_LBUTTONUP).size();
    const int x = origin.x + t.x;
    const int y = origin.y + t.y;
    EXPECT_TRUE(desktop.leftClick(0, desktop.virtualScreenRect(0), x, y));
    ASSERT_TRUE(pumpUntil([&] { return window.eventsOf(WM_LBUTTONUP).size() > ups; }, 3000))
        << "no click arrived for " << t.x << "," << t.y;
    const auto downs = window.eventsOf(WM_LBUTTONDOWN);
    const auto upsNow = window.eventsOf(WM_LBUTTONUP);
    ASSERT_EQ(downs.size(), upsNow.size());
    EXPECT_EQ(GET_X_LPARAM(downs.back().lParam), t.x);
    EXPECT_EQ(GET_Y_LPARAM(downs.back().lParam), t.y);
    EXPECT_EQ(GET_X_LPARAM(upsNow.back().lParam), t.x);
    EXPECT_EQ(GET_Y_LPARAM(upsNow.back().lParam), t.y);
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, x);
    EXPECT_EQ(cursor.y, y);
  }
}

TEST(Mouse, APointOffEveryMonitorIsNotClicked) {
  // A window along the right edge of the desktop: a click sent beyond that edge would be pulled
  // back onto the edge by the system, into this window.
  const int right = GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN);
  RecordingWindow::Options options;
  options.title = uniqueTitle(L"edge test");
  options.x = right - 200;
  options.y = 300;
  RecordingWindow window(options);
  pumpFor(100);
  Win32Desktop desktop;
  SetCursorPos(right - 150, 350);
  POINT before{};
  GetCursorPos(&before);
  EXPECT_FALSE(desktop.leftClick(0, desktop.virtualScreenRect(0), right + 40, 380));
  // The right edge itself lies outside.
  EXPECT_FALSE(desktop.leftClick(0, desktop.virtualScreenRect(0), right, 380));
  pumpFor(300);
  EXPECT_TRUE(window.eventsOf(WM_LBUTTONDOWN).empty());
  EXPECT_TRUE(window.eventsOf(WM_LBUTTONUP).empty());
  // A click that is not sent leaves the cursor where it was.
  POINT after{};
  GetCursorPos(&after);
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);
  // The same window is clicked at a point inside the desktop.
  EXPECT_TRUE(desktop.leftClick(0, desktop.virtualScreenRect(0), right - 50, 380));
  EXPECT_TRUE(pumpUntil([&] { return !window.eventsOf(WM_LBUTTONUP).empty(); }, 3000));
}

// A window made while the thread was unaware of display scaling keeps that awareness. Inside its
// coordinate space the thread takes it; afterwards the thread has its own again.
TEST(CoordinateSpace, TheThreadTakesTheWindowsAwarenessAndGivesItBack) {
  const auto getThread = optionalUser32Function<decltype(GetThreadDpiAwarenessContext)>(
      "GetThreadDpiAwarenessContext");
  const auto setThread = optionalUser32Function<decltype(SetThreadDpiAwarenessContext)>(
      "SetThreadDpiAwarenessContext");
  const auto same = optionalUser32Function<decltype(AreDpiAwarenessContextsEqual)>(
      "AreDpiAwarenessContextsEqual");
  if (getThread == nullptr || setThread == nullptr || same == nullptr)
    GTEST_SKIP() << "no per-thread DPI awareness on this system";

  // The thread's own awareness (the program's, from its manifest), which the window must not
  // have for the switch to show.
  const DPI_AWARENESS_CONTEXT own = setThread(DPI_AWARENESS_CONTEXT_UNAWARE);
  ASSERT_NE(own, nullptr);
  RecordingWindow unaware;
  setThread(own);
  ASSERT_TRUE(same(getThread(), own));
  if (same(own, DPI_AWARENESS_CONTEXT_UNAWARE)) GTEST_SKIP() << "the thread is unaware itself";
  {
    const ScopedCoordinateSpace space(unaware.hwnd());
    EXPECT_TRUE(same(getThread(), DPI_AWARENESS_CONTEXT_UNAWARE));
  }
  EXPECT_TRUE(same(getThread(), own));
  {
    const ScopedCoordinateSpace programsOwn(nullptr);  // no window: nothing changes
    EXPECT_TRUE(same(getThread(), own));
  }

  // A click in the unaware window's space lands on its pixel, and leaves the thread as it was.
  SetForegroundWindow(unaware.hwnd());
  pumpFor(100);
  const POINT origin = unaware.clientOrigin();
  Win32Desktop desktop;
  desktop.leftClick(fromHwnd(unaware.hwnd()), desktop.virtualScreenRect(fromHwnd(unaware.hwnd())),
                    origin.x + 17, origin.y + 23);
  ASSERT_TRUE(pumpUntil([&] { return !unaware.eventsOf(WM_LBUTTONUP).empty(); }, 3000));
  EXPECT_EQ(GET_X_LPARAM(unaware.eventsOf(WM_LBUTTONDOWN).back().lParam), 17);
  EXPECT_EQ(GET_Y_LPARAM(unaware.eventsOf(WM_LBUTTONDOWN).back().lParam), 23);
  EXPECT_TRUE(same(getThread(), own));
}

TEST(Sleeper, SleepBlocksForAtLeastTheTime) {
  Win32Desktop desktop;
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  desktop.sleep(30);
  QueryPerformanceCounter(&end);
  const double elapsedMs = 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                           static_cast<double>(frequency.QuadPart);
  EXPECT_GE(elapsedMs, 29.0);
}

}  // namespace
}  // namespace autoplayer::win32::testing

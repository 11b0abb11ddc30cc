// The control window at DPIs other than 96: the window following a change of its DPI, its texts
// fitting their controls, and (in a prefix whose system DPI is 144, see scaled_display_test.sh) the
// whole window at 150%.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/control_table.h"
#include "gui_test_support.h"
#include "win32/dpi.h"
#include "win32/panel_window.h"
#include "win32/text.h"

namespace autoplayer::win32::testing {
namespace {

// ---- The window at several DPIs

// The control window's places at 96 DPI (as in the table) and at 120, 144 and 192 DPI: edges
// scaled, halves rounded up.
struct ScaledControl {
  ControlId control;
  RECT at96;
  RECT at120;
  RECT at144;
  RECT at192;
};

const ScaledControl kScaledControls[] = {
    {control("选择框1"),
     {168, 32, 264, 56},
     {210, 40, 330, 70},
     {252, 48, 396, 84},
     {336, 64, 528, 112}},
    {control("按钮3"),
     {200, 64, 256, 88},
     {250, 80, 320, 110},
     {300, 96, 384, 132},
     {400, 128, 512, 176}},
    {control("标签2"),
     {16, 96, 272, 128},
     {20, 120, 340, 160},
     {24, 144, 408, 192},
     {32, 192, 544, 256}},
    {control("编辑框1"), {8, 12, 64, 32}, {10, 15, 80, 40}, {12, 18, 96, 48}, {16, 24, 128, 64}},
    {control("标签4"),
     {70, 16, 214, 64},
     {88, 20, 268, 80},
     {105, 24, 321, 96},
     {140, 32, 428, 128}},
    {control("滑块条1"),
     {2, 64, 178, 88},
     {3, 80, 223, 110},
     {3, 96, 267, 132},
     {4, 128, 356, 176}},
    {control("编辑框2"), {8, 37, 64, 56}, {10, 46, 80, 70}, {12, 56, 96, 84}, {16, 74, 128, 112}},
    {control("按钮7"),
     {984, 888, 1080, 920},
     {1230, 1110, 1350, 1150},
     {1476, 1332, 1620, 1380},
     {1968, 1776, 2160, 1840}},
    {control("标签1"),
     {448, 264, 504, 296},
     {560, 330, 630, 370},
     {672, 396, 756, 444},
     {896, 528, 1008, 592}},
    {control("按钮2"),
     {976, 840, 1088, 880},
     {1220, 1050, 1360, 1100},
     {1464, 1260, 1632, 1320},
     {1952, 1680, 2176, 1760}},
    {control("按钮1"),
     {976, 792, 1088, 832},
     {1220, 990, 1360, 1040},
     {1464, 1188, 1632, 1248},
     {1952, 1584, 2176, 1664}},
    {control("选择框2"),
     {16, 136, 216, 160},
     {20, 170, 270, 200},
     {24, 204, 324, 240},
     {32, 272, 432, 320}},
    {control("选择框3"),
     {16, 160, 216, 184},
     {20, 200, 270, 230},
     {24, 240, 324, 276},
     {32, 320, 432, 368}},
};

RECT expectedPlace(const ScaledControl& c, int dpi) {
  switch (dpi) {
    case 96:
      return c.at96;
    case 120:
      return c.at120;
    case 144:
      return c.at144;
    case 192:
      return c.at192;
    default:
      ADD_FAILURE() << "no places for " << dpi << " DPI";
      return {};
  }
}

void expectControlsAt(const ControlWindowUnderTest& w, int dpi) {
  for (const ScaledControl& c : kScaledControls) {
    const RECT want = expectedPlace(c, dpi);
    const RECT got = rectInParent(w.control(c.control));
    EXPECT_TRUE(EqualRect(&got, &want))
        << kControlTable[c.control].name << " at " << dpi << " DPI: " << got.left << "," << got.top
        << "," << got.right << "," << got.bottom;
  }
}

LOGFONTW fontOf(HFONT font) {
  LOGFONTW logFont{};
  GetObjectW(font, sizeof(logFont), &logFont);
  return logFont;
}

HFONT controlFont(HWND control) {
  return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
}

// The controls that draw text: all but the slider.
std::vector<ControlId> textControls() {
  std::vector<ControlId> controls;
  for (ControlId c = 0; c < static_cast<ControlId>(std::size(kControlTable)); ++c)
    if (kControlTable[c].kind != ControlKind::kSlider) controls.push_back(c);
  return controls;
}

int deviceDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// The stock GUI font is made for the screen's DPI: at another DPI the controls' font is the same
// LOGFONT with its height in proportion, and at the screen's DPI it is the stock object itself.
void expectFontAt(const ControlWindowUnderTest& w, int dpi) {
  const auto stock = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  const LOGFONTW stockFont = fontOf(stock);
  const int height = MulDiv(stockFont.lfHeight, dpi, deviceDpi());
  for (ControlId c : textControls()) {
    SCOPED_TRACE(std::string(kControlTable[c].name) + " at " + std::to_string(dpi) + " DPI");
    const HFONT font = controlFont(w.control(c));
    ASSERT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT));
    const LOGFONTW logFont = fontOf(font);
    EXPECT_EQ(logFont.lfHeight, height);
    EXPECT_EQ(std::wstring(logFont.lfFaceName), std::wstring(stockFont.lfFaceName));
    EXPECT_EQ(logFont.lfWeight, stockFont.lfWeight);
    EXPECT_EQ(logFont.lfCharSet, stockFont.lfCharSet);
    EXPECT_EQ(font == stock, dpi == deviceDpi());
  }
}

std::vector<std::string> tabOrder(const ControlWindowUnderTest& w) {
  std::vector<std::string> names;
  const HWND first = GetNextDlgTabItem(w.window->hwnd(), nullptr, FALSE);
  HWND at = first;
  do {
    std::string name = "?";
    for (ControlId c = 0; c < static_cast<ControlId>(std::size(kControlTable)); ++c)
      if (w.control(c) == at) name = kControlTable[c].name;
    names.push_back(name);
    at = GetNextDlgTabItem(w.window->hwnd(), at, FALSE);
  } while (at != first && at != nullptr && names.size() <= std::size(kControlTable));
  return names;
}

// A DPI change as Windows sends it: the new DPI in both words and a suggested window rectangle.
void changeDpi(const ControlWindowUnderTest& w, int dpi, RECT suggested) {
  SendMessageW(w.window->hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
               reinterpret_cast<LPARAM>(&suggested));
}

TEST(ControlWindowDpi, ControlsAndFontFollowEachDpiChange) {
  ControlWindowUnderTest w({.handled = false});
  const int start = deviceDpi();
  expectControlsAt(w, start);
  expectFontAt(w, start);

  int left = 60;
  for (int dpi : {144, 120, 192, 96, 144, start}) {
    SCOPED_TRACE("to " + std::to_string(dpi) + " DPI");
    const RECT suggested{left, 70, left + MulDiv(286, dpi, 96), 70 + MulDiv(260, dpi, 96)};
    left += 10;
    changeDpi(w, dpi, suggested);
    RECT after{};
    GetWindowRect(w.window->hwnd(), &after);
    EXPECT_TRUE(EqualRect(&after, &suggested))
        << after.left << "," << after.top << "," << after.right << "," << after.bottom;
    expectControlsAt(w, dpi);
    expectFontAt(w, dpi);
    EXPECT_EQ(tabOrder(w), (std::vector<std::string>{"选择框1", "编辑框1", "滑块条1", "编辑框2",
                                                     "选择框2", "选择框3"}));
  }
}

// Watches a control's font being replaced: whether the font it had was still alive then.
struct FontReplacement {
  HFONT previous;
  bool previousAlive;
};

LRESULT CALLBACK watchFontProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR data) {
  if (message == WM_SETFONT) {
    const HFONT previous = controlFont(hwnd);
    reinterpret_cast<std::vector<FontReplacement>*>(data)->push_back(
        {previous, GetObjectType(previous) == OBJ_FONT});
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

TEST(ControlWindowDpi, AnOldFontIsDeletedOnlyOnceNoControlHoldsIt) {
  ControlWindowUnderTest w({.handled = false});
  const std::vector<ControlId> watched = textControls();
  std::vector<std::vector<FontReplacement>> replaced(watched.size());
  for (std::size_t i = 0; i < watched.size(); ++i)
    ASSERT_TRUE(SetWindowSubclass(w.control(watched[i]), watchFontProc, 1,
                                  reinterpret_cast<DWORD_PTR>(&replaced[i])));
  const auto stock = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));

  // Away from the screen's DPI and between two others: each step replaces a font of its own.
  const int screen = deviceDpi();
  const int first = screen == 144 ? 120 : 144;
  const int second = 192;
  std::size_t changes = 0;
  for (int dpi : {first, second, screen}) {
    SCOPED_TRACE("to " + std::to_string(dpi) + " DPI");
    const HFONT before = controlFont(w.control(control("标签2")));
    changeDpi(w, dpi, RECT{50, 50, 50 + MulDiv(286, dpi, 96), 50 + MulDiv(260, dpi, 96)});
    ++changes;
    for (std::size_t i = 0; i < watched.size(); ++i) {
      ASSERT_EQ(replaced[i].size(), changes) << kControlTable[watched[i]].name;
      EXPECT_EQ(replaced[i].back().previous, before) << kControlTable[watched[i]].name;
      EXPECT_TRUE(replaced[i].back().previousAlive) << kControlTable[watched[i]].name;
    }
    // Once every control has the new font, the old one is gone, unless it was the stock object.
    EXPECT_EQ(GetObjectType(before) == OBJ_FONT, before == stock);
  }
  EXPECT_EQ(controlFont(w.control(control("标签2"))), stock);
  for (std::size_t i = 0; i < watched.size(); ++i)
    RemoveWindowSubclass(w.control(watched[i]), watchFontProc, 1);
}

TEST(ControlWindowDpi, AskedForItsSizeAtANewDpiItAnswersItsOwn) {
  ControlWindowUnderTest w({.handled = false});
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(w.window->hwnd(), GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(w.window->hwnd(), GWL_EXSTYLE));
  RECT frame96{0, 0, 0, 0};
  ASSERT_TRUE(AdjustWindowRectExForDpi(&frame96, style, FALSE, exStyle, 96));
  const int clientWidth96 = 286 - (frame96.right - frame96.left);
  const int clientHeight96 = 260 - (frame96.bottom - frame96.top);
  struct Case {
    int dpi;
    int numerator;  // the client area's scale, numerator / 4
  };
  for (const Case& c : {Case{96, 4}, Case{144, 6}, Case{192, 8}}) {
    RECT frame{0, 0, 0, 0};
    ASSERT_TRUE(AdjustWindowRectExForDpi(&frame, style, FALSE, exStyle, c.dpi));
    // The client area scaled (halves up), in the frame at the new DPI.
    const int width = (clientWidth96 * c.numerator + 2) / 4 + (frame.right - frame.left);
    const int height = (clientHeight96 * c.numerator + 2) / 4 + (frame.bottom - frame.top);
    SIZE size{1, 1};
    EXPECT_TRUE(SendMessageW(w.window->hwnd(), WM_GETDPISCALEDSIZE, c.dpi,
                             reinterpret_cast<LPARAM>(&size)));
    EXPECT_EQ(size.cx, width) << c.dpi;
    EXPECT_EQ(size.cy, height) << c.dpi;
  }
}

// Space a check box gives its box and the gap before its text: at most 16 pixels and half a
// digit at 96 DPI, on Windows and in Wine alike.
int checkBoxAllowance(HDC dc, int dpi) {
  INT digit = 0;
  GetCharWidth32W(dc, L'0', L'0', &digit);
  return MulDiv(16, dpi, 96) + (digit + 1) / 2;
}

// A text laid out as a control lays it out, word-wrapped to `width`: the lines' box as DrawText
// measures it, and where its strokes are, in the box's coordinates. The box is taller than the
// glyphs (the line spacing includes leading), so whether a text is cut off is a question of its
// pixels. A pixel at least half dark in any channel is part of a stroke; the lighter fringe of
// anti-aliasing is not: the check box's two lines, 24 pixels high at 96 DPI, already lose one
// row of it there.
struct TextLayout {
  RECT box;
  RECT strokes;
};

unsigned darkest(std::uint32_t pixel) {
  return std::min({pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF});
}

TextLayout layOut(HFONT font, const std::wstring& text, int width) {
  constexpr UINT kFlags = DT_WORDBREAK | DT_EXPANDTABS;
  const HDC screen = GetDC(nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  const HGDIOBJ oldFont = SelectObject(dc, font);
  TextLayout layout{{0, 0, width, 0}, {0, 0, 0, 0}};
  DrawTextW(dc, text.c_str(), -1, &layout.box, kFlags | DT_CALCRECT);

  // Drawn unclipped, black on white, with a margin for glyphs that reach out of the box.
  constexpr int kMargin = 16;
  const int bitmapWidth = width + 2 * kMargin;
  const int bitmapHeight = layout.box.bottom + 2 * kMargin;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = bitmapWidth;
  info.bmiHeader.biHeight = -bitmapHeight;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  RECT all{0, 0, bitmapWidth, bitmapHeight};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  RECT at{kMargin, kMargin, kMargin + width, kMargin + layout.box.bottom};
  DrawTextW(dc, text.c_str(), -1, &at, kFlags | DT_NOCLIP);
  GdiFlush();

  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  RECT strokes{bitmapWidth, bitmapHeight, 0, 0};
  for (int y = 0; y < bitmapHeight; ++y)
    for (int x = 0; x < bitmapWidth; ++x)
      if (darkest(pixels[y * bitmapWidth + x]) < 0x80) {
        strokes.left = std::min<LONG>(strokes.left, x);
        strokes.top = std::min<LONG>(strokes.top, y);
        strokes.right = std::max<LONG>(strokes.right, x + 1);
        strokes.bottom = std::max<LONG>(strokes.bottom, y + 1);
      }
  layout.strokes = strokes;
  OffsetRect(&layout.strokes, -kMargin, -kMargin);

  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  SelectObject(dc, oldFont);
  DeleteDC(dc);
  return layout;
}

std::string describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

TEST(ControlWindowDpi, TextsFitTheirControlsAtTheSystemDpi) {
  ControlWindowUnderTest w({.handled = false});
  const RECT sliderPlace = rectInParent(w.control(control("滑块条1")));
  for (ControlId c : {control("标签2"), control("标签4"), control("选择框1"), control("选择框2"),
                      control("选择框3")}) {
    SCOPED_TRACE(kControlTable[c].name);
    const HWND hwnd = w.control(c);
    RECT client{};
    GetClientRect(hwnd, &client);
    const bool checkBox = kControlTable[c].kind == ControlKind::kCheckBox;
    int textLeft = 0;
    if (checkBox) {
      const HDC dc = GetDC(hwnd);
      const HGDIOBJ old = SelectObject(dc, controlFont(hwnd));
      textLeft = checkBoxAllowance(dc, deviceDpi());
      SelectObject(dc, old);
      ReleaseDC(hwnd, dc);
    }
    const TextLayout text =
        layOut(controlFont(hwnd), widen(kControlTable[c].text), client.right - textLeft);
    SCOPED_TRACE("lines " + describe(text.box) + ", strokes " + describe(text.strokes));
    ASSERT_LT(text.strokes.left, text.strokes.right) << "nothing drawn";
    // A label's text starts at its top, a check box's is centred on its height.
    const int textTop = checkBox ? (client.bottom - text.box.bottom) / 2 : 0;
    EXPECT_GE(textLeft + text.strokes.left, 0);
    EXPECT_LE(textLeft + text.strokes.right, client.right);
    EXPECT_GE(textTop + text.strokes.top, 0);
    EXPECT_LE(textTop + text.strokes.bottom, client.bottom);
    const RECT place = rectInParent(hwnd);
    RECT common{};
    EXPECT_FALSE(IntersectRect(&common, &place, &sliderPlace)) << "over the slider";
  }
}

// ---- The whole window at 150%, in the prefix of scaled_display_test.sh

TEST(ControlWindowAt144Dpi, WindowControlsAndFontAreScaledByOneAndAHalf) {
  if (deviceDpi() != 144) GTEST_SKIP() << "needs a system DPI of 144 (scaled_display_test.sh)";
  ControlWindowUnderTest w({.handled = false});
  const HWND hwnd = w.window->hwnd();
  RECT window{};
  GetWindowRect(hwnd, &window);
  EXPECT_EQ(window.left, 50);
  EXPECT_EQ(window.top, 50);
  RECT client{};
  GetClientRect(hwnd, &client);
  // Wine's frame at 96 DPI leaves 280 x 235 of the 286 x 260; by 1.5, halves up.
  EXPECT_EQ(client.right, 420);
  EXPECT_EQ(client.bottom, 353);
  RECT frame{0, 0, 0, 0};
  ASSERT_TRUE(AdjustWindowRectExForDpi(
      &frame, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE,
      static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)), 144));
  EXPECT_EQ(window.right - window.left, 420 + frame.right - frame.left);
  EXPECT_EQ(window.bottom - window.top, 353 + frame.bottom - frame.top);

  expectControlsAt(w, 144);
  expectFontAt(w, 144);
  // The stock font Wine makes at 144 DPI: its 96-DPI height of 12 pixels by 1.5.
  EXPECT_EQ(fontOf(controlFont(w.control(control("标签2")))).lfHeight, -18);
  EXPECT_EQ(tabOrder(w), (std::vector<std::string>{"选择框1", "编辑框1", "滑块条1", "编辑框2",
                                                   "选择框2", "选择框3"}));
}

}  // namespace
}  // namespace autoplayer::win32::testing

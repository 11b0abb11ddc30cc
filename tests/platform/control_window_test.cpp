// The real control window: its frame, its control tree, and the toolkit rules on real controls.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/control_handlers.h"
#include "autoplay/elimination_tick.h"
#include "board/program_state.h"
#include "gui_test_support.h"
#include "platform/win32_control_window.h"
#include "platform/win32_desktop.h"
#include "platform/win32_handler_events.h"
#include "platform/win32_text.h"

namespace autoplayer::win32::testing {
namespace {

// A control window with its own hotkey counter, whose events are recorded.
struct RecordedWindow {
  // The window is declared last and so destroyed first, while the hotkey registry and the event
  // recorder it was given still exist.
  HotkeyRegistry hotkeys;
  RecordingEvents events;
  std::unique_ptr<ControlWindow> window;

  // create() is checked with EXPECT because a fatal assertion returns from its function, which
  // gtest does not allow in a constructor.
  explicit RecordedWindow(bool shown = false) {
    ControlWindowOptions options;
    options.hotkeys = &hotkeys;
    options.quitOnDestroy = false;
    window = std::make_unique<ControlWindow>(options);
    events.window = window.get();
    EXPECT_TRUE(window->create(events));
    // Shown only where a test needs it: without a window manager, Wine takes two seconds to
    // destroy a shown top-level window.
    if (shown) window->show(SW_SHOWNOACTIVATE);
    // Messages left over from creating and showing the window are handled before the log is
    // emptied, so a test sees only the events it causes itself.
    pumpPending();
    events.log.clear();
  }
  HWND control(Control c) const { return window->controlHwnd(c); }
};

LONG_PTR styleOf(HWND hwnd) {
  return GetWindowLongPtrW(hwnd, GWL_STYLE);
}
LONG_PTR exStyleOf(HWND hwnd) {
  return GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
}

// Being fatal, the ASSERTs leave only this helper; the calling test goes on. The text is stored as
// UTF-16 with its terminator, as CF_UNICODETEXT requires: "42" takes 3 characters, 6 bytes.
void putOnClipboard(HWND owner, const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  ASSERT_NE(memory, nullptr);
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  // From here the system owns the memory block, so it is not freed here.
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

// WM_CHAR is sent straight to the edit box, so each character has been handled when the call
// returns and no key translation or keyboard focus is involved. The last argument is a repeat
// count of 1.
void typeChars(HWND edit, const std::wstring& typed) {
  for (wchar_t c : typed) SendMessageW(edit, WM_CHAR, c, 1);
}

// ---- The window

TEST(ControlWindow, FixedTopmostFrameAtItsPlace) {
  RecordedWindow w(true);
  const HWND hwnd = w.window->hwnd();
  RECT r{};
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r.left, 50);
  EXPECT_EQ(r.top, 50);
  // The outer size, frame and caption included; the places in kControls are in client coordinates
  // instead.
  EXPECT_EQ(r.right - r.left, 286);
  EXPECT_EQ(r.bottom - r.top, 260);

  const LONG_PTR style = styleOf(hwnd);
  // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so the masked value is compared
  // whole. A test for nonzero would pass with just a border.
  EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_TRUE(exStyleOf(hwnd) & WS_EX_TOPMOST);
  EXPECT_TRUE(exStyleOf(hwnd) & WS_EX_APPWINDOW);
  // A window class may give a system colour number plus one in place of a brush handle, and that
  // small number is what is read back here.
  EXPECT_EQ(static_cast<int>(GetClassLongPtrW(hwnd, GCLP_HBRBACKGROUND)), COLOR_BTNFACE + 1);
}

// Built by hand because RecordedWindow clears its log after creation, which would lose the
// "created" event. The 11 children are the rows of kControls: all of them must exist by the time
// the event is raised.
TEST(ControlWindow, CreatedEventComesOnceWithAllControlsInPlace) {
  HotkeyRegistry hotkeys;
  RecordingEvents events;
  ControlWindowOptions options;
  options.hotkeys = &hotkeys;
  options.quitOnDestroy = false;
  ControlWindow window(options);
  events.window = &window;
  ASSERT_TRUE(window.create(events));
  EXPECT_EQ(events.count("created"), 1);
  EXPECT_EQ(events.childrenAtCreated, 11);
  EXPECT_TRUE(GetWindowLongPtrW(window.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

// `place` holds edges, not sizes: {168, 32, 264, 56} is a control 96 wide and 24 high.
struct ExpectedControl {
  Control control;
  const char* className;
  const char* text;
  RECT place;  // left, top, right, bottom in the window's client area
  bool visible;
  bool enabled;
  bool tabStop;
};

// The order of the rows matters, as ControlTreeInCreationOrder matches them to the children by
// position. 按钮7, 标签1, 按钮2 and 按钮1 lie outside the 286 x 260 window yet carry the visible style, so
// they stay out of sight without being hidden. 按钮3 is the one that is really hidden.
const ExpectedControl kControls[] = {
    {Control::选择框1, "Button", "扫描完消完后自动停止", {168, 32, 264, 56}, true, true, true},
    {Control::按钮3, "Button", "秒杀", {200, 64, 256, 88}, false, false, true},
    {Control::标签2,
     "Static",
     "F4开始消（如果要修改速度，请先按F4停止）\r\n速度过快可能消得不完全，重新再点F4即可。",
     {16, 96, 272, 128},
     true,
     true,
     false},
    {Control::编辑框1, "Edit", "1", {8, 12, 64, 32}, true, true, true},
    {Control::标签4,
     "Static",
     "秒消一对。\r\n\r\n毫秒消一对。",
     {70, 16, 214, 64},
     true,
     true,
     false},
    {Control::滑块条1, "msctls_trackbar32", "", {2, 64, 178, 88}, true, true, true},
    {Control::编辑框2, "Edit", "1000", {8, 37, 64, 56}, true, true, true},
    {Control::按钮7, "Button", "测试", {984, 888, 1080, 920}, true, true, true},
    {Control::标签1, "Static", "", {448, 264, 504, 296}, true, true, false},
    {Control::按钮2, "Button", "分析图块方阵", {976, 840, 1088, 880}, true, true, true},
    {Control::按钮1, "Button", "抓图到文件", {976, 792, 1088, 832}, true, true, true},
};

// Walks the children from the top of the z-order down and matches the n-th child to the n-th row,
// so adding or moving a control means changing kControls in the same place.
TEST(ControlWindow, ControlTreeInCreationOrder) {
  RecordedWindow w;
  std::vector<HWND> children;
  for (HWND c = GetWindow(w.window->hwnd(), GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
    children.push_back(c);
  // Fatal, since the loop below indexes kControls by child position and a longer list would read
  // past its end.
  ASSERT_EQ(children.size(), std::size(kControls));

  const HGDIOBJ guiFont = GetStockObject(DEFAULT_GUI_FONT);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const ExpectedControl& e = kControls[i];
    const HWND c = children[i];
    SCOPED_TRACE(e.text);
    EXPECT_EQ(c, w.control(e.control)) << "position " << i << " in the z-order";
    // Window class names are compared without regard to case, as Windows itself treats them.
    EXPECT_EQ(
        CompareStringOrdinal(widen(className(c)).c_str(), -1, widen(e.className).c_str(), -1, TRUE),
        CSTR_EQUAL)
        << className(c);
    EXPECT_EQ(windowText(c), e.text);
    EXPECT_EQ(w.window->text(e.control), e.text);
    const RECT r = rectInParent(c);
    EXPECT_EQ(r.left, e.place.left);
    EXPECT_EQ(r.top, e.place.top);
    EXPECT_EQ(r.right, e.place.right);
    EXPECT_EQ(r.bottom, e.place.bottom);
    // The style bit is read rather than IsWindowVisible, which also asks about the parents and
    // would be false for every control here, as this window is not shown.
    EXPECT_EQ((styleOf(c) & WS_VISIBLE) != 0, e.visible);
    EXPECT_EQ(IsWindowEnabled(c) != FALSE, e.enabled);
    EXPECT_EQ((styleOf(c) & WS_TABSTOP) != 0, e.tabStop);
    if (e.control != Control::滑块条1) {  // a track bar draws no text and keeps no font
      EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageW(c, WM_GETFONT, 0, 0)), guiFont);
    }
  }
}

TEST(ControlWindow, KindSpecificStyles) {
  RecordedWindow w;
  const HWND check = w.control(Control::选择框1);
  // The button type is a number in the low bits, not a set of flags, so it is masked out and
  // compared. BS_PUSHBUTTON is 0 and could not be found by a bit test at all.
  EXPECT_EQ(styleOf(check) & BS_TYPEMASK, BS_AUTOCHECKBOX);
  EXPECT_FALSE(styleOf(check) & BS_LEFTTEXT);
  EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_TRUE(w.window->isChecked(Control::选择框1));

  for (Control b : {Control::按钮3, Control::按钮7, Control::按钮2, Control::按钮1})
    EXPECT_EQ(styleOf(w.control(b)) & BS_TYPEMASK, BS_PUSHBUTTON);

  for (Control label : {Control::标签2, Control::标签4, Control::标签1}) {
    // SS_LEFT is 0 too, hence the mask. The border is expected on 标签1 alone.
    EXPECT_EQ(styleOf(w.control(label)) & SS_TYPEMASK, SS_LEFT);
    EXPECT_EQ((styleOf(w.control(label)) & WS_BORDER) != 0, label == Control::标签1);
  }

  const HWND seconds = w.control(Control::编辑框1);
  const HWND speed = w.control(Control::编辑框2);
  for (HWND edit : {seconds, speed}) {
    // ES_LEFT is 0, so left alignment shows as the absence of both other alignments.
    EXPECT_EQ(styleOf(edit) & (ES_CENTER | ES_RIGHT), ES_LEFT);
    EXPECT_FALSE(styleOf(edit) & ES_MULTILINE);
    EXPECT_TRUE(exStyleOf(edit) & WS_EX_CLIENTEDGE);
  }
  // The seconds are only displayed, worked out from the speed box, which is the one the user types
  // in.
  EXPECT_TRUE(styleOf(seconds) & ES_READONLY);
  EXPECT_FALSE(styleOf(speed) & ES_READONLY);
  EXPECT_EQ(SendMessageW(speed, EM_GETLIMITTEXT, 0, 0), 4);

  const HWND slider = w.control(Control::滑块条1);
  const LONG_PTR sliderStyle = styleOf(slider);
  EXPECT_FALSE(sliderStyle & TBS_VERT);
  EXPECT_TRUE(sliderStyle & TBS_AUTOTICKS);
  EXPECT_EQ(sliderStyle & (TBS_TOP | TBS_BOTH | TBS_NOTICKS), 0);  // marks below the bar
  EXPECT_FALSE(sliderStyle & TBS_ENABLESELRANGE);
  EXPECT_FALSE(sliderStyle & WS_BORDER);
  EXPECT_FALSE(exStyleOf(slider) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
  EXPECT_EQ(SendMessageW(slider, TBM_GETRANGEMIN, 0, 0), 1);
  EXPECT_EQ(SendMessageW(slider, TBM_GETRANGEMAX, 0, 0), 1000);
  // The slider starts at 1000, in step with the "1000" the speed box starts with.
  EXPECT_EQ(SendMessageW(slider, TBM_GETPOS, 0, 0), 1000);
  EXPECT_EQ(SendMessageW(slider, TBM_GETLINESIZE, 0, 0), 1);
  EXPECT_EQ(SendMessageW(slider, TBM_GETPAGESIZE, 0, 0), 100);
  // A mark at every unit of 1..1000, both ends included.
  EXPECT_EQ(SendMessageW(slider, TBM_GETNUMTICS, 0, 0), 1000);
}

// 按钮3 has the tab stop style but is hidden, so the walk must pass over it; the labels have no tab
// stop. The seven controls left come in creation order.
TEST(ControlWindow, TabOrderSkipsLabelsAndTheHiddenButton) {
  RecordedWindow w;
  const HWND hwnd = w.window->hwnd();
  const std::vector<Control> expected = {Control::选择框1, Control::编辑框1, Control::滑块条1,
                                         Control::编辑框2, Control::按钮7,   Control::按钮2,
                                         Control::按钮1};
  // A null start asks for the first tab stop in the window.
  HWND at = GetNextDlgTabItem(hwnd, nullptr, FALSE);
  for (Control c : expected) {
    EXPECT_EQ(at, w.control(c)) << windowText(at);
    at = GetNextDlgTabItem(hwnd, at, FALSE);
  }
  EXPECT_EQ(at, w.control(Control::选择框1)) << "the order wraps around";
}

TEST(ControlWindow, EscapeClosesTheWindowFromAnyControl) {
  // Each round needs a window of its own, because Escape destroys it.
  for (Control focus : {Control::编辑框2, Control::编辑框1, Control::选择框1}) {
    RecordedWindow w;
    const HWND hwnd = w.window->hwnd();
    // An ordinary key goes first, to show that it is Escape and not just any key press that closes
    // the window.
    MSG other{w.control(focus), WM_KEYDOWN, 'A', 0, 0, {}};
    w.window->preTranslateMessage(other);
    EXPECT_TRUE(IsWindow(hwnd));
    MSG escape{w.control(focus), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    // True reports the message as handled. It must not be dispatched afterwards, since the control
    // it is addressed to is gone.
    EXPECT_TRUE(w.window->preTranslateMessage(escape));
    EXPECT_FALSE(IsWindow(hwnd));
  }
}

// With Alt held the key arrives as WM_SYSKEYDOWN instead of WM_KEYDOWN, and the window has to stay
// open.
TEST(ControlWindow, EscapeWithAltIsNotAClose) {
  RecordedWindow w;
  const HWND hwnd = w.window->hwnd();
  // Bit 29: Alt was down.
  MSG altEscape{hwnd, WM_SYSKEYDOWN, VK_ESCAPE, 1 << 29, 0, {}};
  w.window->preTranslateMessage(altEscape);
  EXPECT_TRUE(IsWindow(hwnd));
}

// Both tick sources have to behave alike: a period of 0 means stopped, and ticks arrive on the
// thread that pumps messages, where the controls can be used directly.
TEST(ControlWindow, TimerTicksOnThisThreadAndStopsAtZero) {
  for (TickSourceKind kind : {TickSourceKind::kHighResolution, TickSourceKind::kMessageTimer}) {
    HotkeyRegistry hotkeys;
    RecordingEvents events;
    ControlWindowOptions options;
    options.hotkeys = &hotkeys;
    options.quitOnDestroy = false;
    options.ticks = kind;
    ControlWindow window(options);
    ASSERT_TRUE(window.create(events));
    EXPECT_EQ(window.timerPeriod(), 0);

    window.setTimerPeriod(20);
    EXPECT_EQ(window.timerPeriod(), 20);
    // The 5000 ms is only an upper limit; three ticks of 20 ms normally end the wait far sooner.
    EXPECT_TRUE(pumpUntil([&] { return events.count("tick") >= 3; }, 5000));
    EXPECT_EQ(events.tickThread, GetCurrentThreadId());

    window.setTimerPeriod(0);
    // Nothing is pumped between stopping and this count, so a tick still queued at the stop would
    // arrive in the 200 ms below and fail the test.
    const int ticks = events.count("tick");
    pumpFor(200);
    EXPECT_EQ(events.count("tick"), ticks);
  }
}

// ---- Toolkit rules on the real controls

TEST(Toolkit, WritingAnEditBoxFiresOnceEvenWhenUnchanged) {
  struct Case {
    const char* before;
    const char* written;
  };
  const Case cases[] = {{"1000", "1000"}, {"1000", "250"}, {"250", ""}, {"", ""}, {"7", "abc"}};
  RecordedWindow w;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + c.written);
    // Setting the starting text raises an event as well, so the log is cleared before the write
    // under test.
    w.window->setText(Control::编辑框2, c.before);
    w.events.log.clear();
    w.window->setText(Control::编辑框2, c.written);
    // Gives a second, posted event the chance to arrive before the log is counted.
    pumpPending();
    // Exactly one event, and the new text was already in place when it came.
    ASSERT_EQ(w.events.log.size(), 1u);
    EXPECT_EQ(w.events.log[0], std::string("speed ") + c.written);
  }
  // The seconds box has no handler: writing it raises nothing for the speed box.
  w.events.log.clear();
  w.window->setText(Control::编辑框1, "0.25");
  EXPECT_TRUE(w.events.log.empty());
}

TEST(Toolkit, UserEditsRaiseTheTextChangedEvent) {
  RecordedWindow w;
  const HWND speed = w.control(Control::编辑框2);
  // Selecting all makes the typed character replace the text. The box holds "1000", already four
  // characters, so without a selection the limit would refuse the 5.
  SendMessageW(speed, EM_SETSEL, 0, -1);
  typeChars(speed, L"5");
  EXPECT_EQ(w.events.count("speed 5"), 1);

  putOnClipboard(w.window->hwnd(), L"42");
  SendMessageW(speed, EM_SETSEL, 0, -1);
  SendMessageW(speed, WM_PASTE, 0, 0);
  EXPECT_EQ(w.events.count("speed 42"), 1);
  // Counts speed events whatever their text. Two in all rules out an extra one, such as for an
  // empty box between removing the selection and inserting the new text.
  EXPECT_EQ(w.events.count("speed"), 2);
}

TEST(Toolkit, TypedCharactersAreFilteredAndLimitedToFour) {
  struct Case {
    const wchar_t* typed;
    const char* shown;
  };
  // In the last case the literal is split after \x4e00 because a hex escape takes in every hex
  // digit that follows, and the 1 would become part of it.
  const Case cases[] = {
      {L"12a3b4c5", "1234"},  // letters dropped, the fifth digit refused by the limit
      {L"-7x", "-7"},         // the minus sign passes
      {L"abc", ""},           // nothing but letters
      {L"98\b7", "97"},       // control keys pass: backspace edits
      {L"\x4e00"
       L"1 2.",
       "12"},  // a CJK character, a blank and a point are letters here
  };
  RecordedWindow w;
  const HWND speed = w.control(Control::编辑框2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // Writing the box from code empties it, so the limit of four counts afresh for each case.
    w.window->setText(Control::编辑框2, "");
    typeChars(speed, c.typed);
    EXPECT_EQ(w.window->text(Control::编辑框2), c.shown);
  }
  // Text an input method delivers is filtered like typed text.
  w.window->setText(Control::编辑框2, "");
  SendMessageW(speed, WM_IME_CHAR, L'x', 1);
  SendMessageW(speed, WM_IME_CHAR, L'3', 1);
  pumpPending();  // the default handling posts WM_IME_CHAR on as WM_CHAR
  EXPECT_EQ(w.window->text(Control::编辑框2), "3");
}

// The filter works on typed characters, and a paste does not come as those. The speed box can
// therefore hold text that is no number, which the handlers must cope with.
TEST(Toolkit, PastedTextIsNotFiltered) {
  RecordedWindow w;
  const HWND speed = w.control(Control::编辑框2);
  putOnClipboard(w.window->hwnd(), L"abc");
  SendMessageW(speed, EM_SETSEL, 0, -1);
  SendMessageW(speed, WM_PASTE, 0, 0);
  EXPECT_EQ(w.window->text(Control::编辑框2), "abc");
}

// Positions are forced into 1..1000: 5000 becomes 1000, and 0 and -3 become 1. Unlike writing an
// edit box, this raises no event. That matters to the handlers: for a speed of 9999 the slider
// stops at 1000, and an event from it would put 1000 back in the speed box.
TEST(Toolkit, WritingTheSliderClampsAndFiresNothing) {
  struct Case {
    int written;
    int shown;
  };
  const Case cases[] = {{37, 37}, {5000, 1000}, {1000, 1000}, {1, 1}, {0, 1}, {-3, 1}, {999, 999}};
  RecordedWindow w;
  for (const Case& c : cases) {
    w.window->setSliderPosition(c.written);
    pumpPending();
    EXPECT_EQ(w.window->sliderPosition(), c.shown) << c.written;
    EXPECT_EQ(SendMessageW(w.control(Control::滑块条1), TBM_GETPOS, 0, 0), c.shown);
  }
  EXPECT_TRUE(w.events.log.empty());
}

// TB_ENDTRACK only says that the key or mouse button was let go, after the steps have been
// reported, so counting it would report a change twice.
TEST(Toolkit, EveryScrollStepButTheEndOfADragIsAPositionChange) {
  struct Case {
    WORD code;
    int events;
  };
  const Case cases[] = {{TB_LINEUP, 1},   {TB_LINEDOWN, 1},      {TB_PAGEUP, 1},
                        {TB_PAGEDOWN, 1}, {TB_THUMBPOSITION, 1}, {TB_THUMBTRACK, 1},
                        {TB_TOP, 1},      {TB_BOTTOM, 1},        {TB_ENDTRACK, 0}};
  RecordedWindow w;
  const HWND slider = w.control(Control::滑块条1);
  for (const Case& c : cases) {
    w.events.log.clear();
    // A track bar notifies its parent by WM_HSCROLL with its own handle in lParam. Sending that
    // message directly tests each code without moving the slider.
    SendMessageW(w.window->hwnd(), WM_HSCROLL, MAKEWPARAM(c.code, 0),
                 reinterpret_cast<LPARAM>(slider));
    EXPECT_EQ(w.events.count("slider"), c.events) << "code " << c.code;
  }
}

TEST(Toolkit, KeyboardStepsOnTheSliderArePositionChanges) {
  RecordedWindow w;
  const HWND slider = w.control(Control::滑块条1);
  w.window->setSliderPosition(38);
  SendMessageW(slider, WM_KEYDOWN, VK_LEFT, 0);
  // Comparing the whole log also shows that setting the position to 38 raised nothing.
  EXPECT_EQ(w.events.log, std::vector<std::string>{"slider 37"});
  SendMessageW(slider, WM_KEYDOWN, VK_NEXT, 0);  // page down: towards the maximum
  // One page is 100 units, so 37 moves to 137.
  EXPECT_EQ(w.events.count("slider 137"), 1);
}

// ---- The product's handlers on the real window

TEST(Handlers, SpeedTextKeepsSecondsAndSliderInStep) {
  // Seconds are the speed divided by 1000, and the slider is the speed held within 1..1000. Text
  // is read up to the first character that is no digit: "12ab" counts as 12, giving 0.012, and
  // "abc" as 0, giving the slider's minimum of 1.
  struct Case {
    const char* speed;
    const char* seconds;
    int slider;
  };
  const Case cases[] = {{"250", "0.25", 250}, {"9999", "9.999", 1000}, {"1000", "1", 1000},
                        {"1", "0.001", 1},    {"abc", "0", 1},         {"12ab", "0.012", 12},
                        {"-5", "-0.005", 1}};
  HandledWindow w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    w.window->setText(Control::编辑框2, c.speed);
    // The handler must leave the speed text as written, even where it is no number or beyond the
    // slider's range.
    EXPECT_EQ(w.window->text(Control::编辑框2), c.speed);
    EXPECT_EQ(w.window->text(Control::编辑框1), c.seconds);
    EXPECT_EQ(w.window->sliderPosition(), c.slider);
  }
}

// The same outcome as for "abc" above, but reached by a paste, the way a user can get letters past
// the typing filter.
TEST(Handlers, PastingAbcShowsZeroSecondsAndTheSliderAtItsMinimum) {
  HandledWindow w;
  const HWND speed = w.control(Control::编辑框2);
  putOnClipboard(w.window->hwnd(), L"abc");
  SendMessageW(speed, EM_SETSEL, 0, -1);
  SendMessageW(speed, WM_PASTE, 0, 0);
  EXPECT_EQ(w.window->text(Control::编辑框2), "abc");
  EXPECT_EQ(w.window->text(Control::编辑框1), "0");
  EXPECT_EQ(w.window->sliderPosition(), 1);
}

TEST(Handlers, TypingNineThousandNineHundredNinetyNine) {
  HandledWindow w;
  const HWND speed = w.control(Control::编辑框2);
  SendMessageW(speed, EM_SETSEL, 0, -1);
  // Five nines are typed and the limit refuses the last. The seconds follow the full 9999 while
  // the slider stops at 1000.
  typeChars(speed, L"99999");
  EXPECT_EQ(w.window->text(Control::编辑框2), "9999");
  EXPECT_EQ(w.window->text(Control::编辑框1), "9.999");
  EXPECT_EQ(w.window->sliderPosition(), 1000);
}

TEST(Handlers, MovingTheSliderTo37) {
  HandledWindow w;
  // Setting 38 raises no event, so both texts below can only come from the key press that moves
  // the slider to 37.
  w.window->setSliderPosition(38);
  SendMessageW(w.control(Control::滑块条1), WM_KEYDOWN, VK_LEFT, 0);
  EXPECT_EQ(w.window->sliderPosition(), 37);
  EXPECT_EQ(w.window->text(Control::编辑框2), "37");
  EXPECT_EQ(w.window->text(Control::编辑框1), "0.037");
}

TEST(Handlers, HotkeyMessageTogglesAutoPlay) {
  HandledWindow w;
  // Checked first because the messages below carry kFirstHotkeyId; had registration failed, they
  // would not match the hotkey held in the state.
  ASSERT_EQ(w.state->hotkeyId, kFirstHotkeyId) << "F4 is held by another program";
  // The speed becomes the timer period in milliseconds. At 9999 no tick falls due within a 5000 ms
  // wait, so auto-play does not act while the test looks at the window.
  w.window->setText(Control::编辑框2, "9999");

  // Posted like a real hotkey press, with no modifiers in the low word of lParam and the key in
  // the high word. It is handled only once messages are pumped, hence the wait on the timer
  // period.
  PostMessageW(w.window->hwnd(), WM_HOTKEY, kFirstHotkeyId, MAKELPARAM(0, VK_F4));
  pumpUntil([&] { return w.window->timerPeriod() != 0; }, 5000);
  EXPECT_EQ(w.window->timerPeriod(), 9999);
  EXPECT_EQ(w.window->caption(), kStartedCaption);
  // The controls that set the speed are locked while auto-play runs. The second hotkey message
  // must unlock the same four.
  for (Control c : {Control::按钮3, Control::编辑框1, Control::编辑框2, Control::滑块条1})
    EXPECT_FALSE(w.window->isEnabled(c));

  PostMessageW(w.window->hwnd(), WM_HOTKEY, kFirstHotkeyId, MAKELPARAM(0, VK_F4));
  pumpUntil([&] { return w.window->timerPeriod() == 0; }, 5000);
  EXPECT_EQ(w.window->timerPeriod(), 0);
  EXPECT_EQ(w.window->caption(), kStoppedCaption);
  for (Control c : {Control::按钮3, Control::编辑框1, Control::编辑框2, Control::滑块条1})
    EXPECT_TRUE(w.window->isEnabled(c));
}

// Starting disables the very box that has the focus. Key messages go to the focused window, so the
// focus has to stay on this window or one of its children for Escape to reach preTranslateMessage.
TEST(Handlers, FocusedSpeedBoxDisabledByAStartLeavesEscapeWorking) {
  HandledWindow w(true);
  ASSERT_NE(w.state->hotkeyId, 0);
  w.window->setText(Control::编辑框2, "9999");
  SetFocus(w.control(Control::编辑框2));
  PostMessageW(w.window->hwnd(), WM_HOTKEY, w.state->hotkeyId, 0);
  pumpUntil([&] { return w.window->timerPeriod() != 0; }, 5000);
  ASSERT_FALSE(w.window->isEnabled(Control::编辑框2));
  // The Escape message is addressed to whatever holds the focus after the start, not to the box
  // that held it before.
  const HWND focus = GetFocus();
  EXPECT_TRUE(focus == w.window->hwnd() || IsChild(w.window->hwnd(), focus));
  MSG escape{focus, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
  EXPECT_TRUE(w.window->preTranslateMessage(escape));
  EXPECT_FALSE(IsWindow(w.window->hwnd()));
}

}  // namespace
}  // namespace autoplayer::win32::testing

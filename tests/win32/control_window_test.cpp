// The real control window: its frame, its control tree, and the toolkit rules on real controls.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/captions.h"
#include "app/control_table.h"
#include "gui_test_support.h"
#include "support/speed_cases.h"
#include "win32/panel_window.h"
#include "win32/text.h"

namespace autoplayer::win32::testing {
namespace {

// The control window with its events recorded, not handled.
struct RecordedWindow : ControlWindowUnderTest {
  explicit RecordedWindow(bool shown = false)
      : ControlWindowUnderTest({.handled = false, .shown = shown}) {
    // Building the window is itself recorded, a "created" entry among the rest, so the log is
    // emptied once the base class is done. Tests can then compare the entire log, or expect it to
    // be empty, without allowing for start-up entries.
    recorded.log.clear();
  }
};

LONG_PTR styleOf(HWND hwnd) {
  return GetWindowLongPtrW(hwnd, GWL_STYLE);
}
LONG_PTR exStyleOf(HWND hwnd) {
  return GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
}

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this function, so
// the calling test goes on with whatever the clipboard held. EmptyClipboard must come before
// SetClipboardData: it drops the old formats and makes the window given to OpenClipboard the
// owner.
void putOnClipboard(HWND owner, const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  // CF_UNICODETEXT ends at a null character, so the terminator is counted in: "42" takes 3 units
  // of 2 bytes, 6 bytes in all.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  ASSERT_NE(memory, nullptr);
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  // From here the memory belongs to the system, which is why it is not freed. It must be movable
  // and already unlocked when it is handed over.
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

// Sent straight to the edit box's window procedure, so neither focus nor a message loop is needed
// and each character has taken effect when the call returns. The 1 is the repeat count.
void typeChars(HWND edit, const std::wstring& typed) {
  for (wchar_t c : typed) SendMessageW(edit, WM_CHAR, c, 1);
}

// Shown, and at least partly inside the window's client area.
bool seenByTheUser(const ControlWindowUnderTest& w, HWND control) {
  // Reads the control's own style bit. IsWindowVisible would also ask about the parent, and would
  // answer no for everything in the tests that keep the control window hidden.
  if (control == nullptr || !(styleOf(control) & WS_VISIBLE)) return false;
  RECT client{};
  GetClientRect(w.window->hwnd(), &client);
  const RECT place = rectInParent(control);
  RECT common{};
  // Both rectangles are in the parent's client coordinates. A control placed past the edge, such
  // as 按钮7 at (984, 888) in a window 286 wide, has an empty intersection and so counts as unseen
  // even though it is visible by style.
  return IntersectRect(&common, &place, &client) != FALSE;
}

// The controls the window shows inside its client area; the others are hidden or clipped away.
const std::vector<ControlId> kSeenControls = {
    control("选择框1"), control("标签2"),   control("编辑框1"), control("标签4"),
    control("滑块条1"), control("编辑框2"), control("选择框2"), control("选择框3")};

// A ControlId is the row number in kControlTable. The result is in table order, so a comparison
// with kSeenControls checks the order as well as the set.
std::vector<ControlId> seenControls(const ControlWindowUnderTest& w) {
  std::vector<ControlId> seen;
  for (ControlId c = 0; c < static_cast<ControlId>(std::size(kControlTable)); ++c)
    if (seenByTheUser(w, w.control(c))) seen.push_back(c);
  return seen;
}

std::string namesOf(const std::vector<ControlId>& controls) {
  std::string names;
  for (ControlId c : controls) names.append(kControlTable[c].name).append(" ");
  return names;
}

// Gives null for a name that is not in the table; SetFocus would then take the focus away
// altogether, so a mistyped name in a walk shows up as a wrong focus.
HWND controlNamed(const ControlWindowUnderTest& w, const std::string& name) {
  for (ControlId c = 0; c < static_cast<ControlId>(std::size(kControlTable)); ++c)
    if (name == kControlTable[c].name) return w.control(c);
  return nullptr;
}

// The name of the control with the keyboard focus, "window" for the window itself.
std::string focusName(const ControlWindowUnderTest& w) {
  // GetFocus knows only the calling thread's focus. When another program has it the answer is
  // null, which is neither the window nor one of its existing controls.
  const HWND focus = GetFocus();
  if (focus == w.window->hwnd()) return "window";
  for (ControlId c = 0; c < static_cast<ControlId>(std::size(kControlTable)); ++c)
    if (w.control(c) == focus) return kControlTable[c].name;
  return "elsewhere";
}

// ---- The window

TEST(ControlWindow, FixedTopmostFrameAtItsPlace) {
  RecordedWindow w(true);
  const HWND hwnd = w.window->hwnd();
  RECT r{};
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r.left, 50);
  EXPECT_EQ(r.top, 50);
  // The outer size, caption and frame included; the client area that the control positions refer
  // to is smaller.
  EXPECT_EQ(r.right - r.left, 286);
  EXPECT_EQ(r.bottom - r.top, 260);

  const LONG_PTR style = styleOf(hwnd);
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together. Testing it for non-zero would
  // accept a window with a border alone, so the masked value is compared in full.
  EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_TRUE(exStyleOf(hwnd) & WS_EX_TOPMOST);
  EXPECT_TRUE(exStyleOf(hwnd) & WS_EX_APPWINDOW);
  // A class background may be a system colour number plus one in place of a brush handle; the one
  // keeps colour 0 apart from "no brush".
  EXPECT_EQ(static_cast<int>(GetClassLongPtrW(hwnd, GCLP_HBRBACKGROUND)), COLOR_BTNFACE + 1);
}

TEST(ControlWindow, CreatedEventComesOnceWithAllControlsInPlace) {
  // Not a RecordedWindow: that one clears the log after construction, and the "created" entry
  // looked for here would be gone.
  ControlWindowUnderTest w({.handled = false});
  EXPECT_EQ(w.recorded.count("created"), 1);
  // The number of children was noted when the event arrived, not now. Handlers of the created
  // event may therefore reach for any control of the table.
  EXPECT_EQ(w.recorded.childrenAtCreated, static_cast<int>(std::size(kControlTable)));
  EXPECT_TRUE(GetWindowLongPtrW(w.window->hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

// One row of the expected tree. Row i is compared with child i of the window, so the rows must
// stay in creation order.
struct ExpectedControl {
  ControlId control;
  const char* className;
  const char* text;
  RECT place;  // left, top, right, bottom in the window's client area
  bool visible;
  bool enabled;
  bool tabStop;  // the controls that take input, while the user can see them
};

// "visible" is the style bit, not what shows on screen: 按钮7 has it set though it lies far outside
// the client area, and such clipped controls have no tab stop. Places are edges, not sizes: {8,
// 12, 64, 32} is 56 wide and 20 high.
const ExpectedControl kControls[] = {
    {control("选择框1"), "Button", "扫描完消完后自动停止", {168, 32, 264, 56}, true, true, true},
    {control("按钮3"), "Button", "秒杀", {200, 64, 256, 88}, false, false, false},
    {control("标签2"),
     "Static",
     "F4开始消（如果要修改速度，请先按F4停止）\r\n速度过快可能消得不完全，重新再点F4即可。",
     {16, 96, 272, 128},
     true,
     true,
     false},
    {control("编辑框1"), "Edit", "1", {8, 12, 64, 32}, true, true, true},
    {control("标签4"),
     "Static",
     "秒消一对。\r\n\r\n毫秒消一对。",
     {70, 16, 214, 64},
     true,
     true,
     false},
    {control("滑块条1"), "msctls_trackbar32", "", {2, 64, 178, 88}, true, true, true},
    {control("编辑框2"), "Edit", "1000", {8, 37, 64, 56}, true, true, true},
    {control("按钮7"), "Button", "测试", {984, 888, 1080, 920}, true, true, false},
    {control("标签1"), "Static", "", {448, 264, 504, 296}, true, true, false},
    {control("按钮2"), "Button", "分析图块方阵", {976, 840, 1088, 880}, true, true, false},
    {control("按钮1"), "Button", "抓图到文件", {976, 792, 1088, 832}, true, true, false},
    // The planning and checking boxes, after the eleven.
    {control("选择框2"), "Button", "规划消除顺序", {16, 136, 216, 160}, true, true, true},
    {control("选择框3"), "Button", "按画面核对", {16, 160, 216, 184}, true, true, true},
};

// The order matters beyond the tab sequence: control_window_probe finds a control by counting
// children down to its table row. A control created out of turn would make it read or write the
// wrong one.
TEST(ControlWindow, ControlTreeInCreationOrder) {
  RecordedWindow w;
  std::vector<HWND> children;
  for (HWND c = GetWindow(w.window->hwnd(), GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
    children.push_back(c);
  // Has to stop the test on a mismatch, because the loop below indexes kControls by child number.
  ASSERT_EQ(children.size(), std::size(kControls));

  // A stock font is shared and has one handle within the process, so comparing handles is enough,
  // and it needs no DeleteObject.
  const HGDIOBJ guiFont = GetStockObject(DEFAULT_GUI_FONT);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const ExpectedControl& e = kControls[i];
    const HWND c = children[i];
    SCOPED_TRACE(e.text);
    EXPECT_EQ(c, w.control(e.control)) << "position " << i << " in the z-order";
    EXPECT_EQ(
        CompareStringOrdinal(widen(className(c)).c_str(), -1, widen(e.className).c_str(), -1, TRUE),
        CSTR_EQUAL)
        << className(c);
    EXPECT_EQ(windowText(c), e.text);
    // The same text a second time, now through PanelWindow: its lookup by ControlId and conversion
    // to UTF-8 must agree with what Windows reports for the handle.
    EXPECT_EQ(w.window->text(e.control), e.text);
    const RECT r = rectInParent(c);
    EXPECT_EQ(r.left, e.place.left);
    EXPECT_EQ(r.top, e.place.top);
    EXPECT_EQ(r.right, e.place.right);
    EXPECT_EQ(r.bottom, e.place.bottom);
    EXPECT_EQ((styleOf(c) & WS_VISIBLE) != 0, e.visible);
    EXPECT_EQ(IsWindowEnabled(c) != FALSE, e.enabled);
    EXPECT_EQ((styleOf(c) & WS_TABSTOP) != 0, e.tabStop);
    if (e.control != control("滑块条1")) {  // a track bar draws no text and keeps no font
      EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageW(c, WM_GETFONT, 0, 0)), guiFont);
    }
  }
}

TEST(ControlWindow, KindSpecificStyles) {
  RecordedWindow w;
  const HWND check = w.control(control("选择框1"));
  // The button type is a number held in the low bits, not a set of flags, so it is masked out and
  // compared whole.
  EXPECT_EQ(styleOf(check) & BS_TYPEMASK, BS_AUTOCHECKBOX);
  EXPECT_FALSE(styleOf(check) & BS_LEFTTEXT);
  EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_TRUE(w.window->isChecked(control("选择框1")));
  for (ControlId box : {control("选择框2"), control("选择框3")}) {
    EXPECT_EQ(styleOf(w.control(box)) & BS_TYPEMASK, BS_AUTOCHECKBOX);
    EXPECT_FALSE(w.window->isChecked(box));
  }

  for (ControlId b : {control("按钮3"), control("按钮7"), control("按钮2"), control("按钮1")})
    EXPECT_EQ(styleOf(w.control(b)) & BS_TYPEMASK, BS_PUSHBUTTON);

  for (ControlId label : {control("标签2"), control("标签4"), control("标签1")}) {
    EXPECT_EQ(styleOf(w.control(label)) & SS_TYPEMASK, SS_LEFT);
    EXPECT_EQ((styleOf(w.control(label)) & WS_BORDER) != 0, label == control("标签1"));
  }

  const HWND seconds = w.control(control("编辑框1"));
  const HWND speed = w.control(control("编辑框2"));
  for (HWND edit : {seconds, speed}) {
    // ES_LEFT is zero and cannot be tested as a flag; left alignment means that neither of the
    // other two bits is set.
    EXPECT_EQ(styleOf(edit) & (ES_CENTER | ES_RIGHT), ES_LEFT);
    EXPECT_FALSE(styleOf(edit) & ES_MULTILINE);
    EXPECT_TRUE(exStyleOf(edit) & WS_EX_CLIENTEDGE);
  }
  EXPECT_TRUE(styleOf(seconds) & ES_READONLY);
  EXPECT_FALSE(styleOf(speed) & ES_READONLY);
  // The limit binds what a user types or pastes. WM_SETTEXT is not held to it, so longer text can
  // still come from a program.
  EXPECT_EQ(SendMessageW(speed, EM_GETLIMITTEXT, 0, 0), 4);

  const HWND slider = w.control(control("滑块条1"));
  const LONG_PTR sliderStyle = styleOf(slider);
  // Horizontal, like "marks below", is a zero style value, so both are checked by the absence of
  // their opposites.
  EXPECT_FALSE(sliderStyle & TBS_VERT);
  EXPECT_TRUE(sliderStyle & TBS_AUTOTICKS);
  EXPECT_EQ(sliderStyle & (TBS_TOP | TBS_BOTH | TBS_NOTICKS), 0);  // marks below the bar
  EXPECT_FALSE(sliderStyle & TBS_ENABLESELRANGE);
  EXPECT_FALSE(sliderStyle & WS_BORDER);
  EXPECT_FALSE(exStyleOf(slider) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
  EXPECT_EQ(SendMessageW(slider, TBM_GETRANGEMIN, 0, 0), 1);
  EXPECT_EQ(SendMessageW(slider, TBM_GETRANGEMAX, 0, 0), 1000);
  EXPECT_EQ(SendMessageW(slider, TBM_GETPOS, 0, 0), 1000);
  EXPECT_EQ(SendMessageW(slider, TBM_GETLINESIZE, 0, 0), 1);
  // The page size fixes how far Page Up and Page Down move: from 37, one page down gives 137.
  EXPECT_EQ(SendMessageW(slider, TBM_GETPAGESIZE, 0, 0), 100);
  // A mark at every unit of 1..1000, both ends included.
  EXPECT_EQ(SendMessageW(slider, TBM_GETNUMTICS, 0, 0), 1000);
}

TEST(ControlWindow, TabOrderHasOnlyTheControlsTheUserSees) {
  RecordedWindow w;
  const HWND hwnd = w.window->hwnd();
  const std::vector<ControlId> expected = {control("选择框1"), control("编辑框1"),
                                           control("滑块条1"), control("编辑框2"),
                                           control("选择框2"), control("选择框3")};
  // With no starting control the search gives the first tab stop. It passes over controls that are
  // hidden, disabled or without WS_TABSTOP.
  HWND at = GetNextDlgTabItem(hwnd, nullptr, FALSE);
  for (ControlId c : expected) {
    EXPECT_EQ(at, w.control(c)) << windowText(at);
    at = GetNextDlgTabItem(hwnd, at, FALSE);
  }
  EXPECT_EQ(at, w.control(control("选择框1"))) << "the order wraps around";
  // Shift+Tab: the same controls the other way round.
  for (auto c = expected.rbegin(); c != expected.rend(); ++c) {
    // The walk starts on 选择框1, where the forward pass ended, so the first step back wraps round to
    // 选择框3, the last expected entry.
    at = GetNextDlgTabItem(hwnd, at, TRUE);
    EXPECT_EQ(at, w.control(*c)) << windowText(at);
  }
}

TEST(ControlWindow, ArrowKeyGroupsHoldOnlyControlsTheUserSees) {
  RecordedWindow w;
  const HWND hwnd = w.window->hwnd();
  // Checked first because the loop walks the computed list: if that list came out short, controls
  // would go untested and the test would still pass.
  ASSERT_EQ(namesOf(seenControls(w)), namesOf(kSeenControls));
  // The dialog manager moves the focus for an arrow key to the next or previous control of the
  // focused control's group.
  for (ControlId c : seenControls(w)) {
    for (const BOOL previous : {FALSE, TRUE}) {
      // The search goes round within one group and returns the control itself when nothing else
      // there qualifies, so staying put is allowed. A group that ran on into clipped buttons would
      // hand the focus to one of them.
      const HWND next = GetNextDlgGroupItem(hwnd, w.control(c), previous);
      EXPECT_TRUE(next == w.control(c) || seenByTheUser(w, next))
          << kControlTable[c].name << (previous ? " back to " : " on to ") << windowText(next);
    }
  }
}

TEST(ControlWindow, EscapeClosesTheWindowFromAnyControl) {
  for (ControlId focus : {control("编辑框2"), control("编辑框1"), control("选择框1")}) {
    // A new window for each control, since Escape destroys it. The letter sent first shows that a
    // key press as such does not close it.
    RecordedWindow w;
    const HWND hwnd = w.window->hwnd();
    MSG other{w.control(focus), WM_KEYDOWN, 'A', 0, 0, {}};
    w.window->preTranslateMessage(other);
    EXPECT_TRUE(IsWindow(hwnd));
    MSG escape{w.control(focus), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    EXPECT_TRUE(w.window->preTranslateMessage(escape));
    // Checked without pumping messages: the window must be gone by the time preTranslateMessage
    // returns.
    EXPECT_FALSE(IsWindow(hwnd));
  }
}

TEST(ControlWindow, EscapeWithAltIsNotAClose) {
  RecordedWindow w;
  const HWND hwnd = w.window->hwnd();
  // Bit 29: Alt was down.
  MSG altEscape{hwnd, WM_SYSKEYDOWN, VK_ESCAPE, 1 << 29, 0, {}};
  w.window->preTranslateMessage(altEscape);
  EXPECT_TRUE(IsWindow(hwnd));
}

TEST(ControlWindow, TimerTicksOnThisThreadAndStopsAtZero) {
  // Both tick sources have to meet the same rules, so that either can stand in for the other.
  for (TickSourceKind kind : {TickSourceKind::kHighResolution, TickSourceKind::kMessageTimer}) {
    ControlWindowUnderTest w({.handled = false, .ticks = kind});
    PanelWindow& window = *w.window;
    EXPECT_EQ(window.timerPeriod(), 0);

    EXPECT_TRUE(window.setTimerPeriod(20));
    EXPECT_EQ(window.timerPeriod(), 20);
    EXPECT_TRUE(pumpUntil([&] { return w.recorded.count("tick") >= 3; }, 5000));
    // Ticks must arrive on the thread that made the window, which lets a tick handler use the
    // controls without locking.
    EXPECT_EQ(w.recorded.tickThread, GetCurrentThreadId());

    window.setTimerPeriod(0);
    // Read straight after the stop, with no messages handled in between. A tick still waiting in
    // the queue would be delivered during the 200 ms that follow, ten periods of 20 ms, and fail
    // the test.
    const int ticks = w.recorded.count("tick");
    pumpFor(200);
    EXPECT_EQ(w.recorded.count("tick"), ticks);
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
    w.window->setText(control("编辑框2"), c.before);
    // Drops the event of the preparatory write, so that only the second write is counted.
    w.recorded.log.clear();
    w.window->setText(control("编辑框2"), c.written);
    pumpPending();
    // Exactly one event, and the new text was already in place when it came.
    ASSERT_EQ(w.recorded.log.size(), 1u);
    // The log entry ends with the text itself; for an empty text it is the name followed by one
    // blank.
    EXPECT_EQ(w.recorded.log[0], std::string("text 编辑框2 ") + c.written);
  }
  // Each box raises its own event: writing the seconds box raises nothing for the speed box.
  w.recorded.log.clear();
  w.window->setText(control("编辑框1"), "0.25");
  EXPECT_EQ(w.recorded.log, std::vector<std::string>{"text 编辑框1 0.25"});
}

TEST(Toolkit, UserEditsRaiseTheTextChangedEvent) {
  RecordedWindow w;
  const HWND speed = w.control(control("编辑框2"));
  // Selecting everything makes the typed character replace "1000". Without it the box already
  // holds its four characters and the limit would refuse the digit.
  SendMessageW(speed, EM_SETSEL, 0, -1);
  typeChars(speed, L"5");
  EXPECT_EQ(w.recorded.count("text 编辑框2 5"), 1);

  putOnClipboard(w.window->hwnd(), L"42");
  SendMessageW(speed, EM_SETSEL, 0, -1);
  SendMessageW(speed, WM_PASTE, 0, 0);
  EXPECT_EQ(w.recorded.count("text 编辑框2 42"), 1);
  // The shorter search string takes in both entries above. A total of two rules out extra events,
  // such as one with an empty text between removing the selection and inserting the new text.
  EXPECT_EQ(w.recorded.count("text"), 2);
}

TEST(Toolkit, TypedCharactersAreFilteredAndLimitedToFour) {
  struct Case {
    const wchar_t* typed;
    const char* shown;
  };
  // Each row starts from an empty box. In "98\b7" the backspace removes the 8, leaving 9, and the
  // 7 makes 97. The last string is split because a hexadecimal escape swallows every hex digit
  // after it, and the "1" would become part of the character.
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
  const HWND speed = w.control(control("编辑框2"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    w.window->setText(control("编辑框2"), "");
    typeChars(speed, c.typed);
    EXPECT_EQ(w.window->text(control("编辑框2")), c.shown);
  }
  // Text an input method delivers is filtered like typed text.
  w.window->setText(control("编辑框2"), "");
  SendMessageW(speed, WM_IME_CHAR, L'x', 1);
  SendMessageW(speed, WM_IME_CHAR, L'3', 1);
  pumpPending();  // the default handling posts WM_IME_CHAR on as WM_CHAR
  EXPECT_EQ(w.window->text(control("编辑框2")), "3");
}

// The filter acts on character messages, not on the content of the box, so "abc" gets in by the
// clipboard. Whatever reads the speed must cope with text that is no number.
TEST(Toolkit, PastedTextIsNotFiltered) {
  RecordedWindow w;
  const HWND speed = w.control(control("编辑框2"));
  putOnClipboard(w.window->hwnd(), L"abc");
  SendMessageW(speed, EM_SETSEL, 0, -1);
  SendMessageW(speed, WM_PASTE, 0, 0);
  EXPECT_EQ(w.window->text(control("编辑框2")), "abc");
}

TEST(Toolkit, WritingTheSliderClampsAndFiresNothing) {
  struct Case {
    int written;
    int shown;
  };
  // The range is 1 to 1000: 5000 becomes 1000, while 0 and -3 become 1. Writing 1000 after 5000,
  // and 0 after 1, covers writes that leave the position where it is.
  const Case cases[] = {{37, 37}, {5000, 1000}, {1000, 1000}, {1, 1}, {0, 1}, {-3, 1}, {999, 999}};
  RecordedWindow w;
  for (const Case& c : cases) {
    w.window->setSliderPosition(control("滑块条1"), c.written);
    pumpPending();
    EXPECT_EQ(w.window->sliderPosition(control("滑块条1")), c.shown) << c.written;
    EXPECT_EQ(SendMessageW(w.control(control("滑块条1")), TBM_GETPOS, 0, 0), c.shown);
  }
  // The log is not cleared between cases, so this covers them all. The handlers rely on it: a
  // speed of 9999 puts the slider at 1000, and if that raised a position event, the speed box
  // would be overwritten with 1000.
  EXPECT_TRUE(w.recorded.log.empty());
}

TEST(Toolkit, EveryScrollStepButTheEndOfADragIsAPositionChange) {
  struct Case {
    WORD code;
    int events;
  };
  const Case cases[] = {{TB_LINEUP, 1},   {TB_LINEDOWN, 1},      {TB_PAGEUP, 1},
                        {TB_PAGEDOWN, 1}, {TB_THUMBPOSITION, 1}, {TB_THUMBTRACK, 1},
                        {TB_TOP, 1},      {TB_BOTTOM, 1},        {TB_ENDTRACK, 0}};
  RecordedWindow w;
  const HWND slider = w.control(control("滑块条1"));
  for (const Case& c : cases) {
    w.recorded.log.clear();
    // Imitates the notification a track bar sends its parent: the code in the low word, the
    // slider's handle in lParam. The slider itself does not move, so only the number of events is
    // checked.
    SendMessageW(w.window->hwnd(), WM_HSCROLL, MAKEWPARAM(c.code, 0),
                 reinterpret_cast<LPARAM>(slider));
    EXPECT_EQ(w.recorded.count("position"), c.events) << "code " << c.code;
  }
}

TEST(Toolkit, KeyboardStepsOnTheSliderArePositionChanges) {
  RecordedWindow w;
  const HWND slider = w.control(control("滑块条1"));
  // Writing the position raises no event, so the arrow key's step from 38 to 37 is the only entry
  // in the log below.
  w.window->setSliderPosition(control("滑块条1"), 38);
  SendMessageW(slider, WM_KEYDOWN, VK_LEFT, 0);
  EXPECT_EQ(w.recorded.log, std::vector<std::string>{"position 滑块条1 37"});
  SendMessageW(slider, WM_KEYDOWN, VK_NEXT, 0);  // page down: towards the maximum
  EXPECT_EQ(w.recorded.count("position 滑块条1 137"), 1);
}

// ---- The product's handlers on the real window

TEST(Handlers, SpeedTextKeepsSecondsAndSliderInStep) {
  ControlWindowUnderTest w;
  // One window serves all the cases, so a value left over from the previous speed would be
  // noticed.
  for (const autoplayer::testing::SpeedCase& c : autoplayer::testing::kSpeedCases) {
    SCOPED_TRACE(c.speed);
    w.window->setText(control("编辑框2"), c.speed);
    // The handler must not write back into the box it reacts to: the text stays exactly as
    // entered, even where the slider has to clamp.
    EXPECT_EQ(w.window->text(control("编辑框2")), c.speed);
    EXPECT_EQ(w.window->text(control("编辑框1")), c.seconds);
    EXPECT_EQ(w.window->sliderPosition(control("滑块条1")), c.slider);
  }
}

TEST(Handlers, PastingAbcShowsZeroSecondsAndTheSliderAtItsMinimum) {
  ControlWindowUnderTest w;
  const HWND speed = w.control(control("编辑框2"));
  putOnClipboard(w.window->hwnd(), L"abc");
  SendMessageW(speed, EM_SETSEL, 0, -1);
  SendMessageW(speed, WM_PASTE, 0, 0);
  EXPECT_EQ(w.window->text(control("编辑框2")), "abc");
  EXPECT_EQ(w.window->text(control("编辑框1")), "0");
  // The slider has no position for zero seconds; its range starts at 1.
  EXPECT_EQ(w.window->sliderPosition(control("滑块条1")), 1);
}

TEST(Handlers, TypingNineThousandNineHundredNinetyNine) {
  ControlWindowUnderTest w;
  const HWND speed = w.control(control("编辑框2"));
  SendMessageW(speed, EM_SETSEL, 0, -1);
  typeChars(speed, L"99999");
  // The fifth 9 is refused by the limit of four. The speed is in milliseconds, so 9999 reads as
  // 9.999 seconds, and the slider stops at its maximum of 1000.
  EXPECT_EQ(w.window->text(control("编辑框2")), "9999");
  EXPECT_EQ(w.window->text(control("编辑框1")), "9.999");
  EXPECT_EQ(w.window->sliderPosition(control("滑块条1")), 1000);
}

TEST(Handlers, MovingTheSliderTo37) {
  ControlWindowUnderTest w;
  w.window->setSliderPosition(control("滑块条1"), 38);
  SendMessageW(w.control(control("滑块条1")), WM_KEYDOWN, VK_LEFT, 0);
  EXPECT_EQ(w.window->sliderPosition(control("滑块条1")), 37);
  EXPECT_EQ(w.window->text(control("编辑框2")), "37");
  EXPECT_EQ(w.window->text(control("编辑框1")), "0.037");
}

TEST(Handlers, HotkeyMessageTogglesAutoPlay) {
  ControlWindowUnderTest w;
  // The messages below carry this id, so the window must really have registered its first choice;
  // otherwise they would not stand for its hotkey.
  ASSERT_EQ(w.state->hotkeyId, kFirstHotkeyId) << "F4 is held by another program";
  // The number becomes the timer period in milliseconds. The first tick is thus almost ten seconds
  // away and does not fall into the short pause before the second press.
  w.window->setText(control("编辑框2"), "9999");

  // Posted, as the system delivers a real hotkey, so nothing happens until pumpUntil runs the
  // message loop.
  PostMessageW(w.window->hwnd(), WM_HOTKEY, kFirstHotkeyId, MAKELPARAM(0, VK_F4));
  pumpUntil([&] { return w.window->timerPeriod() != 0; }, 5000);
  EXPECT_EQ(w.window->timerPeriod(), 9999);
  EXPECT_EQ(w.window->caption(), kStartedCaption);
  // A run locks the speed controls and 按钮3, so the speed cannot change under the timer; the stop
  // must release the same four.
  for (ControlId c : {control("按钮3"), control("编辑框1"), control("编辑框2"), control("滑块条1")})
    EXPECT_FALSE(w.window->isEnabled(c));

  // A second press, not a repeat of the first: the key has been up for a while.
  pumpFor(150);
  PostMessageW(w.window->hwnd(), WM_HOTKEY, kFirstHotkeyId, MAKELPARAM(0, VK_F4));
  pumpUntil([&] { return w.window->timerPeriod() == 0; }, 5000);
  EXPECT_EQ(w.window->timerPeriod(), 0);
  EXPECT_EQ(w.window->caption(), kStoppedCaption);
  for (ControlId c : {control("按钮3"), control("编辑框1"), control("编辑框2"), control("滑块条1")})
    EXPECT_TRUE(w.window->isEnabled(c));
}

// A game window clear of the control window: with none, F4 reads the whole screen, where the
// shown control window itself lies over cells, and a run would not start.
RecordingWindow::Options clearGame() {
  RecordingWindow::Options options;
  options.title = L"Vellomark";
  // The control window covers 50 to 336 across and 50 to 310 down, so a window starting at (400,
  // 320) does not touch it.
  options.x = 400;
  options.y = 320;
  options.width = 800;
  options.height = 600;
  return options;
}

TEST(Handlers, FocusedSpeedBoxDisabledByAStartLeavesEscapeWorking) {
  // Declared before the control window and therefore destroyed after it: the game is there for as
  // long as the handlers may look for it.
  RecordingWindow game(clearGame());
  ControlWindowUnderTest w({.shown = true});
  // Any registered hotkey will do here, since the message below takes its id from the state.
  ASSERT_NE(w.state->hotkeyId, 0);
  w.window->setText(control("编辑框2"), "9999");
  SetFocus(w.control(control("编辑框2")));
  PostMessageW(w.window->hwnd(), WM_HOTKEY, w.state->hotkeyId, 0);
  pumpUntil([&] { return w.window->timerPeriod() != 0; }, 5000);
  ASSERT_FALSE(w.window->isEnabled(control("编辑框2")));
  const HWND focus = GetFocus();
  // Windows leaves the focus on a control that gets disabled, and such a control receives no keys.
  // The start has to move the focus somewhere inside this window, or Escape would have nowhere to
  // arrive.
  EXPECT_TRUE(focus == w.window->hwnd() || IsChild(w.window->hwnd(), focus));
  MSG escape{focus, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
  EXPECT_TRUE(w.window->preTranslateMessage(escape));
  EXPECT_FALSE(IsWindow(w.window->hwnd()));
}

TEST(Handlers, KeysAfterAStopReachNoControlTheUserCannotSee) {
  RecordingWindow game(clearGame());
  ControlWindowUnderTest w({.shown = true});
  ASSERT_EQ(w.state->hotkeyId, kFirstHotkeyId) << "F4 is held by another program";
  // The user typed a speed, started and stopped: the start took the focus from the speed box.
  SetFocus(w.control(control("编辑框2")));
  PostMessageW(w.window->hwnd(), WM_HOTKEY, kFirstHotkeyId, MAKELPARAM(0, VK_F4));
  ASSERT_TRUE(pumpUntil([&] { return w.window->timerPeriod() != 0; }, 5000));
  pumpFor(150);  // a second press, not a repeat of the first
  PostMessageW(w.window->hwnd(), WM_HOTKEY, kFirstHotkeyId, MAKELPARAM(0, VK_F4));
  ASSERT_TRUE(pumpUntil([&] { return w.window->timerPeriod() == 0; }, 5000));
  ASSERT_EQ(w.window->caption(), kStoppedCaption);
  // The start and stop above left their own entries; the walks must begin with no "clicked" in the
  // log.
  w.recorded.log.clear();

  struct Walk {
    const char* name;
    UINT key;
    bool shift;
    const char* from;                 // the focus before the first key; nullptr: the window
    std::vector<const char*> visits;  // where the focus goes, round and round; empty: not checked
  };
  // Tab starts from the window, so its first stop is 选择框1. Shift+Tab starts on 选择框1, so its first
  // stop is 选择框3. The arrow keys have no fixed route here; for them only visibility and the effect
  // of Space are checked.
  const Walk walks[] = {
      {"Tab",
       VK_TAB,
       false,
       nullptr,
       {"选择框1", "编辑框1", "滑块条1", "编辑框2", "选择框2", "选择框3"}},
      {"Shift+Tab",
       VK_TAB,
       true,
       "选择框1",
       {"选择框3", "选择框2", "编辑框2", "滑块条1", "编辑框1", "选择框1"}},
      {"Down", VK_DOWN, false, "选择框1", {}},
      {"Up", VK_UP, false, "选择框1", {}},
      {"Right", VK_RIGHT, false, "选择框1", {}},
      {"Left", VK_LEFT, false, "选择框1", {}},
  };
  // More presses than the window has controls: more than a full cycle of any order among them.
  const std::size_t presses = std::size(kControlTable) + 2;
  // With 13 table rows there are 15 presses a walk. The six tab stops are gone round twice and
  // three more are visited, which the remainder by the list's size maps back onto the list.
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.name);
    SetFocus(walk.from == nullptr ? w.window->hwnd() : controlNamed(w, walk.from));
    for (std::size_t i = 0; i < presses; ++i) {
      pressKey(*w.window, walk.key, walk.shift);
      const std::string focus = focusName(w);
      if (!walk.visits.empty()) {
        EXPECT_EQ(focus, walk.visits[i % walk.visits.size()]) << "press " << i;
      }
      EXPECT_TRUE(focus == "window" || seenByTheUser(w, GetFocus()))
          << focus << " after press " << i;
      // Space presses a focused push button. If a key had led to one outside the client area, it
      // would show up as a "clicked" entry, a running timer or a changed caption. Check boxes are
      // visited too and must not log "clicked" either.
      pressKey(*w.window, VK_SPACE);
      EXPECT_EQ(w.recorded.count("clicked"), 0) << "Space on " << focus;
      EXPECT_EQ(w.window->timerPeriod(), 0) << "Space on " << focus;
      EXPECT_EQ(w.window->caption(), kStoppedCaption) << "Space on " << focus;
    }
  }
}

}  // namespace
}  // namespace autoplayer::win32::testing

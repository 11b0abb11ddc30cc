// Hotkey identifiers, the forwarding of WM_HOTKEY to the feedback window, and the label's event.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/captions.h"
#include "gui_test_support.h"
#include "win32/controls.h"
#include "win32/hotkeys.h"

namespace autoplayer::win32::testing {
namespace {

// Hotkeys and messages need no visible window; hidden ones are also quick to destroy.
RecordingWindow::Options hidden() {
  RecordingWindow::Options options;
  options.visible = false;
  return options;
}

// Keys no desktop binds, so the tests neither fight nor disturb anything.
constexpr UINT kKeyA = VK_F20;
constexpr UINT kKeyB = VK_F21;
constexpr UINT kKeyC = VK_F22;

TEST(Hotkeys, IdentifiersAreCountedFrom33001AndARefusalUsesOneUp) {
  HotkeyRegistry registry;
  RecordingWindow owner(hidden());
  RecordingWindow other(hidden());
  EXPECT_EQ(registry.lastIssued(), 33000);
  EXPECT_EQ(registry.registerHotkey(owner.hwnd(), MOD_CONTROL, kKeyA, owner.hwnd()), 33001);
  EXPECT_EQ(registry.registerHotkey(owner.hwnd(), MOD_CONTROL, kKeyB, owner.hwnd()), 33002);
  // The same key with the same modifiers for another window: the system refuses.
  EXPECT_EQ(registry.registerHotkey(other.hwnd(), MOD_CONTROL, kKeyA, other.hwnd()), 0);
  EXPECT_EQ(registry.lastIssued(), 33003);
  EXPECT_EQ(registry.registerHotkey(other.hwnd(), MOD_CONTROL, kKeyC, other.hwnd()), 33004);
}

TEST(Hotkeys, HotkeyGoesToTheFeedbackWindowThenOnToTheWindow) {
  HotkeyRegistry registry;
  std::vector<std::string> log;
  RecordingWindow owner(hidden());
  RecordingWindow target(hidden());
  owner.name = "owner";
  owner.log = &log;
  target.name = "target";
  target.log = &log;
  const std::int32_t first =
      registry.registerHotkey(owner.hwnd(), MOD_CONTROL, kKeyA, target.hwnd());
  const std::int32_t second =
      registry.registerHotkey(owner.hwnd(), MOD_CONTROL, kKeyB, target.hwnd());
  ASSERT_EQ(first, 33001);
  ASSERT_EQ(second, 33002);

  struct Case {
    WPARAM id;
    bool forwarded;
  };
  const Case cases[] = {{33001, true}, {33002, true}, {33000, false}, {33003, false}, {1, false}};
  for (const Case& c : cases) {
    log.clear();
    target.events.clear();
    PostMessageW(owner.hwnd(), WM_HOTKEY, c.id, MAKELPARAM(MOD_CONTROL, kKeyA));
    pumpFor(30);
    const std::string id = std::to_string(c.id);
    const std::string hotkey = "owner " + std::to_string(WM_HOTKEY) + " " + id;
    if (c.forwarded) {
      const std::string feedback = "target " + std::to_string(kHotkeyFeedbackMessage) + " " + id;
      EXPECT_EQ(log, (std::vector<std::string>{feedback, hotkey})) << id;
      ASSERT_EQ(target.events.size(), 1u);
      EXPECT_EQ(target.events[0].lParam, 0) << "lParam of the feedback message";
    } else {
      EXPECT_EQ(log, std::vector<std::string>{hotkey}) << id;
    }
  }
}

// Holds a key down with synthetic input for as long as it lives.
class HeldKey {
 public:
  explicit HeldKey(UINT key) : key_(key) { send(0); }
  ~HeldKey() { send(KEYEVENTF_KEYUP); }
  HeldKey(const HeldKey&) = delete;
  HeldKey& operator=(const HeldKey&) = delete;

 private:
  void send(DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(key_);
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
  }
  UINT key_;
};

TEST(Hotkeys, AKeyHeldDownIsOnePressHoweverOftenItRepeats) {
  HotkeyRegistry registry;
  RecordingWindow owner(hidden());
  RecordingWindow target(hidden());
  // With Ctrl, so that the key held below alone does not fire the hotkey itself: the messages
  // are the test's to send.
  ASSERT_EQ(registry.registerHotkey(owner.hwnd(), MOD_CONTROL, kKeyA, target.hwnd()), 33001);
  {
    const HeldKey held(kKeyA);
    // The repeats a held key brings, for longer than the key state takes to follow.
    for (int repeat = 0; repeat < 10; ++repeat) {
      PostMessageW(owner.hwnd(), WM_HOTKEY, 33001, MAKELPARAM(MOD_CONTROL, kKeyA));
      pumpFor(40);
    }
    EXPECT_EQ(target.eventsOf(kHotkeyFeedbackMessage).size(), 1u);
  }
  // Let go, the next message is a new press.
  pumpFor(150);
  PostMessageW(owner.hwnd(), WM_HOTKEY, 33001, MAKELPARAM(MOD_CONTROL, kKeyA));
  pumpFor(40);
  EXPECT_EQ(target.eventsOf(kHotkeyFeedbackMessage).size(), 2u);
  // Every message still goes on to the window itself.
  EXPECT_EQ(owner.eventsOf(WM_HOTKEY).size(), 11u);
}

TEST(Hotkeys, WindowIsSubclassedOnceForAllItsHotkeys) {
  HotkeyRegistry registry;
  RecordingWindow owner(hidden());
  RecordingWindow target(hidden());
  for (UINT key : {kKeyA, kKeyB, kKeyC})
    ASSERT_NE(registry.registerHotkey(owner.hwnd(), MOD_CONTROL, key, target.hwnd()), 0);
  PostMessageW(owner.hwnd(), WM_HOTKEY, 33002, 0);
  pumpFor(30);
  // One feedback per hotkey: a second subclass link would forward it twice.
  EXPECT_EQ(target.eventsOf(kHotkeyFeedbackMessage).size(), 1u);
  EXPECT_EQ(owner.eventsOf(WM_HOTKEY).size(), 1u);
}

TEST(Hotkeys, LabelTurnsTheFeedbackMessageIntoItsEvent) {
  RecordingWindow parent(hidden());
  Label label;
  const ControlSpec control{.kind = ControlKind::kLabel, .place = {10, 10, 56, 32}, .border = true};
  ASSERT_TRUE(label.create(parent.hwnd(), 101, control, control.place,
                           static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
  std::vector<std::int32_t> raised;
  label.onFeedback = [&](std::int32_t id) { raised.push_back(id); };
  SendMessageW(label.hwnd(), kHotkeyFeedbackMessage, 33001, 0);
  SendMessageW(label.hwnd(), kHotkeyFeedbackMessage, 33005, 0);
  EXPECT_EQ(raised, (std::vector<std::int32_t>{33001, 33005}));
}

TEST(Hotkeys, F4HeldElsewhereLeavesIdZeroAndSaysSoInTheCaption) {
  // Another window takes F4 first, as another program would, and the keys that would stand in
  // for it too.
  RecordingWindow holder(hidden());
  const UINT keys[] = {VK_F4, VK_F6, VK_F7, VK_F8};
  for (int i = 0; i < 4; ++i)
    if (!RegisterHotKey(holder.hwnd(), i + 1, 0, keys[i])) GTEST_SKIP() << "a key is already held";

  ControlWindowUnderTest w;
  ASSERT_TRUE(w.created);
  EXPECT_EQ(w.state->hotkeyId, 0);
  EXPECT_EQ(w.hotkeys.lastIssued(), 33004);
  EXPECT_EQ(w.window->caption(), kHotkeyTakenCaption);
  for (int i = 0; i < 4; ++i) UnregisterHotKey(holder.hwnd(), i + 1);
}

TEST(Hotkeys, F4HeldElsewhereGivesWayToF6ForThisWindow) {
  RecordingWindow holder(hidden());
  if (!RegisterHotKey(holder.hwnd(), 1, 0, VK_F4)) GTEST_SKIP() << "F4 is already held";

  ControlWindowUnderTest w;
  ASSERT_TRUE(w.created);
  ASSERT_EQ(w.state->hotkeyId, 33002) << "F6 is held by another program";
  EXPECT_EQ(w.window->caption(), "F4 已被占用，请用 F6 开始和停止");
  // F6 is this window's now: a registration of it anywhere else is refused.
  RecordingWindow other(hidden());
  EXPECT_FALSE(RegisterHotKey(other.hwnd(), 2, 0, VK_F6));
  UnregisterHotKey(holder.hwnd(), 1);
}

TEST(Hotkeys, F4RegisteredAtCreationAnnouncesItselfInTheCaption) {
  ControlWindowUnderTest w;
  ASSERT_TRUE(w.created);
  ASSERT_EQ(w.state->hotkeyId, 33001) << "F4 is held by another program";
  EXPECT_EQ(w.window->caption(), kInitialCaption);
  // Registered for this window: a second registration of F4 anywhere is refused now.
  RecordingWindow other(hidden());
  EXPECT_FALSE(RegisterHotKey(other.hwnd(), 2, 0, VK_F4));
}

}  // namespace
}  // namespace autoplayer::win32::testing

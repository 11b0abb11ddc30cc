// Hotkey registration and the forwarding of WM_HOTKEY to feedback windows.
#include "win32/hotkeys.h"

#include <commctrl.h>

namespace autoplayer::win32 {
namespace {

// How often a held key is looked at; a press ends within this of the key going up.
constexpr UINT kKeyPollMs = 20;

bool isKeyDown(UINT virtualKey) {
  // The key's state right now, wherever the keyboard focus is.
  return (GetAsyncKeyState(static_cast<int>(virtualKey)) & 0x8000) != 0;
}

std::int64_t now() {
  return static_cast<std::int64_t>(GetTickCount64());
}

}  // namespace

HotkeyRegistry::~HotkeyRegistry() {
  // A registry that goes away before its windows must not leave its procedure in their chains.
  for (HWND window : subclassed_) RemoveWindowSubclass(window, forward, subclassId());
}

HotkeyRegistry& HotkeyRegistry::process() {
  static HotkeyRegistry registry;
  return registry;
}

std::int32_t HotkeyRegistry::registerHotkey(HWND window, UINT modifiers, UINT virtualKey,
                                            HWND feedbackTarget) {
  const std::int32_t id = next_++;
  if (!subclassed_.count(window)) {
    if (!SetWindowSubclass(window, forward, subclassId(), reinterpret_cast<DWORD_PTR>(this)))
      return 0;
    subclassed_.insert(window);
  }
  if (!RegisterHotKey(window, id, modifiers | MOD_NOREPEAT, virtualKey)) return 0;
  registrations_[id] = Registration{window, feedbackTarget, virtualKey, {}};
  return id;
}

void HotkeyRegistry::onHotkey(HWND owner, std::int32_t id) {
  const auto found = registrations_.find(id);
  if (found == registrations_.end()) return;
  Registration& r = found->second;
  if (!r.presses.pressed(now())) return;  // the same press, repeated
  // The timer goes first: the feedback may run for a while, and the key is looked at after it.
  SetTimer(owner, static_cast<UINT_PTR>(id), kKeyPollMs, nullptr);
  if (IsWindow(r.feedback)) SendMessageW(r.feedback, kHotkeyFeedbackMessage, id, 0);
}

bool HotkeyRegistry::onTimer(HWND owner, UINT_PTR timer) {
  const auto found = registrations_.find(static_cast<std::int32_t>(timer));
  if (found == registrations_.end() || found->second.owner != owner) return false;
  Registration& r = found->second;
  if (!r.presses.stillHeld(now(), isKeyDown(r.virtualKey))) KillTimer(owner, timer);
  return true;
}

void HotkeyRegistry::forget(HWND window) {
  subclassed_.erase(window);
  std::erase_if(registrations_,
                [window](const auto& entry) { return entry.second.owner == window; });
}

LRESULT CALLBACK HotkeyRegistry::forward(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR subclassId, DWORD_PTR self) {
  auto* registry = reinterpret_cast<HotkeyRegistry*>(self);
  if (message == WM_HOTKEY) {
    const auto id = static_cast<std::int32_t>(wParam);
    if (id >= registry->first_ && id <= registry->lastIssued()) registry->onHotkey(hwnd, id);
  } else if (message == WM_TIMER) {
    if (registry->onTimer(hwnd, wParam)) return 0;
  } else if (message == WM_NCDESTROY) {
    // The subclass must leave the chain before the window is gone.
    RemoveWindowSubclass(hwnd, forward, subclassId);
    registry->forget(hwnd);
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace autoplayer::win32

// Hotkey registration and the forwarding of WM_HOTKEY to feedback windows.
#include "win32/hotkeys.h"

#include <commctrl.h>

namespace autoplayer::win32 {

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
  if (!RegisterHotKey(window, id, modifiers, virtualKey)) return 0;
  targets_[id] = feedbackTarget;
  owners_[id] = window;
  return id;
}

void HotkeyRegistry::forget(HWND window) {
  subclassed_.erase(window);
  for (auto it = owners_.begin(); it != owners_.end();) {
    if (it->second == window) {
      targets_.erase(it->first);
      it = owners_.erase(it);
    } else {
      ++it;
    }
  }
}

LRESULT CALLBACK HotkeyRegistry::forward(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR subclassId, DWORD_PTR self) {
  auto* registry = reinterpret_cast<HotkeyRegistry*>(self);
  if (message == WM_HOTKEY) {
    const auto id = static_cast<std::int32_t>(wParam);
    if (id >= registry->first_ && id <= registry->lastIssued()) {
      const auto target = registry->targets_.find(id);
      if (target != registry->targets_.end() && IsWindow(target->second))
        SendMessageW(target->second, kHotkeyFeedbackMessage, wParam, 0);
    }
  } else if (message == WM_NCDESTROY) {
    // The subclass must leave the chain before the window is gone.
    RemoveWindowSubclass(hwnd, forward, subclassId);
    registry->forget(hwnd);
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace autoplayer::win32

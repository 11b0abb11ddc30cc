// System-wide hotkeys whose WM_HOTKEY is passed on to a feedback window.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <set>

#include "platform/held_key_filter.h"

namespace autoplayer::win32 {

// The private message a feedback window receives for its hotkey: wParam = the identifier, lParam 0.
inline constexpr UINT kHotkeyFeedbackMessage = 0x8075;
inline constexpr std::int32_t kFirstHotkeyId = 33001;

// Hands out hotkey identifiers from a counter and routes each hotkey to its feedback window.
//
// The first registration for a window subclasses it once; from then on a WM_HOTKEY whose
// identifier lies between the first identifier and the last one handed out is sent to that
// hotkey's feedback window as kHotkeyFeedbackMessage, and every message, this one included, then
// goes on to the window's previous procedure. Hotkeys are never unregistered here: the system
// releases them with their window.
//
// A key held down is one press: the hotkey is registered without auto-repeat, and since some
// systems (Wine) repeat it anyway, the messages that follow a press are not forwarded until the
// key has been seen up; a timer on the window looks at the key meanwhile.
class HotkeyRegistry {
 public:
  explicit HotkeyRegistry(std::int32_t firstId = kFirstHotkeyId)
      : next_(firstId), first_(firstId) {}
  HotkeyRegistry(const HotkeyRegistry&) = delete;
  HotkeyRegistry& operator=(const HotkeyRegistry&) = delete;
  ~HotkeyRegistry();

  // The program's registry: the first registration in the process gets 33001.
  static HotkeyRegistry& process();

  // Registers the key for `window` under the next identifier. Answers that identifier, or 0 when
  // the system refuses (another program holds the key); the identifier is used up either way.
  std::int32_t registerHotkey(HWND window, UINT modifiers, UINT virtualKey, HWND feedbackTarget);

  // The last identifier handed out; one less than the first before any registration.
  std::int32_t lastIssued() const { return next_ - 1; }

 private:
  struct Registration {
    HWND owner;     // the window it was registered for
    HWND feedback;  // the window told of each press
    UINT virtualKey;
    HeldKeyFilter presses;
  };

  static LRESULT CALLBACK forward(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR subclassId, DWORD_PTR self);
  void onHotkey(HWND owner, std::int32_t id);
  // True when the timer was one of ours.
  bool onTimer(HWND owner, UINT_PTR timer);
  void forget(HWND window);
  // Each registry is its own link in a window's subclass chain.
  UINT_PTR subclassId() const { return reinterpret_cast<UINT_PTR>(this); }

  std::int32_t next_;
  std::int32_t first_;
  std::map<std::int32_t, Registration> registrations_;  // by identifier
  std::set<HWND> subclassed_;
};

}  // namespace autoplayer::win32

// One press, one event: a hotkey that the system repeats while its key is held down is taken
// once, and taken again only after the key has been seen up.
#pragma once

#include <cstdint>

namespace autoplayer {

class HeldKeyFilter {
 public:
  // The key state can trail the hotkey message by tens of milliseconds (seen under Wine), so a
  // key seen up this soon after a message may still be on its way down.
  static constexpr std::int64_t kSettleMs = 60;
  // With no message for this long the press is over even if the key still looks down: its state
  // cannot always be read (the keyboard focus in a program that keeps it to itself), and systems
  // that repeat hotkeys send a message well within it.
  static constexpr std::int64_t kQuietMs = 2000;

  // A hotkey message at `now` (milliseconds); true when it starts a new press.
  bool pressed(std::int64_t now) {
    lastMessage_ = now;
    if (held_) return false;
    held_ = true;
    return true;
  }

  // A look at the key at `now`; true while the press lasts, so keep looking.
  bool stillHeld(std::int64_t now, bool keyDown) {
    if (!held_) return false;
    const std::int64_t quiet = now - lastMessage_;
    if (quiet >= kSettleMs && (!keyDown || quiet >= kQuietMs)) held_ = false;
    return held_;
  }

 private:
  bool held_ = false;
  std::int64_t lastMessage_ = 0;
};

}  // namespace autoplayer

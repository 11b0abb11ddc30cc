// One press of a hotkey, however long the key is held and however the system repeats it.
#include "platform/held_key_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace autoplayer {
namespace {

// What happens at a moment: a hotkey message, or a look at the key (down or up).
struct Step {
  std::int64_t at;
  enum { kMessage, kKeyDown, kKeyUp } what;
};

// The moments at which a message started a press.
std::vector<std::int64_t> pressesOf(const std::vector<Step>& steps) {
  HeldKeyFilter filter;
  std::vector<std::int64_t> presses;
  for (const Step& s : steps) {
    if (s.what == Step::kMessage) {
      if (filter.pressed(s.at)) presses.push_back(s.at);
    } else {
      filter.stillHeld(s.at, s.what == Step::kKeyDown);
    }
  }
  return presses;
}

// A key held from 0 to `releasedAt`: the system repeats the hotkey every 40 ms from 660 ms on,
// and the key is looked at every 20 ms; its state shows the key down only from 24 ms on.
std::vector<Step> heldUntil(std::int64_t releasedAt) {
  std::vector<Step> steps{{0, Step::kMessage}};
  for (std::int64_t t = 20; t <= releasedAt + 100; t += 20)
    steps.push_back({t, t >= 24 && t < releasedAt ? Step::kKeyDown : Step::kKeyUp});
  for (std::int64_t t = 660; t < releasedAt; t += 40) steps.push_back({t + 1, Step::kMessage});
  std::stable_sort(steps.begin(), steps.end(),
                   [](const Step& a, const Step& b) { return a.at < b.at; });
  return steps;
}

std::vector<Step> then(std::vector<Step> first, std::int64_t offset, std::vector<Step> second) {
  for (Step& s : second) first.push_back({s.at + offset, s.what});
  return first;
}

TEST(HeldKeyFilter, OnePressPerKeyDownHoweverLongItIsHeld) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::int64_t> presses;
  };
  const Case cases[] = {
      {"a tap", {{0, Step::kMessage}, {20, Step::kKeyUp}, {80, Step::kKeyUp}}, {0}},
      {"held for two seconds, repeated from 660 ms", heldUntil(2000), {0}},
      {"held, released, pressed again", then(heldUntil(1500), 1700, heldUntil(800)), {0, 1700}},
      {"two taps 300 ms apart",
       {{0, Step::kMessage}, {20, Step::kKeyUp}, {80, Step::kKeyUp}, {300, Step::kMessage}},
       {0, 300}},
      // The key still looked up when the first look came: the press is not over yet.
      {"a repeat right after a look that trails the key",
       {{0, Step::kMessage}, {20, Step::kKeyUp}, {40, Step::kMessage}, {60, Step::kKeyDown}},
       {0}},
      // Its state unreadable (always down), the key ends its press once the messages stop.
      {"no message for two seconds",
       {{0, Step::kMessage},
        {1000, Step::kKeyDown},
        {2000, Step::kKeyDown},
        {2020, Step::kMessage}},
       {0, 2020}},
  };
  for (const Case& c : cases) EXPECT_EQ(pressesOf(c.steps), c.presses) << c.name;
}

}  // namespace
}  // namespace autoplayer

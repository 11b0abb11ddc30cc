// Speed texts and what the seconds box and the slider must show for each: one table for the
// handler tests on the panel double and on the real window.
#pragma once

namespace autoplayer::testing {

struct SpeedCase {
  const char* speed;    // the text of 编辑框2
  const char* seconds;  // 编辑框1: the speed / 1000 with "%.13g"
  int slider;           // 滑块条1: the speed read as an integer, kept to 1..1000
};

inline constexpr SpeedCase kSpeedCases[] = {
    {"250", "0.25", 250}, {"abc", "0", 1},       {"9999", "9.999", 1000}, {"1", "0.001", 1},
    {"1000", "1", 1000},  {"12ab", "0.012", 12}, {"-5", "-0.005", 1},     {"", "0", 1},
    {"1e3", "1", 1},      {"0", "0", 1},
};

}  // namespace autoplayer::testing

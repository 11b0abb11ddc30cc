// A clock for tests: time that moves on by a fixed step every time it is read.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace autoplayer::testing {

// With a step of 0 it stands still, so that a time budget never runs out.
class SteppingClock : public Clock {
 public:
  explicit SteppingClock(std::int64_t step) : step_(step) {}
  std::int64_t milliseconds() override {
    ++reads;
    return now_ += step_;
  }
  int reads = 0;

 private:
  std::int64_t step_;
  std::int64_t now_ = 1000;
};

}  // namespace autoplayer::testing

// Elapsed time as the logic sees it: handed in, so that time budgets are tested without waiting.
#pragma once

#include <chrono>
#include <cstdint>

namespace autoplayer {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary fixed point; never goes backwards.
  virtual std::int64_t milliseconds() = 0;
};

class SteadyClock : public Clock {
 public:
  std::int64_t milliseconds() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

}  // namespace autoplayer

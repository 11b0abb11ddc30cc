// The auto-play timer's period rules, kept apart from how ticks are produced.
#pragma once

namespace autoplayer {

// Produces ticks on the GUI thread; implemented by the Win32 layer and by test doubles.
class TickSource {
 public:
  virtual ~TickSource() = default;
  // Starts ticking every `milliseconds` (> 0); the first tick comes one full period from now.
  // False when the system refused: then nothing ticks.
  virtual bool start(int milliseconds) = 0;
  virtual void stop() = 0;
};

class PeriodicTimer {
 public:
  explicit PeriodicTimer(TickSource& source) : source_(source) {}

  int period() const { return period_; }

  // A negative value counts as 0; writing the current period does nothing; any other value
  // stops the timer and, when above 0, starts it anew. A start the source refuses leaves the
  // timer stopped, period 0, and answers false.
  bool setPeriod(int milliseconds) {
    if (milliseconds < 0) milliseconds = 0;
    if (milliseconds == period_) return true;
    source_.stop();
    period_ = milliseconds;
    if (period_ > 0 && !source_.start(period_)) {
      period_ = 0;
      return false;
    }
    return true;
  }

 private:
  TickSource& source_;
  int period_ = 0;
};

}  // namespace autoplayer

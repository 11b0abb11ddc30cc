// The planner on a thread of its own. The search works on a copy of the board and shares nothing
// with the window's thread but its result, handed over under a lock; stopping it asks the search
// to end (it looks every few positions) and joins the thread.
#include <mutex>
#include <thread>
#include <utility>

#include "app/planning.h"

namespace autoplayer {
namespace {

class BackgroundPlanning : public Planning {
 public:
  ~BackgroundPlanning() override { cancel(); }

  void start(const TileBoard& board, const PlanBudget& budget) override {
    cancel();
    busy_ = true;
    worker_ = std::jthread([this, board, budget](std::stop_token stop) {
      SteadyClock clock;
      ClearingPlan plan = planClearing(board, budget, clock, stop);
      const std::lock_guard lock(mutex_);
      if (!stop.stop_requested()) result_ = std::move(plan);
    });
  }

  std::optional<ClearingPlan> take() override {
    const std::lock_guard lock(mutex_);
    if (!result_) return std::nullopt;
    busy_ = false;
    return std::exchange(result_, std::nullopt);
  }

  bool busy() const override { return busy_; }

  void cancel() override {
    if (worker_.joinable()) {
      worker_.request_stop();
      worker_.join();
    }
    const std::lock_guard lock(mutex_);
    result_.reset();
    busy_ = false;
  }

 private:
  std::mutex mutex_;
  std::optional<ClearingPlan> result_;  // under mutex_
  bool busy_ = false;                   // the window's thread's own
  std::jthread worker_;                 // last, so it stops before the rest goes
};

}  // namespace

std::unique_ptr<Planning> backgroundPlanning() {
  return std::make_unique<BackgroundPlanning>();
}

}  // namespace autoplayer

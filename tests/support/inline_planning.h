// Planning for tests: the plan is made at once, on the test's thread and with the test's clock,
// or held back until the test lets it come, as a slow search would.
#pragma once

#include <optional>

#include "app/planning.h"
#include "platform/clock.h"

namespace autoplayer::testing {

class InlinePlanning : public Planning {
 public:
  explicit InlinePlanning(Clock& clock) : clock_(clock) {}

  void start(const TileBoard& board, const PlanBudget& budget) override {
    ++started;
    busy_ = true;
    result_.reset();
    board_ = board;
    budget_ = budget;
    if (!held) finish();
  }
  std::optional<ClearingPlan> take() override {
    if (!result_) return std::nullopt;
    busy_ = false;
    std::optional<ClearingPlan> plan = std::move(result_);
    result_.reset();
    return plan;
  }
  bool busy() const override { return busy_; }
  void cancel() override {
    if (busy_) ++cancelled;
    busy_ = false;
    result_.reset();
  }

  // A held plan is made now.
  void finish() {
    if (busy_ && !result_) result_ = planClearing(board_, budget_, clock_);
  }

  bool held = false;  // plans wait for finish()
  int started = 0;
  int cancelled = 0;  // plans given up while being made

 private:
  Clock& clock_;
  bool busy_ = false;
  std::optional<ClearingPlan> result_;
  TileBoard board_;
  PlanBudget budget_{};
};

}  // namespace autoplayer::testing

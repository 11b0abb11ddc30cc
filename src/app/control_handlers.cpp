// The control window's handlers and the F4 toggle. They keep the three speed controls in step,
// with the milliseconds box as the source, start and stop the auto-play timer, and decide what
// follows each tick.
#include "app/control_handlers.h"

#include <string>

#include "app/captions.h"
#include "app/control_table.h"
#include "app/speed_text.h"
#include "autoplay/elimination_tick.h"
#include "autoplay/run_clicks.h"
#include "board/capture.h"
#include "board/classification.h"
#include "planner/clearing_plan.h"

namespace autoplayer {
namespace {

// The instructions, with `key` where they name F4.
std::string instructionsFor(const FunctionKey& key) {
  std::string text = kControlTable[control("标签2")].text;
  const std::string name = key.name();
  for (std::size_t at = text.find("F4"); at != std::string::npos;
       at = text.find("F4", at + name.size()))
    text.replace(at, 2, name);
  return text;
}

}  // namespace

void ControlWindowHandlers::created() {
  registerStartKey();
  warmUp();
}

void ControlWindowHandlers::registerStartKey() {
  // A key another program holds would leave the user no way to start: the next free one of a
  // few keys that programs seldom take stands in for it.
  state_.hotkeyId = 0;
  FunctionKey got = startKey_;
  for (const FunctionKey key : startKeyCandidates(startKey_)) {
    state_.hotkeyId = panel_.registerHotkey(key.virtualKey(), control("标签1"));
    got = key;
    if (state_.hotkeyId != 0) break;
  }
  // The caption is the only feedback the program gives, so a lost or replaced key must show
  // there.
  if (state_.hotkeyId == 0) {
    panel_.setCaption(hotkeyTakenCaption(startKey_.name()));
  } else if (got == startKey_) {
    panel_.setCaption(initialCaption(got.name()));
  } else {
    panel_.setCaption(hotkeyFallbackCaption(startKey_.name(), got.name()));
  }
  if (state_.hotkeyId != 0 && got != kF4) panel_.setText(control("标签2"), instructionsFor(got));
}

void ControlWindowHandlers::warmUp() {
  // The first capture and the first analysis of a process cost several times what later ones do
  // (setting up the graphics system's copy path, first allocations): pay for them now, on a
  // snapshot of the screen read into a scratch state, rather than between F4 and the first
  // click. Nothing of it is kept.
  ProgramState scratch;
  scratch.screenImage.loadFromBmp(platform_.desktop.snapshot(0));
  analyseBoard(scratch);
}

void ControlWindowHandlers::clicked(ControlId button) {
  switch (button) {
    case control("按钮3"):
      onFastButtonClicked();
      break;
    case control("按钮7"):
      onTestClicked();
      break;
    case control("按钮2"):
      analyseBoard(state_);
      break;
    case control("按钮1"):
      captureGameWindow(state_, platform_.desktop);
      break;
    default:
      break;
  }
}

void ControlWindowHandlers::textChanged(ControlId edit) {
  if (edit == control("编辑框2")) onSpeedTextChanged();
}

void ControlWindowHandlers::positionChanged(ControlId slider) {
  if (slider == control("滑块条1")) onSliderPositionChanged();
}

void ControlWindowHandlers::hotkeyFeedback(ControlId label, std::int32_t id) {
  if (label == control("标签1")) toggleAutoPlay(id);
}

void ControlWindowHandlers::timerTick() {
  // The first click waits for the plan, so that the order of play is the plan's.
  if (waitingForPlan()) return;
  if (verified_) {
    onVerifiedStep(verified_->step(state_, run_, platform_));
    return;
  }
  switch (eliminateOnePair(state_, run_, platform_)) {
    case TickOutcome::kClickedPair:
      break;
    case TickOutcome::kNothingLinkable:
      if (panel_.isChecked(control("选择框1"))) stopRun(stoppedCaption());
      break;
    case TickOutcome::kLeftTheGame:
      // Clicking on would hit whatever window now lies under the cells.
      stopRun(stoppedCaption());
      break;
    case TickOutcome::kCovered:
      stopRun(kCoveredStoppedCaption);
      break;
    case TickOutcome::kRefused:
      stopRun(kRefusedStoppedCaption);
      break;
    case TickOutcome::kMouseMoved:
      stopRun(kMouseMovedStoppedCaption);
      break;
  }
}

void ControlWindowHandlers::onVerifiedStep(VerifiedStep step) {
  switch (step) {
    case VerifiedStep::kClickedPair:
    case VerifiedStep::kWaiting:
      break;
    case VerifiedStep::kReread:
      // The game's board changed under the plan (rearranged, tiles moved): plan what it shows.
      planRun();
      break;
    case VerifiedStep::kNothingLinkable:
      if (!panel_.isChecked(control("选择框1"))) break;
      if (verified_->tilesLeft() > 0) {
        stopRun(stoppedTilesLeftCaption(verified_->tilesLeft()));
      } else {
        stopRun(stoppedCaption());
      }
      break;
    case VerifiedStep::kNeverSettles:
      stopRun(kNeverSettlesCaption);
      break;
    case VerifiedStep::kNoPicture:
      stopRun(kNoPictureCaption);
      break;
    case VerifiedStep::kLeftTheGame:
      stopRun(stoppedCaption());
      break;
    case VerifiedStep::kCovered:
      stopRun(kCoveredStoppedCaption);
      break;
    case VerifiedStep::kRefused:
      stopRun(kRefusedStoppedCaption);
      break;
    case VerifiedStep::kMouseMoved:
      stopRun(kMouseMovedStoppedCaption);
      break;
  }
}

void ControlWindowHandlers::displayChanged() {
  // Monitors came, went or changed size: the clicks of a running run are placed on the new ones.
  ClickGuard& guard = run_.guard;
  guard.desk = platform_.desktop.virtualScreenRect(guard.space());
}

void ControlWindowHandlers::onSpeedTextChanged() {
  const std::string speed = panel_.text(control("编辑框2"));
  panel_.setText(control("编辑框1"), formatG13(readReal(speed) / 1000));
  panel_.setSliderPosition(control("滑块条1"), readInteger(speed));
}

void ControlWindowHandlers::onSliderPositionChanged() {
  panel_.setText(control("编辑框2"), std::to_string(panel_.sliderPosition(control("滑块条1"))));
}

void ControlWindowHandlers::onFastButtonClicked() {
  panel_.setText(control("编辑框2"), "1");
}

void ControlWindowHandlers::onTestClicked() {
  // A test run places its clicks from whatever gameRect holds and is not bound to a window.
  if (panel_.timerPeriod() == 0) {
    run_.guard = ClickGuard{ClickGuard::kNone, 0, platform_.desktop.virtualScreenRect(0)};
    panel_.setTimerPeriod(1000);
  } else {
    panel_.setTimerPeriod(0);
  }
}

void ControlWindowHandlers::toggleAutoPlay(std::int32_t id) {
  // A stop is at once: nothing is read first, so that it never waits on the game.
  if (id == state_.hotkeyId && panel_.timerPeriod() != 0) {
    // A plan that has come tells the caption whether the board could have been cleared; one
    // still being made is given up.
    waitingForPlan();
    stopRun(stoppedCaption());
    return;
  }
  const bool emptyCellKnown = !state_.emptyTileImage.empty();
  // A minimised game is left unread, and a run on it does not start: its clicks would land in
  // a screen corner.
  const bool minimised = readGameBoard(state_, platform_.desktop).kind == BoardRead::kMinimisedGame;
  if (id != state_.hotkeyId) return;
  if (minimised) {
    panel_.setCaption(kMinimisedCaption);
  } else {
    startRun(emptyCellKnown);
  }
}

void ControlWindowHandlers::startRun(bool emptyCellKnownBefore) {
  if (state_.gameWindow != 0 && platform_.desktop.runsElevated(state_.gameWindow)) {
    // The system would drop every click: say what would make them land instead of a run that
    // plays nothing.
    panel_.setCaption(kElevatedCaption);
    return;
  }
  ClickGuard& guard = run_.guard;
  if (state_.gameWindow != 0) {
    platform_.desktop.windowRect(state_.gameWindow, state_.gameRect);
    guard = ClickGuard{ClickGuard::kGameWindow, state_.gameWindow};
  } else {
    // Whole-screen mode read the cells from the screen's corner; its clicks go there too, not
    // to wherever an earlier run's game window was.
    state_.gameRect = platform_.desktop.screenRect();
    guard = ClickGuard{ClickGuard::kWholeScreen};
  }
  guard.desk = platform_.desktop.virtualScreenRect(guard.space());
  run_.paths = state_.layout.ringPaths ? PathArea::kWithRing : PathArea::kInside;
  // The mouse is the user's: where it rests now is where the first click expects it.
  guard.cursor.startAt(platform_.mouse.cursorPosition(guard.space()),
                       platform_.clock.milliseconds());
  // A start that does not happen keeps nothing of the run and says why in the caption, leaving
  // the speed controls usable.
  const auto refuse = [this](const char* caption) {
    panel_.setCaption(caption);
    planning_.cancel();
    run_ = AutoPlayRun{};
  };
  if (anyTileCovered(state_, guard, platform_.desktop)) {
    // Its clicks would land in the window on top: in another program, or on our own controls.
    refuse(kCoveredNotStartedCaption);
    // What this read took for the empty-cell picture may be a plain part of that window; kept,
    // it would misread every later board of the run.
    if (!emptyCellKnownBefore) state_.emptyTileImage.clear();
    return;
  }
  const int period = readInteger(panel_.text(control("编辑框2")));
  if (period <= 0) {
    refuse(kBadSpeedCaption);  // nothing would run
    return;
  }
  planRun();
  if (!panel_.setTimerPeriod(period)) {
    refuse(kTimerFailedCaption);  // no ticks would come
    return;
  }
  // Checked against the game's picture, a run F4 started plays what the game shows.
  if (panel_.isChecked(control("选择框3")))
    verified_.emplace(state_, period, platform_.clock.milliseconds());
  setSpeedControlsEnabled(false);
  panel_.setCaption(kStartedCaption);
}

void ControlWindowHandlers::planRun() {
  run_.plan = PlannedOrder{};
  if (!panel_.isChecked(control("选择框2"))) return;
  planning_.start(state_.board, kDefaultPlanBudget);
}

bool ControlWindowHandlers::waitingForPlan() {
  if (!planning_.busy()) return false;
  std::optional<ClearingPlan> plan = planning_.take();
  if (!plan) return true;
  run_.plan.pairs = std::move(plan->pairs);
  run_.plan.provenNotClearable = plan->verdict == PlanVerdict::kNotClearable;
  return false;
}

void ControlWindowHandlers::stopRun(const std::string& caption) {
  panel_.setTimerPeriod(0);
  setSpeedControlsEnabled(true);
  panel_.setCaption(caption);
  planning_.cancel();
  run_ = AutoPlayRun{};
  verified_.reset();
}

const char* ControlWindowHandlers::stoppedCaption() const {
  return run_.plan.provenNotClearable ? kStoppedNotClearableCaption : kStoppedCaption;
}

void ControlWindowHandlers::setSpeedControlsEnabled(bool enabled) {
  // The planning and checking boxes go with them: they are read when a run starts.
  for (ControlId c : {control("按钮3"), control("编辑框1"), control("编辑框2"), control("滑块条1"),
                      control("选择框2"), control("选择框3")})
    panel_.setEnabled(c, enabled);
}

}  // namespace autoplayer

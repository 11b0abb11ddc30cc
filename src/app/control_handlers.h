// The control window's event handlers, written against the portable control panel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/planning.h"
#include "autoplay/run.h"
#include "board/program_state.h"
#include "platform/control_panel.h"
#include "platform/desktop.h"
#include "platform/function_key.h"
#include "verify/verified_run.h"

namespace autoplayer {

class ControlWindowHandlers : public PanelEvents {
 public:
  // `planning` plans the runs that the planning box asks to be planned; `startKey` starts and
  // stops them (F4 unless the user chose another).
  ControlWindowHandlers(ProgramState& state, Platform& platform, ControlPanel& panel,
                        Planning& planning, FunctionKey startKey = kF4)
      : state_(state),
        platform_(platform),
        panel_(panel),
        planning_(planning),
        startKey_(startKey) {}

  // Registers the start key (or the first free one after it), pays the first capture's set-up.
  void created() override;
  void clicked(ControlId button) override;          // 按钮3, 按钮7, 按钮2, 按钮1
  void textChanged(ControlId edit) override;        // 编辑框2
  void positionChanged(ControlId slider) override;  // 滑块条1
  void hotkeyFeedback(ControlId label, std::int32_t id) override;  // 标签1
  void timerTick() override;                                       // 时钟1
  void displayChanged() override;                                  // follows the monitors in a run

  // F4: stops auto-play if it was running; otherwise reads the board and starts it.
  void toggleAutoPlay(std::int32_t id);

  // The running run's, or the last run's.
  const AutoPlayRun& run() const { return run_; }

 private:
  void onSpeedTextChanged();
  void onSliderPositionChanged();
  void onFastButtonClicked();
  void onTestClicked();
  void registerStartKey();
  void warmUp();
  // What follows a verified run's step: the host's half of a run checked against the picture.
  void onVerifiedStep(VerifiedStep step);
  // On the board just read; `emptyCellKnownBefore`: the empty-cell picture was known before
  // that read.
  void startRun(bool emptyCellKnownBefore);
  // With the planning box checked, starts planning the order the run will play; otherwise none.
  void planRun();
  // Whether the run still waits for its plan; takes the plan when it has come.
  bool waitingForPlan();
  // Ends a run however it ends (F4, the auto-stop, the guard): the timer stopped, the speed
  // controls enabled, `caption` shown, and nothing of the run kept.
  void stopRun(const std::string& caption);
  // "Stopped", and why the board was left unfinished when the run knows.
  const char* stoppedCaption() const;
  void setSpeedControlsEnabled(bool enabled);

  ProgramState& state_;
  Platform& platform_;
  ControlPanel& panel_;
  Planning& planning_;
  FunctionKey startKey_;
  AutoPlayRun run_;
  std::optional<VerifiedRun> verified_;  // a running run checked against the game's picture
};

}  // namespace autoplayer

// The control window's handlers and the F4 toggle. They keep the three speed controls in step,
// with the milliseconds box as the source, and start or stop the auto-play timer.
#include "app/control_handlers.h"

#include <string>

#include "app/speed_text.h"
#include "autoplay/elimination_tick.h"
#include "board/capture.h"
#include "board/classification.h"

namespace autoplayer {

void ControlWindowHandlers::onCreated() {
  state_.hotkeyId = panel_.registerF4Hotkey();
  // The caption is the only feedback the program gives, so a lost F4 must show there.
  panel_.setCaption(state_.hotkeyId != 0 ? kInitialCaption : kHotkeyTakenCaption);
}

void ControlWindowHandlers::onSpeedTextChanged() {
  const std::string speed = panel_.text(Control::编辑框2);
  panel_.setText(Control::编辑框1, formatG13(readReal(speed) / 1000));
  panel_.setSliderPosition(readInteger(speed));
}

void ControlWindowHandlers::onSliderPositionChanged() {
  panel_.setText(Control::编辑框2, std::to_string(panel_.sliderPosition()));
}

void ControlWindowHandlers::onFastButtonClicked() {
  panel_.setText(Control::编辑框2, "1");
}

void ControlWindowHandlers::onTimerTick() {
  eliminateOnePair(state_, platform_, panel_);
}

void ControlWindowHandlers::onCaptureClicked() {
  captureGameWindow(state_, platform_.desktop);
}

void ControlWindowHandlers::onAnalyseClicked() {
  analyseBoard(state_);
}

void ControlWindowHandlers::onTestClicked() {
  // A test run places its clicks from whatever gameRect holds and is not bound to a window.
  if (panel_.timerPeriod() == 0) {
    state_.guardedWindow = 0;
    panel_.setTimerPeriod(1000);
  } else {
    panel_.setTimerPeriod(0);
  }
}

void ControlWindowHandlers::onHotkeyFeedback(std::int32_t id, std::int32_t extra) {
  toggleAutoPlay(state_, platform_, panel_, id, extra);
}

void toggleAutoPlay(ProgramState& state, Platform& platform, ControlPanel& panel, std::int32_t id,
                    std::int32_t /*extra*/) {
  // A minimised game has a black snapshot and a rectangle far off-screen: reading it would
  // invent a board (and might learn a black cell as the empty picture for the whole run), and
  // its clicks would land in a screen corner. Leave the model alone and do not start.
  const WindowHandle game = platform.desktop.findWindow(kGameTitle);
  const bool minimised = game != 0 && platform.desktop.isMinimised(game);
  if (!minimised) {
    captureGameWindow(state, platform.desktop);
    analyseBoard(state);
  }
  if (id != state.hotkeyId) return;

  if (panel.timerPeriod() != 0) {
    setSpeedControlsEnabled(panel, true);
    panel.setCaption(kStoppedCaption);
    panel.setTimerPeriod(0);
    state.guardedWindow = 0;
    return;
  }
  if (minimised) {
    panel.setCaption(kMinimisedCaption);
    return;
  }
  platform.desktop.windowRect(state.gameWindow, state.gameRect);
  const int period = readInteger(panel.text(Control::编辑框2));
  if (period <= 0) {
    // Nothing would run: keep the speed controls usable and say why instead of claiming a start.
    panel.setCaption(kBadSpeedCaption);
    return;
  }
  state.guardedWindow = state.gameWindow;
  panel.setTimerPeriod(period);
  setSpeedControlsEnabled(panel, false);
  panel.setCaption(kStartedCaption);
}

}  // namespace autoplayer

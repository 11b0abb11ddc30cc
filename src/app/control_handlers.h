// The control window's event handlers, written against the portable control panel.
#pragma once

#include <cstdint>

#include "board/program_state.h"
#include "platform/control_panel.h"
#include "platform/desktop.h"

namespace autoplayer {

inline constexpr const char* kInitialCaption = "连连看自动点击 - F4开始/停止";
inline constexpr const char* kHotkeyTakenCaption = "F4已被其他程序占用，热键不可用";
inline constexpr const char* kBadSpeedCaption = "速度无效（须大于0），未开始自动点击";
inline constexpr const char* kMinimisedCaption = "游戏窗口已最小化，未开始自动点击";

class ControlWindowHandlers {
 public:
  ControlWindowHandlers(ProgramState& state, Platform& platform, ControlPanel& panel)
      : state_(state), platform_(platform), panel_(panel) {}

  void onCreated();                // registers F4
  void onSpeedTextChanged();       // 编辑框2
  void onSliderPositionChanged();  // 滑块条1
  void onFastButtonClicked();      // 按钮3
  void onTimerTick();              // 时钟1
  void onCaptureClicked();         // 按钮1
  void onAnalyseClicked();         // 按钮2
  void onTestClicked();            // 按钮7
  // 标签1's feedback event, raised by the F4 hotkey.
  void onHotkeyFeedback(std::int32_t id, std::int32_t extra);

 private:
  ProgramState& state_;
  Platform& platform_;
  ControlPanel& panel_;
};

// F4: re-reads the board, then starts auto-play if it was stopped or stops it if it was running.
void toggleAutoPlay(ProgramState& state, Platform& platform, ControlPanel& panel, std::int32_t id,
                    std::int32_t extra);

}  // namespace autoplayer

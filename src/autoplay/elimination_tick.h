// One auto-play tick: find the first linkable pair in row-major order, click it, clear it.
#pragma once

#include <cstdint>
#include <vector>

#include "board/program_state.h"
#include "platform/control_panel.h"
#include "platform/desktop.h"

namespace autoplayer {

inline constexpr const char* kStoppedCaption = "已经停止自动点击";
inline constexpr const char* kStartedCaption = "已经开始自动点击";

void eliminateOnePair(ProgramState& state, Platform& platform, ControlPanel& panel);
// Ends a run the way the tick's auto-stop does: timer stopped, speed controls enabled, caption.
void autoStop(ControlPanel& panel);
// Enables or disables 按钮3, 编辑框1, 编辑框2 and 滑块条1, in this order.
void setSpeedControlsEnabled(ControlPanel& panel, bool enabled);

}  // namespace autoplayer

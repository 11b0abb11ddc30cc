// The control window's layout: its place on the screen and its controls, one row each, in
// creation order. A control is added by adding its row here, and its handler if it raises an
// event. The window, the ids, the test double and the probes all read this table.
#pragma once

#include <iterator>
#include <stdexcept>
#include <string_view>

#include "app/speed_text.h"
#include "platform/control_panel.h"

namespace autoplayer {

inline constexpr ControlSpec kControlTable[] = {
    {.name = "选择框1",
     .kind = ControlKind::kCheckBox,
     .place = {168, 32, 96, 24},
     .text = "扫描完消完后自动停止",
     .checked = true},
    {.name = "按钮3",
     .kind = ControlKind::kButton,
     .place = {200, 64, 56, 24},
     .text = "秒杀",
     .visible = false,
     .enabled = false},
    {.name = "标签2",
     .kind = ControlKind::kLabel,
     .place = {16, 96, 256, 32},
     .text =
         "F4开始消（如果要修改速度，请先按F4停止）\r\n速度过快可能消得不完全，重新再点F4即可。"},
    {.name = "编辑框1",
     .kind = ControlKind::kEdit,
     .place = {8, 12, 56, 20},
     .text = "1",
     .readOnly = true},
    {.name = "标签4",
     .kind = ControlKind::kLabel,
     .place = {70, 16, 144, 48},
     .text = "秒消一对。\r\n\r\n毫秒消一对。"},
    {.name = "滑块条1",
     .kind = ControlKind::kSlider,
     .place = {2, 64, 176, 24},
     .slider = {.minimum = kSliderMin,
                .maximum = kSliderMax,
                .position = kSliderMax,
                .lineSize = 1,
                .pageSize = 100,
                .tickFrequency = 1}},
    {.name = "编辑框2",
     .kind = ControlKind::kEdit,
     .place = {8, 37, 56, 19},
     .text = "1000",
     .maxLength = kSpeedTextMaxLength,
     .acceptsTyped = isSpeedKeyAccepted},
    {.name = "按钮7", .kind = ControlKind::kButton, .place = {984, 888, 96, 32}, .text = "测试"},
    {.name = "标签1", .kind = ControlKind::kLabel, .place = {448, 264, 56, 32}, .border = true},
    {.name = "按钮2",
     .kind = ControlKind::kButton,
     .place = {976, 840, 112, 40},
     .text = "分析图块方阵"},
    {.name = "按钮1",
     .kind = ControlKind::kButton,
     .place = {976, 792, 112, 40},
     .text = "抓图到文件"},
    // Plans the order of play when a run starts, instead of the row-major rule.
    {.name = "选择框2",
     .kind = ControlKind::kCheckBox,
     .place = {16, 136, 200, 24},
     .text = "规划消除顺序"},
    // Plays what the game shows: each pair confirmed from the picture, pairs the game did not
    // take clicked again, the board read again when the game changes it.
    {.name = "选择框3",
     .kind = ControlKind::kCheckBox,
     .place = {16, 160, 200, 24},
     .text = "按画面核对"},
};

// Outer size 286 x 260, opened at (50, 50).
inline constexpr PanelLayout kControlWindowLayout{{50, 50, 286, 260}, kControlTable};

// The control of the table with this name; a name that is not in the table does not compile.
consteval ControlId control(std::string_view name) {
  for (ControlId id = 0; id < static_cast<ControlId>(std::size(kControlTable)); ++id)
    if (name == kControlTable[id].name) return id;
  throw std::logic_error("no such control");
}

}  // namespace autoplayer

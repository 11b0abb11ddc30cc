// The control panel double: the control window's initial state and the toolkit's write rules.
#include "support/fake_control_panel.h"

#include <algorithm>

namespace autoplayer::testing {

const char* controlName(Control control) {
  switch (control) {
    case Control::选择框1:
      return "选择框1";
    case Control::按钮3:
      return "按钮3";
    case Control::标签2:
      return "标签2";
    case Control::编辑框1:
      return "编辑框1";
    case Control::标签4:
      return "标签4";
    case Control::滑块条1:
      return "滑块条1";
    case Control::编辑框2:
      return "编辑框2";
    case Control::按钮7:
      return "按钮7";
    case Control::标签1:
      return "标签1";
    case Control::按钮2:
      return "按钮2";
    case Control::按钮1:
      return "按钮1";
  }
  return "?";
}

FakeControlPanel::FakeControlPanel() {
  texts[Control::编辑框1] = "1";
  texts[Control::编辑框2] = "1000";
  for (Control c :
       {Control::选择框1, Control::标签2, Control::编辑框1, Control::标签4, Control::滑块条1,
        Control::编辑框2, Control::按钮7, Control::标签1, Control::按钮2, Control::按钮1})
    enabled[c] = true;
  enabled[Control::按钮3] = false;
  checked[Control::选择框1] = true;
}

void FakeControlPanel::setText(Control control, const std::string& text) {
  texts[control] = text;
  log.push_back(std::string("text ") + controlName(control) + " " + text);
  if ((control == Control::编辑框1 || control == Control::编辑框2) && onTextChanged)
    onTextChanged(control);
}

void FakeControlPanel::setSliderPosition(int position) {
  slider = std::clamp(position, 1, 1000);
  log.push_back("slider " + std::to_string(slider));
}

void FakeControlPanel::setEnabled(Control control, bool on) {
  enabled[control] = on;
  log.push_back(std::string(on ? "enable " : "disable ") + controlName(control));
}

void FakeControlPanel::setCaption(const std::string& caption) {
  windowCaption = caption;
  log.push_back("caption " + caption);
}

void FakeControlPanel::setTimerPeriod(int ms) {
  timer.setPeriod(ms);
  log.push_back("period " + std::to_string(ms));
}

}  // namespace autoplayer::testing

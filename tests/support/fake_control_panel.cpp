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

void FakeControlPanel::note(std::string_view what, std::string_view detail, std::string_view gap,
                            std::string_view more) {
  std::string line(what);
  line.append(detail).append(gap).append(more);
  log.push_back(std::move(line));
}

FakeControlPanel::FakeControlPanel() {
  texts = {{Control::编辑框1, std::string("1")}, {Control::编辑框2, std::string("1000")}};
  for (Control c :
       {Control::选择框1, Control::标签2, Control::编辑框1, Control::标签4, Control::滑块条1,
        Control::编辑框2, Control::按钮7, Control::标签1, Control::按钮2, Control::按钮1})
    enabled[c] = true;
  enabled[Control::按钮3] = false;
  checked[Control::选择框1] = true;
}

void FakeControlPanel::setText(Control control, const std::string& text) {
  texts[control] = text;
  note("text ", controlName(control), " ", text);
  if ((control == Control::编辑框1 || control == Control::编辑框2) && onTextChanged)
    onTextChanged(control);
}

void FakeControlPanel::setSliderPosition(int position) {
  slider = std::clamp(position, 1, 1000);
  note("slider ", std::to_string(slider));
}

void FakeControlPanel::setEnabled(Control control, bool on) {
  enabled[control] = on;
  note(on ? "enable " : "disable ", controlName(control));
}

void FakeControlPanel::setCaption(const std::string& caption) {
  windowCaption = caption;
  note("caption ", caption);
}

void FakeControlPanel::setTimerPeriod(int ms) {
  timer.setPeriod(ms);
  note("period ", std::to_string(ms));
}

}  // namespace autoplayer::testing

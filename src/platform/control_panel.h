// The control window as the handlers see it: its controls, caption, timer and hotkey.
// The Win32 layer binds it to real controls; tests bind it to a double that obeys the same rules.
#pragma once

#include <cstdint>
#include <string>

namespace autoplayer {

// The controls of the control window, in creation order, by their product names.
enum class Control {
  选择框1,  // auto-stop check box
  按钮3,    // hidden fastest-speed button
  标签2,    // instructions
  编辑框1,  // seconds per pair, read-only
  标签4,    // units beside the edit boxes
  滑块条1,  // speed slider, 1..1000
  编辑框2,  // milliseconds per pair: the speed itself
  按钮7,    // off-window test run
  标签1,    // off-window hotkey target
  按钮2,    // off-window analyse
  按钮1,    // off-window capture
};

class ControlPanel {
 public:
  virtual ~ControlPanel() = default;

  // Texts are UTF-8.
  virtual std::string text(Control control) = 0;
  // Writing an edit box's text fires its text-changed event exactly once, after the new text is
  // in place, even when the text is unchanged.
  virtual void setText(Control control, const std::string& text) = 0;

  virtual int sliderPosition() = 0;
  // Shows the value limited to 1..1000 and fires no event.
  virtual void setSliderPosition(int position) = 0;

  virtual bool isChecked(Control control) = 0;
  virtual void setEnabled(Control control, bool enabled) = 0;
  virtual bool isEnabled(Control control) = 0;

  virtual std::string caption() = 0;
  virtual void setCaption(const std::string& caption) = 0;

  // The period of the auto-play timer in milliseconds; 0 means stopped. Writing follows
  // PeriodicTimer's rules.
  virtual int timerPeriod() = 0;
  virtual void setTimerPeriod(int milliseconds) = 0;

  // Registers F4 without modifiers for this window; the identifier, or 0 on failure.
  virtual std::int32_t registerF4Hotkey() = 0;
};

}  // namespace autoplayer

// A control panel double that keeps control state in memory, obeys the toolkit's rules and logs
// every write in order.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control_panel.h"
#include "platform/periodic_timer.h"

namespace autoplayer::testing {

class RecordingTickSource : public TickSource {
 public:
  void start(int ms) override { log.push_back("start " + std::to_string(ms)); }
  void stop() override { log.push_back("stop"); }
  std::vector<std::string> log;
};

class FakeControlPanel : public ControlPanel {
 public:
  FakeControlPanel();

  std::string text(Control control) override { return texts[control]; }
  void setText(Control control, const std::string& text) override;
  int sliderPosition() override { return slider; }
  void setSliderPosition(int position) override;
  bool isChecked(Control control) override { return checked[control]; }
  void setEnabled(Control control, bool enabled) override;
  bool isEnabled(Control control) override { return enabled[control]; }
  std::string caption() override { return windowCaption; }
  void setCaption(const std::string& caption) override;
  int timerPeriod() override { return timer.period(); }
  void setTimerPeriod(int ms) override;
  std::int32_t registerF4Hotkey() override { return hotkeyResult; }

  // The edit boxes' text-changed events go here, as the real window's notifications do.
  std::function<void(Control)> onTextChanged;

  std::map<Control, std::string> texts;
  std::map<Control, bool> enabled;
  std::map<Control, bool> checked;
  int slider = 1000;
  std::string windowCaption;
  std::int32_t hotkeyResult = 33001;
  RecordingTickSource ticks;
  PeriodicTimer timer{ticks};
  // "enable 按钮3", "disable 编辑框2", "caption ...", "period 1000", "text 编辑框1 0.25", ...
  std::vector<std::string> log;

 private:
  void note(std::string_view what, std::string_view detail, std::string_view gap = {},
            std::string_view more = {});
};

const char* controlName(Control control);

}  // namespace autoplayer::testing

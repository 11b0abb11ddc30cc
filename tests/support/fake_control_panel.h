// A control panel double built from a control table: it keeps the controls' state in memory,
// obeys the toolkit's rules and logs every write in order.
#pragma once

#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control_panel.h"
#include "platform/periodic_timer.h"

namespace autoplayer::testing {

class RecordingTickSource : public TickSource {
 public:
  bool start(int ms) override {
    log.push_back("start " + std::to_string(ms));
    return startSucceeds;
  }
  void stop() override { log.push_back("stop"); }
  std::vector<std::string> log;
  bool startSucceeds = true;  // false: the system refuses every start
};

class FakeControlPanel : public ControlPanel {
 public:
  // Every control as its row says it starts.
  explicit FakeControlPanel(std::span<const ControlSpec> table);

  std::string text(ControlId control) override { return state_[at(control)].text; }
  void setText(ControlId control, const std::string& text) override;
  int sliderPosition(ControlId slider) override { return state_[at(slider)].position; }
  void setSliderPosition(ControlId slider, int position) override;
  bool isChecked(ControlId checkBox) override { return state_[at(checkBox)].checked; }
  void setEnabled(ControlId control, bool enabled) override;
  bool isEnabled(ControlId control) override { return state_[at(control)].enabled; }
  std::string caption() override { return windowCaption; }
  void setCaption(const std::string& caption) override;
  int timerPeriod() override { return timer.period(); }
  bool setTimerPeriod(int ms) override;
  std::int32_t registerHotkey(unsigned virtualKey, ControlId feedbackLabel) override;

  // What the user does: these change a control without the program writing it.
  void check(ControlId checkBox, bool checked) { state_[at(checkBox)].checked = checked; }
  void moveSlider(ControlId slider, int position) { state_[at(slider)].position = position; }

  const char* name(ControlId control) const { return table_[at(control)].name; }

  // Text-changed events of the edit boxes go here, as the real window raises them.
  std::function<void(ControlId)> onTextChanged;

  std::string windowCaption;
  // The identifier of the first registration; each one after it, refused or not, uses up the
  // next, as the real registry hands them out. 0: every registration is refused.
  std::int32_t hotkeyResult = 33001;
  std::set<unsigned> keysHeldElsewhere;          // virtual keys another program registered first
  std::vector<std::string> hotkeyRegistrations;  // "key 115 feedback 标签1"
  RecordingTickSource ticks;
  PeriodicTimer timer{ticks};
  // "enable 按钮3", "disable 编辑框2", "caption ...", "period 1000", "text 编辑框1 0.25", ...
  std::vector<std::string> log;

 private:
  struct ControlState {
    std::string text;
    bool enabled = true;
    bool checked = false;
    int position = 0;
  };
  // The row of `control`; a control the table does not have is a test error.
  std::size_t at(ControlId control) const;
  void note(std::string_view what, std::string_view detail, std::string_view more = {});

  std::span<const ControlSpec> table_;
  std::vector<ControlState> state_;
};

}  // namespace autoplayer::testing

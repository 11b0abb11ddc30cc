// The control panel double: the initial state from the table and the toolkit's write rules.
#include "support/fake_control_panel.h"

#include <algorithm>
#include <stdexcept>

namespace autoplayer::testing {

// The span is kept, not copied, so the table must outlive the panel. The states are added in row
// order, which makes a control's id the index into both table_ and state_.
FakeControlPanel::FakeControlPanel(std::span<const ControlSpec> table) : table_(table) {
  for (const ControlSpec& row : table)
    state_.push_back({row.text, row.enabled, row.checked, row.slider.position});
}

std::size_t FakeControlPanel::at(ControlId control) const {
  if (control < 0 || static_cast<std::size_t>(control) >= table_.size())
    throw std::out_of_range("no control " + std::to_string(control) + " in the table");
  return static_cast<std::size_t>(control);
}

void FakeControlPanel::note(std::string_view what, std::string_view detail, std::string_view more) {
  std::string line(what);
  line.append(detail);
  if (!more.empty()) line.append(" ").append(more);
  log.push_back(std::move(line));
}

void FakeControlPanel::setText(ControlId control, const std::string& text) {
  state_[at(control)].text = text;
  note("text ", name(control), text);
  // The event comes last, so a handler that reads the control back gets the new text. It is raised
  // even when the text is the same as before.
  if (table_[at(control)].kind == ControlKind::kEdit && onTextChanged) onTextChanged(control);
}

void FakeControlPanel::setSliderPosition(ControlId slider, int position) {
  const SliderRange& range = table_[at(slider)].slider;
  state_[at(slider)].position = std::clamp(position, range.minimum, range.maximum);
  // The stored position is logged, not the one asked for: with a range of 0 to 100, a request for
  // 150 is logged as 100.
  note("slider ", std::to_string(state_[at(slider)].position));
}

void FakeControlPanel::setEnabled(ControlId control, bool on) {
  state_[at(control)].enabled = on;
  note(on ? "enable " : "disable ", name(control));
}

void FakeControlPanel::setCaption(const std::string& caption) {
  windowCaption = caption;
  note("caption ", caption);
}

bool FakeControlPanel::setTimerPeriod(int ms) {
  const bool started = timer.setPeriod(ms);
  // Logged whether or not the timer started; the caller learns that from the result.
  note("period ", std::to_string(ms));
  return started;
}

std::int32_t FakeControlPanel::registerHotkey(unsigned virtualKey, ControlId feedbackLabel) {
  // Counted before this call's own entry is added: starting at 33001, the third call gets 33003
  // even when the second was refused.
  const auto id = static_cast<std::int32_t>(hotkeyResult + hotkeyRegistrations.size());
  hotkeyRegistrations.push_back("key " + std::to_string(virtualKey) + " feedback " +
                                name(feedbackLabel));
  return hotkeyResult == 0 || keysHeldElsewhere.count(virtualKey) ? 0 : id;
}

}  // namespace autoplayer::testing

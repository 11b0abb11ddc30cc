// A window of controls as the logic sees it: the table it is built from, the controls' state,
// its caption, its timer and its hotkey, and the events it raises. The Win32 layer builds real
// windows from a table; tests build a double from the same table.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace autoplayer {

// A control is named by its row in the panel's control table.
using ControlId = int;

enum class ControlKind {
  kCheckBox,  // text right of the box; checks and unchecks itself when clicked
  kButton,    // a push button; raises clicked
  kLabel,     // left-aligned, word-wrapped static text; can take a hotkey's feedback
  kEdit,      // single-line, left-aligned, sunken edit box; raises textChanged
  kSlider,    // horizontal track bar with no border; raises positionChanged
};

// Position and size in pixels: inside the window's client area for a control, on the screen
// (outer size) for the window.
struct Place {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct SliderRange {
  int minimum = 0;
  int maximum = 100;
  int position = 0;
  int lineSize = 1;
  int pageSize = 10;
  int tickFrequency = 0;  // 0: no tick marks; otherwise a mark every this many units, below the bar
};

// One control: what it is, where, what it shows and how it starts. Fields that do not apply to
// the control's kind keep their defaults.
struct ControlSpec {
  const char* name = "";  // the product's name for it, for logs, probes and test messages
  ControlKind kind = ControlKind::kLabel;
  Place place;
  const char* text = "";  // UTF-8; "\r\n" breaks a line
  bool visible = true;
  bool enabled = true;
  bool checked = false;   // check boxes
  bool border = false;    // labels: a single-line border
  bool readOnly = false;  // edit boxes
  int maxLength = 0;      // edit boxes: 0 is the system's limit
  // Edit boxes: typed characters this answers false for are discarded; pasted text is not
  // filtered. Null: everything is accepted.
  bool (*acceptsTyped)(char32_t typed) = nullptr;
  SliderRange slider;  // sliders
};

struct PanelLayout {
  Place window;                           // outer position and size
  std::span<const ControlSpec> controls;  // in creation order, which is also the tab order
};

// What a panel raises, one call per event, on the GUI thread.
class PanelEvents {
 public:
  virtual ~PanelEvents() = default;
  virtual void created() = 0;  // the window and all its controls exist
  virtual void clicked(ControlId button) = 0;
  virtual void textChanged(ControlId edit) = 0;
  virtual void positionChanged(ControlId slider) = 0;
  // A hotkey registered with this label as its feedback target was pressed; `id` is the
  // hotkey's identifier.
  virtual void hotkeyFeedback(ControlId label, std::int32_t id) = 0;
  virtual void timerTick() = 0;
  // Monitors were added, removed or changed size or resolution.
  virtual void displayChanged() = 0;
};

class ControlPanel {
 public:
  virtual ~ControlPanel() = default;

  // Texts are UTF-8.
  virtual std::string text(ControlId control) = 0;
  // Writing an edit box's text fires its text-changed event exactly once, after the new text is
  // in place, even when the text is unchanged.
  virtual void setText(ControlId control, const std::string& text) = 0;

  virtual int sliderPosition(ControlId slider) = 0;
  // Shows the value limited to the slider's range and fires no event.
  virtual void setSliderPosition(ControlId slider, int position) = 0;

  virtual bool isChecked(ControlId checkBox) = 0;
  virtual void setEnabled(ControlId control, bool enabled) = 0;
  virtual bool isEnabled(ControlId control) = 0;

  virtual std::string caption() = 0;
  virtual void setCaption(const std::string& caption) = 0;

  // The period of the panel's timer in milliseconds; 0 means stopped. Writing follows
  // PeriodicTimer's rules: false when the timer could not start, which leaves it stopped.
  virtual int timerPeriod() = 0;
  virtual bool setTimerPeriod(int milliseconds) = 0;

  // Registers a system-wide hotkey, the virtual key without modifiers, for this window, with the
  // label `feedbackLabel` raising hotkeyFeedback for it. The identifier, or 0 on failure.
  virtual std::int32_t registerHotkey(unsigned virtualKey, ControlId feedbackLabel) = 0;
};

}  // namespace autoplayer

// Binds the control window's events to the portable handlers.
#pragma once

#include "app/control_handlers.h"
#include "platform/win32_control_window.h"

namespace autoplayer::win32 {

// Passes each event the control window raises straight on to one handler call, on the calling
// thread and with nothing queued or stored, so the window depends only on the abstract event
// interface and not on the handlers' type.
class HandlerEvents : public ControlWindowEvents {
 public:
  explicit HandlerEvents(ControlWindowHandlers& handlers) : handlers_(handlers) {}

  void created() override { handlers_.onCreated(); }
  void speedTextChanged() override { handlers_.onSpeedTextChanged(); }
  void sliderPositionChanged() override { handlers_.onSliderPositionChanged(); }
  void fastButtonClicked() override { handlers_.onFastButtonClicked(); }
  void timerTick() override { handlers_.onTimerTick(); }
  void captureClicked() override { handlers_.onCaptureClicked(); }
  void analyseClicked() override { handlers_.onAnalyseClicked(); }
  void testClicked() override { handlers_.onTestClicked(); }
  void hotkeyFeedback(std::int32_t id, std::int32_t extra) override {
    handlers_.onHotkeyFeedback(id, extra);
  }

 private:
  // Held by reference and not owned, so the handlers must outlive this object and no event may be
  // raised once they are gone.
  ControlWindowHandlers& handlers_;
};

}  // namespace autoplayer::win32

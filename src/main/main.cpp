// Program entry: the program state, the control window and its message loop.
#include <windows.h>

#include <commctrl.h>

#include "app/control_handlers.h"
#include "app/control_table.h"
#include "board/program_state.h"
#include "win32/desktop.h"
#include "win32/panel_window.h"

namespace {

constexpr int kIconResource = 1;  // ICON 1 in resources/autoplayer.rc

// Runs releaseProgramState when the entry point returns, however the loop ended.
class ReleaseAtExit {
 public:
  explicit ReleaseAtExit(std::unique_ptr<autoplayer::ProgramState>& state) : state_(state) {}
  ~ReleaseAtExit() { autoplayer::releaseProgramState(state_); }
  ReleaseAtExit(const ReleaseAtExit&) = delete;
  ReleaseAtExit& operator=(const ReleaseAtExit&) = delete;

 private:
  std::unique_ptr<autoplayer::ProgramState>& state_;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  using namespace autoplayer;

  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);

  std::unique_ptr<ProgramState> state = createProgramState();
  ReleaseAtExit release(state);

  win32::Win32Desktop desktop;
  Platform platform = desktop.platform();
  win32::PanelWindowOptions options;
  options.instance = instance;
  options.iconResource = kIconResource;
  win32::PanelWindow window(kControlWindowLayout, options);
  ControlWindowHandlers handlers(*state, platform, window);
  // Without its window the program has nothing to show and nothing to run; it ends as it would
  // after closing.
  if (!window.create(handlers)) return 0;
  window.show(showCommand);
  win32::runMessageLoop(window);
  return 0;
}

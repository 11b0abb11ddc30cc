// Program entry: with arguments, inspect mode, which reads the board once and exits (or prints
// the version or the usage); without, or with only a start key of the user's, the program state,
// the control window and its message loop.
#include <windows.h>

#include <commctrl.h>

#include "autoplayer_version.h"

#include "app/control_handlers.h"
#include "app/control_table.h"
#include "board/program_state.h"
#include "inspect/inspect_options.h"
#include "inspect/inspect_run.h"
#include "inspect/planner_verdict.h"
#include "win32/command_line.h"
#include "win32/console.h"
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

// Neither the control window nor F4: inspect mode must never click, and a mistyped option must
// end with the usage instead of opening a window the user did not ask for.
int inspectMode(const std::vector<std::string>& arguments) {
  using namespace autoplayer;
  win32::Win32Desktop desktop;
  DiskFiles files;
  const InspectOutcome outcome = runCommandLine(arguments, AUTOPLAYER_VERSION, desktop, files,
                                                clearingPlanner(desktop.platform().clock));
  win32::writeToStartingConsole(win32::ConsoleStream::kOutput, outcome.output);
  win32::writeToStartingConsole(win32::ConsoleStream::kError, outcome.errors);
  return outcome.exitStatus;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  using namespace autoplayer;
  FunctionKey startKey = kF4;
  if (const std::vector<std::string> arguments = win32::commandLineArguments();
      !arguments.empty()) {
    const ParsedCommand command = parseCommandLine(arguments);
    if (command.kind != ParsedCommand::kControlWindow) return inspectMode(arguments);
    startKey = command.startKey;
  }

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
  const std::unique_ptr<Planning> planning = backgroundPlanning();
  ControlWindowHandlers handlers(*state, platform, window, *planning, startKey);
  // Without its window the program has nothing to show and nothing to run; it ends as it would
  // after closing.
  if (!window.create(handlers)) return 0;
  window.show(showCommand);
  win32::runMessageLoop(window);
  return 0;
}

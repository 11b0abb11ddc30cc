// The thread's DPI awareness switched to a window's own, through functions looked up at run time
// so that the program still starts on systems without them.
#include "win32/coordinate_space.h"

#include "win32/user32_functions.h"

namespace autoplayer::win32 {
namespace {

struct AwarenessFunctions {
  decltype(GetWindowDpiAwarenessContext)* windowContext =
      optionalUser32Function<decltype(GetWindowDpiAwarenessContext)>(
          "GetWindowDpiAwarenessContext");
  decltype(SetThreadDpiAwarenessContext)* setThreadContext =
      optionalUser32Function<decltype(SetThreadDpiAwarenessContext)>(
          "SetThreadDpiAwarenessContext");
};

const AwarenessFunctions& awarenessFunctions() {
  static const AwarenessFunctions functions;
  return functions;
}

}  // namespace

ScopedCoordinateSpace::ScopedCoordinateSpace(HWND window) {
  const AwarenessFunctions& f = awarenessFunctions();
  if (window == nullptr || f.windowContext == nullptr || f.setThreadContext == nullptr) return;
  if (const DPI_AWARENESS_CONTEXT context = f.windowContext(window))
    previous_ = f.setThreadContext(context);
}

ScopedCoordinateSpace::~ScopedCoordinateSpace() {
  if (previous_ != nullptr) awarenessFunctions().setThreadContext(previous_);
}

}  // namespace autoplayer::win32

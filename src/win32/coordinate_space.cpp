// The thread's DPI awareness switched to a window's own, through functions looked up at run time
// so that the program still starts on systems without them.
#include "win32/coordinate_space.h"

namespace autoplayer::win32 {
namespace {

using GetWindowContext = DPI_AWARENESS_CONTEXT(WINAPI*)(HWND);
using SetThreadContext = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);

struct AwarenessFunctions {
  GetWindowContext windowContext = nullptr;
  SetThreadContext setThreadContext = nullptr;
};

const AwarenessFunctions& awarenessFunctions() {
  static const AwarenessFunctions functions = [] {
    AwarenessFunctions f;
    if (const HMODULE user32 = GetModuleHandleW(L"user32.dll")) {
      f.windowContext = reinterpret_cast<GetWindowContext>(
          reinterpret_cast<void*>(GetProcAddress(user32, "GetWindowDpiAwarenessContext")));
      f.setThreadContext = reinterpret_cast<SetThreadContext>(
          reinterpret_cast<void*>(GetProcAddress(user32, "SetThreadDpiAwarenessContext")));
    }
    return f;
  }();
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

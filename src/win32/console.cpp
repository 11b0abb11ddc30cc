// Standard output of a GUI program. Windows gives such a program the handles it was started with
// when they were redirected (cmd's "> file", a pipe), and none otherwise; the console of a
// command prompt is then only reachable by attaching to it.
#include "win32/console.h"

#include <windows.h>

#include "win32/text.h"

namespace autoplayer::win32 {
namespace {

bool writeAll(HANDLE handle, const std::string& text) {
  // A console takes UTF-16 whatever its code page; files and pipes get the UTF-8 bytes.
  if (DWORD mode = 0; GetConsoleMode(handle, &mode)) {
    const std::wstring wide = widen(text);
    DWORD written = 0;
    return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) !=
           0;
  }
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    DWORD written = 0;
    if (!WriteFile(handle, data, static_cast<DWORD>(left), &written, nullptr) || written == 0)
      return false;
    data += written;
    left -= written;
  }
  return true;
}

HANDLE redirectedHandle(ConsoleStream stream) {
  const HANDLE handle =
      GetStdHandle(stream == ConsoleStream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return nullptr;
  // A handle left over from the parent that names nothing is of unknown type.
  return GetFileType(handle) == FILE_TYPE_UNKNOWN ? nullptr : handle;
}

}  // namespace

bool writeToStartingConsole(ConsoleStream stream, const std::string& text) {
  if (text.empty()) return true;
  if (const HANDLE handle = redirectedHandle(stream)) return writeAll(handle, text);
  // Attaching fails with access denied once this process has a console; both ways, CONOUT$ is
  // then the console's screen buffer, whichever stream the text belongs to.
  if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) return false;
  const HANDLE console =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return false;
  const bool written = writeAll(console, text);
  CloseHandle(console);
  return written;
}

}  // namespace autoplayer::win32

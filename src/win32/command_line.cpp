// Command line splitting through CommandLineToArgvW, the rules the C runtime's wide argv follows.
#include "win32/command_line.h"

#include <windows.h>

#include <shellapi.h>

#include "win32/text.h"

namespace autoplayer::win32 {

std::vector<std::string> splitCommandLine(const wchar_t* commandLine) {
  std::vector<std::string> arguments;
  // An empty line would be answered with this program's own path.
  if (commandLine == nullptr || *commandLine == L'\0') return arguments;
  int count = 0;
  wchar_t** list = CommandLineToArgvW(commandLine, &count);
  if (list == nullptr) return arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(narrow(std::wstring(list[i])));
  LocalFree(list);
  return arguments;
}

std::vector<std::string> commandLineArguments() {
  std::vector<std::string> arguments = splitCommandLine(GetCommandLineW());
  if (!arguments.empty()) arguments.erase(arguments.begin());
  return arguments;
}

}  // namespace autoplayer::win32

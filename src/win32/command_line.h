// The program's command line as UTF-8 arguments.
#pragma once

#include <string>
#include <vector>

namespace autoplayer::win32 {

// The arguments of a wide command line split by the system's rules (quotes, backslashes), the
// program name first, each converted to UTF-8.
std::vector<std::string> splitCommandLine(const wchar_t* commandLine);

// This process's arguments after the program name.
std::vector<std::string> commandLineArguments();

}  // namespace autoplayer::win32

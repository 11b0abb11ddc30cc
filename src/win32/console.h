// Text output for a program of the GUI subsystem, which has no console of its own: the text goes
// to the file or pipe its standard output (or error) was redirected to, or else to the console
// of the process that started it, if there is one.
#pragma once

#include <string>

namespace autoplayer::win32 {

enum class ConsoleStream { kOutput, kError };

// Writes UTF-8 `text`: as it is to a file or pipe, converted for a console. False when there is
// nowhere to write it or the write failed; the text is then lost, as a GUI program's is.
bool writeToStartingConsole(ConsoleStream stream, const std::string& text);

}  // namespace autoplayer::win32

// The command line: inspect mode (autoplayer.exe --inspect [DIR] [--from SNAPSHOT.bmp]), the
// control window with a start key of the user's (--hotkey F1..F12), the version and the usage.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/function_key.h"

namespace autoplayer {

struct InspectOptions {
  std::string directory = ".";      // where the files go; made when missing
  std::optional<std::string> from;  // a saved capture to read instead of the screen
  bool operator==(const InspectOptions&) const = default;
};

struct ParsedCommand {
  enum Kind { kInspect, kHelp, kVersion, kBad, kControlWindow } kind = kBad;
  InspectOptions options;      // kInspect
  std::string problem;         // kBad: what is wrong, for the user
  FunctionKey startKey = kF4;  // kControlWindow: the key that starts and stops a run
};

// Arguments without the program name, UTF-8.
ParsedCommand parseCommandLine(const std::vector<std::string>& arguments);

// One line, ending in a newline.
std::string usageLine();

// "autoplayer VERSION" and a newline. The version is the build's, handed in by the entry point.
std::string versionLine(std::string_view version);

}  // namespace autoplayer

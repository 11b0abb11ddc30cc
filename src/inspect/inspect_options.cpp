// Parsing of the inspect command line. Anything not understood is refused rather than guessed
// at: a user who typed an option expects it to have been read, and a mistyped one must not
// quietly write somewhere else or read the screen instead of a saved capture.
#include "inspect/inspect_options.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace autoplayer {
namespace {

bool isOption(std::string_view argument) {
  // A lone "-" or a path such as /tmp/out is a value. Paths starting with "/" are common under
  // Wine, so the Windows "/x" switch style is not taken as an option.
  return argument.size() > 1 && argument[0] == '-';
}

ParsedCommand bad(std::string problem) {
  ParsedCommand command;
  command.kind = ParsedCommand::kBad;
  command.problem = std::move(problem);
  return command;
}

// "--name" or "--name=value" for `name`; `value` is set only in the second form.
bool matches(std::string_view argument, std::string_view name, std::optional<std::string>& value) {
  value.reset();
  if (argument == name) return true;
  if (argument.size() > name.size() && argument.substr(0, name.size()) == name &&
      argument[name.size()] == '=') {
    value = std::string(argument.substr(name.size() + 1));
    return true;
  }
  return false;
}

}  // namespace

ParsedCommand parseCommandLine(const std::vector<std::string>& arguments) {
  if (arguments.size() == 1 &&
      (arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "/?")) {
    ParsedCommand help;
    help.kind = ParsedCommand::kHelp;
    return help;
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    ParsedCommand version;
    version.kind = ParsedCommand::kVersion;
    return version;
  }

  bool inspect = false;
  bool fromGiven = false;
  InspectOptions options;
  std::optional<FunctionKey> startKey;
  std::optional<std::string> value;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (matches(argument, "--hotkey", value)) {
      if (startKey) return bad("--hotkey is given twice");
      if (!value) {
        if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--"))
          return bad("--hotkey needs a key, F1 to F12");
        value = arguments[++i];
      }
      startKey = parseFunctionKey(*value);
      if (!startKey) return bad("--hotkey takes F1 to F12, not \"" + *value + "\"");
    } else if (matches(argument, "--inspect", value)) {
      if (inspect) return bad("--inspect is given twice");
      inspect = true;
      if (!value && i + 1 < arguments.size() && !isOption(arguments[i + 1])) value = arguments[++i];
      if (value) {
        if (value->empty()) return bad("the directory for --inspect is empty");
        options.directory = *value;
      }
    } else if (matches(argument, "--from", value)) {
      if (fromGiven) return bad("--from is given twice");
      fromGiven = true;
      if (!value) {
        if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--"))
          return bad("--from needs a file");
        value = arguments[++i];
      }
      if (value->empty()) return bad("the file for --from is empty");
      options.from = *value;
    } else if (isOption(argument)) {
      return bad("unknown option " + argument);
    } else {
      // The directory is only taken right after --inspect, so a stray word is never mistaken
      // for it.
      return bad("unexpected argument " + argument);
    }
  }
  if (startKey) {
    // The start key is the control window's; inspect mode opens no window and takes no key.
    if (inspect || fromGiven)
      return bad("--hotkey opens the control window; it does not go with --inspect or --from");
    ParsedCommand command;
    command.kind = ParsedCommand::kControlWindow;
    command.startKey = *startKey;
    return command;
  }
  if (!inspect) return bad("--inspect is missing");

  ParsedCommand command;
  command.kind = ParsedCommand::kInspect;
  command.options = std::move(options);
  return command;
}

std::string usageLine() {
  return "usage: autoplayer.exe --inspect [DIR] [--from SNAPSHOT.bmp] | --hotkey F1..F12 | "
         "--version | --help\n";
}

std::string versionLine(std::string_view version) {
  return "autoplayer " + std::string(version) + "\n";
}

}  // namespace autoplayer

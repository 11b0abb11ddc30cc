// The game's command line.
#pragma once

#include <string>
#include <vector>

#include "board_generator.h"

namespace standin {

struct Options {
  GeneratorSettings generator;
  bool aroundBoard = false;  // --outside
  int windowX = 100;         // --pos X,Y: the window's outer top-left corner on the screen
  int windowY = 100;
  std::string logPath;    // --log FILE
  std::string boardPath;  // --board FILE
  bool untitled = false;  // --untitled
  bool help = false;      // --help
};

struct OptionsParse {
  bool ok = false;
  Options options;
  std::string error;
};

// `args` are the arguments after the program name, as UTF-8. "--name value" and
// "--name=value" are both accepted.
OptionsParse parseOptions(const std::vector<std::string>& args);

std::string usageText();

}  // namespace standin

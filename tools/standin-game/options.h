// The game's command line.
#pragma once

#include <string>
#include <vector>

#include "background.h"
#include "board_generator.h"
#include "game_session.h"
#include "geometry.h"

namespace standin {

struct Options {
  // Its columns and rows follow --layout; its pairs, when --pairs is not given, fill the board.
  GeneratorSettings generator;
  bool aroundBoard = false;  // --outside or --ring
  int windowX = 100;         // --pos X,Y: the window's outer top-left corner on the screen
  int windowY = 100;
  std::string logPath;    // --log FILE
  std::string boardPath;  // --board FILE
  bool untitled = false;  // --untitled
  bool help = false;      // --help
  // --layout, --pitch, --tile-style: the board's shape; the standard one unless given.
  BoardShape shape;
  Background background = Background::Plain;  // --background
  bool blankTile = false;                     // --blank-tile
  std::string title = "Vellomark";            // --title; --untitled empties it
  // --busy-ms, --drop-every, --vanish-ms, --select-mark, --shuffle-when-stuck, --gravity,
  // --frame-offset; `seed` follows --seed.
  Quirks quirks;
};

inline constexpr int kMaxQuirkMs = 3600000;  // an hour: --busy-ms and --vanish-ms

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

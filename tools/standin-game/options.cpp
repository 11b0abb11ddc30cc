// Command-line parsing: strict numbers, clear messages.
#include "options.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace standin {
namespace {

// A decimal integer with an optional leading '-', no other characters.
std::optional<long long> readInteger(const std::string& text) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) i = 1;
  // An empty text and a lone "-" both leave i at the end, so both are refused here. At most 18
  // digits are let through, leading zeros included: the largest, 999999999999999999, fits a long
  // long, so neither the loop below nor the final negation can overflow.
  if (i == text.size() || text.size() - i > 18) return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    // "-120" goes 1, 12, 120 and is negated at the end. The sign is kept apart because the loop
    // sees digits alone.
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

// Both bounds are inclusive. The narrowing to int keeps the value only while `low` and `high` fit
// an int themselves, so callers must pass such bounds. Unreadable text and a number out of range
// give the same empty result; the caller words the message.
std::optional<int> readInRange(const std::string& text, long long low, long long high) {
  const std::optional<long long> value = readInteger(text);
  if (!value || *value < low || *value > high) return std::nullopt;
  return static_cast<int>(*value);
}

// A decimal number without sign or exponent ("37", "37.5", "41.25").
std::optional<double> readDecimal(const std::string& text) {
  const size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  // Without a point the whole text is `whole` and `fraction` is empty. With two points, as in
  // "1.2.3", the fraction becomes "2.3" and its second point fails the digit check below.
  const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  // ".5" is refused for its empty whole part. Six digits on each side bound the work and the size
  // of the value.
  if (whole.empty() || whole.size() > 6 || fraction.size() > 6) return std::nullopt;
  // An empty fraction is fine when there is no point, so "37" passes, while "37." is refused.
  if (point != std::string::npos && fraction.empty()) return std::nullopt;
  double value = 0;
  for (char c : whole) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  double unit = 0.1;
  for (char c : fraction) {
    if (c < '0' || c > '9') return std::nullopt;
    // "41.25" adds 2 * 0.1 and then 5 * 0.01 to 41. The sum is a binary double, so expect it to be
    // close to the decimal text rather than exactly equal.
    value += (c - '0') * unit;
    unit /= 10;
  }
  return value;
}

// "AxB": the text before and after the one 'x'.
std::optional<std::pair<std::string, std::string>> splitAtX(const std::string& text) {
  const size_t x = text.find('x');
  // A second 'x' is refused, as in "4x5x6". Either side may still be empty ("x35"); the number
  // readers that get the parts turn that down.
  if (x == std::string::npos || text.find('x', x + 1) != std::string::npos) return std::nullopt;
  return std::pair{text.substr(0, x), text.substr(x + 1)};
}

}  // namespace

// Ranges and defaults are spelled out as plain text here, and most error messages in parseOptions
// do the same. Changing a limit constant or a default in Options means changing these strings too.
std::string usageText() {
  return "usage: standin-game [options]\n"
         "  --seed N       board seed (default 1)\n"
         "  --types K      number of tile types, 1..99 (default 30)\n"
         "  --pairs P      number of tile pairs, 0..104 (default 104: a full board);\n"
         "                 with --layout up to half the cells (default: that many)\n"
         "  --outside      paths may also run around the outside of the board\n"
         "  --ring         the same as --outside\n"
         "  --pos X,Y      window's top-left corner on the screen (default 100,100)\n"
         "  --log FILE     write clicks and removals to FILE\n"
         "  --board FILE   play the board in FILE (11 lines of 19 numbers, 0 empty)\n"
         "  --untitled     give the window an empty title\n"
         "  --busy-ms MS   ignore clicks for MS ms after each removal, 0..3600000 (default 0)\n"
         "  --drop-every N ignore every Nth press on a tile, N 2 or more (default: none)\n"
         "  --vanish-ms MS removed tiles stay drawn darkened for MS ms, 0..3600000 (default 0)\n"
         "  --select-mark gap|inside\n"
         "                 mark the selection around its picture or inside it (default gap)\n"
         "  --shuffle-when-stuck\n"
         "                 rearrange the tiles 300 ms after no pair is left that links\n"
         "  --gravity      tiles above a removed tile fall down to close the gap\n"
         "  --frame-offset DX,DY\n"
         "                 draw and hit-test the board DX,DY pixels off its place,\n"
         "                 DX -9..20, DY -20..20 (default 0,0)\n"
         "  --layout CxR   a board of C columns 4..40 and R rows 4..24 (default 19x11)\n"
         "  --pitch WxH    cell pitch in pixels, 16..128 each, fractions allowed (default 31x35)\n"
         "  --tile-style flat|raised\n"
         "                 pictures with a gap around each, or mahjong-style blocks edge to\n"
         "                 edge with a lit edge and a shadow (default flat)\n"
         "  --background plain|gradient|texture|photo\n"
         "                 what lies behind the tiles (default plain)\n"
         "  --blank-tile   tiles of type 1 show an empty plate with a thin frame\n"
         "  --title TEXT   window title (default Vellomark)\n"
         "  --help         show this text\n";
}

// One pass from left to right, then the settings that depend on several options. The first mistake
// ends parsing with `error` set and `ok` still false, and `options` may then be half filled, so
// check `ok` before using it. A repeated option overwrites its earlier value. --help does not stop
// the pass: a bad argument after it is still an error.
OptionsParse parseOptions(const std::vector<std::string>& args) {
  OptionsParse result;
  Options& options = result.options;
  // How many pairs fit depends on --layout, which may come later.
  std::optional<std::string> pairsText;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // Only the first '=' splits, so "--title=a=b" gives the value "a=b". The rfind from position 0
    // is a prefix test; arguments that do not start with "--" are left whole.
    if (const size_t equals = name.find('=');
        name.rfind("--", 0) == 0 && equals != std::string::npos) {
      inlineValue = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    // This list must match the branches below that read `value`. An option left out of it would
    // see an empty value, and its real value would be parsed as the next option.
    const bool takesValue = name == "--seed" || name == "--types" || name == "--pairs" ||
                            name == "--pos" || name == "--log" || name == "--board" ||
                            name == "--busy-ms" || name == "--drop-every" ||
                            name == "--vanish-ms" || name == "--select-mark" ||
                            name == "--frame-offset" || name == "--layout" || name == "--pitch" ||
                            name == "--tile-style" || name == "--background" || name == "--title";
    std::string value;
    if (takesValue) {
      // The optional tells "--title=", an empty value, from "--title", which takes the next
      // argument.
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        // The next argument is taken whatever it starts with, which is what lets "--pos -5,10"
        // work. Advancing i keeps the loop from reading it again as an option.
        value = args[++i];
      } else {
        result.error = name + " needs a value";
        return result;
      }
    } else if (inlineValue) {
      result.error = name + " takes no value";
      return result;
    }

    if (name == "--seed") {
      // Read as long long because a seed may be larger than an int. The sign is checked before the
      // cast, which would turn -1 into a huge unsigned number.
      const std::optional<long long> seed = readInteger(value);
      if (!seed || *seed < 0) {
        result.error = "--seed wants a whole number 0 or more, not '" + value + "'";
        return result;
      }
      options.generator.seed = static_cast<std::uint64_t>(*seed);
    } else if (name == "--types") {
      const std::optional<int> types = readInRange(value, 1, kMaxTileType);
      if (!types) {
        result.error = "--types wants 1..99, not '" + value + "'";
        return result;
      }
      options.generator.types = *types;
    } else if (name == "--pairs") {
      pairsText = value;
    } else if (name == "--layout") {
      const auto parts = splitAtX(value);
      // A value that does not split leaves both numbers empty, so one check covers a missing 'x',
      // bad digits and a bad range. Nothing is stored until both halves are good.
      const std::optional<int> columns =
          parts ? readInRange(parts->first, kMinColumns, kMaxColumns) : std::nullopt;
      const std::optional<int> rows =
          parts ? readInRange(parts->second, kMinRows, kMaxRows) : std::nullopt;
      if (!columns || !rows) {
        result.error = "--layout wants CxR with C 4..40 and R 4..24, not '" + value + "'";
        return result;
      }
      options.shape.columns = *columns;
      options.shape.rows = *rows;
    } else if (name == "--pitch") {
      const auto parts = splitAtX(value);
      const std::optional<double> width = parts ? readDecimal(parts->first) : std::nullopt;
      const std::optional<double> height = parts ? readDecimal(parts->second) : std::nullopt;
      // An empty optional fails first, so the value is read only when there is one. Both limits
      // are inclusive.
      auto inRange = [](std::optional<double> v) {
        return v && *v >= kMinPitch && *v <= kMaxPitch;
      };
      if (!inRange(width) || !inRange(height)) {
        result.error = "--pitch wants WxH with each 16..128, not '" + value + "'";
        return result;
      }
      options.shape.pitchX = *width;
      options.shape.pitchY = *height;
    } else if (name == "--tile-style") {
      if (value == "flat") {
        options.shape.style = TileStyle::Flat;
      } else if (value == "raised") {
        options.shape.style = TileStyle::Raised;
      } else {
        result.error = "--tile-style wants flat or raised, not '" + value + "'";
        return result;
      }
    } else if (name == "--background") {
      if (value == "plain") {
        options.background = Background::Plain;
      } else if (value == "gradient") {
        options.background = Background::Gradient;
      } else if (value == "texture") {
        options.background = Background::Texture;
      } else if (value == "photo") {
        options.background = Background::Photo;
      } else {
        result.error = "--background wants plain, gradient, texture or photo, not '" + value + "'";
        return result;
      }
    } else if (name == "--title") {
      options.title = value;
    } else if (name == "--blank-tile") {
      options.blankTile = true;
    } else if (name == "--pos") {
      const size_t comma = value.find(',');
      // The npos test matters: comma + 1 would wrap to 0, and "7" would then be read as both x and
      // y. A second comma ends up in the y part, where the digit check refuses it.
      const std::optional<int> x = comma == std::string::npos
                                       ? std::nullopt
                                       : readInRange(value.substr(0, comma), -32000, 32000);
      const std::optional<int> y = comma == std::string::npos
                                       ? std::nullopt
                                       : readInRange(value.substr(comma + 1), -32000, 32000);
      if (!x || !y) {
        result.error = "--pos wants X,Y, not '" + value + "'";
        return result;
      }
      options.windowX = *x;
      options.windowY = *y;
    } else if (name == "--busy-ms" || name == "--vanish-ms") {
      // Both delays share this branch; `name` picks the field and opens the message.
      const std::optional<int> ms = readInRange(value, 0, kMaxQuirkMs);
      if (!ms) {
        result.error = name + " wants milliseconds 0..3600000, not '" + value + "'";
        return result;
      }
      (name == "--busy-ms" ? options.quirks.busyMs : options.quirks.vanishMs) = *ms;
    } else if (name == "--drop-every") {
      // 1 would drop every press and leave a game nobody can play.
      const std::optional<int> every = readInRange(value, 2, 1000000000);
      if (!every) {
        result.error = "--drop-every wants a whole number 2 or more, not '" + value + "'";
        return result;
      }
      options.quirks.dropEvery = *every;
    } else if (name == "--select-mark") {
      if (value == "gap") {
        options.quirks.selectMark = SelectMark::Gap;
      } else if (value == "inside") {
        options.quirks.selectMark = SelectMark::Inside;
      } else {
        result.error = "--select-mark wants gap or inside, not '" + value + "'";
        return result;
      }
    } else if (name == "--frame-offset") {
      const size_t comma = value.find(',');
      const std::optional<int> dx =
          comma == std::string::npos
              ? std::nullopt
              : readInRange(value.substr(0, comma), kMinBoardDx, kMaxBoardDx);
      const std::optional<int> dy =
          comma == std::string::npos
              ? std::nullopt
              : readInRange(value.substr(comma + 1), kMinBoardDy, kMaxBoardDy);
      if (!dx || !dy) {
        result.error =
            "--frame-offset wants DX,DY with DX -9..20 and DY -20..20, not '" + value + "'";
        return result;
      }
      options.quirks.boardOffset = BoardOffset{*dx, *dy};
    } else if (name == "--shuffle-when-stuck") {
      options.quirks.shuffleWhenStuck = true;
    } else if (name == "--gravity") {
      options.quirks.gravity = true;
    } else if (name == "--log") {
      options.logPath = value;
    } else if (name == "--board") {
      options.boardPath = value;
    } else if (name == "--outside" || name == "--ring") {
      options.aroundBoard = true;
    } else if (name == "--untitled") {
      options.untitled = true;
    } else if (name == "--help" || name == "-h") {
      options.help = true;
    } else {
      // Names that take no value do not move i, so args[i] is still the argument at fault. Bare
      // words without dashes end up here too.
      result.error = "unknown option '" + args[i] + "'";
      return result;
    }
  }
  // Copied after the loop so that the generator gets the final shape wherever --layout stood among
  // the arguments.
  options.generator.columns = options.shape.columns;
  options.generator.rows = options.shape.rows;
  const int most = maxPairs(options.shape.columns, options.shape.rows);
  options.generator.pairs = most;
  if (pairsText) {
    // Checked against the final layout: the standard 19x11 board has 209 cells, so 104 pairs and
    // one cell over. With --pairs given twice, only the last text is checked.
    const std::optional<int> pairs = readInRange(*pairsText, 0, most);
    if (!pairs) {
      result.error = "--pairs wants 0.." + std::to_string(most) + ", not '" + *pairsText + "'";
      return result;
    }
    options.generator.pairs = *pairs;
  }
  // Also copied last, so the quirks and the board start from the same seed wherever --seed stood.
  options.quirks.seed = options.generator.seed;
  // The one place that sets `ok`; each error path returns before it.
  result.ok = true;
  return result;
}

}  // namespace standin

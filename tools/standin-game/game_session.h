// One game: the board, the selected tile, what a click does, and the event log lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board.h"
#include "geometry.h"
#include "link_rule.h"

namespace standin {

// Receives each log line (without the line break) as the event happens.
class EventLog {
 public:
  virtual ~EventLog() = default;
  virtual void line(const std::string& text) = 0;
};

// Time in milliseconds since the game started.
using Millis = std::int64_t;

enum class SelectMark {
  Gap,     // a frame in the gap around the selected tile's picture
  Inside,  // a frame inside the selected tile's own picture
};

// Ways a real game takes clicks and shows its board less ideally than the plain rules. All
// off by default: with none of them the game behaves, draws and logs exactly as it always has.
struct Quirks {
  Millis busyMs = 0;    // clicks within this long after a removal are ignored
  int dropEvery = 0;    // every Nth press on a tile is ignored; 0: none is
  Millis vanishMs = 0;  // a removed pair stays drawn, darkened, this long
  SelectMark selectMark = SelectMark::Gap;
  bool shuffleWhenStuck = false;  // a stuck board is rearranged kShuffleDelayMs later
  bool gravity = false;           // tiles above a removed tile fall to close its gap
  BoardOffset boardOffset;        // where the board sits, for drawing and hit testing
  std::uint64_t seed = 1;         // the game's seed, from which rearrangements are drawn
  bool operator==(const Quirks&) const = default;
};

inline constexpr Millis kShuffleDelayMs = 300;

// What the log tells. Events: what the clicks did (the lines the auto-player's tests read).
// Timed: also the board's layout at the start, the game's time of every press ("time T" before
// its line) and, after each removal that leaves tiles, the earliest time the next press can
// take effect ("ready T"), from which a run's floor is worked out.
enum class LogDetail { Events, Timed };

// A removed tile still being drawn.
struct VanishingTile {
  CellPos cell;
  int type = 0;
  Millis until = 0;  // drawn while the game's time is before this
};

// Clicking rules:
// - a tile with nothing selected selects it;
// - the selected tile again, or an empty cell, clears the selection;
// - a tile of the selected tile's type that a path joins to it removes both;
// - any other tile (another type, or the same type with no path) becomes the selection;
// - a click that hits no cell changes nothing.
// The quirks add: ignored presses (dropped, or during the busy time after a removal), falls
// after a removal, and rearrangements of a stuck board.
//
// The session keeps its own time, moved on by advance(); clicks happen at that time. The
// front end feeds it the clock, so the rules run the same in tests without waiting.
class GameSession {
 public:
  // `layout` says where the board's cells are; its columns and rows are the board's. The
  // quirks' board offset moves it.
  GameSession(const Board& board, PathArea area, EventLog& log, const Quirks& quirks = {},
              const BoardLayout& layout = kStandardLayout, LogDetail detail = LogDetail::Events);

  // Logs "board" and the board's rows, then "cleared" if the board holds no tile at all, or
  // "stuck T" when it is stuck and the quirks watch for that. A timed log starts with
  // "layout C R pitch PX PY at LEFT TOP tile DX DY W H".
  void logStart();

  // A left click at screen point (screenX, screenY), which is (windowX, windowY) relative
  // to the window's outer top-left corner. Answers true when the board or selection changed.
  bool click(int screenX, int screenY, int windowX, int windowY);

  // Moves the game's time on to `now` (never back) and carries out what falls due by then:
  // vanishing pictures end, a pending rearrangement happens. Answers true when the picture
  // changed.
  bool advance(Millis now);

  // When advance() will next have something to do without a click, if ever.
  std::optional<Millis> nextChangeAt() const;

  const Board& board() const { return board_; }
  std::optional<CellPos> selection() const { return selection_; }
  bool cleared() const { return board_.tileCount() == 0; }
  const Quirks& quirks() const { return quirks_; }
  // Where the cells are, the board offset included.
  const BoardLayout& layout() const { return layout_; }
  Millis now() const { return now_; }
  // Removed tiles still drawn; their cells are empty on the board.
  const std::vector<VanishingTile>& vanishing() const { return vanishing_; }

 private:
  void select(CellPos cell);
  void deselect();
  void remove(CellPos first, CellPos second);
  void fall(CellPos first, CellPos second);
  void shuffle();
  bool watchesForStuck() const { return quirks_.shuffleWhenStuck || quirks_.gravity; }
  bool stuck() const;
  void logBoardRows();
  void logReady();

  Board board_;
  PathArea area_;
  EventLog& log_;
  Quirks quirks_;
  BoardLayout layout_;
  LogDetail detail_;
  std::optional<CellPos> selection_;
  Millis now_ = 0;
  std::optional<Millis> busyUntil_;
  long long tilePresses_ = 0;
  std::vector<VanishingTile> vanishing_;
  std::optional<Millis> shuffleAt_;
  int shuffles_ = 0;
};

}  // namespace standin

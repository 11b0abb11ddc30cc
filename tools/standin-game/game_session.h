// One game: the board, the selected tile, what a click does, and the event log lines.
#pragma once

#include <optional>
#include <string>

#include "board.h"
#include "link_rule.h"

namespace standin {

// Receives each log line (without the line break) as the event happens.
class EventLog {
 public:
  virtual ~EventLog() = default;
  virtual void line(const std::string& text) = 0;
};

// Clicking rules:
// - a tile with nothing selected selects it;
// - the selected tile again, or an empty cell, clears the selection;
// - a tile of the selected tile's type that a path joins to it removes both;
// - any other tile (another type, or the same type with no path) becomes the selection;
// - a click that hits no cell changes nothing.
class GameSession {
 public:
  GameSession(const Board& board, PathArea area, EventLog& log);

  // Logs "board" and the 11 rows, then "cleared" if the board holds no tile at all.
  void logStart();

  // A left click at screen point (screenX, screenY), which is (windowX, windowY) relative
  // to the window's outer top-left corner. Answers true when the board or selection changed.
  bool click(int screenX, int screenY, int windowX, int windowY);

  const Board& board() const { return board_; }
  std::optional<CellPos> selection() const { return selection_; }
  bool cleared() const { return board_.tileCount() == 0; }

 private:
  void select(CellPos cell);
  void deselect();

  Board board_;
  PathArea area_;
  EventLog& log_;
  std::optional<CellPos> selection_;
};

}  // namespace standin

// Click handling and log lines.
#include "game_session.h"

#include "board_file.h"
#include "geometry.h"

namespace standin {
namespace {

std::string cellText(CellPos cell) {
  return std::to_string(cell.x) + " " + std::to_string(cell.y);
}

}  // namespace

GameSession::GameSession(const Board& board, PathArea area, EventLog& log)
    : board_(board), area_(area), log_(log) {}

void GameSession::logStart() {
  log_.line("board");
  const std::string rows = formatBoardRows(board_);
  size_t start = 0;
  while (start < rows.size()) {
    const size_t end = rows.find('\n', start);
    log_.line(rows.substr(start, end - start));
    start = end + 1;
  }
  if (cleared()) log_.line("cleared");
}

bool GameSession::click(int screenX, int screenY, int windowX, int windowY) {
  const std::optional<CellPos> hit = cellAtPoint(windowX, windowY);
  const std::string where = "click " + std::to_string(screenX) + " " + std::to_string(screenY);
  if (!hit) {
    log_.line(where + " cell none");
    return false;
  }
  const CellPos cell = *hit;
  log_.line(where + " cell " + cellText(cell));

  if (board_.isEmpty(cell) || selection_ == cell) {
    if (!selection_) return false;
    deselect();
    return true;
  }
  if (!selection_) {
    select(cell);
    return true;
  }
  const CellPos first = *selection_;
  if (!tilesLink(board_, first, cell, area_)) {
    select(cell);
    return true;
  }
  const int type = board_.at(cell);
  board_.set(first, 0);
  board_.set(cell, 0);
  selection_.reset();
  log_.line("remove " + cellText(first) + " " + cellText(cell) + " type " + std::to_string(type));
  if (cleared()) log_.line("cleared");
  return true;
}

void GameSession::select(CellPos cell) {
  selection_ = cell;
  log_.line("select " + cellText(cell));
}

void GameSession::deselect() {
  log_.line("deselect " + cellText(*selection_));
  selection_.reset();
}

}  // namespace standin

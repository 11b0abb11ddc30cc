// Click handling, the quirks' rules and log lines.
#include "game_session.h"

#include <algorithm>
#include <cmath>

#include "board_file.h"
#include "board_generator.h"
#include "random.h"
#include "rearrange.h"

namespace standin {
namespace {

std::string cellText(CellPos cell) {
  return std::to_string(cell.x) + " " + std::to_string(cell.y);
}

// A pitch or origin as given: whole numbers plain, others with up to three decimals.
std::string numberText(double value) {
  std::string text = std::to_string(std::lround(value * 1000) / 1000.0);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string layoutLine(const BoardLayout& layout) {
  return "layout " + std::to_string(layout.columns) + " " + std::to_string(layout.rows) +
         " pitch " + numberText(layout.pitchX) + " " + numberText(layout.pitchY) + " at " +
         numberText(layout.left) + " " + numberText(layout.top) + " tile " +
         std::to_string(layout.tileLeft) + " " + std::to_string(layout.tileTop) + " " +
         std::to_string(layout.tileWidth) + " " + std::to_string(layout.tileHeight);
}

// The random source of the game's nth rearrangement (n = 1, 2, ...): a function of the seed
// and n alone, so the same game with the same clicks rearranges the same way every run.
Random rearrangementRandom(std::uint64_t seed, int n) {
  Random mixer(seed ^ 0x53485546464C4531ull);
  return Random(mixer.next() + static_cast<std::uint64_t>(n));
}

}  // namespace

GameSession::GameSession(const Board& board, PathArea area, EventLog& log, const Quirks& quirks,
                         const BoardLayout& layout, LogDetail detail)
    : board_(board),
      area_(area),
      log_(log),
      quirks_(quirks),
      layout_(movedBy(layout, quirks.boardOffset)),
      detail_(detail) {
  if (quirks_.shuffleWhenStuck && stuck()) shuffleAt_ = now_ + kShuffleDelayMs;
}

void GameSession::logBoardRows() {
  const std::string rows = formatBoardRows(board_);
  size_t start = 0;
  while (start < rows.size()) {
    const size_t end = rows.find('\n', start);
    log_.line(rows.substr(start, end - start));
    start = end + 1;
  }
}

void GameSession::logStart() {
  if (detail_ == LogDetail::Timed) log_.line(layoutLine(layout_));
  log_.line("board");
  logBoardRows();
  if (cleared()) log_.line("cleared");
  if (watchesForStuck() && stuck()) log_.line("stuck " + std::to_string(board_.tileCount()));
}

bool GameSession::stuck() const {
  return !cleared() && !firstLinkablePair(board_, area_);
}

bool GameSession::click(int screenX, int screenY, int windowX, int windowY) {
  if (detail_ == LogDetail::Timed) log_.line("time " + std::to_string(now_));
  const std::optional<CellPos> hit = cellUnder(layout_, windowX, windowY);
  const std::string where = std::to_string(screenX) + " " + std::to_string(screenY) + " cell " +
                            (hit ? cellText(*hit) : "none");

  // A dropped press never reached the game, so it is counted and dropped before the game's
  // own busy time is looked at.
  if (quirks_.dropEvery > 0 && hit && !board_.isEmpty(*hit)) {
    ++tilePresses_;
    if (tilePresses_ % quirks_.dropEvery == 0) {
      log_.line("ignore " + where + " dropped");
      return false;
    }
  }
  if (busyUntil_ && now_ < *busyUntil_) {
    log_.line("ignore " + where + " busy");
    return false;
  }

  log_.line("click " + where);
  if (!hit) return false;
  const CellPos cell = *hit;
  if (board_.isEmpty(cell) || selection_ == cell) {
    if (!selection_) return false;
    deselect();
    return true;
  }
  if (!selection_) {
    select(cell);
    return true;
  }
  if (!tilesLink(board_, *selection_, cell, area_)) {
    select(cell);
    return true;
  }
  remove(*selection_, cell);
  return true;
}

void GameSession::remove(CellPos first, CellPos second) {
  const int type = board_.at(second);
  board_.set(first, 0);
  board_.set(second, 0);
  selection_.reset();
  log_.line("remove " + cellText(first) + " " + cellText(second) + " type " + std::to_string(type));
  if (quirks_.vanishMs > 0) {
    vanishing_.push_back(VanishingTile{first, type, now_ + quirks_.vanishMs});
    vanishing_.push_back(VanishingTile{second, type, now_ + quirks_.vanishMs});
  }
  if (quirks_.gravity) fall(first, second);
  if (quirks_.busyMs > 0) busyUntil_ = now_ + quirks_.busyMs;

  if (cleared()) {
    log_.line("cleared");
  } else if (watchesForStuck() && stuck()) {
    log_.line("stuck " + std::to_string(board_.tileCount()));
    if (quirks_.shuffleWhenStuck) shuffleAt_ = now_ + kShuffleDelayMs;
  }
  if (detail_ == LogDetail::Timed && !cleared()) logReady();
}

// No press after a removal can do anything before the busy time is over, nor on a stuck board
// before it is rearranged.
void GameSession::logReady() {
  Millis ready = now_;
  if (busyUntil_) ready = std::max(ready, *busyUntil_);
  if (shuffleAt_) ready = std::max(ready, *shuffleAt_);
  log_.line("ready " + std::to_string(ready));
}

// A tile above a removed tile falls until it rests on a tile or on the bottom row, so the
// tiles above the lowest removed cell of a column close up and settle, in their order, on
// whatever lies below it. Tiles below that cell stay where they are, even over empty cells:
// a board need not start settled. Falls are logged column by column from the left, in the
// order they land, lowest first.
void GameSession::fall(CellPos first, CellPos second) {
  for (int x = 1; x <= board_.columns(); ++x) {
    int lowestRemoved = 0;
    for (CellPos removed : {first, second}) {
      if (removed.x == x) lowestRemoved = std::max(lowestRemoved, removed.y);
    }
    if (lowestRemoved == 0) continue;
    int landing = lowestRemoved;  // the lowest empty row with a tile or the floor below it
    while (landing < board_.rows() && board_.isEmpty(CellPos{x, landing + 1})) ++landing;
    for (int y = lowestRemoved - 1; y >= 1; --y) {
      const CellPos from{x, y};
      if (board_.isEmpty(from)) continue;
      const CellPos to{x, landing--};
      board_.set(to, board_.at(from));
      board_.set(from, 0);
      log_.line("fall " + cellText(from) + " " + cellText(to));
    }
  }
  // A tile that fell into a removed cell covers its vanishing picture.
  std::erase_if(vanishing_, [&](const VanishingTile& v) { return !board_.isEmpty(v.cell); });
}

void GameSession::shuffle() {
  shuffleAt_.reset();
  ++shuffles_;
  Random random = rearrangementRandom(quirks_.seed, shuffles_);
  board_ = rearrangeTiles(board_, area_, random);
  if (selection_) deselect();
  log_.line("shuffle");
  logBoardRows();
  // Still stuck only when no order of these tiles links, so another rearrangement would not
  // help and none follows.
  if (stuck()) log_.line("stuck " + std::to_string(board_.tileCount()));
}

bool GameSession::advance(Millis now) {
  now_ = std::max(now_, now);
  bool changed = false;
  const size_t vanishingBefore = vanishing_.size();
  std::erase_if(vanishing_, [&](const VanishingTile& v) { return v.until <= now_; });
  if (vanishing_.size() != vanishingBefore) changed = true;
  if (shuffleAt_ && *shuffleAt_ <= now_) {
    shuffle();
    changed = true;
  }
  return changed;
}

std::optional<Millis> GameSession::nextChangeAt() const {
  std::optional<Millis> next = shuffleAt_;
  for (const VanishingTile& v : vanishing_) {
    if (!next || v.until < *next) next = v.until;
  }
  return next;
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

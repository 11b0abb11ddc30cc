// Each cell keeps the time it was last seen changing; a picture is compared with the one before
// it cell by cell, which costs a comparison of the cells' rows and nothing for the gaps.
#include "verify/board_settling.h"

#include <algorithm>
#include <utility>

#include "board/board_picture.h"

namespace autoplayer {
namespace {

// What a restless cell showed, kept for telling whether it shows a known tile between changes.
constexpr std::size_t kLooksKept = 4;

// Where a cell's entries are kept: one place per cell of the largest board, so that a wait needs
// no board to start.
std::size_t slotOf(TilePoint cell) {
  return static_cast<std::size_t>((cell.y - 1) * TileBoard::kMostColumns + cell.x - 1);
}

}  // namespace

void BoardSettling::start(std::int64_t now, const BitmapImage* first) {
  startMs_ = now;
  latest_.clear();
  pictures_ = 0;
  changedInLast_ = 0;
  lastChangeMs_.assign(TileBoard::kMostCells, now);
  changedLast_.assign(TileBoard::kMostCells, false);
  looks_.assign(TileBoard::kMostCells, {});
  firstChangeMs_.reset();
  if (first != nullptr && first->hasPicture()) {
    latest_.loadFromBmp(first->fileImage());
    pictures_ = 1;
  }
}

void BoardSettling::add(BitmapImage picture, const ProgramState& state, std::int64_t now) {
  changedInLast_ = 0;
  if (pictures_ > 0) {
    const bool comparable = picture.width() == latest_.width() &&
                            picture.height() == latest_.height() &&
                            picture.depth() == latest_.depth();
    for (int n = 1; n <= state.board.cells(); ++n) {
      const TilePoint cell = state.board.pointOf(n);
      const std::size_t slot = slotOf(cell);
      const bool changed = !comparable || !sameCellPicture(picture, latest_, state, cell);
      changedLast_[slot] = changed;
      if (!changed) continue;
      ++changedInLast_;
      lastChangeMs_[slot] = now;
      std::vector<TileImage>& looks = looks_[slot];
      TileImage look = cutCellImage(picture, state, cell);
      if (std::find(looks.begin(), looks.end(), look) == looks.end()) {
        if (looks.size() == kLooksKept) looks.erase(looks.begin());
        looks.push_back(std::move(look));
      }
    }
    if (changedInLast_ > 0 && !firstChangeMs_) firstChangeMs_ = now;
  }
  latest_ = std::move(picture);
  ++pictures_;
}

bool BoardSettling::heldStill(TilePoint cell, std::int64_t now, std::int64_t steadyForMs) const {
  const std::size_t slot = slotOf(cell);
  return !changedLast_[slot] && now - lastChangeMs_[slot] >= steadyForMs;
}

Settled BoardSettling::settled(const ProgramState& state, std::int64_t now,
                               std::int64_t steadyForMs) const {
  if (pictures_ < 2) return Settled::kNotYet;
  const int cells = static_cast<int>(restless(state, now, steadyForMs).size());
  if (cells == 0) return Settled::kWholly;
  const bool mostlyStill = 2 * cells <= state.board.cells();
  // Restless cells are given up on only well after any animation the game draws would have
  // ended, and the whole board only when most of it never held still that long.
  const std::int64_t waited = now - startMs_;
  if (mostlyStill && waited >= steadyForMs + kRestlessAfterMs) return Settled::kPartly;
  if (!mostlyStill && waited >= std::max(kNeverSettlesMs, steadyForMs + kRestlessAfterMs))
    return Settled::kNeverSettling;
  return Settled::kNotYet;
}

std::vector<TilePoint> BoardSettling::restless(const ProgramState& state, std::int64_t now,
                                               std::int64_t steadyForMs) const {
  std::vector<TilePoint> cells;
  for (int n = 1; n <= state.board.cells(); ++n)
    if (const TilePoint cell = state.board.pointOf(n); !heldStill(cell, now, steadyForMs))
      cells.push_back(cell);
  return cells;
}

const std::vector<TileImage>& BoardSettling::looksOf(TilePoint cell) const {
  return looks_[slotOf(cell)];
}

}  // namespace autoplayer

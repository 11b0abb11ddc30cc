// Captures of cells cost the same for a few cells as for one, and more for the pixels of a large
// area: two cells close together are taken in one capture, two far apart in one each.
#include "verify/cell_looks.h"

#include "board/board_picture.h"
#include "board/found_board.h"

namespace autoplayer {
namespace {

// Up to this many cell areas' pixels, both cells of a pair are taken in one capture.
constexpr int kCellsInOneCapture = 4;

std::optional<BitmapImage> capture(const ClickGuard& guard, Desktop& desktop,
                                   const PictureArea& area) {
  BitmapImage picture;
  if (!picture.loadFromBmp(desktop.snapshotArea(guard.space(), area.corner.x, area.corner.y,
                                                area.width, area.height)))
    return std::nullopt;
  return picture;
}

std::optional<TileImage> lookAtCell(const ProgramState& state, const ClickGuard& guard,
                                    Desktop& desktop, TilePoint cell) {
  const PictureArea area = cellArea(state, cell);
  const std::optional<BitmapImage> picture = capture(guard, desktop, area);
  if (!picture) return std::nullopt;
  return cutCellImage(*picture, state, cell, area.corner);
}

// A cell of a board the general reader found, judged as the read judges its cells: the tile read
// there, by its face, whatever the neighbours' edges and shadows around it do. Its own tile only
// while its face shows the very pixels it was read with: a selection mark drawn on the tile keeps
// its type readable but changes the pixels, and tells a first click taken from one dropped.
CellSeen judgedOnFoundBoard(const ProgramState& state, const TileImage& look, TilePoint cell) {
  const CellReading seen = judgeLook(state, look, cell);
  switch (seen.kind) {
    case CellReading::Kind::kEmpty:
      return CellSeen::kEmpty;
    case CellReading::Kind::kUnreadable:
      return CellSeen::kChanged;
    case CellReading::Kind::kTile:
      break;
  }
  if (seen.type != state.board.at(cell).typeId) return CellSeen::kOtherTile;
  return sameFace(state, look, state.board.at(cell).image, cell) ? CellSeen::kOwnTile
                                                                 : CellSeen::kChanged;
}

}  // namespace

std::optional<BitmapImage> lookAtGame(const ClickGuard& guard, Desktop& desktop) {
  BitmapImage picture;
  if (!picture.loadFromBmp(desktop.snapshot(guard.space()))) return std::nullopt;
  return picture;
}

std::optional<PairLook> lookAtPair(const ProgramState& state, const ClickGuard& guard,
                                   Desktop& desktop, const TilePair& pair, PairLook lastSeen,
                                   bool untilSecondChanges) {
  const TileBoard& board = state.board;
  PairPictures seen{{}, {}, board.at(pair.first).image, board.at(pair.second).image};
  const PictureArea both = pairArea(state, pair);
  const PictureArea one = cellArea(state, pair.first);
  if (both.width * both.height <= kCellsInOneCapture * one.width * one.height) {
    const std::optional<BitmapImage> picture = capture(guard, desktop, both);
    if (!picture) return std::nullopt;
    seen.first = cutCellImage(*picture, state, pair.first, both.corner);
    seen.second = cutCellImage(*picture, state, pair.second, both.corner);
  } else {
    std::optional<TileImage> second = lookAtCell(state, guard, desktop, pair.second);
    if (!second) return std::nullopt;
    if (untilSecondChanges && *second == seen.secondTile) return lastSeen;
    std::optional<TileImage> first = lookAtCell(state, guard, desktop, pair.first);
    if (!first) return std::nullopt;
    seen.first = std::move(*first);
    seen.second = std::move(*second);
  }
  if (state.foundReading)
    return pairLookOf(judgedOnFoundBoard(state, seen.first, pair.first),
                      judgedOnFoundBoard(state, seen.second, pair.second));
  const std::int32_t type = board.at(pair.first).typeId;
  const auto isOtherTile = [&](const TileImage& picture) {
    for (int n = 1; n <= board.cells(); ++n) {
      const Cell& cell = board.cell(n);
      if (cell.typeId != 0 && cell.typeId != type && cell.image == picture) return true;
    }
    return false;
  };
  return judgePair(seen, state.emptyTileImage, isOtherTile);
}

}  // namespace autoplayer

// The calibrated read. The standard place is read first and, on a board where it fits, is all
// that is done, so an unshifted game costs one look at the grouping more than before.
#include "board/board_calibration.h"

#include <optional>
#include <utility>

#include "board/board_likeness.h"
#include "board/classification.h"
#include "board/offset_search.h"

namespace autoplayer {

void calibrateAndAnalyse(ProgramState& state) {
  // What the first read may change and a rejected read must give back.
  const std::int32_t counter = state.typeCounter;
  const TileImage emptyPicture = state.emptyTileImage;
  const auto readAt = [&](BoardOffset offset) {
    state.layout = vellomarkLayoutAt(offset);
    state.typeCounter = counter;
    state.emptyTileImage = emptyPicture;
    analyseBoard(state);
    return groupingOf(state.board);
  };

  if (looksLikeABoard(readAt(BoardOffset{}))) return;

  // Kept aside while other offsets are tried, for when none of them holds. Every trial read
  // rewrites each cell of the board it is moved out of.
  TileBoard standardBoard =
      std::exchange(state.board, TileBoard(state.board.columns(), state.board.rows()));
  const std::int32_t standardCounter = state.typeCounter;
  TileImage standardEmptyPicture = std::move(state.emptyTileImage);
  state.emptyTileImage = emptyPicture;
  if (const std::optional<BoardOffset> offset = proposeBoardOffset(state)) {
    if (const TileGrouping read = readAt(*offset); read.tiles > 0 && looksLikeABoard(read)) return;
  }
  state.board = std::move(standardBoard);
  state.typeCounter = standardCounter;
  state.emptyTileImage = std::move(standardEmptyPicture);
  state.layout = kVellomarkLayout;
}

}  // namespace autoplayer

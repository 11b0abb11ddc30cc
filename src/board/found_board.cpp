// Found boards into the board model. Type numbers follow the reader's own (first seen in row
// order), so a board reads the same however often it is read.
#include "board/found_board.h"

#include <memory>

#include "board/board_likeness.h"
#include "board/board_picture.h"
#include "board/classification.h"
#include "board/face_reading.h"

namespace autoplayer {

bool readAsVellomark(const ProgramState& state) {
  const TileGrouping grouping = groupingOf(state.board);
  return grouping.tiles > 0 && looksLikeABoard(grouping);
}

void readFoundBoard(ProgramState& state, const BoardLayout& layout) {
  // A copy, because ringPaths is changed here and readBoardAgain passes state.layout itself, which
  // is overwritten below.
  BoardLayout found = layout;
  found.ringPaths = true;
  state.foundReading = std::make_shared<BoardReading>(readBoardAt(state.screenImage, found));
  const BoardReading& reading = *state.foundReading;
  // Layout and board are set before the loop, since cutCellImage is handed the state and the cells
  // are those of the new board.
  state.layout = found;
  state.board = TileBoard(found.columns, found.rows);
  state.typeCounter = reading.types();
  for (int n = 1; n <= state.board.cells(); ++n) {
    const TilePoint p = state.board.pointOf(n);
    Cell& cell = state.board.cell(n);
    const CellReading& read = reading.at(p);
    switch (read.kind) {
      case CellReading::Kind::kEmpty:
        cell.typeId = 0;
        break;
      case CellReading::Kind::kTile:
        cell.typeId = read.type;
        break;
      case CellReading::Kind::kUnreadable:
        // Counting goes on from the reader's own types, so no number is shared: after 12 types the
        // first unreadable tile gets 13, the next 14.
        cell.typeId = ++state.typeCounter;
        break;
    }
    cell.image = cutCellImage(state.screenImage, state, p);
  }
}

void readBoardAgain(ProgramState& state) {
  // A kept reading marks a board of the general reader; it is replaced by the new read, and the
  // types are numbered afresh.
  if (state.foundReading) {
    readFoundBoard(state, state.layout);
  } else {
    analyseBoard(state);
  }
}

CellReading judgeLook(const ProgramState& state, const TileImage& look, TilePoint cell) {
  BitmapImage picture;
  if (!state.foundReading || !picture.loadFromBmp(look)) return {CellReading::Kind::kUnreadable};
  const WindowPoint corner = cellArea(state, cell).corner;
  // The look starts at its cell's corner, not the screen's, so the layout is shifted to match:
  // with the corner at x = 100, a face at 103 is sought at 3.
  return state.foundReading->judge(picture, state.layout.movedBy(-corner.x, -corner.y), cell);
}

bool sameFace(const ProgramState& state, const TileImage& a, const TileImage& b, TilePoint cell) {
  BitmapImage first;
  BitmapImage second;
  if (!first.loadFromBmp(a) || !second.loadFromBmp(b) || first.width() != second.width() ||
      first.height() != second.height())
    return false;
  const WindowPoint corner = cellArea(state, cell).corner;
  const WindowPoint face = state.layout.cutCorner(cell);
  for (int y = 0; y < state.layout.y.cutSize; ++y)
    for (int x = 0; x < state.layout.x.cutSize; ++x) {
      // Just the face is compared, at its place inside the look, so a difference in the margin
      // round it does not count.
      const int px = face.x - corner.x + x;
      const int py = face.y - corner.y + y;
      if (first.pixel(px, py) != second.pixel(px, py)) return false;
    }
  return true;
}

BoardSearch findAndReadBoard(ProgramState& state) {
  BoardSearch search = findBoard(state.screenImage);
  // The read works on its own copy of the layout, so the search returned still holds the board as
  // it was found.
  if (search.board) readFoundBoard(state, *search.board);
  return search;
}

}  // namespace autoplayer

// The board analysis done the slow, obvious way: every pixel read and written one at a time,
// every image compressed until the empty-cell picture is known, every earlier cell compared,
// cells cut at the state's board offset. The indexed analyseBoard must give the same board,
// counter and empty-cell picture; benchmarks measure it for comparison.
#pragma once

#include "board/classification.h"
#include "board/program_state.h"

namespace autoplayer::testing {

inline TileImage plainCutTile(ProgramState& state, int x, int y) {
  BitmapImage tile;
  tile.create(kTileWidth, kTileHeight, state.screenImage.depth());
  const int left = kCutLeft + (x - 1) * kCutPitchX + vellomarkOffsetOf(state.layout).dx;
  const int top = kCutTop + (y - 1) * kCutPitchY + vellomarkOffsetOf(state.layout).dy;
  for (int sx = left; sx < left + kTileWidth; ++sx)
    for (int sy = top; sy < top + kTileHeight; ++sy)
      tile.setPixel(sx - left, sy - top, state.screenImage.pixel(sx, sy));
  TileImage image = tile.toBmp();
  if (state.emptyTileImage.empty() && compressedLength(image) < kPlainCompressedLimit)
    state.emptyTileImage = image;
  return image;
}

inline void plainClassifyTile(ProgramState& state, int n, const TileImage& image) {
  Cell& cell = state.board.cell(n);
  for (int i = 1; i < n; ++i) {
    if (state.board.cell(i).image == image) {
      cell.typeId = state.board.cell(i).typeId;
      cell.image = image;
      return;
    }
  }
  cell.typeId = ++state.typeCounter;
  cell.image = image;
}

inline void plainAnalyseBoard(ProgramState& state) {
  // Without a snapshot nothing was seen: all cells empty, nothing learned or numbered.
  if (!state.screenImage.hasPicture()) {
    for (int n = 1; n <= kVellomarkCells; ++n) state.board.cell(n) = Cell{};
    return;
  }
  for (int y = 1; y <= kVellomarkRows; ++y) {
    for (int x = 1; x <= kVellomarkColumns; ++x) {
      const int n = state.board.flatNumber(x, y);
      const TileImage image = plainCutTile(state, x, y);
      if (image == state.emptyTileImage) {
        state.board.cell(n).typeId = 0;
        state.board.cell(n).image = image;
      } else {
        plainClassifyTile(state, n, image);
      }
    }
  }
}

}  // namespace autoplayer::testing

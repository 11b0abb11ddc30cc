// Where the cells lie in a picture of the game window and where they are clicked: the one
// statement of the board's geometry, used by the analysis, the clicks and their guard, the
// verified play and inspect mode alike. Positions are window pixels, (0, 0) being the window's
// outer top-left corner (frame and title bar included), as its snapshot and rectangle have it.
#pragma once

#include <cstddef>

#include "board/board_layout.h"
#include "board/tile_board.h"

namespace autoplayer {

// How far the board sits from its standard place in the window, in window pixels: a frame of
// another size than the one the standard places were measured with moves the whole board.
struct BoardOffset {
  int dx = 0;
  int dy = 0;
  bool operator==(const BoardOffset&) const = default;
};

// The cut area of cell (x, y): 26 x 30 pixels with its top-left corner at
// 14 + 31(x - 1), 185 + 35(y - 1); neighbouring areas are 5 pixels apart each way.
inline constexpr int kCutLeft = 14;
inline constexpr int kCutTop = 185;
inline constexpr int kCutPitchX = 31;
inline constexpr int kCutPitchY = 35;
inline constexpr int kTileWidth = 26;
inline constexpr int kTileHeight = 30;
// A cell image is a 26 x 30, 24-bit BMP file image of this many bytes.
inline constexpr std::size_t kTileImageSize = 2454;

// The click point of cell (x, y) is 31x - 2, 34y + 163: the column pitch of the cut areas, but a
// row pitch of 34, so the point sits 15 pixels right of the area's left edge and 13 - y pixels
// below its top edge, inside the area in every row.
inline constexpr int kClickPitchX = kCutPitchX;
inline constexpr int kClickPitchY = 34;
inline constexpr int kClickLeft = 31 - 2;   // cell (1, 1)
inline constexpr int kClickTop = 34 + 163;  // cell (1, 1)

// Vellomark's board moved by `offset`, and back.
constexpr BoardLayout vellomarkLayoutAt(BoardOffset offset) {
  return kVellomarkLayout.movedBy(offset.dx, offset.dy);
}
constexpr BoardOffset vellomarkOffsetOf(const BoardLayout& layout) {
  return BoardOffset{layout.x.cutStart(1) - kCutLeft, layout.y.cutStart(1) - kCutTop};
}

constexpr WindowPoint cutCornerOf(TilePoint cell, BoardOffset offset = {}) {
  return vellomarkLayoutAt(offset).cutCorner(cell);
}

constexpr WindowPoint clickPointOf(TilePoint cell, BoardOffset offset = {}) {
  return vellomarkLayoutAt(offset).clickPoint(cell);
}

// The constants above are the layout's own figures.
static_assert(cutCornerOf({2, 2}) == WindowPoint{kCutLeft + kCutPitchX, kCutTop + kCutPitchY});
static_assert(kVellomarkLayout.x.cutSize == kTileWidth &&
              kVellomarkLayout.y.cutSize == kTileHeight);
static_assert(clickPointOf({2, 2}) ==
              WindowPoint{kClickLeft + kClickPitchX, kClickTop + kClickPitchY});

}  // namespace autoplayer

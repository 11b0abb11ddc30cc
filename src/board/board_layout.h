// Where the cells of a board lie in a picture of it, and where they are clicked: a layout is one
// value, carried from the reader that found it to the clicks. Vellomark's layout is a constant;
// every other board's is found in the picture.
//
// Positions are picture pixels: window pixels, (0, 0) being the window's outer top-left corner,
// for a picture of a window; screen pixels from the picture's corner for the whole screen.
#pragma once

#include "board/tile_board.h"

namespace autoplayer {

// A picture pixel.
struct WindowPoint {
  int x = 0;
  int y = 0;
  bool operator==(const WindowPoint&) const = default;
};

// Halves away from zero, as a scaled game places its cells. constexpr, which std::lround is not.
constexpr int roundToPixel(double v) {
  return v >= 0 ? static_cast<int>(v + 0.5) : -static_cast<int>(-v + 0.5);
}

// One axis of a layout. Cell i (1-based) is cut from cutStart(i), cutSize pixels long, and
// clicked at clickAt(i). A pitch need not be a whole number of pixels: a board drawn at 125% or
// 150% places its cells at rounded positions, so neighbouring cells differ by a pixel in size.
struct LayoutAxis {
  double firstCut = 0;    // where cell 1's cut area starts
  double pitch = 0;       // from one cell's cut area to the next
  int cutSize = 0;        // the cut area's length
  double firstClick = 0;  // cell 1's click point
  double clickPitch = 0;  // from one cell's click point to the next

  constexpr int cutStart(int i) const { return roundToPixel(firstCut + (i - 1) * pitch); }
  constexpr int clickAt(int i) const { return roundToPixel(firstClick + (i - 1) * clickPitch); }
  constexpr LayoutAxis movedBy(int d) const {
    return LayoutAxis{firstCut + d, pitch, cutSize, firstClick + d, clickPitch};
  }
  bool operator==(const LayoutAxis&) const = default;
};

struct BoardLayout {
  int columns = 0;
  int rows = 0;
  LayoutAxis x;
  LayoutAxis y;
  // Paths may also run through one ring of cells around the board (many link games allow it).
  bool ringPaths = false;

  constexpr int cells() const { return columns * rows; }
  constexpr bool contains(TilePoint p) const {
    return p.x >= 1 && p.x <= columns && p.y >= 1 && p.y <= rows;
  }
  // The top-left corner of cell p's cut area.
  constexpr WindowPoint cutCorner(TilePoint p) const {
    return WindowPoint{x.cutStart(p.x), y.cutStart(p.y)};
  }
  constexpr WindowPoint clickPoint(TilePoint p) const {
    return WindowPoint{x.clickAt(p.x), y.clickAt(p.y)};
  }
  // The same board, dx, dy pixels away.
  constexpr BoardLayout movedBy(int dx, int dy) const {
    return BoardLayout{columns, rows, x.movedBy(dx), y.movedBy(dy), ringPaths};
  }
  bool operator==(const BoardLayout&) const = default;
};

// Vellomark's board, in its window: 19 x 11 cells; cell (x, y) cut as the 26 x 30 pixels at
// 14 + 31(x - 1), 185 + 35(y - 1), five pixels apart each way, and clicked at 31x - 2, 34y + 163:
// the cut's column pitch, but a row pitch of 34, so the point sits 15 pixels right of the cut
// area's left edge and 13 - y pixels below its top edge, inside the area in every row. Paths stay
// on the board.
inline constexpr BoardLayout kVellomarkLayout{19, 11, LayoutAxis{14, 31, 26, 29, 31},
                                              LayoutAxis{185, 35, 30, 197, 34}, false};

}  // namespace autoplayer

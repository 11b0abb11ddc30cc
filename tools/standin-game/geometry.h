// Where cells sit in the game window, in window pixels (origin at the window's outer
// top-left corner, frame included), and which cell a click belongs to.
#pragma once

#include <optional>

#include "board.h"

namespace standin {

inline constexpr int kWindowWidth = 800;
inline constexpr int kWindowHeight = 600;

inline constexpr int kTileWidth = 26;
inline constexpr int kTileHeight = 30;
inline constexpr int kColumnPitch = 31;
inline constexpr int kRowPitch = 35;
inline constexpr int kBoardLeft = 14;  // left edge of column 1's tile picture
inline constexpr int kBoardTop = 185;  // top edge of row 1's tile picture

// Margins of a cell's hit rectangle around its tile picture. The hit rectangles are one
// pitch wide and high, so they tile the board without gaps or overlaps.
inline constexpr int kHitMarginLeft = 2;
inline constexpr int kHitMarginTop = 2;

struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;   // exclusive
  int bottom = 0;  // exclusive
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool operator==(const PixelRect&) const = default;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// The 26 x 30 area that shows the cell's tile picture, or the background when empty.
PixelRect tileRect(CellPos cell);

// The area whose clicks belong to the cell: the tile picture plus 2 px on the left and top
// and 3 px on the right and bottom, i.e. half of the gaps between pictures.
PixelRect hitRect(CellPos cell);

// Where a player that aims by a 34 px row pitch clicks a cell: 15 px right of the picture's
// left edge, and 13 - y px below its top edge.
PixelPoint aimPoint(CellPos cell);

// The cell whose hit rectangle holds the window point, if any.
std::optional<CellPos> cellAtPoint(int windowX, int windowY);

}  // namespace standin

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

// How far the whole board (pictures, selection mark, hit rectangles) sits from its standard
// place, in window pixels. A game whose board is a few pixels off where a player expects it.
struct BoardOffset {
  int dx = 0;
  int dy = 0;
  bool operator==(const BoardOffset&) const = default;
};

// The offsets a board may take without any of it leaving the client area. Right, down and up
// have room to spare (the text above the board ends at window row 148). Left is the tight
// side: the standard hit area starts 12 px from the window's outer left edge, and under Wine
// the client area starts 3 px in, so the board can go 9 px left and no further.
inline constexpr int kMinBoardDx = -9;
inline constexpr int kMaxBoardDx = 20;
inline constexpr int kMinBoardDy = -20;
inline constexpr int kMaxBoardDy = 20;

// Each of these takes the board's offset from its standard place; without one, the board is
// where it always is.

// The 26 x 30 area that shows the cell's tile picture, or the background when empty.
PixelRect tileRect(CellPos cell, BoardOffset offset = {});

// The area whose clicks belong to the cell: the tile picture plus 2 px on the left and top
// and 3 px on the right and bottom, i.e. half of the gaps between pictures.
PixelRect hitRect(CellPos cell, BoardOffset offset = {});

// Where a player that aims by a 34 px row pitch clicks a cell: 15 px right of the picture's
// left edge, and 13 - y px below its top edge.
PixelPoint aimPoint(CellPos cell, BoardOffset offset = {});

// The cell whose hit rectangle holds the window point, if any.
std::optional<CellPos> cellAtPoint(int windowX, int windowY, BoardOffset offset = {});

}  // namespace standin

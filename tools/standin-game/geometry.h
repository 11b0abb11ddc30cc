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

// The pitches --pitch accepts, each way.
inline constexpr double kMinPitch = 16;
inline constexpr double kMaxPitch = 128;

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

// Flat tiles are pictures with a gap of board around each; raised tiles stand edge to edge,
// each with a lit edge and a shadow that falls on its neighbours.
enum class TileStyle { Flat, Raised };

// What a board looks like before it is placed: its size, pitch and tile style.
struct BoardShape {
  int columns = kColumns;
  int rows = kRows;
  double pitchX = kColumnPitch;  // may be fractional
  double pitchY = kRowPitch;
  TileStyle style = TileStyle::Flat;
  bool operator==(const BoardShape&) const = default;
};

// Where a board's cells sit in its window, and the window's size. Cell k (0-based) of a row
// spans window x round(left + k * pitchX) to round(left + (k + 1) * pitchX), exclusive: with a
// fractional pitch neighbouring cells differ by a pixel. That span is the cell's hit area; the
// tile picture lies at (tileLeft, tileTop) inside it, the same size in every cell, so every
// tile of a type is drawn alike wherever it is.
struct BoardLayout {
  int columns = kColumns;
  int rows = kRows;
  double left = kBoardLeft - kHitMarginLeft;
  double top = kBoardTop - kHitMarginTop;
  double pitchX = kColumnPitch;
  double pitchY = kRowPitch;
  int tileLeft = kHitMarginLeft;
  int tileTop = kHitMarginTop;
  int tileWidth = kTileWidth;
  int tileHeight = kTileHeight;
  TileStyle style = TileStyle::Flat;
  int windowWidth = kWindowWidth;
  int windowHeight = kWindowHeight;
  // A tool bar above the board and a status line below it, as the larger windows have.
  bool bars = false;
  bool operator==(const BoardLayout&) const = default;
};

// The standard board, where the auto-player's reader was first pointed.
inline constexpr BoardLayout kStandardLayout{};

// The standard layout for the standard shape; any other shape gets a window that holds the
// board with a margin of at least a cell all round, a tool bar above it and a status line
// below, and is never smaller than the standard window.
BoardLayout layoutFor(const BoardShape& shape);

// The layout with its board moved by the offset.
BoardLayout movedBy(const BoardLayout& layout, BoardOffset offset);

// Window x of the left edge of column `k + 1`'s cell area, k = 0..columns (k = columns: the
// right edge of the last column); cellEdgeY likewise for rows.
int cellEdgeX(const BoardLayout& layout, int k);
int cellEdgeY(const BoardLayout& layout, int k);

// The area whose clicks belong to the cell: from its edge to the next cell's edge.
PixelRect hitArea(const BoardLayout& layout, CellPos cell);
// The area that shows the cell's tile picture, or the background when empty.
PixelRect pictureArea(const BoardLayout& layout, CellPos cell);
// The cell whose hit area holds the window point, if any.
std::optional<CellPos> cellUnder(const BoardLayout& layout, int windowX, int windowY);
// The middle of the cell's picture: where a player aiming at a tile clicks.
PixelPoint tileCentre(const BoardLayout& layout, CellPos cell);

// The area the board's background covers: below the text (and the tool bar), above the status
// line, the window's whole width.
PixelRect backgroundArea(const BoardLayout& layout);
// The tool bar and the status line of a layout with bars.
PixelRect toolBarRect(const BoardLayout& layout);
PixelRect statusLineRect(const BoardLayout& layout);

// The standard layout, moved by an offset; without one, the board is where it always is.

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

// Game-window pictures for the recognition tests and benchmarks: each cell shows the background,
// a tile of some type (plain or highlighted), or a flat colour with a few stray pixels.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "board/bitmap_image.h"
#include "board/cell_geometry.h"
#include "board/classification.h"
#include "board/tile_board.h"

namespace autoplayer::testing {

inline constexpr Colour kWindowBackground = 0x00503018;
inline constexpr Colour kTileFace = 0x00D8ECF4;
inline constexpr Colour kHighlightedFace = 0x0080F0FF;

struct CellLook {
  enum Kind { kBackground, kTile, kHighlightedTile, kFlat } kind = kBackground;
  int type = 0;         // kTile, kHighlightedTile: which picture
  Colour colour = 0;    // kFlat: the colour of the area
  int strayPixels = 0;  // kFlat: that many pixels of another colour
};

using BoardLook = std::array<CellLook, kVellomarkCells>;

// Where the stray pixels of a flat cell go, far enough apart to matter to the compressor.
inline constexpr std::array<std::array<int, 2>, 4> kStrayPoints{
    {{3, 4}, {21, 25}, {12, 14}, {7, 27}}};
inline constexpr Colour kStrayColour = 0x001010C8;

// A tile of `type`: a shaded face with a dark lower-right edge and a four-colour glyph of 2 x 1
// blocks whose shape and colours depend on the type. Compresses to a few hundred bytes, like a
// real tile picture.
inline Colour tileLookPixel(int type, bool highlighted, int px, int py) {
  if (px >= 24 || py >= 28) return 0x00607080;  // shadow edge
  const Colour face = (highlighted ? kHighlightedFace : kTileFace) - static_cast<Colour>(py / 3);
  if (px < 3 || py < 3 || px >= 21 || py >= 25) return face;
  std::uint32_t h = static_cast<std::uint32_t>(type) * 0x9E3779B1u ^
                    static_cast<std::uint32_t>((px / 2) * 131 + py * 7919) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0xC2B2AE3Du;
  h ^= h >> 13;
  const auto t = static_cast<Colour>(type);
  switch (h & 3u) {
    case 0:
      return face;
    case 1:
      return (t * 0x00352917u) & 0x00FFFFFF;
    case 2:
      return (t * 0x00125F3Bu) & 0x00FFFFFF;
    default:
      return 0x00202020;
  }
}

// The colour of pixel (px, py) of a cell's 26 x 30 cut area.
inline Colour cellLookPixel(const CellLook& look, int px, int py) {
  switch (look.kind) {
    case CellLook::kBackground:
      return kWindowBackground;
    case CellLook::kTile:
    case CellLook::kHighlightedTile:
      return tileLookPixel(look.type, look.kind == CellLook::kHighlightedTile, px, py);
    case CellLook::kFlat:
      for (int i = 0; i < look.strayPixels && i < static_cast<int>(kStrayPoints.size()); ++i)
        if (kStrayPoints[i][0] == px && kStrayPoints[i][1] == py) return kStrayColour;
      return look.colour;
  }
  return 0;
}

// Window-relative colour of (x, y): the cells' cut areas (`offset` away from their standard
// places, as in a window whose frame is of another size), a title bar, the background elsewhere.
inline Colour windowLookPixel(const BoardLook& board, int x, int y, BoardOffset offset = {}) {
  if (y < 30) return 0x00A06030;
  x -= offset.dx;
  y -= offset.dy;
  const int column = (x - kCutLeft) / kCutPitchX + 1;
  const int row = (y - kCutTop) / kCutPitchY + 1;
  if (x < kCutLeft || y < kCutTop || column > kVellomarkColumns || row > kVellomarkRows)
    return kWindowBackground;
  const int px = x - kCutLeft - (column - 1) * kCutPitchX;
  const int py = y - kCutTop - (row - 1) * kCutPitchY;
  if (px >= kTileWidth || py >= kTileHeight) return kWindowBackground;
  return cellLookPixel(board[(row - 1) * kVellomarkColumns + column - 1], px, py);
}

// The snapshot of a width x height game window showing `board`, `offset` away from its place.
inline void paintWindow(BitmapImage& picture, const BoardLook& board, int width = 800,
                        int height = 600, int depth = 24, BoardOffset offset = {}) {
  picture.create(width, height, depth);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, windowLookPixel(board, x, y, offset));
}

// A board drawn as text, one string per row: '.' background, 'A'..'Z' a tile of that type,
// 'a'..'z' the highlighted tile of the same type, '#' a flat red cell, '1'..'4' a background
// cell with that many stray pixels. Missing rows and columns are background.
inline BoardLook boardLook(const std::vector<std::string>& rows) {
  BoardLook board{};
  for (int y = 1; y <= static_cast<int>(rows.size()) && y <= kVellomarkRows; ++y) {
    const std::string& row = rows[y - 1];
    for (int x = 1; x <= static_cast<int>(row.size()) && x <= kVellomarkColumns; ++x) {
      CellLook& look = board[(y - 1) * kVellomarkColumns + x - 1];
      const char c = row[x - 1];
      if (c >= 'A' && c <= 'Z') {
        look = {CellLook::kTile, c - 'A' + 1};
      } else if (c >= 'a' && c <= 'z') {
        look = {CellLook::kHighlightedTile, c - 'a' + 1};
      } else if (c == '#') {
        look = {CellLook::kFlat, 0, 0x000000E0};
      } else if (c >= '1' && c <= '4') {
        look = {CellLook::kFlat, 0, kWindowBackground, c - '0'};
      }
    }
  }
  return board;
}

// The type numbers of a board as text: '.' for 0, then '1'..'9' and 'A'..'Z' for 1..35.
inline std::vector<std::string> typesAsText(const TileBoard& board) {
  std::vector<std::string> rows;
  for (int y = 1; y <= kVellomarkRows; ++y) {
    std::string row;
    for (int x = 1; x <= kVellomarkColumns; ++x) {
      const int t = board.typeAt(x, y);
      row += t == 0    ? '.'
             : t <= 9  ? static_cast<char>('0' + t)
             : t <= 35 ? static_cast<char>('A' + t - 10)
                       : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// A game in play: 208 tiles of `types` types (each type an even number of times, as pairs are
// removed together) in random places, and one background cell at flat number `emptyCell`.
// With emptyCell 0 all 209 cells hold tiles.
inline BoardLook realisticBoard(int types, int emptyCell, unsigned seed) {
  const int tileCount = kVellomarkCells - (emptyCell >= 1 && emptyCell <= kVellomarkCells ? 1 : 0);
  std::vector<int> tiles;
  for (int i = 0; i < tileCount; ++i) tiles.push_back(i / 2 % types + 1);
  std::mt19937 random(seed);
  std::shuffle(tiles.begin(), tiles.end(), random);
  BoardLook board{};
  std::size_t next = 0;
  for (int n = 1; n <= kVellomarkCells; ++n)
    if (n != emptyCell) board[n - 1] = {CellLook::kTile, tiles[next++]};
  return board;
}

}  // namespace autoplayer::testing

// Straight steps in a picture, the lines that tiles draw along their edges, and the regions where
// both vertical and horizontal ones are dense enough to hold a board.
#pragma once

#include <cstdint>
#include <vector>

#include "board/picture_planes.h"

namespace autoplayer {

// A grey step of at least this much between neighbouring pixels may be part of a tile's edge.
// Gradients change by a level or two per pixel; noise changes sign from pixel to pixel.
inline constexpr int kLineStep = 8;
// A step counts as a line when it keeps its place and its direction for this many pixels: the
// shortest tile side (16 pixels) less its rounded corners, longer than most glyph strokes of a
// window's text.
inline constexpr int kMinLineRun = 10;

// One byte per pixel of the planes' rectangle, row by row; 1 marks a pixel whose step from its
// left (vertical) or upper (horizontal) neighbour belongs to a line.
struct LineMaps {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint8_t> vertical;
  std::vector<std::uint8_t> horizontal;
};

LineMaps findLines(const PicturePlanes& planes);

// A rectangle in picture pixels, right and bottom exclusive.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  long long area() const { return static_cast<long long>(width()) * height(); }
};

// The boxes around the connected regions where lines of both directions lie close together,
// largest first; regions too small to hold a 4 x 4 board of 16-pixel cells are left out.
std::vector<PixelBox> lineRegions(const LineMaps& lines);

}  // namespace autoplayer

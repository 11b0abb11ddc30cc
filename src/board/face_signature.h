// A tile's face as the reader compares it: its pixels, the colour range of each pixel's
// neighbourhood, and a coarse signature that rules most pairs out cheaply.
//
// The measure: faceDistance is the share of pixels, counted in both faces, whose colour lies
// outside the other face's colour range around the same place (3 x 3 pixels, widened by
// kColourTolerance per channel), at the best of the nine whole-pixel shifts of one face against
// the other. Resampling at another phase blends colours that the neighbourhood range still holds
// and moves a face by at most a pixel, so equal tiles drawn at different phases stay near 0; a
// mark, a stroke or a colour that one tile has and the other lacks counts with every pixel of it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/picture_planes.h"

namespace autoplayer {

// Per channel, colours this close are the same colour (anti-aliasing, rounding of a scaler).
inline constexpr int kColourTolerance = 32;

struct Face {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;          // red, green, blue per pixel, row by row
  std::vector<std::uint8_t> low;          // per channel, the least over the 3 x 3 neighbourhood
  std::vector<std::uint8_t> high;         // and the most
  std::array<float, 4 * 4 * 3> coarse{};  // mean colours of 4 x 4 blocks
};

// The face whose top-left pixel is (left, top); pixels outside the picture read as black.
Face cutFace(const PicturePlanes& planes, int left, int top, int width, int height);

// Mean difference of the coarse signatures, per channel and block (0..255).
double coarseDistance(const Face& a, const Face& b);

// The measure above, 0..1. Counting stops once the share passes `giveUpAbove` (the result is then
// some value above it). Faces of different sizes are 1 apart.
double faceDistance(const Face& a, const Face& b, double giveUpAbove = 1.0);

}  // namespace autoplayer

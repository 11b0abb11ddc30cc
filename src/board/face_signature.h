// A tile's face as the reader compares it: its pixels, the colour range of each pixel's
// neighbourhood, and a coarse signature that rules most pairs out cheaply.
//
// The measure: both faces are blurred by a 3 x 3 binomial kernel (when at least kLeastBlurredSide
// pixels each way); each pixel's colour is compared
// with the other face's colour range around the same place (3 x 3 pixels, widened by
// kColourTolerance per channel), and how far it lies beyond that range (the most of its channels)
// is summed over the pixels of both faces, at the best of the nine whole-pixel shifts of one face
// against the other. The sum is in full-contrast pixels (255 levels beyond the range count 1).
// Resampling at another phase blends colours that the range still holds and moves a face by at
// most a pixel, and the blur turns a line drawn solid in one cell and half-blended over two in
// another into nearly the same, so equal tiles measure about 0; a mark, a stroke or a colour that
// one tile has and the other lacks counts with its every pixel and its full contrast.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/picture_planes.h"

namespace autoplayer {

// Per channel, colours this close are the same colour (anti-aliasing, rounding of a scaler).
inline constexpr int kColourTolerance = 32;
inline constexpr int kLeastBlurredSide = 16;
// Distances are capped here: faces this far apart are simply different.
inline constexpr double kUnlikeFaces = 1000;

struct Face {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;          // red, green, blue per pixel, row by row (blurred)
  std::vector<std::uint8_t> raw;          // the same before the blur: a copy's exact pixels
  std::vector<std::uint8_t> low;          // per channel, the least over the 3 x 3 neighbourhood
  std::vector<std::uint8_t> high;         // and the most
  std::array<float, 4 * 4 * 3> coarse{};  // mean colours of 4 x 4 blocks
};

// The face whose top-left pixel is (left, top); pixels outside the picture read as black.
Face cutFace(const PicturePlanes& planes, int left, int top, int width, int height);

// Mean difference of the coarse signatures, per channel and block (0..255).
double coarseDistance(const Face& a, const Face& b);

// The measure above, 0..kUnlikeFaces. Counting stops once it passes `giveUpAbove` (the result is
// then some value above it). Faces of different sizes are kUnlikeFaces apart.
double faceDistance(const Face& a, const Face& b, double giveUpAbove = kUnlikeFaces);

// The pixels whose colours (before the blur) differ by more than kColourTolerance in some
// channel, at the best shift by up to a pixel each way; counting stops past `giveUpAbove`. Blind
// to the neighbourhood slack of faceDistance and to the blur: two faces blitted from one picture
// count 0, while two types that share all but a few scattered pixels count every one of them.
int differingPixels(const Face& a, const Face& b, int giveUpAbove);

}  // namespace autoplayer

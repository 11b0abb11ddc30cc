// Painting: every pixel is a function of the scene; tiles are sampled from a continuous design
// (four samples a pixel), so a tile drawn into a cell one pixel wider is resampled, as a scaled
// game draws it.
#include "support/painted_board.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "board/board_layout.h"

namespace autoplayer::testing {

namespace {

// Channels stay fractional through blending and averaging, and are rounded once, in colourOf.
struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb rgbOf(Colour c) {
  return {double(c & 0xFF), double(c >> 8 & 0xFF), double(c >> 16 & 0xFF)};
}
Colour colourOf(Rgb c) {
  const auto channel = [](double v) {
    return static_cast<Colour>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
  };
  return channel(c.r) | channel(c.g) << 8 | channel(c.b) << 16;
}
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

std::uint32_t hash(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  std::uint32_t h = a * 0x9E3779B1u ^ b * 0x85EBCA77u ^ c * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  return h ^ (h >> 15);
}

Rgb backgroundAt(const PaintedScene& scene, int x, int y) {
  switch (scene.background) {
    case Background::kPlain:
      return rgbOf(0x00406030);
    case Background::kGradient:
      return mix(rgbOf(0x00804020), rgbOf(0x0020A0E0),
                 double(y) / scene.height * 0.7 + double(x) / scene.width * 0.3);
    case Background::kNoise: {
      // The remainder runs from 0 to 80, so n lies between -40 and 40 and the channels between 40
      // and 150, clear of the clamp in colourOf.
      const double n = double(hash(x, y, scene.seed) % 81) - 40;
      return {90 + n, 110 + n, 80 + n};
    }
    case Background::kPhoto: {
      // Smooth blobs whose colours include the tiles' ivory, pale blue and dark shades.
      const double u = x / 97.0, v = y / 71.0;
      const double a = std::sin(u + 1.3 * std::sin(v * 0.7)) * std::cos(v * 1.1 - u * 0.4);
      const double b = std::sin(u * 0.37 + v * 0.53 + scene.seed);
      // The first weight covers 0 to 1. The second stops at 2/3, so at least a third of the first
      // blend shows everywhere. The seed moves b only.
      return mix(mix(rgbOf(0x00D8E8F0), rgbOf(0x00305070), (a + 1) / 2), rgbOf(0x00A08060),
                 (b + 1) / 3);
    }
  }
  return {};
}

// Symbol shapes over [-1, 1]^2.
bool inShape(int shape, double x, double y) {
  // tileDesign also asks about points beyond the square, out to nearly 1.67, so each shape has to
  // bound itself.
  const double r = std::hypot(x, y);
  switch (shape) {
    case 0:
      return r < 0.75;
    case 1:
      return std::abs(x) < 0.6 && std::abs(y) < 0.6;
    case 2:
      return (std::abs(x) < 0.22 || std::abs(y) < 0.22) && std::max(std::abs(x), std::abs(y)) < 0.8;
    case 3:
      // A triangle with its tip up, as y grows downwards: the half width goes from 0 at y = -0.7
      // to 0.84 at y = 0.7.
      return y > -0.7 && y < 0.7 && std::abs(x) < (y + 0.7) * 0.6;
    case 4:
      return std::abs(x) + std::abs(y) < 0.8;
    case 5:
      return r > 0.42 && r < 0.78;
    case 6:
      // Bars: y from -0.8 to 0.8 falls into bands 0 to 6 and the even ones are drawn, which makes
      // four bars, the outer two cut short.
      return std::abs(x) < 0.7 && std::abs(y) < 0.8 && static_cast<int>((y + 1) * 3.5) % 2 == 0;
    default:
      return std::abs(std::abs(x) - std::abs(y)) < 0.22 && r < 0.85;
  }
}

constexpr Colour kSymbolColours[] = {0x002020D0, 0x0030A030, 0x00C04020,
                                     0x00902090, 0x001080E0, 0x00303030};
const Rgb kPlate = rgbOf(0x00E0ECF2);

// The colour of a tile of `type` at (u, v) in [0, 1)^2 of its plate, w x h pixels big.
Rgb tileDesign(const PaintedBoard& board, int type, double u, double v, double w, double h) {
  // Edges are measured in pixels, so they keep their thickness at any tile size, while the symbol
  // scales with u and v.
  const double px = u * w, py = v * h;
  if (board.style == TileStyle::kRaised) {
    if (px >= w - 3 || py >= h - 3) return rgbOf(0x00506070);  // shadow
    if (px < 2 || py < 2) return rgbOf(0x00FFFFFF);            // light edge
  } else if (px < 1 || py < 1 || px >= w - 1 || py >= h - 1) {
    return rgbOf(0x00708090);  // border
  }
  const double sx = (u - 0.5) / 0.3, sy = (v - 0.5) / 0.3;  // the middle 60% is the symbol's
  int design = type;
  bool dot = false;
  if (board.faces == TileFaces::kClose) {
    // Types 1 and 2 both become design 2, types 3 and 4 design 3, and only the dot on the even one
    // tells them apart. The blank design 1 cannot occur here.
    design = (type + 1) / 2 + 1;
    dot = type % 2 == 0;
  }
  if (design == 1) {  // blank: a thin frame inside the plate
    const double fx = std::min(px, w - px), fy = std::min(py, h - py);
    // The frame is one pixel thick, 14% of the shorter side in from the edge: on a 26 x 30 tile it
    // covers distances from 3.64 to 4.64.
    return std::min(fx, fy) >= 0.14 * std::min(w, h) && std::min(fx, fy) < 0.14 * std::min(w, h) + 1
               ? rgbOf(0x00A0B0C0)
               : kPlate;
  }
  if (dot && sx > 0.3 && sx < 0.7 && sy > -0.7 && sy < -0.3) return rgbOf(0x0000E0E0);
  const int shape = (design - 2) % 8;
  // Designs with the same shape get another colour: design 2 is shape 0 in colour 2, design 10 is
  // shape 0 in colour 5. The combinations come round after 16 designs, so 18 looks like 2.
  const int colour = ((design - 2) / 8 + design) % 6;
  return inShape(shape, sx, sy) ? rgbOf(kSymbolColours[colour]) : kPlate;
}

Rgb marked(Rgb c, TileMark mark, double u, double v) {
  switch (mark) {
    case TileMark::kNone:
      return c;
    case TileMark::kTinted:
      return mix(c, rgbOf(0x00FF8000), 0.45);
    case TileMark::kInverted:
      return u > 0.12 && u < 0.88 && v > 0.12 && v < 0.88 ? Rgb{255 - c.r, 255 - c.g, 255 - c.b}
                                                          : c;
    case TileMark::kFramed:
      return (u < 0.1 || v < 0.1 || u > 0.9 || v > 0.9) ? rgbOf(0x000000FF) : c;
  }
  return c;
}

void paintBoard(std::vector<Rgb>& pixels, const PaintedScene& scene, const PaintedBoard& board) {
  const auto put = [&](int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < scene.width && y < scene.height)
      pixels[static_cast<std::size_t>(y) * scene.width + x] = c;
  };
  // Without resampling every tile has this one size: a pitch of 31.5 with a gap of 1 gives 30
  // pixels, wherever the cell's edges round to.
  const int blitW = static_cast<int>(std::floor(board.pitchX)) - board.gap;
  const int blitH = static_cast<int>(std::floor(board.pitchY)) - board.gap;
  for (int row = 1; row <= board.rows; ++row)
    for (int column = 1; column <= board.columns; ++column) {
      const int type = board.typeAt({column, row});
      if (type == 0) continue;
      // Each edge is rounded from the exact position, not from the previous tile, so a fractional
      // pitch does not drift along the row.
      const int x0 = roundToPixel(board.left + (column - 1) * board.pitchX);
      const int y0 = roundToPixel(board.top + (row - 1) * board.pitchY);
      const int x1 = roundToPixel(board.left + column * board.pitchX) - board.gap;
      const int y1 = roundToPixel(board.top + row * board.pitchY) - board.gap;
      const int w = board.resampled ? x1 - x0 : blitW;
      const int h = board.resampled ? y1 - y0 : blitH;
      const TileMark mark = board.marked == TilePoint{column, row} ? board.mark : TileMark::kNone;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          Rgb sum;
          for (int s = 0; s < 4; ++s) {
            // Bit 0 of s picks the left or right sample and bit 1 the upper or lower, at 0.25 and
            // 0.75 of the pixel. Dividing by w and h stretches the same design over a wider tile.
            const double u = (x + 0.25 + 0.5 * (s & 1)) / w, v = (y + 0.25 + 0.5 * (s >> 1)) / h;
            const Rgb c = marked(tileDesign(board, type, u, v, w, h), mark, u, v);
            sum = {sum.r + c.r / 4, sum.g + c.g / 4, sum.b + c.b / 4};
          }
          put(x0 + x, y0 + y, sum);
        }
    }
}

// Blocks of dark pixels standing for a line of words, as a window's text looks to the reader.
void paintWords(std::vector<Rgb>& pixels, const PaintedScene& scene, int left, int top, int right,
                int height, std::uint32_t salt) {
  // Only the right and bottom edges of the picture are checked below, so left and top must not be
  // negative.
  int x = left;
  for (std::uint32_t word = 0; x < right; ++word) {
    // Two to eight letters, each 5 pixels wide on a step of 7, then 6 more pixels before the next
    // word.
    const int letters = 2 + static_cast<int>(hash(word, salt, scene.seed) % 7);
    for (int l = 0; l < letters && x < right; ++l, x += 7) {
      const std::uint32_t shape = hash(word * 31 + l, salt, 7);
      for (int y = top + static_cast<int>(shape % 3); y < top + height; ++y)
        for (int dx = 0; dx < 5; ++dx)
          if ((hash(dx, y, shape) & 3) != 0 && x + dx < scene.width && y < scene.height)
            pixels[static_cast<std::size_t>(y) * scene.width + x + dx] = rgbOf(0x00202020);
    }
    x += 6;
  }
}

void fill(std::vector<Rgb>& pixels, const PaintedScene& scene, int left, int top, int right,
          int bottom, Rgb c) {
  for (int y = std::max(top, 0); y < std::min(bottom, scene.height); ++y)
    for (int x = std::max(left, 0); x < std::min(right, scene.width); ++x)
      pixels[static_cast<std::size_t>(y) * scene.width + x] = c;
}

}  // namespace

double PaintedBoard::plateCentreX(int column) const {
  // Rounded as in paintBoard; the two must change together, or the centre no longer fits the
  // painted tile.
  const int x0 = roundToPixel(left + (column - 1) * pitchX);
  const int x1 = resampled ? roundToPixel(left + column * pitchX) - gap
                           : x0 + static_cast<int>(std::floor(pitchX)) - gap;
  // x1 is one past the last pixel: a plate from 10 to 39 has x1 = 40 and its centre at 24.5.
  return (x0 + x1 - 1) / 2.0;
}

double PaintedBoard::plateCentreY(int row) const {
  const int y0 = roundToPixel(top + (row - 1) * pitchY);
  const int y1 = resampled ? roundToPixel(top + row * pitchY) - gap
                           : y0 + static_cast<int>(std::floor(pitchY)) - gap;
  return (y0 + y1 - 1) / 2.0;
}

void paintScene(BitmapImage& picture, const PaintedScene& scene) {
  std::vector<Rgb> pixels(static_cast<std::size_t>(scene.width) * scene.height);
  // Painted from back to front, each layer covering the earlier ones: background, window dressing,
  // other window, boards, and last the window that covers part of the first board.
  for (int y = 0; y < scene.height; ++y)
    for (int x = 0; x < scene.width; ++x)
      pixels[static_cast<std::size_t>(y) * scene.width + x] = backgroundAt(scene, x, y);
  if (scene.windowDressing) {
    fill(pixels, scene, 0, 0, scene.width, 30, rgbOf(0x00A05020));   // title bar
    fill(pixels, scene, 0, 30, scene.width, 52, rgbOf(0x00F0F0F0));  // menu bar
    for (int i = 0; i < 5; ++i) paintWords(pixels, scene, 10 + i * 90, 36, 70 + i * 90, 10, i);
    fill(pixels, scene, 0, scene.height - 24, scene.width, scene.height, rgbOf(0x00E0E0E0));
    paintWords(pixels, scene, 12, scene.height - 18, 260, 10, 99);
  }
  if (scene.otherWindow) {
    const int left = scene.width * 2 / 3;
    fill(pixels, scene, left, 80, scene.width - 20, scene.height - 60, rgbOf(0x00FFFFFF));
    fill(pixels, scene, left, 80, scene.width - 20, 104, rgbOf(0x00804000));
    for (int y = 120; y + 12 < scene.height - 70; y += 18)
      paintWords(pixels, scene, left + 12, y, scene.width - 40, 10, static_cast<std::uint32_t>(y));
  }
  for (const PaintedBoard& board : scene.boards) paintBoard(pixels, scene, board);
  if (scene.coveredBoard && !scene.boards.empty()) {
    const PaintedBoard& board = scene.boards.front();
    // The cover starts 7 pixels right of the first board's middle and runs to the picture's edge:
    // a board at 100 with 10 columns of 31 is covered from 262 on.
    const int left = static_cast<int>(board.left + board.columns * board.pitchX / 2 + 7);
    const int top = static_cast<int>(board.top - 30);
    const int bottom = static_cast<int>(board.top + board.rows * board.pitchY + 30);
    fill(pixels, scene, left, top, scene.width, bottom, rgbOf(0x00F4F4F4));
    fill(pixels, scene, left, top, scene.width, top + 24, rgbOf(0x00905030));
    for (int y = top + 40; y + 12 < bottom; y += 18)
      paintWords(pixels, scene, left + 10, y, scene.width - 10, 10, static_cast<std::uint32_t>(y));
  }
  picture.create(scene.width, scene.height, scene.depth);
  for (int y = 0; y < scene.height; ++y)
    for (int x = 0; x < scene.width; ++x)
      picture.setPixel(x, y, colourOf(pixels[static_cast<std::size_t>(y) * scene.width + x]));
}

std::vector<int> pairedTypes(int columns, int rows, int typeCount, int empties,
                             std::uint32_t seed) {
  std::vector<int> types(static_cast<std::size_t>(columns * rows));
  // Types come in neighbouring pairs, 1 1 2 2 3 3 1 1 with three types, so every type has an even
  // number of tiles. An odd cell out is left empty below.
  for (std::size_t i = 0; i < types.size(); ++i) types[i] = static_cast<int>(i / 2) % typeCount + 1;
  if (types.size() % 2 == 1) types.back() = 0;
  std::mt19937 random(seed);
  std::shuffle(types.begin(), types.end(), random);
  // Empties as whole pairs: a type's two tiles inside the outer ring, taken away together.
  for (int removed = 0, attempt = 0; removed + 2 <= empties && attempt < 10000; ++attempt) {
    // Gives 2 to columns - 1, inside the outer ring. With only two columns or rows the remainder
    // would be taken by zero, so removing pairs needs at least three of each.
    const int column = 2 + static_cast<int>(random() % static_cast<unsigned>(columns - 2));
    const int row = 2 + static_cast<int>(random() % static_cast<unsigned>(rows - 2));
    const std::size_t i = static_cast<std::size_t>((row - 1) * columns + column - 1);
    const int type = types[i];
    if (type == 0 || column == columns || row == rows) continue;
    // A type whose other tiles all lie in the outer ring loses nothing and another cell is tried.
    // The limit on attempts ends the search, perhaps with fewer empties than asked.
    for (std::size_t j = 0; j < types.size(); ++j) {
      const int c = static_cast<int>(j) % columns + 1, r = static_cast<int>(j) / columns + 1;
      if (j != i && types[j] == type && c > 1 && r > 1 && c < columns && r < rows) {
        types[i] = types[j] = 0;
        removed += 2;
        break;
      }
    }
  }
  return types;
}

}  // namespace autoplayer::testing

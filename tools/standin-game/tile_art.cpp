// Tile pictures: a bevelled face with a two-colour pattern chosen by the type, a shape in a
// third colour, and the type number on a plate. The number alone keeps all 99 pictures
// apart; the pattern and shape make them easy to tell apart by eye and keep every picture
// far from a flat area (a flat-looking cell would be taken for an empty one).
#include "tile_art.h"

#include <array>
#include <cstdint>

#include "pixel_font.h"

namespace standin {
namespace {

constexpr std::array<Rgb, 12> kPalette{
    rgb(220, 50, 47), rgb(38, 139, 210), rgb(133, 153, 0),   rgb(211, 54, 130),
    rgb(181, 137, 0), rgb(42, 161, 152), rgb(108, 113, 196), rgb(203, 75, 22),
    rgb(90, 200, 90), rgb(240, 200, 60), rgb(150, 80, 40),   rgb(170, 170, 230),
};

constexpr Rgb kOutline = rgb(24, 24, 24);
constexpr Rgb kHighlight = rgb(250, 246, 228);
constexpr Rgb kShadow = rgb(96, 92, 84);
constexpr Rgb kPlate = rgb(255, 250, 225);
constexpr Rgb kInk = rgb(16, 16, 16);

struct TileColours {
  Rgb base;
  Rgb pattern;
  Rgb shape;
};

TileColours coloursFor(int type) {
  const int base = type % 12;
  int pattern = (type * 7 + 5) % 12;
  if (pattern == base) pattern = (pattern + 4) % 12;
  int shape = (type * 5 + 2) % 12;
  while (shape == base || shape == pattern) shape = (shape + 1) % 12;
  return TileColours{kPalette[base], kPalette[pattern], kPalette[shape]};
}

// Whether the face pixel (x, y) shows the pattern colour instead of the base colour.
bool patternAt(int kind, int x, int y) {
  switch (kind) {
    case 0:
      return (x + y) % 4 < 2;  // diagonal stripes
    case 1:
      return ((x / 2) + (y / 2)) % 2 == 0;  // small checks
    case 2:
      return y % 3 == 0;  // horizontal lines
    case 3:
      return x % 3 == 0 && y % 3 == 0;  // dots
    case 4:
      return (x - y + 32) % 5 < 2;  // stripes the other way
    default:
      return x % 3 == 1;  // vertical lines
  }
}

// Whether (dx, dy), relative to the shape's centre, lies inside shape `kind` of radius r.
bool shapeAt(int kind, int dx, int dy, int r) {
  const int ax = dx < 0 ? -dx : dx;
  const int ay = dy < 0 ? -dy : dy;
  switch (kind) {
    case 0:
      return dx * dx + dy * dy <= r * r;  // disc
    case 1:
      return ax + ay <= r;  // diamond
    case 2:
      return ax <= r - 1 && ay <= r - 1;  // square
    case 3:
      return dy >= -r && dy <= r - 1 && 2 * ax <= dy + r;  // triangle
    case 4:
      return (ax <= 2 && ay <= r) || (ay <= 2 && ax <= r);  // plus
    case 5:
      return dx * dx + dy * dy <= r * r && dx * dx + dy * dy >= 9;  // ring
    default:
      return ax <= r && ay <= r && (ax == ay || ax + ay <= 2);  // cross
  }
}

// A fixed scatter of grain pixels, different for every type: it keeps even the plainest
// pattern far from compressing like a flat area.
bool grainAt(int type, int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(type) * 0x9E3779B1u;
  h ^= static_cast<std::uint32_t>(x * 31 + y) * 0x85EBCA6Bu;
  h ^= h >> 15;
  h *= 0xC2B2AE35u;
  h ^= h >> 13;
  return h % 7 == 0;
}

constexpr Rgb kGrain = rgb(40, 36, 48);

constexpr int kPatternKinds = 6;
constexpr int kShapeKinds = 7;

}  // namespace

void drawTile(Canvas& canvas, int left, int top, int type) {
  const TileColours colours = coloursFor(type);
  const int patternKind = type % kPatternKinds;
  const int shapeKind = (type / kPatternKinds + type) % kShapeKinds;

  // Face pattern with its grain, then the frame over its edges.
  for (int y = 0; y < kTileHeight; ++y) {
    for (int x = 0; x < kTileWidth; ++x) {
      const Rgb face = grainAt(type, x, y)            ? kGrain
                       : patternAt(patternKind, x, y) ? colours.pattern
                                                      : colours.base;
      canvas.setPixel(left + x, top + y, face);
    }
  }
  canvas.fillRect(PixelRect{left, top, left + kTileWidth, top + 1}, kOutline);
  canvas.fillRect(PixelRect{left, top + kTileHeight - 1, left + kTileWidth, top + kTileHeight},
                  kOutline);
  canvas.fillRect(PixelRect{left, top, left + 1, top + kTileHeight}, kOutline);
  canvas.fillRect(PixelRect{left + kTileWidth - 1, top, left + kTileWidth, top + kTileHeight},
                  kOutline);
  canvas.fillRect(PixelRect{left + 1, top + 1, left + kTileWidth - 1, top + 2}, kHighlight);
  canvas.fillRect(PixelRect{left + 1, top + 1, left + 2, top + kTileHeight - 1}, kHighlight);
  canvas.fillRect(
      PixelRect{left + 2, top + kTileHeight - 2, left + kTileWidth - 1, top + kTileHeight - 1},
      kShadow);
  canvas.fillRect(
      PixelRect{left + kTileWidth - 2, top + 2, left + kTileWidth - 1, top + kTileHeight - 1},
      kShadow);

  // The shape, outlined: a pixel inside the shape with a neighbour outside is outline.
  constexpr int kCentreX = 13;
  constexpr int kCentreY = 11;
  constexpr int kRadius = 7;
  for (int dy = -kRadius - 1; dy <= kRadius + 1; ++dy) {
    for (int dx = -kRadius - 1; dx <= kRadius + 1; ++dx) {
      if (!shapeAt(shapeKind, dx, dy, kRadius)) continue;
      const bool edge =
          !shapeAt(shapeKind, dx + 1, dy, kRadius) || !shapeAt(shapeKind, dx - 1, dy, kRadius) ||
          !shapeAt(shapeKind, dx, dy + 1, kRadius) || !shapeAt(shapeKind, dx, dy - 1, kRadius);
      canvas.setPixel(left + kCentreX + dx, top + kCentreY + dy, edge ? kOutline : colours.shape);
    }
  }

  // The number plate.
  const PixelRect plate{left + 5, top + 20, left + 21, top + 27};
  canvas.fillRect(plate, kPlate);
  const int digitsLeft = plate.left + (plate.right - plate.left - smallDigitsWidth(type)) / 2;
  drawSmallDigits(canvas, digitsLeft, plate.top + 1, type, kInk);
}

}  // namespace standin

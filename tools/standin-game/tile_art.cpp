// Tile pictures: a bevelled face with a two-colour pattern chosen by the type, a shape in a
// third colour, and the type number on a plate. The number alone keeps all 99 pictures
// apart; the pattern and shape make them easy to tell apart by eye and keep every picture
// far from a flat area (a flat-looking cell would be taken for an empty one). Every size is
// laid out in proportion to the standard 26 x 30 picture, with coordinates rounded so that at
// that size each one is the standard picture's own.
#include "tile_art.h"

#include <algorithm>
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
constexpr Rgb kGrain = rgb(40, 36, 48);
constexpr Rgb kBlankFrame = rgb(150, 136, 104);

// A raised tile: an ivory face, its lit top and left edge, and its thickness below and to the
// right: a band of ivory side, then the green back.
constexpr Rgb kIvory = rgb(238, 230, 206);
constexpr Rgb kIvoryLit = rgb(255, 253, 244);
constexpr Rgb kIvoryDim = rgb(196, 184, 152);
constexpr Rgb kIvorySide = rgb(214, 202, 170);
constexpr Rgb kBack = rgb(32, 112, 78);
constexpr Rgb kBackDark = rgb(18, 70, 48);
constexpr Rgb kFaceOutline = rgb(112, 100, 78);

constexpr int kPatternKinds = 6;
constexpr int kShapeKinds = 7;

// What sets a type's picture apart: three colours, a pattern and a shape.
struct Motif {
  Rgb base;
  Rgb pattern;
  Rgb shape;
  int patternKind;
  int shapeKind;
};

// The standard 26 x 30 picture keeps the motifs it has always had, in which types twelve apart
// share everything but the number and the grain. At other sizes, where a small tile's plate
// takes much of it, types twelve apart also differ in pattern, and seventy-two apart in the
// pattern's colour.
Motif motifFor(int type, bool standardSize) {
  const int base = type % 12;
  const int shift = standardSize ? 0 : type / 12;
  int pattern = (type * 7 + 5 + 3 * shift) % 12;
  if (pattern == base) pattern = (pattern + 4) % 12;
  int shape = (type * 5 + 2 + shift) % 12;
  while (shape == base || shape == pattern) shape = (shape + 1) % 12;
  return Motif{kPalette[base], kPalette[pattern], kPalette[shape], (type + shift) % kPatternKinds,
               (type / kPatternKinds + type) % kShapeKinds};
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

// Whether (dx, dy), relative to the shape's centre, lies inside shape `kind` of radius r. The
// bars of the plus and cross, and the ring's hole, keep their proportions of radius 7.
bool shapeAt(int kind, int dx, int dy, int r) {
  const int ax = dx < 0 ? -dx : dx;
  const int ay = dy < 0 ? -dy : dy;
  const int bar = std::max(1, 2 * r / 7);
  const int hole = 3 * r / 7;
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
      return (ax <= bar && ay <= r) || (ay <= bar && ax <= r);  // plus
    case 5:
      return dx * dx + dy * dy <= r * r && dx * dx + dy * dy >= hole * hole;  // ring
    default:
      return ax <= r && ay <= r && (ax == ay || ax + ay <= bar);  // cross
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

// A `width`-pixel band along the inside of `rect`'s edges.
void strokeRect(Canvas& canvas, const PixelRect& rect, int width, Rgb colour) {
  canvas.fillRect(PixelRect{rect.left, rect.top, rect.right, rect.top + width}, colour);
  canvas.fillRect(PixelRect{rect.left, rect.bottom - width, rect.right, rect.bottom}, colour);
  canvas.fillRect(PixelRect{rect.left, rect.top, rect.left + width, rect.bottom}, colour);
  canvas.fillRect(PixelRect{rect.right - width, rect.top, rect.right, rect.bottom}, colour);
}

// The pattern, shape and number plate of a type over `area`; with `framed`, also the dark
// outline and the bevel of a flat tile. Pattern, grain, bevel and digits grow in whole pixels
// with the size (scale 1 up to 51 x 59).
void drawFace(Canvas& canvas, const PixelRect& area, int type, bool framed) {
  const int w = area.right - area.left;
  const int h = area.bottom - area.top;
  const int s = std::max(1, std::min(w / kTileWidth, h / kTileHeight));
  const Motif motif = motifFor(type, w == kTileWidth && h == kTileHeight);
  const int patternKind = motif.patternKind;
  const int shapeKind = motif.shapeKind;

  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgb face = grainAt(type, x / s, y / s)            ? kGrain
                       : patternAt(patternKind, x / s, y / s) ? motif.pattern
                                                              : motif.base;
      canvas.setPixel(area.left + x, area.top + y, face);
    }
  }
  const bool small = h < kTileHeight * 4 / 5;
  if (framed) strokeRect(canvas, area, s, kOutline);
  // A small tile has no room for a bevel: its face is kept for the type's colours.
  if (framed && !small) {
    const int l = area.left;
    const int t = area.top;
    canvas.fillRect(PixelRect{l + s, t + s, l + w - s, t + 2 * s}, kHighlight);
    canvas.fillRect(PixelRect{l + s, t + s, l + 2 * s, t + h - s}, kHighlight);
    canvas.fillRect(PixelRect{l + 2 * s, t + h - 2 * s, l + w - s, t + h - s}, kShadow);
    canvas.fillRect(PixelRect{l + w - 2 * s, t + 2 * s, l + w - s, t + h - s}, kShadow);
  }

  // The shape, outlined: a pixel inside the shape with a neighbour outside is outline.
  const int centreX = area.left + w / 2;
  const int centreY = area.top + h * 11 / 30;
  const int r = std::min(w * 7 / 26, h * 7 / 30);
  for (int dy = -r - 1; dy <= r + 1; ++dy) {
    for (int dx = -r - 1; dx <= r + 1; ++dx) {
      if (!shapeAt(shapeKind, dx, dy, r)) continue;
      const bool edge = !shapeAt(shapeKind, dx + s, dy, r) || !shapeAt(shapeKind, dx - s, dy, r) ||
                        !shapeAt(shapeKind, dx, dy + s, r) || !shapeAt(shapeKind, dx, dy - s, r);
      canvas.setPixel(centreX + dx, centreY + dy, edge ? kOutline : motif.shape);
    }
  }

  // The number plate, in the lower third, high enough for the digits however short the tile.
  const int plateBottom = area.top + h - std::max(s, h / 10);
  const int plateTop = std::min(area.top + h * 2 / 3, plateBottom - (5 * s + 2));
  const PixelRect plate{area.left + w * 5 / 26, plateTop, area.left + w - w * 5 / 26, plateBottom};
  const int digitsWidth = smallDigitsWidth(type, s);
  const int digitsLeft = plate.left + (plate.right - plate.left - digitsWidth) / 2;
  if (small) {
    // On a short tile a plate would take half of it: the digits stand on the pattern instead,
    // ringed in the plate's colour, so the type's colours show all round them.
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        drawSmallDigits(canvas, digitsLeft + dx, plate.top + s + dy, type, kPlate, s);
      }
    }
  } else {
    canvas.fillRect(plate, kPlate);
  }
  drawSmallDigits(canvas, digitsLeft, plate.top + s, type, kInk, s);
}

// The blank tile's face: plate colour, with a thin frame a little inside its edge.
void drawBlankFace(Canvas& canvas, const PixelRect& area) {
  canvas.fillRect(area, kPlate);
  const int w = area.right - area.left;
  const int h = area.bottom - area.top;
  const int inset = std::max(2, std::min(w, h) / 6);
  strokeRect(
      canvas,
      PixelRect{area.left + inset, area.top + inset, area.right - inset, area.bottom - inset}, 1,
      kBlankFrame);
}

int raisedDepth(const PixelRect& area) {
  const int size = std::min(area.right - area.left, area.bottom - area.top);
  return std::max(2, (size + 4) / 9);
}

// A raised tile: the thickness shows below and to the right of the face, as if lit from the
// top left.
void drawRaised(Canvas& canvas, const PixelRect& area, int type, bool blank) {
  const int d = raisedDepth(area);
  const PixelRect face = raisedFace(area);
  const int side = std::max(1, d / 2);
  // The thickness: the ivory side next to the face, the green back beyond it.
  canvas.fillRect(PixelRect{area.left + d, area.top + d, area.right, area.bottom}, kBack);
  canvas.fillRect(
      PixelRect{area.left + side, area.top + side, face.right + side, face.bottom + side},
      kIvorySide);
  canvas.fillRect(PixelRect{area.right - 1, area.top + d, area.right, area.bottom}, kBackDark);
  canvas.fillRect(PixelRect{area.left + d, area.bottom - 1, area.right, area.bottom}, kBackDark);

  canvas.fillRect(face, kIvory);
  strokeRect(canvas, face, 1, kFaceOutline);
  const int lit = std::max(1, d / 2);
  canvas.fillRect(PixelRect{face.left + 1, face.top + 1, face.right - 1, face.top + 1 + lit},
                  kIvoryLit);
  canvas.fillRect(PixelRect{face.left + 1, face.top + 1, face.left + 1 + lit, face.bottom - 1},
                  kIvoryLit);
  canvas.fillRect(PixelRect{face.left + 2, face.bottom - 2, face.right - 1, face.bottom - 1},
                  kIvoryDim);
  canvas.fillRect(PixelRect{face.right - 2, face.top + 2, face.right - 1, face.bottom - 1},
                  kIvoryDim);
  // A small face keeps as much of itself as it can for the panel.
  // A small face is all panel, inside its outline; a larger one keeps an ivory margin.
  const int faceWidth = face.right - face.left;
  const int inset = faceWidth < 24 ? 1 : 1 + lit + faceWidth / 12;
  const int far = faceWidth < 24 ? 1 : inset + 1;
  const PixelRect panel{face.left + inset, face.top + inset, face.right - far, face.bottom - far};
  if (blank) {
    drawBlankFace(canvas, panel);
  } else {
    drawFace(canvas, panel, type, false);
  }
}

}  // namespace

void drawTile(Canvas& canvas, const PixelRect& area, int type, TileArt art) {
  if (art.raised) {
    drawRaised(canvas, area, type, art.blank);
  } else if (art.blank) {
    drawBlankFace(canvas, area);
    strokeRect(canvas, area, 1, kOutline);
  } else {
    drawFace(canvas, area, type, true);
  }
}

PixelRect raisedFace(const PixelRect& area) {
  const int d = raisedDepth(area);
  return PixelRect{area.left, area.top, area.right - d, area.bottom - d};
}

void drawTileShadow(Canvas& canvas, const PixelRect& area) {
  const int reach = std::max(2, raisedDepth(area) / 2 + 1);
  auto shade = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= canvas.width() || y >= canvas.height()) return;
    const Rgb c = canvas.pixel(x, y);
    // Two thirds of each channel.
    canvas.setPixel(x, y,
                    rgb(((c >> 16) & 0xFF) * 2 / 3, ((c >> 8) & 0xFF) * 2 / 3, (c & 0xFF) * 2 / 3));
  };
  for (int y = area.top + reach; y < area.bottom + reach; ++y) {
    for (int x = area.right; x < area.right + reach; ++x) shade(x, y);
  }
  for (int y = area.bottom; y < area.bottom + reach; ++y) {
    for (int x = area.left + reach; x < area.right; ++x) shade(x, y);
  }
}

}  // namespace standin

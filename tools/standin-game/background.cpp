// Procedural backgrounds. The landscape is the hard one for a reader on purpose: its sky runs
// into the cream of the tiles' number plates, its hills and flowers into the tiles' own
// colours, and it has soft edges everywhere, so no colour or flatness test tells board from
// tile.
#include "background.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tile_art.h"

namespace standin {
namespace {

struct Colour {
  double r, g, b;
};

Colour toColour(Rgb c) {
  return Colour{static_cast<double>((c >> 16) & 0xFF), static_cast<double>((c >> 8) & 0xFF),
                static_cast<double>(c & 0xFF)};
}

Rgb toRgb(Colour c) {
  auto channel = [](double v) { return static_cast<int>(std::clamp(std::lround(v), 0L, 255L)); };
  return rgb(channel(c.r), channel(c.g), channel(c.b));
}

Colour mix(Colour a, Colour b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour shade(Colour c, double by) {
  return Colour{c.r + by, c.g + by, c.b + by};
}

// A hash of a lattice point to 0..1.
double lattice(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                    static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

// Smooth value noise in 0..1 with features about `size` pixels across.
double valueNoise(double x, double y, double size, std::uint32_t seed) {
  const double fx = x / size;
  const double fy = y / size;
  const int ix = static_cast<int>(std::floor(fx));
  const int iy = static_cast<int>(std::floor(fy));
  auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  const double tx = smooth(fx - ix);
  const double ty = smooth(fy - iy);
  const double top =
      lattice(ix, iy, seed) + (lattice(ix + 1, iy, seed) - lattice(ix, iy, seed)) * tx;
  const double bottom =
      lattice(ix, iy + 1, seed) + (lattice(ix + 1, iy + 1, seed) - lattice(ix, iy + 1, seed)) * tx;
  return top + (bottom - top) * ty;
}

// Noise of several octaves, 0..1.
double fractalNoise(double x, double y, double size, std::uint32_t seed) {
  double sum = 0;
  double weight = 0.5;
  double total = 0;
  for (int octave = 0; octave < 4; ++octave) {
    sum += weight * valueNoise(x, y, size, seed + octave);
    total += weight;
    weight /= 2;
    size /= 2;
  }
  return sum / total;
}

Rgb gradientAt(double u, double v) {
  const Colour top = toColour(rgb(52, 104, 88));
  const Colour bottom = toColour(rgb(18, 40, 64));
  return toRgb(shade(mix(top, bottom, v), 14 * (0.5 - u)));
}

// Green felt: a fine random grain over slow blotches, and a faint woven diagonal.
Rgb textureAt(int x, int y) {
  const Colour felt = toColour(kBoardBackground);
  const double blotch = (fractalNoise(x, y, 48, 7) - 0.5) * 30;
  const double grain = (lattice(x, y, 11) - 0.5) * 22;
  const double weave = ((x + y) % 6 == 0 || (x - y + 6000) % 9 == 0) ? -8 : 0;
  return toRgb(shade(felt, blotch + grain + weave));
}

// A painted landscape over a w x h area: sky with clouds and a sun, far mountains, green hills,
// a lake and a field of flowers.
Rgb photoAt(int x, int y, int w, int h) {
  const double u = static_cast<double>(x) / w;
  const double v = static_cast<double>(y) / h;
  const double scale = std::max(w, h);

  const double mountainLine = 0.42 - 0.12 * fractalNoise(x, 0, scale / 4, 3);
  const double hillLine =
      0.58 - 0.10 * std::sin(u * 7.0 + 1.0) - 0.05 * fractalNoise(x, 1, scale / 6, 5);
  const double lakeTop = 0.70;
  const double lakeBottom = 0.80;
  const bool inLake = v >= lakeTop && v < lakeBottom && u > 0.15 + 0.05 * std::sin(v * 40) &&
                      u < 0.75 + 0.04 * std::cos(v * 30);

  if (v < mountainLine) {
    // Sky: blue above, the cream of the plates near the horizon, clouds, and a sun.
    Colour sky = mix(toColour(rgb(104, 160, 226)), toColour(rgb(255, 248, 222)), v / mountainLine);
    const double cloud = fractalNoise(x * 0.6, y * 1.6, scale / 5, 17);
    if (cloud > 0.56) sky = mix(sky, toColour(rgb(255, 250, 225)), (cloud - 0.56) * 6);
    const double sunX = 0.78 * w;
    const double sunY = 0.14 * h;
    const double distance = std::hypot(x - sunX, y - sunY) / scale;
    if (distance < 0.04) return rgb(255, 236, 150);
    sky = mix(sky, toColour(rgb(255, 226, 140)), 0.5 - distance * 4);
    return toRgb(sky);
  }
  if (v < hillLine) {
    // Far mountains: violet-blue, lighter towards the top, with snow patches.
    Colour rock = mix(toColour(rgb(170, 170, 230)), toColour(rgb(108, 113, 196)),
                      (v - mountainLine) / (hillLine - mountainLine));
    rock = shade(rock, (fractalNoise(x, y, scale / 10, 23) - 0.5) * 40);
    return toRgb(rock);
  }
  if (inLake) {
    const double ripple = std::sin(y * 1.3 + std::sin(x * 0.07) * 3) * 10;
    return toRgb(shade(mix(toColour(rgb(38, 139, 210)), toColour(rgb(42, 161, 152)), u), ripple));
  }
  // Hills and the field: greens and olive, with flowers in the tiles' reds and yellows.
  const double lush = fractalNoise(x, y, scale / 8, 31);
  Colour grass = mix(toColour(rgb(90, 200, 90)), toColour(rgb(133, 153, 0)), lush);
  grass = mix(grass, toColour(rgb(40, 90, 40)), (v - hillLine) * 0.8);
  grass = shade(grass, (lattice(x, y, 37) - 0.5) * 24);
  if (v > lakeBottom - 0.05) {
    const double flower = lattice(x / 3, y / 3, 41);
    if (flower > 0.93)
      return lattice(x / 3, y / 3, 43) > 0.5 ? rgb(220, 50, 47) : rgb(240, 200, 60);
    if (flower < 0.02) return rgb(255, 250, 225);
  }
  return toRgb(grass);
}

}  // namespace

void drawBackground(Canvas& canvas, const PixelRect& area, Background kind) {
  const int w = std::max(1, area.right - area.left);
  const int h = std::max(1, area.bottom - area.top);
  if (kind == Background::Plain) {
    canvas.fillRect(area, kBoardBackground);
    return;
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Rgb colour = kBoardBackground;
      switch (kind) {
        case Background::Gradient:
          colour = gradientAt(static_cast<double>(x) / w, static_cast<double>(y) / h);
          break;
        case Background::Texture:
          colour = textureAt(x, y);
          break;
        case Background::Photo:
          colour = photoAt(x, y, w, h);
          break;
        case Background::Plain:
          break;
      }
      canvas.setPixel(area.left + x, area.top + y, colour);
    }
  }
}

}  // namespace standin

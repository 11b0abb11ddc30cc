// Fuzzes the BMP loader with arbitrary bytes: it must refuse cleanly or give a picture whose every
// operation stays inside its bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "board/bitmap_image.h"

namespace {

using autoplayer::BitmapImage;
using autoplayer::ByteString;
using autoplayer::Colour;

void check(bool condition) {
  if (!condition) std::abort();
}

// A tile-sized copy of the area at (left, top), made pixel by pixel.
ByteString copiedPixelByPixel(const BitmapImage& source, int depth, int left, int top) {
  BitmapImage tile;
  tile.create(26, 30, depth);
  for (int x = 0; x < 26; ++x)
    for (int y = 0; y < 30; ++y) tile.setPixel(x, y, source.pixel(left + x, top + y));
  return tile.toBmp();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ByteString bytes(data, data + size);
  BitmapImage image;
  const bool loaded = image.loadFromBmp(bytes);
  check(loaded == image.hasPicture());
  if (!loaded) {
    check(image.width() == 0 && image.height() == 0 && image.depth() == 0);
    check(image.toBmp().empty() && image.pixel(0, 0) == 0);
    image.setPixel(0, 0, 0x00FFFFFF);
    check(!image.hasPicture());
    return 0;
  }

  const int w = image.width();
  const int h = image.height();
  check(w > 0 && h > 0 && (image.depth() == 24 || image.depth() == 32));
  check(image.toBmp() == bytes);

  // Outside reads are black and outside writes change nothing.
  const int outside[][2] = {{-1, 0}, {0, -1}, {w, 0}, {0, h}, {w, h}};
  for (const auto& p : outside) {
    check(image.pixel(p[0], p[1]) == 0);
    image.setPixel(p[0], p[1], 0x00FFFFFF);
  }
  check(image.toBmp() == bytes);

  // The corners can be written and read back.
  const int corners[][2] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
  for (const auto& p : corners) {
    const Colour before = image.pixel(p[0], p[1]);
    image.setPixel(p[0], p[1], before ^ 0x00A5C3E1);
    check(image.pixel(p[0], p[1]) == (before ^ 0x00A5C3E1));
    image.setPixel(p[0], p[1], before);
  }
  check(image.toBmp() == bytes);

  // The fast area copy agrees with the pixel loop, across the picture's edges too.
  const int areas[][2] = {{0, 0}, {w / 2 - 13, h / 2 - 15}, {w - 20, h - 7}, {-10, -10}};
  for (const int depth : {24, 32}) {
    for (const auto& a : areas) {
      BitmapImage tile;
      tile.create(26, 30, depth);
      tile.copyArea(image, a[0], a[1]);
      check(tile.toBmp() == copiedPixelByPixel(image, depth, a[0], a[1]));
    }
  }

  check(image.loadFromBmp(image.fileImage()) && image.toBmp() == bytes);
  return 0;
}

// A picture held in memory as a BMP file image: create, load, get and set pixels, save.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/bmp_format.h"
#include "platform/byte_string.h"

namespace autoplayer {

// Colours are 0x00BBGGRR: red in the low byte, then green, then blue.
using Colour = std::uint32_t;

// Pictures are uncompressed at 24 or 32 bits per pixel (blue, green, red[, unused]).
class BitmapImage {
 public:
  // Gives the object a width x height picture of `depth` bits per pixel without filling its
  // pixels (row padding is zero). An unsupported depth or size leaves it without a picture.
  bool create(int width, int height, int depth);
  // Replaces the picture with the one in `bytes`. Anything that is not a complete uncompressed
  // BMP file image of a supported depth leaves the object without a picture.
  bool loadFromBmp(const ByteString& bytes);
  // The same, keeping the bytes themselves instead of a copy: a snapshot is megabytes, and fresh
  // memory for a copy costs milliseconds in page faults.
  bool loadFromBmp(ByteString&& bytes);
  void clear();

  bool hasPicture() const;
  int width() const;
  int height() const;
  // Bits per pixel; 0 without a picture.
  int depth() const;

  // (0, 0) is the top-left pixel. Reads outside the picture or with no picture give 0.
  Colour pixel(int x, int y) const;
  // Writes exactly the pixel's colour bytes; does nothing outside the picture or with no picture.
  void setPixel(int x, int y, Colour colour);

  // Sets every pixel (x, y) of this picture to source.pixel(left + x, top + y), so pixels
  // outside the source come out black. Same bytes as that pixel loop, only faster.
  void copyArea(const BitmapImage& source, int left, int top);

  // The BMP file image of the picture; empty without a picture.
  ByteString toBmp() const;
  // The same bytes without a copy; valid until the picture next changes.
  const ByteString& fileImage() const { return file_; }

 private:
  bool inside(int x, int y) const {
    return x >= 0 && y >= 0 && x < layout_.width && y < layout_.height;
  }

  ByteString file_;     // the whole BMP file image, empty without a picture
  bmp::Layout layout_;  // all zero without a picture
};

}  // namespace autoplayer

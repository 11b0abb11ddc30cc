// A rectangle of a picture copied out as plain colour and grey arrays, so that the board reader
// reads each pixel with one index instead of going through the BMP layout every time.
#pragma once

#include <cstdint>
#include <vector>

#include "board/bitmap_image.h"

namespace autoplayer {

class PicturePlanes {
 public:
  PicturePlanes() = default;
  // The width x height pixels whose top-left corner is (left, top) in picture pixels, as far as
  // they lie inside the picture (none without a picture).
  PicturePlanes(const BitmapImage& picture, int left, int top, int width, int height);
  // The whole picture.
  explicit PicturePlanes(const BitmapImage& picture);

  // The part kept, in picture pixels.
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int right() const { return left_ + width_; }
  int bottom() const { return top_ + height_; }

  // Whether (x, y), in picture pixels, was kept: only such pixels may be read.
  bool visible(int x, int y) const {
    return x >= left_ && y >= top_ && x < left_ + width_ && y < top_ + height_;
  }
  // Red, green, blue.
  const std::uint8_t* rgb(int x, int y) const { return &rgb_[index(x, y) * 3]; }
  std::uint8_t grey(int x, int y) const { return grey_[index(x, y)]; }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y - top_) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x - left_);
  }

  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::vector<std::uint8_t> rgb_;
  std::vector<std::uint8_t> grey_;
};

}  // namespace autoplayer

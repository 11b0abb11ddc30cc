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
  // The width x height pixels whose top-left corner is (left, top) in picture pixels. Parts of
  // the rectangle outside the picture (or the whole of it, without a picture) read as black and
  // are not visible().
  PicturePlanes(const BitmapImage& picture, int left, int top, int width, int height);
  // The whole picture.
  explicit PicturePlanes(const BitmapImage& picture);

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int right() const { return left_ + width_; }
  int bottom() const { return top_ + height_; }

  // Picture coordinates. Within the rectangle only: the callers clip.
  bool contains(int x, int y) const {
    return x >= left_ && y >= top_ && x < left_ + width_ && y < top_ + height_;
  }
  // Inside the rectangle and inside the picture.
  bool visible(int x, int y) const {
    return x >= visibleLeft_ && y >= visibleTop_ && x < visibleRight_ && y < visibleBottom_;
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
  int visibleLeft_ = 0, visibleTop_ = 0, visibleRight_ = 0, visibleBottom_ = 0;
  std::vector<std::uint8_t> rgb_;
  std::vector<std::uint8_t> grey_;
};

}  // namespace autoplayer

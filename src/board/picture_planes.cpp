// Copying a picture's rectangle out of its BMP bytes, row by row.
#include "board/picture_planes.h"

#include <algorithm>
#include <optional>

#include "platform/bmp_format.h"

namespace autoplayer {

PicturePlanes::PicturePlanes(const BitmapImage& picture)
    : PicturePlanes(picture, 0, 0, picture.width(), picture.height()) {}

PicturePlanes::PicturePlanes(const BitmapImage& picture, int left, int top, int width, int height)
    : left_(left), top_(top), width_(std::max(width, 0)), height_(std::max(height, 0)) {
  const auto pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  rgb_.assign(pixels * 3, 0);
  grey_.assign(pixels, 0);
  const std::optional<bmp::Layout> layout = bmp::readLayout(picture.fileImage());
  if (!layout) {
    visibleRight_ = visibleLeft_ = left_;
    visibleBottom_ = visibleTop_ = top_;
    return;
  }
  visibleLeft_ = std::max(left_, 0);
  visibleTop_ = std::max(top_, 0);
  visibleRight_ = std::max(visibleLeft_, std::min(right(), layout->width));
  visibleBottom_ = std::max(visibleTop_, std::min(bottom(), layout->height));
  const ByteString& file = picture.fileImage();
  const int pixelBytes = layout->depth / 8;
  for (int y = visibleTop_; y < visibleBottom_; ++y) {
    if (visibleLeft_ >= visibleRight_) break;
    const std::uint8_t* from = &file[layout->offsetOf(visibleLeft_, y)];
    std::uint8_t* to = &rgb_[index(visibleLeft_, y) * 3];
    std::uint8_t* greyTo = &grey_[index(visibleLeft_, y)];
    for (int x = visibleLeft_; x < visibleRight_; ++x, from += pixelBytes, to += 3) {
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
      // Green counts twice, roughly as the eye weighs it; a step in any channel shows.
      *greyTo++ = static_cast<std::uint8_t>((from[2] + 2 * from[1] + from[0]) / 4);
    }
  }
}

}  // namespace autoplayer

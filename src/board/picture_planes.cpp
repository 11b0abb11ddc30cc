// Copying a picture's rectangle out of its BMP bytes, row by row.
#include "board/picture_planes.h"

#include <algorithm>
#include <optional>

#include "platform/bmp_format.h"

namespace autoplayer {

PicturePlanes::PicturePlanes(const BitmapImage& picture)
    : PicturePlanes(picture, 0, 0, picture.width(), picture.height()) {}

PicturePlanes::PicturePlanes(const BitmapImage& picture, int left, int top, int width, int height) {
  // Only the part inside the picture is kept: a rectangle asked for far outside it (a made-up
  // layout) costs nothing.
  const std::optional<bmp::Layout> layout = bmp::readLayout(picture.fileImage());
  if (!layout) return;
  const long long right =
      std::min<long long>(static_cast<long long>(left) + std::max(width, 0), layout->width);
  const long long bottom =
      std::min<long long>(static_cast<long long>(top) + std::max(height, 0), layout->height);
  left_ = std::clamp(left, 0, layout->width);
  top_ = std::clamp(top, 0, layout->height);
  width_ = static_cast<int>(std::max<long long>(right - left_, 0));
  height_ = static_cast<int>(std::max<long long>(bottom - top_, 0));
  const auto pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  if (pixels == 0) return;
  rgb_.resize(pixels * 3);
  grey_.resize(pixels);
  const ByteString& file = picture.fileImage();
  const int pixelBytes = layout->depth / 8;
  for (int y = top_; y < top_ + height_; ++y) {
    const std::uint8_t* from = &file[layout->offsetOf(left_, y)];
    std::uint8_t* to = &rgb_[index(left_, y) * 3];
    std::uint8_t* greyTo = &grey_[index(left_, y)];
    for (int x = 0; x < width_; ++x, from += pixelBytes, to += 3) {
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
      // Green counts twice, roughly as the eye weighs it; a step in any channel shows.
      *greyTo++ = static_cast<std::uint8_t>((from[2] + 2 * from[1] + from[0]) / 4);
    }
  }
}

}  // namespace autoplayer

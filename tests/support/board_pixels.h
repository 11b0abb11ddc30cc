// Pictures of boards for tests: a game window whose cells show a tile per type number.
#pragma once

#include <cstdint>
#include <optional>

#include "board/tile_board.h"
#include "support/fake_desktop.h"

namespace autoplayer::testing {

inline constexpr std::uint32_t kBackground = 0x00C8A070;

// A noisy picture per tile type, so that every tile compresses far above the plain-cell limit
// and two types never share a picture.
inline std::uint32_t tilePixel(int type, int px, int py) {
  std::uint32_t h = static_cast<std::uint32_t>(type) * 2654435761u ^
                    static_cast<std::uint32_t>(px * 31 + py * 1009) * 2246822519u;
  h ^= h >> 15;
  h *= 2654435761u;
  h ^= h >> 13;
  return h & 0x00FFFFFF;
}

// Where a game window shows its tiles, stated here for the tests on their own: the picture of
// cell (x, y) is 26 x 30 pixels at 14 + 31(x - 1), 185 + 35(y - 1) from the window's outer
// top-left corner.
inline constexpr int kPictureLeft = 14;
inline constexpr int kPictureTop = 185;
inline constexpr int kPicturePitchX = 31;
inline constexpr int kPicturePitchY = 35;
inline constexpr int kPictureWidth = 26;
inline constexpr int kPictureHeight = 30;

// The cell whose tile picture holds the window point (x, y), if any.
inline std::optional<TilePoint> cellPictureAt(int x, int y) {
  if (x < kPictureLeft || y < kPictureTop) return std::nullopt;
  const TilePoint cell{(x - kPictureLeft) / kPicturePitchX + 1,
                       (y - kPictureTop) / kPicturePitchY + 1};
  if (cell.x > kVellomarkColumns || cell.y > kVellomarkRows) return std::nullopt;
  if ((x - kPictureLeft) % kPicturePitchX >= kPictureWidth ||
      (y - kPictureTop) % kPicturePitchY >= kPictureHeight)
    return std::nullopt;
  return cell;
}

// Window-relative pixels of a game window showing `board`: tiles in their pictures, the
// background everywhere else.
inline PixelSource boardPixels(const TileBoard& board) {
  return [board](int x, int y) -> std::uint32_t {
    const std::optional<TilePoint> cell = cellPictureAt(x, y);
    if (!cell || board.at(*cell).typeId == 0) return kBackground;
    return tilePixel(board.at(*cell).typeId, (x - kPictureLeft) % kPicturePitchX,
                     (y - kPictureTop) % kPicturePitchY);
  };
}

}  // namespace autoplayer::testing

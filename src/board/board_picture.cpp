// Cells and the board's area in a picture, through the bitmap component's own copy.
#include "board/board_picture.h"

#include <algorithm>

namespace autoplayer {

TileImage cutTileImage(const BitmapImage& picture, WindowPoint corner) {
  BitmapImage tile;
  if (!tile.create(kTileWidth, kTileHeight, picture.depth())) return {};
  tile.copyArea(picture, corner.x, corner.y);
  return tile.toBmp();
}

bool sameBoardPicture(const BitmapImage& a, const BitmapImage& b, BoardOffset offset) {
  if (!a.hasPicture() || !b.hasPicture() || a.width() != b.width() || a.height() != b.height() ||
      a.depth() != b.depth())
    return false;
  const WindowPoint first = cutCornerOf({1, 1}, offset);
  const WindowPoint last = cutCornerOf({TileBoard::kColumns, TileBoard::kRows}, offset);
  const int left = std::max(first.x, 0);
  const int top = std::max(first.y, 0);
  const int right = std::min(last.x + kTileWidth, a.width());
  const int bottom = std::min(last.y + kTileHeight, a.height());
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

}  // namespace autoplayer

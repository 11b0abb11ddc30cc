// Cells in a picture, through the bitmap component's own copy and rows.
#include "board/board_picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/bmp_format.h"

namespace autoplayer {

PictureArea cellArea(const ProgramState& state, TilePoint cell) {
  const BoardLayout& layout = state.layout;
  if (!state.foundReading)
    return PictureArea{layout.cutCorner(cell), layout.x.cutSize, layout.y.cutSize};
  // A found board's cell is judged by its face within the pitch around it, and by the frame a
  // pixel beyond: its area takes all of that, three pixels more each way.
  const WindowPoint face = layout.cutCorner(cell);
  const auto span = [](int faceStart, int faceSize, double pitch) {
    const double centre = faceStart + faceSize / 2.0;
    const int from =
        static_cast<int>(std::floor(std::min(centre - pitch / 2, 1.0 * faceStart))) - 3;
    const int to =
        static_cast<int>(std::ceil(std::max(centre + pitch / 2, 1.0 * (faceStart + faceSize)))) + 3;
    return std::pair{from, to - from};
  };
  const auto [left, width] = span(face.x, layout.x.cutSize, layout.x.pitch);
  const auto [top, height] = span(face.y, layout.y.cutSize, layout.y.pitch);
  return PictureArea{WindowPoint{left, top}, width, height};
}

PictureArea pairArea(const ProgramState& state, const TilePair& pair) {
  const PictureArea a = cellArea(state, pair.first);
  const PictureArea b = cellArea(state, pair.second);
  const WindowPoint corner{std::min(a.corner.x, b.corner.x), std::min(a.corner.y, b.corner.y)};
  return PictureArea{corner, std::max(a.corner.x + a.width, b.corner.x + b.width) - corner.x,
                     std::max(a.corner.y + a.height, b.corner.y + b.height) - corner.y};
}

TileImage cutCellImage(const BitmapImage& picture, const ProgramState& state, TilePoint cell,
                       WindowPoint origin) {
  const PictureArea area = cellArea(state, cell);
  BitmapImage tile;
  if (!tile.create(area.width, area.height, picture.depth())) return {};
  tile.copyArea(picture, area.corner.x - origin.x, area.corner.y - origin.y);
  return tile.toBmp();
}

bool sameCellPicture(const BitmapImage& a, const BitmapImage& b, const ProgramState& state,
                     TilePoint cell) {
  if (!a.hasPicture() || !b.hasPicture() || a.width() != b.width() || a.height() != b.height() ||
      a.depth() != b.depth())
    return false;
  const PictureArea area = cellArea(state, cell);
  const int left = std::max(area.corner.x, 0);
  const int right = std::min(area.corner.x + area.width, a.width());
  if (left >= right) return true;
  // Each picture by its own layout: two files of one size may still order or place their rows
  // differently.
  const bmp::Layout inA = *bmp::readLayout(a.fileImage());
  const bmp::Layout inB = *bmp::readLayout(b.fileImage());
  const std::size_t bytes = static_cast<std::size_t>(right - left) * (inA.depth / 8);
  for (int y = std::max(area.corner.y, 0); y < std::min(area.corner.y + area.height, a.height());
       ++y) {
    if (std::memcmp(a.fileImage().data() + inA.offsetOf(left, y),
                    b.fileImage().data() + inB.offsetOf(left, y), bytes) != 0)
      return false;
  }
  return true;
}

}  // namespace autoplayer

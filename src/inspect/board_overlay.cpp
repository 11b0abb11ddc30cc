// Drawing the analysis over the snapshot. Outlines sit just outside the cut areas (in the gaps
// between them on Vellomark's board, 5 pixels each way), so the tile pictures stay as the
// analysis saw them; only the label plate and an empty cell's cross are drawn inside an area.
#include "inspect/board_overlay.h"

#include "inspect/digit_font.h"

namespace autoplayer {
namespace {

// A cell's cut area.
struct CutArea {
  WindowPoint corner;
  int width;
  int height;
};

CutArea cutAreaOf(const BoardLayout& layout, TilePoint cell) {
  return CutArea{layout.cutCorner(cell), layout.x.cutSize, layout.y.cutSize};
}

// The rectangle `distance` pixels outside the cut area, one pixel wide.
void drawRing(BitmapImage& picture, const CutArea& area, int distance, Colour colour) {
  const int left = area.corner.x - distance;
  const int top = area.corner.y - distance;
  const int right = area.corner.x + area.width - 1 + distance;
  const int bottom = area.corner.y + area.height - 1 + distance;
  for (int x = left; x <= right; ++x) {
    picture.setPixel(x, top, colour);
    picture.setPixel(x, bottom, colour);
  }
  for (int y = top + 1; y < bottom; ++y) {
    picture.setPixel(left, y, colour);
    picture.setPixel(right, y, colour);
  }
}

// Both diagonals of the cut area, corner to corner.
void drawCross(BitmapImage& picture, const CutArea& area, Colour colour) {
  if (area.height < 2) return;
  for (int y = 0; y < area.height; ++y) {
    const int x = (y * (area.width - 1) + (area.height - 1) / 2) / (area.height - 1);
    picture.setPixel(area.corner.x + x, area.corner.y + y, colour);
    picture.setPixel(area.corner.x + area.width - 1 - x, area.corner.y + y, colour);
  }
}

void drawLabel(BitmapImage& picture, WindowPoint area, unsigned type) {
  // A plate keeps the digits readable on any tile picture.
  const int width = numberWidth(type) + 2;
  const int height = kDigitHeight + 2;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(area.x + x, area.y + y, kLabelPlate);
  drawNumber(picture, area.x + 1, area.y + 1, type, kLabelInk);
}

}  // namespace

BitmapImage drawBoardOverlay(const BitmapImage& snapshot, const TileBoard& board,
                             const BoardLayout& layout, std::optional<TilePair> nextPair) {
  BitmapImage picture;
  if (!picture.loadFromBmp(snapshot.fileImage())) return picture;
  for (int n = 1; n <= board.cells(); ++n) {
    const CutArea area = cutAreaOf(layout, board.pointOf(n));
    const std::int32_t type = board.cell(n).typeId;
    if (type == 0) {
      drawRing(picture, area, 1, kEmptyMark);
      drawCross(picture, area, kEmptyMark);
    } else {
      drawRing(picture, area, 1, kTileOutline);
      drawLabel(picture, area.corner, static_cast<unsigned>(type));
    }
  }
  // Last, so a frame is never broken by a neighbour's outline.
  if (nextPair) {
    for (const TilePoint cell : {nextPair->first, nextPair->second})
      for (int distance = 1; distance <= 3; ++distance)
        drawRing(picture, cutAreaOf(layout, cell), distance, kNextPairFrame);
  }
  return picture;
}

}  // namespace autoplayer

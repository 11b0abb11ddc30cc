// Drawing the analysis over the snapshot. Outlines sit in the gaps between cut areas (5 pixels
// each way), so the tile pictures stay as the analysis saw them; only the label plate and an
// empty cell's cross are drawn inside an area.
#include "inspect/board_overlay.h"

#include "inspect/digit_font.h"

namespace autoplayer {
namespace {

// The rectangle `distance` pixels outside the cut area at `area`, one pixel wide.
void drawRing(BitmapImage& picture, WindowPoint area, int distance, Colour colour) {
  const int left = area.x - distance;
  const int top = area.y - distance;
  const int right = area.x + kTileWidth - 1 + distance;
  const int bottom = area.y + kTileHeight - 1 + distance;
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
void drawCross(BitmapImage& picture, WindowPoint area, Colour colour) {
  for (int y = 0; y < kTileHeight; ++y) {
    const int x = (y * (kTileWidth - 1) + (kTileHeight - 1) / 2) / (kTileHeight - 1);
    picture.setPixel(area.x + x, area.y + y, colour);
    picture.setPixel(area.x + kTileWidth - 1 - x, area.y + y, colour);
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
                             BoardOffset offset, std::optional<TilePair> nextPair) {
  BitmapImage picture;
  if (!picture.loadFromBmp(snapshot.fileImage())) return picture;
  for (int n = 1; n <= TileBoard::kCells; ++n) {
    const TilePoint cell = TileBoard::pointOf(n);
    const WindowPoint area = cutCornerOf(cell, offset);
    const std::int32_t type = board.cell(n).typeId;
    if (type == 0) {
      drawRing(picture, area, 1, kEmptyMark);
      drawCross(picture, area, kEmptyMark);
    } else {
      drawRing(picture, area, 1, kTileOutline);
      drawLabel(picture, area, static_cast<unsigned>(type));
    }
  }
  // Last, so a frame is never broken by a neighbour's outline.
  if (nextPair) {
    for (const TilePoint cell : {nextPair->first, nextPair->second})
      for (int distance = 1; distance <= 3; ++distance)
        drawRing(picture, cutCornerOf(cell, offset), distance, kNextPairFrame);
  }
  return picture;
}

}  // namespace autoplayer

// Cell layout arithmetic.
#include "geometry.h"

namespace standin {

PixelRect tileRect(CellPos cell) {
  const int left = kBoardLeft + (cell.x - 1) * kColumnPitch;
  const int top = kBoardTop + (cell.y - 1) * kRowPitch;
  return PixelRect{left, top, left + kTileWidth, top + kTileHeight};
}

PixelRect hitRect(CellPos cell) {
  const PixelRect tile = tileRect(cell);
  const int left = tile.left - kHitMarginLeft;
  const int top = tile.top - kHitMarginTop;
  return PixelRect{left, top, left + kColumnPitch, top + kRowPitch};
}

PixelPoint aimPoint(CellPos cell) {
  return PixelPoint{31 * cell.x - 2, 34 * cell.y + 163};
}

std::optional<CellPos> cellAtPoint(int windowX, int windowY) {
  const int offsetX = windowX - (kBoardLeft - kHitMarginLeft);
  const int offsetY = windowY - (kBoardTop - kHitMarginTop);
  if (offsetX < 0 || offsetY < 0) return std::nullopt;
  const CellPos cell{offsetX / kColumnPitch + 1, offsetY / kRowPitch + 1};
  if (!onBoard(cell)) return std::nullopt;
  return cell;
}

}  // namespace standin

// Cell layout arithmetic.
#include "geometry.h"

namespace standin {

PixelRect tileRect(CellPos cell, BoardOffset offset) {
  const int left = kBoardLeft + offset.dx + (cell.x - 1) * kColumnPitch;
  const int top = kBoardTop + offset.dy + (cell.y - 1) * kRowPitch;
  return PixelRect{left, top, left + kTileWidth, top + kTileHeight};
}

PixelRect hitRect(CellPos cell, BoardOffset offset) {
  const PixelRect tile = tileRect(cell, offset);
  const int left = tile.left - kHitMarginLeft;
  const int top = tile.top - kHitMarginTop;
  return PixelRect{left, top, left + kColumnPitch, top + kRowPitch};
}

PixelPoint aimPoint(CellPos cell, BoardOffset offset) {
  return PixelPoint{31 * cell.x - 2 + offset.dx, 34 * cell.y + 163 + offset.dy};
}

std::optional<CellPos> cellAtPoint(int windowX, int windowY, BoardOffset offset) {
  const int offsetX = windowX - (kBoardLeft + offset.dx - kHitMarginLeft);
  const int offsetY = windowY - (kBoardTop + offset.dy - kHitMarginTop);
  if (offsetX < 0 || offsetY < 0) return std::nullopt;
  const CellPos cell{offsetX / kColumnPitch + 1, offsetY / kRowPitch + 1};
  if (!onBoard(cell)) return std::nullopt;
  return cell;
}

}  // namespace standin

// Cell layout arithmetic, and how a window is laid out around a board of any shape.
#include "geometry.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

// Rows of the window laid out around a board: the text above ends at row 148.
constexpr int kTextBottom = 150;
constexpr int kToolBarTop = 152;
constexpr int kToolBarBottom = 178;
constexpr int kBoardAreaTop = 180;
constexpr int kStatusLineHeight = 24;
// Room the window frame takes on the right and at the bottom (under Wine: 3 px each), which
// the margins must clear; the left side and the title bar are measured into the client offset.
constexpr int kFrameAllowance = 3;

int roundedEdge(double origin, double pitch, int k) {
  return static_cast<int>(std::lround(origin + k * pitch));
}

// The cell k + 1 whose span [edge(k), edge(k + 1)) holds `pixel`, or -1 outside all cells.
// The rounded edges are at most a pixel off the unrounded ones, so the guess from plain
// division is right or one cell out.
template <typename Edge>
int spanIndex(int pixel, double origin, double pitch, int count, Edge edge) {
  int k = static_cast<int>(std::floor((pixel - origin) / pitch));
  k = std::clamp(k, 0, count - 1);
  if (pixel < edge(k) && k > 0) --k;
  if (pixel >= edge(k + 1) && k < count - 1) ++k;
  if (pixel < edge(k) || pixel >= edge(k + 1)) return -1;
  return k + 1;
}

}  // namespace

BoardLayout layoutFor(const BoardShape& shape) {
  if (shape == BoardShape{}) return kStandardLayout;
  BoardLayout layout;
  layout.columns = shape.columns;
  layout.rows = shape.rows;
  layout.pitchX = shape.pitchX;
  layout.pitchY = shape.pitchY;
  layout.style = shape.style;
  layout.bars = true;
  const int cellWidth = static_cast<int>(std::floor(shape.pitchX));
  const int cellHeight = static_cast<int>(std::floor(shape.pitchY));
  if (shape.style == TileStyle::Raised) {
    // Edge to edge: the narrower cells' full width. A wider cell shows a pixel of what lies
    // under its tile's right (or bottom) edge, as a real board's joints do.
    layout.tileLeft = 0;
    layout.tileTop = 0;
    layout.tileWidth = cellWidth;
    layout.tileHeight = cellHeight;
  } else {
    // The standard proportions: 26 of 31 wide, 30 of 35 high, 2 px in from the cell's edge;
    // the gap stays 2 px or more each way, room for the selection frame.
    layout.tileWidth = static_cast<int>(std::lround(shape.pitchX * kTileWidth / kColumnPitch));
    layout.tileHeight = static_cast<int>(std::lround(shape.pitchY * kTileHeight / kRowPitch));
    layout.tileWidth = std::min(layout.tileWidth, cellWidth - 2);
    layout.tileHeight = std::min(layout.tileHeight, cellHeight - 2);
    layout.tileLeft = std::max(1, static_cast<int>(std::lround(shape.pitchX * 2 / kColumnPitch)));
    layout.tileTop = std::max(1, static_cast<int>(std::lround(shape.pitchY * 2 / kRowPitch)));
  }

  const int boardWidth = roundedEdge(0, shape.pitchX, shape.columns);
  const int boardHeight = roundedEdge(0, shape.pitchY, shape.rows);
  // A margin of a cell or more: room for the ring of free cells that paths may use, and for
  // the shadows of raised tiles.
  const int margin =
      std::max(24, static_cast<int>(std::ceil(std::max(shape.pitchX, shape.pitchY))));
  layout.windowWidth = std::max(kWindowWidth, boardWidth + 2 * margin + 2 * kFrameAllowance);
  layout.windowHeight = std::max(kWindowHeight, kBoardAreaTop + boardHeight + 2 * margin +
                                                    kStatusLineHeight + kFrameAllowance);
  layout.left = (layout.windowWidth - boardWidth) / 2;
  const int areaBottom = layout.windowHeight - kFrameAllowance - kStatusLineHeight;
  layout.top = kBoardAreaTop + (areaBottom - kBoardAreaTop - boardHeight) / 2;
  return layout;
}

BoardLayout movedBy(const BoardLayout& layout, BoardOffset offset) {
  BoardLayout moved = layout;
  moved.left += offset.dx;
  moved.top += offset.dy;
  return moved;
}

int cellEdgeX(const BoardLayout& layout, int k) {
  return roundedEdge(layout.left, layout.pitchX, k);
}

int cellEdgeY(const BoardLayout& layout, int k) {
  return roundedEdge(layout.top, layout.pitchY, k);
}

PixelRect hitArea(const BoardLayout& layout, CellPos cell) {
  return PixelRect{cellEdgeX(layout, cell.x - 1), cellEdgeY(layout, cell.y - 1),
                   cellEdgeX(layout, cell.x), cellEdgeY(layout, cell.y)};
}

PixelRect pictureArea(const BoardLayout& layout, CellPos cell) {
  const int left = cellEdgeX(layout, cell.x - 1) + layout.tileLeft;
  const int top = cellEdgeY(layout, cell.y - 1) + layout.tileTop;
  return PixelRect{left, top, left + layout.tileWidth, top + layout.tileHeight};
}

std::optional<CellPos> cellUnder(const BoardLayout& layout, int windowX, int windowY) {
  const int x = spanIndex(windowX, layout.left, layout.pitchX, layout.columns,
                          [&](int k) { return cellEdgeX(layout, k); });
  const int y = spanIndex(windowY, layout.top, layout.pitchY, layout.rows,
                          [&](int k) { return cellEdgeY(layout, k); });
  if (x < 0 || y < 0) return std::nullopt;
  return CellPos{x, y};
}

PixelPoint tileCentre(const BoardLayout& layout, CellPos cell) {
  const PixelRect tile = pictureArea(layout, cell);
  return PixelPoint{(tile.left + tile.right) / 2, (tile.top + tile.bottom) / 2};
}

PixelRect backgroundArea(const BoardLayout& layout) {
  if (!layout.bars) return PixelRect{0, kTextBottom, layout.windowWidth, layout.windowHeight};
  return PixelRect{0, kBoardAreaTop, layout.windowWidth, statusLineRect(layout).top};
}

PixelRect toolBarRect(const BoardLayout& layout) {
  return PixelRect{0, kToolBarTop, layout.windowWidth, kToolBarBottom};
}

PixelRect statusLineRect(const BoardLayout& layout) {
  const int bottom = layout.windowHeight - kFrameAllowance;
  return PixelRect{0, bottom - kStatusLineHeight, layout.windowWidth, bottom};
}

PixelRect tileRect(CellPos cell, BoardOffset offset) {
  return pictureArea(movedBy(kStandardLayout, offset), cell);
}

PixelRect hitRect(CellPos cell, BoardOffset offset) {
  return hitArea(movedBy(kStandardLayout, offset), cell);
}

PixelPoint aimPoint(CellPos cell, BoardOffset offset) {
  return PixelPoint{31 * cell.x - 2 + offset.dx, 34 * cell.y + 163 + offset.dy};
}

std::optional<CellPos> cellAtPoint(int windowX, int windowY, BoardOffset offset) {
  return cellUnder(movedBy(kStandardLayout, offset), windowX, windowY);
}

}  // namespace standin

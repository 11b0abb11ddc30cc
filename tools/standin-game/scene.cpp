// Window picture composition. Everything above the board stays above window row 180, so
// text never reaches a tile's picture area.
#include "scene.h"

#include <algorithm>

#include "pixel_font.h"
#include "tile_art.h"

namespace standin {
namespace {

constexpr Rgb kTitleColour = rgb(250, 240, 200);
constexpr Rgb kStatusColour = rgb(200, 225, 210);
constexpr Rgb kClearedColour = rgb(255, 215, 90);

// A 2 px frame filling the space between `outer` and `inner`.
void drawFrame(Canvas& canvas, const PixelRect& outer, const PixelRect& inner) {
  canvas.fillRect(PixelRect{outer.left, outer.top, outer.right, inner.top}, kSelectionMark);
  canvas.fillRect(PixelRect{outer.left, inner.bottom, outer.right, outer.bottom}, kSelectionMark);
  canvas.fillRect(PixelRect{outer.left, inner.top, inner.left, inner.bottom}, kSelectionMark);
  canvas.fillRect(PixelRect{inner.right, inner.top, outer.right, inner.bottom}, kSelectionMark);
}

void drawSelectionMark(Canvas& canvas, const PixelRect& tile, SelectMark mark) {
  if (mark == SelectMark::Inside) {
    drawFrame(canvas, tile,
              PixelRect{tile.left + 2, tile.top + 2, tile.right - 2, tile.bottom - 2});
  } else {
    drawFrame(canvas, PixelRect{tile.left - 2, tile.top - 2, tile.right + 2, tile.bottom + 2},
              tile);
  }
}

void darken(Canvas& canvas, const PixelRect& rect) {
  for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, canvas.height()); ++y) {
    for (int x = std::max(rect.left, 0); x < std::min(rect.right, canvas.width()); ++x) {
      canvas.setPixel(x, y, darkened(canvas.pixel(x, y)));
    }
  }
}

}  // namespace

void drawScene(Canvas& canvas, const GameSession& game, const SceneText& text) {
  canvas.fill(kBoardBackground);

  drawText(canvas, 20, 48, 4, "VELLOMARK", kTitleColour);
  drawText(canvas, 20, 90, 2, text.detail, kStatusColour);
  drawText(canvas, 20, 112, 2,
           text.aroundBoard ? "PATHS MAY RUN AROUND THE BOARD" : "PATHS STAY ON THE BOARD",
           kStatusColour);
  drawText(canvas, 20, 134, 2, "TILES LEFT " + std::to_string(game.board().tileCount()),
           kStatusColour);
  if (game.cleared()) drawText(canvas, 410, 62, 8, "CLEARED", kClearedColour);

  const BoardOffset offset = game.quirks().boardOffset;
  for (int i = 0; i < kCellCount; ++i) {
    const CellPos cell = cellAtIndex(i);
    const int type = game.board().at(cell);
    if (type == 0) continue;
    const PixelRect rect = tileRect(cell, offset);
    drawTile(canvas, rect.left, rect.top, type);
  }
  for (const VanishingTile& tile : game.vanishing()) {
    const PixelRect rect = tileRect(tile.cell, offset);
    drawTile(canvas, rect.left, rect.top, tile.type);
    darken(canvas, rect);
  }
  if (game.selection()) {
    drawSelectionMark(canvas, tileRect(*game.selection(), offset), game.quirks().selectMark);
  }
}

}  // namespace standin

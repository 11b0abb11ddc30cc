// Window picture composition. Everything above the board stays above window row 180, so
// text never reaches a tile's picture area.
#include "scene.h"

#include "pixel_font.h"
#include "tile_art.h"

namespace standin {
namespace {

constexpr Rgb kTitleColour = rgb(250, 240, 200);
constexpr Rgb kStatusColour = rgb(200, 225, 210);
constexpr Rgb kClearedColour = rgb(255, 215, 90);

void drawSelectionMark(Canvas& canvas, CellPos cell) {
  const PixelRect tile = tileRect(cell);
  const PixelRect outer{tile.left - 2, tile.top - 2, tile.right + 2, tile.bottom + 2};
  canvas.fillRect(PixelRect{outer.left, outer.top, outer.right, tile.top}, kSelectionMark);
  canvas.fillRect(PixelRect{outer.left, tile.bottom, outer.right, outer.bottom}, kSelectionMark);
  canvas.fillRect(PixelRect{outer.left, tile.top, tile.left, tile.bottom}, kSelectionMark);
  canvas.fillRect(PixelRect{tile.right, tile.top, outer.right, tile.bottom}, kSelectionMark);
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

  for (int i = 0; i < kCellCount; ++i) {
    const CellPos cell = cellAtIndex(i);
    const int type = game.board().at(cell);
    if (type == 0) continue;
    const PixelRect rect = tileRect(cell);
    drawTile(canvas, rect.left, rect.top, type);
  }
  if (game.selection()) drawSelectionMark(canvas, *game.selection());
}

}  // namespace standin

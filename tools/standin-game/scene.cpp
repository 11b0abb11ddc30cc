// Window picture composition. Everything above the board stays above window row 150, so
// text never reaches a tile's picture area; larger windows add a tool bar under the text and a
// status line at the bottom, both clear of the board area.
#include "scene.h"

#include <algorithm>

#include "pixel_font.h"
#include "tile_art.h"

namespace standin {
namespace {

constexpr Rgb kTitleColour = rgb(250, 240, 200);
constexpr Rgb kStatusColour = rgb(200, 225, 210);
constexpr Rgb kClearedColour = rgb(255, 215, 90);
constexpr Rgb kBarColour = rgb(212, 208, 200);
constexpr Rgb kBarLight = rgb(250, 250, 246);
constexpr Rgb kBarDark = rgb(128, 124, 116);
constexpr Rgb kBarText = rgb(20, 20, 24);
constexpr Rgb kStatusLineColour = rgb(28, 30, 36);

// A 2 px frame filling the space between `outer` and `inner`.
void drawFrame(Canvas& canvas, const PixelRect& outer, const PixelRect& inner) {
  canvas.fillRect(PixelRect{outer.left, outer.top, outer.right, inner.top}, kSelectionMark);
  canvas.fillRect(PixelRect{outer.left, inner.bottom, outer.right, outer.bottom}, kSelectionMark);
  canvas.fillRect(PixelRect{outer.left, inner.top, inner.left, inner.bottom}, kSelectionMark);
  canvas.fillRect(PixelRect{inner.right, inner.top, outer.right, inner.bottom}, kSelectionMark);
}

void drawSelectionMark(Canvas& canvas, const PixelRect& tile, SelectMark mark, TileStyle style) {
  if (style == TileStyle::Raised) {
    const PixelRect face = raisedFace(tile);
    drawFrame(canvas, face,
              PixelRect{face.left + 2, face.top + 2, face.right - 2, face.bottom - 2});
  } else if (mark == SelectMark::Inside) {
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

// A tool bar of buttons that do nothing, and a status line: what a real game's window has
// around its board, and what a reader must not take for part of it.
void drawBars(Canvas& canvas, const BoardLayout& layout, int tilesLeft) {
  const PixelRect bar = toolBarRect(layout);
  canvas.fillRect(bar, kBarColour);
  int left = 8;
  for (const char* label : {"NEW GAME", "HINT", "SHUFFLE", "UNDO", "OPTIONS"}) {
    const int width = textWidth(label, 1) + 16;
    const PixelRect button{left, bar.top + 3, left + width, bar.bottom - 3};
    canvas.fillRect(button, kBarColour);
    canvas.fillRect(PixelRect{button.left, button.top, button.right, button.top + 1}, kBarLight);
    canvas.fillRect(PixelRect{button.left, button.top, button.left + 1, button.bottom}, kBarLight);
    canvas.fillRect(PixelRect{button.left, button.bottom - 1, button.right, button.bottom},
                    kBarDark);
    canvas.fillRect(PixelRect{button.right - 1, button.top, button.right, button.bottom}, kBarDark);
    drawText(canvas, left + 8, bar.top + 9, 1, label, kBarText);
    left += width + 6;
  }
  const PixelRect status = statusLineRect(layout);
  canvas.fillRect(status, kStatusLineColour);
  drawText(canvas, 10, status.top + 5, 2, "TILES " + std::to_string(tilesLeft), kStatusColour);
  drawText(canvas, 220, status.top + 5, 2, "TIME 00:00", kStatusColour);
}

}  // namespace

void drawScene(Canvas& canvas, const GameSession& game, const SceneText& text,
               const SceneLook& look) {
  const BoardLayout& layout = game.layout();
  canvas.fill(kBoardBackground);
  drawBackground(canvas, backgroundArea(layout), look.background);

  drawText(canvas, 20, 48, 4, text.heading, kTitleColour);
  drawText(canvas, 20, 90, 2, text.detail, kStatusColour);
  drawText(canvas, 20, 112, 2,
           text.aroundBoard ? "PATHS MAY RUN AROUND THE BOARD" : "PATHS STAY ON THE BOARD",
           kStatusColour);
  drawText(canvas, 20, 134, 2, "TILES LEFT " + std::to_string(game.board().tileCount()),
           kStatusColour);
  if (game.cleared()) drawText(canvas, 410, 62, 8, "CLEARED", kClearedColour);
  if (layout.bars) drawBars(canvas, layout, game.board().tileCount());

  const Board& board = game.board();
  auto artFor = [&](int type) {
    return TileArt{layout.style == TileStyle::Raised, look.blankTile && type == kBlankTileType};
  };
  for (int i = 0; i < board.cellCount(); ++i) {
    const CellPos cell = board.cellAt(i);
    const int type = board.at(cell);
    if (type != 0) drawTile(canvas, pictureArea(layout, cell), type, artFor(type));
  }
  for (const VanishingTile& tile : game.vanishing()) {
    const PixelRect rect = pictureArea(layout, tile.cell);
    drawTile(canvas, rect, tile.type, artFor(tile.type));
    darken(canvas, rect);
  }
  // Shadows go over the tiles drawn so far, so that each falls on its neighbours.
  if (layout.style == TileStyle::Raised) {
    for (int i = 0; i < board.cellCount(); ++i) {
      if (!board.isEmpty(board.cellAt(i)))
        drawTileShadow(canvas, pictureArea(layout, board.cellAt(i)));
    }
  }
  if (game.selection()) {
    drawSelectionMark(canvas, pictureArea(layout, *game.selection()), game.quirks().selectMark,
                      layout.style);
  }
}

}  // namespace standin

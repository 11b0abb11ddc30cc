// Tile pictures on other boards: every type its own picture at every size and style, equal
// tiles drawn alike wherever the rounded cell edges put them, and the blank tile drawn as a
// tile, never as an empty cell, on every background.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scene.h"
#include "tile_art.h"

namespace standin {
namespace {

class NullLog : public EventLog {
 public:
  void line(const std::string&) override {}
};

std::vector<Rgb> pixelsOf(const Canvas& canvas, const PixelRect& area) {
  std::vector<Rgb> pixels;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) pixels.push_back(canvas.pixel(x, y));
  }
  return pixels;
}

int differingPixels(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
  int count = 0;
  for (size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
  return count;
}

// At the smallest pitch each of the 99 pictures differs from every other in at least a tenth
// of its pixels, flat and raised alike.
TEST(BoardLook, TypesStayDistinctAtTheSmallestPitch) {
  for (const TileStyle style : {TileStyle::Flat, TileStyle::Raised}) {
    const BoardLayout layout = layoutFor({10, 10, 16, 16, style});
    const PixelRect area{0, 0, layout.tileWidth, layout.tileHeight};
    std::vector<std::vector<Rgb>> pictures;
    for (int type = 1; type <= kMaxTileType; ++type) {
      Canvas canvas(layout.tileWidth, layout.tileHeight, 0);
      drawTile(canvas, area, type, TileArt{style == TileStyle::Raised, false});
      pictures.push_back(pixelsOf(canvas, area));
    }
    const int least = layout.tileWidth * layout.tileHeight / 10;
    for (int a = 0; a < kMaxTileType; ++a) {
      for (int b = a + 1; b < kMaxTileType; ++b) {
        ASSERT_GE(differingPixels(pictures[a], pictures[b]), least)
            << "types " << a + 1 << " and " << b + 1
            << (style == TileStyle::Raised ? " raised" : "");
      }
    }
  }
}

// Cells at a fractional pitch are 37 or 38 px wide, but every tile of a type shows the same
// picture; raised tiles too, away from the edges their neighbours' shadows fall on.
TEST(BoardLook, EqualTilesLookAlikeAtAFractionalPitch) {
  NullLog log;
  for (const TileStyle style : {TileStyle::Flat, TileStyle::Raised}) {
    const BoardLayout layout = layoutFor({18, 8, 37.5, 41.25, style});
    Board board(18, 8);
    for (int i = 0; i < board.cellCount(); ++i) board.set(board.cellAt(i), i % 2 + 1);
    Canvas canvas(layout.windowWidth, layout.windowHeight, 0);
    drawScene(canvas, GameSession(board, PathArea::InsideOnly, log, {}, layout), {});
    // The shadows reach a few pixels onto a raised tile's left and top edges.
    const int shaded = style == TileStyle::Raised ? 4 : 0;
    auto inner = [&](CellPos cell) {
      const PixelRect p = pictureArea(layout, cell);
      return PixelRect{p.left + shaded, p.top + shaded, p.right, p.bottom};
    };
    const std::vector<Rgb> first = pixelsOf(canvas, inner({1, 1}));
    for (int i = 0; i < board.cellCount(); ++i) {
      const CellPos cell = board.cellAt(i);
      if (board.at(cell) != 1) continue;
      ASSERT_EQ(pixelsOf(canvas, inner(cell)), first) << cell.x << "," << cell.y;
    }
    EXPECT_NE(pixelsOf(canvas, inner({2, 1})), first);
  }
}

// The blank tile is one picture for all tiles of its type, unlike the type's usual picture,
// and far from the empty cell it would be mistaken for: on every background, in both styles,
// most of its picture differs from what the empty cell shows.
TEST(BoardLook, BlankTileIsDrawnAsATile) {
  NullLog log;
  for (const Background background :
       {Background::Plain, Background::Gradient, Background::Texture, Background::Photo}) {
    for (const TileStyle style : {TileStyle::Flat, TileStyle::Raised}) {
      const BoardLayout layout = layoutFor({8, 6, 40, 46, style});
      Board board(8, 6);
      board.set({2, 2}, kBlankTileType);
      board.set({6, 5}, kBlankTileType);
      board.set({4, 3}, 2);
      const Board emptied = Board(8, 6);
      Canvas withBlank(layout.windowWidth, layout.windowHeight, 0);
      Canvas withUsual(layout.windowWidth, layout.windowHeight, 0);
      Canvas empty(layout.windowWidth, layout.windowHeight, 0);
      const GameSession game(board, PathArea::InsideOnly, log, {}, layout);
      drawScene(withBlank, game, {}, SceneLook{background, true});
      drawScene(withUsual, game, {}, SceneLook{background, false});
      drawScene(empty, GameSession(emptied, PathArea::InsideOnly, log, {}, layout), {},
                SceneLook{background, true});
      // A raised tile's corners beside its face show what lies behind it.
      auto drawn = [&](CellPos cell) {
        const PixelRect area = pictureArea(layout, cell);
        return style == TileStyle::Raised ? raisedFace(area) : area;
      };
      const PixelRect a = drawn({2, 2});
      const std::vector<Rgb> blank = pixelsOf(withBlank, a);
      const int size = static_cast<int>(blank.size());
      EXPECT_EQ(pixelsOf(withBlank, drawn({6, 5})), blank);
      EXPECT_GT(differingPixels(blank, pixelsOf(empty, a)), size * 3 / 4);
      EXPECT_GT(differingPixels(blank, pixelsOf(withUsual, a)), size / 4);
      // Other types are drawn as usual.
      const PixelRect other = pictureArea(layout, {4, 3});
      EXPECT_EQ(differingPixels(pixelsOf(withBlank, other), pixelsOf(withUsual, other)), 0)
          << static_cast<int>(background) << " " << static_cast<int>(style);
    }
  }
}

// Behind the tiles, every background but the plain one varies from cell to cell, so that an
// empty cell is no flat area; the plain one is the board colour everywhere.
TEST(BoardLook, BackgroundsFillTheBoardArea) {
  NullLog log;
  const BoardLayout layout = layoutFor({14, 6, 48, 60, TileStyle::Raised});
  const Board empty(14, 6);
  for (const Background background :
       {Background::Plain, Background::Gradient, Background::Texture, Background::Photo}) {
    Canvas canvas(layout.windowWidth, layout.windowHeight, 0);
    drawScene(canvas, GameSession(empty, PathArea::InsideOnly, log, {}, layout), {},
              SceneLook{background, false});
    int distinct = 0;
    std::vector<Rgb> seen;
    for (int i = 0; i < empty.cellCount(); ++i) {
      const std::vector<Rgb> cell = pixelsOf(canvas, pictureArea(layout, empty.cellAt(i)));
      if (std::find(seen.begin(), seen.end(), cell[0]) == seen.end()) seen.push_back(cell[0]);
      for (Rgb colour : cell) distinct += colour != cell[0];
    }
    if (background == Background::Plain) {
      EXPECT_EQ(distinct, 0);
      EXPECT_EQ(seen, std::vector<Rgb>{kBoardBackground});
    } else {
      EXPECT_GT(distinct, 1000) << static_cast<int>(background);
      EXPECT_GT(seen.size(), 10u) << static_cast<int>(background);
    }
  }
}

}  // namespace
}  // namespace standin

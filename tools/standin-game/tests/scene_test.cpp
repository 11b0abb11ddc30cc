// The window picture as a pixel-reading player sees it: 26 x 30 cuts at the cell areas,
// turned into 24-bit BMP images and compared byte for byte, with a plain cut (compressing
// to under 80 bytes) taken for an empty cell.
#include "scene.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "board_generator.h"
#include "board_picture.h"
#include "pixel_font.h"
#include "tile_art.h"

namespace standin {
namespace {

using Bytes = std::vector<std::uint8_t>;

class NullLog : public EventLog {
 public:
  void line(const std::string&) override {}
};

void put32(Bytes& bytes, size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The 2454-byte BMP file image of the cell's 26 x 30 area: bottom row first, blue, green,
// red per pixel, two zero bytes closing each row.
Bytes cutCell(const Canvas& canvas, CellPos cell) {
  const PixelRect area = tileRect(cell);
  Bytes bmp(54 + 30 * 80, 0);
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(bmp, 2, static_cast<std::uint32_t>(bmp.size()));
  put32(bmp, 10, 54);
  put32(bmp, 14, 40);
  put32(bmp, 18, 26);
  put32(bmp, 22, 30);
  bmp[26] = 1;
  bmp[28] = 24;
  for (int row = 0; row < 30; ++row) {
    const int y = area.top + 29 - row;
    for (int column = 0; column < 26; ++column) {
      const Rgb colour = canvas.pixel(area.left + column, y);
      const size_t at = 54 + row * 80 + column * 3;
      bmp[at] = static_cast<std::uint8_t>(colour);
      bmp[at + 1] = static_cast<std::uint8_t>(colour >> 8);
      bmp[at + 2] = static_cast<std::uint8_t>(colour >> 16);
    }
  }
  return bmp;
}

// Length of the zlib stream at the default level, plus the 8-byte length header the
// reader puts in front of it.
size_t compressedSize(const Bytes& data) {
  uLongf size = compressBound(data.size());
  Bytes out(size);
  EXPECT_EQ(compress2(out.data(), &size, data.data(), data.size(), Z_DEFAULT_COMPRESSION), Z_OK);
  return size + 8;
}

Canvas sceneOf(const GameSession& game) {
  Canvas canvas(kWindowWidth, kWindowHeight, 0);
  drawScene(canvas, game, SceneText{"SEED 1  TYPES 30  PAIRS 104", false});
  return canvas;
}

// Every type 1..99 once, then 1..99 again, then 1..11: every picture appears at least twice.
Board allTypesBoard() {
  Board board;
  for (int i = 0; i < kCellCount; ++i) board.set(cellAtIndex(i), i % kMaxTileType + 1);
  return board;
}

TEST(Scene, EveryTypeHasItsOwnBusyPictureAndEqualTilesCutEqual) {
  NullLog log;
  const Board board = allTypesBoard();
  const GameSession game(board, PathArea::InsideOnly, log);
  const Canvas canvas = sceneOf(game);

  std::vector<Bytes> pictureOfType(kMaxTileType + 1);
  for (int i = 0; i < kCellCount; ++i) {
    const CellPos cell = cellAtIndex(i);
    const Bytes cut = cutCell(canvas, cell);
    const int type = board.at(cell);
    EXPECT_GT(compressedSize(cut), 200u) << "type " << type;
    if (pictureOfType[type].empty()) {
      for (int other = 1; other < type; ++other) {
        EXPECT_NE(cut, pictureOfType[other]) << "types " << other << " and " << type;
      }
      pictureOfType[type] = cut;
    } else {
      EXPECT_EQ(cut, pictureOfType[type]) << "type " << type << " at " << cell.x << "," << cell.y;
    }
  }
  for (int type = 1; type <= kMaxTileType; ++type) {
    EXPECT_FALSE(pictureOfType[type].empty()) << "type " << type;
  }
}

TEST(Scene, EmptyCellsCutPlainInTheBoardColour) {
  NullLog log;
  const std::optional<Board> board = generateBoard({5, 30, 60});
  ASSERT_TRUE(board);
  const GameSession game(*board, PathArea::InsideOnly, log);
  const Canvas canvas = sceneOf(game);
  int emptyCells = 0;
  for (int i = 0; i < kCellCount; ++i) {
    const CellPos cell = cellAtIndex(i);
    if (!board->isEmpty(cell)) continue;
    ++emptyCells;
    const PixelRect area = tileRect(cell);
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        ASSERT_EQ(canvas.pixel(x, y), kBoardBackground) << x << "," << y;
      }
    }
    EXPECT_LT(compressedSize(cutCell(canvas, cell)), 80u);
  }
  EXPECT_EQ(emptyCells, kCellCount - 120);
}

TEST(Scene, SelectionShowsOnlyOutsideThePictureAreas) {
  NullLog log;
  const Board board = allTypesBoard();
  GameSession game(board, PathArea::InsideOnly, log);
  const Canvas before = sceneOf(game);
  for (CellPos selected : {CellPos{1, 1}, CellPos{10, 6}, CellPos{19, 11}}) {
    GameSession selecting(board, PathArea::InsideOnly, log);
    const PixelPoint aim = aimPoint(selected);
    selecting.click(aim.x, aim.y, aim.x, aim.y);
    ASSERT_EQ(selecting.selection(), selected);
    const Canvas after = sceneOf(selecting);
    for (int i = 0; i < kCellCount; ++i) {
      ASSERT_EQ(cutCell(after, cellAtIndex(i)), cutCell(before, cellAtIndex(i)));
    }
    const PixelRect tile = tileRect(selected);
    EXPECT_EQ(after.pixel(tile.left - 1, tile.top - 1), kSelectionMark);
    EXPECT_EQ(after.pixel(tile.right, tile.bottom), kSelectionMark);
    EXPECT_EQ(before.pixel(tile.left - 1, tile.top - 1), kBoardBackground);
  }
}

// "CLEARED" shows only on a board with no tiles left, above the board.
TEST(Scene, ClearedBoardSaysSo) {
  NullLog log;
  const GameSession cleared(Board{}, PathArea::InsideOnly, log);
  const GameSession playing(testing::drawBoard({"AA"}), PathArea::InsideOnly, log);
  const Canvas clearedScene = sceneOf(cleared);
  const Canvas playingScene = sceneOf(playing);
  int clearedTextPixels = 0;
  for (int y = 0; y < 180; ++y) {
    for (int x = 400; x < kWindowWidth; ++x) {
      if (clearedScene.pixel(x, y) != playingScene.pixel(x, y)) ++clearedTextPixels;
    }
  }
  EXPECT_GT(clearedTextPixels, 1000);
  for (int i = 0; i < kCellCount; ++i) {
    EXPECT_LT(compressedSize(cutCell(clearedScene, cellAtIndex(i))), 80u);
  }
}

// The colours of an area of the canvas, row by row.
std::vector<Rgb> pixelsOf(const Canvas& canvas, const PixelRect& area) {
  std::vector<Rgb> pixels;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) pixels.push_back(canvas.pixel(x, y));
  }
  return pixels;
}

std::vector<Rgb> darkenedAll(std::vector<Rgb> pixels) {
  for (Rgb& colour : pixels) colour = darkened(colour);
  return pixels;
}

bool samePicture(const Canvas& a, const Canvas& b) {
  return std::equal(a.data(), a.data() + a.width() * a.height(), b.data());
}

// Clicks the cell's aim point, in a window at the screen's origin.
void clickCell(GameSession& game, CellPos cell) {
  const PixelPoint aim = aimPoint(cell, game.quirks().boardOffset);
  game.click(aim.x, aim.y, aim.x, aim.y);
}

TEST(Scene, VanishingPairShowsDarkenedUntilItsTimeIsUp) {
  NullLog log;
  Quirks quirks;
  quirks.vanishMs = 500;
  GameSession game(testing::drawBoard({"ABBA"}), PathArea::InsideOnly, log, quirks);
  const Canvas before = sceneOf(game);
  game.advance(1000);
  clickCell(game, {2, 1});
  clickCell(game, {3, 1});
  ASSERT_TRUE(game.board().isEmpty({2, 1}));

  for (Millis now : {1000, 1499}) {
    game.advance(now);
    const Canvas during = sceneOf(game);
    for (CellPos cell : {CellPos{2, 1}, CellPos{3, 1}}) {
      const PixelRect area = tileRect(cell);
      EXPECT_EQ(pixelsOf(during, area), darkenedAll(pixelsOf(before, area))) << now;
      EXPECT_NE(pixelsOf(during, area), pixelsOf(before, area)) << now;
    }
    EXPECT_EQ(cutCell(during, {1, 1}), cutCell(before, {1, 1}));
    EXPECT_EQ(during.pixel(tileRect({2, 1}).left - 1, 200), kBoardBackground);
  }

  game.advance(1500);
  const Canvas after = sceneOf(game);
  for (CellPos cell : {CellPos{2, 1}, CellPos{3, 1}}) {
    EXPECT_LT(compressedSize(cutCell(after, cell)), 80u);
    EXPECT_EQ(after.pixel(tileRect(cell).left + 13, tileRect(cell).top + 15), kBoardBackground);
  }
}

TEST(Scene, SelectedTileIsMarkedInsideItsPictureOnRequest) {
  NullLog log;
  const Board board = allTypesBoard();
  // (10,6) holds type 6, like (6,1).
  const CellPos selected{10, 6};
  const CellPos sameType{6, 1};
  ASSERT_EQ(board.at(selected), board.at(sameType));
  for (SelectMark mark : {SelectMark::Gap, SelectMark::Inside}) {
    Quirks quirks;
    quirks.selectMark = mark;
    GameSession game(board, PathArea::InsideOnly, log, quirks);
    const Canvas unselected = sceneOf(game);
    clickCell(game, selected);
    ASSERT_EQ(game.selection(), selected);
    const Canvas scene = sceneOf(game);
    const PixelRect tile = tileRect(selected);
    const bool inside = mark == SelectMark::Inside;
    EXPECT_EQ(cutCell(scene, selected) != cutCell(scene, sameType), inside);
    EXPECT_EQ(scene.pixel(tile.left, tile.top) == kSelectionMark, inside);
    EXPECT_EQ(scene.pixel(tile.right - 2, tile.bottom - 2) == kSelectionMark, inside);
    // The gap around the picture is marked only by the gap mark.
    EXPECT_EQ(scene.pixel(tile.left - 1, tile.top - 1) == kSelectionMark, !inside);
    EXPECT_EQ(scene.pixel(tile.right + 1, tile.bottom) == kSelectionMark, !inside);
    for (int i = 0; i < kCellCount; ++i) {
      if (cellAtIndex(i) == selected) continue;
      ASSERT_EQ(cutCell(scene, cellAtIndex(i)), cutCell(unselected, cellAtIndex(i)));
    }
    // Once the selection is cleared the picture is as it was.
    clickCell(game, selected);
    ASSERT_FALSE(game.selection());
    EXPECT_TRUE(samePicture(sceneOf(game), unselected));
  }
}

// The board drawn away from its standard place: every picture whole at the moved place, the
// selection frame around it there, and everything below the text that is not a cell's hit
// area in the flat board colour, so an empty cell cuts plain wherever the board is.
TEST(Scene, MovedBoardIsDrawnWholeOnAPlainGround) {
  NullLog log;
  const Board full = allTypesBoard();
  const Canvas standard = sceneOf(GameSession(full, PathArea::InsideOnly, log));
  const std::optional<Board> sparse = generateBoard({5, 30, 60});
  ASSERT_TRUE(sparse);
  const BoardOffset offsets[] = {{kMinBoardDx, kMinBoardDy},
                                 {kMaxBoardDx, kMaxBoardDy},
                                 {kMinBoardDx, kMaxBoardDy},
                                 {kMaxBoardDx, kMinBoardDy},
                                 {9, 7}};
  for (const BoardOffset offset : offsets) {
    Quirks quirks;
    quirks.boardOffset = offset;
    GameSession game(full, PathArea::InsideOnly, log, quirks);
    for (CellPos corner : {CellPos{1, 1}, CellPos{kColumns, kRows}}) {
      clickCell(game, corner);
      ASSERT_EQ(game.selection(), corner);
      const Canvas moved = sceneOf(game);
      for (int i = 0; i < kCellCount; ++i) {
        const PixelRect area = tileRect(cellAtIndex(i), offset);
        ASSERT_GE(area.left, 0);
        ASSERT_GE(area.top, 0);
        ASSERT_LE(area.right, kWindowWidth);
        ASSERT_LE(area.bottom, kWindowHeight);
        ASSERT_EQ(pixelsOf(moved, area), pixelsOf(standard, tileRect(cellAtIndex(i))))
            << offset.dx << "," << offset.dy << " cell " << i;
      }
      const PixelRect frame = hitRect(corner, offset);  // the frame lies just inside it
      for (PixelPoint p :
           {PixelPoint{frame.left, frame.top}, PixelPoint{frame.left + 29, frame.top + 33},
            PixelPoint{frame.left + 1, frame.top + 15}}) {
        EXPECT_EQ(moved.pixel(p.x, p.y), kSelectionMark) << offset.dx << "," << offset.dy;
      }
      clickCell(game, corner);
    }

    const Canvas ground = sceneOf(GameSession(*sparse, PathArea::InsideOnly, log, quirks));
    for (int y = 150; y < kWindowHeight; ++y) {
      for (int x = 0; x < kWindowWidth; ++x) {
        const std::optional<CellPos> cell = cellAtPoint(x, y, offset);
        if (cell && !sparse->isEmpty(*cell) && tileRect(*cell, offset).contains(x, y)) continue;
        ASSERT_EQ(ground.pixel(x, y), kBoardBackground)
            << offset.dx << "," << offset.dy << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace standin

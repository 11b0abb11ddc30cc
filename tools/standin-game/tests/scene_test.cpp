// The window picture as a pixel-reading player sees it: 26 x 30 cuts at the cell areas,
// turned into 24-bit BMP images and compared byte for byte, with a plain cut (compressing
// to under 80 bytes) taken for an empty cell.
#include "scene.h"

#include <gtest/gtest.h>
#include <zlib.h>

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

}  // namespace
}  // namespace standin

// Fuzzes the general board reader: findBoard on pictures drawn from the input or loaded from it
// as they are, readBoardAt and judge at what it found and at layouts the input makes up, and
// checks what they promise: a board found lies inside the picture with a size and pitch in
// range; every read is within its own numbers; nothing crashes or leaks.
//
// Input: byte 0 holds the flags, the rest the picture. With bit 0 set the rest is loaded as a BMP
// file image as it is. Otherwise a board is painted: byte 1 its columns and byte 2 its rows
// (4 to 11), byte 3 the pitch (16 to 39 px, a quarter pixel more or less by bits 1 and 2), byte 4
// the tile style (bit 0), the background (bits 1-2), close faces (bit 3), one picture per type
// (bit 4), a marked tile (bits 5-6), a covering window (bit 7); bytes 5 and 6 move the board, and
// every further byte is one cell's type (0 empty), cycling. Pictures stay small (at most 256 x 256)
// so that many run each second. Bit 3 of byte 0 makes the picture 32-bit. The layout read at when
// no board is found comes from the input too: any numbers, sensible or not.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "board/board_finder.h"
#include "board/face_reading.h"
#include "support/painted_board.h"

namespace {

using namespace autoplayer;

void check(bool condition) {
  if (!condition) std::abort();
}

std::uint8_t byteAt(const std::uint8_t* data, std::size_t size, std::size_t i) {
  return i < size ? data[i] : std::uint8_t{0};
}

void paint(BitmapImage& picture, const std::uint8_t* data, std::size_t size) {
  testing::PaintedBoard board;
  const double pitch = 16 + byteAt(data, size, 3) % 24 + ((data[0] >> 1) & 3) * 0.25 - 0.25;
  board.pitchX = pitch;
  board.pitchY = pitch + (byteAt(data, size, 3) >> 5);
  board.columns =
      std::clamp(4 + byteAt(data, size, 1) % 8, 4, static_cast<int>(220 / board.pitchX));
  board.rows = std::clamp(4 + byteAt(data, size, 2) % 8, 4, static_cast<int>(220 / board.pitchY));
  const std::uint8_t look = byteAt(data, size, 4);
  board.style = look & 1 ? testing::TileStyle::kFlat : testing::TileStyle::kRaised;
  board.gap = look & 1 ? 3 : 0;
  board.faces = look & 8 ? testing::TileFaces::kClose : testing::TileFaces::kDistinct;
  board.resampled = !(look & 16);
  board.left = byteAt(data, size, 5) % 40 - 8;
  board.top = byteAt(data, size, 6) % 40 - 8;
  const std::size_t cellsFrom = 7;
  for (int i = 0; i < board.columns * board.rows; ++i)
    board.types.push_back(
        size > cellsFrom ? data[cellsFrom + static_cast<std::size_t>(i) % (size - cellsFrom)] % 9
                         : 1 + i / 2 % 8);
  const int marked = (look >> 5) & 3;
  if (marked) {
    board.marked = {1 + marked, 2};
    board.mark = static_cast<testing::TileMark>(marked);
  }
  testing::PaintedScene scene;
  scene.width = std::min(256, static_cast<int>(board.left + board.columns * board.pitchX) + 20);
  scene.height = std::min(256, static_cast<int>(board.top + board.rows * board.pitchY) + 20);
  scene.depth = data[0] & 8 ? 32 : 24;
  scene.background = static_cast<testing::Background>((look >> 1) & 3);
  scene.windowDressing = false;
  scene.coveredBoard = (look & 128) != 0;
  scene.boards.push_back(std::move(board));
  testing::paintScene(picture, scene);
}

// A read keeps to its own numbers, whatever the picture.
void checkRead(const BoardReading& read, const BitmapImage& picture, const BoardLayout& layout) {
  check(std::isfinite(read.margin()));
  for (int r = 0; r <= read.rows() + 1; ++r)
    for (int c = 0; c <= read.columns() + 1; ++c) {
      const CellReading& cell = read.at({c, r});
      const bool on = c >= 1 && r >= 1 && c <= read.columns() && r <= read.rows();
      if (!on) check(cell.kind == CellReading::Kind::kEmpty);
      if (cell.kind == CellReading::Kind::kTile)
        check(cell.type >= 1 && cell.type <= read.types());
      else
        check(cell.type == 0);
    }
  const CellReading later = read.judge(picture, layout, {1, 1});
  check(later.kind != CellReading::Kind::kTile || (later.type >= 1 && later.type <= read.types()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  BitmapImage picture;
  if (data[0] & 1u)
    picture.loadFromBmp(ByteString(data + 1, data + size));
  else
    paint(picture, data, size);

  const BoardSearch search = findBoard(picture);
  check(search.board || !search.bestRejected.empty());
  if (search.board) {
    const BoardLayout* layout = &*search.board;
    check(layout->columns >= kFewestBoardSide && layout->columns <= kMostBoardColumns);
    check(layout->rows >= kFewestBoardSide && layout->rows <= kMostBoardRows);
    check(layout->x.pitch >= 15 && layout->x.pitch <= 129);
    check(layout->y.pitch >= 15 && layout->y.pitch <= 129);
    check(!layout->ringPaths);
    for (const TilePoint p : {TilePoint{1, 1}, TilePoint{layout->columns, layout->rows}}) {
      const WindowPoint click = layout->clickPoint(p);
      check(click.x >= 0 && click.y >= 0 && click.x < picture.width() &&
            click.y < picture.height());
    }
    checkRead(readBoardAt(picture, *layout), picture, *layout);
  }
  for (const BoardLayout& other : search.otherBoards) check(other.columns >= kFewestBoardSide);

  // Any layout the input makes up reads without harm.
  const auto b = [&](std::size_t i) { return static_cast<int>(byteAt(data, size, i)); };
  const BoardLayout madeUp{b(1) % 70 - 2, b(2) % 70 - 2,
                           LayoutAxis{b(3) * 2.5 - 100, b(4) / 2.0, b(5) % 90 - 4, 0, b(4) / 2.0},
                           LayoutAxis{b(6) * 1.5 - 50, b(7) / 3.0, b(8) % 90 - 4, 0, 1}, false};
  const BoardReading read = readBoardAt(picture, madeUp);
  checkRead(read, picture, madeUp);
  return 0;
}

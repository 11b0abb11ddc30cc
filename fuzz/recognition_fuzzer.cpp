// Fuzzes the whole recognition (cut, classify, analyse) on pictures drawn from the input and
// checks that the indexed analysis reads every board exactly as the plain cell-by-cell one.
//
// Input: byte 0 holds the flags, the rest the picture. With bit 0 set the rest is loaded as a
// BMP file image as it is. Otherwise a game window is drawn: bit 1 makes it 32-bit, bit 2 gives
// it the size in bytes 1..4 instead of 600 x 570, and each cell takes its look from one byte of
// what follows, cycling. Bits 3..5 choose what happens between analyses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "board/board_pictures.h"
#include "board/classification.h"
#include "board/plain_analysis.h"
#include "board/program_state.h"

namespace {

using namespace autoplayer;
using testing::BoardLook;
using testing::CellLook;

void check(bool condition) {
  if (!condition) std::abort();
}

void checkSame(const ProgramState& fast, const ProgramState& plain) {
  for (int n = 1; n <= TileBoard::kCells; ++n) {
    check(fast.board.cell(n).typeId == plain.board.cell(n).typeId);
    check(fast.board.cell(n).image == plain.board.cell(n).image);
  }
  check(fast.typeCounter == plain.typeCounter);
  check(fast.emptyTileImage == plain.emptyTileImage);
}

CellLook lookOf(std::uint8_t b) {
  const Colour flats[] = {0, 0x00FFFFFF, 0x000000E0, testing::kWindowBackground};
  switch (b & 3u) {
    case 0:
      return {CellLook::kBackground};
    case 1:
      return {CellLook::kFlat, 0, flats[(b >> 2) & 3u], (b >> 4) % 5};
    case 2:
      return {CellLook::kHighlightedTile, (b >> 2) % 12 + 1};
    default:
      return {CellLook::kTile, (b >> 2) % 24 + 1};
  }
}

void drawPicture(BitmapImage& picture, const std::uint8_t* data, std::size_t size) {
  const std::uint8_t flags = data[0];
  if (flags & 1u) {
    picture.loadFromBmp(ByteString(data + 1, data + size));
    return;
  }
  int width = 600;
  int height = 570;
  std::size_t at = 1;
  if ((flags & 4u) && size >= 5) {
    width = (data[1] | data[2] << 8) % 700;
    height = (data[3] | data[4] << 8) % 650;
    at = 5;
  }
  BoardLook board{};
  if (at < size)
    for (int n = 0; n < TileBoard::kCells; ++n)
      board[n] = lookOf(data[at + static_cast<std::size_t>(n) % (size - at)]);
  // Only the cut areas matter to the analysis, so only they are drawn.
  if (!picture.create(width, height, (flags & 2u) ? 32 : 24)) return;
  for (int n = 1; n <= TileBoard::kCells; ++n) {
    const TilePoint p = TileBoard::pointOf(n);
    const int left = kCutLeft + (p.x - 1) * kCutPitchX;
    const int top = kCutTop + (p.y - 1) * kCutPitchY;
    for (int y = 0; y < kTileHeight; ++y)
      for (int x = 0; x < kTileWidth; ++x)
        picture.setPixel(left + x, top + y, testing::cellLookPixel(board[n - 1], x, y));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  ProgramState fast;
  ProgramState plain;
  drawPicture(fast.screenImage, data, size);
  plain.screenImage.loadFromBmp(fast.screenImage.toBmp());

  const unsigned between = (data[0] >> 3) & 7u;
  for (int analysis = 0; analysis < 2; ++analysis) {
    analyseBoard(fast);
    testing::plainAnalyseBoard(plain);
    checkSame(fast, plain);
    if (between & 1u) fast.typeCounter = plain.typeCounter = 0;  // the same picture captured again
    if (between & 2u) {                                          // a capture that failed
      fast.screenImage.clear();
      plain.screenImage.clear();
      fast.typeCounter = plain.typeCounter = 0;
    }
    if (between & 4u)  // ticks clearing cells, which the next analysis rewrites anyway
      for (int n = 1 + analysis; n <= TileBoard::kCells; n += 7)
        fast.board.cell(n).typeId = plain.board.cell(n).typeId = 0;
  }

  return 0;
}

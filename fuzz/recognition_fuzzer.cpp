// Fuzzes the whole recognition as an F4 start runs it (cut, classify, analyse, find the board's
// offset) on pictures drawn from the input, and checks what the calibrated read promises: it is
// exactly analyseBoard's read at the offset it chose, it leaves the standard place only for a
// read that looks like a board when the standard one does not, and a known empty-cell picture
// stays. On some inputs the indexed analysis is also checked against the plain cell-by-cell one.
//
// Input: byte 0 holds the flags, the rest the picture. With bit 0 set the rest is loaded as a
// BMP file image as it is. Otherwise a window is drawn from bytes 1 to 4 and what follows: a
// whole game window, 598 + byte 1 modulo 43 wide and 565 + byte 2 modulo 36 high, large enough
// to hold the board at some offsets, or a small one, bytes 1 and 2 modulo 176 (0 makes a capture
// that failed). Bytes 3 and 4 move the board (by the byte modulo 51, less 25, each way), and each
// cell takes its look from one byte of what follows, cycling. Bit 1: the empty-cell picture is
// known before the read.
//
// Four things cost several times what the rest does under the address sanitizer: a whole window
// (a megabyte of fresh memory for every picture, a few milliseconds of page faults, then every
// offset ranked and several read), a 32-bit picture (its cut goes pixel by pixel), the plain
// analysis (every pixel read through the bounds-checked accessors) and reading twice, as two F4
// presses on one capture. Bits of a hash of all the input's bytes choose them: one input in 32
// draws a whole window, one in 16 is 32-bit, one in 64 is compared with the plain analysis, one
// in 8 is read twice. Chosen by flags, they would fill the corpus and the run, since every
// variation of them reaches something new; chosen by a hash, the children of such an input
// mostly do without, and the rate stays what those fractions make it. Looks are drawn once per
// process and pasted row by row.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "board/board_calibration.h"
#include "board/board_likeness.h"
#include "board/board_pictures.h"
#include "board/classification.h"
#include "board/offset_search.h"
#include "board/plain_analysis.h"
#include "board/program_state.h"
#include "platform/bmp_format.h"

namespace {

using namespace autoplayer;
using testing::CellLook;

void check(bool condition) {
  if (!condition) std::abort();
}

void checkSame(const ProgramState& read, const ProgramState& expected) {
  for (int n = 1; n <= kVellomarkCells; ++n) {
    check(read.board.cell(n).typeId == expected.board.cell(n).typeId);
    check(read.board.cell(n).image == expected.board.cell(n).image);
  }
  check(read.typeCounter == expected.typeCounter);
  check(read.emptyTileImage == expected.emptyTileImage);
  check(read.layout == expected.layout);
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

// Every look's 26 x 30 pixels as the bytes of a picture's rows, at 3 and at 4 bytes a pixel:
// drawn once, then pasted with a copy per row.
struct LookRows {
  std::array<std::uint8_t, kTileWidth * kTileHeight * 3> at24{};
  std::array<std::uint8_t, kTileWidth * kTileHeight * 4> at32{};
};

const std::array<LookRows, 256>& looks() {
  static const std::array<LookRows, 256> table = [] {
    std::array<LookRows, 256> rows{};
    for (int b = 0; b < 256; ++b) {
      const CellLook look = lookOf(static_cast<std::uint8_t>(b));
      for (int y = 0; y < kTileHeight; ++y) {
        for (int x = 0; x < kTileWidth; ++x) {
          const Colour colour = testing::cellLookPixel(look, x, y);
          const std::uint8_t bgr[] = {static_cast<std::uint8_t>(colour >> 16),
                                      static_cast<std::uint8_t>(colour >> 8),
                                      static_cast<std::uint8_t>(colour)};
          std::memcpy(&rows[b].at24[static_cast<std::size_t>(y * kTileWidth + x) * 3], bgr, 3);
          std::memcpy(&rows[b].at32[static_cast<std::size_t>(y * kTileWidth + x) * 4], bgr, 3);
        }
      }
    }
    return rows;
  }();
  return table;
}

// Copies a look's rows into the picture with its top-left corner at (left, top), as far as it
// lies inside.
void paste(ByteString& file, const bmp::Layout& layout, int left, int top,
           const std::uint8_t* look) {
  const int pixelBytes = layout.depth / 8;
  const int firstX = std::max(left, 0);
  const int endX = std::min(left + kTileWidth, layout.width);
  if (firstX >= endX) return;
  for (int y = std::max(top, 0); y < std::min(top + kTileHeight, layout.height); ++y)
    std::memcpy(
        &file[layout.offsetOf(firstX, y)],
        look + static_cast<std::size_t>(((y - top) * kTileWidth + firstX - left) * pixelBytes),
        static_cast<std::size_t>((endX - firstX) * pixelBytes));
}

// The window: the background everywhere, the cells' looks at their places moved by `offset`.
bool drawWindow(BitmapImage& picture, int width, int height, int depth, BoardOffset offset,
                const std::uint8_t* cells, std::size_t cellBytes) {
  if (width <= 0 || height <= 0) {
    picture.clear();
    return false;
  }
  ByteString file = bmp::newFile(width, height, depth);
  const bmp::Layout layout = *bmp::readLayout(file);
  const int pixelBytes = depth / 8;
  for (int x = 0; x < width; ++x) {
    const std::uint8_t bgr[] = {static_cast<std::uint8_t>(testing::kWindowBackground >> 16),
                                static_cast<std::uint8_t>(testing::kWindowBackground >> 8),
                                static_cast<std::uint8_t>(testing::kWindowBackground)};
    std::memcpy(&file[layout.offsetOf(x, 0)], bgr, 3);
  }
  for (int y = 1; y < height; ++y)
    std::memcpy(&file[layout.offsetOf(0, y)], &file[layout.offsetOf(0, 0)],
                static_cast<std::size_t>(width * pixelBytes));
  if (cellBytes > 0) {
    for (int n = 1; n <= kVellomarkCells; ++n) {
      const LookRows& look = looks()[cells[static_cast<std::size_t>(n - 1) % cellBytes]];
      const WindowPoint corner = cutCornerOf(TileBoard().pointOf(n), offset);
      paste(file, layout, corner.x, corner.y, depth == 32 ? look.at32.data() : look.at24.data());
    }
  }
  return picture.loadFromBmp(std::move(file));
}

// What a hash of the input chooses.
struct CostlyChoices {
  bool wholeWindow = false;
  bool bits32 = false;
  bool plainAnalysis = false;
  bool readTwice = false;
};

CostlyChoices costlyChoices(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return {(hash & 31u) == 0, (hash >> 5 & 15u) == 0, (hash >> 9 & 63u) == 0,
          (hash >> 15 & 7u) == 0};
}

void readPicture(BitmapImage& picture, const std::uint8_t* data, std::size_t size,
                 const CostlyChoices& costly) {
  if (data[0] & 1u) {
    picture.loadFromBmp(ByteString(data + 1, data + size));
    return;
  }
  const auto byteAt = [&](std::size_t i) { return i < size ? data[i] : std::uint8_t{0}; };
  const bool whole = costly.wholeWindow;
  const int width = whole ? 598 + byteAt(1) % 43 : byteAt(1) % 176;
  const int height = whole ? 565 + byteAt(2) % 36 : byteAt(2) % 176;
  const BoardOffset offset{byteAt(3) % 51 - 25, byteAt(4) % 51 - 25};
  const std::size_t cells = std::min<std::size_t>(size, 5);
  drawWindow(picture, width, height, costly.bits32 ? 32 : 24, offset, data + cells, size - cells);
}

// The empty-cell picture of the drawn windows, as a run that already read one learned it.
TileImage backgroundCell(int depth) {
  BitmapImage cell;
  cell.create(kTileWidth, kTileHeight, depth == 32 ? 32 : 24);
  for (int y = 0; y < kTileHeight; ++y)
    for (int x = 0; x < kTileWidth; ++x) cell.setPixel(x, y, testing::kWindowBackground);
  return cell.toBmp();
}

// One F4 read of the capture in `state`, checked against what it promises.
void checkCalibratedRead(ProgramState& state, bool comparePlain) {
  const TileImage emptyBefore = state.emptyTileImage;
  const std::int32_t counterBefore = state.typeCounter;

  calibrateAndAnalyse(state);

  // Exactly analyseBoard's read at the offset chosen, from the state as it was.
  ProgramState expected;
  expected.screenImage = std::move(state.screenImage);
  expected.emptyTileImage = emptyBefore;
  expected.typeCounter = counterBefore;
  expected.layout = state.layout;
  analyseBoard(expected);
  checkSame(state, expected);
  if (!emptyBefore.empty()) check(state.emptyTileImage == emptyBefore);

  // Away from the standard place only within reach, for a read that looks like a board with a
  // tile on it, and only when the standard read does not look like a board.
  if (vellomarkOffsetOf(state.layout) != BoardOffset{}) {
    check(std::abs(vellomarkOffsetOf(state.layout).dx) <= kOffsetReach);
    check(std::abs(vellomarkOffsetOf(state.layout).dy) <= kOffsetReach);
    const TileGrouping read = groupingOf(state.board);
    check(read.tiles > 0 && looksLikeABoard(read));
    ProgramState standard;
    standard.screenImage = std::move(expected.screenImage);
    standard.emptyTileImage = emptyBefore;
    analyseBoard(standard);
    check(!looksLikeABoard(groupingOf(standard.board)));
    expected.screenImage = std::move(standard.screenImage);
  }

  if (comparePlain) {
    ProgramState plain;
    plain.screenImage.loadFromBmp(expected.screenImage.fileImage());
    plain.emptyTileImage = emptyBefore;
    plain.typeCounter = counterBefore;
    plain.layout = state.layout;
    testing::plainAnalyseBoard(plain);
    checkSame(state, plain);
  }
  state.screenImage = std::move(expected.screenImage);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  const CostlyChoices costly = costlyChoices(data, size);
  ProgramState state;
  readPicture(state.screenImage, data, size, costly);
  if (flags & 2u) state.emptyTileImage = backgroundCell(state.screenImage.depth());
  checkCalibratedRead(state, costly.plainAnalysis);
  if (costly.readTwice) {
    state.typeCounter = 0;  // the same picture captured again
    checkCalibratedRead(state, costly.plainAnalysis);
  }
  return 0;
}

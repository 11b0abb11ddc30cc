// The offset search: every offset's hashed read agrees with the analysis there, the middle of
// equally good offsets, and the proposal on boards whose neighbouring rows and columns also
// read as boards.
#include "board/offset_search.h"

#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "board/board_pictures.h"
#include "board/classification.h"

namespace autoplayer {
namespace {

using testing::BoardLook;

std::string text(BoardOffset o) {
  return std::to_string(o.dx) + "," + std::to_string(o.dy);
}

std::vector<BoardOffset> block(int dxFirst, int dyFirst, int dxLast, int dyLast) {
  std::vector<BoardOffset> offsets;
  for (int dy = dyFirst; dy <= dyLast; ++dy)
    for (int dx = dxFirst; dx <= dxLast; ++dx) offsets.push_back({dx, dy});
  return offsets;
}

TEST(MiddleOf, TakesTheCentreOfTheLargestGroupWithinReach) {
  struct Case {
    const char* name;
    std::vector<BoardOffset> offsets;
    BoardOffset middle;
  };
  std::vector<BoardOffset> twoGroups = block(-12, -12, -10, -10);
  for (const BoardOffset o : block(8, 8, 12, 12)) twoGroups.push_back(o);
  std::vector<BoardOffset> withBeyondReach = block(kOffsetReach + 1, 0, kReadReach, 3);
  withBeyondReach.push_back({1, 1});
  const Case cases[] = {
      {"one offset", {{-3, 17}}, {-3, 17}},
      {"the gaps round a tile", block(4, 2, 14, 12), {9, 7}},
      // Two offsets equally near the centre: the first in row order.
      {"an even number wide", block(4, 0, 13, 0), {8, 0}},
      {"two groups", twoGroups, {10, 10}},
      {"an L", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}, {1, 0}},
      {"a block at the edge of reach", block(-5, kOffsetReach - 5, 5, kReadReach), {0, 20}},
      {"a larger group wholly beyond reach", withBeyondReach, {1, 1}},
      {"offsets beyond reading", {{kReadReach + 1, 0}, {1, 1}}, {1, 1}},
      // A board and the same board a column off, its edge column empty: the nearer wins.
      {"groups as large", {{20, 20}, {20 - kCutPitchX, 20}}, {20 - kCutPitchX, 20}},
      {"none", {}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text(middleOf(c.offsets)), text(c.middle));
  }
}

// An 800 x 600 window with a full board of 30 types, its one empty cell last, at `offset`.
BitmapImage gameAt(BoardOffset offset, const BoardLook& board) {
  BitmapImage picture;
  testing::paintWindow(picture, board, 800, 600, 24, offset);
  return picture;
}

// The empty-cell picture the analysis learns from these windows.
TileImage backgroundCell() {
  BitmapImage cell;
  cell.create(kTileWidth, kTileHeight, 24);
  for (int y = 0; y < kTileHeight; ++y)
    for (int x = 0; x < kTileWidth; ++x) cell.setPixel(x, y, testing::kWindowBackground);
  return cell.toBmp();
}

const BoardLook kFullBoard = testing::realisticBoard(30, TileBoard::kCells, 2024);

TileGrouping analysedAt(const BitmapImage& picture, BoardOffset offset, const TileImage& empty) {
  ProgramState state;
  state.screenImage.loadFromBmp(picture.fileImage());
  state.emptyTileImage = empty;
  state.boardOffset = offset;
  analyseBoard(state);
  return groupingOf(state.board);
}

TEST(ReadEveryOffset, ReadsEachOffsetAsTheAnalysisDoesThere) {
  const BitmapImage picture = gameAt({9, 7}, kFullBoard);
  ProgramState onTheTiles;
  onTheTiles.screenImage.loadFromBmp(picture.fileImage());
  onTheTiles.boardOffset = {9, 7};
  analyseBoard(onTheTiles);
  const TileImage background = onTheTiles.emptyTileImage;
  ASSERT_EQ(background, backgroundCell());

  const std::vector<OffsetRead> known = readEveryOffset(picture, background);
  const std::vector<OffsetRead> unknown = readEveryOffset(picture, {});
  ASSERT_EQ(known.size(), static_cast<std::size_t>((2 * kReadReach + 1) * (2 * kReadReach + 1)));
  // In row order, so that the middle of a tie is well defined.
  EXPECT_EQ(text(known.front().offset), text({-kReadReach, -kReadReach}));
  EXPECT_EQ(text(known[1].offset), text({1 - kReadReach, -kReadReach}));
  EXPECT_EQ(text(known.back().offset), text({kReadReach, kReadReach}));
  // A sample of offsets all over: straddling tiles, on them, a pitch away.
  for (std::size_t i = 0; i < known.size(); i += 37) {
    const BoardOffset offset = known[i].offset;
    SCOPED_TRACE(text(offset));
    EXPECT_EQ(known[i].grouping, analysedAt(picture, offset, background));
    EXPECT_EQ(known[i].emptyColour, testing::kWindowBackground);
  }
  // Nothing learned yet: where the cut sits on the tiles, the first one-colour area is the
  // empty cell the analysis learns there.
  for (const BoardOffset offset : {BoardOffset{9, 7}, {4, 2}, {14, 12}, {4, 12}, {14, 2}}) {
    SCOPED_TRACE(text(offset));
    const OffsetRead& read = unknown[static_cast<std::size_t>(
        (offset.dy + kReadReach) * (2 * kReadReach + 1) + offset.dx + kReadReach)];
    EXPECT_EQ(text(read.offset), text(offset));
    EXPECT_EQ(read.grouping, analysedAt(picture, offset, {}));
    EXPECT_EQ(read.emptyColour, testing::kWindowBackground);
  }
}

TEST(ReadEveryOffset, AnEmptyCellPictureOfAnotherDepthMatchesNothing) {
  const BitmapImage picture = gameAt({}, testing::boardLook({"AB.BA"}));
  BitmapImage empty32;
  empty32.create(kTileWidth, kTileHeight, 32);
  for (int y = 0; y < kTileHeight; ++y)
    for (int x = 0; x < kTileWidth; ++x) empty32.setPixel(x, y, testing::kWindowBackground);
  for (const OffsetRead& read : readEveryOffset(picture, empty32.fileImage())) {
    ASSERT_EQ(read.grouping.tiles, TileBoard::kCells) << text(read.offset);
    ASSERT_FALSE(read.emptyColour) << text(read.offset);
  }
}

// A board far off its place has copies one column and one row away within reach: a cut a whole
// pitch off reads the board less one column or row, and that looks like a board too.
TEST(ProposeBoardOffset, TakesTheBoardOverItsNeighbouringColumnOrRow) {
  struct Case {
    BoardOffset drawnAt;
    BoardOffset copy;  // a pitch away, within reach
  };
  const Case cases[] = {
      {{20, 20}, {20 - kCutPitchX, 20}},
      {{20, 20}, {20, 20 - kCutPitchY}},
      {{-9, -20}, {-9, -20 + kCutPitchY}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(text(c.drawnAt) + " beside " + text(c.copy));
    const BitmapImage picture = gameAt(c.drawnAt, kFullBoard);
    const TileGrouping copy = analysedAt(picture, c.copy, {});
    ASSERT_TRUE(looksLikeABoard(copy));
    ASSERT_GT(copy.tiles, 0);
    for (const bool learned : {false, true}) {
      const TileImage empty = learned ? backgroundCell() : TileImage{};
      const std::optional<BoardOffset> proposal = proposeBoardOffset(picture, empty);
      ASSERT_TRUE(proposal);
      EXPECT_EQ(text(*proposal), text(c.drawnAt));
    }
  }
}

TEST(ProposeBoardOffset, ProposesNothingWithoutABoard) {
  BitmapImage noise;
  noise.create(700, 650, 24);
  std::mt19937 random(1);
  for (int y = 0; y < 650; ++y)
    for (int x = 0; x < 700; ++x) noise.setPixel(x, y, random() & 0x00FFFFFF);
  EXPECT_FALSE(proposeBoardOffset(noise, {}));
  EXPECT_FALSE(proposeBoardOffset(BitmapImage{}, {}));
}

}  // namespace
}  // namespace autoplayer

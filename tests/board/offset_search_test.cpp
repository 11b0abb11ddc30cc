// The offset search: the offsets it ranks, the background it measures against, the middle of
// equally good offsets, and the proposal on boards whose neighbouring rows and columns also read
// as boards.
#include "board/offset_search.h"

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "board/board_likeness.h"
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

// An 800 x 600 window with `board` at `offset`.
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

const BoardLook kFullBoard = testing::realisticBoard(30, kVellomarkCells, 2024);

TileGrouping analysedAt(const BitmapImage& picture, BoardOffset offset, const TileImage& empty) {
  ProgramState state;
  state.screenImage.loadFromBmp(picture.fileImage());
  state.emptyTileImage = empty;
  state.layout = vellomarkLayoutAt(offset);
  analyseBoard(state);
  return groupingOf(state.board);
}

// Only offsets that keep every cut area inside the picture are ranked: a board lies inside its
// window.
TEST(OffsetsInside, KeepTheBoardInsideThePicture) {
  const WindowPoint last = cutCornerOf({kVellomarkColumns, kVellomarkRows});
  const int fitWidth = last.x + kTileWidth;  // the picture the standard board just fills
  const int fitHeight = last.y + kTileHeight;
  struct Case {
    int width, height;
    OffsetRange range;
  };
  const Case cases[] = {
      {800, 600, {{-kCutLeft, -kReadReach}, {kReadReach, kReadReach}}},
      {fitWidth + 3, fitHeight + 40, {{-kCutLeft, -kReadReach}, {3, kReadReach}}},
      {fitWidth, fitHeight - 2, {{-kCutLeft, -kReadReach}, {0, -2}}},
      {fitWidth - 1, 2000, {{-kCutLeft, -kReadReach}, {-1, kReadReach}}},  // moved left, it fits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    BitmapImage picture;
    picture.create(c.width, c.height, 24);
    const OffsetRange range = offsetsInside(picture);
    EXPECT_EQ(text(range.first), text(c.range.first));
    EXPECT_EQ(text(range.last), text(c.range.last));
    EXPECT_FALSE(range.empty());
  }
  // Narrower than the board itself, or no picture at all: nowhere.
  BitmapImage narrow;
  narrow.create(fitWidth - kCutLeft - 1, 2000, 24);
  EXPECT_TRUE(offsetsInside(narrow).empty());
  EXPECT_TRUE(offsetsInside(BitmapImage{}).empty());
}

TEST(BoardBackground, IsTheEmptyCellColourOrTheCommonestColourWhereTheBoardCanLie) {
  const BitmapImage picture = gameAt({9, 7}, kFullBoard);
  const OffsetRange range = offsetsInside(picture);
  EXPECT_EQ(boardBackground(picture, {}, range), testing::kWindowBackground);
  EXPECT_EQ(boardBackground(picture, backgroundCell(), range), testing::kWindowBackground);
  // A learned picture is taken at its word, even when the window shows another background.
  BitmapImage white;
  white.create(kTileWidth, kTileHeight, 24);
  for (int y = 0; y < kTileHeight; ++y)
    for (int x = 0; x < kTileWidth; ++x) white.setPixel(x, y, 0x00FFFFFF);
  EXPECT_EQ(boardBackground(picture, white.fileImage(), range), 0x00FFFFFFu);
}

std::optional<BoardOffset> proposalFor(const BitmapImage& picture, const TileImage& empty) {
  ProgramState state;
  state.screenImage.loadFromBmp(picture.fileImage());
  state.emptyTileImage = empty;
  const std::optional<BoardOffset> proposal = proposeBoardOffset(state);
  EXPECT_EQ(state.emptyTileImage, empty);  // given back after the trial reads
  return proposal;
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
      const std::optional<BoardOffset> proposal =
          proposalFor(picture, learned ? backgroundCell() : TileImage{});
      ASSERT_TRUE(proposal);
      EXPECT_EQ(text(*proposal), text(c.drawnAt));
    }
  }
}

// Tile pictures with a margin of background inside their areas (1 pixel left, 3 right, 2 above
// and below) fit whole in the cut at 5 x 5 offsets; the cut is centred on the pictures.
TEST(ProposeBoardOffset, CentresTheCutOnTilesSmallerThanTheirAreas) {
  const BoardOffset drawnAt{9, 7};
  BitmapImage picture = gameAt(drawnAt, kFullBoard);
  for (int n = 1; n <= kVellomarkCells; ++n) {
    const WindowPoint corner = cutCornerOf(TileBoard().pointOf(n), drawnAt);
    for (int y = 0; y < kTileHeight; ++y)
      for (int x = 0; x < kTileWidth; ++x)
        if (x < 1 || x >= kTileWidth - 3 || y < 2 || y >= kTileHeight - 2)
          picture.setPixel(corner.x + x, corner.y + y, testing::kWindowBackground);
  }
  const std::optional<BoardOffset> proposal = proposalFor(picture, {});
  ASSERT_TRUE(proposal);
  EXPECT_EQ(text(*proposal), text({drawnAt.dx - 1, drawnAt.dy}));
}

TEST(ProposeBoardOffset, ProposesNothingWithoutABoard) {
  BitmapImage noise;
  noise.create(700, 650, 24);
  std::mt19937 random(1);
  for (int y = 0; y < 650; ++y)
    for (int x = 0; x < 700; ++x) noise.setPixel(x, y, random() & 0x00FFFFFF);
  EXPECT_FALSE(proposalFor(noise, {}));
  BitmapImage plain;
  plain.create(700, 650, 24);
  EXPECT_FALSE(proposalFor(plain, {}));
  EXPECT_FALSE(proposalFor(BitmapImage{}, {}));
}

}  // namespace
}  // namespace autoplayer

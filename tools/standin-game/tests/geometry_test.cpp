// Cell layout: picture areas, hit rectangles and the points a scan-order player clicks.
#include "geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace standin {
namespace {

TEST(Geometry, CornerCellsSitWhereTheReaderCutsThem) {
  EXPECT_EQ(tileRect({1, 1}), (PixelRect{14, 185, 40, 215}));
  EXPECT_EQ(tileRect({2, 1}), (PixelRect{45, 185, 71, 215}));
  EXPECT_EQ(tileRect({1, 2}), (PixelRect{14, 220, 40, 250}));
  EXPECT_EQ(tileRect({19, 11}), (PixelRect{572, 535, 598, 565}));
  EXPECT_EQ(aimPoint({1, 1}), (PixelPoint{29, 197}));
  EXPECT_EQ(aimPoint({19, 11}), (PixelPoint{587, 537}));
}

TEST(Geometry, EveryAimPointHitsItsOwnCellInsideThePicture) {
  for (int i = 0; i < kCellCount; ++i) {
    const CellPos cell = cellAtIndex(i);
    const PixelPoint aim = aimPoint(cell);
    const PixelRect tile = tileRect(cell);
    EXPECT_EQ(cellAtPoint(aim.x, aim.y), cell) << cell.x << "," << cell.y;
    EXPECT_TRUE(tile.contains(aim.x, aim.y)) << cell.x << "," << cell.y;
    EXPECT_EQ(aim.x - tile.left, 15);
    EXPECT_EQ(aim.y - tile.top, 13 - cell.y);
  }
}

// Over the whole window, a pixel belongs to the cell whose hit rectangle holds it, and
// to no other: the rectangles neither overlap nor leave holes inside the board.
TEST(Geometry, HitRectanglesCoverPicturesAndNeverOverlap) {
  std::vector<int> holders(kWindowWidth * kWindowHeight, 0);
  std::vector<std::optional<CellPos>> holder(kWindowWidth * kWindowHeight);
  for (int i = 0; i < kCellCount; ++i) {
    const PixelRect hit = hitRect(cellAtIndex(i));
    ASSERT_GE(hit.left, 0);
    ASSERT_GE(hit.top, 0);
    ASSERT_LE(hit.right, kWindowWidth);
    ASSERT_LE(hit.bottom, kWindowHeight);
    for (int y = hit.top; y < hit.bottom; ++y) {
      for (int x = hit.left; x < hit.right; ++x) {
        ++holders[y * kWindowWidth + x];
        holder[y * kWindowWidth + x] = cellAtIndex(i);
      }
    }
  }
  for (int y = 0; y < kWindowHeight; ++y) {
    for (int x = 0; x < kWindowWidth; ++x) {
      ASSERT_LE(holders[y * kWindowWidth + x], 1) << x << "," << y;
      ASSERT_EQ(cellAtPoint(x, y), holder[y * kWindowWidth + x]) << x << "," << y;
    }
  }
  for (int i = 0; i < kCellCount; ++i) {
    const PixelRect tile = tileRect(cellAtIndex(i));
    const PixelRect hit = hitRect(cellAtIndex(i));
    EXPECT_LE(hit.left, tile.left);
    EXPECT_LE(hit.top, tile.top);
    EXPECT_GE(hit.right, tile.right);
    EXPECT_GE(hit.bottom, tile.bottom);
  }
}

struct PointCase {
  int x;
  int y;
  std::optional<CellPos> cell;
};

TEST(Geometry, EdgesOfTheClickableBoard) {
  const PointCase cases[] = {
      {11, 200, std::nullopt},  {12, 183, CellPos{1, 1}},    {12, 182, std::nullopt},
      {42, 200, CellPos{1, 1}}, {43, 200, CellPos{2, 1}},    {20, 217, CellPos{1, 1}},
      {20, 218, CellPos{1, 2}}, {600, 567, CellPos{19, 11}}, {601, 567, std::nullopt},
      {600, 568, std::nullopt}, {-5, -5, std::nullopt},      {799, 599, std::nullopt},
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(cellAtPoint(c.x, c.y), c.cell) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace standin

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

// The board moved by an offset: pictures, hit rectangles and aim points all move with it,
// and the cell a point belongs to is the one it belonged to before the move, moved along.
TEST(Geometry, OffsetMovesPicturesHitsAndAimPointsAlike) {
  const BoardOffset offsets[] = {
      {kMinBoardDx, kMinBoardDy}, {kMaxBoardDx, kMaxBoardDy}, {9, 7}, {-4, 13}};
  for (const BoardOffset offset : offsets) {
    for (int i = 0; i < kCellCount; ++i) {
      const CellPos cell = cellAtIndex(i);
      const PixelRect tile = tileRect(cell);
      const PixelRect hit = hitRect(cell);
      EXPECT_EQ(tileRect(cell, offset),
                (PixelRect{tile.left + offset.dx, tile.top + offset.dy, tile.right + offset.dx,
                           tile.bottom + offset.dy}));
      EXPECT_EQ(hitRect(cell, offset), (PixelRect{hit.left + offset.dx, hit.top + offset.dy,
                                                  hit.right + offset.dx, hit.bottom + offset.dy}));
      const PixelPoint aim = aimPoint(cell, offset);
      EXPECT_EQ(aim, (PixelPoint{aimPoint(cell).x + offset.dx, aimPoint(cell).y + offset.dy}));
      EXPECT_EQ(cellAtPoint(aim.x, aim.y, offset), cell);
    }
    // The corners of the whole clickable area move too.
    const PointCase corners[] = {
        {12, 183, CellPos{1, 1}},    {11, 183, std::nullopt},  {12, 182, std::nullopt},
        {600, 567, CellPos{19, 11}}, {601, 567, std::nullopt}, {600, 568, std::nullopt},
    };
    for (const PointCase& c : corners) {
      EXPECT_EQ(cellAtPoint(c.x + offset.dx, c.y + offset.dy, offset), c.cell)
          << offset.dx << "," << offset.dy << " at " << c.x << "," << c.y;
    }
  }
  // A point near the edge of the standard board belongs elsewhere once the board moves.
  EXPECT_EQ(cellAtPoint(29, 197, {20, 20}), std::nullopt);
  EXPECT_EQ(cellAtPoint(44, 217, {20, 20}), (CellPos{1, 1}));
  EXPECT_EQ(cellAtPoint(44, 217, {-9, -20}), (CellPos{2, 2}));
}

// At the extreme offsets the whole board, hit areas and the selection frame around them
// included, lies in the client area of the window as Wine makes it (client from window
// pixel 3,22, 794 x 575) and below the text above the board, which ends at row 148.
TEST(Geometry, BoardStaysInTheClientAreaAtEveryOffset) {
  const PixelRect client{3, 22, 3 + 794, 22 + 575};
  for (int dx : {kMinBoardDx, kMaxBoardDx}) {
    for (int dy : {kMinBoardDy, kMaxBoardDy}) {
      const PixelRect first = hitRect({1, 1}, {dx, dy});
      const PixelRect last = hitRect({kColumns, kRows}, {dx, dy});
      EXPECT_TRUE(client.contains(first.left, first.top)) << dx << "," << dy;
      EXPECT_TRUE(client.contains(last.right - 1, last.bottom - 1)) << dx << "," << dy;
      EXPECT_GT(first.top, 148) << dx << "," << dy;
    }
  }
  // One more pixel to the left and the frame around column 1 would be under the window frame.
  EXPECT_FALSE(client.contains(hitRect({1, 1}, {kMinBoardDx - 1, 0}).left, 200));
}

}  // namespace
}  // namespace standin

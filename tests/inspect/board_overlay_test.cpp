// The picture drawn over the snapshot: the digit font, and chosen pixels of the cell outlines,
// the empty-cell marks, the labels and the next pair's frame, with the tile pictures left alone.
#include "inspect/board_overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_pictures.h"
#include "board/classification.h"
#include "inspect/digit_font.h"

namespace autoplayer {
namespace {

using testing::boardLook;
using testing::paintWindow;

constexpr Colour kPaper = 0x00123456;
constexpr Colour kInk = 0x00FEDCBA;

// A picture as text: '#' for ink, '.' for anything else.
std::vector<std::string> inkRows(const BitmapImage& picture) {
  std::vector<std::string> rows;
  for (int y = 0; y < picture.height(); ++y) {
    std::string row;
    for (int x = 0; x < picture.width(); ++x) row += picture.pixel(x, y) == kInk ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(DigitFont, DrawsTheDigitsInOrderAndRightWayUp) {
  BitmapImage picture;
  picture.create(13, 7, 24);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 13; ++x) picture.setPixel(x, y, kPaper);
  drawNumber(picture, 1, 1, 105, kInk);
  EXPECT_EQ(inkRows(picture), (std::vector<std::string>{
                                  ".............",
                                  "..#..###.###.",
                                  ".##..#.#.#...",
                                  "..#..#.#.###.",
                                  "..#..#.#...#.",
                                  ".###.###.###.",
                                  ".............",
                              }));
  EXPECT_EQ(picture.pixel(3, 2), kPaper);  // between strokes nothing is painted
  EXPECT_EQ(numberWidth(105), 11);
  EXPECT_EQ(numberWidth(7), 3);
}

TEST(DigitFont, ClipsAtThePictureEdge) {
  BitmapImage picture;
  picture.create(4, 4, 32);
  drawNumber(picture, 2, -2, 88, kInk);  // must not write outside
  EXPECT_EQ(picture.pixel(2, 0), kInk);  // row 2 of an 8 is full
  EXPECT_EQ(picture.pixel(3, 0), kInk);
  EXPECT_EQ(picture.pixel(1, 0), 0u);
}

class Overlay : public ::testing::Test {
 protected:
  void SetUp() override {
    // The same picture for every cell the board below calls a tile or empty: the overlay draws
    // the board it is given, whatever the pixels show.
    paintWindow(snapshot,
                boardLook({"ABA", "C", ".", "", "", "", "", "", "", "", "DDDDDDDDDDDDDDDDDDD"}));
    board.at({1, 1}).typeId = 7;
    board.at({3, 1}).typeId = 7;
    board.at({1, 2}).typeId = 12;
    for (int x = 1; x <= kVellomarkColumns; ++x) board.at({x, 11}).typeId = 3;
    overlay = drawBoardOverlay(snapshot, board, kVellomarkLayout, TilePair{{1, 1}, {3, 1}});
  }

  Colour at(TilePoint cell, int dx, int dy) const {
    const WindowPoint area = cutCornerOf(cell);
    return overlay.pixel(area.x + dx, area.y + dy);
  }
  Colour before(TilePoint cell, int dx, int dy) const {
    const WindowPoint area = cutCornerOf(cell);
    return snapshot.pixel(area.x + dx, area.y + dy);
  }

  BitmapImage snapshot;
  TileBoard board;
  BitmapImage overlay;
};

TEST_F(Overlay, SameSizeAndDepthAsTheSnapshot) {
  ASSERT_TRUE(overlay.hasPicture());
  EXPECT_EQ(overlay.width(), snapshot.width());
  EXPECT_EQ(overlay.height(), snapshot.height());
  EXPECT_EQ(overlay.depth(), snapshot.depth());
  EXPECT_NE(overlay.fileImage(), snapshot.fileImage());
}

TEST_F(Overlay, CutAreasAreWhereTheAnalysisCutsThem) {
  EXPECT_EQ(cutCornerOf({1, 1}).x, kCutLeft);
  EXPECT_EQ(cutCornerOf({1, 1}).y, kCutTop);
  EXPECT_EQ(cutCornerOf({19, 11}).x, 14 + 31 * 18);
  EXPECT_EQ(cutCornerOf({19, 11}).y, 185 + 35 * 10);
}

TEST_F(Overlay, TilesAreOutlinedJustOutsideTheirArea) {
  const TilePoint tile{1, 2};
  struct Point {
    int dx, dy;
  };
  for (const Point p : {Point{-1, 10}, Point{kTileWidth, 10}, Point{10, -1}, Point{10, kTileHeight},
                        Point{-1, -1}, Point{kTileWidth, kTileHeight}})
    EXPECT_EQ(at(tile, p.dx, p.dy), kTileOutline) << p.dx << "," << p.dy;
  // One pixel wide: the next one out is the snapshot's.
  EXPECT_EQ(at(tile, -2, 10), before(tile, -2, 10));
  EXPECT_EQ(at(tile, kTileWidth + 1, 10), before(tile, kTileWidth + 1, 10));
}

TEST_F(Overlay, EmptyCellsAreOutlinedAndCrossed) {
  const TilePoint empty{2, 2};
  EXPECT_EQ(at(empty, -1, 10), kEmptyMark);
  EXPECT_EQ(at(empty, 10, kTileHeight), kEmptyMark);
  // Both diagonals, corner to corner, meeting in the middle.
  struct Point {
    int dx, dy;
  };
  for (const Point p :
       {Point{0, 0}, Point{kTileWidth - 1, kTileHeight - 1}, Point{kTileWidth - 1, 0},
        Point{0, kTileHeight - 1}, Point{12, 14}, Point{13, 14}})
    EXPECT_EQ(at(empty, p.dx, p.dy), kEmptyMark) << p.dx << "," << p.dy;
  EXPECT_EQ(at(empty, 12, 3), before(empty, 12, 3));
}

TEST_F(Overlay, TilesCarryTheirTypeNumberOnAPlate) {
  // "12" on a plate of 9 x 7 in the top-left corner of cell (1, 2): '1' from column 1, '2' from
  // column 5, both from row 1.
  const TilePoint tile{1, 2};
  EXPECT_EQ(at(tile, 0, 0), kLabelPlate);
  EXPECT_EQ(at(tile, 2, 1), kLabelInk);  // top of the 1
  EXPECT_EQ(at(tile, 1, 1), kLabelPlate);
  EXPECT_EQ(at(tile, 1, 2), kLabelInk);    // the 1's flag
  EXPECT_EQ(at(tile, 5, 2), kLabelPlate);  // the 2 turns right, then left
  EXPECT_EQ(at(tile, 7, 2), kLabelInk);
  EXPECT_EQ(at(tile, 5, 4), kLabelInk);
  EXPECT_EQ(at(tile, 7, 4), kLabelPlate);
  EXPECT_EQ(at(tile, 8, 6), kLabelPlate);
  EXPECT_EQ(at(tile, 9, 3), before(tile, 9, 3));
  EXPECT_EQ(at(tile, 3, 7), before(tile, 3, 7));
}

TEST_F(Overlay, TilePicturesAreUntouchedOutsideThePlate) {
  const TilePoint tile{1, 2};
  int changed = 0;
  for (int dy = 0; dy < kTileHeight; ++dy)
    for (int dx = 0; dx < kTileWidth; ++dx)
      if ((dx >= 9 || dy >= 7) && at(tile, dx, dy) != before(tile, dx, dy)) ++changed;
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(at(tile, 20, 20), before(tile, 20, 20));
}

TEST_F(Overlay, TheNextPairIsFramedThreePixelsWide) {
  for (const TilePoint cell : {TilePoint{1, 1}, TilePoint{3, 1}}) {
    for (int distance = 1; distance <= 3; ++distance) {
      EXPECT_EQ(at(cell, -distance, 12), kNextPairFrame) << cell.x << " " << distance;
      EXPECT_EQ(at(cell, kTileWidth - 1 + distance, 12), kNextPairFrame);
      EXPECT_EQ(at(cell, 12, kTileHeight - 1 + distance), kNextPairFrame);
    }
    EXPECT_EQ(at(cell, -4, 12), before(cell, -4, 12));
    EXPECT_EQ(at(cell, 20, 20), before(cell, 20, 20));
  }
  // Other tiles are not framed.
  EXPECT_EQ(at({1, 2}, -2, 12), before({1, 2}, -2, 12));
  EXPECT_EQ(at({5, 11}, -1, 12), kTileOutline);
  EXPECT_EQ(at({5, 11}, -3, 12), before({5, 11}, -3, 12));
}

TEST_F(Overlay, NothingIsDrawnAwayFromTheCells) {
  int changed = 0;
  for (int y = 0; y < kCutTop - 4; ++y)
    for (int x = 0; x < overlay.width(); ++x)
      if (overlay.pixel(x, y) != snapshot.pixel(x, y)) ++changed;
  EXPECT_EQ(changed, 0);
}

TEST(OverlayEdges, NoPictureGivesNoPicture) {
  EXPECT_FALSE(
      drawBoardOverlay(BitmapImage{}, TileBoard{}, kVellomarkLayout, std::nullopt).hasPicture());
}

TEST(OverlayEdges, APictureSmallerThanTheGridIsDrawnAsFarAsItGoes) {
  BitmapImage snapshot;
  paintWindow(snapshot, boardLook({"A"}), 30, 200, 32);
  TileBoard board;
  board.at({1, 1}).typeId = 4;
  const BitmapImage overlay =
      drawBoardOverlay(snapshot, board, kVellomarkLayout, TilePair{{1, 1}, {19, 11}});
  ASSERT_TRUE(overlay.hasPicture());
  EXPECT_EQ(overlay.width(), 30);
  EXPECT_EQ(overlay.depth(), 32);
  EXPECT_EQ(overlay.pixel(kCutLeft - 3, kCutTop + 5), kNextPairFrame);
  EXPECT_EQ(overlay.pixel(kCutLeft, kCutTop), kLabelPlate);
}

// A board found in the picture is drawn on its own grid: its size, its pitch (a fraction of a
// pixel here, so cells sit at rounded places) and its faces' areas.
TEST(OverlayEdges, AFoundBoardIsDrawnOnItsOwnGrid) {
  BitmapImage snapshot;
  snapshot.create(500, 400, 24);
  const BoardLayout found{10, 6, LayoutAxis{20, 40.5, 30, 35, 40.5},
                          LayoutAxis{30, 44.25, 34, 47, 44.25}, true};
  TileBoard board(10, 6);
  board.at({10, 6}).typeId = 2;
  const BitmapImage overlay = drawBoardOverlay(snapshot, board, found, std::nullopt);
  // Cell (10, 6) is cut from 20 + 9 x 40.5 = 384.5, rounded to 385, and 30 + 5 x 44.25 = 251.25.
  EXPECT_EQ(overlay.pixel(384, 251 + 10), kTileOutline);
  EXPECT_EQ(overlay.pixel(385 + 30, 251 + 10), kTileOutline);
  EXPECT_EQ(overlay.pixel(385 + 10, 251 + 34), kTileOutline);
  EXPECT_EQ(overlay.pixel(385, 251), kLabelPlate);
  // Cell (9, 6), empty, crossed from corner to corner of its 30 x 34 area at 344, 251.
  EXPECT_EQ(overlay.pixel(344, 251), kEmptyMark);
  EXPECT_EQ(overlay.pixel(344 + 29, 251 + 33), kEmptyMark);
  EXPECT_EQ(overlay.pixel(343, 251 + 10), kEmptyMark);
}

}  // namespace
}  // namespace autoplayer

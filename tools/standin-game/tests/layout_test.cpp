// Layouts of other boards: rounded cell edges at fractional pitches, hit areas that tile the
// board and agree with where the pictures are drawn, and windows that hold the board.
#include <gtest/gtest.h>

#include <vector>

#include "geometry.h"
#include "scene.h"

namespace standin {
namespace {

class NullLog : public EventLog {
 public:
  void line(const std::string&) override {}
};

const BoardShape kShapes[] = {
    {14, 6, 48, 60, TileStyle::Raised},      {30, 16, 20, 22, TileStyle::Flat},
    {18, 8, 37.5, 41.25, TileStyle::Flat},   {18, 8, 37.5, 41.25, TileStyle::Raised},
    {40, 24, 16, 16, TileStyle::Flat},       {4, 4, 128, 128, TileStyle::Flat},
    {5, 7, 16.5, 127.75, TileStyle::Raised}, {19, 11, 31, 35, TileStyle::Raised},
};

TEST(Layout, StandardShapeKeepsTheStandardPlace) {
  EXPECT_EQ(layoutFor(BoardShape{}), kStandardLayout);
  for (int i = 0; i < kCellCount; ++i) {
    const CellPos cell = cellAtIndex(i);
    EXPECT_EQ(pictureArea(kStandardLayout, cell), tileRect(cell));
    EXPECT_EQ(hitArea(kStandardLayout, cell), hitRect(cell));
  }
}

// Cell k starts at round(origin + k * pitch): at 37.5 the cells are 37 and 38 px wide in turn.
TEST(Layout, FractionalPitchRoundsEachCellEdge) {
  BoardLayout layout = layoutFor({18, 8, 37.5, 41.25, TileStyle::Flat});
  layout.left = 100;
  layout.top = 200;
  const int edgesX[] = {100, 138, 175, 213, 250, 288};  // 137.5 and 212.5 round up
  const int edgesY[] = {200, 241, 283, 324, 365, 406};  // 241.25, 282.5, 323.75, 365, 406.25
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(cellEdgeX(layout, k), edgesX[k]) << k;
    EXPECT_EQ(cellEdgeY(layout, k), edgesY[k]) << k;
  }
  EXPECT_EQ(hitArea(layout, {2, 3}), (PixelRect{138, 283, 175, 324}));
  // Pictures are one size everywhere, at the same place in each cell.
  EXPECT_EQ(pictureArea(layout, {2, 3}),
            (PixelRect{138 + layout.tileLeft, 283 + layout.tileTop, 138 + layout.tileLeft + 31,
                       283 + layout.tileTop + 35}));
  EXPECT_EQ(cellUnder(layout, 137, 283), (CellPos{1, 3}));
  EXPECT_EQ(cellUnder(layout, 138, 283), (CellPos{2, 3}));
  EXPECT_EQ(cellUnder(layout, 174, 323), (CellPos{2, 3}));
  EXPECT_EQ(cellUnder(layout, 175, 324), (CellPos{3, 4}));
  EXPECT_EQ(cellUnder(layout, 99, 250), std::nullopt);
}

// Every window pixel belongs to the cell whose hit area holds it and to no other; the hit
// areas cover the board without holes; each picture lies inside its own cell's hit area, and
// its middle is a click on that cell.
TEST(Layout, HitAreasTileTheBoardAndHoldTheirPictures) {
  for (const BoardShape& shape : kShapes) {
    const BoardLayout layout = layoutFor(shape);
    const std::string name = std::to_string(shape.columns) + "x" + std::to_string(shape.rows) +
                             " at " + std::to_string(shape.pitchX);
    std::vector<int> holders(static_cast<size_t>(layout.windowWidth) * layout.windowHeight);
    for (int y = 1; y <= shape.rows; ++y) {
      for (int x = 1; x <= shape.columns; ++x) {
        const PixelRect hit = hitArea(layout, {x, y});
        const PixelRect picture = pictureArea(layout, {x, y});
        ASSERT_TRUE(hit.contains(picture.left, picture.top)) << name;
        ASSERT_TRUE(hit.contains(picture.right - 1, picture.bottom - 1)) << name;
        const PixelPoint centre = tileCentre(layout, {x, y});
        ASSERT_EQ(cellUnder(layout, centre.x, centre.y), (CellPos{x, y})) << name;
        for (int py = hit.top; py < hit.bottom; ++py) {
          for (int px = hit.left; px < hit.right; ++px) {
            ++holders[static_cast<size_t>(py) * layout.windowWidth + px];
          }
        }
      }
    }
    const PixelRect board{cellEdgeX(layout, 0), cellEdgeY(layout, 0),
                          cellEdgeX(layout, shape.columns), cellEdgeY(layout, shape.rows)};
    for (int py = 0; py < layout.windowHeight; ++py) {
      for (int px = 0; px < layout.windowWidth; ++px) {
        const int held = holders[static_cast<size_t>(py) * layout.windowWidth + px];
        ASSERT_EQ(held, board.contains(px, py) ? 1 : 0) << name << " at " << px << "," << py;
        const std::optional<CellPos> cell = cellUnder(layout, px, py);
        ASSERT_EQ(cell.has_value(), held == 1) << name << " at " << px << "," << py;
        if (cell) {
          ASSERT_TRUE(hitArea(layout, *cell).contains(px, py)) << name;
        }
      }
    }
  }
}

// What is drawn for a tile lies in the cell a click there hits: a board of one tile, drawn
// against the empty board, differs only inside that tile's cell (raised tiles: and in the
// shadow it casts beyond the cell's right and bottom edges).
TEST(Layout, DrawingAndHitTestingAgree) {
  NullLog log;
  for (const BoardShape& shape : kShapes) {
    const BoardLayout layout = layoutFor(shape);
    for (const CellPos cell : {CellPos{1, 1}, CellPos{shape.columns, shape.rows},
                               CellPos{shape.columns / 2 + 1, shape.rows / 2 + 1}}) {
      Board empty(shape.columns, shape.rows);
      Board one = empty;
      one.set(cell, 7);
      Canvas before(layout.windowWidth, layout.windowHeight, 0);
      Canvas after(layout.windowWidth, layout.windowHeight, 0);
      drawScene(before, GameSession(empty, PathArea::InsideOnly, log, {}, layout), {});
      drawScene(after, GameSession(one, PathArea::InsideOnly, log, {}, layout), {});
      const PixelRect hit = hitArea(layout, cell);
      int changed = 0;
      for (int y = 180; y < layout.windowHeight; ++y) {
        for (int x = 0; x < layout.windowWidth; ++x) {
          if (before.pixel(x, y) == after.pixel(x, y)) continue;
          if (y < statusLineRect(layout).top) ++changed;
          if (shape.style == TileStyle::Raised && (x >= hit.right || y >= hit.bottom)) continue;
          if (y >= statusLineRect(layout).top) continue;  // the tile count
          ASSERT_EQ(cellUnder(layout, x, y), cell)
              << shape.columns << "x" << shape.rows << " drawn at " << x << "," << y;
        }
      }
      const PixelRect picture = pictureArea(layout, cell);
      EXPECT_GT(changed, (picture.right - picture.left) * (picture.bottom - picture.top) / 2);
    }
  }
}

// The selection frame of flat tiles lies in the gap around the picture, never on a picture,
// down to the smallest pitch.
TEST(Layout, FlatGapsHoldTheSelectionFrame) {
  for (const BoardShape& shape : kShapes) {
    if (shape.style != TileStyle::Flat) continue;
    const BoardLayout layout = layoutFor(shape);
    for (int y = 1; y <= shape.rows; ++y) {
      const PixelRect picture = pictureArea(layout, {1, y});
      const PixelRect below = pictureArea(layout, {1, y + 1});
      if (y < shape.rows) {
        EXPECT_GE(below.top - picture.bottom, 2) << shape.pitchY << " row " << y;
      }
    }
    for (int x = 1; x < shape.columns; ++x) {
      EXPECT_GE(pictureArea(layout, {x + 1, 1}).left - pictureArea(layout, {x, 1}).right, 2)
          << shape.pitchX << " column " << x;
    }
    EXPECT_GE(layout.tileLeft, 1);
    EXPECT_GE(layout.tileTop, 1);
  }
}

// The window holds the board with at least a cell's margin inside the client area (under Wine
// from window pixel 3,22 to 3 px short of the right and bottom edges), below the tool bar and
// above the status line, and is never smaller than the standard window.
TEST(Layout, WindowHoldsTheBoardWithAMargin) {
  for (const BoardShape& shape : kShapes) {
    const BoardLayout layout = layoutFor(shape);
    if (!layout.bars) continue;
    const std::string name = std::to_string(shape.columns) + "x" + std::to_string(shape.rows);
    EXPECT_GE(layout.windowWidth, kWindowWidth) << name;
    EXPECT_GE(layout.windowHeight, kWindowHeight) << name;
    const int margin = static_cast<int>(std::max(shape.pitchX, shape.pitchY));
    const PixelRect first = hitArea(layout, {1, 1});
    const PixelRect last = hitArea(layout, {shape.columns, shape.rows});
    EXPECT_GE(first.left - 3, margin) << name;
    EXPECT_GE(layout.windowWidth - 3 - last.right, margin) << name;
    EXPECT_GE(first.top - toolBarRect(layout).bottom, margin) << name;
    EXPECT_GE(statusLineRect(layout).top - last.bottom, margin) << name;
    EXPECT_LE(statusLineRect(layout).bottom, layout.windowHeight - 3) << name;
  }
}

}  // namespace
}  // namespace standin

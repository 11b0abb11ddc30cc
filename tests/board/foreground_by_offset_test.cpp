// Foreground by offset: at every offset of a range, the count of pixels other than the background
// in the 209 cut areas, as counting them area by area gives it.
#include "board/foreground_by_offset.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/tile_board.h"

namespace autoplayer {
namespace {

constexpr Colour kBackground = 0x00264854;

// A picture mostly of the background, with every third pixel or so of another colour: black
// among them, and one a single bit away from the background.
BitmapImage speckled(int width, int height, int depth) {
  BitmapImage picture;
  picture.create(width, height, depth);
  std::mt19937 random(12);
  const Colour others[] = {0, 0x00FFFFFF, kBackground ^ 1u};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.setPixel(x, y, random() % 3 == 0 ? others[random() % 3] : kBackground);
  return picture;
}

// The count the plain way: a table of the foreground above and left of every pixel, and each
// area's count from its four corners.
class AreaByArea {
 public:
  explicit AreaByArea(const BitmapImage& picture)
      : width_(picture.width()),
        sums_(static_cast<std::size_t>(picture.width() + 1) * (picture.height() + 1), 0) {
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        sum(x + 1, y + 1) = sum(x, y + 1) + sum(x + 1, y) - sum(x, y) +
                            (picture.pixel(x, y) != kBackground ? 1 : 0);
  }

  int at(BoardOffset offset) {
    int count = 0;
    for (int n = 1; n <= kVellomarkCells; ++n) {
      const WindowPoint c = cutCornerOf(TileBoard().pointOf(n), offset);
      count += sum(c.x + kTileWidth, c.y + kTileHeight) - sum(c.x, c.y + kTileHeight) -
               sum(c.x + kTileWidth, c.y) + sum(c.x, c.y);
    }
    return count;
  }

 private:
  int& sum(int x, int y) { return sums_[static_cast<std::size_t>(y) * (width_ + 1) + x]; }

  int width_;
  std::vector<int> sums_;
};

TEST(ForegroundByOffset, CountsTheCutAreasAtEveryOffsetOfTheRange) {
  struct Case {
    const char* name;
    int width, height, depth;
    OffsetRange range;
  };
  const Case cases[] = {
      // The range reaches the picture's left, top, right and bottom edges.
      {"24 bits", 603, 570, 24, {{-14, -6}, {-11, 5}}},
      {"24 bits, far corner", 603, 570, 24, {{3, -2}, {5, 5}}},
      {"32 bits", 640, 600, 32, {{-2, 20}, {1, 23}}},
      // More than a pitch of dx values, and of dy values: every offset sums windows its
      // neighbours a pitch away share.
      {"a wide range", 700, 640, 24, {{-14, -25}, {25, 25}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BitmapImage picture = speckled(c.width, c.height, c.depth);
    const ForegroundByOffset foreground(picture, kBackground, c.range);
    AreaByArea expected(picture);
    for (int dy = c.range.first.dy; dy <= c.range.last.dy; ++dy)
      for (int dx = c.range.first.dx; dx <= c.range.last.dx; ++dx)
        ASSERT_EQ(foreground.at({dx, dy}), expected.at({dx, dy})) << dx << "," << dy;
  }
}

TEST(ForegroundByOffset, ABoardOfTilesCountsFullyOnlyWhereTheCutSitsOnIt) {
  // Every cut area at offset (4, 3) filled with the tile colour: all of it counts there, and a
  // pixel off either way loses a column or a row of every tile to the gaps.
  BitmapImage picture;
  picture.create(640, 600, 24);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 640; ++x) picture.setPixel(x, y, kBackground);
  for (int n = 1; n <= kVellomarkCells; ++n) {
    const WindowPoint corner = cutCornerOf(TileBoard().pointOf(n), {4, 3});
    for (int y = 0; y < kTileHeight; ++y)
      for (int x = 0; x < kTileWidth; ++x) picture.setPixel(corner.x + x, corner.y + y, 0x00C0C0C0);
  }
  const ForegroundByOffset foreground(picture, kBackground, {{0, 0}, {8, 6}});
  const int whole = kVellomarkCells * kTileWidth * kTileHeight;
  EXPECT_EQ(foreground.at({4, 3}), whole);
  EXPECT_EQ(foreground.at({5, 3}), whole - kVellomarkCells * kTileHeight);
  EXPECT_EQ(foreground.at({4, 1}), whole - 2 * kVellomarkCells * kTileWidth);
  EXPECT_EQ(foreground.at({0, 0}), kVellomarkCells * (kTileWidth - 4) * (kTileHeight - 3));
}

}  // namespace
}  // namespace autoplayer

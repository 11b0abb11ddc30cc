// Foreground counts: every area's count of pixels other than the background, as a direct count
// gives it, with whatever lies outside the picture or the counted region taken as background.
#include "board/foreground_counts.h"

#include <random>

#include <gtest/gtest.h>

#include "board/cell_geometry.h"

namespace autoplayer {
namespace {

constexpr Colour kBackground = 0x00264854;

int directCount(const BitmapImage& picture, int left, int top, int regionLeft, int regionTop,
                int regionRight, int regionBottom) {
  int count = 0;
  for (int y = top; y < top + kTileHeight; ++y)
    for (int x = left; x < left + kTileWidth; ++x)
      count += x >= 0 && y >= 0 && x < picture.width() && y < picture.height() && x >= regionLeft &&
               y >= regionTop && x < regionRight && y < regionBottom &&
               picture.pixel(x, y) != kBackground;
  return count;
}

TEST(ForegroundCounts, CountsEveryAreaAsADirectCountDoes) {
  // Half the pixels background, the rest of a few colours (black among them, which must count
  // inside the picture even though outside pixels read black).
  BitmapImage picture;
  picture.create(57, 49, 24);
  std::mt19937 random(4);
  const Colour others[] = {0, 0x00FFFFFF, 0x00264855};
  for (int y = 0; y < 49; ++y)
    for (int x = 0; x < 57; ++x)
      picture.setPixel(x, y, random() % 2 == 0 ? kBackground : others[random() % 3]);
  struct Region {
    int left, top, right, bottom;
  };
  for (const Region r : {Region{-30, -35, 90, 85}, Region{5, 8, 40, 44}}) {
    SCOPED_TRACE(std::to_string(r.left) + "," + std::to_string(r.top));
    const ForegroundCounts counts(picture, kBackground, r.left, r.top, r.right, r.bottom);
    for (int y = -32; y <= 52; y += 3)
      for (int x = -28; x <= 60; x += 2)
        ASSERT_EQ(counts.inArea(x, y), directCount(picture, x, y, r.left, r.top, r.right, r.bottom))
            << x << "," << y;
  }
}

TEST(ForegroundCounts, AnAreaOfBackgroundCountsNothingAndATileAllOfIt) {
  BitmapImage picture;
  picture.create(100, 100, 32);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      picture.setPixel(x, y,
                       x >= 40 && x < 40 + kTileWidth && y >= 50 && y < 50 + kTileHeight
                           ? 0x00FFFFFF
                           : kBackground);
  const ForegroundCounts counts(picture, kBackground, 0, 0, 100, 100);
  EXPECT_EQ(counts.inArea(5, 5), 0);
  EXPECT_EQ(counts.inArea(40, 50), kTileWidth * kTileHeight);
  EXPECT_EQ(counts.inArea(43, 52), (kTileWidth - 3) * (kTileHeight - 2));
}

}  // namespace
}  // namespace autoplayer

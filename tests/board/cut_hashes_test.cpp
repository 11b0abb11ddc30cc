// Area hashes: the rolled table gives every corner the hash computed pixel by pixel, the hash
// follows the cut's bytes (every pixel counts, nothing outside the area does, outside the
// picture reads black), and one-colour areas are recognised.
#include "board/cut_hashes.h"

#include <random>

#include <gtest/gtest.h>

#include "board/cell_geometry.h"

namespace autoplayer {
namespace {

BitmapImage noisePicture(int width, int height, int depth, unsigned seed) {
  BitmapImage picture;
  picture.create(width, height, depth);
  std::mt19937 random(seed);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, random() & 0x00FFFFFF);
  return picture;
}

// The cut of the analysis: the area copied into a tile picture, outside pixels black.
BitmapImage cutOf(const BitmapImage& picture, int left, int top) {
  BitmapImage tile;
  tile.create(kTileWidth, kTileHeight, picture.depth());
  tile.copyArea(picture, left, top);
  return tile;
}

TEST(CutHashTable, GivesEveryCornerTheHashOfItsArea) {
  struct Case {
    const char* name;
    int width, height, depth;
    int xFirst, yFirst, xLast, yLast;
  };
  const Case cases[] = {
      // Corners all round the picture: areas half outside on every side, and wholly outside.
      {"24 bits, corners beyond every edge", 61, 52, 24, -30, -34, 64, 55},
      {"32 bits", 40, 45, 32, -5, -3, 20, 18},
      {"corners inside only", 80, 70, 24, 10, 12, 30, 25},
      {"no corner near the picture", 20, 20, 24, 100, 100, 110, 104},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BitmapImage picture = noisePicture(c.width, c.height, c.depth, 17);
    const CutHashTable table(picture, c.xFirst, c.yFirst, c.xLast, c.yLast);
    for (int y = c.yFirst; y <= c.yLast; ++y)
      for (int x = c.xFirst; x <= c.xLast; ++x)
        ASSERT_EQ(table.at(x, y), areaHash(picture, x, y)) << x << "," << y;
  }
}

TEST(AreaHash, IsTheHashOfTheCutPicture) {
  // Outside pixels read black in both: the hash of a cut hanging off the picture is the hash of
  // the tile picture the analysis would copy there.
  const BitmapImage picture = noisePicture(50, 60, 24, 3);
  for (const auto& [x, y] : {std::pair{0, 0}, {10, 20}, {-8, 5}, {35, 40}, {-30, -40}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    EXPECT_EQ(areaHash(picture, x, y), areaHash(cutOf(picture, x, y), 0, 0));
  }
}

TEST(AreaHash, EveryPixelOfTheAreaCountsAndNoneAroundIt) {
  BitmapImage picture = noisePicture(40, 44, 24, 8);
  const int left = 6;
  const int top = 7;
  const std::uint64_t original = areaHash(picture, left, top);
  for (int y = top - 1; y <= top + kTileHeight; ++y) {
    for (int x = left - 1; x <= left + kTileWidth; ++x) {
      const bool inArea = x >= left && x < left + kTileWidth && y >= top && y < top + kTileHeight;
      const Colour before = picture.pixel(x, y);
      picture.setPixel(x, y, before ^ 0x00000100);
      EXPECT_EQ(areaHash(picture, left, top) != original, inArea) << x << "," << y;
      picture.setPixel(x, y, before);
    }
  }
}

TEST(AreaHash, EqualAreasAnywhereHashAlike) {
  BitmapImage picture = noisePicture(100, 80, 24, 21);
  const BitmapImage tile = noisePicture(kTileWidth, kTileHeight, 24, 22);
  for (int y = 0; y < kTileHeight; ++y) {
    for (int x = 0; x < kTileWidth; ++x) {
      picture.setPixel(3 + x, 5 + y, tile.pixel(x, y));
      picture.setPixel(61 + x, 44 + y, tile.pixel(x, y));
    }
  }
  const CutHashTable table(picture, 0, 0, 70, 50);
  EXPECT_EQ(table.at(3, 5), table.at(61, 44));
  EXPECT_EQ(table.at(3, 5), areaHash(tile, 0, 0));
  EXPECT_NE(table.at(3, 5), table.at(4, 5));
}

TEST(CutHashTable, TellsAreasOfOneColour) {
  BitmapImage picture;
  picture.create(90, 80, 24);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 90; ++x) picture.setPixel(x, y, x < 45 ? 0x00503018 : 0x00FFFFFF);
  picture.setPixel(10, 10, 0x00010203);  // one stray pixel on the left
  const CutHashTable table(picture, -40, -40, 89, 79);
  struct Case {
    int x, y;
    bool uniform;
  };
  const Case cases[] = {
      {12, 11, true},    // left colour, past the stray pixel
      {10, 10, false},   // starts on the stray pixel
      {0, 0, false},     // holds the stray pixel
      {19, 40, true},    // left colour up to column 44
      {20, 40, false},   // reaches the right colour
      {45, 50, true},    // right colour
      {65, 40, false},   // reaches past the right edge into black
      {-40, -40, true},  // wholly outside: black
      {-26, 20, true},   // likewise
      {-25, 20, false},  // one column inside
  };
  for (const Case& c : cases) {
    EXPECT_EQ(table.isUniform(c.x, c.y), c.uniform) << c.x << "," << c.y;
    EXPECT_EQ(table.at(c.x, c.y) == uniformAreaHash(picture.pixel(c.x, c.y)), c.uniform)
        << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace autoplayer

// DPI arithmetic: rounding, places scaled by their edges, font heights between DPIs.
#include "platform/dpi_scaling.h"

#include <gtest/gtest.h>

#include <string>

namespace autoplayer {
namespace {

TEST(DpiScale, ValuesRoundToTheNearestPixelWithHalvesAwayFromZero) {
  struct Case {
    int value;
    int dpi;
    int scaled;
  };
  const Case cases[] = {
      {0, 144, 0},   {1, 144, 2},       {2, 144, 3},
      {3, 144, 5},   {-1, 144, -2},     {-3, 144, -5},
      {37, 144, 56}, {19, 144, 29},     {286, 96, 286},
      {-7, 96, -7},  {6, 120, 8},       {5, 120, 6},
      {70, 120, 88}, {-70, 120, -88},   {10, 72, 8},
      {3, 72, 2},    {1080, 192, 2160}, {37, 168, 65},
      {1, 48, 1},    {1, 47, 0},        {2000000, 480, 10000000},  // a product beyond 32 bits
  };
  for (const Case& c : cases)
    EXPECT_EQ(scaleForDpi(c.value, c.dpi), c.scaled) << c.value << " at " << c.dpi;
}

TEST(DpiScale, PlacesScaleByTheirEdges) {
  struct Case {
    Place at96;
    int dpi;
    Place scaled;
  };
  const Case cases[] = {
      {{8, 37, 56, 19}, 96, {8, 37, 56, 19}},
      {{-5, 3, 10, 0}, 96, {-5, 3, 10, 0}},
      // Left 12, top 55.5 -> 56, right 96, bottom 84: 28 high, not 28.5 rounded to 29.
      {{8, 37, 56, 19}, 144, {12, 56, 84, 28}},
      {{1, 1, 1, 1}, 144, {2, 2, 1, 1}},  // edges 1.5 -> 2 and 3
      {{70, 16, 144, 48}, 120, {88, 20, 180, 60}},
      {{2, 64, 176, 24}, 120, {3, 80, 220, 30}},
      {{-4, -2, 3, 3}, 144, {-6, -3, 4, 5}},  // edges -6, -3, -1.5 -> -2, 1.5 -> 2
      {{984, 888, 96, 32}, 192, {1968, 1776, 192, 64}},
  };
  for (const Case& c : cases) {
    const Place p = scaleForDpi(c.at96, c.dpi);
    SCOPED_TRACE(std::to_string(c.at96.x) + "," + std::to_string(c.at96.y) + " at " +
                 std::to_string(c.dpi));
    EXPECT_EQ(p.x, c.scaled.x);
    EXPECT_EQ(p.y, c.scaled.y);
    EXPECT_EQ(p.width, c.scaled.width);
    EXPECT_EQ(p.height, c.scaled.height);
  }
  // Places that meet at 96 DPI meet at every DPI: neither a gap nor an overlap from rounding.
  for (int dpi : {96, 108, 120, 144, 168, 192, 240}) {
    for (int x = 0; x < 20; ++x) {
      const Place left = scaleForDpi(Place{x, 0, 7, 5}, dpi);
      const Place right = scaleForDpi(Place{x + 7, 0, 5, 5}, dpi);
      EXPECT_EQ(left.x + left.width, right.x) << x << " at " << dpi;
    }
  }
}

TEST(DpiScale, FontHeightsGoFromOneDpiToAnother) {
  struct Case {
    int height;
    int fromDpi;
    int toDpi;
    int scaled;
  };
  const Case cases[] = {
      {-12, 96, 96, -12},   {-12, 96, 144, -18}, {-12, 96, 120, -15},
      {-11, 96, 144, -17},  {-18, 144, 96, -12}, {-17, 144, 96, -11},
      {-15, 120, 144, -18}, {-13, 96, 168, -23}, {12, 96, 144, 18},  // a cell height keeps its sign
      {0, 96, 144, 0},  // 0: the font mapper's default height, at any DPI
  };
  for (const Case& c : cases)
    EXPECT_EQ(fontHeightForDpi(c.height, c.fromDpi, c.toDpi), c.scaled)
        << c.height << " from " << c.fromDpi << " to " << c.toDpi;
}

}  // namespace
}  // namespace autoplayer

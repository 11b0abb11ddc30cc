// Absolute mouse coordinates across monitor layouts, including ones left of and above the
// primary monitor.
#include "platform/screen_geometry.h"

#include <gtest/gtest.h>

namespace autoplayer {
namespace {

// The documented normalisation: value 0 is the desktop's first pixel, 65535 its last, and the
// values in between spread evenly. The two ways a system can turn a value back into a pixel:
int truncated(std::int32_t value, int origin, int size) {
  return origin + static_cast<int>(std::int64_t{value} * size / 65536);
}
int rounded(std::int32_t value, int origin, int size) {
  return origin + static_cast<int>((std::int64_t{value} * (size - 1) * 2 + 65535) / (2 * 65535));
}

TEST(AbsoluteMouseCoordinate, WorkedExamples) {
  struct Case {
    int v;
    int origin;
    int size;
    std::int32_t value;
  };
  const Case cases[] = {
      // Pixel 1000 of 1280 owns the values from 1000 * 65536 / 1280 = 51200 up to 51251.2; its
      // middle, 1000.5 * 51.2 = 51225.6, gives 51225. (51200, the first value it owns, would
      // read as pixel 999.2 -> 999 where the system rounds.)
      {1000, 0, 1280, 51225},
      {0, 0, 1280, 25},         // 0.5 * 51.2
      {1279, 0, 1280, 65510},   // 1279.5 * 51.2 = 65510.4
      {-1771, -1920, 3200, 3061},  // offset 149: 149.5 * 20.48 = 3061.76
      {0, 0, 65536, 0},         // one value per pixel
      {65535, 0, 65536, 65535},
  };
  for (const Case& c : cases)
    EXPECT_EQ(absoluteMouseCoordinate(c.v, c.origin, c.size), c.value) << c.v << " of " << c.size;
}

TEST(AbsoluteMouseCoordinate, LandsOnEveryPixelWhicheverWayTheSystemReadsIt) {
  struct Layout {
    const char* name;
    int origin;
    int size;
  };
  const Layout layouts[] = {
      {"one 1280-pixel monitor", 0, 1280},
      {"a 1920 monitor left of a 1280 primary", -1920, 3200},
      {"a 1080 monitor above a 1024 primary", -1080, 2104},
      {"an odd size", -7, 1001},
      {"as wide as the coordinates reach", -30000, 65536},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.name);
    for (int v = l.origin; v < l.origin + l.size; ++v) {
      const std::int32_t value = absoluteMouseCoordinate(v, l.origin, l.size);
      ASSERT_GE(value, 0) << v;
      ASSERT_LE(value, 65535) << v;
      ASSERT_EQ(truncated(value, l.origin, l.size), v);
      ASSERT_EQ(rounded(value, l.origin, l.size), v);
    }
  }
}

TEST(Contains, RightAndBottomEdgesAreOutside) {
  const ScreenRect desk{-1920, -200, 1280, 1024};
  EXPECT_TRUE(contains(desk, -1920, -200));
  EXPECT_TRUE(contains(desk, 1279, 1023));
  EXPECT_FALSE(contains(desk, 1280, 500));
  EXPECT_FALSE(contains(desk, 0, 1024));
  EXPECT_FALSE(contains(desk, -1921, 0));
}

}  // namespace
}  // namespace autoplayer

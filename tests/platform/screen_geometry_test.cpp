// Absolute mouse coordinates across monitor layouts, including ones left of and above the
// primary monitor.
#include "platform/screen_geometry.h"

#include <gtest/gtest.h>

namespace autoplayer {
namespace {

// What the system does with an absolute coordinate: origin + floor(value * size / 65536).
int pixelOf(std::int32_t value, int origin, int size) {
  return origin + static_cast<int>(std::int64_t{value} * size / 65536);
}

TEST(AbsoluteMouseCoordinate, LandsOnEveryPixelOfTheVirtualDesktop) {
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
      ASSERT_EQ(pixelOf(value, l.origin, l.size), v);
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

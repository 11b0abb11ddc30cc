// Capture of the game window into the snapshot.
#include "board/capture.h"

#include <gtest/gtest.h>

#include "support/fake_desktop.h"

namespace autoplayer {
namespace {

using testing::FakeDesktop;
using testing::FakeWindow;

Colour windowColour(int x, int y) {
  return static_cast<Colour>(0x00400000 | y << 8 | (x & 0xFF));
}
Colour screenColour(int x, int y) {
  return static_cast<Colour>(0x00000080 | (x + y) << 8);
}

TEST(CaptureGameWindow, SnapshotsTheWindowTitledVellomark) {
  FakeDesktop desktop;
  desktop.addWindow({0, "Vellomark - old", {0, 0, 50, 50}, false, screenColour});
  const WindowHandle game =
      desktop.addWindow({0, "Vellomark", {100, 50, 420, 290}, false, windowColour});
  auto state = createProgramState();
  state->typeCounter = 12;

  captureGameWindow(*state, desktop);

  EXPECT_EQ(state->gameWindow, game);
  EXPECT_EQ(state->typeCounter, 0);
  ASSERT_TRUE(state->screenImage.hasPicture());
  EXPECT_EQ(state->screenImage.width(), 320);
  EXPECT_EQ(state->screenImage.height(), 240);
  EXPECT_EQ(state->screenImage.depth(), 24);
  const int points[][2] = {{0, 0}, {319, 0}, {0, 239}, {319, 239}, {150, 77}};
  for (const auto& p : points)
    EXPECT_EQ(state->screenImage.pixel(p[0], p[1]), windowColour(p[0], p[1]))
        << p[0] << "," << p[1];
}

TEST(CaptureGameWindow, SnapshotsTheWholeScreenWhenNoWindowHasTheTitle) {
  FakeDesktop desktop;
  desktop.screen = {0, 0, 640, 480};
  desktop.screenPixels = screenColour;
  desktop.addWindow({0, "vellomark", {0, 0, 300, 300}, false, windowColour});
  auto state = createProgramState();
  state->gameWindow = 77;

  captureGameWindow(*state, desktop);

  EXPECT_EQ(state->gameWindow, 0);
  ASSERT_TRUE(state->screenImage.hasPicture());
  EXPECT_EQ(state->screenImage.width(), 640);
  EXPECT_EQ(state->screenImage.height(), 480);
  EXPECT_EQ(state->screenImage.pixel(639, 479), screenColour(639, 479));
  EXPECT_EQ(state->screenImage.pixel(10, 3), screenColour(10, 3));
}

TEST(CaptureGameWindow, LeavesNoPictureWhenTheSnapshotFails) {
  FakeDesktop desktop;
  const WindowHandle game =
      desktop.addWindow({0, "Vellomark", {0, 0, 300, 300}, false, windowColour});
  auto state = createProgramState();
  captureGameWindow(*state, desktop);
  ASSERT_TRUE(state->screenImage.hasPicture());

  desktop.window(game)->snapshotFails = true;
  state->typeCounter = 3;
  captureGameWindow(*state, desktop);

  EXPECT_EQ(state->gameWindow, game);
  EXPECT_FALSE(state->screenImage.hasPicture());
  EXPECT_EQ(state->typeCounter, 0);
}

TEST(CaptureGameWindow, TwoCapturesInARowLeaveTheCounterAtZero) {
  FakeDesktop desktop;
  desktop.addWindow({0, "Vellomark", {0, 0, 600, 570}, false, windowColour});
  auto state = createProgramState();
  state->typeCounter = 9;
  captureGameWindow(*state, desktop);
  captureGameWindow(*state, desktop);
  EXPECT_EQ(state->typeCounter, 0);
  EXPECT_EQ(desktop.snapshots, 2);
}

}  // namespace
}  // namespace autoplayer

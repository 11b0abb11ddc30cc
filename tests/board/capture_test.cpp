// Capture of the game window into the snapshot.
#include "board/capture.h"

#include <gtest/gtest.h>

#include "support/board_pixels.h"
#include "support/board_text.h"
#include "support/fake_desktop.h"

namespace autoplayer {
namespace {

using testing::FakeDesktop;
using testing::FakeWindow;

// The colour encodes its own position: y from the green byte up, the low byte of x in red, and a
// fixed 0x40 in blue. Window pixel (319, 239) gives 0x0040EF3F, since 319 & 0xFF is 0x3F. The mask
// keeps x out of the green byte.
Colour windowColour(int x, int y) {
  return static_cast<Colour>(0x00400000 | y << 8 | (x & 0xFF));
}
// Depends on x + y above a fixed low byte, so it differs from windowColour and shows which source
// a snapshot came from: (10, 3) gives 0x00000D80 here and 0x0040030A there.
Colour screenColour(int x, int y) {
  return static_cast<Colour>(0x00000080 | (x + y) << 8);
}

// The decoy is added first and its title merely starts with the right word, so matching by prefix
// would pick the wrong window. The counter starts at 12 so that its reset can be seen.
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
  // The four corners reveal a flipped, shifted or cropped copy, and the inner point a wrong row
  // step. Coordinates count from the window's own corner, not the screen's (100, 50).
  const int points[][2] = {{0, 0}, {319, 0}, {0, 239}, {319, 239}, {150, 77}};
  for (const auto& p : points)
    EXPECT_EQ(state->screenImage.pixel(p[0], p[1]), windowColour(p[0], p[1]))
        << p[0] << "," << p[1];
}

// The lower-case title must not match, because the lookup is case-sensitive. The stale handle 77
// has to be replaced by 0, or later code would go on using a window that was not found.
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

// The first capture succeeds on purpose: only then is there an old picture for the failing one to
// drop. The handle stays set and the counter is still reset, as the window was found and only its
// snapshot failed.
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

// What an F4 press reads: the game window, the whole screen, or nothing for a minimised game;
// the window is looked up once either way.
TEST(ReadGameBoard, SaysWhatItReadAndLooksTheWindowUpOnce) {
  struct Case {
    const char* name;
    bool gameShown;
    bool minimised;
    BoardRead::Kind kind;
    int snapshots;
    int tilesRead;
  };
  // The last two columns are the expected snapshots and tiles read. A minimised game is recognised
  // before anything is copied, hence 0 snapshots, yet its handle is still reported.
  const Case cases[] = {
      {"game window", true, false, BoardRead::kGameWindow, 1, 2},
      {"whole screen", false, false, BoardRead::kWholeScreen, 1, 0},
      {"minimised game", true, true, BoardRead::kMinimisedGame, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDesktop desktop;
    WindowHandle game = 0;
    if (c.gameShown) {
      game = desktop.addWindow(testing::titledWindow(
          "Vellomark", {100, 50, 900, 650}, testing::boardPixels(testing::boardFromText({"AA"}))));
      desktop.window(game)->minimised = c.minimised;
    }
    auto state = createProgramState();
    const BoardRead read = readGameBoard(*state, desktop);
    EXPECT_EQ(read.kind, c.kind);
    EXPECT_EQ(read.window, game);
    EXPECT_EQ(desktop.lookups, 1);
    EXPECT_EQ(desktop.snapshots, c.snapshots);
    int tiles = 0;
    for (int n = 1; n <= kVellomarkCells; ++n) tiles += state->board.cell(n).typeId != 0;
    EXPECT_EQ(tiles, c.tilesRead);
  }
}

// Every F4 start finds the board afresh: a game whose frame moved its board is read where the
// board is, and the next game, at the standard place, is read there again.
TEST(ReadGameBoard, FindsTheBoardWhereTheFrameMovedItAndAgainAtTheNextStart) {
  const TileBoard board = testing::boardFromText({"AB.CD", "DC.BA", "EE"});
  const testing::PixelSource standard = testing::boardPixels(board);
  // Subtracting the offset moves the picture right and down: window pixel (8, 13) shows what the
  // standard board has at (0, 0). The inner lambda copies what it uses because it outlives this
  // call.
  const auto movedBy = [&](BoardOffset offset) {
    return testing::PixelSource(
        [=](int x, int y) { return standard(x - offset.dx, y - offset.dy); });
  };
  FakeDesktop desktop;
  const WindowHandle game =
      desktop.addWindow(testing::titledWindow("Vellomark", {100, 50, 900, 650}, movedBy({8, 13})));
  auto state = createProgramState();

  readGameBoard(*state, desktop);
  EXPECT_EQ(vellomarkOffsetOf(state->layout), (BoardOffset{8, 13}));
  // Types are compared with each other and not with fixed numbers, as only equality matters here.
  // The EXPECT_NE below rules out a reading that gives every cell the same type, which would
  // satisfy these three lines.
  EXPECT_EQ(state->board.typeAt(1, 1), state->board.typeAt(5, 2));
  EXPECT_EQ(state->board.typeAt(2, 1), state->board.typeAt(4, 2));
  EXPECT_EQ(state->board.typeAt(1, 3), state->board.typeAt(2, 3));
  EXPECT_NE(state->board.typeAt(1, 1), state->board.typeAt(2, 1));
  EXPECT_EQ(state->board.typeAt(3, 1), 0);

  // The same state is used again, so an offset kept from the first read would show up as {8, 13}
  // instead of the standard place.
  desktop.window(game)->pixels = standard;
  readGameBoard(*state, desktop);
  EXPECT_EQ(vellomarkOffsetOf(state->layout), (BoardOffset{}));
  EXPECT_EQ(state->board.typeAt(1, 1), state->board.typeAt(5, 2));
  EXPECT_EQ(state->board.typeAt(3, 1), 0);
}

}  // namespace
}  // namespace autoplayer

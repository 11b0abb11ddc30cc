// F4's read of a board that Vellomark's layout does not fit: the general reader's board taken into
// the program state, in the game window, on the whole screen, or in the window under the board.
#include "board/found_board.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "board/board_picture.h"
#include "board/capture.h"
#include "support/fake_desktop.h"
#include "support/painted_board.h"

namespace autoplayer {
namespace {

using testing::FakeDesktop;
using testing::PaintedBoard;
using testing::PaintedScene;

// A 10 x 6 board of raised tiles at 40 x 44, its first cell at (100, 120) of a 700 x 500 picture.
PaintedScene otherGame() {
  PaintedBoard board;
  board.columns = 10;
  board.rows = 6;
  board.types = testing::pairedTypes(10, 6, 12, 4, 11);
  PaintedScene scene;
  scene.width = 700;
  scene.height = 500;
  scene.boards.push_back(board);
  return scene;
}

testing::PixelSource pixelsOf(const BitmapImage& picture, int dx = 0, int dy = 0) {
  return [picture, dx, dy](int x, int y) { return picture.pixel(x + dx, y + dy); };
}

// The state holds the painted board: its size, each click point on its own plate (`shift` from
// the painted picture to the state's), one type per painted type and back, empty cells empty.
void expectPaintedBoard(const ProgramState& state, const PaintedBoard& painted, int shiftX,
                        int shiftY) {
  ASSERT_EQ(state.layout.columns, painted.columns);
  ASSERT_EQ(state.layout.rows, painted.rows);
  ASSERT_EQ(state.board.columns(), painted.columns);
  ASSERT_EQ(state.board.rows(), painted.rows);
  EXPECT_TRUE(state.layout.ringPaths);
  ASSERT_NE(state.foundReading, nullptr);
  std::map<int, std::int32_t> readOf;
  std::map<std::int32_t, int> paintedOf;
  for (int y = 1; y <= painted.rows; ++y) {
    for (int x = 1; x <= painted.columns; ++x) {
      const WindowPoint click = state.layout.clickPoint({x, y});
      EXPECT_LT(std::abs(click.x + shiftX - painted.plateCentreX(x)), painted.pitchX / 4);
      EXPECT_LT(std::abs(click.y + shiftY - painted.plateCentreY(y)), painted.pitchY / 4);
      const int type = painted.typeAt({x, y});
      const std::int32_t read = state.board.typeAt(x, y);
      if (type == 0) {
        EXPECT_EQ(read, 0) << x << "," << y;
        continue;
      }
      ASSERT_NE(read, 0) << x << "," << y;
      EXPECT_EQ(readOf.try_emplace(type, read).first->second, read) << x << "," << y;
      EXPECT_EQ(paintedOf.try_emplace(read, type).first->second, type) << x << "," << y;
      EXPECT_FALSE(state.board.at({x, y}).image.empty());
    }
  }
}

TEST(FoundBoard, AnotherBoardInTheVellomarkWindowIsReadByItsFaces) {
  const PaintedScene scene = otherGame();
  BitmapImage picture;
  testing::paintScene(picture, scene);
  FakeDesktop desktop;
  const WindowHandle game =
      desktop.addWindow(testing::titledWindow("Vellomark", {40, 30, 740, 530}, pixelsOf(picture)));
  auto state = createProgramState();
  const BoardRead read = readGameBoard(*state, desktop);
  EXPECT_EQ(read.kind, BoardRead::kGameWindow);
  EXPECT_EQ(read.window, game);
  ASSERT_TRUE(read.search.has_value());
  ASSERT_TRUE(read.search->board.has_value()) << read.search->bestRejected;
  expectPaintedBoard(*state, scene.boards.front(), 0, 0);
  // The Vellomark read found no empty-cell picture worth keeping.
  EXPECT_TRUE(state->emptyTileImage.empty());

  // A later look at a cell, cut as the run cuts it, is judged as the read judged the cell; a cell
  // whose tile went shows empty.
  int judged = 0;
  for (int n = 1; n <= state->board.cells(); ++n) {
    const TilePoint p = state->board.pointOf(n);
    const TileImage look = cutCellImage(state->screenImage, *state, p);
    EXPECT_EQ(judgeLook(*state, look, p), state->foundReading->at(p)) << p.x << "," << p.y;
    ++judged;
  }
  EXPECT_EQ(judged, 60);
  const TilePoint emptied = state->board.pointOf(1);
  const PaintedScene without = [&] {
    PaintedScene copy = scene;
    copy.boards.front().types[0] = 0;
    return copy;
  }();
  BitmapImage after;
  testing::paintScene(after, without);
  EXPECT_EQ(judgeLook(*state, cutCellImage(after, *state, emptied), emptied).kind,
            CellReading::Kind::kEmpty);
}

// On the whole screen, the board is read in the window under its centre, in that window's pixels,
// so that a run on it is kept on that window; without a window there, on the screen.
TEST(FoundBoard, OnTheWholeScreenTheWindowUnderTheBoardIsRead) {
  const PaintedScene scene = otherGame();
  BitmapImage picture;
  testing::paintScene(picture, scene);
  for (const bool windowThere : {true, false}) {
    SCOPED_TRACE(windowThere ? "a window under the board" : "no window");
    FakeDesktop desktop;
    desktop.screen = {0, 0, 1000, 800};
    // The picture shown 200, 100 into the screen, and as a window's pixels there.
    desktop.screenPixels = pixelsOf(picture, -200, -100);
    WindowHandle window = 0;
    if (windowThere)
      window = desktop.addWindow(
          testing::titledWindow("Pair Garden", {200, 100, 900, 600}, pixelsOf(picture)));
    auto state = createProgramState();
    const BoardRead read = readGameBoard(*state, desktop);
    ASSERT_TRUE(read.search && read.search->board) << read.search->bestRejected;
    EXPECT_EQ(read.kind, windowThere ? BoardRead::kWindowUnderBoard : BoardRead::kWholeScreen);
    EXPECT_EQ(read.window, window);
    EXPECT_EQ(state->gameWindow, window);
    const int shift = windowThere ? 0 : -200;
    expectPaintedBoard(*state, scene.boards.front(), shift, windowThere ? 0 : -100);
  }
}

// A window that does not hold the whole board is not the board's window, nor is one of ours.
TEST(FoundBoard, AWindowThatDoesNotHoldTheBoardLeavesItOnTheScreen) {
  const PaintedScene scene = otherGame();
  BitmapImage picture;
  testing::paintScene(picture, scene);
  for (const bool own : {false, true}) {
    FakeDesktop desktop;
    desktop.screen = {0, 0, 1000, 800};
    desktop.screenPixels = pixelsOf(picture);
    testing::FakeWindow window = testing::titledWindow(
        own ? "ours" : "half", own ? GameRect{0, 0, 700, 500} : GameRect{250, 0, 700, 500},
        pixelsOf(picture, own ? 0 : 250));
    window.own = own;
    desktop.addWindow(window);
    auto state = createProgramState();
    const BoardRead read = readGameBoard(*state, desktop);
    EXPECT_EQ(read.kind, BoardRead::kWholeScreen) << (own ? "own window" : "half a board");
    EXPECT_EQ(state->gameWindow, 0);
  }
}

// A window in front that lies over the board, or beside its edge, may hide part of it: the board
// found is not taken (its paths could run through tiles the picture does not show), and the
// Vellomark read stays, so that F4 refuses to start under the window as it did.
TEST(FoundBoard, ABoardAWindowInFrontMayCutIsNotTaken) {
  const PaintedScene scene = otherGame();
  BitmapImage picture;
  testing::paintScene(picture, scene);
  FakeDesktop desktop;
  desktop.addWindow(testing::titledWindow("Vellomark", {40, 30, 740, 530}, pixelsOf(picture)));
  testing::FakeWindow ours = testing::titledWindow("ours", {60, 400, 346, 660});
  ours.own = true;
  desktop.addWindow(ours);
  auto state = createProgramState();
  const BoardRead read = readGameBoard(*state, desktop);
  ASSERT_TRUE(read.search.has_value());
  EXPECT_FALSE(read.search->board.has_value());
  EXPECT_NE(read.search->bestRejected.find("window"), std::string::npos);
  EXPECT_EQ(state->foundReading, nullptr);
  EXPECT_EQ(state->layout, kVellomarkLayout);
}

// Nothing like a board: the Vellomark read stays, as F4 read before, and the search says why.
TEST(FoundBoard, APictureWithoutABoardKeepsTheVellomarkRead) {
  FakeDesktop desktop;
  desktop.addWindow(testing::titledWindow("Vellomark", {0, 0, 800, 600}, [](int x, int y) {
    return static_cast<std::uint32_t>((x * 7919 + y * 104729) % 16777216);
  }));
  auto state = createProgramState();
  const BoardRead read = readGameBoard(*state, desktop);
  ASSERT_TRUE(read.search.has_value());
  EXPECT_FALSE(read.search->board.has_value());
  EXPECT_FALSE(read.search->bestRejected.empty());
  EXPECT_EQ(state->layout, kVellomarkLayout);
  EXPECT_EQ(state->foundReading, nullptr);
  EXPECT_EQ(state->board.columns(), kVellomarkColumns);
}

}  // namespace
}  // namespace autoplayer

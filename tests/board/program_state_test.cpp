// The program state as created: an empty 209-cell board in row-major order and zeroed values.
#include "board/program_state.h"

#include <gtest/gtest.h>

namespace autoplayer {
namespace {

TEST(TileBoard, FlatNumbersAreRowMajor) {
  struct Case {
    TilePoint p;
    int n;
  };
  for (const Case c : {Case{{1, 1}, 1}, Case{{19, 1}, 19}, Case{{1, 2}, 20}, Case{{19, 11}, 209},
                       Case{{7, 5}, 83}}) {
    EXPECT_EQ(TileBoard::flatNumber(c.p), c.n);
    EXPECT_EQ(TileBoard::pointOf(c.n), c.p);
  }
}

TEST(ProgramState, StartsEmptyAndReleasesToNothing) {
  std::unique_ptr<ProgramState> state = createProgramState();
  ASSERT_NE(state, nullptr);
  for (int n = 1; n <= TileBoard::kCells; ++n) {
    EXPECT_EQ(state->board.cell(n).typeId, 0);
    EXPECT_TRUE(state->board.cell(n).image.empty());
  }
  EXPECT_EQ(state->typeCounter, 0);
  EXPECT_TRUE(state->emptyTileImage.empty());
  EXPECT_FALSE(state->screenImage.hasPicture());
  EXPECT_EQ(state->gameWindow, 0);
  EXPECT_EQ(state->gameRect, GameRect{});
  EXPECT_EQ(state->hotkeyId, 0);
  // Leaks of cell images or the snapshot show up under the leak checker of the sanitizer build.
  state->board.cell(5).image.assign(2454, 7);
  state->emptyTileImage.assign(2454, 1);
  releaseProgramState(state);
  EXPECT_EQ(state, nullptr);
}

}  // namespace
}  // namespace autoplayer

// The calibrated read: a board moved by the window's frame is found and read as the board it is;
// one at its standard place, or no board at all, is read exactly as the plain analysis reads it.
#include "board/board_calibration.h"

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/board_pictures.h"
#include "board/classification.h"
#include "board/plain_analysis.h"

namespace autoplayer {
namespace {

using testing::boardLook;
using testing::BoardLook;
using testing::CellLook;
using testing::paintWindow;
using testing::typesAsText;

// A game part played: pairs gone here and there (every third cell and a band across the
// middle, give or take one tile of a type to keep every type's count even), so empty cells lie
// between the tiles.
BoardLook gameHalfPlayed() {
  BoardLook board = testing::realisticBoard(30, 0, 11);
  std::map<int, int> lastMarked;  // type: the cell of an unpaired removal
  std::vector<int> removed;
  for (int n = 1; n <= kVellomarkCells; ++n) {
    if (n % 3 != 0 && (n < 100 || n > 140)) continue;
    const int type = board[n - 1].type;
    if (const auto it = lastMarked.find(type); it != lastMarked.end()) {
      removed.insert(removed.end(), {it->second, n});
      lastMarked.erase(it);
    } else {
      lastMarked[type] = n;
    }
  }
  for (const int n : removed) board[n - 1] = CellLook{};
  return board;
}

// A game with its first cell the one empty cell and two tiles highlighted (a selected tile and
// a hint, say): tiles that match nothing else on the board.
BoardLook gameWithHighlights(int highlighted) {
  BoardLook board = testing::realisticBoard(30, 1, 5);
  for (int n : {40, 170}) {
    if (highlighted-- <= 0) break;
    board[n - 1].kind = CellLook::kHighlightedTile;
  }
  return board;
}

std::unique_ptr<ProgramState> stateShowing(const BoardLook& board, BoardOffset offset = {},
                                           int depth = 24) {
  auto state = createProgramState();
  paintWindow(state->screenImage, board, 800, 600, depth, offset);
  return state;
}

void expectSameRead(const ProgramState& read, const ProgramState& expected) {
  EXPECT_EQ(typesAsText(read.board), typesAsText(expected.board));
  for (int n = 1; n <= kVellomarkCells; ++n)
    ASSERT_EQ(read.board.cell(n).image, expected.board.cell(n).image) << "cell " << n;
  EXPECT_EQ(read.typeCounter, expected.typeCounter);
  EXPECT_EQ(read.emptyTileImage, expected.emptyTileImage);
  EXPECT_EQ(read.layout, expected.layout);
}

// The board as drawn at its standard place, read there: the read a shifted picture must give.
std::unique_ptr<ProgramState> standardRead(const BoardLook& board) {
  auto state = stateShowing(board);
  testing::plainAnalyseBoard(*state);
  return state;
}

struct Shift {
  BoardOffset drawnAt;
  BoardOffset found;  // where the board is read: the standard place while the gaps absorb it
};

// Inside the gaps the standard cut still sits on the tiles, reads as a board and is kept;
// beyond them the board is found where it was drawn, up to the edge of reach. Leftwards a board
// goes no further than 14 pixels: column 1 would leave the window.
const Shift kShifts[] = {{{3, -2}, {0, 0}},      {{-5, 5}, {0, 0}},     {{6, 0}, {6, 0}},
                         {{0, -6}, {0, -6}},     {{9, 7}, {9, 7}},      {{-8, -11}, {-8, -11}},
                         {{15, -20}, {15, -20}}, {{20, 20}, {20, 20}},  {{-14, 13}, {-14, 13}},
                         {{-9, -20}, {-9, -20}}, {{20, -17}, {20, -17}}};

void expectReadAsDrawn(const BoardLook& board, const ProgramState& expected, const Shift& shift) {
  SCOPED_TRACE("drawn at " + std::to_string(shift.drawnAt.dx) + "," +
               std::to_string(shift.drawnAt.dy));
  auto state = stateShowing(board, shift.drawnAt);
  calibrateAndAnalyse(*state);
  EXPECT_EQ(vellomarkOffsetOf(state->layout), shift.found);
  // The same cells empty and the same types, numbered alike; beyond the gaps the very same cell
  // images, since the cut sits exactly on the tiles.
  EXPECT_EQ(typesAsText(state->board), typesAsText(expected.board));
  if (shift.found == shift.drawnAt) {
    for (int n = 1; n <= kVellomarkCells; ++n)
      ASSERT_EQ(state->board.cell(n).image, expected.board.cell(n).image) << "cell " << n;
    EXPECT_EQ(state->emptyTileImage, expected.emptyTileImage);
  }
}

TEST(CalibrateAndAnalyse, ReadsAShiftedBoardAsTheBoardItWasDrawnFrom) {
  const std::pair<const char*, BoardLook> boards[] = {
      {"full board", testing::realisticBoard(30, kVellomarkCells, 2024)},
      {"half played", gameHalfPlayed()},
  };
  for (const auto& [name, board] : boards) {
    SCOPED_TRACE(name);
    const auto expected = standardRead(board);
    for (const Shift& shift : kShifts) expectReadAsDrawn(board, *expected, shift);
  }
}

// With four types a cut beyond the gaps one way only reads pieces of two tiles, and sixteen
// kinds of neighbours pair up nearly as whole tiles do: such a standard read looks like a board
// and is kept. Beyond the gaps both ways the pieces of four tiles rarely repeat.
TEST(CalibrateAndAnalyse, ReadsAShiftedBoardOfFewTypes) {
  const BoardLook board = testing::realisticBoard(4, 100, 8);
  const auto expected = standardRead(board);
  for (const BoardOffset offset : {BoardOffset{9, 7}, {-8, -11}, {15, -20}, {20, 20}})
    expectReadAsDrawn(board, *expected, {offset, offset});
}

TEST(CalibrateAndAnalyse, FindsABoardWithHighlightedTiles) {
  for (const int highlighted : {1, 2}) {
    SCOPED_TRACE(std::to_string(highlighted) + " highlighted");
    const BoardLook board = gameWithHighlights(highlighted);
    const auto expected = standardRead(board);
    for (const BoardOffset offset : {BoardOffset{9, 7}, {-8, -11}, {15, -20}})
      expectReadAsDrawn(board, *expected, {offset, offset});
  }
}

TEST(CalibrateAndAnalyse, AtTheStandardPlaceReadsExactlyAsThePlainAnalysis) {
  const std::pair<const char*, BoardLook> boards[] = {
      {"full board", testing::realisticBoard(30, kVellomarkCells, 2024)},
      {"half played", gameHalfPlayed()},
      {"two highlighted", gameWithHighlights(2)},
      {"no tiles", BoardLook{}},
      // Not a board: five lone tiles. Nothing reads better anywhere else either.
      {"odd tiles", boardLook({"ABCDE"})},
  };
  for (const auto& [name, board] : boards) {
    for (const int depth : {24, 32}) {
      SCOPED_TRACE(std::string(name) + ", " + std::to_string(depth) + " bits");
      auto state = stateShowing(board, {}, depth);
      auto plain = stateShowing(board, {}, depth);
      state->layout = plain->layout = vellomarkLayoutAt({7, 7});  // a previous run's
      calibrateAndAnalyse(*state);
      plain->layout = kVellomarkLayout;
      testing::plainAnalyseBoard(*plain);
      ASSERT_NO_FATAL_FAILURE(expectSameRead(*state, *plain));
    }
  }
}

TEST(CalibrateAndAnalyse, KeepsTheStandardPlaceOnADesktopOfNoise) {
  auto state = createProgramState();
  state->screenImage.create(1280, 1024, 24);
  std::mt19937 random(99);
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 1280; ++x) state->screenImage.setPixel(x, y, random() & 0x00FFFFFF);
  auto plain = createProgramState();
  plain->screenImage.loadFromBmp(state->screenImage.toBmp());

  calibrateAndAnalyse(*state);
  testing::plainAnalyseBoard(*plain);

  ASSERT_NO_FATAL_FAILURE(expectSameRead(*state, *plain));
  EXPECT_EQ(state->typeCounter, kVellomarkCells);
}

// Whatever offset is chosen, the read there is analyseBoard's at that offset from the state as
// it was before, and a rejected read leaves nothing behind: the counter goes on from where the
// capture left it, and the empty-cell picture is the one the chosen read learns, or the one
// known before.
TEST(CalibrateAndAnalyse, TheReadIsTheAnalysisAtTheOffsetChosen) {
  // A flat block where the standard cut of cell (1, 1) lies, beside the shifted board: at the
  // standard place that cut looks plain and would be learned as the empty-cell picture.
  const BoardOffset offset{20, 20};
  BoardLook board = testing::realisticBoard(30, 1, 3);
  auto painted = stateShowing(board, offset);
  for (int y = kCutTop; y < kCutTop + kTileHeight; ++y)
    for (int x = kCutLeft; x < kCutLeft + 20; ++x) painted->screenImage.setPixel(x, y, 0x00FFFFFF);
  ProgramState atStandard;
  atStandard.screenImage.loadFromBmp(painted->screenImage.toBmp());
  analyseBoard(atStandard);
  ASSERT_FALSE(atStandard.emptyTileImage.empty());
  const TileImage background = standardRead(board)->emptyTileImage;
  ASSERT_NE(atStandard.emptyTileImage, background);

  for (const bool learnedBefore : {false, true}) {
    SCOPED_TRACE(learnedBefore ? "empty-cell picture known" : "empty-cell picture unknown");
    ProgramState state;
    state.screenImage.loadFromBmp(painted->screenImage.toBmp());
    if (learnedBefore) state.emptyTileImage = background;
    state.typeCounter = 4;
    ProgramState expected;
    expected.screenImage.loadFromBmp(painted->screenImage.toBmp());
    expected.emptyTileImage = state.emptyTileImage;
    expected.typeCounter = 4;
    expected.layout = vellomarkLayoutAt(offset);

    calibrateAndAnalyse(state);
    analyseBoard(expected);

    ASSERT_NO_FATAL_FAILURE(expectSameRead(state, expected));
    EXPECT_EQ(state.emptyTileImage, background);
    EXPECT_EQ(state.typeCounter, 4 + 30);
  }
}

TEST(CalibrateAndAnalyse, WithoutASnapshotReadsNothingAtTheStandardPlace) {
  ProgramState state;
  state.layout = vellomarkLayoutAt({9, 7});
  state.board.cell(5).typeId = 3;
  calibrateAndAnalyse(state);
  EXPECT_EQ(vellomarkOffsetOf(state.layout), BoardOffset{});
  for (int n = 1; n <= kVellomarkCells; ++n) EXPECT_EQ(state.board.cell(n).typeId, 0) << n;
  EXPECT_TRUE(state.emptyTileImage.empty());
}

}  // namespace
}  // namespace autoplayer

// The board reader on painted pictures: the grid found exactly, the types grouped as painted,
// empty cells empty, with a positive margin; pictures without a whole board give none and say why.
#include "board/board_finder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "board/face_reading.h"
#include "support/painted_board.h"

namespace autoplayer {
namespace {

using testing::Background;
using testing::PaintedBoard;
using testing::PaintedScene;
using testing::TileFaces;
using testing::TileMark;
using testing::TileStyle;

// Builds the painted board that most cases start from; a case then changes single fields of the
// result. The type arrangement depends on size, type count, empties and seed but not on pitch or
// style, so cases that differ in those two alone ask for the same arrangement.
PaintedBoard board(int columns, int rows, double pitchX, double pitchY, TileStyle style,
                   int typeCount, int empties, std::uint32_t seed) {
  PaintedBoard b;
  b.columns = columns;
  b.rows = rows;
  b.pitchX = pitchX;
  b.pitchY = pitchY;
  b.style = style;
  // Flat tiles stand 4 apart and raised ones touch, so the finder meets grids with and without
  // background between neighbours.
  b.gap = style == TileStyle::kFlat ? 4 : 0;
  b.types = testing::pairedTypes(columns, rows, typeCount, empties, seed);
  return b;
}

struct BoardCase {
  // Becomes part of the test's name, so it must be unique within its list and hold only letters,
  // digits and underscores.
  std::string name;
  PaintedScene scene;
};

// Puts the board first in the scene, which is where expectRead looks for the one to compare with.
// A second board has to be appended after it.
PaintedScene sceneOf(PaintedBoard b, Background background, int width = 900, int height = 640) {
  PaintedScene scene;
  scene.width = width;
  scene.height = height;
  scene.background = background;
  scene.boards.push_back(std::move(b));
  return scene;
}

// Checks the search and the read against what was painted: every cell's click point on its
// plate, the painted types and the read ones one to one, empty cells empty, a marked tile its
// type or unreadable.
void expectRead(const PaintedScene& scene) {
  BitmapImage picture;
  testing::paintScene(picture, scene);
  const PaintedBoard& painted = scene.boards.front();
  const BoardSearch search = findBoard(picture);
  // Stops here when nothing was found, since the next line dereferences the result; the finder's
  // own reason goes into the failure message.
  ASSERT_TRUE(search.board) << search.bestRejected;
  const BoardLayout& layout = *search.board;
  // The size must match before any cell is compared: the loops below run over the found layout but
  // ask the painted board for its types.
  ASSERT_EQ(layout.columns, painted.columns);
  ASSERT_EQ(layout.rows, painted.rows);
  // The error in the pitch adds up across the board: 0.1 over the 11 steps between 12 columns is
  // already 1.1 pixels. A pitch of 37.5 rounded to a whole number would be off by 0.5 and fail.
  EXPECT_NEAR(layout.x.pitch, painted.pitchX, 0.1);
  EXPECT_NEAR(layout.y.pitch, painted.pitchY, 0.1);
  EXPECT_FALSE(layout.ringPaths);
  for (int c = 1; c <= layout.columns; ++c)
    EXPECT_NEAR(layout.x.clickAt(c), painted.plateCentreX(c), 2.0) << "column " << c;
  for (int r = 1; r <= layout.rows; ++r)
    EXPECT_NEAR(layout.y.clickAt(r), painted.plateCentreY(r), 2.0) << "row " << r;

  const BoardReading read = readBoardAt(picture, layout);
  // The reader numbers types in its own way, so the numbers can't be compared directly. One map
  // goes from painted to read type, the other back, and together they demand a one-to-one match.
  std::map<int, int> readOf, paintedOf;
  for (int r = 1; r <= layout.rows; ++r)
    for (int c = 1; c <= layout.columns; ++c) {
      const TilePoint p{c, r};
      const int type = painted.typeAt(p);
      const CellReading& cell = read.at(p);
      if (type == 0) {
        EXPECT_EQ(cell.kind, CellReading::Kind::kEmpty) << "cell " << c << ", " << r;
        continue;
      }
      // The marked tile is excused only when it is unreadable. Read as empty it fails below, and
      // read as a tile it must fit its type like the others.
      if (p == painted.marked && cell.kind == CellReading::Kind::kUnreadable) continue;
      // Ends the check at a cell that is no tile, so that its type never enters the maps.
      ASSERT_EQ(cell.kind, CellReading::Kind::kTile) << "cell " << c << ", " << r;
      // emplace keeps an entry that is already there, so the first cell of a type sets what later
      // ones must match. If painted type 5 reads as 2 and later as 3, readOf still holds 2 and the
      // first check fails. If painted types 5 and 6 both read as 2, readOf is satisfied, but
      // paintedOf holds 5 for 2 and the second check fails.
      const auto [readIt, newRead] = readOf.emplace(type, cell.type);
      const auto [paintedIt, newPainted] = paintedOf.emplace(cell.type, type);
      EXPECT_EQ(readIt->second, cell.type) << "painted type " << type << " read as two types";
      EXPECT_EQ(paintedIt->second, type) << "read type " << cell.type << " holds two painted types";
    }
  // A correct grouping isn't enough: the reading must also report a margin above zero between
  // equal and different faces.
  EXPECT_GT(read.margin(), 0) << "closest different " << read.closestDifferent()
                              << ", farthest equal " << read.farthestEqual();
}

class ReadsPaintedBoards : public ::testing::TestWithParam<BoardCase> {};

TEST_P(ReadsPaintedBoards, FindsTheGridAndGroupsTheTypesAsPainted) {
  expectRead(GetParam().scene);
}

// Most cases keep 12 by 8 cells, 16 types, 6 empties and seed 3 and vary pitch, style, background
// or faces, so a failure points to what changed.
std::vector<BoardCase> paintedBoards() {
  std::vector<BoardCase> cases;
  cases.push_back(
      {"raised_whole_pitch_plain",
       sceneOf(board(12, 8, 40, 44, TileStyle::kRaised, 16, 6, 3), Background::kPlain)});
  // 37.5 by 41.25 is 30 by 33 enlarged 1.25 times. Columns then start by turns on whole and half
  // pixels, and rows return to the same fraction only after four steps (165 pixels), so equal
  // tiles don't fall alike on the pixel grid.
  cases.push_back(
      {"raised_scaled_125_plain",
       sceneOf(board(12, 8, 37.5, 41.25, TileStyle::kRaised, 16, 6, 3), Background::kPlain)});
  cases.push_back(
      {"raised_scaled_photo",
       sceneOf(board(12, 8, 37.5, 41.25, TileStyle::kRaised, 16, 6, 3), Background::kPhoto)});
  cases.push_back(
      {"flat_scaled_plain",
       sceneOf(board(12, 8, 37.5, 41.25, TileStyle::kFlat, 16, 6, 3), Background::kPlain)});
  cases.push_back({"flat_gradient", sceneOf(board(12, 8, 37.5, 41.25, TileStyle::kFlat, 16, 6, 3),
                                            Background::kGradient)});
  cases.push_back(
      {"raised_scaled_noise",
       sceneOf(board(12, 8, 37.5, 41.25, TileStyle::kRaised, 16, 6, 3), Background::kNoise)});
  // No empties are asked for here, so all 96 cells should read as tiles.
  cases.push_back({"raised_gradient", sceneOf(board(12, 8, 31.25, 35, TileStyle::kRaised, 16, 0, 7),
                                              Background::kGradient)});
  {
    PaintedBoard b = board(12, 8, 37.5, 41.25, TileStyle::kRaised, 16, 6, 3);
    b.faces = TileFaces::kClose;
    cases.push_back({"raised_close_faces_photo", sceneOf(b, Background::kPhoto)});
  }
  {
    PaintedBoard b = board(12, 8, 37.5, 41.25, TileStyle::kRaised, 16, 6, 3);
    b.resampled = false;
    cases.push_back({"raised_one_picture_per_type", sceneOf(b, Background::kPlain)});
  }
  {
    PaintedBoard b = board(12, 8, 40, 44, TileStyle::kRaised, 16, 6, 3);
    // Column 3, row 2: the one cell that expectRead lets pass as unreadable.
    b.marked = {3, 2};
    b.mark = TileMark::kTinted;
    cases.push_back({"raised_selected_tile_tinted", sceneOf(b, Background::kPlain)});
  }
  // Halfway through a game: a few small groups of tiles with wide empty stretches between them,
  // and tiles in the outer rows and columns that bound the board.
  for (const auto& [name, style, background] :
       {std::tuple{"raised_sparse_plain", TileStyle::kRaised, Background::kPlain},
        std::tuple{"flat_sparse_gradient", TileStyle::kFlat, Background::kGradient}}) {
    PaintedBoard b = board(12, 8, 37.5, 41.25, style, 16, 0, 3);
    // Replaces the generated types, row by row with 12 to a row. Only 16 of the 96 cells hold
    // tiles, two of each type, and the seventh row is wholly empty, so the grid has to be carried
    // across the gaps.
    b.types = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5,  //
               4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
               0, 0, 0, 0, 6, 7, 0, 0, 0, 0, 0, 0,  //
               0, 0, 0, 0, 7, 6, 0, 0, 0, 0, 0, 0,  //
               0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 9, 0,  //
               0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 8, 0,  //
               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
               5, 0, 0, 0, 0, 0, 2, 2, 0, 0, 0, 3};
    cases.push_back({name, sceneOf(b, background)});
  }
  {
    PaintedScene scene =
        sceneOf(board(12, 8, 40, 44, TileStyle::kRaised, 16, 6, 3), Background::kGradient);
    scene.otherWindow = true;
    scene.width = 1000;
    cases.push_back({"raised_beside_a_document_window", scene});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(BoardFinder, ReadsPaintedBoards, ::testing::ValuesIn(paintedBoards()),
                         [](const auto& info) { return info.param.name; });

// Small pitches, flat tiles with close faces: read imperfectly so far (some
// tiles of a type read as unreadable, or the grid not found); kept here so that the gap stays in
// sight.
std::vector<BoardCase> boardsNotYetRead() {
  std::vector<BoardCase> cases;
  cases.push_back(
      {"raised_small_pitch",
       sceneOf(board(12, 8, 16.5, 18, TileStyle::kRaised, 16, 6, 3), Background::kPlain)});
  cases.push_back({"flat_close_faces", sceneOf(
                                           [] {
                                             PaintedBoard b = board(12, 8, 26.25, 30,
                                                                    TileStyle::kFlat, 16, 6, 3);
                                             b.faces = TileFaces::kClose;
                                             return b;
                                           }(),
                                           Background::kPlain)});
  return cases;
}

// A suite of its own, because the DISABLED_ prefix applies to a test with all its parameters.
// GoogleTest still compiles and lists these cases but skips them unless told to run disabled
// tests. Both suites go through expectRead, so a case can move to paintedBoards() unchanged.
class ReadsPaintedBoardsLater : public ::testing::TestWithParam<BoardCase> {};
TEST_P(ReadsPaintedBoardsLater, DISABLED_FindsTheGridAndGroupsTheTypesAsPainted) {
  expectRead(GetParam().scene);
}
INSTANTIATE_TEST_SUITE_P(BoardFinder, ReadsPaintedBoardsLater,
                         ::testing::ValuesIn(boardsNotYetRead()),
                         [](const auto& info) { return info.param.name; });

TEST(BoardFinder, TakesTheLargerOfTwoBoardsAndReportsTheOther) {
  PaintedScene scene =
      sceneOf(board(12, 8, 40, 44, TileStyle::kRaised, 16, 6, 3), Background::kPlain, 1200, 700);
  // The smaller board has 30 cells against 96 and covers 192 by 180 pixels against 480 by 352, so
  // it is the smaller one by either measure.
  PaintedBoard small = board(6, 5, 32, 36, TileStyle::kRaised, 8, 0, 9);
  small.left = 700;
  small.top = 200;
  scene.boards.push_back(small);
  BitmapImage picture;
  testing::paintScene(picture, scene);
  const BoardSearch search = findBoard(picture);
  ASSERT_TRUE(search.board) << search.bestRejected;
  EXPECT_EQ(search.board->columns, 12);
  EXPECT_EQ(search.board->rows, 8);
  // The count must hold before the element is indexed.
  ASSERT_EQ(search.otherBoards.size(), 1u);
  EXPECT_EQ(search.otherBoards[0].columns, 6);
  EXPECT_EQ(search.otherBoards[0].rows, 5);
}

struct NoBoardCase {
  std::string name;
  PaintedScene scene;
};

class FindsNoBoard : public ::testing::TestWithParam<NoBoardCase> {};

TEST_P(FindsNoBoard, AndNamesTheBestRejectedCandidate) {
  BitmapImage picture;
  testing::paintScene(picture, GetParam().scene);
  const BoardSearch search = findBoard(picture);
  // The message is evaluated only when the check fails, that is when a board was found, so
  // dereferencing it there is sound.
  EXPECT_FALSE(search.board) << search.board->columns << " x " << search.board->rows;
  EXPECT_FALSE(search.bestRejected.empty());
}

std::vector<NoBoardCase> picturesWithoutABoard() {
  std::vector<NoBoardCase> cases;
  PaintedScene desktop;
  desktop.width = 1280;
  desktop.height = 800;
  desktop.background = Background::kGradient;
  desktop.otherWindow = true;
  cases.push_back({"desktop_with_a_document", desktop});
  // Each scene is copied from the one before, so the order matters: noise inherits from photo that
  // there is no window dressing and no second window.
  PaintedScene photo = desktop;
  photo.background = Background::kPhoto;
  photo.windowDressing = false;
  photo.otherWindow = false;
  cases.push_back({"photograph", photo});
  PaintedScene noise = photo;
  noise.background = Background::kNoise;
  cases.push_back({"noise", noise});
  PaintedBoard offPicture = board(12, 8, 40, 44, TileStyle::kRaised, 16, 6, 3);
  // 100 is two and a half pitches of 40. The columns still in the picture form a regular grid,
  // which must be refused and not reported as a narrower board.
  offPicture.left = -100;
  cases.push_back({"board_partly_off_the_picture", sceneOf(offPicture, Background::kPlain)});
  PaintedScene covered =
      sceneOf(board(12, 8, 40, 44, TileStyle::kRaised, 16, 6, 3), Background::kPlain);
  covered.coveredBoard = true;
  cases.push_back({"half_covered_board", covered});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(BoardFinder, FindsNoBoard, ::testing::ValuesIn(picturesWithoutABoard()),
                         [](const auto& info) { return info.param.name; });

// A later look at single cells, after a pair was taken: the pair's cells are empty, the others
// keep the types the first read gave them.
TEST(BoardReading, JudgesLaterLooksAgainstWhatTheReadLearned) {
  PaintedScene scene =
      sceneOf(board(12, 8, 37.5, 41.25, TileStyle::kRaised, 16, 6, 3), Background::kPhoto);
  BitmapImage before;
  testing::paintScene(before, scene);
  const BoardSearch search = findBoard(before);
  ASSERT_TRUE(search.board) << search.bestRejected;
  const BoardReading read = readBoardAt(before, *search.board);
  // A reference into the scene, so clearing types through it changes what the second painting
  // shows.
  PaintedBoard& painted = scene.boards.front();
  const TilePoint first{2, 2};
  const int type = painted.typeAt(first);
  ASSERT_NE(type, 0);
  TilePoint second{};
  // Cells count from 1, so TilePoint{} can stand for no partner found yet. The break leaves just
  // the inner loop; the outer condition then ends the search.
  for (int r = 1; r <= painted.rows && second == TilePoint{}; ++r)
    for (int c = 1; c <= painted.columns; ++c)
      if (TilePoint{c, r} != first && painted.typeAt({c, r}) == type) {
        second = {c, r};
        break;
      }
  ASSERT_NE(second, TilePoint{});
  for (const TilePoint p : {first, second})
    painted.types[static_cast<std::size_t>((p.y - 1) * painted.columns + p.x - 1)] = 0;
  BitmapImage after;
  testing::paintScene(after, scene);
  // The layout and the learned types both come from the first picture; the second is neither
  // searched nor read afresh.
  EXPECT_EQ(read.judge(after, *search.board, first).kind, CellReading::Kind::kEmpty);
  EXPECT_EQ(read.judge(after, *search.board, second).kind, CellReading::Kind::kEmpty);
  for (int r = 1; r <= painted.rows; ++r)
    for (int c = 1; c <= painted.columns; ++c) {
      if (painted.typeAt({c, r}) == 0) continue;
      // Compares with the first reading itself, so the type numbers must stay the same, not merely
      // the grouping.
      EXPECT_EQ(read.judge(after, *search.board, {c, r}), read.at({c, r}))
          << "cell " << c << ", " << r;
    }
}

TEST(BoardFinder, SaysWhyForPicturesTooSmallOrMissing) {
  BitmapImage none;
  EXPECT_FALSE(findBoard(none).board);
  // The exact wording is fixed for an empty picture; for a tiny one any reason will do.
  EXPECT_EQ(findBoard(none).bestRejected, "no picture");
  BitmapImage tiny;
  // Even at the smallest pitch painted here, 16.5 by 18, this holds just one whole cell.
  tiny.create(20, 20, 32);
  EXPECT_FALSE(findBoard(tiny).board);
  EXPECT_FALSE(findBoard(tiny).bestRejected.empty());
}

}  // namespace
}  // namespace autoplayer

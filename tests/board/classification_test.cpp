// Tile classification: cell images, the empty-cell picture, and type numbering.
#include "board/classification.h"

#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/board_pictures.h"
#include "board/capture.h"
#include "board/plain_analysis.h"
#include "support/fake_desktop.h"

namespace autoplayer {
namespace {

using testing::boardLook;
using testing::BoardLook;
using testing::CellLook;
using testing::kStrayColour;
using testing::kStrayPoints;
using testing::kWindowBackground;
using testing::paintWindow;
using testing::typesAsText;
using Rows = std::vector<std::string>;
using PixelFunction = std::function<Colour(int x, int y)>;

// A 26 x 30 tile image made through the bitmap component.
TileImage tileImage(const PixelFunction& pixel) {
  // Going through BitmapImage gives the same byte layout as the images stored by the analysis, so
  // the two can be compared byte for byte. At 24 bits a row is 26 * 3 = 78 bytes padded to 80,
  // which makes 54 + 30 * 80 = 2454 bytes.
  BitmapImage tile;
  tile.create(kTileWidth, kTileHeight, 24);
  for (int y = 0; y < kTileHeight; ++y)
    for (int x = 0; x < kTileWidth; ++x) tile.setPixel(x, y, pixel(x, y));
  return tile.toBmp();
}

// Rows of the board as type-number text, all 11 rows: missing ones are all empty.
Rows expectedTypes(Rows rows) {
  // Lets a test write just the start of a board: {"1"} becomes a first row of "1" and 18 dots,
  // followed by ten rows of 19 dots.
  rows.resize(kVellomarkRows);
  for (std::string& row : rows) row.resize(kVellomarkColumns, '.');
  return rows;
}

// A state whose snapshot is a 600 x 570 game window showing `board`, as after a capture.
std::unique_ptr<ProgramState> stateShowing(const BoardLook& board, int width = 600,
                                           int height = 570) {
  // The default size just holds the standard board: the last cell ends at column 14 + 18 * 31 + 25
  // = 597 and row 185 + 10 * 35 + 29 = 564. The counter needs no reset because the state is new.
  auto state = createProgramState();
  paintWindow(state->screenImage, board, width, height);
  return state;
}

// The lengths are exact because the plainness test compares them with a limit: black is 8 + 45
// bytes and white 8 + 53. Other compression settings could shift them and so change which cells
// pass as empty. Empty input adds no stream at all.
TEST(CompressedLength, CountsTheEightByteHeaderAndTheZlibStream) {
  const std::pair<const char*, std::pair<ByteString, std::size_t>> cases[] = {
      {"black tile", {tileImage([](int, int) { return 0u; }), 53}},
      {"white tile", {tileImage([](int, int) { return 0x00FFFFFFu; }), 61}},
      {"nothing: the header alone", {ByteString{}, 8}},
  };
  for (const auto& [name, c] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(compressedLength(c.first), c.second);
  }
}

TEST(AnalyseBoard, LearnsOnlyAPlainLookingCellAsTheEmptyCellPicture) {
  // Paints the first `count` stray points over the background. The count is captured by value
  // since the returned function is called after this lambda has ended.
  const auto stray = [](int count) {
    return PixelFunction([count](int x, int y) {
      for (int i = 0; i < count; ++i)
        if (kStrayPoints[i][0] == x && kStrayPoints[i][1] == y) return kStrayColour;
      return kWindowBackground;
    });
  };
  struct Case {
    const char* name;
    PixelFunction cell;  // the 26 x 30 area of cell (3, 2); every other cell shows a tile
    bool plain;
  };
  // The cases bracket the limit: two stray pixels still pass and three do not. The rectangle has
  // 15 * 14 = 210 pixels of another colour and passes too, so what matters is how well the cell
  // compresses and not how many pixels differ.
  const Case cases[] = {
      {"uniform", stray(0), true},
      {"one stray pixel", stray(1), true},
      {"two stray pixels", stray(2), true},
      {"a flat rectangle",
       [](int x, int y) {
         return x >= 5 && x < 20 && y >= 8 && y < 22 ? 0x00FFFFFFu : kWindowBackground;
       },
       true},
      {"three stray pixels", stray(3), false},
      {"a tile", [](int x, int y) { return testing::tileLookPixel(7, false, x, y); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every other cell holds a tile, so cell (3, 2) is the only one that could be learned as the
    // empty picture. Its corner follows from the pitch of 31 by 35: (76, 220).
    auto state = stateShowing(testing::realisticBoard(30, 0, 3));
    const int left = 14 + 2 * 31;
    const int top = 185 + 35;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 26; ++x) state->screenImage.setPixel(left + x, top + y, c.cell(x, y));

    analyseBoard(*state);
    const TileImage image = state->board.cell(state->board.flatNumber(3, 2)).image;
    EXPECT_EQ(image, tileImage(c.cell));
    // The three checks go together: a plain cell becomes the reference and gets type 0, while any
    // other cell leaves the reference empty and is numbered as a tile.
    EXPECT_EQ(compressedLength(image) < kPlainCompressedLimit, c.plain) << compressedLength(image);
    EXPECT_EQ(state->emptyTileImage, c.plain ? image : TileImage{});
    EXPECT_EQ(state->board.typeAt(3, 2) == 0, c.plain);
  }
  // A real tile picture is far from plain.
  EXPECT_GT(compressedLength(
                tileImage([](int x, int y) { return testing::tileLookPixel(7, false, x, y); })),
            200u);
}

// The picture's colours encode their position, so a cut that is one pixel off, flipped or has its
// channels swapped changes the bytes. The expected file is written out by hand rather than made
// with BitmapImage, so an error in that component cannot hide on both sides.
TEST(AnalyseBoard, StoresTheExactTileImageOfEachCellArea) {
  auto state = createProgramState();
  state->screenImage.create(600, 570, 24);
  for (int y = 0; y < 570; ++y)
    for (int x = 0; x < 600; ++x)
      state->screenImage.setPixel(x, y, 0x005A0000u | (y & 0xFF) << 8 | (x & 0xFF));

  // Cell (2, 3) covers snapshot columns 45..70 and rows 255..284.
  ByteString expected = {
      'B', 'M', 0x96, 0x09, 0,  0,        // file size 2454
      0,   0,   0,    0,                  // reserved
      54,  0,   0,    0,                  // pixel offset
      40,  0,   0,    0,                  // info header size
      26,  0,   0,    0,    30, 0, 0, 0,  // width, height
      1,   0,   24,   0,                  // planes, bits per pixel
      0,   0,   0,    0,    0,  0, 0, 0,  // no compression, no image size
      0,   0,   0,    0,    0,  0, 0, 0,  // resolutions
      0,   0,   0,    0,    0,  0, 0, 0,  // colours used, important colours
  };
  for (int row = 0; row < 30; ++row) {  // bottom row first
    const int snapshotY = 284 - row;
    for (int column = 0; column < 26; ++column) {
      // A Colour holds red in its low byte, but a BMP stores blue first, hence the reversed order.
      // The green value wraps inside this cell: row 255 gives 0xFF and row 256 gives 0.
      const int snapshotX = 45 + column;
      expected.push_back(0x5A);                                         // blue
      expected.push_back(static_cast<std::uint8_t>(snapshotY & 0xFF));  // green
      expected.push_back(static_cast<std::uint8_t>(snapshotX));         // red
    }
    // BMP rows are padded to a multiple of four bytes, so 78 bytes of pixels need two more.
    expected.push_back(0);
    expected.push_back(0);
  }
  ASSERT_EQ(expected.size(), kTileImageSize);
  analyseBoard(*state);
  EXPECT_EQ(state->board.cell(state->board.flatNumber(2, 3)).image, expected);
}

TEST(AnalyseBoard, ReadsPixelsMissingFromASmallSnapshotAsBlack) {
  // A 40 x 200 window: cell (1, 1) loses its rows 15..29, every other cell lies wholly outside.
  auto state = createProgramState();
  // Width 40 just holds the first column's pixels 14..39, while the second column starts at 45.
  // Height 200 ends the first cell after 200 - 185 = 15 rows, and the second row of cells starts
  // at 220.
  state->screenImage.create(40, 200, 24);
  const auto noise = [](int x, int y) { return testing::tileLookPixel(3, false, x % 26, y % 30); };
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 40; ++x) state->screenImage.setPixel(x, y, noise(x, y));

  analyseBoard(*state);

  const TileImage black = tileImage([](int, int) { return 0u; });
  EXPECT_EQ(state->emptyTileImage, black);  // cell 2, the first black one
  EXPECT_EQ(typesAsText(state->board), expectedTypes({"1"}));
  EXPECT_EQ(state->board.cell(1).image,
            tileImage([&](int x, int y) { return y < 15 ? noise(14 + x, 185 + y) : 0u; }));
  EXPECT_EQ(state->board.cell(209).image, black);
}

// Numbers are given row by row, left to right, whatever the letters are: C is met first and
// becomes 1, then B is 2, A is 3 and D is 4. A type seen again keeps its number, also across rows.
TEST(AnalyseBoard, NumbersTypesInTheOrderTheyAreFirstSeen) {
  auto state = stateShowing(boardLook({
      ".CB.C",
      "A.DBA",
      "..........C",
  }));
  analyseBoard(*state);
  EXPECT_EQ(typesAsText(state->board), expectedTypes({
                                           ".12.1",
                                           "3.423",
                                           "..........1",
                                       }));
  EXPECT_EQ(state->typeCounter, 4);
  EXPECT_EQ(state->emptyTileImage, state->board.cell(1).image);
  // Empty cells keep their own picture as well as type 0. Cell 21 is column 2 of the second row,
  // as a row has 19 cells.
  for (int n : {1, 4, 21}) EXPECT_EQ(state->board.cell(n).image, state->emptyTileImage);
}

// The lower-case letter is the highlighted look of the same tile. Its pixels differ, so A is 1 and
// a is 2, and both numbers are reused further along the row.
TEST(AnalyseBoard, GivesAHighlightedTileATypeOfItsOwn) {
  auto state = stateShowing(boardLook({"AaA.aB"}));
  analyseBoard(*state);
  EXPECT_EQ(typesAsText(state->board), expectedTypes({"121.23"}));
}

TEST(AnalyseBoard, TakesAFlatTileSeenFirstAsTheEmptyCellPicture) {
  // The flat red tile is the first plain-looking cell, so real empty cells become a tile type.
  auto state = stateShowing(boardLook({"#A.A#"}));
  analyseBoard(*state);
  EXPECT_EQ(typesAsText(state->board), Rows({
                                           ".121.22222222222222",
                                           "2222222222222222222",
                                           "2222222222222222222",
                                           "2222222222222222222",
                                           "2222222222222222222",
                                           "2222222222222222222",
                                           "2222222222222222222",
                                           "2222222222222222222",
                                           "2222222222222222222",
                                           "2222222222222222222",
                                           "2222222222222222222",
                                       }));
  // And it stays the reference after the next capture.
  paintWindow(state->screenImage, boardLook({"A.#"}), 600, 570);
  // Painting straight into the snapshot bypasses captureGameWindow, which would otherwise reset
  // the counter. Without this line the numbers would go on from 3. The learned picture is not
  // reset, so the flat tile in column 3 still reads as empty and the real background is numbered
  // 2.
  state->typeCounter = 0;
  analyseBoard(*state);
  EXPECT_EQ(typesAsText(state->board)[0], "12.2222222222222222");
}

// With no plain cell there is nothing to learn, and an empty reference must not match any tile:
// all 209 cells get a number and the 30 looks use up 1 to 30.
TEST(AnalyseBoard, ClassifiesEveryCellWhenNoneLooksPlain) {
  auto state = stateShowing(testing::realisticBoard(30, 0, 7));
  analyseBoard(*state);
  EXPECT_TRUE(state->emptyTileImage.empty());
  EXPECT_EQ(state->typeCounter, 30);
  for (int n = 1; n <= kVellomarkCells; ++n) EXPECT_NE(state->board.cell(n).typeId, 0) << n;
}

// Each analysis forgets which pictures it has numbered but not how far it counted. The same three
// tiles are therefore 1 to 3, then 4 to 6, and only a new capture brings back 1 to 3. Type numbers
// can be compared within one analysis, not between two.
TEST(AnalyseBoard, ContinuesNumberingUntilTheNextCapture) {
  testing::FakeDesktop desktop;
  const BoardLook board = boardLook({".AB", "BC"});
  desktop.addWindow({0, "Vellomark", {0, 0, 600, 570}, false, [board](int x, int y) {
                       return testing::windowLookPixel(board, x, y);
                     }});
  auto state = createProgramState();

  captureGameWindow(*state, desktop);
  analyseBoard(*state);
  EXPECT_EQ(typesAsText(state->board), expectedTypes({".12", "23"}));
  analyseBoard(*state);
  EXPECT_EQ(typesAsText(state->board), expectedTypes({".45", "56"}));
  EXPECT_EQ(state->typeCounter, 6);
  captureGameWindow(*state, desktop);
  analyseBoard(*state);
  EXPECT_EQ(typesAsText(state->board), expectedTypes({".12", "23"}));
}

TEST(AnalyseBoard, WithoutASnapshotSeesOnlyEmptyCellsBeforeAnythingWasLearned) {
  auto state = createProgramState();
  // Every cell starts with a type and a dummy image, so a cell the analysis skipped would be
  // noticed. The counter value 5 likewise shows whether any number was handed out.
  for (int n = 1; n <= kVellomarkCells; ++n) state->board.cell(n) = {n, ByteString{1, 2, 3}};
  state->typeCounter = 5;

  analyseBoard(*state);

  for (int n = 1; n <= kVellomarkCells; ++n) {
    EXPECT_EQ(state->board.cell(n).typeId, 0) << n;
    EXPECT_TRUE(state->board.cell(n).image.empty()) << n;
  }
  EXPECT_TRUE(state->emptyTileImage.empty());
  EXPECT_EQ(state->typeCounter, 5);

  // Nothing was learned from the missing picture: the next real board is read right.
  paintWindow(state->screenImage, boardLook({"A.A"}), 600, 570);
  state->typeCounter = 0;
  analyseBoard(*state);
  EXPECT_EQ(typesAsText(state->board), expectedTypes({"1.1"}));
}

// A missing picture gives empty images, which do not equal the learned one, so comparing with the
// reference alone would number these cells as tiles. The learned picture must survive for use
// after the next good capture.
TEST(AnalyseBoard, WithoutASnapshotSeesOnlyEmptyCellsAfterTheEmptyCellPictureWasLearned) {
  auto state = stateShowing(boardLook({"AB.BA"}));
  analyseBoard(*state);
  const TileImage learned = state->emptyTileImage;
  ASSERT_FALSE(learned.empty());
  const int counter = state->typeCounter;

  state->screenImage.clear();
  analyseBoard(*state);

  for (int n = 1; n <= kVellomarkCells; ++n) {
    EXPECT_EQ(state->board.cell(n).typeId, 0) << n;
    EXPECT_TRUE(state->board.cell(n).image.empty()) << n;
  }
  EXPECT_EQ(state->emptyTileImage, learned);
  EXPECT_EQ(state->typeCounter, counter);
}

// Random boards mixing tiles, highlighted tiles, background cells, flat cells with and without
// stray pixels, small windows, 32-bit snapshots, missing snapshots, repeated analyses and cuts
// away from the standard place.
class RandomRecognition {
 public:
  // A fixed seed makes a failing run repeatable with the same standard library. Each draw advances
  // the shared generator, so adding or reordering calls to between changes all the boards that
  // follow.
  explicit RandomRecognition(unsigned seed) : random_(seed) {}

  BoardLook board() {
    const int types = between(1, 40);
    const int backgroundPercent = between(0, 3) * 10;
    const int flatPercent = between(0, 2) * 3;
    BoardLook look{};
    for (CellLook& cell : look) {
      // One roll picks the kind by stacked ranges. With 20 percent background and 6 percent flat,
      // rolls 0..19 are background, 20..25 flat and 26..99 tiles.
      const int roll = between(0, 99);
      if (roll < backgroundPercent) {
        cell = {CellLook::kBackground};
      } else if (roll < backgroundPercent + flatPercent) {
        const Colour colours[] = {0, 0x00FFFFFF, 0x000000E0, kWindowBackground};
        // Zero to four stray pixels fall on both sides of the plainness limit, so some flat cells
        // can be learned as empty and others must be numbered.
        cell = {CellLook::kFlat, 0, colours[between(0, 3)], between(0, 4)};
      } else {
        cell = {between(0, 9) == 0 ? CellLook::kHighlightedTile : CellLook::kTile,
                between(1, types)};
      }
    }
    return look;
  }

  void paint(BitmapImage& picture, const BoardLook& look) {
    // One picture in five gets a random size, which may cut the board off anywhere or exceed the
    // usual 600 x 570. One in six has 32 bits per pixel.
    const bool small = between(0, 4) == 0;
    const int width = small ? between(1, 620) : 600;
    const int height = small ? between(1, 590) : 570;
    paintWindow(picture, look, width, height, between(0, 5) == 0 ? 32 : 24);
  }

  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  std::mt19937 random_;
};

void expectSameRecognition(const ProgramState& fast, const ProgramState& plain) {
  EXPECT_EQ(typesAsText(fast.board), typesAsText(plain.board));
  // ASSERT stops at the first differing image, which avoids up to 209 dumps of raw bytes. It
  // leaves only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as
  // well.
  for (int n = 1; n <= kVellomarkCells; ++n)
    ASSERT_EQ(fast.board.cell(n).image, plain.board.cell(n).image) << "cell " << n;
  EXPECT_EQ(fast.typeCounter, plain.typeCounter);
  EXPECT_EQ(fast.emptyTileImage, plain.emptyTileImage);
}

TEST(AnalyseBoard, GivesTheSameResultsAsThePlainCellByCellAnalysis) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomRecognition random(seed);
    // The two states live through all five steps and get identical changes, so the learned picture
    // and the counter carry over and are compared too. The first step may come without any
    // capture, which covers a state that has never had a picture.
    auto fast = createProgramState();
    auto plain = createProgramState();
    for (int step = 0; step < 5; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      const int action = random.between(0, 9);
      if (action < 6) {  // a new capture, cut where the board was found in it
        random.paint(fast->screenImage, random.board());
        // The second state gets a copy of the same picture; painting it again would draw new
        // random numbers and give a different board. The counters are reset by hand, as a real
        // capture would do.
        plain->screenImage.loadFromBmp(fast->screenImage.toBmp());
        fast->typeCounter = plain->typeCounter = 0;
        // One capture in three uses the standard place. The others shift by up to 25 pixels each
        // way, so the first column can start at 14 - 25 = -11 and part of its cells is read from
        // outside the picture.
        fast->layout = plain->layout =
            vellomarkLayoutAt(random.between(0, 2) == 0
                                  ? BoardOffset{}
                                  : BoardOffset{random.between(-25, 25), random.between(-25, 25)});
      } else if (action == 6) {  // a failed capture
        fast->screenImage.clear();
        plain->screenImage.clear();
        fast->typeCounter = plain->typeCounter = 0;
      } else if (action == 7) {  // ticks clear some cells; analysis rewrites them anyway
        // Clears a random scattering of cells in both boards alike. The step is drawn anew on each
        // round, so the gaps vary from 1 to 30 cells.
        for (int n = random.between(1, 20); n <= kVellomarkCells; n += random.between(1, 30))
          fast->board.cell(n).typeId = plain->board.cell(n).typeId = 0;
      }  // otherwise analyse again without a capture
      analyseBoard(*fast);
      testing::plainAnalyseBoard(*plain);
      ASSERT_NO_FATAL_FAILURE(expectSameRecognition(*fast, *plain));
    }
  }
}

TEST(AnalyseBoard, GivesTheSameResultsAsThePlainAnalysisOnAGameInPlay) {
  // First, middle and last cell: the empty picture is learned before any tile is seen, halfway
  // through, or after all the others have been passed.
  for (const int emptyCell : {1, 105, 209}) {
    SCOPED_TRACE(emptyCell);
    const BoardLook board = testing::realisticBoard(30, emptyCell, 42);
    auto fast = stateShowing(board, 800, 600);
    auto plain = stateShowing(board, 800, 600);
    for (int analysis = 0; analysis < 2; ++analysis) {
      analyseBoard(*fast);
      testing::plainAnalyseBoard(*plain);
      ASSERT_NO_FATAL_FAILURE(expectSameRecognition(*fast, *plain));
    }
    // Each of the two analyses numbers the 30 tile looks afresh and nothing resets the counter
    // between them, so it ends at 2 * 30. The empty cell must not use up a number, even when it
    // comes last.
    EXPECT_EQ(fast->typeCounter, 60);
    EXPECT_EQ(fast->board.cell(emptyCell).typeId, 0);
  }
}

}  // namespace
}  // namespace autoplayer

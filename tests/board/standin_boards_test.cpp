// The general reader on pictures it was not written against: the stand-in game's windows, drawn by
// the game's own code in the looks its options give (sizes, pitches, raised tiles, backgrounds,
// a blank tile). Every board must be found at its cells, and read as the game holds it: the same
// cells empty, and equal types exactly where the game has equal tiles.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/board_finder.h"
#include "board/face_reading.h"
#include "board_file.h"
#include "board_generator.h"
#include "game_session.h"
#include "options.h"
#include "pixel_font.h"
#include "scene.h"

namespace autoplayer {
namespace {

class NoLog : public standin::EventLog {
 public:
  void line(const std::string&) override {}
};

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A look of the game: its command line, and the board it plays when not its own seeded one (rows
// of numbers as a board file holds them; a board halfway through a game is mostly empty).
struct Look {
  const char* options;
  const char* boardRows = nullptr;
};

void PrintTo(const Look& look, std::ostream* out) {
  *out << look.options;
  if (look.boardRows) *out << " with its board given";
}

// What the game shows for a look: its board, where it lays the cells, and its window's picture.
struct ShownGame {
  standin::Options options;
  std::optional<standin::Board> board;
  standin::BoardLayout layout;
  std::optional<standin::Canvas> window;
  BitmapImage picture;
};

// The canvas holds 0x00RRGGBB; pictures here are 0x00BBGGRR.
BitmapImage pictureOf(const standin::Canvas& canvas) {
  BitmapImage picture;
  picture.create(canvas.width(), canvas.height(), 24);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const std::uint32_t c = canvas.pixel(x, y);
      picture.setPixel(x, y, (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF));
    }
  return picture;
}

ShownGame showGame(const Look& look) {
  ShownGame shown;
  const standin::OptionsParse parse = standin::parseOptions(words(look.options));
  EXPECT_TRUE(parse.ok) << parse.error;
  shown.options = parse.options;
  if (look.boardRows) {
    const standin::BoardParse given = standin::parseBoardText(
        look.boardRows, shown.options.generator.columns, shown.options.generator.rows);
    EXPECT_TRUE(given.ok) << given.error;
    if (given.ok) shown.board = given.board;
  } else {
    shown.board = standin::generateBoard(shown.options.generator);
  }
  if (!shown.board) return shown;
  shown.layout = standin::layoutFor(shown.options.shape);
  NoLog log;
  const standin::GameSession session(*shown.board, standin::PathArea::InsideOnly, log,
                                     shown.options.quirks, shown.layout);
  shown.window.emplace(shown.layout.windowWidth, shown.layout.windowHeight, 0);
  standin::drawScene(*shown.window, session, standin::SceneText{"read", false, "OTHER GAME"},
                     standin::SceneLook{shown.options.background, shown.options.blankTile});
  shown.picture = pictureOf(*shown.window);
  return shown;
}

// The board found in `picture` lies on the game's cells: `origin` is where the game's window
// lies in the picture.
void expectFoundAtTheGamesCells(const BoardLayout& layout, const ShownGame& shown,
                                WindowPoint origin = {0, 0}) {
  ASSERT_EQ(layout.columns, shown.board->columns());
  ASSERT_EQ(layout.rows, shown.board->rows());
  // Each cell is clicked inside the cell the game hit-tests there.
  for (int y = 1; y <= layout.rows; ++y)
    for (int x = 1; x <= layout.columns; ++x) {
      const WindowPoint click = layout.clickPoint({x, y});
      const std::optional<standin::CellPos> hit =
          standin::cellUnder(shown.layout, click.x - origin.x, click.y - origin.y);
      ASSERT_TRUE(hit.has_value()) << "cell " << x << "," << y << " clicked off the board";
      ASSERT_EQ(*hit, (standin::CellPos{x, y})) << "cell " << x << "," << y;
    }
}

class ReadsTheStandInGame : public ::testing::TestWithParam<Look> {};

TEST_P(ReadsTheStandInGame, AtItsCellsAsTheGameHoldsIt) {
  const ShownGame shown = showGame(GetParam());
  ASSERT_TRUE(shown.board.has_value());
  const standin::Board& game = *shown.board;

  const BoardSearch search = findBoard(shown.picture);
  ASSERT_TRUE(search.board.has_value()) << "no board: " << search.bestRejected;
  const BoardLayout& layout = *search.board;
  expectFoundAtTheGamesCells(layout, shown);
  if (::testing::Test::HasFatalFailure()) return;

  const BoardReading reading = readBoardAt(shown.picture, layout);
  EXPECT_GT(reading.margin(), 0);
  std::map<int, int> typeOfGameType;  // the game's type -> the reader's
  std::map<int, int> gameTypeOfType;
  for (int y = 1; y <= layout.rows; ++y)
    for (int x = 1; x <= layout.columns; ++x) {
      const int painted = game.at({x, y});
      const CellReading read = reading.at({x, y});
      if (painted == 0) {
        EXPECT_EQ(read.kind, CellReading::Kind::kEmpty) << "cell " << x << "," << y;
        continue;
      }
      ASSERT_EQ(read.kind, CellReading::Kind::kTile) << "cell " << x << "," << y;
      // The same partition: one reader type per game type and back.
      EXPECT_EQ(typeOfGameType.try_emplace(painted, read.type).first->second, read.type)
          << "cell " << x << "," << y << " of game type " << painted;
      EXPECT_EQ(gameTypeOfType.try_emplace(read.type, painted).first->second, painted)
          << "cell " << x << "," << y << " merged with another game type";
    }
  // A later look at any cell of the unchanged board reads it as the read did: checked play
  // judges the game's answers this way.
  for (int y = 1; y <= layout.rows; ++y)
    for (int x = 1; x <= layout.columns; ++x)
      EXPECT_EQ(reading.judge(shown.picture, layout, {x, y}), reading.at({x, y}))
          << "cell " << x << "," << y << " looked at again";
  std::cout << GetParam().options << ": margin " << reading.closestDifferent() << " - "
            << reading.farthestEqual() << " = " << reading.margin() << "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Looks, ReadsTheStandInGame,
    ::testing::Values(
        Look{"--seed 4 --layout 14x6 --tile-style raised --background texture"},
        Look{"--seed 6 --layout 18x8 --pitch 37.5x41.25"}, Look{"--seed 3"},
        Look{"--seed 8 --layout 26x14 --pitch 33.3x37.5 --tile-style raised --pairs 150"},
        Look{"--seed 9 --layout 10x6 --pitch 40x44"},
        Look{"--seed 7 --layout 16x8 --background photo --blank-tile --tile-style raised"},
        // Small flat tiles whose pictures fill them inside a thin border: the border is all the
        // tiles share, too thin to tell a tile by.
        Look{"--seed 5 --layout 30x16 --pitch 20x22 --background gradient --pairs 200"},
        // Halfway through a game: 16 tiles on 60 cells, few of them side by side, yet tiles in
        // the first and last row and column.
        Look{"--layout 10x6 --pitch 40x44",
             "1 4 1 0 0 0 0 0 0 0\n"
             "5 5 6 0 0 2 3 0 0 0\n"
             "6 0 0 0 0 2 3 0 0 0\n"
             "0 0 0 0 0 0 0 0 0 0\n"
             "0 0 0 0 7 8 8 7 0 0\n"
             "0 0 0 0 0 0 0 0 0 4\n"}));

// A look the reader does not read yet (the same thin-bordered tiles on a photograph: the cells
// of the photograph have structure too); it moves to the list above once it does.
INSTANTIATE_TEST_SUITE_P(
    DISABLED_LooksNotYetRead, ReadsTheStandInGame,
    ::testing::Values(Look{
        "--seed 10 --layout 16x8 --pitch 40x46 --background photo --blank-tile"}));

// A desktop as F4 snaps it when the game's own board is not found: the stand-in's window among
// other windows, one of them a small dialog dense in short straight edges (buttons, edit boxes, a
// slider, lines of ideographs) whose lines repeat at a spacing of their own.
struct Desktop {
  standin::Canvas screen{1280, 1024, standin::rgb(58, 110, 165)};

  void paste(const standin::Canvas& window, int left, int top) {
    for (int y = 0; y < window.height(); ++y)
      for (int x = 0; x < window.width(); ++x)
        screen.setPixel(left + x, top + y, window.pixel(x, y));
  }
  // A raised (or, sunken, a pressed-in) box with a one-pixel light and dark rim.
  void box(int left, int top, int width, int height, standin::Rgb face, bool sunken = false) {
    const standin::Rgb light = standin::rgb(255, 255, 255), dark = standin::rgb(105, 105, 105);
    screen.fillRect({left, top, left + width, top + height}, sunken ? dark : light);
    screen.fillRect({left + 1, top + 1, left + width, top + height}, sunken ? light : dark);
    screen.fillRect({left + 1, top + 1, left + width - 1, top + height - 1}, face);
  }
  // A row of 12 x 12 ideograph-like glyphs: strokes across and down at places that vary.
  void ideographs(int left, int top, int count, unsigned seed) {
    for (int g = 0; g < count; ++g) {
      const int x0 = left + g * 14;
      for (int s = 0; s < 4; ++s) {
        seed = seed * 1103515245u + 12345u;
        const int at = static_cast<int>(seed >> 16) % 12;
        if (s % 2 == 0) {
          screen.fillRect({x0, top + at, x0 + 12, top + at + 1}, 0);
        } else {
          screen.fillRect({x0 + at, top, x0 + at + 1, top + 12}, 0);
        }
      }
    }
  }
  void dialog(int left, int top, int width, int height) {
    const standin::Rgb face = standin::rgb(240, 240, 240);
    box(left, top, width, height, face);
    screen.fillRect({left + 3, top + 3, left + width - 3, top + 24}, standin::rgb(0, 84, 166));
    standin::drawText(screen, left + 8, top + 8, 1, "AUTO PLAYER", standin::rgb(255, 255, 255));
    for (int row = 0; row < 4; ++row) {
      const int y = top + 36 + row * 30;
      ideographs(left + 10, y + 4, 4, static_cast<unsigned>(row + 1));
      box(left + 80, y, 110, 22, standin::rgb(255, 255, 255), true);
      standin::drawText(screen, left + 86, y + 7, 1, "0" + std::to_string(row * 25),
                        standin::rgb(0, 0, 0));
      box(left + 200, y, 74, 22, face);
      ideographs(left + 210, y + 5, 2, static_cast<unsigned>(row + 7));
    }
    // The speed slider: a sunken track, ticks under it and a raised thumb.
    const int slider = top + 166;
    box(left + 10, slider + 8, width - 20, 4, face, true);
    for (int t = 0; t <= 10; ++t)
      screen.fillRect({left + 14 + t * (width - 28) / 10, slider + 22,
                       left + 15 + t * (width - 28) / 10, slider + 27},
                      0);
    box(left + 90, slider, 11, 20, face);
    for (int b = 0; b < 3; ++b) {
      box(left + 10 + b * 92, top + height - 50, 82, 26, face);
      ideographs(left + 30 + b * 92, top + height - 43, 3, static_cast<unsigned>(b + 20));
    }
  }
};

TEST(ReadsTheStandInGameOnAWholeScreen, BesideADialogDenseInEdges) {
  const ShownGame shown = showGame(Look{"--layout 18x8 --pitch 37.5x41.25 --seed 2"});
  ASSERT_TRUE(shown.window.has_value());
  Desktop desktop;
  const WindowPoint game{400, 330};
  desktop.paste(*shown.window, game.x, game.y);
  desktop.dialog(50, 50, 286, 260);
  const BitmapImage screen = pictureOf(desktop.screen);

  const BoardSearch search = findBoard(screen);
  ASSERT_TRUE(search.board.has_value()) << "no board: " << search.bestRejected;
  expectFoundAtTheGamesCells(*search.board, shown, game);
}

}  // namespace
}  // namespace autoplayer

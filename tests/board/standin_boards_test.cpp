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
#include "board_generator.h"
#include "game_session.h"
#include "options.h"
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

// The game's window picture for these options, as a 24-bit picture.
struct ShownGame {
  standin::Options options;
  std::optional<standin::Board> board;
  standin::BoardLayout layout;
  BitmapImage picture;
};

ShownGame showGame(const std::string& optionText) {
  ShownGame shown;
  const standin::OptionsParse parse = standin::parseOptions(words(optionText));
  EXPECT_TRUE(parse.ok) << parse.error;
  shown.options = parse.options;
  shown.board = standin::generateBoard(shown.options.generator);
  if (!shown.board) return shown;
  shown.layout = standin::layoutFor(shown.options.shape);
  NoLog log;
  const standin::GameSession session(*shown.board, standin::PathArea::InsideOnly, log,
                                     shown.options.quirks, shown.layout);
  standin::Canvas canvas(shown.layout.windowWidth, shown.layout.windowHeight, 0);
  standin::drawScene(canvas, session, standin::SceneText{"read", false, "OTHER GAME"},
                     standin::SceneLook{shown.options.background, shown.options.blankTile});
  shown.picture.create(canvas.width(), canvas.height(), 24);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      // The canvas holds 0x00RRGGBB; pictures here are 0x00BBGGRR.
      const std::uint32_t c = canvas.pixel(x, y);
      shown.picture.setPixel(x, y, (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF));
    }
  return shown;
}

class ReadsTheStandInGame : public ::testing::TestWithParam<const char*> {};

TEST_P(ReadsTheStandInGame, AtItsCellsAsTheGameHoldsIt) {
  const ShownGame shown = showGame(GetParam());
  ASSERT_TRUE(shown.board.has_value());
  const standin::Board& game = *shown.board;

  const BoardSearch search = findBoard(shown.picture);
  ASSERT_TRUE(search.board.has_value()) << "no board: " << search.bestRejected;
  const BoardLayout& layout = *search.board;
  ASSERT_EQ(layout.columns, game.columns());
  ASSERT_EQ(layout.rows, game.rows());
  // Each cell is clicked inside the cell the game hit-tests there.
  for (int y = 1; y <= layout.rows; ++y)
    for (int x = 1; x <= layout.columns; ++x) {
      const WindowPoint click = layout.clickPoint({x, y});
      const std::optional<standin::CellPos> hit =
          standin::cellUnder(shown.layout, click.x, click.y);
      ASSERT_TRUE(hit.has_value()) << "cell " << x << "," << y << " clicked off the board";
      ASSERT_EQ(*hit, (standin::CellPos{x, y})) << "cell " << x << "," << y;
    }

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
  std::cout << GetParam() << ": margin " << reading.closestDifferent() << " - "
            << reading.farthestEqual() << " = " << reading.margin() << "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Looks, ReadsTheStandInGame,
    ::testing::Values(
        "--seed 4 --layout 14x6 --tile-style raised --background texture",
        "--seed 6 --layout 18x8 --pitch 37.5x41.25", "--seed 3",
        "--seed 8 --layout 26x14 --pitch 33.3x37.5 --tile-style raised --pairs 150",
        "--seed 9 --layout 10x6 --pitch 40x44",
        "--seed 7 --layout 16x8 --background photo --blank-tile --tile-style raised"));

// Looks the reader does not read yet; each moves to the list above once it does.
INSTANTIATE_TEST_SUITE_P(
    DISABLED_LooksNotYetRead, ReadsTheStandInGame,
    ::testing::Values("--seed 5 --layout 30x16 --pitch 20x22 --background gradient --pairs 200",
                      "--seed 10 --layout 16x8 --pitch 40x46 --background photo --blank-tile"));

}  // namespace
}  // namespace autoplayer

// What clicks do, and the log lines they leave.
#include "game_session.h"

#include <gtest/gtest.h>

#include "board_picture.h"
#include "geometry.h"

namespace standin {
namespace {

using testing::drawBoard;

class RecordingLog : public EventLog {
 public:
  void line(const std::string& text) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

// A game in a window whose outer top-left corner is at screen (100, 50).
class GameSessionTest : public ::testing::Test {
 protected:
  static constexpr int kWindowLeft = 100;
  static constexpr int kWindowTop = 50;

  void start(const std::vector<std::string>& picture, PathArea area = PathArea::InsideOnly) {
    game = std::make_unique<GameSession>(drawBoard(picture), area, log);
  }

  // Clicks where a scan-order player aims at the cell; returns the lines it logged.
  std::vector<std::string> clickCell(CellPos cell) {
    const PixelPoint aim = aimPoint(cell);
    return clickWindowPoint(aim.x, aim.y);
  }

  std::vector<std::string> clickWindowPoint(int x, int y) {
    log.lines.clear();
    game->click(kWindowLeft + x, kWindowTop + y, x, y);
    return log.lines;
  }

  RecordingLog log;
  std::unique_ptr<GameSession> game;
};

using Lines = std::vector<std::string>;

TEST_F(GameSessionTest, TwoClicksOnALinkedPairRemoveIt) {
  start({"AA", "BB"});
  EXPECT_EQ(clickCell({1, 1}), (Lines{"click 129 247 cell 1 1", "select 1 1"}));
  EXPECT_EQ(clickCell({2, 1}), (Lines{"click 160 247 cell 2 1", "remove 1 1 2 1 type 1"}));
  EXPECT_TRUE(game->board().isEmpty({1, 1}));
  EXPECT_TRUE(game->board().isEmpty({2, 1}));
  EXPECT_EQ(game->board().tileCount(), 2);
  EXPECT_FALSE(game->selection());
}

TEST_F(GameSessionTest, RemovingTheLastPairClearsTheBoard) {
  start({"A", "", "", "", "", "", "", "", "", "", "..A"});
  clickCell({3, 11});
  EXPECT_EQ(clickCell({1, 1}),
            (Lines{"click 129 247 cell 1 1", "remove 3 11 1 1 type 1", "cleared"}));
  EXPECT_TRUE(game->cleared());
}

TEST_F(GameSessionTest, SelectionRules) {
  struct Step {
    CellPos cell;
    Lines afterClick;  // the lines after the "click" line
    std::optional<CellPos> selection;
  };
  // A at (1,1) and (3,1) are walled apart; B at (2,2) has no partner; (5,1) is empty.
  start({"A#A.", "#B##"});
  const Step steps[] = {
      {{1, 1}, {"select 1 1"}, CellPos{1, 1}},
      {{1, 1}, {"deselect 1 1"}, std::nullopt},  // the selected tile again
      {{1, 1}, {"select 1 1"}, CellPos{1, 1}},
      {{5, 1}, {"deselect 1 1"}, std::nullopt},  // an empty cell
      {{5, 1}, {}, std::nullopt},                // an empty cell, nothing selected
      {{1, 1}, {"select 1 1"}, CellPos{1, 1}},
      {{2, 2}, {"select 2 2"}, CellPos{2, 2}},  // another picture moves the selection
      {{1, 1}, {"select 1 1"}, CellPos{1, 1}},
      {{3, 1}, {"select 3 1"}, CellPos{3, 1}},  // same picture, no path: moves too
  };
  for (const Step& step : steps) {
    Lines lines = clickCell(step.cell);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().substr(0, 6), "click ");
    lines.erase(lines.begin());
    EXPECT_EQ(lines, step.afterClick) << step.cell.x << "," << step.cell.y;
    EXPECT_EQ(game->selection(), step.selection) << step.cell.x << "," << step.cell.y;
  }
  EXPECT_EQ(game->board().tileCount(), 7);
}

TEST_F(GameSessionTest, ClickOffTheBoardIsLoggedAndChangesNothing) {
  start({"AA"});
  clickCell({1, 1});
  EXPECT_EQ(clickWindowPoint(5, 5), (Lines{"click 105 55 cell none"}));
  EXPECT_EQ(game->selection(), (CellPos{1, 1}));
  EXPECT_EQ(clickWindowPoint(700, 400), (Lines{"click 800 450 cell none"}));
  EXPECT_EQ(game->selection(), (CellPos{1, 1}));
}

TEST_F(GameSessionTest, ClickInTheGapCountsForTheCellBeside) {
  start({"AA"});
  // x 41 is in the gap right of cell (1,1)'s picture, y 216 in the gap below it.
  EXPECT_EQ(clickWindowPoint(41, 216), (Lines{"click 141 266 cell 1 1", "select 1 1"}));
}

TEST_F(GameSessionTest, PairAroundTheEdgeNeedsTheOutsideOption) {
  start({"A#A", "###"}, PathArea::InsideOnly);
  clickCell({1, 1});
  EXPECT_EQ(clickCell({3, 1}), (Lines{"click 191 247 cell 3 1", "select 3 1"}));

  start({"A#A", "###"}, PathArea::AroundBoard);
  clickCell({1, 1});
  EXPECT_EQ(clickCell({3, 1}), (Lines{"click 191 247 cell 3 1", "remove 1 1 3 1 type 1"}));
}

TEST_F(GameSessionTest, StartLogsTheBoard) {
  start({"AB", "", "", "", "", "", "", "", "", "", "..................C"});
  game->logStart();
  ASSERT_EQ(log.lines.size(), 12u);
  EXPECT_EQ(log.lines[0], "board");
  EXPECT_EQ(log.lines[1], "1 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
  EXPECT_EQ(log.lines[2], "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
  EXPECT_EQ(log.lines[11], "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 3");
}

TEST_F(GameSessionTest, EmptyBoardStartsCleared) {
  start({});
  game->logStart();
  ASSERT_EQ(log.lines.size(), 13u);
  EXPECT_EQ(log.lines.back(), "cleared");
  EXPECT_TRUE(game->cleared());
}

}  // namespace
}  // namespace standin

// The inspect report: its exact text for a small board, the source and planner lines, and the
// findings it is made from.
#include "inspect/board_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/board_text.h"

namespace autoplayer {
namespace {

// A board from rows of white-space separated type numbers; missing cells are empty.
TileBoard numberedBoard(const std::vector<std::string>& rows) {
  // The board has the default 19 x 11 size, so a fixture may give at most 11 rows of 19 numbers.
  // Rows shorter than that leave their remaining cells as the new board has them.
  TileBoard board;
  for (int y = 1; y <= static_cast<int>(rows.size()); ++y) {
    std::istringstream numbers(rows[y - 1]);
    int type = 0;
    for (int x = 1; numbers >> type; ++x) board.at({x, y}).typeId = type;
  }
  return board;
}

// Three tiles of type 5 and one of 12: odd counts. 1 joins straight, 2 side by side, 3 only
// round 12, below it.
const std::vector<std::string> kFixture = {
    "1  0 1 0 2 0 0 5 5 5",
    "3 12 3 0 2",
};

// The findings are worked out here, once, from the fixture board. A test that puts in another
// board must call examineBoard again before it checks tile, type or pair lines. The layout, search
// and planner keep their defaults, which is why the expected texts show the standard offset and a
// planner that was not run.
Inspection fixtureInspection() {
  Inspection inspection;
  inspection.source.kind = PictureSource::kWindow;
  inspection.source.rect = GameRect{100, 50, 900, 650};
  inspection.clickFrame = GameRect{100, 50, 900, 650};
  inspection.hasPicture = true;
  inspection.pictureWidth = 800;
  inspection.pictureHeight = 600;
  inspection.board = numberedBoard(kFixture);
  inspection.findings = examineBoard(inspection.board);
  return inspection;
}

// Numbers here are two characters wide because the fixture's largest type is 12. The row matches
// only boards whose largest number has two digits.
const char* const kEmptyRow = " 0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0\n";

TEST(BoardReport, WholeTextForASmallBoard) {
  std::string expected =
      "source: window \"Vellomark\", left 100, top 50, right 900, bottom 650\n"
      "picture: 800 x 600\n"
      "offset: 0,0 (standard)\n"
      "grid: 19 x 11 cells, pitch 31 x 35 px, first cell at 129,247\n"
      "board: type numbers by row, 0 for an empty cell\n"
      " 1  0  1  0  2  0  0  5  5  5  0  0  0  0  0  0  0  0  0\n"
      " 3 12  3  0  2  0  0  0  0  0  0  0  0  0  0  0  0  0  0\n";
  for (int row = 3; row <= 11; ++row) expected += kEmptyRow;
  // Types 1, 2 and 3 give one pair each and the three 5s give three, hence 6 linkable pairs.
  // Playing removes only one pair of 5s, so 4 pairs take 8 of the 10 tiles and leave a 5 and the
  // 12.
  expected +=
      "tiles: 10 in 209 cells, 199 empty\n"
      "types: 5\n"
      "odd types: 5 (3 tiles), 12 (1 tile)\n"
      "linkable pairs now: 6\n"
      "  (1,1) (3,1) type 1\n"
      "  (5,1) (5,2) type 2\n"
      "  (8,1) (9,1) type 5\n"
      "  (8,1) (10,1) type 5\n"
      "  (9,1) (10,1) type 5\n"
      "  (1,2) (3,2) type 3\n"
      "next pair: (1,1) (3,1) click 129,247 191,247\n"
      "row-major order: removes 4 pairs, leaves 2 tiles\n"
      "planner: not run\n";
  EXPECT_EQ(reportText(fixtureInspection()), expected);
}

// The summary drops the board block and the six pair lines but keeps their count, and the
// remaining lines read the same as in the full report.
TEST(BoardReport, SummaryLeavesOutTheNumbersAndThePairList) {
  EXPECT_EQ(summaryText(fixtureInspection()),
            "source: window \"Vellomark\", left 100, top 50, right 900, bottom 650\n"
            "picture: 800 x 600\n"
            "offset: 0,0 (standard)\n"
            "grid: 19 x 11 cells, pitch 31 x 35 px, first cell at 129,247\n"
            "tiles: 10 in 209 cells, 199 empty\n"
            "types: 5\n"
            "odd types: 5 (3 tiles), 12 (1 tile)\n"
            "linkable pairs now: 6\n"
            "next pair: (1,1) (3,1) click 129,247 191,247\n"
            "row-major order: removes 4 pairs, leaves 2 tiles\n"
            "planner: not run\n");
}

TEST(BoardReport, SummaryShortensALongListOfOddTypes) {
  // A grid off the tiles cuts a different picture from nearly every cell.
  Inspection inspection = fixtureInspection();
  // Types 1 to 6 occur once and 7 twice, which makes six odd types, one more than the summary
  // names.
  inspection.board = numberedBoard({"1 2 3 4 5 6 7 7"});
  inspection.findings = examineBoard(inspection.board);
  EXPECT_NE(
      summaryText(inspection)
          .find("\nodd types: 1 (1 tile), 2 (1 tile), 3 (1 tile), 4 (1 tile), 5 (1 tile) and 1 "
                "more\n"),
      std::string::npos)
      << summaryText(inspection);
  // The full report names the sixth type too instead of counting it.
  EXPECT_NE(reportText(inspection)
                .find("\nodd types: 1 (1 tile), 2 (1 tile), 3 (1 tile), "
                      "4 (1 tile), 5 (1 tile), 6 (1 tile)\n"),
            std::string::npos);
  inspection.board = numberedBoard({"1 2 3 4 5 5"});
  inspection.findings = examineBoard(inspection.board);
  // With four odd types the line must end right after the last one, so the closing newline in the
  // searched text also proves that no "more" was added.
  EXPECT_NE(
      summaryText(inspection).find("\nodd types: 1 (1 tile), 2 (1 tile), 3 (1 tile), 4 (1 tile)\n"),
      std::string::npos);
}

TEST(BoardReport, NumbersTakeTheWidthOfTheLargest) {
  Inspection inspection = fixtureInspection();
  // The findings still belong to the fixture board here, which does no harm because only the block
  // of numbers is checked.
  inspection.board = numberedBoard({"7 0 7"});
  const std::string text = reportText(inspection);
  EXPECT_NE(text.find("\n7 0 7 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n0 0 0"), std::string::npos) << text;
  // A single three-digit number in the last column of row 1 widens every column to three
  // characters, the zeros included.
  inspection.board = numberedBoard({"0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 209"});
  EXPECT_NE(reportText(inspection)
                .find("\n  0   0   0   0   0   0   0   0   0   0   0   0   0   0"
                      "   0   0   0   0 209\n"),
            std::string::npos);
}

TEST(BoardReport, SourceLineSaysWhereThePictureCameFrom) {
  struct Case {
    PictureSource source;
    const char* line;
  };
  const Case cases[] = {
      {{PictureSource::kWindow, GameRect{-8, 0, 792, 600}, ""},
       "source: window \"Vellomark\", left -8, top 0, right 792, bottom 600\n"},
      {{PictureSource::kWindow, std::nullopt, ""},
       "source: window \"Vellomark\", rectangle unknown\n"},
      {{PictureSource::kWholeScreen, std::nullopt, ""},
       "source: whole screen, no window is titled \"Vellomark\"\n"},
      {{PictureSource::kFile, std::nullopt, "C:\\bugs\\snapshot.bmp"},
       "source: file C:\\bugs\\snapshot.bmp\n"},
  };
  for (const Case& c : cases) {
    Inspection inspection = fixtureInspection();
    // Only the source is replaced. The picture and findings stay those of the fixture, so just the
    // first line can be compared.
    inspection.source = c.source;
    const std::string text = reportText(inspection);
    // The cut includes the newline, so the whole line has to match. With no newline at all, npos +
    // 1 wraps to 0 and the comparison fails on an empty string.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), c.line);
  }
}

TEST(BoardReport, OffsetLineSaysWhereTheBoardWasCut) {
  struct Case {
    BoardOffset offset;
    const char* line;
  };
  // Positive shifts carry a plus sign and zero carries none. The word "standard" needs both parts
  // to be zero: {0, 5} goes without it.
  const Case cases[] = {
      {{0, 0}, "offset: 0,0 (standard)"}, {{9, 7}, "offset: +9,+7"}, {{-8, -11}, "offset: -8,-11"},
      {{15, -20}, "offset: +15,-20"},     {{0, 5}, "offset: 0,+5"},
  };
  for (const Case& c : cases) {
    Inspection inspection = fixtureInspection();
    inspection.layout = vellomarkLayoutAt(c.offset);
    // Right after the picture's size, in the report and on the console alike.
    const std::string expected = "picture: 800 x 600\n" + std::string(c.line) + "\n";
    EXPECT_NE(reportText(inspection).find(expected), std::string::npos) << reportText(inspection);
    EXPECT_NE(summaryText(inspection).find(expected), std::string::npos);
  }
}

TEST(BoardReport, ClickPointsFollowTheOffsetAndTheFrame) {
  struct Case {
    GameRect frame;
    BoardOffset offset;
    const char* grid;
    const char* next;
  };
  // (1,1) is clicked at 31x - 2, 34y + 163 from the frame's corner, moved with the board; (3,1)
  // two pitches right.
  const Case cases[] = {
      {{100, 50, 900, 650}, {9, 7}, "first cell at 138,254", "click 138,254 200,254"},
      {{0, 0, 1280, 1024}, {-8, -11}, "first cell at 21,186", "click 21,186 83,186"},
      {{-1600, -200, -800, 400}, {0, 0}, "first cell at -1571,-3", "click -1571,-3 -1509,-3"},
  };
  for (const Case& c : cases) {
    Inspection inspection = fixtureInspection();
    // The source rectangle keeps the fixture's values, so these expectations hold only if clicks
    // are measured from clickFrame.
    inspection.clickFrame = c.frame;
    inspection.layout = vellomarkLayoutAt(c.offset);
    const std::string text = reportText(inspection);
    EXPECT_NE(text.find("\ngrid: 19 x 11 cells, pitch 31 x 35 px, " + std::string(c.grid) + "\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\nnext pair: (1,1) (3,1) " + std::string(c.next) + "\n"),
              std::string::npos)
        << text;
  }
}

// A board the general reader found: its own grid and click points, the other boards it saw, and
// "(ring)" on a pair that links only round the board; a picture without one says why.
TEST(BoardReport, AFoundBoardIsReportedOnItsOwnGrid) {
  Inspection inspection = fixtureInspection();
  // In each axis the first number is where the first cell is cut and the fourth is where it is
  // clicked. With the frame's corner at 100,50 the first click is 100 + 35 = 135 and 50 + 77 =
  // 127, and (3,1) lies 2 x 40.5 = 81 further right, at 216.
  const BoardLayout found{5, 4, LayoutAxis{20, 40.5, 30, 35, 40.5}, LayoutAxis{60, 44, 34, 77, 44},
                          true};
  inspection.layout = found;
  inspection.search = BoardSearch{
      found,
      {BoardLayout{4, 4, LayoutAxis{0, 30, 20, 10, 30}, LayoutAxis{0, 30, 20, 10, 30}, false}},
      ""};
  // The two A tiles are shut off from each other by the tile between them and the three below, so
  // their only link runs above row 1, outside the board. The six filled cells out of 20 leave 14
  // empty.
  inspection.board = testing::sizedBoardFromText(5, 4, {"A#A..", "###.."});
  // The ring has to be allowed here, otherwise the A pair would not count as linkable and there
  // would be no next pair to report.
  inspection.findings = examineBoard(inspection.board, PathArea::kWithRing);
  const std::string text = summaryText(inspection);
  EXPECT_EQ(text.find("offset:"), std::string::npos) << text;
  // Each text starts and ends with a newline so that it matches a complete line and not part of a
  // longer one.
  for (const char* line : {
           "\nfound board: 5 x 4 cells, pitch 40.5 x 44 px\n",
           "\nother board: 4 x 4 cells, pitch 30 x 30 px, not played\n",
           "\ngrid: 5 x 4 cells, pitch 40.5 x 44 px, first cell at 135,127\n",
           "\ntiles: 6 in 20 cells, 14 empty\n",
           "\nnext pair: (1,1) (3,1) (ring) click 135,127 216,127\n",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line << text;

  // Starting again from the fixture brings back the standard layout, and with it the offset line
  // that the found board had replaced.
  inspection = fixtureInspection();
  inspection.search = BoardSearch{std::nullopt, {}, "a 3 x 5 grid, too few columns"};
  EXPECT_NE(summaryText(inspection)
                .find("\nfound board: none, a 3 x 5 grid, too few columns\n"
                      "offset: 0,0 (standard)\n"),
            std::string::npos)
      << summaryText(inspection);
}

TEST(BoardReport, PlannedPairIsTheFirstOfThePlanWithItsClicks) {
  Inspection inspection = fixtureInspection();
  // The plan starts with a different pair from the row-major choice, so the two lines cannot be
  // mixed up unnoticed. The clicks on (5,1) and (5,2) are 34 px apart, 247 and 281, although the
  // grid's row pitch is 35.
  inspection.planner = PlannerVerdict{"cleared", 4, TilePair{{5, 1}, {5, 2}}};
  const std::string text = reportText(inspection);
  EXPECT_NE(text.find("\nnext pair: (1,1) (3,1) click 129,247 191,247\n"
                      "planned pair: (5,1) (5,2) click 253,247 253,281\n"),
            std::string::npos)
      << text;
  // A planner with no pair to give leaves the line out.
  inspection.planner = PlannerVerdict{"not clearable", 0, std::nullopt};
  EXPECT_EQ(reportText(inspection).find("planned pair:"), std::string::npos);
}

TEST(BoardReport, WithoutAPictureOnlyTheSourceAndWhy) {
  // A default Inspection has no picture, so the report must stop after the reason and print no
  // grid, tile or planner line.
  Inspection minimised;
  minimised.source = {PictureSource::kMinimisedWindow, GameRect{-32000, -32000, -31840, -31972},
                      ""};
  EXPECT_EQ(reportText(minimised),
            "source: window \"Vellomark\", left -32000, top -32000, right -31840, bottom -31972, "
            "minimised\n"
            "picture: none, a minimised window is not read\n");
  EXPECT_EQ(summaryText(minimised), reportText(minimised));

  // There is no picture here either, but the window is not minimised, so the source kind alone
  // decides which reason is given.
  Inspection failed;
  failed.source = {PictureSource::kWindow, GameRect{0, 0, 800, 600}, ""};
  EXPECT_EQ(reportText(failed),
            "source: window \"Vellomark\", left 0, top 0, right 800, bottom 600\n"
            "picture: none, the snapshot could not be taken\n");
}

TEST(BoardReport, PlannerLineShowsWhateverThePlannerAnswered) {
  struct Case {
    std::optional<PlannerVerdict> planner;
    const char* line;
  };
  // A missing pair count drops the plan part, while a count of 0 still prints it. The singular is
  // used for exactly 1.
  const Case cases[] = {
      {std::nullopt, "planner: not run\n"},
      {PlannerVerdict{"cleared", 5}, "planner: cleared, plan of 5 pairs\n"},
      {PlannerVerdict{"cleared", 1}, "planner: cleared, plan of 1 pair\n"},
      {PlannerVerdict{"not clearable", std::nullopt}, "planner: not clearable\n"},
      {PlannerVerdict{"undecided", 0}, "planner: undecided, plan of 0 pairs\n"},
  };
  for (const Case& c : cases) {
    Inspection inspection = fixtureInspection();
    inspection.planner = c.planner;
    const std::string text = reportText(inspection);
    // This has to stop the test on failure: with a text shorter than two characters, size() - 2
    // below would wrap round.
    ASSERT_GE(text.size(), std::string(c.line).size());
    // The search for the previous newline starts one character before the final one, so the cut
    // yields the last line complete with its ending.
    EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1), c.line);
    // The first and last occurrence being the same place means that the planner line appears once.
    EXPECT_EQ(text.find("planner:"), text.rfind("planner:"));
  }
}

TEST(BoardFindings, FullBoardWithNothingLinkable) {
  // Every row alternates two types and rows differ, so no equal tiles touch or see each other.
  std::vector<std::string> rows;
  for (int y = 1; y <= kVellomarkRows; ++y) {
    std::string row;
    // Row y holds 2y in its ten odd columns and 2y - 1 in its nine even ones, so row 1 reads 2 1 2
    // and row 2 reads 4 3 4. That makes 2 x 11 = 22 types.
    for (int x = 1; x <= kVellomarkColumns; ++x) row += std::to_string(2 * y - 1 + (x % 2)) + " ";
    rows.push_back(row);
  }
  const BoardFindings findings = examineBoard(numberedBoard(rows));
  EXPECT_EQ(findings.tiles, 209);
  EXPECT_EQ(findings.types, 22);
  EXPECT_EQ(findings.oddTypes.size(), 11u);  // 9 of each even column's type per row
  EXPECT_TRUE(findings.linkablePairs.empty());
  EXPECT_FALSE(findings.nextPair);
  EXPECT_EQ(findings.rowMajorPairs, 0);
  EXPECT_EQ(findings.rowMajorTilesLeft, 209);
}

TEST(BoardFindings, RowMajorOrderPlaysOnAsPairsOpenTheWay) {
  // Row 2 walls row 1 in from below: the 2s only link once the 1s between them are gone, and the
  // 3s once the 2s are.
  const BoardFindings findings = examineBoard(numberedBoard({
      " 3  2  1  1  2  3",
      "10 11 12 13 14 15",
  }));
  // The 2s and 3s could be joined by a path above row 1, so this single pair also shows that
  // examineBoard keeps paths inside the board unless told otherwise.
  EXPECT_EQ(findings.linkablePairs, (std::vector<TilePair>{{{3, 1}, {4, 1}}}));
  EXPECT_EQ(findings.nextPair, (TilePair{{3, 1}, {4, 1}}));
  EXPECT_EQ(findings.rowMajorPairs, 3);
  // The six tiles left are row 2, whose types occur once each, which also makes them the six odd
  // types.
  EXPECT_EQ(findings.rowMajorTilesLeft, 6);
  EXPECT_EQ(findings.oddTypes.size(), 6u);
}

}  // namespace
}  // namespace autoplayer

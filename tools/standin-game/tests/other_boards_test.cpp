// Other boards through the command line and the rules: the options that shape them, boards
// generated and read at their size, the ring of free cells around any board, and the timed log
// a speed run is measured by.
#include <gtest/gtest.h>

#include <algorithm>

#include "board_file.h"
#include "board_generator.h"
#include "board_picture.h"
#include "game_session.h"
#include "options.h"

namespace standin {
namespace {

using Lines = std::vector<std::string>;

class RecordingLog : public EventLog {
 public:
  void line(const std::string& text) override { lines.push_back(text); }
  Lines lines;
};

TEST(OtherBoards, OptionsShapeTheBoard) {
  struct Case {
    std::vector<std::string> args;
    BoardShape shape;
    int pairs;
    bool around;
  };
  const Case cases[] = {
      {{}, BoardShape{}, 104, false},
      {{"--layout", "14x6"}, {14, 6, 31, 35, TileStyle::Flat}, 42, false},
      {{"--layout=4x4", "--pitch=16x16"}, {4, 4, 16, 16, TileStyle::Flat}, 8, false},
      {{"--layout", "40x24", "--pitch", "128x128"},
       {40, 24, 128, 128, TileStyle::Flat},
       480,
       false},
      {{"--layout", "5x5"}, {5, 5, 31, 35, TileStyle::Flat}, 12, false},  // odd: one cell left
      {{"--pitch", "37.5x41.25"}, {19, 11, 37.5, 41.25, TileStyle::Flat}, 104, false},
      {{"--tile-style", "raised"}, {19, 11, 31, 35, TileStyle::Raised}, 104, false},
      {{"--tile-style", "raised", "--tile-style=flat"}, BoardShape{}, 104, false},
      // --pairs is checked against the layout, wherever it stands.
      {{"--pairs", "300", "--layout", "30x20"}, {30, 20, 31, 35, TileStyle::Flat}, 300, false},
      {{"--ring"}, BoardShape{}, 104, true},
      {{"--outside", "--ring"}, BoardShape{}, 104, true},
  };
  for (const Case& c : cases) {
    const OptionsParse parse = parseOptions(c.args);
    const std::string what = c.args.empty() ? "no options" : c.args[0];
    ASSERT_TRUE(parse.ok) << what << ": " << parse.error;
    EXPECT_EQ(parse.options.shape, c.shape) << what;
    EXPECT_EQ(parse.options.generator.columns, c.shape.columns) << what;
    EXPECT_EQ(parse.options.generator.rows, c.shape.rows) << what;
    EXPECT_EQ(parse.options.generator.pairs, c.pairs) << what;
    EXPECT_EQ(parse.options.aroundBoard, c.around) << what;
  }
}

TEST(OtherBoards, OptionsDressTheBoard) {
  const OptionsParse plain = parseOptions({});
  ASSERT_TRUE(plain.ok);
  EXPECT_EQ(plain.options.background, Background::Plain);
  EXPECT_FALSE(plain.options.blankTile);
  EXPECT_EQ(plain.options.title, "Vellomark");

  const std::pair<std::string, Background> backgrounds[] = {{"plain", Background::Plain},
                                                            {"gradient", Background::Gradient},
                                                            {"texture", Background::Texture},
                                                            {"photo", Background::Photo}};
  for (const auto& [name, background] : backgrounds) {
    const OptionsParse parse = parseOptions({"--background", name});
    ASSERT_TRUE(parse.ok) << name;
    EXPECT_EQ(parse.options.background, background) << name;
  }
  const OptionsParse dressed =
      parseOptions({"--blank-tile", "--title", "Tile Garden 2", "--untitled"});
  ASSERT_TRUE(dressed.ok) << dressed.error;
  EXPECT_TRUE(dressed.options.blankTile);
  EXPECT_EQ(dressed.options.title, "Tile Garden 2");
  EXPECT_TRUE(dressed.options.untitled);
  const OptionsParse empty = parseOptions({"--title="});
  ASSERT_TRUE(empty.ok);
  EXPECT_EQ(empty.options.title, "");
}

// Each of these ends the program with exit code 2 and the message, before any window opens.
TEST(OtherBoards, BadOptionsAreRejected) {
  const std::string layout = "--layout wants CxR with C 4..40 and R 4..24, not '";
  const std::string pitch = "--pitch wants WxH with each 16..128, not '";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--layout", "3x11"}, layout + "3x11'"},
      {{"--layout", "41x11"}, layout + "41x11'"},
      {{"--layout", "19x3"}, layout + "19x3'"},
      {{"--layout", "19x25"}, layout + "19x25'"},
      {{"--layout", "19X11"}, layout + "19X11'"},
      {{"--layout", "19x11x2"}, layout + "19x11x2'"},
      {{"--layout", "19,11"}, layout + "19,11'"},
      {{"--layout", "x11"}, layout + "x11'"},
      {{"--layout"}, "--layout needs a value"},
      {{"--pitch", "15.9x20"}, pitch + "15.9x20'"},
      {{"--pitch", "20x128.5"}, pitch + "20x128.5'"},
      {{"--pitch", "20x"}, pitch + "20x'"},
      {{"--pitch", "20.x30"}, pitch + "20.x30'"},
      {{"--pitch", ".5x30"}, pitch + ".5x30'"},
      {{"--pitch", "-20x30"}, pitch + "-20x30'"},
      {{"--pitch", "20x3e1"}, pitch + "20x3e1'"},
      {{"--tile-style", "3d"}, "--tile-style wants flat or raised, not '3d'"},
      {{"--background", "photos"},
       "--background wants plain, gradient, texture or photo, not 'photos'"},
      {{"--blank-tile=1"}, "--blank-tile takes no value"},
      {{"--ring=yes"}, "--ring takes no value"},
      {{"--title"}, "--title needs a value"},
      {{"--layout", "14x6", "--pairs", "43"}, "--pairs wants 0..42, not '43'"},
      {{"--pairs", "13", "--layout=5x5"}, "--pairs wants 0..12, not '13'"},
  };
  for (const auto& [args, error] : cases) {
    const OptionsParse parse = parseOptions(args);
    EXPECT_FALSE(parse.ok) << error;
    EXPECT_EQ(parse.error, error);
  }
}

TEST(OtherBoards, GeneratedAtTheirSizeAndClearedByInsidePlay) {
  const GeneratorSettings cases[] = {
      {3, 20, 42, 14, 6}, {5, 30, 240, 30, 16}, {2, 12, 72, 18, 8},
      {4, 6, 12, 5, 5},   {6, 4, 0, 4, 4},
  };
  for (const GeneratorSettings& settings : cases) {
    const std::optional<Board> board = generateBoard(settings);
    ASSERT_TRUE(board) << settings.columns << "x" << settings.rows;
    EXPECT_EQ(board->columns(), settings.columns);
    EXPECT_EQ(board->rows(), settings.rows);
    EXPECT_EQ(board->tileCount(), 2 * settings.pairs);
    Board played = *board;
    greedyPlay(played, PathArea::InsideOnly);
    EXPECT_EQ(played.tileCount(), 0) << settings.columns << "x" << settings.rows;
    EXPECT_EQ(generateBoard(settings), board) << "the same settings, the same board";
  }
  EXPECT_FALSE(generateBoard({1, 30, 43, 14, 6}));
}

TEST(OtherBoards, BoardFilesHoldTheLayoutsRows) {
  const std::string text = "# a 4 x 4 board\n1 0 0 1\n0 0 0 0\n\n2 0 0 0\n0 0 0 2\n";
  const BoardParse parse = parseBoardText(text, 4, 4);
  ASSERT_TRUE(parse.ok) << parse.error;
  EXPECT_EQ(parse.board.at({4, 1}), 1);
  EXPECT_EQ(parse.board.at({4, 4}), 2);
  EXPECT_EQ(formatBoardRows(parse.board), "1 0 0 1\n0 0 0 0\n2 0 0 0\n0 0 0 2\n");
  EXPECT_EQ(parseBoardText(text).error, "line 2: 4 numbers, expected 19");
  EXPECT_EQ(parseBoardText(text, 5, 4).error, "line 2: 4 numbers, expected 5");
  EXPECT_EQ(parseBoardText(text, 4, 3).error, "line 6: more than 3 rows");
  EXPECT_EQ(parseBoardText(text, 4, 5).error, "4 rows, expected 5");
}

// The ring of free cells follows the board's own edges: on a 6 x 4 board a pair walled in on
// the board links round the right-hand edge (column 7) and round the bottom (row 5) only with
// --ring, and the game removes it on two clicks.
TEST(OtherBoards, RingRunsRoundBoardsOfAnySize) {
  Board board(6, 4);
  // A at (6,1) and (6,4): column 6 between them is walled, and so is everything to their left.
  const Board walled = [] {
    Board b(6, 4);
    for (int i = 0; i < b.cellCount(); ++i) b.set(b.cellAt(i), 50 + i);
    b.set({6, 1}, 1);
    b.set({6, 4}, 1);
    return b;
  }();
  EXPECT_FALSE(tilesLink(walled, {6, 1}, {6, 4}, PathArea::InsideOnly));
  EXPECT_TRUE(tilesLink(walled, {6, 1}, {6, 4}, PathArea::AroundBoard));
  // Bottom row, two apart, walled in on the board: only round row 5.
  Board bottom = walled;
  bottom.set({2, 4}, 2);
  bottom.set({4, 4}, 2);
  EXPECT_FALSE(tilesLink(bottom, {2, 4}, {4, 4}, PathArea::InsideOnly));
  EXPECT_TRUE(tilesLink(bottom, {2, 4}, {4, 4}, PathArea::AroundBoard));

  const OptionsParse parse = parseOptions({"--ring", "--layout", "6x4"});
  ASSERT_TRUE(parse.ok);
  const BoardLayout layout = layoutFor(parse.options.shape);
  RecordingLog log;
  GameSession game(walled, parse.options.aroundBoard ? PathArea::AroundBoard : PathArea::InsideOnly,
                   log, {}, layout);
  for (const CellPos cell : {CellPos{6, 1}, CellPos{6, 4}}) {
    const PixelPoint p = tileCentre(layout, cell);
    game.click(p.x, p.y, p.x, p.y);
  }
  EXPECT_EQ(log.lines.back(), "remove 6 1 6 4 type 1");
}

// The timed log adds lines and changes none: without its "layout", "time" and "ready" lines it
// is the plain log line for line. "ready" says when, after a removal, a press can next take
// effect: when the busy time is over, or the stuck board rearranged, whichever is later.
TEST(OtherBoards, TimedLogAddsTimesAndChangesNoLine) {
  Quirks quirks;
  quirks.busyMs = 40;
  quirks.dropEvery = 4;
  quirks.shuffleWhenStuck = true;
  // After A and B go, the two Cs are walled apart by the walls: stuck until rearranged.
  const Board board = testing::drawBoard({"AABB#C", "######", "C#####"});
  RecordingLog plain;
  RecordingLog timed;
  GameSession a(board, PathArea::InsideOnly, plain, quirks);
  GameSession b(board, PathArea::InsideOnly, timed, quirks, kStandardLayout, LogDetail::Timed);
  a.logStart();
  b.logStart();
  const std::pair<Millis, CellPos> presses[] = {{100, {1, 1}}, {110, {2, 1}}, {120, {3, 1}},
                                                {150, {3, 1}}, {160, {3, 1}}, {170, {4, 1}}};
  for (const auto& [at, cell] : presses) {
    for (GameSession* game : {&a, &b}) {
      game->advance(at);
      const PixelPoint aim = aimPoint(cell);
      game->click(aim.x, aim.y, aim.x, aim.y);
    }
  }
  Lines stripped;
  for (const std::string& line : timed.lines) {
    const std::string first = line.substr(0, line.find(' '));
    if (first != "layout" && first != "time" && first != "ready") stripped.push_back(line);
  }
  EXPECT_EQ(stripped, plain.lines);
  EXPECT_EQ(timed.lines.front(), "layout 19 11 pitch 31 35 at 12 183 tile 2 2 26 30");

  const auto after = [&](const std::string& line) {
    const auto at = std::find(timed.lines.begin(), timed.lines.end(), line);
    return at == timed.lines.end() || at + 1 == timed.lines.end() ? std::string() : *(at + 1);
  };
  // The first removal: busy until 150. The fourth press (at 150) is dropped; the second pair
  // goes at 170 and leaves the board stuck, rearranged at 470, long after the busy time.
  EXPECT_EQ(after("remove 1 1 2 1 type 1"), "ready 150");
  EXPECT_EQ(after("stuck 14"), "ready 470");
  int times = 0;
  for (const std::string& line : timed.lines) times += line.rfind("time ", 0) == 0;
  EXPECT_EQ(times, 6);
  EXPECT_EQ(Lines(timed.lines.end() - 8, timed.lines.end()),
            (Lines{"time 160", "click 91 197 cell 3 1", "select 3 1", "time 170",
                   "click 122 197 cell 4 1", "remove 3 1 4 1 type 2", "stuck 14", "ready 470"}));
}

}  // namespace
}  // namespace standin

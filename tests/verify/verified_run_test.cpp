// A run checked against the game's picture, against the stand-in game's rules and pictures with
// the ways real games take clicks switched on: it clears what can be cleared, with few clicks
// more than two a pair, clicks again only what was not taken, and stops only when the game's own
// board has nothing that links.
#include "verify/verified_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "board/capture.h"
#include "board/cell_geometry.h"
#include "board_file.h"
#include "support/board_text.h"
#include "verify/played_game.h"

namespace autoplayer {
namespace {

using testing::FakeDesktop;
using testing::PlayedGame;

standin::Board generated(std::uint64_t seed) {
  standin::GeneratorSettings settings;
  settings.seed = seed;
  return *standin::generateBoard(settings);
}

standin::Board fromFile(const std::string& name) {
  std::ifstream file(std::string(AUTOPLAYER_E2E_BOARDS) + "/" + name);
  std::ostringstream text;
  text << file.rdbuf();
  return standin::parseBoardText(text.str()).board;
}

// A press the game got while a run played: when, on which cell, whether that cell was still drawn
// going (its pair removed, not yet faded), and whether another pair was being drawn going.
struct Press {
  std::int64_t ms;
  standin::CellPos cell;
  bool onAPairDrawnGoing;
  bool whileDrawing;
};

class VerifiedPlay : public ::testing::Test {
 protected:
  // What F4 does before such a run: the board read, the run bound to the game window.
  void start(const standin::Board& board, const standin::Quirks& quirks, int periodMs) {
    periodMs_ = periodMs;
    game = std::make_unique<PlayedGame>(desktop, board, quirks);
    readGameBoard(state, desktop);
    desktop.windowRect(game->window, state.gameRect);
    autoRun.guard = ClickGuard{ClickGuard::kGameWindow, game->window, desktop.monitors};
    run.emplace(state, periodMs, desktop.now);
  }
  // Another board than Vellomark's, drawn as the game's options say: what the general reader
  // finds and reads, played as F4 starts a run on it.
  // With `boardText`, that board (rows of type numbers) instead of one the options generate.
  void startOtherBoard(const std::string& options, int periodMs,
                       const std::string& boardText = "") {
    std::istringstream words(options);
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    const standin::OptionsParse parse = standin::parseOptions(args);
    ASSERT_TRUE(parse.ok) << parse.error;
    periodMs_ = periodMs;
    if (boardText.empty()) {
      game = std::make_unique<PlayedGame>(desktop, parse.options);
    } else {
      const standin::BoardParse board =
          standin::parseBoardText(boardText, parse.options.shape.columns, parse.options.shape.rows);
      ASSERT_TRUE(board.ok) << board.error;
      game = std::make_unique<PlayedGame>(desktop, board.board, parse.options);
    }
    readGameBoard(state, desktop);
    ASSERT_NE(state.foundReading, nullptr) << "the board was not found";
    desktop.windowRect(game->window, state.gameRect);
    autoRun.guard = ClickGuard{ClickGuard::kGameWindow, game->window, desktop.monitors};
    autoRun.paths = PathArea::kWithRing;
    run.emplace(state, periodMs, desktop.now);
  }
  // The same with the game untitled at the screen's corner: the whole screen is read and played.
  void startOnTheWholeScreen(const standin::Board& board, const standin::Quirks& quirks,
                             int periodMs) {
    periodMs_ = periodMs;
    game =
        std::make_unique<PlayedGame>(desktop, board, quirks, PlayedGame::Shown::kOnTheWholeScreen);
    ASSERT_EQ(readGameBoard(state, desktop).kind, BoardRead::kWholeScreen);
    state.gameRect = desktop.screenRect();
    autoRun.guard = ClickGuard{ClickGuard::kWholeScreen, 0, desktop.monitors};
    run.emplace(state, periodMs, desktop.now);
  }

  // From now on the picture of each of the game's `cells` is `look`, given each pixel's colour
  // and the game's time, for as long as the game has a tile there.
  void animate(const std::vector<TilePoint>& cells,
               std::function<std::uint32_t(std::uint32_t, std::int64_t)> look) {
    testing::FakeWindow* window = desktop.window(game->window);
    const testing::PixelSource shown = window->pixels;
    const WindowPoint first = cutCornerOf({1, 1}, vellomarkOffsetOf(state.layout));
    std::vector<bool> animated(kVellomarkCells + 1, false);
    for (const TilePoint cell : cells) animated[state.board.flatNumber(cell)] = true;
    window->pixels = [=, this](int x, int y) {
      const std::uint32_t colour = shown(x, y);
      if (x < first.x || y < first.y) return colour;
      // Cut areas lie on a regular grid, so the cell under a pixel is a division away.
      const TilePoint cell{(x - first.x) / kCutPitchX + 1, (y - first.y) / kCutPitchY + 1};
      const bool inCell = cell.x <= kVellomarkColumns && cell.y <= kVellomarkRows &&
                          (x - first.x) % kCutPitchX < kTileWidth &&
                          (y - first.y) % kCutPitchY < kTileHeight;
      if (!inCell || !animated[state.board.flatNumber(cell)] ||
          game->session().board().at({cell.x, cell.y}) == 0)
        return colour;
      return look(colour, desktop.now);
    };
  }
  // The first cell holding a tile at the start.
  TilePoint firstTile() const {
    for (int n = 1; n <= kVellomarkCells; ++n)
      if (state.board.cell(n).typeId != 0) return state.board.pointOf(n);
    return {};
  }
  // The game's log lines of presses on `cell`.
  int pressesOn(TilePoint cell) const {
    const std::string at = " cell " + std::to_string(cell.x) + " " + std::to_string(cell.y);
    int presses = 0;
    for (const std::string& line : game->log)
      presses += (line.rfind("click ", 0) == 0 || line.rfind("ignore ", 0) == 0) &&
                 line.size() >= at.size() &&
                 line.compare(line.size() - at.size(), at.size(), at) == 0;
    return presses;
  }

  // Steps once per period (the clicks' pauses take their own time) until the run ends or
  // `limitMs` of the game's time have passed.
  VerifiedStep playFor(std::int64_t limitMs) {
    const std::int64_t end = desktop.now + limitMs;
    while (desktop.now < end) {
      const VerifiedStep step = run->step(state, autoRun, desktop.platform);
      ++steps[step];
      if (step != VerifiedStep::kClickedPair && step != VerifiedStep::kWaiting &&
          step != VerifiedStep::kReread)
        return step;
      desktop.now += periodMs_;
    }
    return VerifiedStep::kWaiting;
  }

  // From now on every press the game gets is kept in `presses`.
  void watchPresses() {
    const std::function<void(int, int)> click = desktop.onClick;
    desktop.onClick = [this, click](int x, int y) {
      const std::size_t before = game->log.size();
      // The game catches up with the clock first: what it draws then is what the press met.
      click(x, y);
      std::optional<standin::CellPos> cell;
      std::optional<std::pair<standin::CellPos, standin::CellPos>> removed;
      for (std::size_t i = before; i < game->log.size(); ++i) {
        std::istringstream line(game->log[i]);
        std::string word, at;
        int sx = 0, sy = 0;
        standin::CellPos a, b;
        line >> word;
        if ((word == "click" || word == "ignore") && line >> sx >> sy >> at >> a.x >> a.y) cell = a;
        if (word == "remove" && line >> a.x >> a.y >> b.x >> b.y) removed.emplace(a, b);
      }
      if (!cell) return;
      bool onDrawn = false;
      bool drawing = false;
      for (const standin::VanishingTile& v : game->session().vanishing()) {
        // The pair this press removed is drawn going from now on, not before.
        if (removed && (v.cell == removed->first || v.cell == removed->second)) continue;
        drawing = true;
        onDrawn = onDrawn || v.cell == *cell;
      }
      presses.push_back(Press{desktop.now, *cell, onDrawn, drawing});
    };
  }

  int clicks() const { return static_cast<int>(desktop.clicks().size()); }
  double clicksPerPair() const {
    return static_cast<double>(clicks()) / std::max(1, game->count("remove "));
  }

  FakeDesktop desktop;
  ProgramState state;
  AutoPlayRun autoRun;
  std::unique_ptr<PlayedGame> game;
  std::optional<VerifiedRun> run;
  std::map<VerifiedStep, int> steps;
  std::vector<Press> presses;
  int periodMs_ = 1;
};

struct GameCase {
  const char* name;
  standin::Quirks quirks;
  int periodMs;
  double mostClicksPerPair;
  int pressesLateMs = 0;  // how long after it is sent each press reaches the game
};

standin::Quirks quirks(standin::Millis busy, int dropEvery, standin::Millis vanish,
                       standin::SelectMark mark) {
  standin::Quirks q;
  q.busyMs = busy;
  q.dropEvery = dropEvery;
  q.vanishMs = vanish;
  q.selectMark = mark;
  return q;
}

class ClearsTheGame : public VerifiedPlay, public ::testing::WithParamInterface<GameCase> {};

TEST_P(ClearsTheGame, WithFewClicksMoreThanTwoAPair) {
  const GameCase& c = GetParam();
  start(generated(7), c.quirks, c.periodMs);
  game->takePressesLate(c.pressesLateMs);
  EXPECT_EQ(playFor(120'000), VerifiedStep::kNothingLinkable);
  EXPECT_TRUE(game->session().cleared()) << game->session().board().tileCount() << " tiles left";
  EXPECT_EQ(run->tilesLeft(), 0);
  EXPECT_EQ(game->count("remove "), 104);
  EXPECT_LE(clicksPerPair(), c.mostClicksPerPair);
  // Every click went to a cell of the board.
  EXPECT_EQ(game->count("click ") + game->count("ignore "), clicks());
  for (const std::string& line : game->log) EXPECT_EQ(line.find("cell none"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Games, ClearsTheGame,
    ::testing::Values(
        GameCase{"IdealAt1ms", {}, 1, 2.0}, GameCase{"IdealAt10ms", {}, 10, 2.0},
        GameCase{"BusyAfterEachRemoval", quirks(40, 0, 0, standin::SelectMark::Gap), 1, 2.5},
        GameCase{"DroppingClicksWithAMarkInside", quirks(0, 9, 0, standin::SelectMark::Inside), 1,
                 2.5},
        // A dropped click with the mark outside the picture: the pair looks untouched, and the
        // tile left selected may need a second try.
        GameCase{"DroppingClicksWithAMarkOutside", quirks(0, 9, 0, standin::SelectMark::Gap), 1,
                 3.5},
        GameCase{"SlowToClear", quirks(0, 0, 300, standin::SelectMark::Gap), 10, 2.0},
        GameCase{"BusyForAsLongAsItDraws", quirks(300, 0, 300, standin::SelectMark::Gap), 10, 2.5},
        GameCase{"RealisticAt1ms", quirks(40, 9, 120, standin::SelectMark::Inside), 1, 2.5},
        GameCase{"RealisticAt10ms", quirks(40, 9, 120, standin::SelectMark::Inside), 10, 2.5},
        // On a loaded machine: the game shows a first click made again after it dropped one only
        // some milliseconds later, and clicking it once more then lands in the removal it made.
        GameCase{"RealisticAt1msTakingPressesLate", quirks(40, 9, 120, standin::SelectMark::Inside),
                 1, 2.35, 8}),
    [](const ::testing::TestParamInfo<GameCase>& info) { return std::string(info.param.name); });

TEST_F(VerifiedPlay, AGameWhoseTilesFallIsPlayedUntilNothingLinksOnItsBoard) {
  standin::Quirks q = quirks(40, 0, 0, standin::SelectMark::Gap);
  q.gravity = true;
  start(generated(7), q, 10);
  EXPECT_EQ(playFor(300'000), VerifiedStep::kNothingLinkable);
  EXPECT_FALSE(game->anyPairLinks()) << "stopped while pairs link in the game";
  EXPECT_EQ(run->tilesLeft(), game->session().board().tileCount());
  EXPECT_GT(game->count("fall "), 0);
  EXPECT_GT(steps[VerifiedStep::kReread], 0);
  EXPECT_LE(clicksPerPair(), 2.5);
}

TEST_F(VerifiedPlay, ARearrangedBoardIsPlayedOn) {
  // Row-major play strands this board after three pairs; the game rearranges it when stuck.
  standin::Quirks q;
  q.shuffleWhenStuck = true;
  q.seed = 5;
  start(fromFile("row_major_dead_end.txt"), q, 10);
  EXPECT_EQ(playFor(120'000), VerifiedStep::kNothingLinkable);
  EXPECT_GT(game->count("shuffle"), 0);
  EXPECT_GT(game->count("remove "), 3) << "nothing was played after the rearrangement";
  EXPECT_GT(steps[VerifiedStep::kReread], 0);
  EXPECT_FALSE(game->anyPairLinks()) << "stopped while pairs link in the game";
  EXPECT_EQ(run->tilesLeft(), game->session().board().tileCount());
}

TEST_F(VerifiedPlay, AGameBusyForPartOfEachDrawingIsClickedBeforeTheDrawingEnds) {
  // Busy for 40 ms after each removal, which it draws going for 300 ms: waiting out every
  // drawing would take 104 x 300 ms of the game's time.
  start(generated(7), quirks(40, 0, 300, standin::SelectMark::Gap), 1);
  const std::int64_t startMs = desktop.now;
  EXPECT_EQ(playFor(120'000), VerifiedStep::kNothingLinkable);
  EXPECT_TRUE(game->session().cleared());
  EXPECT_LT(desktop.now - startMs, 104 * 300 / 2);
  EXPECT_LE(clicksPerPair(), 2.5);
}

// ---- clicking while the game draws a removal

struct DrawingCase {
  const char* name;
  standin::Quirks quirks;
  int periodMs;
  // Whether the game takes clicks before it has finished drawing a removal.
  bool takesClicksWhileDrawing;
};

class WhileTheGameDraws : public VerifiedPlay, public ::testing::WithParamInterface<DrawingCase> {};

TEST_P(WhileTheGameDraws, PairsAreClickedWhileItTakesThemAndNoneIsClickedAgainWhileDrawnGoing) {
  const DrawingCase& c = GetParam();
  start(generated(7), c.quirks, c.periodMs);
  watchPresses();
  EXPECT_EQ(playFor(120'000), VerifiedStep::kNothingLinkable);
  EXPECT_TRUE(game->session().cleared()) << game->session().board().tileCount() << " tiles left";
  EXPECT_LE(clicksPerPair(), 2.5);
  int whileDrawing = 0;
  for (const Press& p : presses) {
    EXPECT_FALSE(p.onAPairDrawnGoing)
        << "cell " << p.cell.x << "," << p.cell.y << " pressed at " << p.ms << " while drawn going";
    whileDrawing += p.whileDrawing;
  }
  if (c.takesClicksWhileDrawing) {
    // Nearly every press but those of the first pairs, and after a read of the whole board.
    EXPECT_GT(whileDrawing, static_cast<int>(presses.size()) * 3 / 4);
  } else {
    // A game that ignores what comes while it draws is soon clicked only after its drawings.
    EXPECT_LT(whileDrawing, static_cast<int>(presses.size()) / 10);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Games, WhileTheGameDraws,
    ::testing::Values(
        DrawingCase{"Realistic", quirks(40, 9, 120, standin::SelectMark::Inside), 1, true},
        DrawingCase{"RealisticAt10ms", quirks(40, 9, 120, standin::SelectMark::Inside), 10, true},
        DrawingCase{"DroppingClicksWithoutABusyTime",
                    quirks(0, 9, 120, standin::SelectMark::Inside), 1, true},
        DrawingCase{"BusyForTheFirstPartOfALongDrawing",
                    quirks(40, 0, 300, standin::SelectMark::Gap), 1, true},
        DrawingCase{"BusyForAsLongAsItDrawsAndDroppingClicks",
                    quirks(120, 9, 120, standin::SelectMark::Inside), 1, false}),
    [](const ::testing::TestParamInfo<DrawingCase>& info) { return std::string(info.param.name); });

TEST_F(VerifiedPlay, AGameBusyAfterEachRemovalIsClickedSoonAfterItsBusyTime) {
  // Busy for 40 ms after each removal, drawn going for 120 ms, dropping every ninth press. The
  // wait after a removal is learned within a few pairs and then held close to 40 ms, and a
  // quarter more for presses that reach the game late: the next pair goes out once the busy
  // time is over, not once the drawing has ended.
  start(generated(7), quirks(40, 9, 120, standin::SelectMark::Inside), 1);
  watchPresses();
  EXPECT_EQ(playFor(120'000), VerifiedStep::kNothingLinkable);
  ASSERT_TRUE(game->session().cleared());
  // From each removal to the first press after it.
  std::vector<std::int64_t> gaps;
  std::optional<std::int64_t> removedAt;
  int pressed = 0;
  for (const std::string& line : game->log) {
    if (line.rfind("click ", 0) == 0 || line.rfind("ignore ", 0) == 0) {
      const std::int64_t at = presses[static_cast<std::size_t>(pressed++)].ms;
      if (removedAt) gaps.push_back(at - *removedAt);
      removedAt.reset();
    }
    if (line.rfind("remove ", 0) == 0)
      removedAt = presses[static_cast<std::size_t>(pressed - 1)].ms;
  }
  ASSERT_GT(gaps.size(), 100U);
  std::sort(gaps.begin(), gaps.end());
  EXPECT_GE(gaps[gaps.size() / 2], 40) << "clicked into the busy time";
  EXPECT_LE(gaps[gaps.size() / 2], 55) << "waited well past the busy time";
  EXPECT_LE(gaps[gaps.size() * 9 / 10], 60);
  const int busy = static_cast<int>(
      std::count_if(game->log.begin(), game->log.end(), [](const std::string& line) {
        return line.rfind("ignore ", 0) == 0 && line.ends_with(" busy");
      }));
  EXPECT_LT(busy, 16) << "clicked into the busy time again and again";
}

TEST_F(VerifiedPlay, AClickTheGameDroppedIsClickedAgainNoSoonerThanThePeriod) {
  // A slow period and a game dropping every third press: a retry waits the period like any pair.
  start(generated(7), quirks(0, 3, 120, standin::SelectMark::Inside), 50);
  watchPresses();
  playFor(20'000);
  EXPECT_GT(game->count("remove "), 20);
  ASSERT_GT(game->count("ignore "), 20);
  std::map<std::pair<int, int>, std::int64_t> lastOn;
  for (const Press& p : presses) {
    const auto key = std::make_pair(p.cell.x, p.cell.y);
    if (const auto it = lastOn.find(key); it != lastOn.end()) {
      EXPECT_GE(p.ms - it->second, 50) << "cell " << p.cell.x << "," << p.cell.y << " at " << p.ms;
    }
    lastOn[key] = p.ms;
  }
}

// Where a run's captures of cells come: between a click and the pause after it (in the pause
// between the clicks of a pair), or elsewhere.
struct CaptureCount {
  int inPause = 0;
  int elsewhere = 0;
};

CaptureCount countCaptures(FakeDesktop& desktop, const std::function<void()>& play) {
  std::vector<std::size_t> at;  // how many desktop events came before each capture of cells
  int areas = desktop.areaSnapshots;
  const std::function<void()> catchUp = desktop.beforeSnapshot;
  desktop.beforeSnapshot = [&] {
    catchUp();
    if (desktop.areaSnapshots == areas) return;  // the whole window
    areas = desktop.areaSnapshots;
    at.push_back(desktop.events.size());
  };
  play();
  desktop.beforeSnapshot = catchUp;
  CaptureCount count;
  const auto& e = desktop.events;
  for (const std::size_t i : at) {
    const bool inPause = i > 0 && i < e.size() && e[i - 1].kind == testing::DesktopEvent::kClick &&
                         e[i].kind == testing::DesktopEvent::kSleep;
    ++(inPause ? count.inPause : count.elsewhere);
  }
  return count;
}

TEST_F(VerifiedPlay, PairsInFlightAreLookedAtInThePauseOfTheNextOnAGameThatTakesEveryClick) {
  start(generated(7), {}, 1);
  const CaptureCount count =
      countCaptures(desktop, [&] { EXPECT_EQ(playFor(60'000), VerifiedStep::kNothingLinkable); });
  EXPECT_TRUE(game->session().cleared());
  // Only the first pairs, and the end of the board where no pair is left to click, cost looks
  // of their own.
  EXPECT_GT(count.inPause, 5 * count.elsewhere) << count.elsewhere << " captures outside pauses";
  EXPECT_GE(count.inPause, 90);
}

TEST_F(VerifiedPlay, AGameThatDropsAClickEarlyIsLookedAtBeforeEachPair) {
  // The ninth click, of the fifth pair, is dropped: a pair clicked in the pause of the next could
  // lose the selection it left before the run saw it.
  start(generated(7), quirks(0, 9, 0, standin::SelectMark::Inside), 1);
  const CaptureCount count =
      countCaptures(desktop, [&] { EXPECT_EQ(playFor(60'000), VerifiedStep::kNothingLinkable); });
  EXPECT_TRUE(game->session().cleared());
  EXPECT_EQ(count.inPause, 0);
  EXPECT_GT(count.elsewhere, 100);
}

TEST_F(VerifiedPlay, AGameThatTakesNoClickIsNotCountedAsPlayedNorHammered) {
  // Busy for an hour after the first removal: nothing is taken after it.
  start(generated(7), quirks(3'600'000, 0, 0, standin::SelectMark::Gap), 10);
  playFor(5'000);
  EXPECT_EQ(game->count("remove "), 1);
  // The model keeps every tile the game still shows.
  EXPECT_EQ(state.board.tileCount(), 206);
  // A pair is tried a few times with growing waits, then the board read again: far fewer clicks
  // than one pair a period would make.
  EXPECT_GT(steps[VerifiedStep::kReread], 2);
  EXPECT_LT(clicks(), 80);
  EXPECT_GT(clicks(), 4);
}

TEST_F(VerifiedPlay, APairIsNotClickedAgainWhileTheGameDrawsItGoing) {
  start(generated(3), quirks(0, 0, 500, standin::SelectMark::Gap), 1);
  playFor(3'000);
  EXPECT_GT(game->count("remove "), 3);
  EXPECT_EQ(clicks(), 2 * game->count("remove ") + 2 * game->count("ignore ")) << "a click again";
  EXPECT_EQ(game->count("deselect "), 0);
}

TEST_F(VerifiedPlay, AMovedGameWindowEndsTheRun) {
  start(generated(7), {}, 10);
  playFor(200);
  const int clicked = clicks();
  desktop.window(game->window)->rect.left += 30;
  desktop.window(game->window)->rect.right += 30;
  EXPECT_EQ(playFor(1'000), VerifiedStep::kLeftTheGame);
  EXPECT_EQ(clicks(), clicked);
}

TEST_F(VerifiedPlay, AWindowOverTheBoardEndsTheRunWithoutAClickOnIt) {
  start(generated(7), {}, 10);
  playFor(200);
  testing::FakeWindow popup;
  popup.rect = {PlayedGame::kLeft, PlayedGame::kTop, PlayedGame::kLeft + 800,
                PlayedGame::kTop + 600};
  desktop.addWindow(popup);
  const int clicked = clicks();
  EXPECT_EQ(playFor(1'000), VerifiedStep::kCovered);
  EXPECT_EQ(clicks(), clicked);
}

// ---- where the game is

// A board found by the general reader is played checked like Vellomark's: each pair judged by
// its faces, on a game that is busy after removals and draws them fading. (A game that drops
// clicks costs more here than on Vellomark's board: a selected tile is judged by its face as
// its own tile, so a pair half taken is clicked again whole.)
TEST_F(VerifiedPlay, AFoundBoardIsPlayedCheckedByItsFaces) {
  startOtherBoard(
      "--seed 4 --layout 14x6 --tile-style raised --background texture --busy-ms 40 "
      "--vanish-ms 120",
      1);
  EXPECT_EQ(playFor(60'000), VerifiedStep::kNothingLinkable);
  EXPECT_TRUE(game->session().cleared());
  EXPECT_EQ(game->count("remove "), 42);
  // 2.57 when this was written; on Vellomark's board such a game takes about 2.3.
  EXPECT_LE(clicksPerPair(), 3.0);
}

// A full board that clears only with pairs round its edge, first (1,2) with (1,6) round the left
// edge, in a game that takes such pairs or keeps its paths on the board.
constexpr const char* kBoardClearedRoundTheEdge =
    "15 4 3 5 12 20 2 9 8 14\n"
    "1 6 15 19 19 5 10 13 7 4\n"
    "5 3 11 17 16 2 1 2 14 11\n"
    "7 10 6 7 1 20 6 7 9 9\n"
    "6 9 12 18 17 8 2 10 18 8\n"
    "1 3 3 5 16 13 4 4 10 8\n";

TEST_F(VerifiedPlay, PairsRoundTheBoardArePlayedWhileTheGameTakesThem) {
  startOtherBoard("--layout 10x6 --pitch 40x44 --ring", 1, kBoardClearedRoundTheEdge);
  EXPECT_EQ(playFor(60'000), VerifiedStep::kNothingLinkable);
  EXPECT_TRUE(game->session().cleared());
  EXPECT_EQ(autoRun.paths, PathArea::kWithRing);
}

// The first pair round the edge is tried no more than a pair is tried, then the run gives paths
// round the board up and stops.
TEST_F(VerifiedPlay, APairRoundTheBoardThatTheGameDoesNotTakeEndsThePathsRoundIt) {
  startOtherBoard("--layout 10x6 --pitch 40x44", 1, kBoardClearedRoundTheEdge);
  EXPECT_EQ(playFor(60'000), VerifiedStep::kNothingLinkable);
  EXPECT_EQ(autoRun.paths, PathArea::kInside);
  EXPECT_FALSE(game->session().cleared());
  EXPECT_FALSE(game->anyPairLinks());
  EXPECT_GE(pressesOn({1, 6}), 1);
  EXPECT_LE(pressesOn({1, 6}), 3);
}

TEST_F(VerifiedPlay, AGameWhoseFrameMovesTheBoardIsPlayedWhereTheBoardIs) {
  standin::Quirks q;
  q.boardOffset = {9, 7};
  start(generated(7), q, 1);
  ASSERT_EQ(vellomarkOffsetOf(state.layout), (BoardOffset{9, 7}));
  EXPECT_EQ(playFor(60'000), VerifiedStep::kNothingLinkable);
  EXPECT_TRUE(game->session().cleared());
  EXPECT_LE(clicksPerPair(), 2.0);
  for (const std::string& line : game->log) EXPECT_EQ(line.find("cell none"), std::string::npos);
}

TEST_F(VerifiedPlay, AGameOnTheWholeScreenIsPlayedFromItsCorner) {
  startOnTheWholeScreen(generated(7), quirks(40, 9, 120, standin::SelectMark::Inside), 1);
  EXPECT_EQ(playFor(120'000), VerifiedStep::kNothingLinkable);
  EXPECT_TRUE(game->session().cleared());
  EXPECT_LE(clicksPerPair(), 2.5);
}

// ---- the end of a board

TEST_F(VerifiedPlay, AClearedBoardStopsAtOnce) {
  start(generated(7), {}, 1);
  std::optional<std::int64_t> clearedAt;
  VerifiedStep step = VerifiedStep::kWaiting;
  while (desktop.now < 60'000 && step != VerifiedStep::kNothingLinkable) {
    step = run->step(state, autoRun, desktop.platform);
    if (!clearedAt && game->session().cleared()) clearedAt = desktop.now;
    desktop.now += periodMs_;
  }
  ASSERT_EQ(step, VerifiedStep::kNothingLinkable);
  ASSERT_TRUE(clearedAt);
  // Nothing is left to rearrange: two pictures that agree are enough.
  EXPECT_LT(desktop.now - *clearedAt, 200);
}

TEST_F(VerifiedPlay, AStuckBoardIsWatchedLongEnoughForASlowRearrangementThenLeft) {
  // The As cannot meet: the tiles round the first are of types of their own. The game never
  // rearranges; a game that did could take a second and a half.
  standin::Board board;
  board.set({1, 1}, 1);
  board.set({3, 1}, 1);
  board.set({2, 1}, 2);
  board.set({1, 2}, 3);
  board.set({2, 2}, 4);
  start(board, {}, 1);
  const std::int64_t startMs = desktop.now;
  EXPECT_EQ(playFor(60'000), VerifiedStep::kNothingLinkable);
  EXPECT_GT(desktop.now - startMs, 1'500);
  EXPECT_LT(desktop.now - startMs, 5'000);
  EXPECT_EQ(run->tilesLeft(), 5);
  EXPECT_EQ(clicks(), 0);
}

// ---- pictures that never hold still

TEST_F(VerifiedPlay, AHintThatBlinksForEverDoesNotHoldThePlayUp) {
  start(generated(7), quirks(0, 9, 0, standin::SelectMark::Inside), 1);
  // The tile shows inverted for 150 ms, as itself for 150 ms, and so on.
  animate({firstTile()}, [](std::uint32_t c, std::int64_t now) {
    return (now / 150) % 2 == 0 ? c ^ 0xFFFFFF : c;
  });
  EXPECT_EQ(playFor(120'000), VerifiedStep::kNothingLinkable);
  EXPECT_TRUE(game->session().cleared()) << game->session().board().tileCount() << " tiles left";
}

TEST_F(VerifiedPlay, ATileThatNeverShowsItselfIsNotClickedAndTheRestIsPlayed) {
  start(generated(7), {}, 1);
  const TilePoint pulsing = firstTile();
  // Its picture is never its own: brightened by a changing amount every 50 ms.
  animate({pulsing}, [](std::uint32_t c, std::int64_t now) {
    return c ^ (0x101010u * static_cast<std::uint32_t>(1 + (now / 50) % 4));
  });
  EXPECT_EQ(playFor(120'000), VerifiedStep::kNeverSettles);
  EXPECT_EQ(pressesOn(pulsing), 0);
  EXPECT_GT(game->count("remove "), 80) << "the rest of the board was held up";
}

TEST_F(VerifiedPlay, ABoardThatNeverHoldsStillEndsTheRunInFiveSeconds) {
  start(generated(7), {}, 1);
  // Every cell's picture changes every 20 ms, as behind a video playing over the board.
  std::vector<TilePoint> everyCell;
  for (int n = 1; n <= state.board.cells(); ++n) everyCell.push_back(state.board.pointOf(n));
  animate(everyCell, [](std::uint32_t c, std::int64_t now) {
    return c ^ static_cast<std::uint32_t>(now / 20 % 7 + 1);
  });
  const std::int64_t startMs = desktop.now;
  EXPECT_EQ(playFor(60'000), VerifiedStep::kNeverSettles);
  EXPECT_GE(desktop.now - startMs, 5'000);
  EXPECT_LT(desktop.now - startMs, 6'000);
  EXPECT_EQ(clicks(), 0);
}

// ---- captures that fail, clicks the system does not take

TEST_F(VerifiedPlay, ACaptureThatFailsNowAndThenNeitherEndsTheRunNorSlowsIt) {
  start(generated(7), {}, 1);
  int captures = 0;
  const std::function<void()> catchUp = desktop.beforeSnapshot;
  desktop.beforeSnapshot = [&] {
    catchUp();
    desktop.window(game->window)->snapshotFails = ++captures % 4 == 0;
  };
  const std::int64_t startMs = desktop.now;
  EXPECT_EQ(playFor(60'000), VerifiedStep::kNothingLinkable);
  EXPECT_TRUE(game->session().cleared());
  EXPECT_EQ(steps[VerifiedStep::kNoPicture], 0);
  // As many clicks as pairs, and no slower than the same game with no failure would be: a failed
  // look is neither an answer the pace learns from nor a reason to click again.
  EXPECT_LE(clicksPerPair(), 2.0);
  EXPECT_LT(desktop.now - startMs, 104 * 2 * 30);
}

TEST_F(VerifiedPlay, ThreeFailedCapturesInARowEndTheRun) {
  start(generated(7), quirks(0, 9, 0, standin::SelectMark::Inside), 1);
  playFor(500);
  const int removed = game->count("remove ");
  ASSERT_GT(removed, 3);
  desktop.window(game->window)->snapshotFails = true;
  const int capturesBefore = desktop.snapshots + desktop.areaSnapshots;
  const int clicksBefore = clicks();
  VerifiedStep step = VerifiedStep::kWaiting;
  for (int i = 0; i < 100 && step == VerifiedStep::kWaiting; ++i) {
    step = run->step(state, autoRun, desktop.platform);
    desktop.now += periodMs_;
  }
  EXPECT_EQ(step, VerifiedStep::kNoPicture);
  EXPECT_EQ(desktop.snapshots + desktop.areaSnapshots - capturesBefore,
            VerifiedRun::kMostFailedCaptures);
  EXPECT_EQ(clicks(), clicksBefore) << "clicked without seeing the game";
  // What could not be seen was not counted: every pair the model lost, the game removed.
  EXPECT_LE(208 - state.board.tileCount(), 2 * game->count("remove "));
}

TEST_F(VerifiedPlay, AClickTheSystemRefusesEndsTheRunWithThePairStillOnTheModel) {
  start(generated(7), {}, 10);
  playFor(200);
  desktop.refuseInput = true;
  const int tiles = state.board.tileCount();
  VerifiedStep step = VerifiedStep::kWaiting;
  for (int i = 0; i < 200 && step != VerifiedStep::kRefused; ++i) {
    step = run->step(state, autoRun, desktop.platform);
    desktop.now += periodMs_;
  }
  EXPECT_EQ(step, VerifiedStep::kRefused);
  // Pairs in flight before may still be seen gone; the one refused is not counted: every pair
  // the model lost, the game removed.
  EXPECT_GE(state.board.tileCount(), tiles - 4);
  EXPECT_LE(208 - state.board.tileCount(), 2 * game->count("remove "));
}

}  // namespace
}  // namespace autoplayer

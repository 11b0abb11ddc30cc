// A run checked against the game's picture, against the stand-in game's rules and pictures with
// the ways real games take clicks switched on: it clears what can be cleared, with few clicks
// more than two a pair, clicks again only what was not taken, and stops only when the game's own
// board has nothing that links.
#include "verify/verified_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "board/capture.h"
#include "board_file.h"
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

  // Steps once per period (the clicks' pauses take their own time) until the run ends or
  // `limitMs` of the game's time have passed.
  VerifiedStep playFor(std::int64_t limitMs) {
    const std::int64_t end = desktop.now + limitMs;
    while (desktop.now < end) {
      const VerifiedStep step = run->step(state, autoRun, desktop.platform);
      ++steps[step];
      if (step == VerifiedStep::kNothingLinkable || step == VerifiedStep::kLeftTheGame ||
          step == VerifiedStep::kCovered)
        return step;
      desktop.now += periodMs_;
    }
    return VerifiedStep::kWaiting;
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
  int periodMs_ = 1;
};

struct GameCase {
  const char* name;
  standin::Quirks quirks;
  int periodMs;
  double mostClicksPerPair;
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
        GameCase{"RealisticAt10ms", quirks(40, 9, 120, standin::SelectMark::Inside), 10, 2.5}),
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
  const VerifiedStep end = playFor(120'000);
  EXPECT_GT(game->count("shuffle"), 0);
  EXPECT_GT(game->count("remove "), 3) << "nothing was played after the rearrangement";
  EXPECT_GT(steps[VerifiedStep::kReread], 0);
  if (end == VerifiedStep::kNothingLinkable) {
    EXPECT_FALSE(game->anyPairLinks());
  }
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

}  // namespace
}  // namespace autoplayer

// A run's clicks: the pause between them, the placement guard, never a click into a window that
// lies over the game, and none once the user has moved the mouse.
#include "autoplay/run_clicks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/board_text.h"
#include "support/fake_desktop.h"

namespace autoplayer {
namespace {

using testing::DesktopEvent;
using testing::FakeDesktop;
using testing::FakeWindow;
using Clicks = std::vector<std::pair<int, int>>;

// The game window at (100, 50), 800 x 600: cell (1, 1) is clicked at 129, 247 and cell (19, 11)
// at 687, 587.
class RunClicks : public ::testing::Test {
 protected:
  void SetUp() override {
    game = desktop.addWindow(testing::titledWindow("Vellomark", {100, 50, 900, 650}));
    state.gameRect = {100, 50, 900, 650};
    guard = ClickGuard{ClickGuard::kGameWindow, game, desktop.monitors};
  }
  ClickOutcome clickPair() {
    const TilePoint cells[] = {{1, 1}, {19, 11}};
    return clickCells(state, guard, desktop.platform, cells);
  }
  WindowHandle cover(ScreenRect rect, bool own = false) {
    FakeWindow w;
    w.rect = rect;
    w.own = own;
    return desktop.addWindow(w);
  }

  FakeDesktop desktop;
  ProgramState state;
  ClickGuard guard;
  WindowHandle game = 0;
};

TEST_F(RunClicks, ClickEachCellInTheGamesSpaceWithThePauseBetween) {
  EXPECT_EQ(clickPair(), ClickOutcome::kClicked);
  const std::vector<DesktopEvent> expected = {
      {DesktopEvent::kClick, 129, 247, game},
      {DesktopEvent::kSleep, 10, 0},
      {DesktopEvent::kClick, 687, 587, game},
  };
  EXPECT_EQ(desktop.events, expected);
}

TEST_F(RunClicks, WhatIsDoneInThePauseCountsTowardsIt) {
  // The clock shows whole milliseconds: once it shows some gone, one more is slept, so that the
  // pause is never shorter than 10 ms.
  struct Case {
    int takesMs;
    std::vector<int> sleeps;
  };
  for (const Case& c : {Case{0, {10}}, Case{4, {7}}, Case{10, {1}}, Case{11, {}}, Case{25, {}}}) {
    desktop.events.clear();
    int clicksBefore = -1;
    const TilePoint cells[] = {{1, 1}, {19, 11}};
    EXPECT_EQ(clickCells(state, guard, desktop.platform, cells,
                         [&] {
                           clicksBefore = static_cast<int>(desktop.clicks().size());
                           desktop.now += c.takesMs;
                         }),
              ClickOutcome::kClicked);
    EXPECT_EQ(clicksBefore, 1) << "done after the first click, before the second";
    std::vector<int> sleeps;
    for (const DesktopEvent& e : desktop.events)
      if (e.kind == DesktopEvent::kSleep) sleeps.push_back(e.x);
    EXPECT_EQ(sleeps, c.sleeps) << "taking " << c.takesMs << " ms";
    EXPECT_EQ(desktop.clicks(), (Clicks{{129, 247}, {687, 587}}));
  }
}

struct CoverCase {
  const char* name;
  ScreenRect cover;
  bool comesUpAfterTheFirstClick;
  ClickOutcome outcome;
  Clicks clicks;
};

class CoveredGame : public RunClicks, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoveredGame, GetsNoClickWhereItIsCovered) {
  const CoverCase& c = GetParam();
  if (c.comesUpAfterTheFirstClick) {
    desktop.duringSleep = [&] { cover(c.cover); };
  } else {
    cover(c.cover);
  }
  EXPECT_EQ(clickPair(), c.outcome);
  EXPECT_EQ(desktop.clicks(), c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CoveredGame,
    ::testing::Values(
        CoverCase{"BesideTheBoard",
                  {900, 0, 1200, 700},
                  false,
                  ClickOutcome::kClicked,
                  {{129, 247}, {687, 587}}},
        CoverCase{"OverTheFirstCell", {120, 240, 140, 250}, false, ClickOutcome::kCovered, {}},
        // The pair already begun may finish only where its second point is still the game's.
        CoverCase{
            "OverTheSecondCell", {680, 580, 700, 600}, false, ClickOutcome::kCovered, {{129, 247}}},
        CoverCase{
            "ComingUpInThePause", {600, 500, 900, 650}, true, ClickOutcome::kCovered, {{129, 247}}},
        CoverCase{"JustOffTheSecondPoint",
                  {688, 588, 700, 600},
                  false,
                  ClickOutcome::kClicked,
                  {{129, 247}, {687, 587}}}),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.name); });

TEST_F(RunClicks, AClickTheSystemDoesNotTakeStopsThePair) {
  desktop.refuseInput = true;
  EXPECT_EQ(clickPair(), ClickOutcome::kRefused);
  // Nothing after the refused click: not the pause, not the second point.
  EXPECT_TRUE(desktop.events.empty());
}

TEST_F(RunClicks, APointOffEveryMonitorIsNotClickedInAnyGuardedRun) {
  // A whole-screen run with its board read partly beyond the monitors' right edge.
  desktop.removeWindow(game);
  guard = ClickGuard{ClickGuard::kWholeScreen, 0, {0, 0, 600, 1024}};
  EXPECT_EQ(clickPair(), ClickOutcome::kLeftTheGame);
  EXPECT_TRUE(desktop.events.empty());
}

TEST_F(RunClicks, AGameThatMovedGetsNoClickAtAll) {
  desktop.window(game)->rect = {101, 50, 901, 650};
  EXPECT_EQ(clickPair(), ClickOutcome::kLeftTheGame);
  EXPECT_TRUE(desktop.clicks().empty());
}

TEST_F(RunClicks, WholeScreenRunsAvoidOnlyThisProgramsOwnWindows) {
  desktop.removeWindow(game);
  state.gameRect = {100, 50, 1380, 1074};
  guard = ClickGuard{ClickGuard::kWholeScreen, 0, desktop.monitors};
  const WindowHandle other = cover({600, 500, 900, 650});
  EXPECT_EQ(clickPair(), ClickOutcome::kClicked);
  desktop.window(other)->own = true;
  EXPECT_EQ(clickPair(), ClickOutcome::kCovered);
  EXPECT_EQ(desktop.clicks(), (Clicks{{129, 247}, {687, 587}, {129, 247}}));
}

TEST_F(RunClicks, TheTestButtonsRunClicksWhereverGameRectPoints) {
  guard = ClickGuard{ClickGuard::kNone, 0, desktop.monitors};
  cover({0, 0, 1280, 1024}, true);
  EXPECT_EQ(clickPair(), ClickOutcome::kClicked);
  EXPECT_EQ(desktop.clicks().size(), 2u);
}

// The mouse is the user's: the cursor must be where the run left it before each click (at the
// first, where it was when the run started), give or take two pixels.
struct HandCase {
  const char* name;
  std::optional<ScreenPoint> before;   // where the user puts the cursor before the pair
  std::optional<ScreenPoint> inPause;  // ... or between its two clicks
  ClickOutcome outcome;
  Clicks clicks;
};

class UsersHand : public RunClicks, public ::testing::WithParamInterface<HandCase> {};

TEST_P(UsersHand, StopsTheClicksOnceTheCursorIsNotWhereTheRunLeftIt) {
  const HandCase& c = GetParam();
  desktop.cursor = {500, 400};
  guard.cursor.startAt(desktop.cursor, desktop.now);  // where the user had it at F4
  if (c.before) desktop.cursor = *c.before;
  if (c.inPause) desktop.duringSleep = [&] { desktop.cursor = *c.inPause; };
  EXPECT_EQ(clickPair(), c.outcome);
  EXPECT_EQ(desktop.clicks(), c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, UsersHand,
    ::testing::Values(
        HandCase{"LeftAlone", {}, {}, ClickOutcome::kClicked, {{129, 247}, {687, 587}}},
        HandCase{"MovedBeforeTheFirstClick", {{700, 20}}, {}, ClickOutcome::kMouseMoved, {}},
        HandCase{"MovedInThePause", {}, {{700, 20}}, ClickOutcome::kMouseMoved, {{129, 247}}},
        // Where the second click is about to go is still not where the run left the cursor.
        HandCase{
            "MovedOntoTheNextPoint", {}, {{687, 587}}, ClickOutcome::kMouseMoved, {{129, 247}}},
        HandCase{"TwoPixelsOff",
                 {{502, 398}},
                 {{131, 245}},
                 ClickOutcome::kClicked,
                 {{129, 247}, {687, 587}}},
        HandCase{"ThreePixelsOff", {{500, 403}}, {}, ClickOutcome::kMouseMoved, {}},
        HandCase{
            "ThreePixelsOffInThePause", {}, {{126, 247}}, ClickOutcome::kMouseMoved, {{129, 247}}},
        // The system showing the cursor where the run had it a moment before (Wine can deliver
        // the pointer's moves late) is the run's own doing.
        HandCase{"BackWhereItWasAMomentAgo",
                 {},
                 {{500, 400}},
                 ClickOutcome::kClicked,
                 {{129, 247}, {687, 587}}}),
    [](const ::testing::TestParamInfo<HandCase>& info) { return std::string(info.param.name); });

TEST_F(RunClicks, ThePlacesTheRunLeftTheCursorStayItsOwnForHalfASecond) {
  guard.cursor.startAt(desktop.cursor, desktop.now);
  for (int pair = 0; pair < 3; ++pair) ASSERT_EQ(clickPair(), ClickOutcome::kClicked) << pair;
  EXPECT_EQ(desktop.clicks().size(), 6u);
  // Shown late, the first cell's point is still the run's own ...
  desktop.now += CursorTrail::kLateMoveMs - 30;
  desktop.cursor = {129, 247};
  EXPECT_EQ(clickPair(), ClickOutcome::kClicked);
  // ... and the place at the start of the run, once that is more than half a second old, is not.
  desktop.now += 31;
  desktop.cursor = {640, 512};
  EXPECT_EQ(clickPair(), ClickOutcome::kMouseMoved);
  EXPECT_EQ(desktop.clicks().size(), 8u);
}

TEST_F(RunClicks, ACursorThatCannotBeReadStopsNothingByItself) {
  guard.cursor.startAt(ScreenPoint{500, 400}, desktop.now);
  desktop.cursorUnreadable = true;
  EXPECT_EQ(clickPair(), ClickOutcome::kClicked);
  // Once it can be read, the run knows where its last click left it.
  desktop.cursorUnreadable = false;
  EXPECT_EQ(clickPair(), ClickOutcome::kClicked);
  desktop.cursor = {10, 10};
  EXPECT_EQ(clickPair(), ClickOutcome::kMouseMoved);
}

TEST_F(RunClicks, ARunStartedWithoutACursorWatchesItFromItsFirstClick) {
  // F4 could not read the cursor: the first click is sent wherever it is.
  guard.cursor.startAt(std::nullopt, desktop.now);
  desktop.cursor = {10, 10};
  EXPECT_EQ(clickPair(), ClickOutcome::kClicked);
  desktop.cursor = {10, 10};
  EXPECT_EQ(clickPair(), ClickOutcome::kMouseMoved);
  EXPECT_EQ(desktop.clicks().size(), 2u);
}

TEST_F(RunClicks, TheTestButtonsRunDoesNotWatchTheCursor) {
  guard = ClickGuard{ClickGuard::kNone, 0, desktop.monitors};
  desktop.duringSleep = [&] { desktop.cursor = {10, 10}; };
  EXPECT_EQ(clickPair(), ClickOutcome::kClicked);
  EXPECT_EQ(clickPair(), ClickOutcome::kClicked);
  EXPECT_FALSE(guard.cursor.watched());
}

TEST_F(RunClicks, AStartFindsEveryTileThatIsCovered) {
  state.board =
      testing::boardFromText({"A", "", "", "", "", "", "", "", "", "", "..................A"});
  EXPECT_FALSE(anyTileCovered(state, guard, desktop));
  // Over an empty cell: nothing to click there, nothing in the way.
  const WindowHandle w = cover({150, 240, 170, 260});
  EXPECT_FALSE(anyTileCovered(state, guard, desktop));
  desktop.window(w)->rect = {680, 580, 700, 600};
  EXPECT_TRUE(anyTileCovered(state, guard, desktop));
  // The test button's run is not checked.
  guard.kind = ClickGuard::kNone;
  EXPECT_FALSE(anyTileCovered(state, guard, desktop));
}

TEST_F(RunClicks, AStartAsksForTheWindowAtAPointOnlyUnderAWindowAboveTheGame) {
  state.board = testing::boardFromText({"AA", "", "", "", "", "", "", "", "", "", "AA"});
  // Below the game, however large, nothing covers it; nothing is asked for.
  desktop.removeWindow(game);
  cover({0, 0, 1280, 1024});
  game = desktop.addWindow(testing::titledWindow("Vellomark", {100, 50, 900, 650}));
  guard.window = game;
  EXPECT_FALSE(anyTileCovered(state, guard, desktop));
  EXPECT_EQ(desktop.pointLookups, 0);
  // Above it, over the bottom row only: the points there are asked for, and found covered.
  cover({100, 560, 900, 650});
  EXPECT_TRUE(anyTileCovered(state, guard, desktop));
  EXPECT_LE(desktop.pointLookups, 2);
}

}  // namespace
}  // namespace autoplayer

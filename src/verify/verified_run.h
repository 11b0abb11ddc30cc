// A run that plays what the game shows: each pair it clicks counts as removed only once the
// game's picture shows it gone; pairs the game did not take are clicked again; the pace the game
// takes clicks at is learned; and the whole board is read again, from a settled picture, when
// the game moved its tiles, when a pair keeps failing, and before the run stops by itself.
//
// It advances one step per timer tick and never waits inside a step: a step looks at the game,
// decides, and clicks at most one pair (or the tiles of one pair again).
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "autoplay/run.h"
#include "autoplay/run_clicks.h"
#include "board/program_state.h"
#include "platform/desktop.h"
#include "verify/board_settling.h"
#include "verify/click_pace.h"
#include "verify/pairs_in_flight.h"

namespace autoplayer {

enum class VerifiedStep {
  kClickedPair,      // a pair, or tiles of one again, were clicked
  kWaiting,          // the game is answering, or its picture settling: nothing to do yet
  kReread,           // the board was read again from the game's settled picture
  kNothingLinkable,  // the game's settled picture agrees that nothing links: tilesLeft() tiles
  kNeverSettles,     // the game's picture keeps changing: no read of the board can be trusted
  kNoPicture,        // the game could not be captured, several times in a row
  kLeftTheGame,      // the game window moved, changed size or closed: nothing was clicked
  kCovered,          // a window lies over the game where the run was about to click
  kRefused,          // the system did not take a click: the pair is not counted as removed
  kMouseMoved,       // the user moved the mouse: that click and every later one were not sent
};

class VerifiedRun {
 public:
  // Captures that fail in a row before the run gives up.
  static constexpr int kMostFailedCaptures = 3;

  // A run of the board just read (state.board, from state.screenImage) at the user's period.
  VerifiedRun(const ProgramState& state, int periodMs, std::int64_t startMs);

  VerifiedStep step(ProgramState& state, AutoPlayRun& run, Platform& platform);

  // The tiles on the board the last read found with nothing linking.
  int tilesLeft() const { return tilesLeft_; }

 private:
  enum class Phase {
    kPlaying,   // clicking pairs and watching them go
    kSettling,  // waiting for a steady picture to read the board from
    kWatching,  // nothing links on the model: waiting for a long steady picture before stopping
  };
  // How a look at the pairs in flight ended.
  enum class Looked { kWell, kReread, kNoPicture };

  VerifiedStep play(ProgramState& state, AutoPlayRun& run, Platform& platform, std::int64_t now);
  VerifiedStep settle(ProgramState& state, AutoPlayRun& run, Platform& platform, std::int64_t now);
  // Reads the settled picture into the board; the step that follows.
  VerifiedStep readSettled(ProgramState& state, PathArea paths, std::int64_t now,
                           std::int64_t steadyForMs);
  // Clicks the tiles of a pair in flight that the game did not take.
  ClickOutcome clickAgain(ProgramState& state, AutoPlayRun& run, Platform& platform,
                          const InFlight& flight);
  // Looks at the pairs in flight that the game may have answered, and forgets those gone.
  Looked lookAtPairsInFlight(ProgramState& state, const ClickGuard& guard, Desktop& desktop,
                             std::int64_t now);
  // Counts a capture that failed or worked; the step after a failure.
  VerifiedStep captureFailed();
  // Whether a new pair may go out now, with fewer than `mostUnanswered` pairs in flight awaiting
  // an answer as last seen.
  bool mayClickNewPair(std::int64_t now, std::size_t mostUnanswered) const;
  // Whether the next click waits for the game: the gap it needs after the last click, or the
  // time after a removal it needs before it takes clicks again.
  bool waitsForTheGame(std::int64_t now) const;
  // How long after the last removal seen a click now comes, for learning how long the game is
  // busy after one; -1 when that is not known.
  int afterRemovalMs(std::int64_t now) const;
  std::optional<TilePair> nextPair(ProgramState& state, AutoPlayRun& run) const;
  // Leaves play for a fresh read of the board, remembering the cells left marked.
  void readAgain(const ProgramState& state, std::int64_t now, Phase phase);
  // After a read: the tiles the run may have left selected keep the type their picture had, and
  // cells that kept changing are read as a tile they showed between changes when they showed
  // one, and otherwise left unread.
  void keepMarkedTiles(ProgramState& state);
  void readRestlessCells(ProgramState& state, const std::vector<TilePoint>& restless);

  ClickPace pace_;
  Phase phase_ = Phase::kSettling;
  PairsInFlight inFlight_;
  std::int64_t lastClickMs_;  // of any click the run sent
  bool clickedBefore_ = false;
  // Clicks of pairs round the board (new or again) since the game last took one.
  int roundTheBoardNotTaken_ = 0;
  bool firstLook_ = true;  // the first step compares the game with the read F4 made
  // The game moves its tiles: a pair goes out only once the pairs before it are gone, since a
  // tile falling into a cell clicked next would turn that click into another's.
  bool tilesMove_ = false;
  // The game drops clicks: a pair goes out only once the pairs before it were seen taken (gone
  // or drawn going), since its first click would take away a selection a dropped click left.
  bool dropsClicks_ = false;
  // The game took a pair clicked right after the removal before it.
  bool takesClicksSoonAfterRemovals_ = false;
  // Pairs the game took at the first try, while it took every pair so; -1 once it did not.
  int pairsTakenAtOnce_ = 0;
  // Cells the run clicked whose pictures changed without the pair going, with their tile's
  // picture at the last read.
  std::vector<std::pair<TilePoint, TileImage>> marked_;
  // Cells the last read could not tell (they kept changing): never paired until read again.
  std::vector<TilePoint> unread_;
  BoardSettling settling_;
  std::int64_t settlingSinceMs_;
  std::int64_t lastCaptureMs_;  // of the game's whole picture
  int failedCaptures_ = 0;      // in a row
  int tilesLeft_ = 0;
};

}  // namespace autoplayer

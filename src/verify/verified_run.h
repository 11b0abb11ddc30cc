// A run that plays what the game shows: each pair it clicks counts as removed only once the
// game's picture shows it gone; pairs the game did not take are clicked again; the pace the game
// takes clicks at is learned; and the whole board is read again, from a settled picture, when
// the game moved its tiles, when a pair keeps failing, and before the run stops by itself.
//
// It advances one step per timer tick and never waits inside a step: a step looks at the game,
// decides, and clicks at most one pair (or the tiles of one pair again).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/bitmap_image.h"
#include "board/program_state.h"
#include "platform/desktop.h"
#include "verify/click_pace.h"
#include "verify/pair_look.h"

namespace autoplayer {

enum class VerifiedStep {
  kClickedPair,      // a pair, or tiles of one again, were clicked
  kWaiting,          // the game is answering, or its picture settling: nothing to do yet
  kReread,           // the board was read again from the game's settled picture
  kNothingLinkable,  // the game's settled picture agrees that nothing links: tilesLeft() tiles
  kLeftTheGame,      // the game window moved, changed size or closed: nothing was clicked
  kCovered,          // a window lies over the game where the run was about to click
};

class VerifiedRun {
 public:
  // A run of the board just read (state.board, from state.screenImage) at the user's period.
  VerifiedRun(const ProgramState& state, int periodMs, std::int64_t startMs);

  VerifiedStep step(ProgramState& state, Platform& platform);

  // The tiles on the board the last read found with nothing linking.
  int tilesLeft() const { return tilesLeft_; }

 private:
  // A pair clicked and not yet seen gone.
  struct InFlight {
    TilePair pair;
    std::int64_t lastClickMs = 0;
    int tries = 1;
    int gapUsedMs = 0;  // after the click before its last try; -1: no click before it
    PairLook look = PairLook::kUntouched;
    // Clicked this long after the game began drawing an earlier pair going; -1: not drawing.
    int drawnForMs = -1;
    std::optional<std::int64_t> changingSinceMs;
  };

  enum class Phase {
    kPlaying,   // clicking pairs and watching them go
    kSettling,  // waiting for a steady picture to read the board from
    kWatching,  // nothing links on the model: waiting for a long steady picture before stopping
  };

  VerifiedStep play(ProgramState& state, Platform& platform, std::int64_t now);
  VerifiedStep settle(ProgramState& state, Platform& platform, std::int64_t now);
  // Looks at the pairs in flight that the game may have answered, and forgets those gone; false
  // when the board must be read again.
  bool lookAtPairsInFlight(ProgramState& state, Desktop& desktop, std::int64_t now);
  // Whether this pair in flight, unanswered as last seen, has waited long enough to be clicked
  // again.
  bool dueForRetry(const InFlight& flight, std::int64_t now) const;
  // Whether a new pair may go out now, with fewer than `mostUnanswered` pairs in flight awaiting
  // an answer as last seen.
  bool mayClickNewPair(std::int64_t now, std::size_t mostUnanswered) const;
  // Whether the next click waits for the game: the gap it needs after the last click, or a
  // drawing not yet as old as the game needs before it takes clicks again.
  bool waitsForTheGame(std::int64_t now) const;
  // Looks at one pair in flight; false when the board must be read again.
  bool look(ProgramState& state, Desktop& desktop, InFlight& flight, std::int64_t now);
  std::optional<TilePair> nextPair(ProgramState& state) const;
  // How long the game has been drawing the pair in flight it began drawing going last; -1 when
  // it draws none.
  int drawnForMs(std::int64_t now) const;
  // Leaves play for a fresh read of the board, remembering the cells left marked.
  void readAgain(const ProgramState& state, std::int64_t now, Phase phase);
  // After a read: the tiles the run may have left selected keep the type their picture had.
  void keepMarkedTiles(ProgramState& state) const;
  TileImage lookAt(const ProgramState& state, Desktop& desktop, TilePoint cell) const;
  // Both cells of a pair in one capture, when they lie close together; nothing otherwise.
  std::optional<BitmapImage> lookAtBoth(const ProgramState& state, Desktop& desktop,
                                        const TilePair& pair) const;

  ClickPace pace_;
  Phase phase_ = Phase::kSettling;
  std::vector<InFlight> inFlight_;
  std::int64_t lastClickMs_;  // of any click the run sent
  bool clickedBefore_ = false;
  bool firstLook_ = true;    // the first step compares the game with the read F4 made
  bool oneAtATime_ = false;  // the game moves its tiles or drops clicks: no pipelining
  // Pairs the game took at the first try, while it took every pair so; -1 once it did not.
  int pairsTakenAtOnce_ = 0;
  // Cells the run clicked whose pictures changed without the pair going, with their tile's
  // picture at the last read.
  std::vector<std::pair<TilePoint, TileImage>> marked_;
  // Settling and watching: the last picture taken, and since when it has not changed.
  BitmapImage lastPicture_;
  std::int64_t steadySinceMs_;
  std::int64_t lastCaptureMs_ = 0;
  int tilesLeft_ = 0;
};

}  // namespace autoplayer

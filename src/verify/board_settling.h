// Waiting for a picture of the game to read the board from, cell by cell: a read is taken only
// from cells that have held still, so that it never catches a removal or a fall half drawn. A
// cell that never holds still (a pulsing selection, a blinking hint, an animated background)
// does not hold up the rest: once the wait has gone on for a while, the cells that settled are
// read and the restless ones left out, and when most of the board never settles the wait ends.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/bitmap_image.h"
#include "board/program_state.h"

namespace autoplayer {

enum class Settled {
  kNotYet,         // look again later
  kWholly,         // every cell has held still for the time asked
  kPartly,         // at least half the cells have; the others keep changing
  kNeverSettling,  // less than half the board has held still for kNeverSettlesMs
};

class BoardSettling {
 public:
  // This long after the cells had to hold still, the cells that did are read without the ones
  // that keep changing.
  static constexpr std::int64_t kRestlessAfterMs = 1000;
  // After this long with less than half the board held still, the wait gives up.
  static constexpr std::int64_t kNeverSettlesMs = 5000;

  // Starts a wait at `now`, from no picture or from `first`, a picture taken then.
  void start(std::int64_t now, const BitmapImage* first = nullptr);
  // A picture of the game taken at `now`.
  void add(BitmapImage picture, const ProgramState& state, std::int64_t now);

  // Whether the board can be read now when each cell must have held still for `steadyForMs`
  // (0: it looked the same in the last two pictures).
  Settled settled(const ProgramState& state, std::int64_t now, std::int64_t steadyForMs) const;
  // The cells that have not held still for `steadyForMs`, in row-major order.
  std::vector<TilePoint> restless(const ProgramState& state, std::int64_t now,
                                  std::int64_t steadyForMs) const;
  // What each restless cell showed in the pictures of this wait (the latest last, at most a few).
  const std::vector<TileImage>& looksOf(TilePoint cell) const;

  const BitmapImage& latest() const { return latest_; }
  // Whether the last two pictures agreed on every cell.
  bool lastTwoAgree() const { return pictures_ >= 2 && changedInLast_ == 0; }
  // When this wait saw the first change, if it saw one.
  std::optional<std::int64_t> firstChangeMs() const { return firstChangeMs_; }

 private:
  bool heldStill(TilePoint cell, std::int64_t now, std::int64_t steadyForMs) const;

  std::int64_t startMs_ = 0;
  BitmapImage latest_;
  int pictures_ = 0;
  int changedInLast_ = 0;
  std::vector<std::int64_t> lastChangeMs_;  // by slotOf(cell)
  std::vector<bool> changedLast_;           // in the last comparison
  std::vector<std::vector<TileImage>> looks_;
  std::optional<std::int64_t> firstChangeMs_;
};

}  // namespace autoplayer

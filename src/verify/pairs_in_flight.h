// The pairs a checked run clicked and has not yet seen gone: what each showed when it was last
// looked at, how often it was tried, when it is due to be clicked again, and what its answers
// teach the pace.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "board/tile_board.h"
#include "verify/click_pace.h"
#include "verify/pair_look.h"

namespace autoplayer {

// A pair clicked and not yet seen gone.
struct InFlight {
  TilePair pair;
  std::int64_t lastClickMs = 0;
  int tries = 1;
  int gapUsedMs = 0;  // after the click before its last try; -1: no click before it
  PairLook look = PairLook::kUntouched;
  bool lookedAtSinceClicked = false;  // its last try: never clicked again before a look
  std::int64_t lastLookMs = 0;
  // Its last try clicked this long after the click that removed the pair seen taken last, with no
  // other pair awaiting an answer; -1: otherwise.
  int afterRemovalMs = -1;
  int clicksSpanMs = 0;  // from its first click to its second, at its first try
  std::optional<std::int64_t> changingSinceMs;
  bool roundTheBoard = false;  // it links only through the ring round the board
};

// Whether a pair that showed this is still waiting for the game to answer its clicks.
bool awaitsAnswer(PairLook look);

// What a look at a pair in flight means for the run.
enum class Answer {
  kWaiting,  // not answered yet, or being drawn going: look again later
  kGone,     // the game took the pair: its cells are empty on the model
  kReread,   // the game moved tiles, or drew the pair for too long: read the board again
};

class PairsInFlight {
 public:
  void add(const InFlight& flight) { pairs_.push_back(flight); }
  void clear() { pairs_.clear(); }
  bool empty() const { return pairs_.empty(); }
  std::vector<InFlight>& all() { return pairs_; }
  const std::vector<InFlight>& all() const { return pairs_; }

  bool contains(const TilePair& pair) const;
  // The tile types of the pairs in flight on `board`.
  std::set<std::int32_t> types(const TileBoard& board) const;
  // Pairs awaiting an answer as last seen.
  std::size_t unanswered() const;
  // Whether a pair in flight awaiting an answer as last seen was clicked more than once.
  bool anyRetriedUnanswered() const;
  // Whether this pair, unanswered as last seen, has waited long enough to be clicked again.
  static bool dueForRetry(const InFlight& flight, std::int64_t now, const ClickPace& pace);
  bool anyDueForRetry(std::int64_t now, const ClickPace& pace) const;
  // How long ago the click was that removed the pair seen taken last; -1 before any was.
  int sinceRemovalMs(std::int64_t now) const;
  // The cells the run left selected: the tile of a pair seen marked whose other tile was not.
  std::vector<TilePoint> markedCells() const;

  // Takes what a look at `flight` at `now` showed: a pair gone is cleared on `board`, a pair
  // taken (gone, or drawn going) is a removal at its last click, and its answer teaches `pace`.
  // Pairs seen gone stay in the list until forgetGone.
  Answer record(InFlight& flight, PairLook seen, std::int64_t now, ClickPace& pace,
                TileBoard& board);
  void forgetGone();

 private:
  std::vector<InFlight> pairs_;
  // The last click of the pair seen taken last: the game began its removal then. Pairs read
  // again from the board are forgotten, but not when the game last removed one.
  std::optional<std::int64_t> lastRemovalMs_;
};

}  // namespace autoplayer

// What the answers to the run's clicks mean: a pair the game took at once says clicks are taken
// at this pace; one it drew going says how long its drawings last.
#include "verify/pairs_in_flight.h"

#include <algorithm>

namespace autoplayer {
namespace {

// A pair drawn as going for longer than this is not going the way the run understands.
constexpr std::int64_t kChangingLimitMs = 2000;

}  // namespace

bool awaitsAnswer(PairLook look) {
  return look == PairLook::kUntouched || look == PairLook::kFirstMarked ||
         look == PairLook::kSecondMarked;
}

bool PairsInFlight::contains(const TilePair& pair) const {
  return std::any_of(pairs_.begin(), pairs_.end(),
                     [&](const InFlight& f) { return f.pair == pair; });
}

std::set<std::int32_t> PairsInFlight::types(const TileBoard& board) const {
  std::set<std::int32_t> types;
  for (const InFlight& flight : pairs_) types.insert(board.at(flight.pair.first).typeId);
  return types;
}

std::size_t PairsInFlight::unanswered() const {
  return static_cast<std::size_t>(std::count_if(
      pairs_.begin(), pairs_.end(), [](const InFlight& f) { return awaitsAnswer(f.look); }));
}

bool PairsInFlight::anyRetriedUnanswered() const {
  return std::any_of(pairs_.begin(), pairs_.end(),
                     [](const InFlight& f) { return f.tries > 1 && awaitsAnswer(f.look); });
}

bool PairsInFlight::dueForRetry(const InFlight& flight, std::int64_t now, const ClickPace& pace) {
  if (!flight.lookedAtSinceClicked) return false;
  const std::int64_t waited = now - flight.lastClickMs;
  switch (flight.look) {
    case PairLook::kSecondMarked:
      // The game answered the second click, and so the first before it: that one was dropped.
      // Once the first was clicked again, the same look only says the game has not shown that
      // click yet, and it is given the time to, as a second click is.
      return waited >= (flight.tries == 1 ? pace.periodMs() : pace.secondClickRetryWaitMs());
    case PairLook::kFirstMarked:
      return waited >= pace.secondClickRetryWaitMs();
    case PairLook::kUntouched:
      return waited >= pace.retryWaitMs(flight.tries);
    case PairLook::kGone:
    case PairLook::kChanging:
    case PairLook::kMoved:
      break;
  }
  return false;
}

bool PairsInFlight::anyDueForRetry(std::int64_t now, const ClickPace& pace) const {
  return std::any_of(pairs_.begin(), pairs_.end(),
                     [&](const InFlight& f) { return dueForRetry(f, now, pace); });
}

int PairsInFlight::sinceRemovalMs(std::int64_t now) const {
  return lastRemovalMs_ ? static_cast<int>(now - *lastRemovalMs_) : -1;
}

std::vector<TilePoint> PairsInFlight::markedCells() const {
  std::vector<TilePoint> cells;
  for (const InFlight& flight : pairs_) {
    if (flight.look == PairLook::kFirstMarked) cells.push_back(flight.pair.first);
    if (flight.look == PairLook::kSecondMarked) cells.push_back(flight.pair.second);
  }
  return cells;
}

Answer PairsInFlight::record(InFlight& flight, PairLook seen, std::int64_t now, ClickPace& pace,
                             TileBoard& board) {
  const bool answeredBefore = !awaitsAnswer(flight.look);
  flight.look = seen;
  flight.lookedAtSinceClicked = true;
  flight.lastLookMs = now;
  if ((seen == PairLook::kGone || seen == PairLook::kChanging) && !answeredBefore) {
    // Taken: the game removed the pair when it took the last click, and a click that soon after
    // it was taken.
    lastRemovalMs_ = std::max(lastRemovalMs_.value_or(flight.lastClickMs), flight.lastClickMs);
    if (flight.tries == 1) {
      pace.taken();
      if (flight.afterRemovalMs >= 0) pace.clickedAfterRemoval(true, flight.afterRemovalMs);
    }
  }
  switch (seen) {
    case PairLook::kGone:
      board.at(flight.pair.first).typeId = 0;
      board.at(flight.pair.second).typeId = 0;
      if (flight.changingSinceMs) {
        pace.animationLasted(static_cast<int>(now - *flight.changingSinceMs));
      } else {
        pace.answeredAfter(static_cast<int>(now - flight.lastClickMs));
      }
      return Answer::kGone;
    case PairLook::kMoved:
      return Answer::kReread;
    case PairLook::kChanging:
      if (!flight.changingSinceMs) {
        flight.changingSinceMs = now;
        pace.answeredAfter(static_cast<int>(now - flight.lastClickMs));
      }
      return now - *flight.changingSinceMs <= kChangingLimitMs ? Answer::kWaiting : Answer::kReread;
    case PairLook::kFirstMarked:
    case PairLook::kSecondMarked:
    case PairLook::kUntouched:
      break;
  }
  return Answer::kWaiting;
}

void PairsInFlight::forgetGone() {
  std::erase_if(pairs_, [](const InFlight& f) { return f.look == PairLook::kGone; });
}

}  // namespace autoplayer

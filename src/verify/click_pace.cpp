// The pace's rules. A busy game costs a doubled gap once and then a slow walk back down, so that
// a game that is busy after every removal costs waiting rather than wasted clicks; one that stops
// being busy is played at the user's period again after a hundred pairs or so.
#include "verify/click_pace.h"

#include <algorithm>

namespace autoplayer {
namespace {

// A game on a loaded machine takes tens of milliseconds to show a click; clicking again sooner
// would toggle a selection it is still about to draw.
constexpr int kMinRetryMs = 40;
constexpr int kMaxWaitMs = 2000;
// A second click not yet shown while the first is: a game shows its clicks in the order they
// came, so a few milliseconds after its answer to the first it has answered the second too.
constexpr int kMinSecondRetryMs = 10;
// Two captures a few milliseconds apart can both catch an animation between its frames.
constexpr int kMinSettleMs = 30;
// A wait shrinks by a 96th after every pair taken at once.
constexpr int kWaitDecayDivisor = 96;
// Pairs taken after removals at the learned wait before a click goes a little sooner.
constexpr int kPairsBetweenProbes = 64;
// The same once a click was taken sooner than any before.
constexpr int kPairsAfterQuicker = 4;
// Waits after removals that differ by this much or less are as good as one.
constexpr int kCloseEnoughMs = 2;
// How much one pair counts in the share of first tries that fail.
constexpr double kMissWeight = 0.25;
// How long a board on which nothing links is watched before any rearrangement was seen: games
// that rearrange a stuck board do it within a second or two.
constexpr int kFirstStuckQuietMs = 2000;
// Once a game was seen rearranging, it is watched for twice its delay, but never less than this.
constexpr int kMinStuckQuietMs = 500;
constexpr int kMaxStuckQuietMs = 10000;

// A wait that failed is doubled, and made at least twice what failed and a little more.
int widened(int waitMs, int failedMs) {
  return std::min(kMaxWaitMs, std::max(2 * failedMs + 10, 2 * waitMs));
}

// How close the wait after removals comes to the soonest a click was taken before it is taken
// as the wait, and how far below it a try goes: a few milliseconds, a sixteenth of a long wait.
int probeStepMs(int takenMs) {
  return std::max(kCloseEnoughMs, takenMs / 16);
}

int shrunk(int waitMs) {
  return waitMs - std::max(waitMs / kWaitDecayDivisor, waitMs > 0 ? 1 : 0);
}

}  // namespace

void ClickPace::taken() {
  gapMs_ = shrunk(gapMs_);
  // A wait after removals that a taken click bounds is tried lower now and then instead
  // (clickedAfterRemoval).
  if (!soonestTakenMs_) removalWaitMs_ = shrunk(removalWaitMs_);
  missShare_ *= 1 - kMissWeight;
}

void ClickPace::clickedAfterRemoval(bool taken, int afterMs) {
  if (taken) {
    removalMissShare_ *= 1 - kMissWeight;
    // Nothing was learned for it to bound.
    if (removalWaitMs_ == 0) return;
    // Taken clearly sooner than any click before (not by a tick's chance): the game may be
    // getting quicker, and the next try sooner comes after a few pairs.
    if (soonestTakenMs_ && afterMs < *soonestTakenMs_ - probeStepMs(*soonestTakenMs_))
      takenSinceProbe_ = std::max(takenSinceProbe_, kPairsBetweenProbes - kPairsAfterQuicker);
    takenAt(afterMs);
    if (++takenSinceProbe_ >= kPairsBetweenProbes) {
      // Clicks are taken this soon after a removal: try sooner, halving the distance to a quarter
      // below it until a click is ignored. A click ignored by chance (a dropped click looks the
      // same) may have stopped an earlier search short.
      takenSinceProbe_ = 0;
      latestIgnoredMs_ = std::max(
          0, *soonestTakenMs_ - std::max(2 * probeStepMs(*soonestTakenMs_), *soonestTakenMs_ / 4));
    }
    removalWaitMs_ = betweenIgnoredAndTaken();
    return;
  }
  if (soonestTakenMs_ && afterMs < *soonestTakenMs_) {
    // A try sooner than clicks were taken failed: the wait goes back towards what worked.
    latestIgnoredMs_ = std::max(latestIgnoredMs_, afterMs);
    takenSinceProbe_ = 0;
    removalWaitMs_ = betweenIgnoredAndTaken();
    return;
  }
  removalMissShare_ = removalMissShare_ * (1 - kMissWeight) + kMissWeight;
  if (removalMissShare_ < kBusyShare) return;
  removalMissShare_ = 0;
  takenSinceProbe_ = 0;
  latestIgnoredMs_ = afterMs;
  // Ignored as late as clicks were taken before: the game got slower, by a little when it takes
  // clicks a little later than before (a loaded machine), and the wait follows it by a little. A
  // wait past the end of the game's drawings costs nothing more than waiting for their end.
  removalWaitMs_ = soonestTakenMs_ ? std::min(kMaxWaitMs, afterMs + 2 * probeStepMs(afterMs))
                                   : widened(removalWaitMs_, afterMs);
  soonestTakenMs_.reset();
}

void ClickPace::firstIgnoredSecondTaken(int firstMs, int secondMs) {
  if (!soonestTakenMs_) {
    // Nothing bounds the wait yet, and a dropped first click looks the same as one the game was
    // too busy for: most pairs lately so, and the game is taken to be busy.
    clickedAfterRemoval(false, firstMs);
    if (removalWaitMs_ == 0) return;
  } else if (firstMs < *soonestTakenMs_) {
    // A try sooner than clicks were taken failed.
    latestIgnoredMs_ = std::max(latestIgnoredMs_, firstMs);
    takenSinceProbe_ = 0;
  }
  // Later than clicks were taken, only a dropped click: nothing to learn but the second's answer.
  takenAt(secondMs);
  removalWaitMs_ = betweenIgnoredAndTaken();
}

void ClickPace::takenAt(int afterMs) {
  soonestTakenMs_ = std::min(soonestTakenMs_.value_or(afterMs), afterMs);
  if (afterMs <= latestIgnoredMs_) latestIgnoredMs_ = 0;  // the game got quicker
}

int ClickPace::betweenIgnoredAndTaken() const {
  const int taken = *soonestTakenMs_;
  // Once the two are close, the soonest taken is the wait; before, halfway between is tried.
  if (taken - latestIgnoredMs_ <= probeStepMs(taken)) return taken;
  return (latestIgnoredMs_ + taken + 1) / 2;
}

void ClickPace::ignored(int usedGapMs) {
  // A game that drops a click now and then fails a pair here and there at any gap; a busy one
  // fails most pairs clicked too soon, and only that widens the gap.
  missShare_ = missShare_ * (1 - kMissWeight) + kMissWeight;
  if (missShare_ < kBusyShare) return;
  gapMs_ = widened(gapMs_, usedGapMs);
  missShare_ = 0;
}

void ClickPace::answeredAfter(int ms) {
  // The slowest answer counts, forgotten slowly, so that one quick answer does not make the
  // next retry come too soon.
  answerMs_ = std::max(ms, answerMs_ - std::max(1, answerMs_ / 8));
}

int ClickPace::retryWaitMs(int tries) const {
  const int first = std::min(kMaxWaitMs, std::max({periodMs_, kMinRetryMs, 3 * answerMs_}));
  return first << std::clamp(tries - 1, 0, 3);
}

int ClickPace::secondClickRetryWaitMs() const {
  return std::min(kMaxWaitMs, std::max({periodMs_, kMinSecondRetryMs, 3 * answerMs_}));
}

void ClickPace::animationLasted(int ms) {
  animationMs_ = std::min(kMaxWaitMs / 2, std::max(animationMs_, ms));
}

int ClickPace::settleMs() const {
  return std::max(kMinSettleMs, animationMs_ + kMinSettleMs);
}

void ClickPace::rearrangedAfter(int ms) {
  rearrangeMs_ = std::max(rearrangeMs_, ms);
}

int ClickPace::stuckQuietMs() const {
  const int quiet = rearrangeMs_ < 0 ? kFirstStuckQuietMs : 2 * rearrangeMs_;
  return std::clamp(std::max(quiet, settleMs()), kMinStuckQuietMs, kMaxStuckQuietMs);
}

}  // namespace autoplayer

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
// Two captures a few milliseconds apart can both catch an animation between its frames.
constexpr int kMinSettleMs = 30;
// A wait shrinks by a 96th after every pair taken at once.
constexpr int kWaitDecayDivisor = 96;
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

int shrunk(int waitMs) {
  return waitMs - std::max(waitMs / kWaitDecayDivisor, waitMs > 0 ? 1 : 0);
}

}  // namespace

void ClickPace::taken() {
  gapMs_ = shrunk(gapMs_);
  drawingWaitMs_ = shrunk(drawingWaitMs_);
  missShare_ *= 1 - kMissWeight;
}

void ClickPace::clickedWhileDrawing(bool taken, int drawnForMs) {
  drawingMissShare_ = drawingMissShare_ * (1 - kMissWeight) + (taken ? 0 : kMissWeight);
  if (drawingMissShare_ < kBusyShare) return;
  // A wait past the end of the game's drawings costs nothing more than waiting for their end.
  drawingWaitMs_ = widened(drawingWaitMs_, drawnForMs);
  drawingMissShare_ = 0;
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
  answerMs_ = std::max(ms, answerMs_ - answerMs_ / 8);
}

int ClickPace::retryWaitMs(int tries) const {
  const int first = std::min(kMaxWaitMs, std::max({periodMs_, kMinRetryMs, 3 * answerMs_}));
  return first << std::clamp(tries - 1, 0, 3);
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

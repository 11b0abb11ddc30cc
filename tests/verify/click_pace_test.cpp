// The learned pace: the gap a busy game needs, retries that wait longer each time and never
// come faster than the user's period, and settling past the animations seen.
#include "verify/click_pace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace autoplayer {
namespace {

TEST(ClickPace, ABusyGameWidensTheGapWhichThenWalksBack) {
  ClickPace pace(1);
  EXPECT_EQ(pace.gapMs(), 0);
  // Both clicks ignored 15 ms after the pair before, twice running: busy.
  pace.ignored(15);
  pace.ignored(15);
  const int widened = pace.gapMs();
  EXPECT_GT(widened, 15);
  pace.ignored(widened);
  pace.ignored(widened);
  EXPECT_GT(pace.gapMs(), widened);
  const int wide = pace.gapMs();
  // Taken clicks bring it down slowly, so that the next ignored pair is many pairs away, and in
  // the end back to the user's period.
  pace.taken();
  EXPECT_LT(pace.gapMs(), wide);
  EXPECT_GT(pace.gapMs(), wide * 9 / 10);
  for (int i = 0; i < 1000; ++i) pace.taken();
  EXPECT_EQ(pace.gapMs(), 0);
}

TEST(ClickPace, AClickDroppedNowAndThenIsNoReasonToWait) {
  ClickPace pace(1);
  for (int pair = 1; pair <= 90; ++pair) {
    if (pair % 5 == 0) {
      pace.ignored(pace.gapMs());
    } else {
      pace.taken();
    }
  }
  EXPECT_EQ(pace.gapMs(), 0);
}

TEST(ClickPace, AGameThatIgnoresClicksWhileItDrawsIsClickedLaterInItsDrawings) {
  ClickPace pace(1);
  EXPECT_EQ(pace.removalWaitMs(), 0);
  // Taken while the game drew: nothing to wait for.
  for (int i = 0; i < 10; ++i) pace.clickedAfterRemoval(true, 5);
  EXPECT_EQ(pace.removalWaitMs(), 0);
  pace.clickedAfterRemoval(false, 15);
  EXPECT_EQ(pace.removalWaitMs(), 0) << "one ignored click is no pattern";
  pace.clickedAfterRemoval(false, 15);
  const int first = pace.removalWaitMs();
  EXPECT_GT(first, 15) << "clicked as early in a drawing as clicks were ignored";

  // A game that ignores clicks for as long as it draws, 300 ms: the wait soon passes the whole
  // drawing, however early in it the first clicks came.
  int ignoredPairs = 0;
  while (pace.removalWaitMs() <= 300 && ignoredPairs < 100) {
    pace.clickedAfterRemoval(false, pace.removalWaitMs());
    ++ignoredPairs;
  }
  EXPECT_LE(ignoredPairs, 10);
  const int wide = pace.removalWaitMs();
  // Taken pairs bring it back down slowly: many pairs before the next ignored one.
  for (int i = 0; i < 5; ++i) pace.taken();
  EXPECT_LT(pace.removalWaitMs(), wide);
  EXPECT_GT(pace.removalWaitMs(), wide * 9 / 10);
  for (int i = 0; i < 1000; ++i) pace.taken();
  EXPECT_EQ(pace.removalWaitMs(), 0);
}

// Plays `pairs` pairs against a game that ignores clicks for `busyMs` after each removal, each
// pair's first click at the learned wait (and no sooner than a first look, 3 ms) and its second
// 10 ms later, answered as a checked run answers it; the waits used, and the pairs ignored.
struct BusyPlay {
  std::vector<int> waits;
  int ignored = 0;
};

// With `dropEvery`, the first click of every so many pairs is dropped.
BusyPlay playAgainstABusyGame(ClickPace& pace, int busyMs, int pairs, int dropEvery = 0) {
  BusyPlay play;
  for (int pair = 1; pair <= pairs; ++pair) {
    const int first = std::max(3, pace.removalWaitMs());
    const int second = first + 10;
    play.waits.push_back(first);
    if (dropEvery > 0 && pair % dropEvery == 0 && second >= busyMs) {
      pace.firstIgnoredSecondTaken(first, second);
      continue;
    }
    if (first >= busyMs) {
      pace.taken();
      pace.clickedAfterRemoval(true, first);
      continue;
    }
    ++play.ignored;
    if (second >= busyMs) {
      pace.firstIgnoredSecondTaken(first, second);
    } else {
      pace.clickedAfterRemoval(false, second);
    }
  }
  return play;
}

TEST(ClickPace, TheWaitAfterRemovalsSettlesJustPastAGamesBusyTime) {
  for (const int busy : {6, 15, 40, 97, 300}) {
    ClickPace pace(1);
    playAgainstABusyGame(pace, busy, 100);
    const BusyPlay later = playAgainstABusyGame(pace, busy, 200);
    std::vector<int> waits = later.waits;
    std::sort(waits.begin(), waits.end());
    const int median = waits[waits.size() / 2];
    EXPECT_GE(median, busy) << "busy for " << busy << " ms";
    EXPECT_LE(median, busy + std::max(3, busy / 16)) << "busy for " << busy << " ms";
    // Only the tries a little sooner, every 64 pairs, are ignored, at most twice each.
    EXPECT_LE(later.ignored, 2 * (200 / 64 + 1)) << "busy for " << busy << " ms";
  }
}

TEST(ClickPace, DroppedFirstClicksDoNotWidenTheWaitAfterRemovals) {
  for (const int dropEvery : {2, 3, 4, 9}) {
    ClickPace pace(1);
    const BusyPlay play = playAgainstABusyGame(pace, 40, 300, dropEvery);
    std::vector<int> later(play.waits.end() - 200, play.waits.end());
    EXPECT_LE(*std::max_element(later.begin(), later.end()), 40 + 3)
        << "a first click dropped every " << dropEvery << " pairs";
  }
}

TEST(ClickPace, TheWaitAfterRemovalsFollowsAGameThatGetsQuicker) {
  ClickPace pace(1);
  playAgainstABusyGame(pace, 60, 100);
  ASSERT_GE(pace.removalWaitMs(), 60);
  // No longer busy at all: within some hundreds of pairs the wait is down to a few ms.
  playAgainstABusyGame(pace, 0, 600);
  EXPECT_LE(pace.removalWaitMs(), 5);
}

TEST(ClickPace, RetriesWaitLongerEachTimeAndNeverLessThanThePeriod) {
  struct Case {
    int periodMs;
    int answerMs;
  };
  for (const Case c : {Case{1, 0}, Case{1, 30}, Case{250, 0}, Case{1000, 5}}) {
    ClickPace pace(c.periodMs);
    if (c.answerMs > 0) pace.answeredAfter(c.answerMs);
    int before = 0;
    for (int tries = 1; tries <= 3; ++tries) {
      const int wait = pace.retryWaitMs(tries);
      EXPECT_GE(wait, c.periodMs);
      EXPECT_GE(wait, 3 * c.answerMs) << "sooner than the game answers";
      EXPECT_GT(wait, before) << "try " << tries << " at " << c.periodMs << " ms";
      before = wait;
    }
  }
}

TEST(ClickPace, PicturesSettlePastTheLongestAnimationSeen) {
  ClickPace pace(10);
  const int plain = pace.settleMs();
  EXPECT_GT(plain, 0);
  pace.animationLasted(120);
  EXPECT_GT(pace.settleMs(), 120);
  pace.animationLasted(40);
  EXPECT_GT(pace.settleMs(), 120);
}

}  // namespace
}  // namespace autoplayer

// How the game takes clicks, learned while a run plays: the gap it needs between one pair and
// the next, how soon it shows a pair it took, and how long its pictures take to settle.
#pragma once

#include <cstdint>
#include <optional>

namespace autoplayer {

class ClickPace {
 public:
  // Never faster than the user's period, whatever the game would take.
  explicit ClickPace(int periodMs) : periodMs_(periodMs) {}

  int periodMs() const { return periodMs_; }

  // Milliseconds to leave between the last click of a pair and the first click of the next.
  int gapMs() const { return gapMs_; }
  // A pair was taken at its first try: the gap comes back towards the user's period.
  void taken();
  // Both clicks of a pair were ignored when it was clicked `usedGapMs` after the pair before
  // it. When most pairs lately were, the game is busy after each pair and the next pairs wait
  // longer.
  void ignored(int usedGapMs);

  // A pair clicked `afterMs` after the click that removed the pair before it (with no other pair
  // awaiting an answer) was taken, or ignored. When most such pairs lately were ignored, later
  // pairs wait longer after each removal: about twice as long while no click that far into a
  // removal was seen taken, and otherwise no longer than the soonest that was, so that a game
  // busy for a while after each removal is clicked once that while is over, however long it
  // goes on drawing the removal, and one that ignores clicks for as long as it draws soon waits
  // for every drawing to end. Now and then, after many pairs taken, a pair goes out halfway
  // between the latest ignored and the soonest taken: the wait follows a game that gets quicker.
  void clickedAfterRemoval(bool taken, int afterMs);
  // How long after the click that removed a pair the next click waits; 0 while no game was seen
  // ignoring clicks after a removal. With nothing learned against it, it comes back down while
  // clicks are taken.
  int removalWaitMs() const { return removalWaitMs_; }
  // The first click of a pair was ignored `firstMs` after the click that removed the pair before
  // and its second taken `secondMs` after it: whether the game was busy or dropped the first, it
  // takes clicks that soon after a removal, and the wait need not be longer. The first counts as
  // ignored because the game was busy only while nothing bounds the wait, or sooner than clicks
  // were taken: later, it was dropped.
  void firstIgnoredSecondTaken(int firstMs, int secondMs);

  // The game showed a pair it took `ms` after the pair's last click.
  void answeredAfter(int ms);
  // How long after try number `tries` (1-based) an untaken pair is clicked again: long enough
  // for the game to have shown it, and longer with every try.
  int retryWaitMs(int tries) const;
  // How long after its last click a pair whose first tile shows selected and second as read has
  // its second clicked again: long enough for the game to have shown the second click, which it
  // takes after the first. A pair whose second tile shows selected and first as read needs no
  // wait beyond the period: the game answered the later click, so it dropped the earlier one.
  int secondClickRetryWaitMs() const;

  // The game drew something between two steady pictures (a removal, a fall) for `ms`.
  void animationLasted(int ms);
  // How long the game's picture must stay the same before it is read: past any animation seen.
  int settleMs() const;

  // A board on which nothing links: the game rearranged it `ms` after the run began watching it.
  void rearrangedAfter(int ms);
  // How long a board on which nothing links is watched for a change (a game rearranging it)
  // before the run stops: long enough for a game that takes its time the first time, and twice
  // what this game took once it was seen doing it.
  int stuckQuietMs() const;

 private:
  // Halfway between the latest click ignored after a removal and the soonest taken, or the
  // soonest taken once the two are close.
  int betweenIgnoredAndTaken() const;
  void takenAt(int afterMs);

  int periodMs_;
  // Above this share of pairs ignored, the game is taken to be busy rather than to drop a click
  // now and then.
  static constexpr double kBusyShare = 0.4;

  int gapMs_ = 0;
  double missShare_ = 0;  // of the pairs lately, weighted towards the last: ignored at first try
  double removalMissShare_ = 0;  // the same, of the pairs clicked right after a removal
  int removalWaitMs_ = 0;        // how long after a removal the next click waits
  // The soonest after a removal a click was taken, since clicks were last seen ignored later.
  std::optional<int> soonestTakenMs_;
  int latestIgnoredMs_ = 0;  // below soonestTakenMs_: the latest after a removal a click was not
  int takenSinceProbe_ = 0;  // pairs taken after a removal since the wait was last tried lower
  int answerMs_ = 0;         // the slowest answer seen lately
  int animationMs_ = 0;      // the longest animation seen
  int rearrangeMs_ = -1;     // the longest delay before a rearrangement seen; -1: none seen
};

}  // namespace autoplayer

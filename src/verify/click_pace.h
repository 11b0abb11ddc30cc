// How the game takes clicks, learned while a run plays: the gap it needs between one pair and
// the next, how soon it shows a pair it took, and how long its pictures take to settle.
#pragma once

#include <cstdint>

namespace autoplayer {

class ClickPace {
 public:
  // Never faster than the user's period, whatever the game would take.
  explicit ClickPace(int periodMs) : periodMs_(periodMs) {}

  // Milliseconds to leave between the last click of a pair and the first click of the next.
  int gapMs() const { return gapMs_; }
  // A pair was taken at its first try: the gap comes back towards the user's period.
  void taken();
  // Both clicks of a pair were ignored when it was clicked `usedGapMs` after the pair before
  // it. When most pairs lately were, the game is busy after each pair and the next pairs wait
  // longer.
  void ignored(int usedGapMs);

  // A pair clicked `drawnForMs` after the game began drawing an earlier pair going was taken, or
  // ignored. When most such pairs lately were ignored, later pairs wait until a drawing is about
  // twice that old: a game busy for a while after each removal is clicked once that while is
  // over, however long it goes on drawing, and one that ignores clicks for as long as it draws
  // (the path of a removal, say) soon waits for every drawing to end.
  void clickedWhileDrawing(bool taken, int drawnForMs);
  // How long the game must have been drawing a pair going before the next click; 0 while no
  // game was seen ignoring clicks while it drew. It comes back down while clicks are taken.
  int drawingWaitMs() const { return drawingWaitMs_; }

  // The game showed a pair it took `ms` after the pair's last click.
  void answeredAfter(int ms);
  // How long after try number `tries` (1-based) an untaken pair is clicked again: long enough
  // for the game to have shown it, and longer with every try.
  int retryWaitMs(int tries) const;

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
  int periodMs_;
  // Above this share of pairs ignored, the game is taken to be busy rather than to drop a click
  // now and then.
  static constexpr double kBusyShare = 0.4;

  int gapMs_ = 0;
  double missShare_ = 0;  // of the pairs lately, weighted towards the last: ignored at first try
  double drawingMissShare_ = 0;  // the same, of the pairs clicked while the game drew
  int drawingWaitMs_ = 0;        // how old a drawing must be before the next click
  int answerMs_ = 0;             // the slowest answer seen lately
  int animationMs_ = 0;          // the longest animation seen
  int rearrangeMs_ = -1;         // the longest delay before a rearrangement seen; -1: none seen
};

}  // namespace autoplayer

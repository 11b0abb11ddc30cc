// What a checked run's step decides. Pairs are chosen on the model with the pairs still in flight
// left on it and their types left out, so that every pair clicked links in the game whatever
// became of the pairs before it, and a tile left selected by a dropped click is never paired by
// accident.
#include "verify/verified_run.h"

#include <algorithm>
#include <set>
#include <span>
#include <utility>

#include "autoplay/click_output.h"
#include "autoplay/pair_search.h"
#include "autoplay/run_clicks.h"
#include "board/board_picture.h"
#include "board/found_board.h"
#include "verify/cell_looks.h"

namespace autoplayer {
namespace {

// Pairs clicked before the game has shown taking the ones before them (none once the game was
// seen dropping clicks, and none before the ones before them are gone once it was seen moving
// tiles).
constexpr std::size_t kPipelineDepth = 2;
// Tries of one pair, its first click included, before the board is read again instead.
constexpr int kMaxTries = 3;
// How often the game's whole picture is taken while waiting for it to settle: often enough that
// a read follows an animation's end closely, and no more often than a game draws.
constexpr std::int64_t kSettleSampleMs = 10;
// The same while waiting for a board on which nothing links to change.
constexpr std::int64_t kWatchSampleMs = 40;
// How soon after its clicks a pair is first looked at: sooner, no game has drawn an answer.
constexpr std::int64_t kFirstLookMs = 3;
// Pairs in flight are looked at in the pause of the next pair only on a game that took this many
// pairs, and every pair so far, at the first try: there a later pair's first click would take
// away a selection that a dropped click left before the run saw it, and a game that drops or
// ignores clicks shows it within its first pairs.
constexpr int kPairsBeforeLookingInPauses = 8;
constexpr int kNotAllTakenAtOnce = -1;

// What a run reports when its clicks did not all go out.
VerifiedStep stepAfter(ClickOutcome withheld) {
  switch (withheld) {
    case ClickOutcome::kCovered:
      return VerifiedStep::kCovered;
    case ClickOutcome::kRefused:
      return VerifiedStep::kRefused;
    case ClickOutcome::kMouseMoved:
      return VerifiedStep::kMouseMoved;
    case ClickOutcome::kClicked:
    case ClickOutcome::kLeftTheGame:
      break;
  }
  return VerifiedStep::kLeftTheGame;
}

bool sameCells(const BitmapImage& a, const BitmapImage& b, const ProgramState& state) {
  for (int n = 1; n <= state.board.cells(); ++n)
    if (!sameCellPicture(a, b, state, state.board.pointOf(n))) return false;
  return true;
}

}  // namespace

VerifiedRun::VerifiedRun(const ProgramState& state, int periodMs, std::int64_t startMs)
    : pace_(periodMs),
      lastClickMs_(startMs),
      settlingSinceMs_(startMs),
      lastCaptureMs_(startMs - kWatchSampleMs) {
  // The read F4 made is the first picture: if the game shows the same board at the first step,
  // the two agree and play starts from that read at once.
  settling_.start(startMs, &state.screenImage);
}

VerifiedStep VerifiedRun::step(ProgramState& state, AutoPlayRun& run, Platform& platform) {
  if (!gameWindowStays(state, run.guard, platform.desktop)) return VerifiedStep::kLeftTheGame;
  const std::int64_t now = platform.clock.milliseconds();
  if (phase_ != Phase::kPlaying) {
    const VerifiedStep settled = settle(state, run, platform, now);
    if (phase_ != Phase::kPlaying || settled != VerifiedStep::kWaiting) return settled;
  }
  return play(state, run, platform, now);
}

VerifiedStep VerifiedRun::settle(ProgramState& state, AutoPlayRun& run, Platform& platform,
                                 std::int64_t now) {
  const bool watching = phase_ == Phase::kWatching;
  if (now - lastCaptureMs_ < (watching ? kWatchSampleMs : kSettleSampleMs))
    return VerifiedStep::kWaiting;
  std::optional<BitmapImage> picture = lookAtGame(run.guard, platform.desktop);
  lastCaptureMs_ = now;
  if (!picture) return captureFailed();
  failedCaptures_ = 0;
  settling_.add(std::move(*picture), state, now);
  // A read waits out any animation the game was seen to draw, the first counting from the read
  // F4 made (when the game still shows that read once it has settled, that read is played).
  // Before a stop, a board with tiles left is watched long enough for a game to rearrange it; an
  // empty one has nothing to rearrange.
  const std::int64_t steadyFor =
      watching && state.board.tileCount() > 0 ? pace_.stuckQuietMs() : pace_.settleMs();
  switch (settling_.settled(state, now, steadyFor)) {
    case Settled::kNotYet:
      return VerifiedStep::kWaiting;
    case Settled::kNeverSettling:
      return VerifiedStep::kNeverSettles;
    case Settled::kWholly:
    case Settled::kPartly:
      break;
  }
  return readSettled(state, run.paths, now, steadyFor);
}

VerifiedStep VerifiedRun::readSettled(ProgramState& state, PathArea paths, std::int64_t now,
                                      std::int64_t steadyForMs) {
  const bool watching = phase_ == Phase::kWatching;
  const std::vector<TilePoint> restless = settling_.restless(state, now, steadyForMs);
  const bool unchanged =
      firstLook_ && restless.empty() && sameCells(settling_.latest(), state.screenImage, state);
  firstLook_ = false;
  phase_ = Phase::kPlaying;
  inFlight_.clear();
  if (unchanged) {
    marked_.clear();
    return VerifiedStep::kWaiting;
  }
  // A fresh read of the settled picture, with the run's layout, numbering types anew.
  state.screenImage.loadFromBmp(settling_.latest().fileImage());
  state.typeCounter = 0;
  readBoardAgain(state);
  readRestlessCells(state, restless);
  keepMarkedTiles(state);
  marked_.clear();
  if (!watching) return VerifiedStep::kReread;
  if (firstLinkablePair(state.board, paths)) {
    // The game changed a board on which nothing linked: it rearranges stuck boards, this soon.
    if (const std::optional<std::int64_t> changed = settling_.firstChangeMs())
      pace_.rearrangedAfter(static_cast<int>(*changed - settlingSinceMs_));
    return VerifiedStep::kReread;
  }
  // Nothing links among what could be read; what kept changing might.
  if (!unread_.empty()) return VerifiedStep::kNeverSettles;
  tilesLeft_ = state.board.tileCount();
  return VerifiedStep::kNothingLinkable;
}

VerifiedStep VerifiedRun::play(ProgramState& state, AutoPlayRun& run, Platform& platform,
                               std::int64_t now) {
  // When a new pair goes out now whatever the pairs in flight show, they are looked at in the
  // pause between its clicks, where the captures cost no time; otherwise before anything else.
  // Then one pair more may be awaiting an answer, as last seen, than the pipeline holds: the
  // oldest of them is normally seen gone in that pause.
  const bool lookInPause = pairsTakenAtOnce_ >= kPairsBeforeLookingInPauses &&
                           !inFlight_.anyDueForRetry(now, pace_) &&
                           mayClickNewPair(now, kPipelineDepth + 1);
  if (!lookInPause) {
    switch (lookAtPairsInFlight(state, run.guard, platform.desktop, now)) {
      case Looked::kWell:
        break;
      case Looked::kReread:
        readAgain(state, now, Phase::kSettling);
        return VerifiedStep::kWaiting;
      case Looked::kNoPicture:
        return captureFailed();
    }
  }

  // A pair the game did not take, once it has had time to show it: clicked again where it was
  // not taken, the oldest first.
  for (InFlight& flight : inFlight_.all()) {
    if (!PairsInFlight::dueForRetry(flight, now, pace_)) continue;
    if (flight.tries >= kMaxTries) {
      readAgain(state, now, Phase::kSettling);
      return VerifiedStep::kWaiting;
    }
    // A retry waits for the game as a new pair does.
    if (waitsForTheGame(now)) return VerifiedStep::kWaiting;
    // Both clicks ignored right after other clicks: the game may have been busy, after the
    // removal before them when it was known, or else after the clicks before them. The first
    // ignored and the second taken, the pause later, looks the same as a dropped click, but
    // after most removals it is a game busy for a little less than that.
    if (flight.tries == 1 && flight.afterRemovalMs >= 0) {
      const int second = flight.afterRemovalMs + flight.clicksSpanMs;
      if (flight.look == PairLook::kUntouched) pace_.clickedAfterRemoval(false, second);
      if (flight.look == PairLook::kSecondMarked)
        pace_.firstIgnoredSecondTaken(flight.afterRemovalMs, second);
    } else if (flight.look == PairLook::kUntouched && flight.gapUsedMs >= 0) {
      pace_.ignored(flight.gapUsedMs);
    }
    if (flight.look != PairLook::kUntouched) dropsClicks_ = true;
    // The game does not take every pair at once: from now on it is looked at first.
    pairsTakenAtOnce_ = kNotAllTakenAtOnce;
    if (const ClickOutcome clicked = clickAgain(state, run, platform, flight);
        clicked != ClickOutcome::kClicked)
      return stepAfter(clicked);
    roundTheBoardNotTaken_ += flight.roundTheBoard;
    ++flight.tries;
    flight.lookedAtSinceClicked = false;
    flight.afterRemovalMs = afterRemovalMs(now);
    flight.gapUsedMs = static_cast<int>(now - lastClickMs_);
    flight.lastClickMs = lastClickMs_ = platform.clock.milliseconds();
    return VerifiedStep::kClickedPair;
  }

  // A new pair, when the game has answered enough of the pairs before it and had the gap it
  // needs since the last one.
  if (!lookInPause && !mayClickNewPair(now, kPipelineDepth)) return VerifiedStep::kWaiting;
  std::optional<TilePair> pair = nextPair(state, run);
  bool roundTheBoard =
      pair && run.paths == PathArea::kWithRing && linksOnlyRoundTheBoard(state.board, *pair);
  if (roundTheBoard && roundTheBoardNotTaken_ >= kMaxTries) {
    // Pairs round the board clicked as often as one pair is tried, and none taken: the game
    // keeps its paths on the board, and so does the rest of the run.
    run.paths = PathArea::kInside;
    pair = nextPair(state, run);
    roundTheBoard = false;
  }
  if (!pair) {
    if (lookInPause) {
      switch (lookAtPairsInFlight(state, run.guard, platform.desktop, now)) {
        case Looked::kWell:
          break;
        case Looked::kReread:
          readAgain(state, now, Phase::kSettling);
          return VerifiedStep::kWaiting;
        case Looked::kNoPicture:
          return captureFailed();
      }
    }
    if (inFlight_.empty()) readAgain(state, now, Phase::kWatching);
    return VerifiedStep::kWaiting;
  }
  const int afterRemoval = afterRemovalMs(now);
  Looked looked = Looked::kWell;
  const TilePoint cells[] = {pair->first, pair->second};
  const ClickOutcome clicked =
      lookInPause ? clickCells(state, run.guard, platform, cells,
                               [&] {
                                 looked = lookAtPairsInFlight(state, run.guard, platform.desktop,
                                                              platform.clock.milliseconds());
                               })
                  : clickCells(state, run.guard, platform, cells);
  if (clicked != ClickOutcome::kClicked) return stepAfter(clicked);
  InFlight flight;
  flight.pair = *pair;
  flight.roundTheBoard = roundTheBoard;
  roundTheBoardNotTaken_ += roundTheBoard;
  flight.afterRemovalMs = afterRemoval;
  // The first pair has no clicks before it that the game could still be busy with.
  flight.gapUsedMs = clickedBefore_ ? static_cast<int>(now - lastClickMs_) : -1;
  flight.lastClickMs = lastClickMs_ = platform.clock.milliseconds();
  flight.clicksSpanMs = static_cast<int>(lastClickMs_ - now);
  inFlight_.add(flight);
  clickedBefore_ = true;
  if (looked == Looked::kReread) readAgain(state, lastClickMs_, Phase::kSettling);
  // The pair went out; a failed look in its pause still counts towards giving up.
  if (looked == Looked::kNoPicture && captureFailed() == VerifiedStep::kNoPicture)
    return VerifiedStep::kNoPicture;
  return VerifiedStep::kClickedPair;
}

ClickOutcome VerifiedRun::clickAgain(ProgramState& state, AutoPlayRun& run, Platform& platform,
                                     const InFlight& flight) {
  const std::span<const TilePoint, 1> first(&flight.pair.first, 1);
  const std::span<const TilePoint, 1> second(&flight.pair.second, 1);
  if (flight.look == PairLook::kFirstMarked) return clickCells(state, run.guard, platform, second);
  if (flight.look == PairLook::kSecondMarked) return clickCells(state, run.guard, platform, first);
  // Neither shows selected, but a game that draws its selection outside the tiles' pictures may
  // have the second selected: then the first click removes the pair, and a second click would
  // land on it drawn going. It is looked at in the pause, and clicked only if still there.
  if (const ClickOutcome clicked = clickCells(state, run.guard, platform, first);
      clicked != ClickOutcome::kClicked)
    return clicked;
  platform.sleeper.sleep(kPairPauseMs);
  const std::optional<PairLook> seen =
      lookAtPair(state, run.guard, platform.desktop, flight.pair, flight.look, false);
  if (seen && (*seen == PairLook::kGone || *seen == PairLook::kChanging))
    return ClickOutcome::kClicked;
  return clickCells(state, run.guard, platform, second);
}

VerifiedRun::Looked VerifiedRun::lookAtPairsInFlight(ProgramState& state, const ClickGuard& guard,
                                                     Desktop& desktop, std::int64_t now) {
  Looked looked = Looked::kWell;
  for (InFlight& flight : inFlight_.all()) {
    // Just clicked: the game cannot have shown anything yet, and a look would cost a capture.
    if (now - flight.lastClickMs < kFirstLookMs) continue;
    // Taken and drawn going: nothing waits on it but its own cells, so it is looked at no more
    // often than a game draws.
    if (flight.look == PairLook::kChanging && now - flight.lastLookMs < kSettleSampleMs) continue;
    const bool untilSecondChanges =
        awaitsAnswer(flight.look) && !PairsInFlight::dueForRetry(flight, now, pace_);
    const std::optional<PairLook> seen =
        lookAtPair(state, guard, desktop, flight.pair, flight.look, untilSecondChanges);
    if (!seen) {
      looked = Looked::kNoPicture;
      break;
    }
    failedCaptures_ = 0;
    const bool awaited = awaitsAnswer(flight.look);
    const Answer answer = inFlight_.record(flight, *seen, now, pace_, state.board);
    // Taken at once, clicked as soon after the removal before it as the run saw that one taken,
    // with no wait held for the game: it takes clicks while it draws its removals. (On a loaded
    // machine that sight may come late; a game busy for a while is then learned from the pairs
    // it ignores.)
    if (awaited && (*seen == PairLook::kGone || *seen == PairLook::kChanging) &&
        flight.tries == 1 && flight.afterRemovalMs >= 0 && pace_.removalWaitMs() == 0)
      takesClicksSoonAfterRemovals_ = true;
    if (answer == Answer::kGone && flight.tries == 1 && pairsTakenAtOnce_ != kNotAllTakenAtOnce)
      ++pairsTakenAtOnce_;
    if (answer == Answer::kGone && flight.roundTheBoard) roundTheBoardNotTaken_ = 0;
    if (answer == Answer::kReread) {
      // A tile falling into a cell clicked next would turn that click into another's.
      if (*seen == PairLook::kMoved) tilesMove_ = true;
      looked = Looked::kReread;
      break;
    }
  }
  // The pairs seen gone are gone however the looks at the others went.
  inFlight_.forgetGone();
  return looked;
}

VerifiedStep VerifiedRun::captureFailed() {
  // A failed capture shows nothing about the game: it teaches the pace nothing and keeps every
  // pair where it was, and only several in a row end the run.
  return ++failedCaptures_ >= kMostFailedCaptures ? VerifiedStep::kNoPicture
                                                  : VerifiedStep::kWaiting;
}

bool VerifiedRun::mayClickNewPair(std::int64_t now, std::size_t mostUnanswered) const {
  const std::size_t unanswered = inFlight_.unanswered();
  // Pairs go out before the pairs before them were seen taken only on a game shown to take
  // clicks right after a removal, and never on one that drops clicks.
  const bool pipelines =
      takesClicksSoonAfterRemovals_ && pace_.removalWaitMs() == 0 && !dropsClicks_;
  return !inFlight_.anyRetriedUnanswered() && unanswered < mostUnanswered &&
         !(tilesMove_ && !inFlight_.empty()) && !(unanswered > 0 && !pipelines) &&
         !waitsForTheGame(now);
}

bool VerifiedRun::waitsForTheGame(std::int64_t now) const {
  const int sinceRemoval = inFlight_.sinceRemovalMs(now);
  // A press reaches the game a few milliseconds after it is sent, more on a loaded machine, and
  // the soonest a click was taken may have been one that came late: clicks after a removal keep
  // a quarter of the wait more. An eighth let a first click land in the busy time every few
  // pairs on a loaded machine; each such click is a click wasted in the game and a pair clicked
  // again.
  const int removalWait = pace_.removalWaitMs();
  const int margin = removalWait > 0 ? std::max(2, removalWait / 4) : 0;
  return now - lastClickMs_ < pace_.gapMs() ||
         (sinceRemoval >= 0 && sinceRemoval < removalWait + margin);
}

int VerifiedRun::afterRemovalMs(std::int64_t now) const {
  // With a pair awaiting an answer the game may be busy with that one's removal instead.
  return inFlight_.unanswered() == 0 ? inFlight_.sinceRemovalMs(now) : -1;
}

std::optional<TilePair> VerifiedRun::nextPair(ProgramState& state, AutoPlayRun& run) const {
  PlannedOrder& plan = run.plan;
  // The model as the next pair must see it: tiles in flight still there but never paired, and
  // no tile of a type in flight paired either.
  TileBoard view(state.board.columns(), state.board.rows());
  const std::set<std::int32_t> typesInFlight = inFlight_.types(state.board);
  std::int32_t blocker = -1;
  for (int n = 1; n <= state.board.cells(); ++n) {
    const std::int32_t type = state.board.cell(n).typeId;
    view.cell(n).typeId = typesInFlight.count(type) ? blocker-- : type;
  }
  std::optional<TilePair> planned = nextPlannedPair(state.board, plan);
  while (planned && inFlight_.contains(*planned)) {
    ++plan.next;
    planned = nextPlannedPair(state.board, plan);
  }
  // A planned pair that does not link on the model without the pairs in flight keeps its turn
  // until they are gone; after that, on the model alone, the rule of every run decides.
  if (planned && !inFlight_.empty() && !playable(view, *planned)) return std::nullopt;
  return pairToPlay(view, planned, run.paths);
}

void VerifiedRun::readAgain(const ProgramState& state, std::int64_t now, Phase phase) {
  for (const TilePoint cell : inFlight_.markedCells())
    marked_.emplace_back(cell, state.board.at(cell).image);
  phase_ = phase;
  settling_.start(now);
  settlingSinceMs_ = now;
}

void VerifiedRun::readRestlessCells(ProgramState& state, const std::vector<TilePoint>& restless) {
  unread_.clear();
  TileBoard& board = state.board;
  const auto isRestless = [&](TilePoint p) {
    return std::find(restless.begin(), restless.end(), p) != restless.end();
  };
  for (const TilePoint cell : restless) {
    // A cell that changes back and forth (a blinking hint) shows its tile between changes: the
    // tile is known where a cell that held still shows the same picture.
    std::optional<int> shown;
    for (const TileImage& look : settling_.looksOf(cell)) {
      for (int n = 1; n <= board.cells() && !shown; ++n) {
        const Cell& other = board.cell(n);
        if (other.typeId != 0 && !isRestless(board.pointOf(n)) && other.image == look) shown = n;
      }
      if (shown) break;
    }
    if (shown) {
      board.at(cell).typeId = board.cell(*shown).typeId;
      board.at(cell).image = board.cell(*shown).image;
    } else {
      // Not read: a tile of a type of its own, an obstacle that is never paired.
      board.at(cell).typeId = ++state.typeCounter;
      unread_.push_back(cell);
    }
  }
}

void VerifiedRun::keepMarkedTiles(ProgramState& state) {
  TileBoard& board = state.board;
  for (const auto& [cell, tile] : marked_) {
    const std::int32_t type = board.at(cell).typeId;
    if (type == 0) continue;
    int ofItsType = 0;
    int sameTile = 0;
    for (int n = 1; n <= board.cells(); ++n) {
      ofItsType += board.cell(n).typeId == type;
      if (sameTile == 0 && board.cell(n).typeId != 0 && board.cell(n).image == tile) sameTile = n;
    }
    // A picture seen nowhere else on a cell the run left selected is its tile, marked.
    if (ofItsType == 1 && sameTile != 0) {
      board.at(cell).typeId = board.cell(sameTile).typeId;
      board.at(cell).image = tile;
      std::erase(unread_, cell);
    }
  }
}

}  // namespace autoplayer

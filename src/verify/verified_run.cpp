// The verified run's steps. Pairs are chosen on the model with the pairs still in flight left on
// it and their types left out, so that every pair clicked links in the game whatever became of
// the pairs before it, and a tile left selected by a dropped click is never paired by accident.
#include "verify/verified_run.h"

#include <algorithm>
#include <set>
#include <utility>

#include "autoplay/pair_search.h"
#include "autoplay/run_clicks.h"
#include "board/board_picture.h"
#include "board/classification.h"
#include "link/link_test.h"

namespace autoplayer {
namespace {

// Pairs clicked before the game has shown taking the ones before them (one, once the game was
// seen moving tiles or dropping clicks).
constexpr std::size_t kPipelineDepth = 2;
// Tries of one pair, its first click included, before the board is read again instead.
constexpr int kMaxTries = 3;
// A pair drawn as going for longer than this is not going the way the run understands.
constexpr std::int64_t kChangingLimitMs = 2000;
// How long the game's picture must stay the same before the run stops for want of pairs: past
// any delay a game takes before it rearranges a board that is stuck.
constexpr std::int64_t kQuietMs = 500;
// How often the game is looked at while waiting for that.
constexpr std::int64_t kWatchSampleMs = 40;
// How soon after its clicks a pair is first looked at: sooner, no game has drawn an answer.
constexpr std::int64_t kFirstLookMs = 3;
// Pairs in flight are looked at in the pause of the next pair only on a game that took this many
// pairs, and every pair so far, at the first try: there a later pair's first click would take
// away a selection that a dropped click left before the run saw it, and a game that drops or
// ignores clicks shows it within its first pairs.
constexpr int kPairsBeforeLookingInPauses = 8;
constexpr int kNotAllTakenAtOnce = -1;

bool awaitsAnswer(PairLook look) {
  return look == PairLook::kUntouched || look == PairLook::kFirstMarked ||
         look == PairLook::kSecondMarked;
}

WindowHandle runWindow(const ProgramState& state) {
  return state.clickGuard.kind == ClickGuard::kGameWindow ? state.clickGuard.window : 0;
}

// What a run reports when the guard kept its clicks from going out.
VerifiedStep stepAfter(ClickOutcome withheld) {
  return withheld == ClickOutcome::kCovered ? VerifiedStep::kCovered : VerifiedStep::kLeftTheGame;
}

// Two cells this close are taken in one capture: a capture costs the same for a few cells as
// for one, and more for the pixels of a large area.
constexpr int kSharedCaptureArea = 4 * kTileWidth * kTileHeight;

// The smallest area holding the cut areas of both cells of a pair.
struct PairArea {
  WindowPoint corner;
  int width = 0;
  int height = 0;
};

PairArea areaOf(const ProgramState& state, const TilePair& pair) {
  const WindowPoint a = cutCornerOf(pair.first, state.boardOffset);
  const WindowPoint b = cutCornerOf(pair.second, state.boardOffset);
  const WindowPoint corner{std::min(a.x, b.x), std::min(a.y, b.y)};
  return PairArea{corner, std::max(a.x, b.x) + kTileWidth - corner.x,
                  std::max(a.y, b.y) + kTileHeight - corner.y};
}

int tileCount(const TileBoard& board) {
  int tiles = 0;
  for (int n = 1; n <= TileBoard::kCells; ++n) tiles += board.cell(n).typeId != 0;
  return tiles;
}

}  // namespace

VerifiedRun::VerifiedRun(const ProgramState& state, int periodMs, std::int64_t startMs)
    : pace_(periodMs), lastClickMs_(startMs), steadySinceMs_(startMs) {
  // The read F4 made is the first picture: if the game shows the same board at the first step,
  // the two agree and play starts from that read at once.
  lastPicture_.loadFromBmp(state.screenImage.fileImage());
}

VerifiedStep VerifiedRun::step(ProgramState& state, Platform& platform) {
  if (!gameWindowStays(state, platform.desktop)) return VerifiedStep::kLeftTheGame;
  const std::int64_t now = platform.clock.milliseconds();
  if (phase_ != Phase::kPlaying) {
    const VerifiedStep settled = settle(state, platform, now);
    if (phase_ != Phase::kPlaying || settled != VerifiedStep::kWaiting) return settled;
  }
  return play(state, platform, now);
}

VerifiedStep VerifiedRun::settle(ProgramState& state, Platform& platform, std::int64_t now) {
  if (phase_ == Phase::kWatching && lastPicture_.hasPicture() &&
      now - lastCaptureMs_ < kWatchSampleMs)
    return VerifiedStep::kWaiting;
  BitmapImage picture;
  picture.loadFromBmp(platform.desktop.snapshot(runWindow(state)));
  lastCaptureMs_ = now;
  if (!picture.hasPicture()) return VerifiedStep::kWaiting;
  if (!sameBoardPicture(picture, lastPicture_, state.boardOffset)) {
    lastPicture_ = std::move(picture);
    steadySinceMs_ = now;
    return VerifiedStep::kWaiting;
  }
  // The first step only needs two pictures that agree, the one F4 read and this one; later
  // reads wait out any animation the game was seen to draw.
  const std::int64_t steadyFor = phase_ == Phase::kWatching
                                     ? std::max<std::int64_t>(kQuietMs, pace_.settleMs())
                                 : firstLook_ ? 0
                                              : pace_.settleMs();
  if (now - steadySinceMs_ < steadyFor) return VerifiedStep::kWaiting;

  const bool watching = phase_ == Phase::kWatching;
  const bool unchanged =
      firstLook_ && sameBoardPicture(picture, state.screenImage, state.boardOffset);
  firstLook_ = false;
  phase_ = Phase::kPlaying;
  inFlight_.clear();
  if (unchanged) {
    marked_.clear();
    return VerifiedStep::kWaiting;
  }
  // A fresh read of the settled picture, with the run's offset, numbering types anew.
  state.screenImage = std::move(picture);
  state.typeCounter = 0;
  analyseBoard(state);
  keepMarkedTiles(state);
  marked_.clear();
  lastPicture_.clear();
  if (watching && !firstLinkablePair(state.board)) {
    tilesLeft_ = tileCount(state.board);
    return VerifiedStep::kNothingLinkable;
  }
  return VerifiedStep::kReread;
}

VerifiedStep VerifiedRun::play(ProgramState& state, Platform& platform, std::int64_t now) {
  // When a new pair goes out now whatever the pairs in flight show, they are looked at in the
  // pause between its clicks, where the captures cost no time; otherwise before anything else.
  // Then one pair more may be awaiting an answer, as last seen, than the pipeline holds: the
  // oldest of them is normally seen gone in that pause.
  const bool lookInPause = pairsTakenAtOnce_ >= kPairsBeforeLookingInPauses &&
                           std::none_of(inFlight_.begin(), inFlight_.end(),
                                        [&](const InFlight& f) { return dueForRetry(f, now); }) &&
                           mayClickNewPair(now, kPipelineDepth + 1);
  if (!lookInPause && !lookAtPairsInFlight(state, platform.desktop, now)) {
    readAgain(state, now, Phase::kSettling);
    return VerifiedStep::kWaiting;
  }

  // A pair the game did not take, once it has had time to show it: clicked again where it was
  // not taken, the oldest first.
  for (InFlight& flight : inFlight_) {
    if (!dueForRetry(flight, now)) continue;
    if (flight.tries >= kMaxTries) {
      readAgain(state, now, Phase::kSettling);
      return VerifiedStep::kWaiting;
    }
    // A retry waits for the game as a new pair does.
    if (waitsForTheGame(now)) return VerifiedStep::kWaiting;
    // Both clicks ignored right after other clicks: the game may have been busy.
    if (flight.look == PairLook::kUntouched && flight.gapUsedMs >= 0) {
      pace_.ignored(flight.gapUsedMs);
      if (flight.tries == 1 && flight.drawnForMs >= 0)
        pace_.clickedWhileDrawing(false, flight.drawnForMs);
    }
    // A game that drops clicks is played one pair at a time from now on: a later pair's first
    // click would take away the selection a dropped click left.
    if (flight.look != PairLook::kUntouched) oneAtATime_ = true;
    // The game does not take every pair at once: from now on it is looked at first.
    pairsTakenAtOnce_ = kNotAllTakenAtOnce;
    std::vector<TilePoint> cells;
    if (flight.look != PairLook::kFirstMarked) cells.push_back(flight.pair.first);
    if (flight.look != PairLook::kSecondMarked) cells.push_back(flight.pair.second);
    if (const ClickOutcome clicked = clickCells(state, platform, cells);
        clicked != ClickOutcome::kClicked)
      return stepAfter(clicked);
    ++flight.tries;
    flight.drawnForMs = drawnForMs(now);
    flight.gapUsedMs = static_cast<int>(now - lastClickMs_);
    flight.lastClickMs = lastClickMs_ = platform.clock.milliseconds();
    return VerifiedStep::kClickedPair;
  }

  // A new pair, when the game has answered enough of the pairs before it and had the gap it
  // needs since the last one.
  if (!lookInPause && !mayClickNewPair(now, kPipelineDepth)) return VerifiedStep::kWaiting;
  const std::optional<TilePair> pair = nextPair(state);
  if (!pair) {
    if (lookInPause && !lookAtPairsInFlight(state, platform.desktop, now)) {
      readAgain(state, now, Phase::kSettling);
    } else if (inFlight_.empty()) {
      readAgain(state, now, Phase::kWatching);
    }
    return VerifiedStep::kWaiting;
  }
  const int drawnFor = drawnForMs(now);
  bool lookedWell = true;
  const TilePoint cells[] = {pair->first, pair->second};
  const ClickOutcome clicked =
      lookInPause ? clickCells(state, platform, cells,
                               [&] {
                                 lookedWell = lookAtPairsInFlight(state, platform.desktop,
                                                                  platform.clock.milliseconds());
                               })
                  : clickCells(state, platform, cells);
  if (clicked != ClickOutcome::kClicked) return stepAfter(clicked);
  InFlight flight;
  flight.pair = *pair;
  flight.drawnForMs = drawnFor;
  // The first pair has no clicks before it that the game could still be busy with.
  flight.gapUsedMs = clickedBefore_ ? static_cast<int>(now - lastClickMs_) : -1;
  flight.lastClickMs = lastClickMs_ = platform.clock.milliseconds();
  inFlight_.push_back(flight);
  clickedBefore_ = true;
  if (!lookedWell) readAgain(state, lastClickMs_, Phase::kSettling);
  return VerifiedStep::kClickedPair;
}

bool VerifiedRun::lookAtPairsInFlight(ProgramState& state, Desktop& desktop, std::int64_t now) {
  for (InFlight& flight : inFlight_) {
    // Just clicked: the game cannot have shown anything yet, and a look would cost a capture.
    if (now - flight.lastClickMs < kFirstLookMs) continue;
    if (!look(state, desktop, flight, now)) return false;
  }
  std::erase_if(inFlight_, [](const InFlight& f) { return f.look == PairLook::kGone; });
  return true;
}

bool VerifiedRun::dueForRetry(const InFlight& flight, std::int64_t now) const {
  return awaitsAnswer(flight.look) && now - flight.lastClickMs >= pace_.retryWaitMs(flight.tries);
}

bool VerifiedRun::mayClickNewPair(std::int64_t now, std::size_t mostUnanswered) const {
  const auto unanswered = std::count_if(inFlight_.begin(), inFlight_.end(),
                                        [](const InFlight& f) { return awaitsAnswer(f.look); });
  const bool retrying = std::any_of(inFlight_.begin(), inFlight_.end(),
                                    [](const InFlight& f) { return f.tries > 1; });
  return !retrying && static_cast<std::size_t>(unanswered) < mostUnanswered &&
         !(oneAtATime_ && !inFlight_.empty()) && !waitsForTheGame(now);
}

bool VerifiedRun::waitsForTheGame(std::int64_t now) const {
  const int drawnFor = drawnForMs(now);
  return now - lastClickMs_ < pace_.gapMs() || (drawnFor >= 0 && drawnFor < pace_.drawingWaitMs());
}

bool VerifiedRun::look(ProgramState& state, Desktop& desktop, InFlight& flight, std::int64_t now) {
  const TileBoard& board = state.board;
  const std::int32_t type = board.at(flight.pair.first).typeId;
  const TileImage& firstTile = board.at(flight.pair.first).image;
  const TileImage& secondTile = board.at(flight.pair.second).image;
  PairPictures seen{{}, {}, firstTile, secondTile};
  if (const std::optional<BitmapImage> both = lookAtBoth(state, desktop, flight.pair)) {
    const WindowPoint origin = areaOf(state, flight.pair).corner;
    for (auto [cell, into] :
         {std::pair{flight.pair.first, &seen.first}, std::pair{flight.pair.second, &seen.second}}) {
      const WindowPoint corner = cutCornerOf(cell, state.boardOffset);
      *into = cutTileImage(*both, {corner.x - origin.x, corner.y - origin.y});
    }
  } else {
    // The tile clicked last changes last: while it still shows as read and no retry is due, the
    // pair waits for its answer whatever its first tile shows, and one capture tells that.
    seen.second = lookAt(state, desktop, flight.pair.second);
    if (seen.second == secondTile && awaitsAnswer(flight.look) &&
        now - flight.lastClickMs < pace_.retryWaitMs(flight.tries))
      return true;
    seen.first = lookAt(state, desktop, flight.pair.first);
  }
  const auto isOtherTile = [&](const TileImage& picture) {
    for (int n = 1; n <= TileBoard::kCells; ++n) {
      const Cell& cell = board.cell(n);
      if (cell.typeId != 0 && cell.typeId != type && cell.image == picture) return true;
    }
    return false;
  };
  flight.look = judgePair(seen, state.emptyTileImage, isOtherTile);
  switch (flight.look) {
    case PairLook::kGone:
      state.board.at(flight.pair.first).typeId = 0;
      state.board.at(flight.pair.second).typeId = 0;
      if (flight.changingSinceMs) {
        pace_.animationLasted(static_cast<int>(now - *flight.changingSinceMs));
      } else {
        pace_.answeredAfter(static_cast<int>(now - flight.lastClickMs));
      }
      if (flight.tries == 1) {
        if (pairsTakenAtOnce_ != kNotAllTakenAtOnce) ++pairsTakenAtOnce_;
        pace_.taken();
        if (flight.drawnForMs >= 0) pace_.clickedWhileDrawing(true, flight.drawnForMs);
      }
      return true;
    case PairLook::kMoved:
      // A tile falling into a cell clicked next would turn that click into another's.
      oneAtATime_ = true;
      return false;
    case PairLook::kChanging:
      if (!flight.changingSinceMs) {
        flight.changingSinceMs = now;
        pace_.answeredAfter(static_cast<int>(now - flight.lastClickMs));
      }
      return now - *flight.changingSinceMs <= kChangingLimitMs;
    case PairLook::kFirstMarked:
    case PairLook::kSecondMarked:
    case PairLook::kUntouched:
      return true;
  }
  return true;
}

int VerifiedRun::drawnForMs(std::int64_t now) const {
  std::optional<std::int64_t> since;
  for (const InFlight& f : inFlight_)
    if (f.look == PairLook::kChanging && f.changingSinceMs)
      since = std::max(since.value_or(*f.changingSinceMs), *f.changingSinceMs);
  return since ? static_cast<int>(now - *since) : -1;
}

std::optional<TilePair> VerifiedRun::nextPair(ProgramState& state) const {
  // The model as the next pair must see it: tiles in flight still there but never paired, and
  // no tile of a type in flight paired either.
  TileBoard view;
  std::set<std::int32_t> typesInFlight;
  for (const InFlight& flight : inFlight_)
    typesInFlight.insert(state.board.at(flight.pair.first).typeId);
  std::int32_t blocker = -1;
  for (int n = 1; n <= TileBoard::kCells; ++n) {
    const std::int32_t type = state.board.cell(n).typeId;
    view.cell(n).typeId = typesInFlight.count(type) ? blocker-- : type;
  }
  const auto inFlight = [&](const TilePair& p) {
    return std::any_of(inFlight_.begin(), inFlight_.end(),
                       [&](const InFlight& f) { return f.pair == p; });
  };
  std::optional<TilePair> planned = nextPlannedPair(state.board, state.plan);
  while (planned && inFlight(*planned)) {
    ++state.plan.next;
    planned = nextPlannedPair(state.board, state.plan);
  }
  if (planned) {
    const std::int32_t type = view.at(planned->first).typeId;
    if (type > 0 && canLink(view, planned->first, planned->second)) return planned;
    // Its turn comes once the pairs in flight are gone; on the model alone it no longer links,
    // and the row-major rule takes the turn, as in a plain run.
    if (!inFlight_.empty()) return std::nullopt;
  }
  return firstLinkablePair(view);
}

void VerifiedRun::readAgain(const ProgramState& state, std::int64_t now, Phase phase) {
  for (const InFlight& flight : inFlight_) {
    for (const auto& [cell, look] : {std::pair{flight.pair.first, PairLook::kFirstMarked},
                                     std::pair{flight.pair.second, PairLook::kSecondMarked}})
      if (flight.look == look) marked_.emplace_back(cell, state.board.at(cell).image);
  }
  phase_ = phase;
  lastPicture_.clear();
  steadySinceMs_ = now;
}

void VerifiedRun::keepMarkedTiles(ProgramState& state) const {
  TileBoard& board = state.board;
  for (const auto& [cell, tile] : marked_) {
    const std::int32_t type = board.at(cell).typeId;
    if (type == 0) continue;
    int ofItsType = 0;
    int sameTile = 0;
    for (int n = 1; n <= TileBoard::kCells; ++n) {
      ofItsType += board.cell(n).typeId == type;
      if (sameTile == 0 && board.cell(n).typeId != 0 && board.cell(n).image == tile) sameTile = n;
    }
    // A picture seen nowhere else on a cell the run left selected is its tile, marked.
    if (ofItsType == 1 && sameTile != 0) {
      board.at(cell).typeId = board.cell(sameTile).typeId;
      board.at(cell).image = tile;
    }
  }
}

std::optional<BitmapImage> VerifiedRun::lookAtBoth(const ProgramState& state, Desktop& desktop,
                                                   const TilePair& pair) const {
  const PairArea area = areaOf(state, pair);
  if (area.width * area.height > kSharedCaptureArea) return std::nullopt;
  BitmapImage picture;
  picture.loadFromBmp(desktop.snapshotArea(runWindow(state), area.corner.x, area.corner.y,
                                           area.width, area.height));
  return picture;
}

TileImage VerifiedRun::lookAt(const ProgramState& state, Desktop& desktop, TilePoint cell) const {
  const WindowPoint corner = cutCornerOf(cell, state.boardOffset);
  BitmapImage area;
  area.loadFromBmp(
      desktop.snapshotArea(runWindow(state), corner.x, corner.y, kTileWidth, kTileHeight));
  return cutTileImage(area, {0, 0});
}

}  // namespace autoplayer

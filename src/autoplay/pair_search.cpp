// The row-major pair search: every tile is tried against the later tiles of its type, in order.
#include "autoplay/pair_search.h"

#include "link/link_test.h"

namespace autoplayer {

bool collectPartners(const TileBoard& board, int n, std::int32_t t, std::vector<TilePoint>& list) {
  const std::size_t before = list.size();
  // Flat numbers run from 1 to cells() inclusive. Starting after n tries each pair of cells once
  // and never a tile against itself; for the last cell the loop does not run.
  for (int m = n + 1; m <= board.cells(); ++m)
    if (board.cell(m).typeId == t) list.push_back(board.pointOf(m));
  // The list may arrive with entries in it, so growth is what counts, not whether it is empty.
  return list.size() > before;
}

namespace {

std::optional<TilePair> firstPairLinkedIn(const TileBoard& board, PathArea area) {
  std::vector<TilePoint> partners;
  partners.reserve(static_cast<std::size_t>(board.cells()));
  for (int n = 1; n <= board.cells(); ++n) {
    const std::int32_t currentType = board.cell(n).typeId;
    // Without this skip, empty cells would match each other as tiles of type 0.
    if (currentType == 0) continue;
    const TilePoint a = board.pointOf(n);
    partners.clear();
    if (!collectPartners(board, n, currentType, partners)) continue;
    for (TilePoint p : partners)
      if (canLink(board, a, p, area)) return TilePair{a, p};
  }
  return std::nullopt;
}

}  // namespace

std::optional<TilePair> firstLinkablePair(const TileBoard& board, PathArea area) {
  // A full pass without the ring comes first, so a late pair that links inside beats an earlier
  // one that needs the ring.
  std::optional<TilePair> pair = firstPairLinkedIn(board, PathArea::kInside);
  if (!pair && area == PathArea::kWithRing) pair = firstPairLinkedIn(board, area);
  return pair;
}

bool linksOnlyRoundTheBoard(const TileBoard& board, const TilePair& pair) {
  return !canLink(board, pair.first, pair.second) &&
         canLink(board, pair.first, pair.second, PathArea::kWithRing);
}

std::optional<TilePair> nextPlannedPair(const TileBoard& board, PlannedOrder& plan) {
  // `next` stays on the returned pair, so a pair whose click failed comes up again; once its cells
  // are emptied, the following call steps past it.
  for (; plan.next < plan.pairs.size(); ++plan.next) {
    const TilePair& p = plan.pairs[plan.next];
    const std::int32_t type = board.at(p.first).typeId;
    if (type != 0 && board.at(p.second).typeId == type) return p;
  }
  return std::nullopt;
}

bool playable(const TileBoard& board, const TilePair& pair) {
  const std::int32_t type = board.at(pair.first).typeId;
  // Negative types fail here as well as 0.
  return type > 0 && board.at(pair.second).typeId == type &&
         canLink(board, pair.first, pair.second);
}

std::optional<TilePair> pairToPlay(const TileBoard& board, const std::optional<TilePair>& planned,
                                   PathArea area) {
  if (planned && playable(board, *planned)) return planned;
  return firstLinkablePair(board, area);
}

std::vector<TilePair> playRowMajorOrder(TileBoard& board, PathArea area) {
  std::vector<TilePair> played;
  // Each search restarts from the first cell, since emptied cells may open paths for earlier
  // tiles. Every round empties two cells, so the loop ends.
  while (const std::optional<TilePair> pair = firstLinkablePair(board, area)) {
    board.at(pair->first).typeId = 0;
    board.at(pair->second).typeId = 0;
    played.push_back(*pair);
  }
  return played;
}

}  // namespace autoplayer

// The offset search. All cut areas of all offsets come from one table of area hashes, so an
// offset costs 209 look-ups and a count, and every offset is read: the board is found wherever
// it sits in reach, with no guess about where to start.
#include "board/offset_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "board/cut_hashes.h"
#include "board/foreground_counts.h"

namespace autoplayer {
namespace {

constexpr int kSide = 2 * kReadReach + 1;  // offsets read per axis

// Counts equal hashes among one offset's tiles. Slots are stamped with the offset they were
// filled for, so moving on to the next offset clears nothing.
class PictureCounts {
 public:
  void startOffset() {
    ++stamp_;
    used_ = 0;
  }

  void add(std::uint64_t hash) {
    for (std::size_t slot = hash % kSlots;; slot = (slot + 1) % kSlots) {
      if (stamps_[slot] != stamp_) {
        stamps_[slot] = stamp_;
        hashes_[slot] = hash;
        counts_[slot] = 1;
        usedSlots_[used_++] = slot;
        return;
      }
      if (hashes_[slot] == hash) {
        ++counts_[slot];
        return;
      }
    }
  }

  TileGrouping grouping() const {
    TileGrouping grouping;
    grouping.types = static_cast<int>(used_);
    for (std::size_t i = 0; i < used_; ++i) {
      const int count = counts_[usedSlots_[i]];
      grouping.tiles += count;
      if (count == 1) ++grouping.loneTiles;
    }
    return grouping;
  }

 private:
  // More than twice the number of cells, so probes stay short.
  static constexpr std::size_t kSlots = 512;
  static_assert(kSlots > 2 * TileBoard::kCells);

  std::array<std::uint64_t, kSlots> hashes_{};
  std::array<int, kSlots> counts_{};
  std::array<std::uint32_t, kSlots> stamps_{};  // 0: never filled
  std::array<std::size_t, TileBoard::kCells> usedSlots_{};
  std::uint32_t stamp_ = 0;
  std::size_t used_ = 0;
};

bool isCandidate(const TileGrouping& grouping) {
  return grouping.tiles > 0 && looksLikeABoard(grouping);
}

// A game draws its board inside its window. A cut hanging off the picture reads black there,
// and a column of such cells pairs up as well as tiles do, so offsets that put any cut area
// outside the picture are not taken.
bool boardInside(const BitmapImage& snapshot, BoardOffset offset) {
  const WindowPoint first = cutCornerOf({1, 1}, offset);
  const WindowPoint last = cutCornerOf({TileBoard::kColumns, TileBoard::kRows}, offset);
  return first.x >= 0 && first.y >= 0 && last.x + kTileWidth <= snapshot.width() &&
         last.y + kTileHeight <= snapshot.height();
}

bool withinReadReach(BoardOffset o) {
  return std::abs(o.dx) <= kReadReach && std::abs(o.dy) <= kReadReach;
}

bool withinReach(BoardOffset o) {
  return std::abs(o.dx) <= kOffsetReach && std::abs(o.dy) <= kOffsetReach;
}

// The offsets (those beyond kReadReach left out) in groups of side-by-side neighbours, found by
// flood fill, each group in the row order of its first member.
std::vector<std::vector<BoardOffset>> groupsOf(const std::vector<BoardOffset>& offsets) {
  std::array<bool, kSide * kSide> unvisited{};  // among the offsets and in no group yet
  const auto at = [](BoardOffset o) {
    return static_cast<std::size_t>((o.dy + kReadReach) * kSide + o.dx + kReadReach);
  };
  for (const BoardOffset& o : offsets)
    if (withinReadReach(o)) unvisited[at(o)] = true;
  std::vector<std::vector<BoardOffset>> groups;
  for (int dy = -kReadReach; dy <= kReadReach; ++dy) {
    for (int dx = -kReadReach; dx <= kReadReach; ++dx) {
      if (!unvisited[at({dx, dy})]) continue;
      unvisited[at({dx, dy})] = false;
      std::vector<BoardOffset> members{{dx, dy}};
      for (std::size_t next = 0; next < members.size(); ++next) {
        for (const BoardOffset step : {BoardOffset{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const BoardOffset n{members[next].dx + step.dx, members[next].dy + step.dy};
          if (!withinReadReach(n) || !unvisited[at(n)]) continue;
          unvisited[at(n)] = false;
          members.push_back(n);
        }
      }
      groups.push_back(std::move(members));
    }
  }
  return groups;
}

// The member nearest the group's centre (the first in row order on a tie), in whole numbers:
// the centre is the sum of the members over their count.
BoardOffset centreOf(const std::vector<BoardOffset>& group) {
  const auto count = static_cast<std::int64_t>(group.size());
  std::int64_t sumX = 0;
  std::int64_t sumY = 0;
  for (const BoardOffset& o : group) {
    sumX += o.dx;
    sumY += o.dy;
  }
  const auto distance = [&](const BoardOffset& o) {
    const std::int64_t x = count * o.dx - sumX;
    const std::int64_t y = count * o.dy - sumY;
    return x * x + y * y;
  };
  BoardOffset centre = group.front();
  for (const BoardOffset& o : group) {
    if (distance(o) < distance(centre) ||
        (distance(o) == distance(centre) && std::tie(o.dy, o.dx) < std::tie(centre.dy, centre.dx)))
      centre = o;
  }
  return centre;
}

// The empty-cell picture as the search can use it.
struct EmptyCells {
  bool learnedPerOffset = false;      // none known yet: each offset takes its first one-colour area
  std::optional<std::uint64_t> hash;  // the known picture's, if any area can equal it
  std::optional<Colour> colour;       // the known picture's top-left pixel
};

EmptyCells emptyCellsFor(const BitmapImage& snapshot, const TileImage& emptyPicture) {
  if (emptyPicture.empty()) return EmptyCells{true, std::nullopt, std::nullopt};
  // A picture of another depth never equals a cut of this snapshot, byte for byte, so with it
  // no cell reads as empty, as in the analysis.
  BitmapImage picture;
  if (!picture.loadFromBmp(emptyPicture) || picture.width() != kTileWidth ||
      picture.height() != kTileHeight || picture.depth() != snapshot.depth())
    return EmptyCells{};
  return EmptyCells{false, areaHash(picture, 0, 0), picture.pixel(0, 0)};
}

// The background the fit is measured against: the empty-cell colour most of the offsets that
// look like a board agree on (the first one met on a tie).
std::optional<Colour> backgroundOf(const std::vector<const OffsetRead*>& candidates) {
  std::vector<std::pair<Colour, int>> votes;
  for (const OffsetRead* read : candidates) {
    if (!read->emptyColour) continue;
    const auto vote = std::find_if(votes.begin(), votes.end(),
                                   [&](const auto& v) { return v.first == *read->emptyColour; });
    if (vote == votes.end()) {
      votes.emplace_back(*read->emptyColour, 1);
    } else {
      ++vote->second;
    }
  }
  if (votes.empty()) return std::nullopt;
  return std::max_element(votes.begin(), votes.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// The window pixels every cut area within read reach covers: corners from cell (1, 1) at the
// lowest offset to cell (19, 11) at the highest, and the area beyond that last corner.
struct CutRegion {
  WindowPoint firstCorner;
  WindowPoint lastCorner;
};

constexpr CutRegion kCutRegion{
    cutCornerOf({1, 1}, {-kReadReach, -kReadReach}),
    cutCornerOf({TileBoard::kColumns, TileBoard::kRows}, {kReadReach, kReadReach})};

}  // namespace

BoardOffset middleOf(const std::vector<BoardOffset>& offsets) {
  BoardOffset middle;
  std::size_t largest = 0;
  std::int64_t nearest = 0;
  for (const std::vector<BoardOffset>& group : groupsOf(offsets)) {
    if (std::none_of(group.begin(), group.end(), withinReach)) continue;
    const BoardOffset centre = centreOf(group);
    const std::int64_t distance = std::int64_t{centre.dx} * centre.dx + centre.dy * centre.dy;
    if (group.size() > largest || (group.size() == largest && distance < nearest)) {
      middle = centre;
      largest = group.size();
      nearest = distance;
    }
  }
  return middle;
}

std::vector<OffsetRead> readEveryOffset(const BitmapImage& snapshot,
                                        const TileImage& emptyPicture) {
  const CutHashTable table(snapshot, kCutRegion.firstCorner.x, kCutRegion.firstCorner.y,
                           kCutRegion.lastCorner.x, kCutRegion.lastCorner.y);
  const EmptyCells empty = emptyCellsFor(snapshot, emptyPicture);

  std::vector<OffsetRead> reads;
  reads.reserve(kSide * kSide);
  PictureCounts counts;
  for (int dy = -kReadReach; dy <= kReadReach; ++dy) {
    for (int dx = -kReadReach; dx <= kReadReach; ++dx) {
      OffsetRead read{{dx, dy}, {}, empty.colour};
      std::optional<std::uint64_t> emptyHash = empty.hash;
      counts.startOffset();
      for (int y = 1; y <= TileBoard::kRows; ++y) {
        for (int x = 1; x <= TileBoard::kColumns; ++x) {
          const WindowPoint corner = cutCornerOf({x, y}, read.offset);
          const std::uint64_t hash = table.at(corner.x, corner.y);
          if (!emptyHash && empty.learnedPerOffset && table.isUniform(corner.x, corner.y)) {
            emptyHash = hash;
            read.emptyColour = snapshot.pixel(corner.x, corner.y);
          }
          if (hash != emptyHash) counts.add(hash);
        }
      }
      read.grouping = counts.grouping();
      reads.push_back(read);
    }
  }
  return reads;
}

std::optional<BoardOffset> proposeBoardOffset(const BitmapImage& snapshot,
                                              const TileImage& emptyPicture) {
  const std::vector<OffsetRead> reads = readEveryOffset(snapshot, emptyPicture);
  std::vector<const OffsetRead*> candidates;
  for (const OffsetRead& read : reads)
    if (isCandidate(read.grouping) && boardInside(snapshot, read.offset))
      candidates.push_back(&read);
  if (candidates.empty()) return std::nullopt;

  // Only offsets that look like a board are measured, so a snapshot with no board in it costs
  // no foreground table.
  const std::optional<Colour> background = backgroundOf(candidates);
  std::optional<ForegroundCounts> foreground;
  if (background)
    foreground.emplace(snapshot, *background, kCutRegion.firstCorner.x, kCutRegion.firstCorner.y,
                       kCutRegion.lastCorner.x + kTileWidth, kCutRegion.lastCorner.y + kTileHeight);
  std::vector<OffsetFit> fits;
  for (const OffsetRead* read : candidates) {
    OffsetFit fit;
    fit.pairedTiles = read->grouping.tiles - read->grouping.loneTiles;
    if (foreground) {
      for (int n = 1; n <= TileBoard::kCells; ++n) {
        const WindowPoint corner = cutCornerOf(TileBoard::pointOf(n), read->offset);
        fit.foreground += foreground->inArea(corner.x, corner.y);
      }
    }
    fits.push_back(fit);
  }
  // The best fit within reach; offsets beyond it that fit as well only help centre the cut.
  std::optional<OffsetFit> best;
  for (std::size_t i = 0; i < candidates.size(); ++i)
    if (withinReach(candidates[i]->offset) && (!best || fits[i] > *best)) best = fits[i];
  if (!best) return std::nullopt;
  std::vector<BoardOffset> bestFitting;
  for (std::size_t i = 0; i < candidates.size(); ++i)
    if (fits[i] == *best) bestFitting.push_back(candidates[i]->offset);
  const BoardOffset middle = middleOf(bestFitting);
  return BoardOffset{std::clamp(middle.dx, -kOffsetReach, kOffsetReach),
                     std::clamp(middle.dy, -kOffsetReach, kOffsetReach)};
}

}  // namespace autoplayer

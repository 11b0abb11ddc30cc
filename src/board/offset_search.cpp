// The offset search. Ranking costs one pass over the pixels where the board can lie, and a read
// at an offset costs what an analysis costs, so only the best ranked offsets are read: on a board
// moved by its frame, the first of them is where the cut sits on the tiles.
#include "board/offset_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "board/board_likeness.h"
#include "board/classification.h"
#include "board/tile_board.h"

namespace autoplayer {
namespace {

constexpr int kSide = 2 * kReadReach + 1;  // offsets per axis within read reach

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

// The picture trial reads take for empty cells before one has been learned: the background all
// over, at the snapshot's depth, as the analysis would cut it from an empty cell.
TileImage backgroundCell(Colour background, int depth) {
  BitmapImage cell;
  cell.create(kTileWidth, kTileHeight, depth);
  for (int y = 0; y < kTileHeight; ++y)
    for (int x = 0; x < kTileWidth; ++x) cell.setPixel(x, y, background);
  return cell.toBmp();
}

}  // namespace

OffsetRange offsetsInside(const BitmapImage& snapshot) {
  const WindowPoint first = cutCornerOf({1, 1});
  const WindowPoint last = cutCornerOf({kVellomarkColumns, kVellomarkRows});
  return {{std::max(-kReadReach, -first.x), std::max(-kReadReach, -first.y)},
          {std::min(kReadReach, snapshot.width() - kTileWidth - last.x),
           std::min(kReadReach, snapshot.height() - kTileHeight - last.y)}};
}

Colour boardBackground(const BitmapImage& snapshot, const TileImage& emptyPicture,
                       OffsetRange range) {
  if (BitmapImage empty; empty.loadFromBmp(emptyPicture)) return empty.pixel(0, 0);
  if (range.empty()) return 0;
  const WindowPoint first = cutCornerOf({1, 1}, range.first);
  const WindowPoint last = cutCornerOf({kVellomarkColumns, kVellomarkRows}, range.last);
  std::vector<Colour> samples;
  for (int y = first.y; y < last.y + kTileHeight; y += 5)
    for (int x = first.x; x < last.x + kTileWidth; x += 5) samples.push_back(snapshot.pixel(x, y));
  std::sort(samples.begin(), samples.end());
  Colour common = samples.front();
  std::size_t most = 0;
  for (std::size_t i = 0; i < samples.size();) {
    std::size_t j = i;
    while (j < samples.size() && samples[j] == samples[i]) ++j;
    if (j - i > most) {
      most = j - i;
      common = samples[i];
    }
    i = j;
  }
  return common;
}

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

std::optional<BoardOffset> proposeBoardOffset(ProgramState& state) {
  const BitmapImage& snapshot = state.screenImage;
  const OffsetRange range = offsetsInside(snapshot);
  if (range.empty()) return std::nullopt;
  const TileImage emptyPicture = state.emptyTileImage;
  const Colour background = boardBackground(snapshot, emptyPicture, range);
  const ForegroundByOffset foreground(snapshot, background, range);

  // The kTrialReads offsets within reach that fit best, the best first (row order among equals).
  std::vector<std::pair<int, BoardOffset>> best;
  for (int dy = range.first.dy; dy <= range.last.dy; ++dy) {
    for (int dx = range.first.dx; dx <= range.last.dx; ++dx) {
      if (!withinReach({dx, dy})) continue;
      const int count = foreground.at({dx, dy});
      if (best.size() == kTrialReads && count <= best.back().first) continue;
      if (best.size() == kTrialReads) best.pop_back();
      best.emplace(std::find_if(best.begin(), best.end(),
                                [&](const auto& kept) { return kept.first < count; }),
                   count, BoardOffset{dx, dy});
    }
  }

  // Read in that order until a read looks like a board with a tile on it.
  const TileImage trialEmpty =
      emptyPicture.empty() ? backgroundCell(background, snapshot.depth()) : emptyPicture;
  std::optional<int> fit;  // the foreground of the first such read
  for (const auto& [count, offset] : best) {
    state.layout = vellomarkLayoutAt(offset);
    state.emptyTileImage = trialEmpty;
    state.typeCounter = 0;
    analyseBoard(state);
    if (const TileGrouping read = groupingOf(state.board);
        read.tiles > 0 && looksLikeABoard(read)) {
      fit = count;
      break;
    }
  }
  state.emptyTileImage = emptyPicture;
  if (!fit) return std::nullopt;

  // Every offset whose cut areas hold as much, beyond reach too, fits as well: the tile pictures
  // lie as wholly inside them.
  std::vector<BoardOffset> fitting;
  for (int dy = range.first.dy; dy <= range.last.dy; ++dy)
    for (int dx = range.first.dx; dx <= range.last.dx; ++dx)
      if (foreground.at({dx, dy}) == *fit) fitting.push_back({dx, dy});
  const BoardOffset middle = middleOf(fitting);
  return BoardOffset{std::clamp(middle.dx, -kOffsetReach, kOffsetReach),
                     std::clamp(middle.dy, -kOffsetReach, kOffsetReach)};
}

}  // namespace autoplayer

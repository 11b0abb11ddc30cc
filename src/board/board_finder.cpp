// The search: regions dense in lines, the likeliest grids of each from its line projections, the
// boards on each grid; the largest accepted board is the board.
#include "board/board_finder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "board/board_extent.h"
#include "board/edge_lines.h"
#include "board/grid_axis.h"
#include "board/picture_planes.h"

namespace autoplayer {

namespace {

// Regions looked at, largest first, and grids tried per axis in each.
constexpr std::size_t kMostRegions = 6;
constexpr int kGridsPerAxis = 3;
// Boards covering within this share of each other cover the same tiles; cells this many times
// larger are whole tiles where the smaller are parts.
constexpr double kCoverTie = 0.85;
constexpr double kLargerCells = 1.5;

struct Projections {
  std::vector<int> columns;  // vertical line pixels per column of the box
  std::vector<int> rows;     // horizontal line pixels per row of the box
};

Projections project(const LineMaps& lines, const PixelBox& box) {
  Projections p;
  p.columns.assign(static_cast<std::size_t>(box.width()), 0);
  p.rows.assign(static_cast<std::size_t>(box.height()), 0);
  for (int y = box.top; y < box.bottom; ++y) {
    const std::size_t row =
        static_cast<std::size_t>(y - lines.top) * static_cast<std::size_t>(lines.width);
    for (int x = box.left; x < box.right; ++x) {
      const std::size_t i = row + static_cast<std::size_t>(x - lines.left);
      p.columns[static_cast<std::size_t>(x - box.left)] += lines.vertical[i];
      p.rows[static_cast<std::size_t>(y - box.top)] += lines.horizontal[i];
    }
  }
  return p;
}

// Teeth of a grid, each hit by a line across the other axis, that make a row of a board: at least
// this many hits, with single misses (an empty cell) bridged.
constexpr int kFewestTeethInARow = 4;
// Rows of a lattice this close are one stretch: the gaps between tile rows break the lines.
constexpr int kLatticeGap = static_cast<int>(kMinPitch);
// A tooth belongs to the lattice when this share of its rows hit it.
constexpr double kToothShare = 0.3;
// Grids of each axis whose lattice is looked for.
constexpr std::size_t kLatticeGrids = 2;
// A lattice is looked at on its own when it leaves out at least a fifth of its region.
constexpr double kSmallerLattice = 0.8;

// Where a grid's lines make a lattice inside the box: the stretch of the other axis where lines
// along this axis fall on the grid's teeth in runs across the board, and the teeth they fall on.
// On a photograph or a texture every part of a window is busy with lines, and the lines around
// the board would drown the other axis's period; inside the lattice only the board's remain.
// `vertical`: the grid is of x, its teeth meet vertical lines.
std::optional<PixelBox> latticeOf(const LineMaps& lines, const PixelBox& box, const AxisGrid& g,
                                  bool vertical) {
  const int alongFrom = vertical ? box.left : box.top;
  const int alongTo = vertical ? box.right : box.bottom;
  const int acrossFrom = vertical ? box.top : box.left;
  const int acrossTo = vertical ? box.bottom : box.right;
  std::vector<int> teeth;
  for (int k = static_cast<int>(std::ceil((alongFrom - g.origin) / g.pitch));; ++k) {
    const int t = roundToPixel(g.origin + k * g.pitch);
    if (t >= alongTo) break;
    if (t >= alongFrom) teeth.push_back(t);
  }
  if (static_cast<int>(teeth.size()) < kFewestTeethInARow) return std::nullopt;
  const auto line = [&](int along, int across) {
    const int x = vertical ? along : across;
    const int y = vertical ? across : along;
    if (x < lines.left || y < lines.top || x >= lines.left + lines.width ||
        y >= lines.top + lines.height)
      return false;
    const std::size_t i =
        static_cast<std::size_t>(y - lines.top) * static_cast<std::size_t>(lines.width) +
        static_cast<std::size_t>(x - lines.left);
    return (vertical ? lines.vertical[i] : lines.horizontal[i]) != 0;
  };
  std::vector<std::uint8_t> inLattice(static_cast<std::size_t>(acrossTo - acrossFrom), 0);
  std::vector<int> toothHits(teeth.size(), 0);
  std::vector<std::uint8_t> hit(teeth.size(), 0);
  for (int a = acrossFrom; a < acrossTo; ++a) {
    for (std::size_t k = 0; k < teeth.size(); ++k)
      hit[k] = line(teeth[k] - 1, a) || line(teeth[k], a) || line(teeth[k] + 1, a);
    int run = 0, best = 0;
    for (std::size_t k = 0; k < teeth.size(); ++k) {
      if (hit[k]) {
        ++run;
      } else if (k == 0 || !hit[k - 1] || k + 1 == teeth.size() || !hit[k + 1]) {
        run = 0;  // two misses in a row, or a miss at an end, break the run
      }
      best = std::max(best, run);
    }
    if (best < kFewestTeethInARow) continue;
    inLattice[static_cast<std::size_t>(a - acrossFrom)] = 1;
    for (std::size_t k = 0; k < teeth.size(); ++k) toothHits[k] += hit[k];
  }
  // The longest stretch of lattice rows, short breaks bridged.
  int bestFrom = 0, bestTo = 0, from = -1, last = -1;
  for (int i = 0; i < static_cast<int>(inLattice.size()); ++i) {
    if (!inLattice[static_cast<std::size_t>(i)]) continue;
    if (from < 0 || i - last > kLatticeGap) from = i;
    last = i;
    if (last - from > bestTo - bestFrom) bestFrom = from, bestTo = last;
  }
  if (bestTo - bestFrom < kFewestBoardSide * kMinPitch) return std::nullopt;
  const int rows = *std::max_element(toothHits.begin(), toothHits.end());
  int firstTooth = -1, lastTooth = -1;
  for (std::size_t k = 0; k < teeth.size(); ++k)
    if (toothHits[k] >= kToothShare * rows) {
      if (firstTooth < 0) firstTooth = teeth[k];
      lastTooth = teeth[k];
    }
  const int pitch = static_cast<int>(std::ceil(g.pitch));
  const int alongStart = std::max(firstTooth - pitch, alongFrom);
  const int alongEnd = std::min(lastTooth + pitch, alongTo);
  const int acrossStart = std::max(acrossFrom + bestFrom - kLatticeGap, acrossFrom);
  const int acrossEnd = std::min(acrossFrom + bestTo + kLatticeGap, acrossTo);
  return vertical ? PixelBox{alongStart, acrossStart, alongEnd, acrossEnd}
                  : PixelBox{acrossStart, alongStart, acrossEnd, alongEnd};
}

// The board's cells and one more each way, inside the picture.
PixelBox boxAround(const BoardLayout& layout, const BitmapImage& picture) {
  const auto from = [](const LayoutAxis& a) { return static_cast<int>(a.firstCut - a.pitch); };
  const auto to = [](const LayoutAxis& a, int cells) {
    return static_cast<int>(std::ceil(a.firstCut + (cells + 1) * a.pitch));
  };
  return PixelBox{std::max(from(layout.x), 0), std::max(from(layout.y), 0),
                  std::min(to(layout.x, layout.columns), picture.width()),
                  std::min(to(layout.y, layout.rows), picture.height())};
}

double pixelArea(const BoardLayout& layout) {
  return layout.columns * layout.x.pitch * layout.rows * layout.y.pitch;
}

bool overlap(const BoardLayout& a, const BoardLayout& b) {
  const auto span = [](const LayoutAxis& axis, int cells) {
    return std::pair<double, double>{axis.firstCut, axis.firstCut + cells * axis.pitch};
  };
  const auto [ax0, ax1] = span(a.x, a.columns);
  const auto [bx0, bx1] = span(b.x, b.columns);
  const auto [ay0, ay1] = span(a.y, a.rows);
  const auto [by0, by1] = span(b.y, b.rows);
  return ax0 < bx1 && bx0 < ax1 && ay0 < by1 && by0 < ay1;
}

// Pixels between two boxes along the axis where they lie farthest apart; 0 when they overlap.
int gapBetween(const PixelBox& a, const PixelBox& b) {
  const int across = std::max({a.left - b.right, b.left - a.right, 0});
  const int down = std::max({a.top - b.bottom, b.top - a.bottom, 0});
  return std::max(across, down);
}

}  // namespace

BoardSearch findBoard(const BitmapImage& picture) {
  BoardSearch search;
  if (!picture.hasPicture()) {
    search.bestRejected = "no picture";
    return search;
  }
  if (picture.width() < kFewestBoardSide * kMinPitch ||
      picture.height() < kFewestBoardSide * kMinPitch) {
    search.bestRejected = "the picture is too small to hold a board";
    return search;
  }
  const PicturePlanes planes(picture);
  const LineMaps lines = findLines(planes);
  std::vector<PixelBox> regions = lineRegions(lines);
  if (regions.empty()) {
    search.bestRejected = "no region holds straight edges both ways, as a grid of tiles does";
    return search;
  }
  if (regions.size() > kMostRegions) regions.resize(kMostRegions);

  std::vector<BoardCandidate> accepted;
  BoardCandidate bestRejected;
  bool anyRejected = false;
  // Each region, and when no board is found in it, the lattices its likeliest grids make there.
  const auto searchBox = [&](const PixelBox& box, const std::vector<AxisGrid>& xs,
                             const std::vector<AxisGrid>& ys) {
    const std::size_t before = accepted.size();
    for (const AxisGrid& x : xs)
      for (const AxisGrid& y : ys)
        for (BoardCandidate& c : boardsOnGrid(picture, planes, lines, x, y, box)) {
          if (!c.accepted) {
            if (!anyRejected || c.pairedTiles > bestRejected.pairedTiles) {
              bestRejected = std::move(c);
              anyRejected = true;
            }
            continue;
          }
          // The grid fitted again over the board alone, and the board looked for again on it: a
          // pitch off by a fraction of a pixel loses the far rows of a large board. The board on
          // the fitted grid stands for this one when it holds at least as many cells.
          const PixelBox around = boxAround(c.layout, picture);
          const Projections q = project(lines, around);
          const AxisGrid fx = fitThroughLines(q.columns, around.left, x);
          const AxisGrid fy = fitThroughLines(q.rows, around.top, y);
          bool refitted = false;
          for (BoardCandidate& r : boardsOnGrid(picture, planes, lines, fx, fy, around)) {
            if (r.accepted && r.layout.cells() >= c.layout.cells()) {
              accepted.push_back(std::move(r));
              refitted = true;
            }
          }
          if (!refitted) accepted.push_back(std::move(c));
        }
    return accepted.size() > before;
  };
  const auto searchRegion = [&](const PixelBox& region) {
    const Projections p = project(lines, region);
    const std::vector<AxisGrid> xs = fitAxis(p.columns, region.left, kGridsPerAxis);
    const std::vector<AxisGrid> ys = fitAxis(p.rows, region.top, kGridsPerAxis);
    if (searchBox(region, xs, ys)) return;
    for (const bool vertical : {true, false}) {
      const std::vector<AxisGrid>& grids = vertical ? xs : ys;
      for (std::size_t g = 0; g < std::min<std::size_t>(grids.size(), kLatticeGrids); ++g) {
        const std::optional<PixelBox> lattice = latticeOf(lines, region, grids[g], vertical);
        if (!lattice || lattice->area() >= kSmallerLattice * region.area()) continue;
        const Projections q = project(lines, *lattice);
        searchBox(*lattice, fitAxis(q.columns, lattice->left, kGridsPerAxis),
                  fitAxis(q.rows, lattice->top, kGridsPerAxis));
      }
    }
  };
  for (const PixelBox& region : regions) searchRegion(region);
  // A sparse board (a game played halfway) leaves wide empty stretches between its tiles, and its
  // lines fall into several regions, each with too few tiles to show the grid or the whole board.
  // Regions within a cell of each other are looked at as one: each such pair, and each chain of
  // more (a pair may take in a window's text beside the board, a chain lone tiles at its corners).
  const auto joined = [](const PixelBox& a, const PixelBox& b) {
    return PixelBox{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom)};
  };
  std::vector<std::size_t> group(regions.size());
  for (std::size_t r = 0; r < regions.size(); ++r) group[r] = r;
  for (std::size_t a = 0; a < regions.size(); ++a)
    for (std::size_t b = a + 1; b < regions.size(); ++b) {
      if (gapBetween(regions[a], regions[b]) > kMaxPitch) continue;
      searchRegion(joined(regions[a], regions[b]));
      const std::size_t from = std::max(group[a], group[b]), to = std::min(group[a], group[b]);
      std::replace(group.begin(), group.end(), from, to);
    }
  for (std::size_t g = 0; g < regions.size(); ++g) {
    if (std::count(group.begin(), group.end(), g) < 3) continue;
    PixelBox around = regions[g];
    for (std::size_t r = 0; r < regions.size(); ++r)
      if (group[r] == g) around = joined(around, regions[r]);
    searchRegion(around);
  }
  // Where boards found on different grids overlap, the one whose paired tiles cover the most of
  // the picture is the board there: a grid at twice the pitch pairs few of its cells. One at half
  // the pitch pairs the halves of tiles but covers no more than the tiles themselves: of two
  // boards that cover nearly as much, the one with the larger cells is the board (halves of
  // tiles pair wherever the tiles do).
  const auto covered = [](const BoardCandidate& c) {
    return c.pairedTiles * c.layout.x.pitch * c.layout.y.pitch;
  };
  const auto cellArea = [](const BoardLayout& l) { return l.x.pitch * l.y.pitch; };
  std::sort(
      accepted.begin(), accepted.end(),
      [&](const BoardCandidate& a, const BoardCandidate& b) { return covered(a) > covered(b); });
  std::vector<const BoardCandidate*> kept;
  for (const BoardCandidate& c : accepted) {
    const auto over = std::find_if(kept.begin(), kept.end(), [&](const BoardCandidate* b) {
      return overlap(b->layout, c.layout);
    });
    if (over == kept.end()) {
      kept.push_back(&c);
    } else if (covered(c) >= kCoverTie * covered(**over) &&
               cellArea(c.layout) >= kLargerCells * cellArea((*over)->layout)) {
      *over = &c;
    }
  }
  std::vector<BoardLayout> boards;
  for (const BoardCandidate* c : kept) boards.push_back(c->layout);
  std::sort(boards.begin(), boards.end(),
            [](const BoardLayout& a, const BoardLayout& b) { return pixelArea(a) > pixelArea(b); });
  if (boards.empty()) {
    search.bestRejected = anyRejected ? "best candidate " + bestRejected.verdict
                                      : "no grid of tile-like cells repeats in the picture";
    return search;
  }
  search.board = boards.front();
  search.otherBoards.assign(boards.begin() + 1, boards.end());
  return search;
}

}  // namespace autoplayer

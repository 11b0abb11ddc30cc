// The search: regions dense in lines, the likeliest grids of each from its line projections, the
// boards on each grid; the largest accepted board is the board.
#include "board/board_finder.h"

#include <algorithm>
#include <cmath>

#include "board/board_extent.h"
#include "board/edge_lines.h"
#include "board/grid_axis.h"
#include "board/picture_planes.h"

namespace autoplayer {

namespace {

// Regions looked at, largest first, and grids tried per axis in each.
constexpr std::size_t kMostRegions = 6;
constexpr int kGridsPerAxis = 3;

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
  for (const PixelBox& box : regions) {
    const Projections p = project(lines, box);
    const std::vector<AxisGrid> xs = fitAxis(p.columns, box.left, kGridsPerAxis);
    const std::vector<AxisGrid> ys = fitAxis(p.rows, box.top, kGridsPerAxis);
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
  }
  // Where boards found on different grids overlap, the one whose paired tiles cover the most of
  // the picture is the board there: a grid at twice the pitch pairs few of its cells, and one at
  // half the pitch pairs the halves of tiles but covers no more than the tiles themselves.
  const auto covered = [](const BoardCandidate& c) {
    return c.pairedTiles * c.layout.x.pitch * c.layout.y.pitch;
  };
  std::sort(
      accepted.begin(), accepted.end(),
      [&](const BoardCandidate& a, const BoardCandidate& b) { return covered(a) > covered(b); });
  std::vector<BoardLayout> boards;
  for (const BoardCandidate& c : accepted)
    if (std::none_of(boards.begin(), boards.end(),
                     [&](const BoardLayout& b) { return overlap(b, c.layout); }))
      boards.push_back(c.layout);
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

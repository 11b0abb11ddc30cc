// Tile clusters on a grid and the checks that make one a board.
#include "board/board_extent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/board_finder.h"
#include "board/cell_evidence.h"
#include "board/face_reading.h"

namespace autoplayer {

namespace {

// A board shows at least this many tiles with twins.
constexpr int kFewestPairedTiles = 8;
// Cells up to this many cells apart are one cluster: holes left by removed pairs stay inside.
constexpr int kClusterReach = 2;
// Tiles without a twin a board may show: a selected tile and its partner, and a few per cent more
// for marks and hints. A grid off by half a cell shows pieces of four tiles, mostly lone.
constexpr int kLoneTilesAllowed = 2;
constexpr double kLoneShareAllowed = 0.05;
// A side with this share of its next cells showing the near part of a tile frame goes on.
constexpr double kNearPartAgreement = 0.7;
// A cell may stand for the tiles when its line pixels reach this share of its half perimeter.
constexpr double kLinedShare = 0.5;
// The most cells of a grid looked at each way (a box over a whole screen at the least pitch,
// and a few beyond).
constexpr int kMostGridCells = 124;

struct Span {
  int first = 0;
  int count = 0;
};

// The grid's cells that meet [from, to).
Span spanOver(const AxisGrid& g, int from, int to) {
  const int first = static_cast<int>(std::floor((from - g.origin) / g.pitch)) - 1;
  const int last = static_cast<int>(std::ceil((to - g.origin) / g.pitch));
  return {first, std::clamp(last - first + 1, 0, kMostGridCells)};
}

std::string describe(const BoardLayout& layout) {
  char text[160];
  std::snprintf(text, sizeof text, "%d x %d cells of %.2f x %.2f px, first face at (%d, %d)",
                layout.columns, layout.rows, layout.x.pitch, layout.y.pitch, layout.x.cutStart(1),
                layout.y.cutStart(1));
  return text;
}

bool insidePicture(const BoardLayout& layout, const BitmapImage& picture) {
  // The whole cell around each face of the outer rows and columns lies in the picture.
  const double halfX = (layout.x.pitch - layout.x.cutSize) / 2;
  const double halfY = (layout.y.pitch - layout.y.cutSize) / 2;
  const double left = layout.x.cutStart(1) - halfX;
  const double top = layout.y.cutStart(1) - halfY;
  const double right = layout.x.cutStart(layout.columns) + layout.x.cutSize + halfX;
  const double bottom = layout.y.cutStart(layout.rows) + layout.y.cutSize + halfY;
  return left >= -1 && top >= -1 && right <= picture.width() + 1 && bottom <= picture.height() + 1;
}

}  // namespace

LayoutAxis layoutAxis(const AxisGrid& grid, int first) {
  const int face = std::max(3, static_cast<int>(std::lround(kFaceShare * grid.plateLength)));
  const double firstCut = grid.origin + first * grid.pitch + (grid.plateLength - face) / 2.0;
  return LayoutAxis{firstCut, grid.pitch, face, firstCut + (face - 1) / 2.0, grid.pitch};
}

std::vector<BoardCandidate> boardsOnGrid(const BitmapImage& picture, const PicturePlanes& planes,
                                         const LineMaps& lines, const AxisGrid& x,
                                         const AxisGrid& y, const PixelBox& box) {
  const Span columns = spanOver(x, box.left, box.right);
  const Span rows = spanOver(y, box.top, box.bottom);
  if (columns.count < kFewestBoardSide || rows.count < kFewestBoardSide) return {};
  const BoardLayout grid{columns.count, rows.count, layoutAxis(x, columns.first),
                         layoutAxis(y, rows.first), false};
  const auto index = [&](int c, int r) {
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(columns.count) +
           static_cast<std::size_t>(c);
  };
  std::vector<CellThumb> thumbs;
  thumbs.reserve(static_cast<std::size_t>(grid.cells()));
  for (int r = 0; r < rows.count; ++r)
    for (int c = 0; c < columns.count; ++c)
      thumbs.push_back(cellThumbAt(planes, grid, {c + 1, r + 1}));
  // Only cells that carry straight lines, as the tiles whose edges gave the grid do, may stand
  // for the tiles: a textured background around a board may have more cells than the board, and
  // its cells may agree with each other block by block.
  std::vector<std::uint8_t> lined(thumbs.size(), 0);
  for (int r = 0; r < rows.count; ++r)
    for (int c = 0; c < columns.count; ++c) {
      const int x0 = std::max(grid.x.cutStart(c + 1) - (grid.x.pitch - grid.x.cutSize) / 2, 0.0);
      const int y0 = std::max(grid.y.cutStart(r + 1) - (grid.y.pitch - grid.y.cutSize) / 2, 0.0);
      const int x1 = std::min(x0 + static_cast<int>(grid.x.pitch), lines.left + lines.width);
      const int y1 = std::min(y0 + static_cast<int>(grid.y.pitch), lines.top + lines.height);
      int count = 0;
      for (int yy = std::max(y0, lines.top); yy < y1; ++yy)
        for (int xx = std::max(x0, lines.left); xx < x1; ++xx) {
          const std::size_t i =
              static_cast<std::size_t>(yy - lines.top) * static_cast<std::size_t>(lines.width) +
              static_cast<std::size_t>(xx - lines.left);
          count += lines.vertical[i] + lines.horizontal[i];
        }
      lined[index(c, r)] = count >= kLinedShare * (grid.x.pitch + grid.y.pitch);
    }
  const FrameModel frame = learnFrame(thumbs, lined);
  if (!frame.found) return {};
  std::vector<std::uint8_t> tile(thumbs.size(), 0);
  for (int r = 0; r < rows.count; ++r)
    for (int c = 0; c < columns.count; ++c)
      tile[index(c, r)] = evidenceAt(planes, grid, {c + 1, r + 1}, thumbs[index(c, r)], frame) !=
                          CellEvidence::kEmpty;

  // Clusters of tile cells: each cell's bounds and how many tiles it holds.
  struct Cluster {
    int c0, c1, r0, r1, count;
  };
  std::vector<Cluster> clusters;
  std::vector<int> label(thumbs.size(), -1);
  std::vector<std::pair<int, int>> stack;
  for (int sr = 0; sr < rows.count; ++sr)
    for (int sc = 0; sc < columns.count; ++sc) {
      if (!tile[index(sc, sr)] || label[index(sc, sr)] >= 0) continue;
      int c0 = sc, c1 = sc, r0 = sr, r1 = sr, count = 0;
      label[index(sc, sr)] = 1;
      stack.assign(1, {sc, sr});
      while (!stack.empty()) {
        const auto [c, r] = stack.back();
        stack.pop_back();
        ++count;
        c0 = std::min(c0, c);
        c1 = std::max(c1, c);
        r0 = std::min(r0, r);
        r1 = std::max(r1, r);
        for (int nr = std::max(r - kClusterReach, 0);
             nr <= std::min(r + kClusterReach, rows.count - 1); ++nr)
          for (int nc = std::max(c - kClusterReach, 0);
               nc <= std::min(c + kClusterReach, columns.count - 1); ++nc)
            if (tile[index(nc, nr)] && label[index(nc, nr)] < 0) {
              label[index(nc, nr)] = 1;
              stack.emplace_back(nc, nr);
            }
      }
      clusters.push_back({c0, c1, r0, r1, count});
    }
  // A board halfway through a game is mostly holes, and its tiles fall into clusters too far apart
  // to join, none of them large enough to be a board: the rectangle around all of them is one
  // more candidate, which the checks below reject when the clusters are not one board's.
  if (clusters.size() > 1) {
    Cluster all = clusters.front();
    for (const Cluster& k : clusters) {
      all.c0 = std::min(all.c0, k.c0);
      all.c1 = std::max(all.c1, k.c1);
      all.r0 = std::min(all.r0, k.r0);
      all.r1 = std::max(all.r1, k.r1);
      all.count += &k == &clusters.front() ? 0 : k.count;
    }
    clusters.push_back(all);
  }

  std::vector<BoardCandidate> candidates;
  for (const auto& [c0, c1, r0, r1, count] : clusters) {
    if (count < kFewestPairedTiles) continue;
    BoardCandidate candidate;
    candidate.layout = BoardLayout{c1 - c0 + 1, r1 - r0 + 1, layoutAxis(x, columns.first + c0),
                                   layoutAxis(y, rows.first + r0), false};
    const BoardLayout& layout = candidate.layout;
    candidate.verdict = describe(layout);
    candidate.pairedTiles = count;  // until read: the tile-like cells
    const auto reject = [&](const std::string& why) {
      candidate.verdict += ": " + why;
      candidates.push_back(candidate);
    };
    if (layout.columns < kFewestBoardSide || layout.rows < kFewestBoardSide) {
      reject("too few cells");
      continue;
    }
    if (layout.columns > kMostBoardColumns || layout.rows > kMostBoardRows) {
      reject("too many cells");
      continue;
    }
    if (!insidePicture(layout, picture)) {
      reject("it runs off the picture");
      continue;
    }
    // The cells just beyond each side: a board that goes on shows its next tiles' near part.
    const struct {
      Side side;
      int c, r, dc, dr, n;
    } sides[] = {{Side::kLeft, c0 - 1, r0, 0, 1, r1 - r0 + 1},
                 {Side::kRight, c1 + 1, r0, 0, 1, r1 - r0 + 1},
                 {Side::kTop, c0, r0 - 1, 1, 0, c1 - c0 + 1},
                 {Side::kBottom, c0, r1 + 1, 1, 0, c1 - c0 + 1}};
    const char* goesOn = nullptr;
    for (const auto& s : sides) {
      int showing = 0;
      for (int i = 0; i < s.n; ++i) {
        const int c = s.c + i * s.dc, r = s.r + i * s.dr;
        const CellThumb beyond =
            cellThumbAt(planes, grid, {c + 1, r + 1});  // the grid extends past its own cells
        showing += nearPartAgreement(beyond, frame, s.side) >= kNearPartAgreement;
      }
      if (showing * 2 >= s.n && showing >= 2) {
        static constexpr const char* kNames[] = {"left", "right", "top", "bottom"};
        goesOn = kNames[static_cast<int>(s.side)];
        break;
      }
    }
    if (goesOn) {
      reject(std::string("its tiles go on past its ") + goesOn +
             " edge (covered, or cut by the picture's edge)");
      continue;
    }
    const BoardReading read = readBoardAt(picture, layout);
    candidate.pairedTiles = read.tiles();
    candidate.margin = read.margin();
    const int lone = read.unreadable();
    const int allowed =
        kLoneTilesAllowed + static_cast<int>(kLoneShareAllowed * (read.tiles() + lone));
    if (read.tiles() < kFewestPairedTiles) {
      reject("only " + std::to_string(read.tiles()) + " of its faces have a twin");
      continue;
    }
    if (lone > allowed) {
      reject(std::to_string(lone) + " of its " + std::to_string(read.tiles() + lone) +
             " tiles have no twin or could not be told apart");
      continue;
    }
    if (read.largestType() * 2 > read.tiles()) {
      reject("one face fills most of its cells, as a background or a pattern does");
      continue;
    }
    candidate.accepted = true;
    candidates.push_back(candidate);
  }
  return candidates;
}

}  // namespace autoplayer

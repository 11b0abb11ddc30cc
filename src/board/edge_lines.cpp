// Line pixels by runs of same-signed steps, and line regions by dense blocks grown into their
// neighbours.
#include "board/edge_lines.h"

#include <algorithm>
#include <cstdlib>

namespace autoplayer {

namespace {

int signOfStep(int from, int to) {
  const int d = to - from;
  return d >= kLineStep ? 1 : d <= -kLineStep ? -1 : 0;
}

// A run of one sign along a line of pixels; marks its pixels once it ends long enough.
struct Run {
  int sign = 0;
  int length = 0;
};

// Blocks of this many pixels each way are the unit of the region search.
constexpr int kBlock = 16;
// A block is busy when it holds this much of a line of each direction within one block of it.
constexpr int kBusyLinePixels = 8;
// Busy blocks this many blocks apart are one region: the blank middle of a large tile's face
// (up to 128-pixel cells) lies between the lines of its edges.
constexpr int kJoinBlocks = 3;

}  // namespace

LineMaps findLines(const PicturePlanes& planes) {
  LineMaps lines;
  lines.left = planes.left();
  lines.top = planes.top();
  lines.width = planes.width();
  lines.height = planes.height();
  const int w = lines.width;
  const int h = lines.height;
  const auto at = [w](int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
  };
  lines.vertical.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  lines.horizontal.assign(lines.vertical.size(), 0);
  std::vector<Run> columns(static_cast<std::size_t>(std::max(w, 0)));
  const auto endColumnRun = [&](int x, int y) {
    Run& run = columns[static_cast<std::size_t>(x)];
    if (run.length >= kMinLineRun)
      for (int yy = y - run.length; yy < y; ++yy) lines.vertical[at(x, yy)] = 1;
    run = Run{};
  };
  for (int y = 0; y < h; ++y) {
    Run row;
    const auto endRowRun = [&](int x) {
      if (row.length >= kMinLineRun)
        for (int xx = x - row.length; xx < x; ++xx) lines.horizontal[at(xx, y)] = 1;
      row = Run{};
    };
    for (int x = 0; x < w; ++x) {
      const int px = planes.left() + x;
      const int py = planes.top() + y;
      const int grey = planes.grey(px, py);
      if (x > 0) {
        const int s = signOfStep(planes.grey(px - 1, py), grey);
        Run& run = columns[static_cast<std::size_t>(x)];
        if (s != 0 && s == run.sign) {
          ++run.length;
        } else {
          endColumnRun(x, y);
          run = Run{s, s != 0 ? 1 : 0};
        }
      }
      if (y > 0) {
        const int s = signOfStep(planes.grey(px, py - 1), grey);
        if (s != 0 && s == row.sign) {
          ++row.length;
        } else {
          endRowRun(x);
          row = Run{s, s != 0 ? 1 : 0};
        }
      }
    }
    endRowRun(w);
  }
  for (int x = 1; x < w; ++x) endColumnRun(x, h);
  return lines;
}

std::vector<PixelBox> lineRegions(const LineMaps& lines) {
  const int bw = (lines.width + kBlock - 1) / kBlock;
  const int bh = (lines.height + kBlock - 1) / kBlock;
  if (bw <= 0 || bh <= 0) return {};
  const auto block = [bw](int bx, int by) {
    return static_cast<std::size_t>(by) * static_cast<std::size_t>(bw) +
           static_cast<std::size_t>(bx);
  };
  std::vector<int> vertical(static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh), 0);
  std::vector<int> horizontal(vertical.size(), 0);
  for (int y = 0; y < lines.height; ++y)
    for (int x = 0; x < lines.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(lines.width) +
                            static_cast<std::size_t>(x);
      vertical[block(x / kBlock, y / kBlock)] += lines.vertical[i];
      horizontal[block(x / kBlock, y / kBlock)] += lines.horizontal[i];
    }
  // Busy: both directions near. A lattice has both; a column of text mostly vertical strokes.
  std::vector<std::uint8_t> busy(vertical.size(), 0);
  for (int by = 0; by < bh; ++by)
    for (int bx = 0; bx < bw; ++bx) {
      if (vertical[block(bx, by)] < kBusyLinePixels && horizontal[block(bx, by)] < kBusyLinePixels)
        continue;
      int v = 0, hz = 0;
      for (int ny = std::max(by - 1, 0); ny <= std::min(by + 1, bh - 1); ++ny)
        for (int nx = std::max(bx - 1, 0); nx <= std::min(bx + 1, bw - 1); ++nx) {
          v += vertical[block(nx, ny)];
          hz += horizontal[block(nx, ny)];
        }
      busy[block(bx, by)] = v >= kBusyLinePixels && hz >= kBusyLinePixels;
    }
  // Connected components of busy blocks, where busy blocks up to kJoinBlocks apart connect.
  std::vector<int> label(busy.size(), -1);
  std::vector<PixelBox> boxes;
  std::vector<std::pair<int, int>> stack;
  for (int sy = 0; sy < bh; ++sy)
    for (int sx = 0; sx < bw; ++sx) {
      if (!busy[block(sx, sy)] || label[block(sx, sy)] >= 0) continue;
      const int id = static_cast<int>(boxes.size());
      int minX = sx, maxX = sx, minY = sy, maxY = sy;
      label[block(sx, sy)] = id;
      stack.assign(1, {sx, sy});
      while (!stack.empty()) {
        const auto [bx, by] = stack.back();
        stack.pop_back();
        minX = std::min(minX, bx);
        maxX = std::max(maxX, bx);
        minY = std::min(minY, by);
        maxY = std::max(maxY, by);
        for (int ny = std::max(by - kJoinBlocks, 0); ny <= std::min(by + kJoinBlocks, bh - 1); ++ny)
          for (int nx = std::max(bx - kJoinBlocks, 0); nx <= std::min(bx + kJoinBlocks, bw - 1);
               ++nx)
            if (busy[block(nx, ny)] && label[block(nx, ny)] < 0) {
              label[block(nx, ny)] = id;
              stack.emplace_back(nx, ny);
            }
      }
      // One block of margin: a board's outer edge may sit just inside its first busy block.
      PixelBox box{lines.left + std::max(minX - 1, 0) * kBlock,
                   lines.top + std::max(minY - 1, 0) * kBlock,
                   lines.left + std::min((maxX + 2) * kBlock, lines.width),
                   lines.top + std::min((maxY + 2) * kBlock, lines.height)};
      boxes.push_back(box);
    }
  std::erase_if(boxes, [](const PixelBox& b) { return b.width() < 64 || b.height() < 64; });
  std::sort(boxes.begin(), boxes.end(),
            [](const PixelBox& a, const PixelBox& b) { return a.area() > b.area(); });
  return boxes;
}

}  // namespace autoplayer

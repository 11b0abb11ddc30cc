// One axis of a board's grid from the projection of its lines: the pitch (to a fraction of a
// pixel), where a tile's plate starts and how long it is.
#pragma once

#include <vector>

namespace autoplayer {

inline constexpr double kMinPitch = 16;
inline constexpr double kMaxPitch = 128;

// Plate k of the axis covers [origin + k * pitch, origin + k * pitch + plateLength): the part of
// a cell between the two strongest edges of its period (the whole pitch for tiles drawn edge to
// edge, the tile without the gap for tiles with background between them).
struct AxisGrid {
  double origin = 0;
  double pitch = 0;
  double plateLength = 0;
  double strength = 0;  // how far the lines at the grid stand above the projection's mean
};

// projection[i] counts the line pixels at picture coordinate start + i. The likeliest grids,
// best first (at most `most`); none when nothing repeats.
std::vector<AxisGrid> fitAxis(const std::vector<int>& projection, int start, int most);

// The grid fitted again through its lines over a board found on it: the strongest line near each
// cell's plate start, a straight line through their places by least squares. A comb over a whole
// region is thrown off by the lines around the board, and a pitch off by a tenth of a pixel moves
// the far cells of a large board by two. The grid as it was when too few lines show.
AxisGrid fitThroughLines(const std::vector<int>& projection, int start, const AxisGrid& grid);

}  // namespace autoplayer

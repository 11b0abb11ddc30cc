// Where on a grid a board lies: the clusters of cells whose frames carry what the tiles share,
// each taken as a board's rectangle and checked whole (size, the picture's edges, tiles going on
// under something, twins for its faces).
#pragma once

#include <string>
#include <vector>

#include "board/bitmap_image.h"
#include "board/board_layout.h"
#include "board/edge_lines.h"
#include "board/grid_axis.h"
#include "board/picture_planes.h"

namespace autoplayer {

// The face is this share of the plate each way, centred: the middle, clear of edges and shadows.
inline constexpr double kFaceShare = 0.64;

struct BoardCandidate {
  BoardLayout layout;
  bool accepted = false;
  std::string verdict;  // what it is and, when rejected, why
  int pairedTiles = 0;  // tiles whose face has a twin: how much board evidence it has
  double margin = 0;    // of its read
};

// The candidates on the grid given by the two axes, over the cells that meet `box`. The planes
// and the line maps hold the whole picture.
std::vector<BoardCandidate> boardsOnGrid(const BitmapImage& picture, const PicturePlanes& planes,
                                         const LineMaps& lines, const AxisGrid& x,
                                         const AxisGrid& y, const PixelBox& box);

// The layout axis of a grid whose first cell is the grid's cell `first`.
LayoutAxis layoutAxis(const AxisGrid& grid, int first);

}  // namespace autoplayer

// Whether a cell holds a tile, from what the board's tiles share: the frame around the face (the
// plate's border, its light edge and shadow) looks the same on every tile and unlike whatever
// background an empty cell shows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/picture_planes.h"

namespace autoplayer {

// A cell reduced to 16 x 16 blocks of mean colour.
inline constexpr int kThumbSide = 16;
struct CellThumb {
  // Red, green, blue per block, rounded: a byte each keeps a board's thousands of thumbnails small.
  std::array<std::uint8_t, kThumbSide * kThumbSide * 3> colour{};
  std::array<std::uint8_t, kThumbSide * kThumbSide> seen{};  // 1: the block lies in the picture
};
// The cell whose area starts at (left, top), width x height pixels (the planes cover it).
CellThumb thumbOf(const PicturePlanes& planes, double left, double top, double width,
                  double height);

// Whether the cell's light varies at all across its blocks: a tile has its edges, its border, its
// symbol; an empty cell on a plain or gradient background has none of them.
bool structured(const CellThumb& cell);

// What the board's tiles share, learned from the cells of one read.
struct FrameModel {
  bool found = false;  // no two cells share a structured frame: no tiles
  CellThumb reference;
  // 1: a frame block the tiles agree on (their plate, border, edges); the blocks where a gap or
  // a shadow shows the background around each tile differ from tile to tile and are 0.
  std::array<std::uint8_t, kThumbSide * kThumbSide> shared{};
  // Whether the tiles were seen to share blocks all round them. Not when their frame is a line
  // too thin for the blocks and their pictures fill the rest (every block is then judged, and a
  // tile whose picture differs from the reference's fails): the frame alone cannot tell a tile.
  bool framed = false;
};
// `mayVote`, when not empty, marks the cells whose frames may stand for the tiles (one per cell).
FrameModel learnFrame(const std::vector<CellThumb>& cells,
                      const std::vector<std::uint8_t>& mayVote = {});

enum class CellEvidence {
  kEmpty,
  kTile,
  // The frame has the tiles' structure in other colours: a tile tinted or inverted by a mark.
  kMarkedTile,
};
CellEvidence judgeFrame(const CellThumb& cell, const FrameModel& model);

// The side of a board beyond which a cell lies.
enum class Side { kLeft, kRight, kTop, kBottom };
// The share of the frame's half towards the board that agrees with the tiles' frame, for a cell
// just beyond the board's `side`: a board that goes on under a covering window or past the
// picture's edge shows the near part of its next tiles there.
double nearPartAgreement(const CellThumb& cell, const FrameModel& model, Side side);

}  // namespace autoplayer

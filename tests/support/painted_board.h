// Boards of a tile-link game painted from nothing, for the board reader's tests, benchmark and
// fuzzer: any size and pitch (whole or fractional), flat tiles with gaps or raised tiles edge to
// edge, on plain, gradient, noisy or photo-like backgrounds, inside a window with a menu, text and
// another window around it.
#pragma once

#include <cstdint>
#include <vector>

#include "board/bitmap_image.h"
#include "board/tile_board.h"

namespace autoplayer::testing {

enum class TileStyle {
  kFlat,    // a plate with a thin border; background shows in the gaps between plates
  kRaised,  // plates edge to edge, a light edge left and top, a shadow right and bottom
};
enum class Background { kPlain, kGradient, kNoise, kPhoto };
enum class TileMark { kNone, kTinted, kInverted, kFramed };

// How the tile types look.
enum class TileFaces {
  kDistinct,  // every type its own symbol and colour; type 1 is a blank plate with a thin frame
  kClose,     // types 2n and 2n - 1 differ only by a small dot in one corner of the symbol
};

struct PaintedBoard {
  int columns = 8;
  int rows = 6;
  double pitchX = 40;
  double pitchY = 44;
  double left = 100;  // where cell (1, 1) starts in the picture
  double top = 120;
  TileStyle style = TileStyle::kRaised;
  int gap = 0;  // kFlat: background pixels between plates
  TileFaces faces = TileFaces::kDistinct;
  // Every tile drawn afresh into its own rounded cell (equal tiles differ in a few pixels), or one
  // picture per type copied to every cell (equal tiles are equal bytes).
  bool resampled = true;
  std::vector<int> types;  // row by row; 0 is an empty cell
  TilePoint marked{};      // a cell drawn with `mark` ({0, 0}: none)
  TileMark mark = TileMark::kNone;

  int typeAt(TilePoint p) const {
    return types[static_cast<std::size_t>((p.y - 1) * columns + (p.x - 1))];
  }
  // The centre of cell p's plate, in picture pixels.
  double plateCentreX(int column) const;
  double plateCentreY(int row) const;
};

struct PaintedScene {
  int width = 800;
  int height = 600;
  int depth = 24;
  Background background = Background::kPlain;
  bool windowDressing = true;  // a title bar, a menu bar with words, a status line
  bool otherWindow = false;    // a document window with lines of text at the right
  bool coveredBoard = false;   // a plain window over the right half of the first board
  std::vector<PaintedBoard> boards;
  std::uint32_t seed = 1;
};

void paintScene(BitmapImage& picture, const PaintedScene& scene);

// columns x rows types, each of `typeCount` types an even number of times, shuffled, with
// `empties` cells (an even number) emptied as pairs of one type each, away from the outer ring.
std::vector<int> pairedTypes(int columns, int rows, int typeCount, int empties, std::uint32_t seed);

}  // namespace autoplayer::testing

// Reading a board at a known layout: which cells hold tiles, and which tiles are equal, judged by
// their faces with a stated margin; and later looks at single cells judged against that read.
#pragma once

#include <array>
#include <vector>

#include "board/bitmap_image.h"
#include "board/board_layout.h"
#include "board/cell_evidence.h"
#include "board/face_signature.h"
#include "board/picture_planes.h"
#include "board/tile_board.h"

namespace autoplayer {

// Thresholds on faceDistance (face_signature.h), in full-contrast pixels. Equal tiles resampled at
// another phase measure 0 to about 1 (a thin line or a corner rounded one way in one cell and the
// other way in another); two different tiles differ at least by a small mark, a few pixels of
// strong contrast, counted once from each face. At most kSameFace two faces are one type; from
// kOtherFace they are two; a face that falls between, or near two types at once, cannot be told
// apart safely and is read as unreadable.
inline constexpr double kSameFace = 1.5;
inline constexpr double kOtherFace = 3.0;

// A face and where its cell's cut lies within a pixel: a game draws one tile the same way
// wherever it lies at the same phase, so two faces at one phase are one type only when they are
// copies, pixel for pixel.
struct PhasedFace {
  int phase = 0;
  Face face;
};

// Phases of a cell's cut within a pixel: sixteenths each way.
inline constexpr int kPhases = 16 * 16;

struct CellReading {
  enum class Kind { kEmpty, kTile, kUnreadable };
  Kind kind = Kind::kEmpty;
  int type = 0;  // 1.. for tiles, equal numbers = equal tiles; 0 otherwise
  bool operator==(const CellReading&) const = default;
};

class BoardReading {
 public:
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  // 1-based (column, row); a point off the board reads as empty.
  const CellReading& at(TilePoint p) const;
  // The closest pair of faces read as different types less the farthest face from the first face
  // of its own type (distances by faceDistance). Positive when every type stood apart from every
  // other; kUnlikeFaces when there was nothing to tell apart.
  double margin() const { return closestDifferent_ - farthestEqual_; }
  double closestDifferent() const { return closestDifferent_; }
  double farthestEqual() const { return farthestEqual_; }
  // Tile types read (equal tiles share one).
  int types() const { return static_cast<int>(types_.size()); }
  // Cells read as tiles, and cells that showed a tile that could not be typed.
  int tiles() const;
  int unreadable() const;
  // Tiles of the most frequent type.
  int largestType() const;

  // A later look at one cell (after clicks) judged against what this read learned: empty, one of
  // the known types, or unreadable.
  CellReading judge(const BitmapImage& picture, const BoardLayout& layout, TilePoint p) const;

 private:
  friend BoardReading readBoardAt(const BitmapImage& picture, const BoardLayout& layout);
  // The known type whose face matches, or unreadable; `phase` is where the face lies within a
  // pixel (phaseOf in face_reading.cpp).
  CellReading typeOf(const Face& face, int phase) const;

  int columns_ = 0;
  int rows_ = 0;
  std::vector<CellReading> cells_;  // row by row
  // Type n's faces at n - 1: its first face at each phase it was seen at.
  std::vector<std::vector<PhasedFace>> types_;
  FrameModel frame_;
  // Each phase's first phase that the game draws alike (copies of one picture were seen at both).
  std::array<int, kPhases> drawnAlike_{};
  double closestDifferent_ = kUnlikeFaces;
  double farthestEqual_ = 0;
};

BoardReading readBoardAt(const BitmapImage& picture, const BoardLayout& layout);

// Whether a layout is one the reader can cut: a sensible size and a face inside each cell.
bool readableLayout(const BoardLayout& layout);

// Cell p reduced for the tile evidence: one pitch each way, centred on its face. The planes must
// cover it.
CellThumb cellThumbAt(const PicturePlanes& planes, const BoardLayout& layout, TilePoint p);

// What cell p's frame shows, given its thumbnail: looked at again up to a pixel around before it
// is called empty, since a grid found to a fraction of a pixel may place a far cell's thumbnail a
// pixel off its tile, and a frame's sharp edges then fall into other blocks. The planes must
// cover the cell and a pixel more each way.
CellEvidence evidenceAt(const PicturePlanes& planes, const BoardLayout& layout, TilePoint p,
                        const CellThumb& thumb, const FrameModel& frame);

}  // namespace autoplayer

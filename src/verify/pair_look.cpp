// Each cell is one of four things, its own tile, empty, another tile, or something else (a mark,
// an animation), and the pair's verdict follows from the two.
#include "verify/pair_look.h"

namespace autoplayer {
namespace {

CellSeen classify(const TileImage& seen, const TileImage& tile, const TileImage& empty,
                  const std::function<bool(const TileImage&)>& isOtherTile) {
  if (seen == tile) return CellSeen::kOwnTile;
  if (!empty.empty() && seen == empty) return CellSeen::kEmpty;
  if (isOtherTile(seen)) return CellSeen::kOtherTile;
  return CellSeen::kChanged;
}

}  // namespace

PairLook judgePair(const PairPictures& seen, const TileImage& empty,
                   const std::function<bool(const TileImage&)>& isOtherTile) {
  return pairLookOf(classify(seen.first, seen.firstTile, empty, isOtherTile),
                    classify(seen.second, seen.secondTile, empty, isOtherTile));
}

PairLook pairLookOf(CellSeen a, CellSeen b) {
  if (a == CellSeen::kOtherTile || b == CellSeen::kOtherTile) return PairLook::kMoved;
  if (a == CellSeen::kEmpty && b == CellSeen::kEmpty) return PairLook::kGone;
  if (a == CellSeen::kOwnTile && b == CellSeen::kOwnTile) return PairLook::kUntouched;
  // One tile gone and the other still there, or changed: a picture caught while the game draws
  // the pair going (a capture can meet a redraw half done).
  if (a == CellSeen::kEmpty || b == CellSeen::kEmpty) return PairLook::kChanging;
  if (b == CellSeen::kOwnTile) return PairLook::kFirstMarked;
  if (a == CellSeen::kOwnTile) return PairLook::kSecondMarked;
  return PairLook::kChanging;
}

}  // namespace autoplayer

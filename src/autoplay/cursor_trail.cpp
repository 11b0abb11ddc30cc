// The places a run left the cursor, kept for as long as the system may still be catching up
// with them.
#include "autoplay/cursor_trail.h"

#include <algorithm>
#include <cstdlib>

namespace autoplayer {
namespace {

bool near(ScreenPoint a, ScreenPoint b) {
  return std::abs(a.x - b.x) <= CursorTrail::kSlackPx &&
         std::abs(a.y - b.y) <= CursorTrail::kSlackPx;
}

}  // namespace

void CursorTrail::startAt(std::optional<ScreenPoint> cursor, std::int64_t nowMs) {
  watched_ = true;
  places_.clear();
  if (cursor) places_.emplace_back(*cursor, nowMs);
}

void CursorTrail::leftAt(ScreenPoint point, std::int64_t nowMs) {
  if (!watched_) return;
  // Only the places that may still show are kept: a run of a thousand pairs keeps few.
  std::erase_if(places_, [&](const auto& place) { return nowMs - place.second > kLateMoveMs; });
  places_.emplace_back(point, nowMs);
}

bool CursorTrail::isWhereLeft(ScreenPoint point, std::int64_t nowMs) const {
  if (!watched_ || places_.empty()) return true;
  if (near(point, places_.back().first)) return true;
  return std::any_of(places_.begin(), places_.end(), [&](const auto& place) {
    return nowMs - place.second <= kLateMoveMs && near(point, place.first);
  });
}

}  // namespace autoplayer

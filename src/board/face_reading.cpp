// Grouping faces: each tile joins the first face of a type it matches, founds a new type when it
// matches none, and is unreadable when it is too near to call. Types seen once are unreadable too:
// tiles come in pairs, and a lone face is a marked tile or a partner of one.
#include "board/face_reading.h"

#include <algorithm>
#include <cmath>

#include "board/picture_planes.h"

namespace autoplayer {

namespace {

// Coarse signatures further apart than this (mean difference per channel and block) belong to
// different tiles without a doubt: a resampled twin moves its block means by a few levels.
constexpr double kCoarseGate = 16;
// The closest different pair is looked for among this many pairs of types, the closest by their
// coarse signatures.
constexpr std::size_t kMarginPairs = 48;
// Limits on what a layout may ask for: beyond them the read is empty rather than huge.
constexpr int kMostSide = 64;
constexpr double kMostPitch = 512;

struct CellArea {
  double left, top, width, height;
};

// The cell around a face: one pitch each way, centred on the face.
CellArea cellAround(const BoardLayout& layout, TilePoint p) {
  const double cx = layout.x.cutStart(p.x) + layout.x.cutSize / 2.0;
  const double cy = layout.y.cutStart(p.y) + layout.y.cutSize / 2.0;
  return {cx - layout.x.pitch / 2, cy - layout.y.pitch / 2, layout.x.pitch, layout.y.pitch};
}

PicturePlanes planesAround(const BitmapImage& picture, const BoardLayout& layout, TilePoint from,
                           TilePoint to) {
  const CellArea first = cellAround(layout, from);
  const CellArea last = cellAround(layout, to);
  const int left =
      static_cast<int>(std::floor(std::min(first.left, double(layout.x.cutStart(from.x))))) - 2;
  const int top =
      static_cast<int>(std::floor(std::min(first.top, double(layout.y.cutStart(from.y))))) - 2;
  const int right =
      static_cast<int>(std::ceil(
          std::max(last.left + last.width, double(layout.x.cutStart(to.x) + layout.x.cutSize)))) +
      2;
  const int bottom =
      static_cast<int>(std::ceil(
          std::max(last.top + last.height, double(layout.y.cutStart(to.y) + layout.y.cutSize)))) +
      2;
  return PicturePlanes(picture, left, top, right - left, bottom - top);
}

Face faceAt(const PicturePlanes& planes, const BoardLayout& layout, TilePoint p) {
  return cutFace(planes, layout.x.cutStart(p.x), layout.y.cutStart(p.y), layout.x.cutSize,
                 layout.y.cutSize);
}

// Faces whose tolerant distance leaves them between one type and another are judged again pixel
// by pixel: at most this share of their pixels differing, they are copies of one picture; at least
// the other share, they are not. Games that blit one picture per type draw equal tiles as exact
// copies, while their types may share all but a number or a scatter of pixels.
constexpr double kCopyShare = 0.01;
constexpr double kOtherPictureShare = 0.05;

// Differing pixels on faceDistance's scale, for the read's margin: the copy share maps to
// kSameFace and the other-picture share to kOtherFace, so that a pair told apart pixel by pixel
// stands as far from the equal pairs as the shares it was judged by.
double pixelDistance(const Face& a, const Face& b) {
  const double pixels = static_cast<double>(a.width) * a.height;
  const double share = differingPixels(a, b, a.width * a.height) / pixels;
  return std::max(0.0, kSameFace + (share - kCopyShare) * (kOtherFace - kSameFace) /
                                       (kOtherPictureShare - kCopyShare));
}

// Where a face belongs among the first faces of the types so far.
struct FaceMatch {
  enum Kind { kType, kNewType, kUndecided } kind = kNewType;
  std::size_t type = 0;
  double distance = kUnlikeFaces;  // faceDistance to that type
};

template <typename FirstFace>
FaceMatch matchFace(const Face& face, std::size_t types, FirstFace firstFace) {
  std::size_t best = 0;
  double bestDistance = kUnlikeFaces, secondDistance = kUnlikeFaces;
  std::vector<std::pair<std::size_t, double>> near;
  for (std::size_t t = 0; t < types; ++t) {
    if (coarseDistance(face, firstFace(t)) > kCoarseGate) continue;
    const double d = faceDistance(face, firstFace(t), kOtherFace);
    if (d < kOtherFace) near.push_back({t, d});
    if (d < bestDistance) {
      secondDistance = bestDistance;
      bestDistance = d;
      best = t;
    } else {
      secondDistance = std::min(secondDistance, d);
    }
  }
  if (bestDistance <= kSameFace && secondDistance >= kOtherFace)
    return {FaceMatch::kType, best, bestDistance};
  if (bestDistance >= kOtherFace) return {};
  const double pixels = static_cast<double>(face.width) * face.height;
  const int copyMost = static_cast<int>(kCopyShare * pixels);
  const int otherLeast = static_cast<int>(std::ceil(kOtherPictureShare * pixels));
  FaceMatch copyOf{FaceMatch::kUndecided};
  for (const auto& [t, d] : near) {
    const int differing = differingPixels(face, firstFace(t), otherLeast);
    if (differing >= otherLeast) continue;
    if (differing > copyMost || copyOf.kind == FaceMatch::kType) return {FaceMatch::kUndecided};
    copyOf = {FaceMatch::kType, t, pixelDistance(face, firstFace(t))};
  }
  return copyOf.kind == FaceMatch::kType ? copyOf : FaceMatch{};
}

struct Group {
  Face first;
  std::vector<std::size_t> members;  // cell indices
};

}  // namespace

CellThumb cellThumbAt(const PicturePlanes& planes, const BoardLayout& layout, TilePoint p) {
  const CellArea area = cellAround(layout, p);
  return thumbOf(planes, area.left, area.top, area.width, area.height);
}

CellEvidence evidenceAt(const PicturePlanes& planes, const BoardLayout& layout, TilePoint p,
                        const CellThumb& thumb, const FrameModel& frame) {
  const CellEvidence evidence = judgeFrame(thumb, frame);
  if (evidence != CellEvidence::kEmpty) return evidence;
  const CellArea area = cellAround(layout, p);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      const CellEvidence moved = judgeFrame(
          thumbOf(planes, area.left + dx, area.top + dy, area.width, area.height), frame);
      if (moved != CellEvidence::kEmpty) return moved;
    }
  return CellEvidence::kEmpty;
}

bool readableLayout(const BoardLayout& layout) {
  const auto axisOk = [](const LayoutAxis& a, int cells) {
    return cells >= 1 && cells <= kMostSide && a.cutSize >= 3 && a.pitch >= 1 &&
           a.pitch <= kMostPitch && a.cutSize <= a.pitch && std::isfinite(a.firstCut) &&
           std::abs(a.firstCut) < 1e6;
  };
  return axisOk(layout.x, layout.columns) && axisOk(layout.y, layout.rows);
}

const CellReading& BoardReading::at(TilePoint p) const {
  static const CellReading kOffBoard{};
  if (p.x < 1 || p.y < 1 || p.x > columns_ || p.y > rows_) return kOffBoard;
  return cells_[static_cast<std::size_t>((p.y - 1) * columns_ + (p.x - 1))];
}

int BoardReading::tiles() const {
  return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), [](const CellReading& c) {
    return c.kind == CellReading::Kind::kTile;
  }));
}

int BoardReading::unreadable() const {
  return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), [](const CellReading& c) {
    return c.kind == CellReading::Kind::kUnreadable;
  }));
}

int BoardReading::largestType() const {
  std::vector<int> counts(types_.size() + 1, 0);
  for (const CellReading& c : cells_)
    if (c.kind == CellReading::Kind::kTile) ++counts[static_cast<std::size_t>(c.type)];
  return *std::max_element(counts.begin(), counts.end());
}

CellReading BoardReading::typeOf(const Face& face) const {
  const FaceMatch match =
      matchFace(face, types_.size(), [&](std::size_t t) -> const Face& { return types_[t]; });
  if (match.kind == FaceMatch::kType)
    return {CellReading::Kind::kTile, static_cast<int>(match.type) + 1};
  return {CellReading::Kind::kUnreadable, 0};
}

CellReading BoardReading::judge(const BitmapImage& picture, const BoardLayout& layout,
                                TilePoint p) const {
  if (!readableLayout(layout) || !layout.contains(p)) return {};
  const PicturePlanes planes = planesAround(picture, layout, p, p);
  const CellEvidence evidence =
      evidenceAt(planes, layout, p, cellThumbAt(planes, layout, p), frame_);
  if (evidence == CellEvidence::kEmpty) return {};
  return typeOf(faceAt(planes, layout, p));
}

BoardReading readBoardAt(const BitmapImage& picture, const BoardLayout& layout) {
  BoardReading read;
  if (!readableLayout(layout)) return read;
  read.columns_ = layout.columns;
  read.rows_ = layout.rows;
  const auto cells = static_cast<std::size_t>(layout.cells());
  read.cells_.assign(cells, CellReading{});
  const PicturePlanes planes = planesAround(picture, layout, {1, 1}, {layout.columns, layout.rows});
  const auto pointOf = [&](std::size_t i) {
    return TilePoint{static_cast<int>(i) % layout.columns + 1,
                     static_cast<int>(i) / layout.columns + 1};
  };
  std::vector<CellThumb> thumbs;
  thumbs.reserve(cells);
  for (std::size_t i = 0; i < cells; ++i) thumbs.push_back(cellThumbAt(planes, layout, pointOf(i)));
  read.frame_ = learnFrame(thumbs);

  std::vector<CellEvidence> evidence(cells);
  std::vector<Face> faces(cells);
  for (std::size_t i = 0; i < cells; ++i) {
    evidence[i] = evidenceAt(planes, layout, pointOf(i), thumbs[i], read.frame_);
    if (evidence[i] != CellEvidence::kEmpty) faces[i] = faceAt(planes, layout, pointOf(i));
  }

  std::vector<Group> groups;
  for (std::size_t i = 0; i < cells; ++i) {
    if (evidence[i] != CellEvidence::kTile) continue;
    const FaceMatch match = matchFace(
        faces[i], groups.size(), [&](std::size_t g) -> const Face& { return groups[g].first; });
    if (match.kind == FaceMatch::kType) {
      groups[match.type].members.push_back(i);
      read.farthestEqual_ = std::max(read.farthestEqual_, match.distance);
    } else if (match.kind == FaceMatch::kNewType) {
      groups.push_back(Group{faces[i], {i}});
    } else {
      read.cells_[i].kind = CellReading::Kind::kUnreadable;
    }
  }
  // The closest pair of types, each first face against the others, among the pairs closest by
  // their coarse signatures (the running best bounds the count, so far pairs stop early). Types
  // nearer than kOtherFace were told apart pixel by pixel, and stand that far apart.
  std::vector<std::pair<double, std::pair<std::size_t, std::size_t>>> pairs;
  for (std::size_t a = 0; a < groups.size(); ++a)
    for (std::size_t b = a + 1; b < groups.size(); ++b)
      pairs.push_back({coarseDistance(groups[a].first, groups[b].first), {a, b}});
  const std::size_t looked = std::min(pairs.size(), kMarginPairs);
  std::partial_sort(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(looked),
                    pairs.end());
  for (std::size_t i = 0; i < looked; ++i) {
    const auto [a, b] = pairs[i].second;
    double apart = faceDistance(groups[a].first, groups[b].first, read.closestDifferent_);
    if (apart < kOtherFace)
      apart = std::max(apart, pixelDistance(groups[a].first, groups[b].first));
    read.closestDifferent_ = std::min(read.closestDifferent_, apart);
  }

  for (Group& group : groups) {
    if (group.members.size() < 2) {
      read.cells_[group.members.front()].kind = CellReading::Kind::kUnreadable;
      continue;
    }
    read.types_.push_back(std::move(group.first));
    for (std::size_t i : group.members)
      read.cells_[i] = CellReading{CellReading::Kind::kTile, read.types()};
  }
  // A marked tile is one of the known types when its face still matches one, and never a new one.
  for (std::size_t i = 0; i < cells; ++i)
    if (evidence[i] == CellEvidence::kMarkedTile) read.cells_[i] = read.typeOf(faces[i]);
  return read;
}

}  // namespace autoplayer

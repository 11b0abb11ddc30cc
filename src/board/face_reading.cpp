// Grouping faces: first the exact copies, then copies that are one type drawn at another phase
// of the pixel grid join by the tolerant measure; a face too near to call is unreadable. Types
// seen once are unreadable too: tiles come in pairs, and a lone face is a marked tile or a
// partner of one.
#include "board/face_reading.h"

#include <algorithm>
#include <cmath>
#include <map>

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
// A face whose light spreads less than this (standard deviation, 0..255) is one flat colour.
constexpr double kLeastPictureSpread = 6;
constexpr double kOtherPictureShare = 0.05;

// Differing pixels on faceDistance's scale, for the read's margin: the copy share maps to
// kSameFace and the other-picture share to kOtherFace, so that a pair told apart pixel by pixel
// stands as far from the equal pairs as the shares it was judged by.
int copyMost(const Face& face) {
  return static_cast<int>(kCopyShare * face.width * face.height);
}
int otherPictureLeast(const Face& face) {
  return static_cast<int>(std::ceil(kOtherPictureShare * face.width * face.height));
}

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
  std::vector<std::size_t> near;
  for (std::size_t t = 0; t < types; ++t) {
    if (coarseDistance(face, firstFace(t)) > kCoarseGate) continue;
    const double d = faceDistance(face, firstFace(t), kOtherFace);
    if (d < kOtherFace) near.push_back(t);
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
  // Between: a copy of exactly one of the near types is that type, as a game that blits one
  // picture per type draws it.
  FaceMatch copyOf{FaceMatch::kUndecided};
  for (const std::size_t t : near) {
    const int differing = differingPixels(face, firstFace(t), otherPictureLeast(face));
    if (differing >= otherPictureLeast(face)) continue;
    if (differing > copyMost(face) || copyOf.kind == FaceMatch::kType)
      return {FaceMatch::kUndecided};
    copyOf = {FaceMatch::kType, t, pixelDistance(face, firstFace(t))};
  }
  return copyOf.kind == FaceMatch::kType ? copyOf : FaceMatch{};
}

// Whether a face shows more than one flat colour: its light spreads as a picture's does.
bool pictured(const Face& face) {
  double n = 0, sum = 0, squares = 0;
  for (std::size_t i = 0; i + 2 < face.raw.size(); i += 3) {
    const double light = (face.raw[i] + 2.0 * face.raw[i + 1] + face.raw[i + 2]) / 4;
    ++n;
    sum += light;
    squares += light * light;
  }
  return n > 0 && squares / n - (sum / n) * (sum / n) >= kLeastPictureSpread * kLeastPictureSpread;
}

bool areCopies(const Face& a, const Face& b) {
  return coarseDistance(a, b) <= kCoarseGate &&
         differingPixels(a, b, copyMost(a) + 1) <= copyMost(a);
}

bool seenAt(const std::vector<PhasedFace>& looks, int phase) {
  return std::any_of(looks.begin(), looks.end(),
                     [&](const PhasedFace& f) { return f.phase == phase; });
}

// Where a face seen at `phases` belongs among types known by their looks at each phase: a copy of
// a type's look at one of those phases is that type; a type seen there without a copy is another
// type, however near the tolerant measure puts it (two types that differ in their number or a
// scatter of grain); the types never seen there are judged by the tolerant measure, which
// forgives resampling.
FaceMatch matchPhased(const Face& face, const std::vector<PhasedFace>& phases,
                      const std::vector<std::vector<PhasedFace>>& types) {
  std::vector<std::size_t> unseen;
  for (std::size_t t = 0; t < types.size(); ++t) {
    bool seen = false;
    for (const PhasedFace& look : types[t]) {
      if (!seenAt(phases, look.phase)) continue;
      seen = true;
      if (areCopies(face, look.face)) return {FaceMatch::kType, t, pixelDistance(face, look.face)};
    }
    if (!seen) unseen.push_back(t);
  }
  FaceMatch match = matchFace(face, unseen.size(), [&](std::size_t k) -> const Face& {
    return types[unseen[k]].front().face;
  });
  if (match.kind == FaceMatch::kType) match.type = unseen[match.type];
  return match;
}

// Copies of this many pictures show that two phases are drawn alike.
constexpr int kCopiesJoiningPhases = 2;

struct Group {
  std::vector<PhasedFace> looks;     // one per phase
  std::vector<std::size_t> members;  // cell indices
};

void addLooks(Group& group, const std::vector<PhasedFace>& looks) {
  for (const PhasedFace& look : looks)
    if (!seenAt(group.looks, look.phase)) group.looks.push_back(look);
}

// Where cell p's cut starts within a pixel, each way, in sixteenths.
int phaseOf(const BoardLayout& layout, TilePoint p) {
  const auto frac = [](const LayoutAxis& axis, int i) {
    const double at = axis.firstCut + (i - 1) * axis.pitch;
    return static_cast<int>(std::lround((at - std::floor(at)) * 16)) % 16;
  };
  return frac(layout.x, p.x) * 16 + frac(layout.y, p.y);
}

}  // namespace

CellThumb cellThumbAt(const PicturePlanes& planes, const BoardLayout& layout, TilePoint p) {
  const CellArea area = cellAround(layout, p);
  return thumbOf(planes, area.left, area.top, area.width, area.height);
}

CellEvidence evidenceAt(const PicturePlanes& planes, const BoardLayout& layout, TilePoint p,
                        const CellThumb& thumb, const FrameModel& frame) {
  const CellEvidence evidence = judgeFrame(thumb, frame);
  // A cell without structure has none a pixel away either.
  if (evidence != CellEvidence::kEmpty || !structured(thumb)) return evidence;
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

CellReading BoardReading::typeOf(const Face& face, int phase) const {
  const FaceMatch match =
      matchPhased(face, {PhasedFace{drawnAlike_[static_cast<std::size_t>(phase)], face}}, types_);
  if (match.kind == FaceMatch::kType)
    return {CellReading::Kind::kTile, static_cast<int>(match.type) + 1};
  return {CellReading::Kind::kUnreadable, 0};
}

CellReading BoardReading::judge(const BitmapImage& picture, const BoardLayout& layout,
                                TilePoint p) const {
  if (!readableLayout(layout) || !layout.contains(p)) return {};
  const PicturePlanes planes = planesAround(picture, layout, p, p);
  const CellThumb thumb = cellThumbAt(planes, layout, p);
  const CellEvidence evidence = evidenceAt(planes, layout, p, thumb, frame_);
  const Face face = faceAt(planes, layout, p);
  const CellReading typed = typeOf(face, phaseOf(layout, p));
  // As the read: a face that is one of the types is a tile whatever its frame shows, and without
  // a frame to go by a cell with a pictured face is read for a tile.
  if (evidence == CellEvidence::kEmpty && typed.kind != CellReading::Kind::kTile &&
      (frame_.framed || !structured(thumb) || !pictured(face)))
    return {};
  return typed;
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
    if (evidence[i] != CellEvidence::kEmpty) {
      faces[i] = faceAt(planes, layout, pointOf(i));
    } else if (!read.frame_.framed && structured(thumbs[i])) {
      // Without a frame to go by, a cell whose face has a picture is read for a tile: one with a
      // twin is typed, one without stays unreadable. An empty cell on a plain or gradient
      // background has no structure; one beside raised tiles has their shadows round a bare face.
      Face face = faceAt(planes, layout, pointOf(i));
      if (pictured(face)) {
        evidence[i] = CellEvidence::kTile;
        faces[i] = std::move(face);
      }
    }
  }
  std::vector<std::size_t> tiles;
  for (std::size_t i = 0; i < cells; ++i)
    if (evidence[i] == CellEvidence::kTile) tiles.push_back(i);
  // Copies first: the faces each type shows at each phase. Then the copies that are one type
  // drawn at other phases join, by the tolerant measure.
  std::vector<Group> copies;
  for (const std::size_t i : tiles) {
    const auto copyOf = std::find_if(copies.begin(), copies.end(), [&](const Group& g) {
      return areCopies(faces[i], g.looks.front().face);
    });
    if (copyOf == copies.end()) {
      copies.push_back(Group{{PhasedFace{phaseOf(layout, pointOf(i)), faces[i]}}, {i}});
    } else {
      copyOf->members.push_back(i);
      read.farthestEqual_ =
          std::max(read.farthestEqual_, pixelDistance(faces[i], copyOf->looks.front().face));
      addLooks(*copyOf, {PhasedFace{phaseOf(layout, pointOf(i)), faces[i]}});
    }
  }
  // Phases at which one picture was copied are drawn alike (a game that blits draws every phase
  // alike); only between phases drawn differently does the tolerant measure decide. Each axis on
  // its own: a column's phase shapes a tile's width, a row's its height. Two copies of different
  // pictures must join a pair of phases: one type's picture may come out the same at two phases
  // drawn differently (a plain face) where the others do not.
  std::array<int, 16> rootX{}, rootY{};
  for (int p = 0; p < 16; ++p)
    rootX[static_cast<std::size_t>(p)] = rootY[static_cast<std::size_t>(p)] = p;
  const auto root = [](std::array<int, 16>& roots, int p) {
    while (roots[static_cast<std::size_t>(p)] != p) p = roots[static_cast<std::size_t>(p)];
    return p;
  };
  std::map<std::pair<int, int>, int> joinedX, joinedY;
  for (const Group& copy : copies)
    for (const PhasedFace& look : copy.looks) {
      const int first = copy.looks.front().phase;
      if (look.phase / 16 != first / 16) ++joinedX[std::minmax(first / 16, look.phase / 16)];
      if (look.phase % 16 != first % 16) ++joinedY[std::minmax(first % 16, look.phase % 16)];
    }
  for (auto [joined, roots] : {std::pair{&joinedX, &rootX}, std::pair{&joinedY, &rootY}})
    for (const auto& [phases, count] : *joined)
      if (count >= kCopiesJoiningPhases)
        (*roots)[static_cast<std::size_t>(root(*roots, phases.second))] =
            root(*roots, phases.first);
  for (int p = 0; p < kPhases; ++p)
    read.drawnAlike_[static_cast<std::size_t>(p)] = root(rootX, p / 16) * 16 + root(rootY, p % 16);
  for (Group& copy : copies) {
    std::vector<PhasedFace> alike;
    for (PhasedFace& look : copy.looks) {
      look.phase = read.drawnAlike_[static_cast<std::size_t>(look.phase)];
      if (!seenAt(alike, look.phase)) alike.push_back(std::move(look));
    }
    copy.looks = std::move(alike);
  }
  std::vector<Group> groups;
  std::vector<std::vector<PhasedFace>> looks;  // each group's, for matchPhased
  for (Group& copy : copies) {
    const FaceMatch match = matchPhased(copy.looks.front().face, copy.looks, looks);
    if (match.kind == FaceMatch::kType) {
      Group& group = groups[match.type];
      group.members.insert(group.members.end(), copy.members.begin(), copy.members.end());
      addLooks(group, copy.looks);
      looks[match.type] = group.looks;
      read.farthestEqual_ = std::max(read.farthestEqual_, match.distance);
    } else if (match.kind == FaceMatch::kNewType) {
      looks.push_back(copy.looks);
      groups.push_back(std::move(copy));
    } else {
      for (const std::size_t i : copy.members) read.cells_[i].kind = CellReading::Kind::kUnreadable;
    }
  }
  // The closest pair of types, each first face against the others, among the pairs closest by
  // their coarse signatures (the running best bounds the count, so far pairs stop early). Types
  // nearer than kOtherFace were told apart pixel by pixel, and stand that far apart.
  std::vector<std::pair<double, std::pair<std::size_t, std::size_t>>> pairs;
  for (std::size_t a = 0; a < groups.size(); ++a)
    for (std::size_t b = a + 1; b < groups.size(); ++b)
      pairs.push_back(
          {coarseDistance(groups[a].looks.front().face, groups[b].looks.front().face), {a, b}});
  const std::size_t looked = std::min(pairs.size(), kMarginPairs);
  std::partial_sort(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(looked),
                    pairs.end());
  for (std::size_t i = 0; i < looked; ++i) {
    const auto [a, b] = pairs[i].second;
    const Face& first = groups[a].looks.front().face;
    const Face& second = groups[b].looks.front().face;
    double apart = faceDistance(first, second, read.closestDifferent_);
    if (apart < kOtherFace) apart = std::max(apart, pixelDistance(first, second));
    read.closestDifferent_ = std::min(read.closestDifferent_, apart);
  }

  for (Group& group : groups) {
    if (group.members.size() < 2) {
      read.cells_[group.members.front()].kind = CellReading::Kind::kUnreadable;
      continue;
    }
    read.types_.push_back(std::move(group.looks));
    for (std::size_t i : group.members)
      read.cells_[i] = CellReading{CellReading::Kind::kTile, read.types()};
  }
  // A marked tile is one of the known types when its face still matches one, and never a new one.
  for (std::size_t i = 0; i < cells; ++i)
    if (evidence[i] == CellEvidence::kMarkedTile)
      read.cells_[i] = read.typeOf(faces[i], phaseOf(layout, pointOf(i)));
  // A cell whose frame did not pass for a tile's (a background that shows through the gaps
  // differently at the board's edge) is still a tile when its face is one of the types: an empty
  // cell's background does not copy a tile's face.
  for (std::size_t i = 0; i < cells; ++i)
    if (evidence[i] == CellEvidence::kEmpty) {
      const CellReading typed =
          read.typeOf(faceAt(planes, layout, pointOf(i)), phaseOf(layout, pointOf(i)));
      if (typed.kind == CellReading::Kind::kTile) read.cells_[i] = typed;
    }
  return read;
}

}  // namespace autoplayer

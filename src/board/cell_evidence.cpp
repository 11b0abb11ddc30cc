// Frames compared block by block: in colour for plain tiles, by the correlation of their light
// and dark for tiles whose colours a mark has changed.
#include "board/cell_evidence.h"

#include <algorithm>
#include <cmath>

namespace autoplayer {

namespace {

// Two blocks agree when their colours differ by at most this much (summed over the channels):
// resampling and a neighbour's shadow move a block's mean by less; a background that happens to
// lie there differs by more.
constexpr int kBlockAgreement = 60;
// A cell is a tile when this share of its frame agrees with the tiles' frame: the rest may show
// a gap's background or a neighbour's shadow.
constexpr double kTileAgreement = 0.6;
// A frame with structure varies this much in light across its blocks (edges, shadows, a border);
// an empty cell on a plain or gradient background does not.
constexpr double kMinFrameSpread = 6;
// A marked tile's frame follows the tiles' light and dark this closely (or exactly inverted).
constexpr double kMarkedCorrelation = 0.95;
// Reference frames are looked for among this many cells at most, each counted against this many.
constexpr std::size_t kMostReferenceCandidates = 24;
constexpr std::size_t kMostCountedVoters = 256;
// Blocks of the frame that must be visible to judge a cell.
constexpr int kFewestSeenBlocks = 24;
// A frame block is one the tiles share when the cells agree with the reference there at least
// this share as often as at the block they agree on most (some voters are not tiles).
constexpr double kSharedBlockShare = 0.75;
constexpr int kFewestSharedPerSide = 6;
// ... and where the cells that do not vote agree at most this share as often as the voters.
constexpr double kOthersShare = 0.5;

// The frame is the cell without its middle 8 x 8 blocks (the face, which differs by type). Its
// outer ring holds a flat tile's edge and gap, a raised tile's edge and a neighbour's shadow.
constexpr bool inFrame(int bx, int by) {
  return bx < 4 || by < 4 || bx >= kThumbSide - 4 || by >= kThumbSide - 4;
}

// Four times a block's light (green counting twice), in whole numbers.
int light4(const CellThumb& t, std::size_t i) {
  return t.colour[i * 3] + 2 * t.colour[i * 3 + 1] + t.colour[i * 3 + 2];
}

// The frame's blocks as indices, listed once: the agreement of two frames is the reader's most
// repeated step.
constexpr int kFrameBlockCount = kThumbSide * kThumbSide - 8 * 8;
constexpr std::array<std::uint8_t, kFrameBlockCount> kFrameBlocks = [] {
  std::array<std::uint8_t, kFrameBlockCount> blocks{};
  std::size_t n = 0;
  for (int by = 0; by < kThumbSide; ++by)
    for (int bx = 0; bx < kThumbSide; ++bx)
      if (inFrame(bx, by)) blocks[n++] = static_cast<std::uint8_t>(by * kThumbSide + bx);
  return blocks;
}();

template <typename Chosen>
double agreement(const CellThumb& cell, const CellThumb& reference, Chosen chosen) {
  int seen = 0, agreeing = 0;
  for (const std::uint8_t i : kFrameBlocks) {
    if (!cell.seen[i] || !chosen(i % kThumbSide, i / kThumbSide)) continue;
    ++seen;
    const std::size_t at = std::size_t{i} * 3;
    const int d = std::abs(cell.colour[at] - reference.colour[at]) +
                  std::abs(cell.colour[at + 1] - reference.colour[at + 1]) +
                  std::abs(cell.colour[at + 2] - reference.colour[at + 2]);
    agreeing += d <= kBlockAgreement;
  }
  return seen >= kFewestSeenBlocks / 2 ? double(agreeing) / seen : 0;
}

// A frame's blocks laid out channel by channel, unseen blocks marked: the agreement of two frames
// is then one pass over plain arrays, which the compiler turns into vector instructions.
struct FrameChannels {
  std::array<std::uint8_t, kFrameBlockCount> red, green, blue, seen;
  int seenCount = 0;
};

FrameChannels frameChannelsOf(const CellThumb& cell) {
  FrameChannels f;
  for (std::size_t k = 0; k < kFrameBlocks.size(); ++k) {
    const std::size_t i = kFrameBlocks[k];
    f.red[k] = cell.colour[i * 3];
    f.green[k] = cell.colour[i * 3 + 1];
    f.blue[k] = cell.colour[i * 3 + 2];
    f.seen[k] = cell.seen[i];
    f.seenCount += cell.seen[i];
  }
  return f;
}

// Whether the cell agrees with the reference in at least kTileAgreement of the frame blocks it
// shows (none when it shows too few to judge).
bool agreesWith(const FrameChannels& cell, const FrameChannels& reference) {
  if (cell.seenCount < kFewestSeenBlocks / 2) return false;
  int agreeing = 0;
  for (std::size_t k = 0; k < kFrameBlocks.size(); ++k) {
    const int d = std::abs(cell.red[k] - reference.red[k]) +
                  std::abs(cell.green[k] - reference.green[k]) +
                  std::abs(cell.blue[k] - reference.blue[k]);
    agreeing += (d <= kBlockAgreement) & cell.seen[k];
  }
  return double(agreeing) / cell.seenCount >= kTileAgreement;
}

struct LightStats {
  double spread = 0;
  double correlation = 0;
};

// The spread of the cell's frame light, and its correlation with the reference's.
LightStats lightStats(const CellThumb& cell, const CellThumb& reference) {
  // Four times each light in whole numbers, summed exactly; the sums scaled back are the very
  // values that adding up the lights one by one in doubles gives.
  int seen = 0, sumA = 0, sumB = 0, sumAA = 0, sumBB = 0, sumAB = 0;
  for (const std::uint8_t i : kFrameBlocks) {
    const int a = light4(cell, i) * cell.seen[i], b = light4(reference, i) * cell.seen[i];
    seen += cell.seen[i];
    sumA += a;
    sumB += b;
    sumAA += a * a;
    sumBB += b * b;
    sumAB += a * b;
  }
  const double n = seen, sa = sumA / 4.0, sb = sumB / 4.0, saa = sumAA / 16.0, sbb = sumBB / 16.0,
               sab = sumAB / 16.0;
  if (n < kFewestSeenBlocks) return {};
  const double va = saa / n - (sa / n) * (sa / n);
  const double vb = sbb / n - (sb / n) * (sb / n);
  const double cov = sab / n - (sa / n) * (sb / n);
  LightStats stats;
  stats.spread = std::sqrt(std::max(va, 0.0));
  if (va > 1e-6 && vb > 1e-6) stats.correlation = cov / std::sqrt(va * vb);
  return stats;
}

int seenFrameBlocks(const CellThumb& cell) {
  int seen = 0;
  for (const std::uint8_t i : kFrameBlocks) seen += cell.seen[i];
  return seen;
}

// The widest cell whose blocks are summed by their pixel columns (a few pixels more than the
// largest pitch a layout may have).
constexpr int kMostColumnSpan = 520;

// Block sums of the pixels the planes hold, for a cell partly outside them (or one too wide to be
// summed by its columns).
void sumVisible(const PicturePlanes& planes, const std::array<int, kThumbSide + 1>& xs,
                const std::array<int, kThumbSide + 1>& ys,
                std::array<int, kThumbSide * kThumbSide * 3>& sums,
                std::array<int, kThumbSide * kThumbSide>& counts) {
  for (int by = 0; by < kThumbSide; ++by)
    for (int y = ys[static_cast<std::size_t>(by)]; y < ys[static_cast<std::size_t>(by + 1)]; ++y) {
      if (!planes.visible(xs[0], y) && !planes.visible(xs[kThumbSide] - 1, y) &&
          !planes.visible((xs[0] + xs[kThumbSide]) / 2, y))
        continue;
      for (int bx = 0; bx < kThumbSide; ++bx) {
        const auto i = static_cast<std::size_t>(by * kThumbSide + bx);
        for (int x = xs[static_cast<std::size_t>(bx)]; x < xs[static_cast<std::size_t>(bx + 1)];
             ++x) {
          if (!planes.visible(x, y)) continue;
          const std::uint8_t* p = planes.rgb(x, y);
          sums[i * 3] += p[0];
          sums[i * 3 + 1] += p[1];
          sums[i * 3 + 2] += p[2];
          ++counts[i];
        }
      }
    }
}

}  // namespace

bool structured(const CellThumb& cell) {
  // In whole numbers as lightStats.
  int seen = 0, sum4 = 0, squares16 = 0;
  for (std::size_t i = 0; i < cell.seen.size(); ++i) {
    const int light = light4(cell, i) * cell.seen[i];
    seen += cell.seen[i];
    sum4 += light;
    squares16 += light * light;
  }
  const double n = seen, sum = sum4 / 4.0, squares = squares16 / 16.0;
  return n > 0 && squares / n - (sum / n) * (sum / n) >= kMinFrameSpread * kMinFrameSpread;
}

CellThumb thumbOf(const PicturePlanes& planes, double left, double top, double width,
                  double height) {
  CellThumb thumb;
  const auto edge = [](double start, double length, int i) {
    return static_cast<int>(std::floor(start + length * i / kThumbSide));
  };
  std::array<int, kThumbSide + 1> xs{}, ys{};
  for (int i = 0; i <= kThumbSide; ++i) {
    xs[static_cast<std::size_t>(i)] = edge(left, width, i);
    ys[static_cast<std::size_t>(i)] = edge(top, height, i);
  }
  for (int i = 1; i <= kThumbSide; ++i) {  // every block at least a pixel
    xs[static_cast<std::size_t>(i)] =
        std::max(xs[static_cast<std::size_t>(i)], xs[static_cast<std::size_t>(i - 1)] + 1);
    ys[static_cast<std::size_t>(i)] =
        std::max(ys[static_cast<std::size_t>(i)], ys[static_cast<std::size_t>(i - 1)] + 1);
  }
  std::array<int, kThumbSide * kThumbSide * 3> sums{};
  std::array<int, kThumbSide * kThumbSide> counts{};
  // Wholly inside, as nearly every cell is: no pixel needs its own check.
  const bool inside =
      planes.visible(xs[0], ys[0]) && planes.visible(xs[kThumbSide] - 1, ys[kThumbSide] - 1);
  const int span = xs[kThumbSide] - xs[0];
  if (inside && span <= kMostColumnSpan) {
    // Each block row's pixel columns summed first, in one pass along its rows that the compiler
    // turns into vector instructions; the blocks then add up a few columns each.
    std::array<int, kMostColumnSpan * 3> columns;
    const auto values = static_cast<std::size_t>(span) * 3;
    for (std::size_t by = 0; by < kThumbSide; ++by) {
      std::fill_n(columns.begin(), values, 0);
      for (int y = ys[by]; y < ys[by + 1]; ++y) {
        const std::uint8_t* row = planes.rgb(xs[0], y);
        for (std::size_t k = 0; k < values; ++k) columns[k] += row[k];
      }
      for (std::size_t bx = 0; bx < kThumbSide; ++bx) {
        const std::size_t i = by * kThumbSide + bx;
        const auto x0 = static_cast<std::size_t>(xs[bx] - xs[0]);
        const auto x1 = static_cast<std::size_t>(xs[bx + 1] - xs[0]);
        for (std::size_t x = x0; x < x1; ++x)
          for (std::size_t c = 0; c < 3; ++c) sums[i * 3 + c] += columns[x * 3 + c];
        counts[i] = static_cast<int>(x1 - x0) * (ys[by + 1] - ys[by]);
      }
    }
  } else {
    sumVisible(planes, xs, ys, sums, counts);
  }
  // The rounded mean, (sum + count / 2) / count, by a product with the count's reciprocal corrected
  // to the exact quotient: three divisions per block were a good part of a thumbnail's cost.
  const auto mean = [](int sum, int count, double reciprocal) {
    const int n = sum + count / 2;
    int q = static_cast<int>(n * reciprocal);
    while (q > 0 && q * count > n) --q;
    while ((q + 1) * count <= n) ++q;
    return q;
  };
  for (int by = 0; by < kThumbSide; ++by)
    for (int bx = 0; bx < kThumbSide; ++bx) {
      const auto i = static_cast<std::size_t>(by * kThumbSide + bx);
      const int area = (xs[static_cast<std::size_t>(bx + 1)] - xs[static_cast<std::size_t>(bx)]) *
                       (ys[static_cast<std::size_t>(by + 1)] - ys[static_cast<std::size_t>(by)]);
      // A block partly outside counts only when most of it is seen.
      thumb.seen[i] = counts[i] * 2 > area;
      if (counts[i] == 0) continue;
      const double reciprocal = 1.0 / counts[i];
      for (std::size_t c = 0; c < 3; ++c)
        thumb.colour[i * 3 + c] =
            static_cast<std::uint8_t>(mean(sums[i * 3 + c], counts[i], reciprocal));
    }
  return thumb;
}

FrameModel learnFrame(const std::vector<CellThumb>& cells,
                      const std::vector<std::uint8_t>& mayVote) {
  CellThumb whole;
  whole.seen.fill(1);
  const int fullFrame = seenFrameBlocks(whole);
  // Only cells with some structure vote: empty cells on a plain or gradient background agree
  // with each other and with any frame that is mostly background.
  std::vector<std::size_t> voters;
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (structured(cells[i]) && (mayVote.empty() || mayVote[i])) voters.push_back(i);
  // Candidates spread evenly over the voters, so that every part of the board has its say.
  const std::size_t step = std::max<std::size_t>(1, voters.size() / kMostReferenceCandidates);
  // Each candidate is counted against an even sample of the voters: a grid over a whole screen
  // has thousands of cells, and a sample ranks the candidates as well.
  const std::size_t countStep = std::max<std::size_t>(1, voters.size() / kMostCountedVoters);
  FrameModel model;
  int bestCount = 0;
  std::vector<FrameChannels> counted;
  for (std::size_t k = 0; k < voters.size(); k += countStep)
    counted.push_back(frameChannelsOf(cells[voters[k]]));
  std::vector<std::size_t> agreeingVoters;
  for (std::size_t c = 0; c < voters.size(); c += step) {
    const CellThumb& candidate = cells[voters[c]];
    if (seenFrameBlocks(candidate) != fullFrame) continue;
    const FrameChannels reference = frameChannelsOf(candidate);
    agreeingVoters.clear();
    for (std::size_t k = 0, n = 0; k < voters.size(); k += countStep, ++n)
      if (agreesWith(counted[n], reference)) agreeingVoters.push_back(voters[k]);
    const int count = static_cast<int>(agreeingVoters.size());
    // Only a candidate that would be the best needs its mean looked at.
    if (count <= bestCount) continue;
    // Tiles share their frame's structure, so it survives in their mean; cells of a texture or
    // a photograph may agree block by block, but their mean flattens out.
    std::array<int, kThumbSide * kThumbSide * 3> sum{};
    for (const std::size_t v : agreeingVoters)
      for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += cells[v].colour[i];
    CellThumb mean;
    for (std::size_t i = 0; i < sum.size(); ++i)
      mean.colour[i] = static_cast<std::uint8_t>(sum[i] / std::max(count, 1));
    mean.seen.fill(1);
    if (lightStats(mean, mean).spread < kMinFrameSpread) continue;
    bestCount = count;
    model.reference = candidate;
  }
  model.found = bestCount >= 2;  // the candidate itself and at least one other
  // The blocks the tiles share: where the voters agree with the reference nearly as often as
  // anywhere, and the other cells mostly do not. A background seen through the gaps agrees only
  // near the reference's own place when it is a gradient or a photograph, and agrees as well in
  // the cells without tiles when it is plain: neither tells a tile.
  std::vector<std::uint8_t> votes(cells.size(), 0);
  for (std::size_t v : voters) votes[v] = 1;
  std::array<int, kThumbSide * kThumbSide> agreeing{}, othersAgreeing{};
  std::size_t others = 0;
  for (std::size_t c = 0; c < cells.size(); ++c) {
    others += !votes[c];
    for (const std::uint8_t i : kFrameBlocks) {
      const std::size_t at = std::size_t{i} * 3;
      const CellThumb& cell = cells[c];
      const CellThumb& ref = model.reference;
      const bool agrees =
          cell.seen[i] && std::abs(cell.colour[at] - ref.colour[at]) +
                                  std::abs(cell.colour[at + 1] - ref.colour[at + 1]) +
                                  std::abs(cell.colour[at + 2] - ref.colour[at + 2]) <=
                              kBlockAgreement;
      (votes[c] ? agreeing : othersAgreeing)[i] += agrees;
    }
  }
  // A tile's frame goes all round it: shared blocks on one side only are a grid cutting the tiles
  // (at half their pitch, the halves agree only along their sides), and the whole frame judges.
  const int most = *std::max_element(agreeing.begin(), agreeing.end());
  std::array<int, 4> perSide{};
  for (const std::uint8_t i : kFrameBlocks) {
    const double voterShare =
        static_cast<double>(agreeing[i]) / std::max<std::size_t>(voters.size(), 1);
    const double otherShare =
        static_cast<double>(othersAgreeing[i]) / std::max<std::size_t>(others, 1);
    model.shared[i] =
        agreeing[i] >= kSharedBlockShare * most && otherShare <= kOthersShare * voterShare;
    const int bx = i % kThumbSide, by = i / kThumbSide;
    perSide[0] += model.shared[i] && bx < 4;
    perSide[1] += model.shared[i] && bx >= kThumbSide - 4;
    perSide[2] += model.shared[i] && by < 4;
    perSide[3] += model.shared[i] && by >= kThumbSide - 4;
  }
  model.framed = *std::min_element(perSide.begin(), perSide.end()) >= kFewestSharedPerSide;
  if (!model.framed)
    for (const std::uint8_t i : kFrameBlocks) model.shared[i] = 1;
  return model;
}

CellEvidence judgeFrame(const CellThumb& cell, const FrameModel& model) {
  if (!model.found || seenFrameBlocks(cell) < kFewestSeenBlocks || !structured(cell))
    return CellEvidence::kEmpty;
  if (agreement(cell, model.reference, [&](int bx, int by) {
        return model.shared[static_cast<std::size_t>(by * kThumbSide + bx)] != 0;
      }) >= kTileAgreement)
    return CellEvidence::kTile;
  const LightStats stats = lightStats(cell, model.reference);
  if (stats.spread >= kMinFrameSpread && std::abs(stats.correlation) >= kMarkedCorrelation)
    return CellEvidence::kMarkedTile;
  return CellEvidence::kEmpty;
}

double nearPartAgreement(const CellThumb& cell, const FrameModel& model, Side side) {
  if (!model.found) return 0;
  const int nearEnd = 4;
  const int farStart = kThumbSide - 4;
  return agreement(cell, model.reference, [&](int bx, int by) {
    if (!model.shared[static_cast<std::size_t>(by * kThumbSide + bx)]) return false;
    switch (side) {
      case Side::kRight:
        return bx < nearEnd;
      case Side::kLeft:
        return bx >= farStart;
      case Side::kBottom:
        return by < nearEnd;
      case Side::kTop:
        return by >= farStart;
    }
    return false;
  });
}

}  // namespace autoplayer

// Pitch by a comb over the smoothed projection, refined by a straight-line fit through the line
// positions; the plate from the projection folded over one period.
#include "board/grid_axis.h"

#include <algorithm>
#include <cmath>

#include "board/board_layout.h"

namespace autoplayer {

namespace {

// Pitches are tried this finely: over 40 cells a pitch this far off drifts by 1.25 pixels,
// which the smoothing still covers.
constexpr double kPitchStep = 1.0 / 32;
// A shorter pitch is preferred to the best one when its comb reaches this share of the best: a
// comb at twice the pitch hits every other line and scores as well.
constexpr double kShorterPitchShare = 0.75;
// A second edge in the folded period is the plate's other end when it is this strong beside the
// first.
constexpr double kSecondEdgeShare = 0.4;

struct Comb {
  double pitch = 0;
  double phase = 0;
  double score = 0;
};

// The mean of smooth[] at phase + k * pitch over every k inside, for the best whole phase.
Comb combAt(const std::vector<double>& smooth, double pitch) {
  Comb best{pitch, 0, -1e300};
  const int n = static_cast<int>(smooth.size());
  for (int phase = 0; phase < static_cast<int>(std::ceil(pitch)); ++phase) {
    double sum = 0;
    int teeth = 0;
    for (int k = 0;; ++k) {
      const int at = roundToPixel(phase + k * pitch);
      if (at >= n) break;
      sum += smooth[static_cast<std::size_t>(at)];
      ++teeth;
    }
    if (teeth >= 3 && sum / teeth > best.score) best = Comb{pitch, double(phase), sum / teeth};
  }
  return best;
}

// Fits x_k = origin + k * pitch through the strongest projection peak near each tooth.
AxisGrid refine(const std::vector<int>& projection, const Comb& comb) {
  const int n = static_cast<int>(projection.size());
  struct Peak {
    int k;
    int at;
    int height;
  };
  std::vector<Peak> peaks;
  for (int k = 0;; ++k) {
    const int centre = roundToPixel(comb.phase + k * comb.pitch);
    if (centre >= n) break;
    Peak peak{k, centre, -1};
    for (int at = std::max(centre - 2, 0); at <= std::min(centre + 2, n - 1); ++at)
      if (projection[static_cast<std::size_t>(at)] > peak.height)
        peak = Peak{k, at, projection[static_cast<std::size_t>(at)]};
    peaks.push_back(peak);
  }
  std::vector<int> heights;
  for (const Peak& p : peaks) heights.push_back(p.height);
  std::sort(heights.begin(), heights.end());
  // Teeth on the board carry lines; teeth beside it (the box is larger than the board) do not.
  const int strong = std::max(1, heights.empty() ? 1 : heights[heights.size() * 3 / 4] / 3);
  double sk = 0, sx = 0, skk = 0, skx = 0, count = 0;
  for (const Peak& p : peaks) {
    if (p.height < strong) continue;
    sk += p.k;
    sx += p.at;
    skk += double(p.k) * p.k;
    skx += double(p.k) * p.at;
    ++count;
  }
  AxisGrid grid{comb.phase, comb.pitch, comb.pitch, comb.score};
  const double det = count * skk - sk * sk;
  if (count >= 3 && det > 0) {
    const double pitch = (count * skx - sk * sx) / det;
    if (std::abs(pitch - comb.pitch) <= 0.5) {
      grid.pitch = pitch;
      grid.origin = (sx - pitch * sk) / count;
    }
  }
  // The period folded over the strong teeth: the plate is the longer stretch between its two
  // strongest edges, or the whole period when there is one.
  const int period = static_cast<int>(std::lround(grid.pitch));
  std::vector<double> folded(static_cast<std::size_t>(period), 0);
  for (const Peak& p : peaks) {
    if (p.height < strong) continue;
    const int base = roundToPixel(grid.origin + p.k * grid.pitch);
    for (int phi = 0; phi < period; ++phi)
      if (base + phi >= 0 && base + phi < n)
        folded[static_cast<std::size_t>(phi)] += projection[static_cast<std::size_t>(base + phi)];
  }
  const int first =
      static_cast<int>(std::max_element(folded.begin(), folded.end()) - folded.begin());
  int second = -1;
  for (int d = 3; d <= period - 3; ++d) {
    const int phi = (first + d) % period;
    if (second < 0 ||
        folded[static_cast<std::size_t>(phi)] > folded[static_cast<std::size_t>(second)])
      second = phi;
  }
  grid.origin += first;
  if (second >= 0 && folded[static_cast<std::size_t>(second)] >=
                         kSecondEdgeShare * folded[static_cast<std::size_t>(first)]) {
    const int ahead = (second - first + period) % period;  // first edge to second edge
    if (ahead >= period - ahead) {
      grid.plateLength = ahead;
    } else {
      grid.origin += ahead;
      grid.plateLength = period - ahead;
    }
  }
  return grid;
}

}  // namespace

std::vector<AxisGrid> fitAxis(const std::vector<int>& projection, int start, int most) {
  const int n = static_cast<int>(projection.size());
  const double longest = std::min(kMaxPitch, n / 3.0);
  if (longest < kMinPitch) return {};
  // Smoothed so that a line a pixel off its rounded place still meets the comb's tooth.
  std::vector<double> smooth(static_cast<std::size_t>(n), 0);
  double mean = 0;
  for (int i = 0; i < n; ++i) {
    double s = 0;
    for (int d = -2; d <= 2; ++d)
      if (i + d >= 0 && i + d < n)
        s += (3 - std::abs(d)) * projection[static_cast<std::size_t>(i + d)];
    smooth[static_cast<std::size_t>(i)] = s / 9;
    mean += s / 9;
  }
  mean /= n;
  std::vector<Comb> combs;
  for (double pitch = kMinPitch; pitch <= longest; pitch += kPitchStep) {
    Comb c = combAt(smooth, pitch);
    c.score -= mean;
    combs.push_back(c);
  }
  // Local maxima of the score over the pitch, best first.
  std::vector<Comb> peaks;
  for (std::size_t i = 0; i < combs.size(); ++i) {
    const bool left = i == 0 || combs[i - 1].score <= combs[i].score;
    const bool right = i + 1 == combs.size() || combs[i + 1].score < combs[i].score;
    if (left && right && combs[i].score > 0) peaks.push_back(combs[i]);
  }
  std::sort(peaks.begin(), peaks.end(),
            [](const Comb& a, const Comb& b) { return a.score > b.score; });
  std::vector<AxisGrid> grids;
  for (const Comb& peak : peaks) {
    if (static_cast<int>(grids.size()) >= most) break;
    // A multiple of a pitch that scores nearly as well is that pitch.
    Comb chosen = peak;
    for (int divisor = 4; divisor >= 2; --divisor) {
      const double target = peak.pitch / divisor;
      if (target < kMinPitch) continue;
      Comb best{};
      for (const Comb& c : combs)
        if (std::abs(c.pitch - target) <= 0.5 && c.score > best.score) best = c;
      if (best.score >= kShorterPitchShare * peak.score) {
        chosen = best;
        break;
      }
    }
    const bool seen = std::any_of(grids.begin(), grids.end(), [&](const AxisGrid& g) {
      return std::abs(g.pitch - chosen.pitch) < 1.0;
    });
    if (seen) continue;
    AxisGrid grid = refine(projection, chosen);
    grid.origin += start;
    grids.push_back(grid);
  }
  return grids;
}

}  // namespace autoplayer

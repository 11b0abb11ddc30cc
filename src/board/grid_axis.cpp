// Pitch by a comb over the smoothed projection, refined by a straight-line fit through the line
// positions; the plate from the projection folded over one period.
#include "board/grid_axis.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "board/board_layout.h"

namespace autoplayer {

namespace {

// Pitches are tried this finely: over 40 cells a pitch this far off drifts by 1.25 pixels,
// which the smoothing still nearly covers. The smoothing reaches no further than a pixel, so that
// a flat tile's two edges a gap apart stay two lines and a comb drifting from one to the other
// over the board scores below the true pitch.
constexpr double kPitchStep = 1.0 / 32;
// A shorter pitch is preferred to the best one when its comb reaches this share of the best: a
// comb at twice the pitch hits every other line and scores as well.
constexpr double kShorterPitchShare = 0.75;
// A second edge in the folded period is the plate's other end when it is this strong beside the
// first.
constexpr double kSecondEdgeShare = 0.4;
constexpr double kLeastPlateShare = 0.75;

// A multiple's own pitch is off by up to two pixels (the smoothing, a tile's two or three edge
// lines); its divisor is looked for this far around the quotient.
constexpr double kDivisorReach = 1.5;

// How far around the coarse pitch the precise comb looks.
constexpr double kPreciseReach = 0.75;
// Precise combs within this share of the best score hit the same lines.
constexpr double kPreciseTie = 0.002;

struct Comb {
  double pitch = 0;
  double phase = 0;
  double score = 0;
  int teeth = 0;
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
    if (teeth >= 3 && sum / teeth > best.score)
      best = Comb{pitch, double(phase), sum / teeth, teeth};
  }
  return best;
}

// Each value replaced by its rank among all of them, 0..1; ties share their lowest rank, so that
// a flat stretch ranks low. A comb over ranks scores by how many of its teeth meet strong lines,
// and a few long lines of a window (a title bar, a menu) cannot outweigh a board's many shorter
// ones.
std::vector<double> ranked(const std::vector<double>& values) {
  std::vector<std::size_t> order(values.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  std::vector<double> ranks(values.size(), 0);
  for (std::size_t r = 0; r < order.size(); ++r)
    ranks[order[r]] = r > 0 && values[order[r]] == values[order[r - 1]]
                          ? ranks[order[r - 1]]
                          : static_cast<double>(r) / static_cast<double>(order.size());
  return ranks;
}

double meanOf(const std::vector<double>& values) {
  double sum = 0;
  for (double v : values) sum += v;
  return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

// The comb's score: how far its teeth stand above the mean, in units of how far the best of many
// phases of a few teeth would by chance (a long pitch has few teeth, and some phase of it always
// meets a few strong lines).
void score(Comb& c, double mean) {
  c.score = (c.score - mean) * std::sqrt(static_cast<double>(c.teeth));
}

// The raw projection summed over one period at the teeth of (pitch, phase), `period` values from
// `before` pixels ahead of each tooth.
std::vector<double> folded(const std::vector<int>& projection, double pitch, double phase,
                           int period, int before) {
  const int n = static_cast<int>(projection.size());
  std::vector<double> sum(static_cast<std::size_t>(period), 0);
  for (int k = -1;; ++k) {
    const int tooth = roundToPixel(phase + k * pitch);
    if (tooth - before >= n) break;
    for (int phi = 0; phi < period; ++phi) {
      const int at = tooth - before + phi;
      if (at >= 0 && at < n)
        sum[static_cast<std::size_t>(phi)] += projection[static_cast<std::size_t>(at)];
    }
  }
  return sum;
}

// Fits x_k = origin + k * pitch through the line nearest each tooth, with the phase first moved
// onto the strongest line of the period (the comb's smoothing blurs a plate's two edges into one
// The plate from the period folded at the grid's teeth.
AxisGrid refine(const std::vector<int>& projection, const Comb& comb) {
  const int period = std::max(1, static_cast<int>(std::lround(comb.pitch)));
  AxisGrid grid{comb.phase, comb.pitch, comb.pitch, comb.score};
  // The plate is the longer stretch between the period's two strongest edges, or the whole
  // period when there is one.
  const std::vector<double> period0 = folded(projection, grid.pitch, grid.origin, period, 0);
  // The other edge is looked for only where it leaves a plate of at least kLeastPlateShare of the
  // period: lines across the middle of the tiles (their symbols' edges at like heights) are no
  // plate's end.
  const int gapReach = static_cast<int>((1 - kLeastPlateShare) * period);
  int second = -1;
  for (int d = 3; d <= period - 3; ++d) {
    if (d > gapReach && d < period - gapReach) continue;
    if (second < 0 ||
        period0[static_cast<std::size_t>(d)] > period0[static_cast<std::size_t>(second)])
      second = d;
  }
  if (second >= 0 && period0[static_cast<std::size_t>(second)] >= kSecondEdgeShare * period0[0]) {
    if (second >= period - second) {
      grid.plateLength = second;
    } else {
      grid.origin += second;
      grid.plateLength = period - second;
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
  std::vector<double> raw(static_cast<std::size_t>(n), 0);
  for (int i = 0; i < n; ++i) {
    double s = 0;
    for (int d = -1; d <= 1; ++d)
      if (i + d >= 0 && i + d < n)
        s += (2 - std::abs(d)) * projection[static_cast<std::size_t>(i + d)];
    smooth[static_cast<std::size_t>(i)] = s;
    raw[static_cast<std::size_t>(i)] = projection[static_cast<std::size_t>(i)];
  }
  smooth = ranked(smooth);
  raw = ranked(raw);
  const double mean = meanOf(smooth);
  const double rawMean = meanOf(raw);
  std::vector<Comb> combs;
  combs.reserve(static_cast<std::size_t>((longest - kMinPitch) / kPitchStep) + 1);
  for (double pitch = kMinPitch; pitch <= longest; pitch += kPitchStep) {
    Comb c = combAt(smooth, pitch);
    score(c, mean);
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
  // The pitch to a sixty-fourth of a pixel and the phase to an eighth, by a comb whose teeth
  // must fall on the very pixels of the lines: a comb a little off drifts from one edge line
  // of a tile to its neighbour (a raised tile has three a few pixels apart, a flat one two a
  // gap apart) and misses some teeth on the way.
  // A line two pixels wide (a plate's edge and its border) lets a band of pitches and phases hit
  // every tooth alike; the middle of the band is the grid.
  // One pass over the combs keeps those near the best so far, and drops them again when a better
  // one raises the bar (keeping every comb would cost megabytes per axis): the bar only rises with
  // the best, so what is left at the end is the band near the best of all.
  const auto precise = [&](const Comb& coarse) -> std::optional<AxisGrid> {
    const auto eachPrecise = [&](auto&& use) {
      for (double pitch = coarse.pitch - kPreciseReach; pitch <= coarse.pitch + kPreciseReach;
           pitch += 1.0 / 64) {
        if (pitch < kMinPitch || pitch > longest) continue;
        for (double phase = 0; phase < pitch; phase += 0.125) {
          double sum = 0;
          int teeth = 0;
          for (double at = phase; at < n - 0.5; at += pitch, ++teeth)
            sum += raw[static_cast<std::size_t>(roundToPixel(at))];
          if (teeth < 3) continue;
          Comb c{pitch, phase, sum / teeth, teeth};
          score(c, rawMean);
          use(c);
        }
      }
    };
    const auto near = [](double score, double best) {
      return score >= best - kPreciseTie * std::abs(best);
    };
    double top = -1e300;
    std::vector<Comb> band;
    eachPrecise([&](const Comb& c) {
      if (c.score > top) {
        top = c.score;
        std::erase_if(band, [&](const Comb& b) { return !near(b.score, top); });
      }
      if (near(c.score, top)) band.push_back(c);
    });
    if (band.empty()) return std::nullopt;
    std::sort(band.begin(), band.end(), [](const Comb& a, const Comb& b) {
      return a.pitch != b.pitch ? a.pitch < b.pitch : a.phase < b.phase;
    });
    const double middlePitch = band[band.size() / 2].pitch;
    std::vector<Comb> atPitch;
    for (const Comb& c : band)
      if (c.pitch == middlePitch) atPitch.push_back(c);
    AxisGrid grid = refine(projection, atPitch[atPitch.size() / 2]);
    grid.origin += start;
    return grid;
  };
  std::vector<AxisGrid> grids;
  for (const Comb& peak : peaks) {
    if (static_cast<int>(grids.size()) >= most) break;
    // A multiple of a pitch that scores nearly as well is that pitch. The shortest such divisor
    // is the likeliest, but lines across the middle of the tiles (symbols drawn at like heights,
    // the gaps of flat tiles) can make a comb at a fraction of the pitch score as well as the
    // true one: every divisor that scores so is kept, shortest first, then the peak itself, and
    // the faces' twins decide between them. (A sparse board's quarter and double pitch both
    // outscore its pitch.)
    std::vector<Comb> candidates;
    for (int divisor = 4; divisor >= 2; --divisor) {
      const double target = peak.pitch / divisor;
      if (target < kMinPitch) continue;
      Comb best{};
      for (const Comb& c : combs)
        if (std::abs(c.pitch - target) <= kDivisorReach && c.score > best.score) best = c;
      if (best.score >= kShorterPitchShare * peak.score) candidates.push_back(best);
    }
    candidates.push_back(peak);
    for (const Comb& candidate : candidates) {
      if (static_cast<int>(grids.size()) >= most) break;
      const bool seen = std::any_of(grids.begin(), grids.end(), [&](const AxisGrid& g) {
        return std::abs(g.pitch - candidate.pitch) < 1.0;
      });
      if (seen) continue;
      if (const std::optional<AxisGrid> grid = precise(candidate)) grids.push_back(*grid);
    }
  }
  return grids;
}

// How far from its predicted place a cell's line is looked for, in pixels, in each of the passes.
constexpr int kLineReach[] = {2, 1};
// Lines weaker than this share of the strongest cell line are left out of the fit.
constexpr double kFittedLineShare = 0.3;
constexpr int kFewestFittedLines = 4;

AxisGrid fitThroughLines(const std::vector<int>& projection, int start, const AxisGrid& grid) {
  const int n = static_cast<int>(projection.size());
  AxisGrid fitted = grid;
  for (const int reach : kLineReach) {
    std::vector<std::pair<double, double>> found;  // (k, place)
    std::vector<int> strength;
    const int firstK = static_cast<int>(std::ceil((start - fitted.origin) / fitted.pitch));
    for (int k = firstK;; ++k) {
      const int predicted = roundToPixel(fitted.origin + k * fitted.pitch) - start;
      if (predicted - reach >= n) break;
      int best = -1;
      for (int at = std::max(predicted - reach, 0); at <= std::min(predicted + reach, n - 1); ++at)
        if (best < 0 ||
            projection[static_cast<std::size_t>(at)] > projection[static_cast<std::size_t>(best)] ||
            (projection[static_cast<std::size_t>(at)] ==
                 projection[static_cast<std::size_t>(best)] &&
             std::abs(at - predicted) < std::abs(best - predicted)))
          best = at;
      if (best < 0) continue;
      found.push_back({double(k), double(best + start)});
      strength.push_back(projection[static_cast<std::size_t>(best)]);
    }
    const int strongest =
        strength.empty() ? 0 : *std::max_element(strength.begin(), strength.end());
    double n0 = 0, sk = 0, sx = 0, skk = 0, skx = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
      if (strength[i] <= kFittedLineShare * strongest) continue;
      const auto [k, x] = found[i];
      ++n0;
      sk += k;
      sx += x;
      skk += k * k;
      skx += k * x;
    }
    const double spread = n0 * skk - sk * sk;
    if (n0 < kFewestFittedLines || spread <= 0) return fitted;
    const double pitch = (n0 * skx - sk * sx) / spread;
    if (std::abs(pitch - fitted.pitch) > 0.5) return fitted;
    fitted.pitch = pitch;
    fitted.origin = (sx - pitch * sk) / n0;
  }
  return fitted;
}

}  // namespace autoplayer

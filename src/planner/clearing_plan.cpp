// Depth-first search for a clearing order.
//
// What keeps the search small is that removing tiles only ever empties cells: a pair that links
// keeps linking however many other tiles go first. Two pairs can therefore only get in each
// other's way by competing for a tile, and what has to be decided is which tiles of a type go
// together rather than the order of play. So the search decides one linkable pair at a time:
// either it is played now, or it is never played. An order that plays the pair later could
// play it first instead (it links now and keeps linking, and no other pair of that order uses
// its tiles), so the "never" branch loses no order the "now" branch did not try.
#include "planner/clearing_plan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "link/occupancy_grid.h"
#include "planner/pairings.h"
#include "planner/position_table.h"

namespace autoplayer {
namespace {

constexpr int kMaxTiles = TileBoard::kMostCells;
// Types of more tiles than this are never taken whole by the safe-move rules nor checked for a
// pairing: the enumeration grows too fast, and leaving a safe move out costs speed, not answers.
constexpr int kMatchedTypeLimit = kPairingTiles;
// The clock is read once per this many positions.
constexpr std::int64_t kClockInterval = 16;
// Most boards fall to the first dive of the search, where probing every pair before deciding
// would cost more than it saves; the boards that do not are the ones where probing pays.
constexpr std::int64_t kProbeAfterNodes = 50;

struct Move {
  int a;  // tile indices, a < b, so a is the earlier cell in row-major order
  int b;
  bool operator==(const Move&) const = default;
};

// How the relaxation below found the tiles that can go: in which order, and with which partner.
struct Derivation {
  std::array<std::int16_t, kMaxTiles> partner;  // -1: not found
  std::array<std::int16_t, kMaxTiles> order;
  int found = 0;
};

// What probing found out about a pair before deciding on it.
struct Decision {
  Move pair{};
  bool playingFails = false;    // no order that plays it now succeeds
  bool rulingOutFails = false;  // no order without it succeeds
};

class Search {
 public:
  Search(const TileBoard& board, const PlanBudget& budget, Clock& clock, std::stop_token stop)
      : budget_(budget), clock_(clock), stop_(std::move(stop)), startMs_(clock.milliseconds()) {
    // Plans keep to paths on the board: where paths may also run round it, a pair that needs the
    // ring is played only when nothing links inside, which an order of plain pairs never needs.
    grid_ = OccupancyGrid(board.columns(), board.rows());
    std::map<std::int32_t, int> typeIndex;
    std::uint64_t seed = 0x5eed;
    for (int n = 1; n <= board.cells(); ++n) {
      const std::int32_t t = board.cell(n).typeId;
      if (t == 0) continue;
      const auto [it, added] = typeIndex.emplace(t, static_cast<int>(typeTiles_.size()));
      if (added) typeTiles_.emplace_back();
      const int tile = static_cast<int>(points_.size());
      points_.push_back(board.pointOf(n));
      typeOf_.push_back(it->second);
      zobrist_.push_back(splitMix(seed));
      typeTiles_[it->second].push_back(tile);
      grid_.occupy(points_.back().x, points_.back().y);
      left_.flip(tile);
      hash_ ^= zobrist_.back();
    }
    tiles_ = static_cast<int>(points_.size());
    removed_.assign(tiles_, 0);
    forbidden_.assign(static_cast<std::size_t>(tiles_) * tiles_, 0);
    alive_.resize(typeTiles_.size());
    for (std::size_t t = 0; t < typeTiles_.size(); ++t)
      alive_[t] = static_cast<int>(typeTiles_[t].size());
    remaining_ = tiles_;
  }

  ClearingPlan run() {
    ClearingPlan plan;
    if (tiles_ == 0) {
      plan.verdict = PlanVerdict::kCleared;
      return plan;
    }
    bool everyTypeEven = true;
    for (const std::vector<int>& tiles : typeTiles_) everyTypeEven &= tiles.size() % 2 == 0;
    clearing_ = true;
    if (everyTypeEven && searchFrom(nullptr, 0)) {
      plan.verdict = PlanVerdict::kCleared;
      plan.pairs = pairsOf(path_);
    } else {
      if (!outOfBudget_) {
        plan.verdict = PlanVerdict::kNotClearable;
        clearing_ = false;
        searchFrom(nullptr, 0);
        if (!outOfBudget_) plan.mostPairsRemovable = static_cast<int>(longest_.size());
      }
      plan.pairs = pairsOf(longest_);
    }
    plan.nodes = nodes_;
    return plan;
  }

 private:
  // ---- the position -----------------------------------------------------------------------------

  void play(Move m) {
    take(m.a);
    take(m.b);
    path_.push_back(m);
  }

  void unplay() {
    const Move m = path_.back();
    path_.pop_back();
    put(m.b);
    put(m.a);
  }

  void unplayTo(std::size_t length) {
    while (path_.size() > length) unplay();
  }

  void take(int tile) {
    removed_[tile] = 1;
    --alive_[typeOf_[tile]];
    --remaining_;
    grid_.vacate(points_[tile].x, points_[tile].y);
    left_.flip(tile);
    hash_ ^= zobrist_[tile];
  }

  void put(int tile) {
    removed_[tile] = 0;
    ++alive_[typeOf_[tile]];
    ++remaining_;
    grid_.occupy(points_[tile].x, points_[tile].y);
    left_.flip(tile);
    hash_ ^= zobrist_[tile];
  }

  bool isForbidden(int a, int b) const {
    return forbidden_[static_cast<std::size_t>(a) * tiles_ + b] != 0;
  }

  void setForbidden(Move m, std::uint8_t value) {
    forbidden_[static_cast<std::size_t>(m.a) * tiles_ + m.b] = value;
    forbidden_[static_cast<std::size_t>(m.b) * tiles_ + m.a] = value;
  }

  // Rules a pair out for the rest of the branch. When clearing, the other pair of a four-tile
  // type goes with it: the two only ever clear the type together.
  void forbid(Move m) {
    const std::optional<Move> other = clearing_ ? complementOf(m) : std::nullopt;
    for (const std::optional<Move>& pair : {std::optional<Move>(m), other}) {
      if (!pair || isForbidden(pair->a, pair->b)) continue;
      setForbidden(*pair, 1);
      forbids_.push_back(*pair);
    }
  }

  void unforbidTo(std::size_t length) {
    while (forbids_.size() > length) {
      setForbidden(forbids_.back(), 0);
      forbids_.pop_back();
    }
  }

  // The other two tiles of a four-tile type, the pair they must form once `m` is played.
  std::optional<Move> complementOf(Move m) const {
    const int type = typeOf_[m.a];
    if (alive_[type] != 4) return std::nullopt;
    std::array<int, 2> rest{};
    int k = 0;
    for (int tile : typeTiles_[type])
      if (!removed_[tile] && tile != m.a && tile != m.b) rest[k++] = tile;
    return Move{rest[0], rest[1]};
  }

  // The position for the tables: the tiles left and the pairs ruled out among them (a pair
  // ruled out stops mattering once one of its tiles is gone).
  std::uint64_t positionKey(PositionTable::RuledOut& ruledOut) const {
    ruledOut.clear();
    for (const Move m : forbids_)
      if (!removed_[m.a] && !removed_[m.b])
        ruledOut.push_back(static_cast<std::uint32_t>(m.a * kMaxTiles + m.b));
    std::sort(ruledOut.begin(), ruledOut.end());
    std::uint64_t h = hash_;
    for (std::uint64_t code : ruledOut) h ^= splitMix(code);
    return h;
  }

  bool links(int a, int b) const { return grid_.links(points_[a], points_[b]); }
  bool links(Move m) const { return links(m.a, m.b); }

  // ---- the rules --------------------------------------------------------------------------------

  // Plays safe moves until none is left; false when, clearing, some type can no longer be
  // paired off at all.
  //
  // A pair is safe when some best order from here (clearing the board, or removing the most
  // pairs) plays it first, so playing it now loses nothing:
  // - A type whose tiles left can all be paired off by pairs that link now is taken whole. Take
  //   any order from here, put this type's pairs first and drop its own pairs later on: every
  //   later pair sees a subset of the tiles it saw before, so it still links, and the type's
  //   pairs link now. The commonest case is a type's last two tiles.
  // - When clearing, a pair that links now and belongs to every pairing of its type still
  //   allowed: every clearing order plays it at some point, so it can as well play it first.
  bool playSafeMoves() {
    bool again = true;
    while (again) {
      again = false;
      for (int type = 0; type < static_cast<int>(typeTiles_.size()); ++type) {
        const int alive = alive_[type];
        if (alive == 0 || alive % 2 != 0 || alive > kMatchedTypeLimit) continue;
        std::array<int, kMatchedTypeLimit> tiles{};
        int k = 0;
        for (int tile : typeTiles_[type])
          if (!removed_[tile]) tiles[k++] = tile;
        PairingGraph allowed{};
        PairingGraph linking{};
        bool anyForbidden = false;
        for (int i = 0; i < k; ++i) {
          for (int j = i + 1; j < k; ++j) {
            if (isForbidden(tiles[i], tiles[j])) {
              anyForbidden = true;
              continue;
            }
            allowed[i] |= static_cast<std::uint8_t>(1u << j);
            allowed[j] |= static_cast<std::uint8_t>(1u << i);
            if (links(tiles[i], tiles[j])) {
              linking[i] |= static_cast<std::uint8_t>(1u << j);
              linking[j] |= static_cast<std::uint8_t>(1u << i);
            }
          }
        }
        const std::uint32_t all = (1u << k) - 1u;
        if (const std::optional<PairSet> pairing = findPairing(linking, all)) {
          for (PairSet p = *pairing; p != 0; p &= p - 1) {
            const int bit = std::countr_zero(p);
            play(Move{tiles[firstTileOf(bit)], tiles[secondTileOf(bit)]});
          }
          again = true;
          continue;
        }
        // Without a pair ruled out, every pair of four tiles or more is avoided by some pairing.
        if (!clearing_ || (!anyForbidden && k > 2)) continue;
        const std::optional<PairSet> common = commonPairs(allowed, all);
        if (!common) return false;
        for (PairSet c = *common; c != 0; c &= c - 1) {
          const int bit = std::countr_zero(c);
          const int i = firstTileOf(bit);
          const int j = secondTileOf(bit);
          if ((linking[i] >> j & 1u) == 0) continue;
          play(Move{tiles[i], tiles[j]});
          again = true;
        }
      }
    }
    return true;
  }

  // Which tiles could ever go, whatever the order: a tile can go once it links, by a pair not
  // ruled out, with a tile of its type on the board that is left when every tile found able to
  // go so far is gone. No order of play takes a tile this misses: by induction over the order,
  // the board at each pair's turn holds every tile not found, so the pair also links on the
  // emptier board. It may over-count (a tile can be found through a partner that is already
  // spent), so the count of pairs it returns is an upper bound on the pairs still removable.
  // A tile left over is a tile that can never go.
  //
  // Whatever order the finds are made in, they end at the same set, so a nearby position's
  // derivation (`hint`) is replayed first: there most of its finds still hold, at one link test
  // each, and only what is left needs the full search.
  int pairsStillRemovable(bool& everyTileCanGo, Derivation& out, const Derivation* hint) const {
    OccupancyGrid relaxed = grid_;
    // Only the entries of this board's tiles and types are set: the arrays fit the largest board.
    std::fill_n(out.partner.begin(), tiles_, -1);
    out.found = 0;
    const int types = static_cast<int>(typeTiles_.size());
    std::array<int, kMaxTiles> countGone;
    std::fill_n(countGone.begin(), types, 0);
    auto goes = [&](int tile, int partner) {
      out.partner[tile] = static_cast<std::int16_t>(partner);
      out.order[out.found++] = static_cast<std::int16_t>(tile);
      ++countGone[typeOf_[tile]];
      relaxed.vacate(points_[tile].x, points_[tile].y);
    };
    auto canPair = [&](int a, int b) {
      return a != b && !removed_[b] && !isForbidden(a, b) && relaxed.links(points_[a], points_[b]);
    };
    if (hint != nullptr) {
      for (int k = 0; k < hint->found; ++k) {
        const int t = hint->order[k];
        if (removed_[t] || out.partner[t] >= 0) continue;
        int partner = hint->partner[t];
        if (!canPair(t, partner)) {
          partner = -1;
          for (int other : typeTiles_[typeOf_[t]]) {
            if (canPair(t, other)) {
              partner = other;
              break;
            }
          }
        }
        if (partner < 0) continue;
        goes(t, partner);
        if (out.partner[partner] < 0) goes(partner, t);
      }
    }
    // A type looked at since the last cell was emptied has nothing new to find.
    std::array<int, kMaxTiles> lookedAt;
    std::fill_n(lookedAt.begin(), types, -1);
    bool more = true;
    while (more) {
      more = false;
      for (int type = 0; type < types; ++type) {
        if (countGone[type] == alive_[type] || lookedAt[type] == out.found) continue;
        lookedAt[type] = out.found;
        const std::vector<int>& tiles = typeTiles_[type];
        for (std::size_t i = 0; i < tiles.size(); ++i) {
          const int a = tiles[i];
          if (removed_[a]) continue;
          for (std::size_t j = i + 1; j < tiles.size(); ++j) {
            const int b = tiles[j];
            if ((out.partner[a] >= 0 && out.partner[b] >= 0) || !canPair(a, b)) continue;
            if (out.partner[a] < 0) goes(a, b);
            if (out.partner[b] < 0) goes(b, a);
            more = true;
          }
        }
      }
    }
    int pairs = 0;
    everyTileCanGo = true;
    for (int type = 0; type < types; ++type) {
      pairs += countGone[type] / 2;
      everyTileCanGo &= countGone[type] == alive_[type];
    }
    return pairs;
  }

  // Whether the position can be given up: clearing, when some tile can never go; otherwise
  // (the most pairs of a board that cannot be cleared) when even taking every tile that could
  // go would not beat the longest order found.
  bool hopeless(bool everyTileCanGo, int pairsLeft) const {
    return clearing_ ? !everyTileCanGo
                     : path_.size() + static_cast<std::size_t>(pairsLeft) <= longest_.size();
  }

  void collectMoves(std::vector<Move>& moves) const {
    moves.clear();
    for (const std::vector<int>& tiles : typeTiles_) {
      if (alive_[typeOf_[tiles.front()]] < 2) continue;
      for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (removed_[tiles[i]]) continue;
        for (std::size_t j = i + 1; j < tiles.size(); ++j)
          if (!removed_[tiles[j]] && !isForbidden(tiles[i], tiles[j]) && links(tiles[i], tiles[j]))
            moves.push_back(Move{tiles[i], tiles[j]});
      }
    }
  }

  // Whether the position after playing (or ruling out) `m` is hopeless.
  bool hopelessAfter(Move m, bool playIt, const Derivation& hint, Derivation& scratch) {
    const std::size_t pathEntry = path_.size();
    const std::size_t forbidEntry = forbids_.size();
    if (playIt) {
      play(m);
    } else {
      forbid(m);
    }
    bool result = !playSafeMoves();
    if (!result) {
      noteLength();
      if (remaining_ > 0) {
        bool everyTileCanGo = false;
        const int pairsLeft = pairsStillRemovable(everyTileCanGo, scratch, &hint);
        result = hopeless(everyTileCanGo, pairsLeft);
      }
    }
    unplayTo(pathEntry);
    unforbidTo(forbidEntry);
    return result;
  }

  // The pair to decide on next. Past the first dive, a pair with a hopeless branch is taken
  // first, as deciding it costs no branching at all: among them are the pairs that are the only
  // way left to open a blocked type, and the pairs whose play would strand another type.
  // Failing that, the first linkable pair in board order.
  std::optional<Decision> choosePair(const Derivation& via, Derivation& scratch) {
    std::vector<Move> moves;
    collectMoves(moves);
    if (moves.empty()) return std::nullopt;
    if (nodes_ > kProbeAfterNodes) {
      for (const Move m : moves) {
        Decision d{m, hopelessAfter(m, true, via, scratch), false};
        if (!d.playingFails) d.rulingOutFails = hopelessAfter(m, false, via, scratch);
        if (d.playingFails || d.rulingOutFails) return d;
      }
    }
    return Decision{moves.front(), false, false};
  }

  // ---- the search -------------------------------------------------------------------------------

  bool spend() {
    if (outOfBudget_) return false;
    if (nodes_ >= budget_.nodes ||
        (nodes_ % kClockInterval == 0 &&
         (stop_.stop_requested() || clock_.milliseconds() - startMs_ >= budget_.milliseconds))) {
      outOfBudget_ = true;
      return false;
    }
    ++nodes_;
    return true;
  }

  void noteLength() {
    if (path_.size() > longest_.size()) longest_ = path_;
  }

  // Derivations live off the stack, one per depth, as the search can go hundreds of decisions
  // deep on boards with many tiles of a type.
  Derivation& derivationAt(std::size_t depth) {
    while (derivations_.size() <= depth) derivations_.push_back(std::make_unique<Derivation>());
    return *derivations_[depth];
  }

  // True when the board is cleared, with path_ holding the order. A position met again with
  // the same pairs ruled out is given up at once: the first visit searched all it leads to (or
  // found it hopeless), and as its tiles fix its depth, it cannot lead anywhere longer now.
  bool searchFrom(const Derivation* hint, std::size_t depth) {
    if (!spend()) return false;
    const std::size_t entry = path_.size();
    if (!playSafeMoves()) {
      unplayTo(entry);
      return false;
    }
    noteLength();
    if (remaining_ == 0) return true;
    PositionTable& table = clearing_ ? clearingTable_ : mostTable_;
    PositionTable::RuledOut ruledOut;
    const std::uint64_t key = positionKey(ruledOut);
    if (table.contains(key, left_, ruledOut)) {
      unplayTo(entry);
      return false;
    }
    bool everyTileCanGo = false;
    Derivation& via = derivationAt(depth);
    const int pairsLeft = pairsStillRemovable(everyTileCanGo, via, hint);
    if (!hopeless(everyTileCanGo, pairsLeft)) {
      if (const std::optional<Decision> d = choosePair(via, derivationAt(depth + 1))) {
        if (!d->playingFails) {
          play(d->pair);
          if (searchFrom(&via, depth + 1)) return true;
          unplay();
        }
        if (!d->rulingOutFails && !outOfBudget_) {
          const std::size_t forbidEntry = forbids_.size();
          forbid(d->pair);
          const bool cleared = searchFrom(&via, depth + 1);
          unforbidTo(forbidEntry);
          if (cleared) return true;
        }
      }
    }
    if (!outOfBudget_) table.insert(key, left_, ruledOut);
    unplayTo(entry);
    return false;
  }

  // ---- results ----------------------------------------------------------------------------------

  std::vector<TilePair> pairsOf(const std::vector<Move>& moves) const {
    std::vector<TilePair> pairs;
    pairs.reserve(moves.size());
    for (const Move m : moves) pairs.push_back(TilePair{points_[m.a], points_[m.b]});
    return pairs;
  }

  const PlanBudget budget_;
  Clock& clock_;
  std::stop_token stop_;
  const std::int64_t startMs_;
  std::int64_t nodes_ = 0;
  bool outOfBudget_ = false;
  bool clearing_ = true;  // false: looking for the most pairs of a board that cannot be cleared

  int tiles_ = 0;
  std::vector<TilePoint> points_;            // per tile; tiles are numbered in row-major order
  std::vector<int> typeOf_;                  // per tile
  std::vector<std::uint64_t> zobrist_;       // per tile
  std::vector<std::vector<int>> typeTiles_;  // per type, its tiles in row-major order

  std::vector<std::uint8_t> removed_;  // per tile
  std::vector<int> alive_;             // per type, tiles left
  int remaining_ = 0;                  // tiles left
  OccupancyGrid grid_;
  TileSet left_;
  std::uint64_t hash_ = 0;               // of the tiles left
  std::vector<std::uint8_t> forbidden_;  // per pair of tiles: ruled out on this branch
  std::vector<Move> forbids_;            // the pairs ruled out, in order

  std::vector<Move> path_;
  std::vector<Move> longest_;
  std::vector<std::unique_ptr<Derivation>> derivations_;
  PositionTable clearingTable_;
  PositionTable mostTable_;
};

}  // namespace

ClearingPlan planClearing(const TileBoard& board, const PlanBudget& budget, Clock& clock,
                          std::stop_token stop) {
  return Search(board, budget, clock, std::move(stop)).run();
}

}  // namespace autoplayer

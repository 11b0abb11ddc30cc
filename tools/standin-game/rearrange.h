// Rearranging a stuck board: the same tiles over the same cells in a new order.
#pragma once

#include "board.h"
#include "link_rule.h"
#include "random.h"

namespace standin {

// How many plain random orders are tried before one is built around a linkable pair. Most
// boards link at the first order; the built one is for the odd board whose tiles rarely meet.
inline constexpr int kRearrangeRandomTries = 50;

// The tiles of `board` over its occupied cells in an order drawn from `random`: every cell
// keeps holding a tile, every empty cell stays empty and each type keeps its count. The
// order is chosen so that some pair links whenever any order of these tiles could: up to
// `randomTries` random orders first, and if none of those links, two tiles of one type put
// into two occupied cells that a path joins, the rest in random order. Only when no type
// has two tiles or no two occupied cells are joined does the result leave nothing to link.
Board rearrangeTiles(const Board& board, PathArea area, Random& random,
                     int randomTries = kRearrangeRandomTries);

}  // namespace standin

// The position table: open addressing with linear probing, grown to stay at most half full.
#include "planner/position_table.h"

#include <algorithm>

namespace autoplayer {

std::uint64_t splitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

PositionTable::PositionTable() : slots_(1 << 10) {}

bool PositionTable::contains(std::uint64_t hash, const TileSet& tiles,
                             const RuledOut& ruledOut) const {
  // Probed from where place() puts it: the stored hash, low bit set.
  const std::uint64_t stored = hash | 1;
  const std::size_t mask = slots_.size() - 1;
  // The loop has no bound of its own: it ends because insert() keeps at least half the slots free.
  // Slots are never emptied singly, so a free one proves the position absent.
  for (std::size_t i = stored & mask;; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.hash == 0) return false;
    if (s.hash == stored && same(s, tiles, ruledOut)) return true;
  }
}

void PositionTable::insert(std::uint64_t hash, const TileSet& tiles, const RuledOut& ruledOut) {
  if (contains(hash, tiles, ruledOut)) return;
  // Grows before placing, since place() also needs a free slot to stop at. With 1024 slots, the
  // 513th position gives 2 * 513 = 1026 and doubles the table.
  if (2 * (count_ + 1) > slots_.size()) grow();
  // The offset must be read before the append below, while the size still marks where this
  // position's pairs will start.
  const Slot slot{hash | 1, tiles, static_cast<std::uint32_t>(ruledOut_.size()),
                  static_cast<std::uint32_t>(ruledOut.size())};
  ruledOut_.insert(ruledOut_.end(), ruledOut.begin(), ruledOut.end());
  place(slot);
  ++count_;
}

bool PositionTable::same(const Slot& s, const TileSet& tiles, const RuledOut& ruledOut) const {
  // Comparing counts first keeps std::equal from running into the next position's pairs.
  return s.tiles == tiles && s.ruledOutCount == ruledOut.size() &&
         std::equal(ruledOut.begin(), ruledOut.end(), ruledOut_.begin() + s.ruledOutAt);
}

void PositionTable::place(const Slot& slot) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = slot.hash & mask;
  while (slots_[i].hash != 0) i = (i + 1) & mask;
  slots_[i] = slot;
}

void PositionTable::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  // After the swap slots_ is the empty, doubled array, so place() rehashes with the new mask;
  // offsets into ruledOut_ stay valid.
  old.swap(slots_);
  for (const Slot& s : old)
    if (s.hash != 0) place(s);
}

}  // namespace autoplayer

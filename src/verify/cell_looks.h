// Looking at the game while a run plays: small captures of the cells of a pair, judged against
// what the board's read said was there, and whole pictures of the game for reading its board
// again. A capture that fails gives nothing back: a failure is not a picture of changing cells.
#pragma once

#include <optional>

#include "autoplay/click_guard.h"
#include "board/bitmap_image.h"
#include "board/program_state.h"
#include "platform/desktop.h"
#include "verify/pair_look.h"

namespace autoplayer {

// The whole picture the run reads the board from: the game window, or the screen. Nothing when
// the capture failed.
std::optional<BitmapImage> lookAtGame(const ClickGuard& guard, Desktop& desktop);

// What the pair's two cells show now, judged against the board's read (PairLook). With
// `untilSecondChanges`, a second tile that still shows as read answers `lastSeen` after one
// capture of it alone: the tile clicked last changes last, so while it is untouched the pair
// still waits for its answer. Nothing when a capture failed.
std::optional<PairLook> lookAtPair(const ProgramState& state, const ClickGuard& guard,
                                   Desktop& desktop, const TilePair& pair, PairLook lastSeen,
                                   bool untilSecondChanges);

}  // namespace autoplayer

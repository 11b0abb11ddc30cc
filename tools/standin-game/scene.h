// The whole window's picture, in window pixels: title text, status, the board and the
// selection mark.
#pragma once

#include <string>

#include "canvas.h"
#include "game_session.h"

namespace standin {

inline constexpr Rgb kSelectionMark = rgb(255, 236, 64);

// Text shown above the board: a line about the game (seed and such) and the path rule.
struct SceneText {
  std::string detail;
  bool aroundBoard = false;
};

// Redraws the full kWindowWidth x kWindowHeight canvas, with the board at the game's board
// offset. By default the selected tile is marked by a 2 px frame in the gap around its
// picture, never inside the picture: a player reading the board by pixels sees every tile
// of a type exactly alike, selected or not. With SelectMark::Inside the frame lies along the
// inside edge of the picture instead, as games do that highlight the tile itself. Removed
// tiles that are still vanishing show their picture with every colour channel halved.
void drawScene(Canvas& canvas, const GameSession& game, const SceneText& text);

// A colour with each channel halved: how a vanishing tile is drawn.
constexpr Rgb darkened(Rgb colour) {
  return (colour >> 1) & 0x7F7F7F;
}

}  // namespace standin

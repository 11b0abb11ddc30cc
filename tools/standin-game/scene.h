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

// Redraws the full kWindowWidth x kWindowHeight canvas. The selected tile is marked by a
// 2 px frame in the gap around its picture, never inside the picture: a player reading
// the board by pixels sees every tile of a type exactly alike, selected or not.
void drawScene(Canvas& canvas, const GameSession& game, const SceneText& text);

}  // namespace standin

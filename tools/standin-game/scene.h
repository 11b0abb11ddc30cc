// The whole window's picture, in window pixels: title text, status, the board and the
// selection mark.
#pragma once

#include <string>

#include "background.h"
#include "canvas.h"
#include "game_session.h"

namespace standin {

inline constexpr Rgb kSelectionMark = rgb(255, 236, 64);

// Text shown above the board: a line about the game (seed and such), the path rule, and the
// game's name as its heading.
struct SceneText {
  std::string detail;
  bool aroundBoard = false;
  std::string heading = "VELLOMARK";
};

// How the board is dressed beyond its layout: what lies behind the tiles, and whether one type
// is drawn as the blank tile.
struct SceneLook {
  Background background = Background::Plain;
  bool blankTile = false;
};

// Redraws the full canvas, which is the game layout's window size, with the board where the
// game's layout puts it. By default the selected tile is marked by a 2 px frame in the gap
// around its picture, never inside the picture: a player reading the board by pixels sees
// every tile of a type exactly alike, selected or not. With SelectMark::Inside, and always for
// raised tiles, which have no gap, the frame lies along the inside edge of the tile's face
// instead, as games do that highlight the tile itself. Removed tiles that are still vanishing
// show their picture with every colour channel halved.
void drawScene(Canvas& canvas, const GameSession& game, const SceneText& text,
               const SceneLook& look = {});

// A colour with each channel halved: how a vanishing tile is drawn.
constexpr Rgb darkened(Rgb colour) {
  return (colour >> 1) & 0x7F7F7F;
}

}  // namespace standin

// Finding a board of a tile-link game anywhere in a picture: its size in cells, its pitch each way
// (to a fraction of a pixel) and where its first cell lies, from the picture alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/bitmap_image.h"
#include "board/board_layout.h"

namespace autoplayer {

inline constexpr int kFewestBoardSide = 4;
inline constexpr int kMostBoardColumns = 40;
inline constexpr int kMostBoardRows = 24;

struct BoardSearch {
  // The largest board found: cut = the tiles' faces, click = the faces' centres; ringPaths is
  // left false (the caller decides).
  std::optional<BoardLayout> board;
  std::vector<BoardLayout> otherBoards;  // other boards seen in the picture, largest first
  // When no board: the best candidate and why it was rejected.
  std::string bestRejected;
};

BoardSearch findBoard(const BitmapImage& picture);

}  // namespace autoplayer

// What inspect mode found, as text: where the picture came from, the board as numbers, and what
// the pair search and a planner make of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/board_finder.h"
#include "board/board_layout.h"
#include "board/cell_geometry.h"
#include "board/face_reading.h"
#include "board/tile_board.h"
#include "link/link_test.h"
#include "platform/desktop.h"

namespace autoplayer {

// Where the analysed picture came from.
struct PictureSource {
  enum Kind {
    kWindow,            // the window titled kGameTitle
    kMinimisedWindow,   // that window, minimised, so not read (as F4 does)
    kWholeScreen,       // no window has the title
    kFile,              // a saved capture
    kWindowUnderBoard,  // no window has the title; the window under a board found on the screen
  } kind = kWholeScreen;
  std::optional<GameRect> rect;  // the windows': when it could be read
  std::string file;              // kFile: the path as given
};

// A clearing planner's answer about the board, for the report's planner line.
struct PlannerVerdict {
  std::string verdict;                // e.g. "cleared", "not clearable", "undecided"
  std::optional<std::size_t> pairs;   // pairs in the plan it returned, if any
  std::optional<TilePair> firstPair;  // the plan's first pair, as a planned run clicks it first
};

// What the report says about a board, worked out once.
struct BoardFindings {
  int tiles = 0;
  int types = 0;
  // Types with an odd number of tiles, ascending, with their counts: equal tiles never come in
  // odd numbers in a game, so these are usually one picture read as two types.
  std::vector<std::pair<std::int32_t, int>> oddTypes;
  // Every pair of tiles of one type that links now (through the path area examined), in row-major
  // order of the first cell, then
  // of the second.
  std::vector<TilePair> linkablePairs;
  std::optional<TilePair> nextPair;  // what the next tick would click
  int rowMajorPairs = 0;             // pairs removed by always playing the next pair
  int rowMajorTilesLeft = 0;         // tiles left when that order finds nothing more
};

BoardFindings examineBoard(const TileBoard& board, PathArea area = PathArea::kInside);

struct Inspection {
  PictureSource source;
  bool hasPicture = false;
  int pictureWidth = 0;
  int pictureHeight = 0;
  BoardLayout layout = kVellomarkLayout;  // where the board was cut and is clicked
  // The rectangle a run would click relative to: the game window's, the screen's for the whole
  // screen, the picture's own for a file (its points are then picture pixels).
  GameRect clickFrame;
  TileBoard board;  // all empty without a picture
  // When Vellomark's layout did not read as a board: what the general reader found, and its read
  // of the board it took.
  std::optional<BoardSearch> search;
  std::shared_ptr<const BoardReading> reading;
  BoardFindings findings;
  std::optional<PlannerVerdict> planner;  // nothing: no planner ran
};

// The whole report, as board.txt holds it: every line ends in "\n".
std::string reportText(const Inspection& inspection);
// The same without the board's numbers and the list of pairs, for the console.
std::string summaryText(const Inspection& inspection);

}  // namespace autoplayer

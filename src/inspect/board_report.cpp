// The report's lines. board.txt is meant to be attached to bug reports and turned into test
// fixtures, so its layout is fixed: one "name: value" line per fact, and the board as 11 rows
// of 19 numbers that split on white space.
#include "inspect/board_report.h"

#include <algorithm>
#include <map>
#include <string>

#include "autoplay/click_output.h"
#include "autoplay/pair_search.h"
#include "board/board_layout.h"
#include "board/capture.h"
#include "link/link_test.h"

namespace autoplayer {
namespace {

std::string counted(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string cellText(TilePoint p) {
  // Appended piece by piece: GCC 12 warns (-Wrestrict, a false positive) on "(" + to_string().
  std::string text = "(";
  text += std::to_string(p.x);
  text += ',';
  text += std::to_string(p.y);
  text += ')';
  return text;
}

std::string pairText(const TilePair& pair) {
  return cellText(pair.first) + " " + cellText(pair.second);
}

// "1,2": a screen point.
std::string pointText(ScreenPoint p) {
  std::string text = std::to_string(p.x);
  text += ',';
  text += std::to_string(p.y);
  return text;
}

// "(1,1) (3,1) click 129,247 191,247": a pair and the screen points a run clicks it at; a pair
// that links only round the board says "(ring)" after its cells.
std::string pairWithClicks(const Inspection& inspection, const TilePair& pair) {
  const auto at = [&](TilePoint p) {
    return pointText(screenPointOf(inspection.clickFrame, p, inspection.layout));
  };
  const bool ring = inspection.layout.ringPaths && linksOnlyRoundTheBoard(inspection.board, pair);
  return pairText(pair) + (ring ? " (ring)" : "") + " click " + at(pair.first) + " " +
         at(pair.second);
}

// "31", "37.5" or "3.34": a pitch or a distance between faces, to two places, with the
// fraction only when it has one.
std::string decimalText(double value) {
  std::string text = std::to_string(roundToPixel(value * 100) / 100.0);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// "19 x 11 cells, pitch 31 x 35 px": a board's size and the distance from a cell to the next.
std::string sizeText(const BoardLayout& layout) {
  return std::to_string(layout.columns) + " x " + std::to_string(layout.rows) + " cells, pitch " +
         decimalText(layout.x.pitch) + " x " + decimalText(layout.y.pitch) + " px";
}

// "grid: 19 x 11 cells, pitch 31 x 35 px, first cell at 129,247": the board played, and where its
// first cell is clicked.
std::string gridLine(const Inspection& inspection) {
  return "grid: " + sizeText(inspection.layout) + ", first cell at " +
         pointText(screenPointOf(inspection.clickFrame, {1, 1}, inspection.layout)) + "\n";
}

// ", left 100, top 50, right 900, bottom 650": a window's rectangle.
std::string rectText(const GameRect& rect) {
  return ", left " + std::to_string(rect.left) + ", top " + std::to_string(rect.top) + ", right " +
         std::to_string(rect.right) + ", bottom " + std::to_string(rect.bottom);
}

std::string sourceLine(const PictureSource& source) {
  const std::string title = std::string("\"") + kGameTitle + "\"";
  std::string line = "source: ";
  switch (source.kind) {
    case PictureSource::kWindow:
    case PictureSource::kMinimisedWindow:
      line += "window " + title;
      if (source.rect) {
        line += rectText(*source.rect);
      } else {
        line += ", rectangle unknown";
      }
      if (source.kind == PictureSource::kMinimisedWindow) line += ", minimised";
      break;
    case PictureSource::kWholeScreen:
      line += "whole screen, no window is titled " + title;
      break;
    case PictureSource::kFile:
      line += "file " + source.file;
      break;
    case PictureSource::kWindowUnderBoard:
      line += "window under the board found on the screen, no window is titled " + title;
      if (source.rect) line += rectText(*source.rect);
      break;
  }
  return line + "\n";
}

std::string pictureLine(const Inspection& inspection) {
  if (inspection.hasPicture)
    return "picture: " + std::to_string(inspection.pictureWidth) + " x " +
           std::to_string(inspection.pictureHeight) + "\n";
  if (inspection.source.kind == PictureSource::kMinimisedWindow)
    return "picture: none, a minimised window is not read\n";
  return "picture: none, the snapshot could not be taken\n";
}

// "+9" or "-7": a number with its sign either way. Appended piece by piece, as in cellText.
std::string signedNumber(int n) {
  std::string text = n > 0 ? "+" : "";
  text += std::to_string(n);
  return text;
}

// "+9,-7": how far the board was found from its standard place, or that it was read there.
std::string offsetLine(BoardOffset offset) {
  if (offset == BoardOffset{}) return "offset: 0,0 (standard)\n";
  std::string line = "offset: ";
  line += signedNumber(offset.dx);
  line += ',';
  line += signedNumber(offset.dy);
  line += '\n';
  return line;
}

// What the general reader made of the picture, when it looked: the board it read and how far
// apart its types stood, the other boards it saw, or why it found none.
std::string readerLines(const Inspection& inspection) {
  if (!inspection.search) return {};
  const BoardSearch& search = *inspection.search;
  if (!search.board) return "found board: none, " + search.bestRejected + "\n";
  std::string out = "found board: " + sizeText(*search.board);
  if (const BoardReading* reading = inspection.reading.get()) {
    out += ", faces apart by " + decimalText(reading->margin()) + " (closest different " +
           decimalText(reading->closestDifferent()) + ", farthest equal " +
           decimalText(reading->farthestEqual()) + "), " +
           counted(reading->unreadable(), "tile", "tiles") + " not told apart";
  }
  out += "\n";
  for (const BoardLayout& other : search.otherBoards)
    out += "other board: " + sizeText(other) + ", not played\n";
  return out;
}

std::string boardLines(const TileBoard& board) {
  std::int32_t largest = 0;
  for (int n = 1; n <= board.cells(); ++n) largest = std::max(largest, board.cell(n).typeId);
  const std::size_t width = std::to_string(largest).size();
  std::string out = "board: type numbers by row, 0 for an empty cell\n";
  for (int y = 1; y <= board.rows(); ++y) {
    for (int x = 1; x <= board.columns(); ++x) {
      const std::string number = std::to_string(board.typeAt(x, y));
      if (x > 1) out += ' ';
      out += std::string(width - number.size(), ' ') + number;
    }
    out += '\n';
  }
  return out;
}

// In the console summary a board read off the tiles would list nearly every type as odd; a few
// make the point there, and board.txt keeps the whole list.
constexpr std::size_t kOddTypesInSummary = 5;

std::string countLines(const Inspection& inspection, bool full) {
  const BoardFindings& findings = inspection.findings;
  const int cells = inspection.board.cells();
  std::string out = "tiles: " + std::to_string(findings.tiles) + " in " + std::to_string(cells) +
                    " cells, " + std::to_string(cells - findings.tiles) + " empty\n";
  out += "types: " + std::to_string(findings.types) + "\n";
  out += "odd types: ";
  if (findings.oddTypes.empty()) out += "none";
  const std::size_t shown =
      full ? findings.oddTypes.size() : std::min(findings.oddTypes.size(), kOddTypesInSummary);
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) out += ", ";
    out += std::to_string(findings.oddTypes[i].first) + " (" +
           counted(findings.oddTypes[i].second, "tile", "tiles") + ")";
  }
  if (shown < findings.oddTypes.size())
    out += " and " + std::to_string(findings.oddTypes.size() - shown) + " more";
  return out + "\n";
}

std::string playLines(const Inspection& inspection, bool listPairs) {
  const BoardFindings& findings = inspection.findings;
  std::string out = "linkable pairs now: " + std::to_string(findings.linkablePairs.size()) + "\n";
  if (listPairs) {
    for (const TilePair& pair : findings.linkablePairs)
      out += "  " + pairText(pair) + " type " +
             std::to_string(inspection.board.at(pair.first).typeId) + "\n";
  }
  out += "next pair: " +
         (findings.nextPair ? pairWithClicks(inspection, *findings.nextPair) : "none") + "\n";
  if (inspection.planner && inspection.planner->firstPair)
    out += "planned pair: " + pairWithClicks(inspection, *inspection.planner->firstPair) + "\n";
  out += "row-major order: removes " + counted(findings.rowMajorPairs, "pair", "pairs") +
         ", leaves " + counted(findings.rowMajorTilesLeft, "tile", "tiles") + "\n";
  out += "planner: ";
  if (!inspection.planner) {
    out += "not run";
  } else {
    out += inspection.planner->verdict;
    if (inspection.planner->pairs)
      out += ", plan of " + counted(static_cast<int>(*inspection.planner->pairs), "pair", "pairs");
  }
  return out + "\n";
}

std::string text(const Inspection& inspection, bool full) {
  std::string out = sourceLine(inspection.source) + pictureLine(inspection);
  if (!inspection.hasPicture) return out;
  out += readerLines(inspection);
  // The offset is Vellomark's layout's: a found board has none.
  if (!inspection.search || !inspection.search->board)
    out += offsetLine(vellomarkOffsetOf(inspection.layout));
  out += gridLine(inspection);
  if (full) out += boardLines(inspection.board);
  return out + countLines(inspection, full) + playLines(inspection, full);
}

}  // namespace

BoardFindings examineBoard(const TileBoard& board, PathArea area) {
  BoardFindings findings;
  std::map<std::int32_t, int> counts;
  for (int n = 1; n <= board.cells(); ++n)
    if (const std::int32_t type = board.cell(n).typeId; type != 0) ++counts[type];
  for (const auto& [type, count] : counts) {
    findings.tiles += count;
    if (count % 2 != 0) findings.oddTypes.emplace_back(type, count);
  }
  findings.types = static_cast<int>(counts.size());

  for (int n = 1; n <= board.cells(); ++n) {
    const std::int32_t type = board.cell(n).typeId;
    if (type == 0) continue;
    for (int m = n + 1; m <= board.cells(); ++m) {
      const TilePair pair{board.pointOf(n), board.pointOf(m)};
      if (board.cell(m).typeId == type && canLink(board, pair.first, pair.second, area))
        findings.linkablePairs.push_back(pair);
    }
  }

  findings.nextPair = firstLinkablePair(board, area);
  // Only the types are copied: the cell images play no part in the search.
  TileBoard played(board.columns(), board.rows());
  for (int n = 1; n <= board.cells(); ++n) played.cell(n).typeId = board.cell(n).typeId;
  findings.rowMajorPairs = static_cast<int>(playRowMajorOrder(played, area).size());
  findings.rowMajorTilesLeft = findings.tiles - 2 * findings.rowMajorPairs;
  return findings;
}

std::string reportText(const Inspection& inspection) {
  return text(inspection, true);
}

std::string summaryText(const Inspection& inspection) {
  return text(inspection, false);
}

}  // namespace autoplayer

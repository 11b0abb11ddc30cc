// Inspect mode: the board read once exactly as F4 reads it (or from a saved capture), written
// out as pictures and text, and nothing clicked.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/tile_board.h"
#include "inspect/board_report.h"
#include "inspect/inspect_files.h"
#include "inspect/inspect_options.h"
#include "platform/desktop.h"

namespace autoplayer {

// Exit statuses of the program in inspect mode.
inline constexpr int kInspectBoardRead = 0;  // a picture with at least one tile
inline constexpr int kInspectNoBoard = 1;    // no picture, or a picture without tiles
inline constexpr int kInspectUsage = 2;      // the command line was not understood
inline constexpr int kInspectFileError = 3;  // a file could not be read, or not written

// The names of the files written into the directory.
inline constexpr const char* kReportFile = "board.txt";
inline constexpr const char* kOverlayFile = "board.bmp";
inline constexpr const char* kSnapshotFile = "snapshot.bmp";

// Asks a clearing planner about the analysed board; nothing when none ran.
using PlannerHook = std::function<std::optional<PlannerVerdict>(const TileBoard&)>;

struct InspectOutcome {
  int exitStatus = kInspectNoBoard;
  std::string output;  // the summary, for standard output
  std::string errors;  // what went wrong, for standard error
};

// Reads the board as F4 does, on a fresh program state (from options.from, or with
// readGameBoard, skipping a minimised game window), finding it wherever the window's frame put
// it, and writes board.txt always and snapshot.bmp and board.bmp, drawn where the board was
// cut, when there is a picture. Uses the desktop only to find and snapshot
// windows: it never clicks or moves the mouse.
InspectOutcome runInspect(const InspectOptions& options, Desktop& desktop, InspectFiles& files,
                          const PlannerHook& planner = {});

// The program started with arguments (without the program name): inspect mode, the version
// (`version`, the build's own) or the usage.
InspectOutcome runCommandLine(const std::vector<std::string>& arguments, std::string_view version,
                              Desktop& desktop, InspectFiles& files,
                              const PlannerHook& planner = {});

}  // namespace autoplayer

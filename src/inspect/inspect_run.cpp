// The inspect run. It goes through the same capture and analysis as F4, so that what it writes
// is what a run would have played on, including the whole-screen fallback and the minimised
// window that F4 refuses to read.
#include "inspect/inspect_run.h"

#include <memory>
#include <utility>

#include "board/board_calibration.h"
#include "board/capture.h"
#include "board/found_board.h"
#include "board/program_state.h"
#include "inspect/board_overlay.h"

namespace autoplayer {
namespace {

InspectOutcome failure(int status, std::string message) {
  InspectOutcome outcome;
  outcome.exitStatus = status;
  outcome.errors = "autoplayer: " + std::move(message) + "\n";
  return outcome;
}

// Where the picture F4 would read comes from; captures it unless the game is minimised. What the
// general reader found goes into the inspection.
PictureSource captureAsF4Does(ProgramState& state, Desktop& desktop, Inspection& inspection) {
  PictureSource source;
  const BoardRead read = readGameBoard(state, desktop);
  inspection.search = read.search;
  switch (read.kind) {
    case BoardRead::kWholeScreen:
      return source;
    case BoardRead::kGameWindow:
      source.kind = PictureSource::kWindow;
      break;
    case BoardRead::kMinimisedGame:
      source.kind = PictureSource::kMinimisedWindow;
      break;
    case BoardRead::kWindowUnderBoard:
      source.kind = PictureSource::kWindowUnderBoard;
      break;
  }
  if (GameRect rect; desktop.windowRect(read.window, rect)) source.rect = rect;
  return source;
}

}  // namespace

InspectOutcome runInspect(const InspectOptions& options, Desktop& desktop, InspectFiles& files,
                          const PlannerHook& planner) {
  std::unique_ptr<ProgramState> state = createProgramState();
  Inspection inspection;
  if (options.from) {
    const std::optional<ByteString> bytes = files.read(*options.from);
    if (!bytes) return failure(kInspectFileError, "cannot read " + *options.from);
    if (!state->screenImage.loadFromBmp(*bytes))
      return failure(kInspectFileError,
                     *options.from + " is not a complete uncompressed 24- or 32-bit BMP picture");
    // Read as an F4 start reads a capture, finding the board wherever the frame put it.
    calibrateAndAnalyse(*state);
    if (!readAsVellomark(*state)) inspection.search = findAndReadBoard(*state);
    inspection.source.kind = PictureSource::kFile;
    inspection.source.file = *options.from;
  } else {
    inspection.source = captureAsF4Does(*state, desktop, inspection);
  }

  const BitmapImage& picture = state->screenImage;
  inspection.hasPicture = picture.hasPicture();
  inspection.pictureWidth = picture.width();
  inspection.pictureHeight = picture.height();
  inspection.layout = state->layout;
  inspection.clickFrame = inspection.source.kind == PictureSource::kWholeScreen
                              ? desktop.screenRect()
                          : inspection.source.kind == PictureSource::kFile
                              ? GameRect{0, 0, picture.width(), picture.height()}
                              : inspection.source.rect.value_or(GameRect{});
  inspection.board = state->board;
  inspection.reading = state->foundReading;
  inspection.findings = examineBoard(
      inspection.board, inspection.layout.ringPaths ? PathArea::kWithRing : PathArea::kInside);
  if (planner && inspection.findings.tiles > 0) inspection.planner = planner(inspection.board);

  if (!files.makeDirectory(options.directory))
    return failure(kInspectFileError, "cannot make the directory " + options.directory);
  const std::string report = reportText(inspection);
  std::string written = kReportFile;
  if (!files.write(options.directory, kReportFile, ByteString(report.begin(), report.end())))
    return failure(kInspectFileError,
                   "cannot write " + std::string(kReportFile) + " in " + options.directory);
  if (inspection.hasPicture) {
    const BitmapImage overlay = drawBoardOverlay(picture, inspection.board, inspection.layout,
                                                 inspection.findings.nextPair);
    for (const auto& [name, bytes] : {std::pair{kOverlayFile, &overlay.fileImage()},
                                      std::pair{kSnapshotFile, &picture.fileImage()}}) {
      if (!files.write(options.directory, name, *bytes))
        return failure(kInspectFileError,
                       "cannot write " + std::string(name) + " in " + options.directory);
      written += std::string(", ") + name;
    }
  }

  InspectOutcome outcome;
  outcome.output = summaryText(inspection) + "wrote " + written + " in " + options.directory + "\n";
  if (inspection.findings.tiles > 0) {
    outcome.exitStatus = kInspectBoardRead;
  } else {
    outcome.exitStatus = kInspectNoBoard;
    outcome.errors = "autoplayer: no tile was read\n";
  }
  return outcome;
}

InspectOutcome runCommandLine(const std::vector<std::string>& arguments, std::string_view version,
                              Desktop& desktop, InspectFiles& files, const PlannerHook& planner) {
  const ParsedCommand command = parseCommandLine(arguments);
  switch (command.kind) {
    case ParsedCommand::kInspect:
      return runInspect(command.options, desktop, files, planner);
    case ParsedCommand::kHelp: {
      InspectOutcome outcome;
      outcome.exitStatus = 0;
      outcome.output = usageLine();
      return outcome;
    }
    case ParsedCommand::kVersion: {
      InspectOutcome outcome;
      outcome.exitStatus = 0;
      outcome.output = versionLine(version);
      return outcome;
    }
    case ParsedCommand::kBad:
      break;
    case ParsedCommand::kControlWindow:
      // The entry point opens the window for such a command line before it comes here; a
      // caller that does not is told it is not inspect mode's.
      return failure(kInspectUsage, "--hotkey is for the control window, not for inspect mode");
  }
  InspectOutcome outcome = failure(kInspectUsage, command.problem);
  outcome.errors += usageLine();
  return outcome;
}

}  // namespace autoplayer

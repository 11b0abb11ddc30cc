// The inspect run against a fake desktop and fake files: where the picture comes from, what is
// written, the exit status, replaying a saved capture, and that nothing is ever clicked.
#include "inspect/inspect_run.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/cell_geometry.h"
#include "inspect/board_overlay.h"
#include "platform/bmp_format.h"
#include "support/board_pixels.h"
#include "support/board_text.h"
#include "support/fake_desktop.h"

namespace autoplayer {
namespace {

using testing::boardFromText;
using testing::boardPixels;
using testing::FakeDesktop;
using testing::makeBmp;
using testing::PixelSource;
using testing::titledWindow;

// Runs the inspect command from end to end in memory, with a map in place of the disk and a fake
// desktop in place of the screen. A test sets up windows or stored files, calls runInspect or
// runCommandLine, then checks the exit status, the two console texts and the files left in the
// map. Runs made through the fixture share one desktop and one file store, so a replay can read
// the snapshot that an earlier run wrote. Boards are drawn as text rows and turned into pixels, so
// the expected cell numbers can be read off the drawing.
class FakeFiles : public InspectFiles {
 public:
  bool makeDirectory(const std::string& directory) override {
    if (directory == refusedDirectory) return false;
    directories.insert(directory);
    return true;
  }
  bool write(const std::string& directory, const std::string& name,
             const ByteString& bytes) override {
    // A write fails unless makeDirectory was called before with the same spelling, so a run that
    // forgets to make its directory shows up as a file error.
    if (!directories.contains(directory) || name == refusedName) return false;
    // The key is the two parts joined as given: a run into "." stores "./board.txt", not
    // "board.txt". A second write to the same key replaces the first.
    files[directory + "/" + name] = bytes;
    return true;
  }
  std::optional<ByteString> read(const std::string& path) override {
    const auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }

  // A missing file comes back as a readable marker, so a failed comparison prints the path that
  // was expected instead of crashing the test.
  std::string text(const std::string& path) const {
    const auto it = files.find(path);
    return it == files.end() ? "(no file " + path + ")"
                             : std::string(it->second.begin(), it->second.end());
  }

  std::map<std::string, ByteString> files;
  std::set<std::string> directories;
  std::string refusedDirectory;
  std::string refusedName;
};

// Two pairs and two empty cells: types 1 2 . 1 / 2 . from the analysis.
const std::vector<std::string> kBoard = {"AB.A", "B."};
// The size is 900 - 100 = 800 by 650 - 50 = 600, which the snapshot checks rely on. The corner is
// away from 0,0 so that screen points and picture points differ and cannot be mixed up unnoticed.
constexpr GameRect kGameRect{100, 50, 900, 650};

// Without a newline find returns npos, and substr then gives the whole text.
std::string firstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// The report without the lines that place the board on the screen: a saved capture's points are
// picture pixels, a live one's screen pixels.
std::string withoutScreenPoints(const std::string& text) {
  std::string out;
  // Skips the source line, which names a window in a live report and a file in a replay. If there
  // is no newline, npos + 1 wraps to 0, the loop finds nothing and the result is empty.
  std::size_t start = text.find('\n') + 1;
  // Takes one line at a time; text after the last newline is dropped.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = text.substr(start, end - start);
    if (line.starts_with("grid: ")) continue;
    // Cuts from " click " to the end and keeps the cells: "next pair: (2,1) (1,2) click 160,247
    // 129,281" becomes "next pair: (2,1) (1,2)".
    if (const std::size_t click = line.find(" click "); click != std::string::npos)
      line.erase(click);
    out += line + '\n';
  }
  return out;
}

// The newlines on both sides force a match on a whole line, so "tiles: 4" does not match "tiles: 4
// in 209 cells, 205 empty". The one put before the text lets its first line match; a last line
// without a newline is not found.
bool hasLine(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

class InspectRun : public ::testing::Test {
 protected:
  // The planner is an empty hook unless a test passes one.
  InspectOutcome run(InspectOptions options, const PlannerHook& planner = {}) {
    return runInspect(options, desktop, files, planner);
  }
  WindowHandle addGame(const std::vector<std::string>& rows) {
    return desktop.addWindow(
        titledWindow("Vellomark", kGameRect, boardPixels(boardFromText(rows))));
  }
  // Nothing reached the mouse or the sleeper.
  void expectNoInput() { EXPECT_TRUE(desktop.events.empty()); }

  FakeDesktop desktop;
  FakeFiles files;
};

TEST_F(InspectRun, ReadsTheGameWindowAndWritesAllThreeFiles) {
  // This title begins with the wanted one but is not equal to it. The source line checked below
  // would show its corner, 0,0, if it were picked.
  desktop.addWindow(titledWindow("Vellomark - old", {0, 0, 800, 600}));
  addGame(kBoard);

  const InspectOutcome outcome = run({"out", std::nullopt});

  EXPECT_EQ(outcome.exitStatus, kInspectBoardRead);
  EXPECT_EQ(outcome.errors, "");
  const std::string report = files.text("out/board.txt");
  EXPECT_EQ(firstLine(report),
            "source: window \"Vellomark\", left 100, top 50, right 900, bottom 650");
  EXPECT_TRUE(hasLine(report, "1 2 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0")) << report;
  EXPECT_TRUE(hasLine(report, "2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0")) << report;
  // The grid has 19 x 11 = 209 cells, and 209 - 4 = 205 of them are empty.
  EXPECT_TRUE(hasLine(report, "tiles: 4 in 209 cells, 205 empty")) << report;
  // The capture exactly as the desktop gave it, and the overlay at its size.
  EXPECT_EQ(files.files["out/snapshot.bmp"], makeBmp(800, 600, boardPixels(boardFromText(kBoard))));
  const ByteString& overlay = files.files["out/board.bmp"];
  ASSERT_TRUE(bmp::readLayout(overlay));
  EXPECT_EQ(bmp::readLayout(overlay)->width, 800);
  EXPECT_EQ(bmp::readLayout(overlay)->height, 600);
  // The two pictures have the same size, so differing bytes mean that something was drawn on the
  // overlay.
  EXPECT_NE(overlay, files.files["out/snapshot.bmp"]);
  EXPECT_EQ(files.files.size(), 3u);
  // The summary on the console: the facts without the numbers, and where the files went.
  EXPECT_TRUE(hasLine(outcome.output, "tiles: 4 in 209 cells, 205 empty")) << outcome.output;
  // The first cell lies 29,197 from the picture's corner, which on the screen is 100 + 29 = 129
  // and 50 + 197 = 247. One column further right adds the pitch of 31, so (2,1) is clicked at
  // 160,247.
  EXPECT_TRUE(hasLine(outcome.output, "next pair: (2,1) (1,2) click 160,247 129,281"))
      << outcome.output;
  EXPECT_TRUE(hasLine(report, "grid: 19 x 11 cells, pitch 31 x 35 px, first cell at 129,247"))
      << report;
  EXPECT_TRUE(hasLine(outcome.output, "wrote board.txt, board.bmp, snapshot.bmp in out"))
      << outcome.output;
  // The rows of cell numbers belong in board.txt and must stay off the console.
  EXPECT_EQ(outcome.output.find("1 2 0 1"), std::string::npos);
  expectNoInput();
}

TEST_F(InspectRun, FallsBackToTheWholeScreenWithoutATitledWindow) {
  // Differs from the wanted title in case alone, so it must not be taken for the game. It shows
  // another board, which would give other rows if it were read by mistake.
  desktop.addWindow(titledWindow("vellomark", kGameRect, boardPixels(boardFromText({"ZZ"}))));
  // A size unlike the window's 800 x 600, so the picture line below proves which of the two was
  // captured.
  desktop.screen = {0, 0, 700, 640};
  desktop.screenPixels = boardPixels(boardFromText(kBoard));

  const InspectOutcome outcome = run({".", std::nullopt});

  EXPECT_EQ(outcome.exitStatus, kInspectBoardRead);
  const std::string report = files.text("./board.txt");
  EXPECT_EQ(firstLine(report), "source: whole screen, no window is titled \"Vellomark\"");
  EXPECT_TRUE(hasLine(report, "picture: 700 x 640")) << report;
  EXPECT_TRUE(hasLine(report, "1 2 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0")) << report;
  // Clicked from the screen's corner, as F4 would.
  EXPECT_TRUE(hasLine(report, "grid: 19 x 11 cells, pitch 31 x 35 px, first cell at 29,197"))
      << report;
  EXPECT_TRUE(hasLine(report, "next pair: (2,1) (1,2) click 60,197 29,231")) << report;
  EXPECT_EQ(desktop.snapshots, 1);
  expectNoInput();
}

TEST_F(InspectRun, DoesNotReadAMinimisedGame) {
  const WindowHandle game = addGame(kBoard);
  // Windows parks minimised windows at about -32000. The rectangle is then 160 x 28, the size of a
  // title bar and not of a board.
  desktop.window(game)->minimised = true;
  desktop.window(game)->rect = {-32000, -32000, -31840, -31972};

  const InspectOutcome outcome = run({"out", std::nullopt});

  EXPECT_EQ(outcome.exitStatus, kInspectNoBoard);
  EXPECT_EQ(desktop.snapshots, 0);
  EXPECT_EQ(desktop.lookups, 1);
  // Compared as a whole, so no grid or tile line may follow the reason. The report is still
  // written although there is no picture to store beside it.
  EXPECT_EQ(files.text("out/board.txt"),
            "source: window \"Vellomark\", left -32000, top -32000, right -31840, bottom -31972, "
            "minimised\n"
            "picture: none, a minimised window is not read\n");
  EXPECT_EQ(files.files.size(), 1u);
  EXPECT_TRUE(hasLine(outcome.output, "picture: none, a minimised window is not read"));
  EXPECT_EQ(outcome.errors, "autoplayer: no tile was read\n");
  expectNoInput();
}

TEST_F(InspectRun, AFailedSnapshotReadsNothing) {
  // The window is found and is not minimised, so the run gets as far as asking for the picture.
  desktop.window(addGame(kBoard))->snapshotFails = true;
  const InspectOutcome outcome = run({"out", std::nullopt});
  EXPECT_EQ(outcome.exitStatus, kInspectNoBoard);
  EXPECT_TRUE(
      hasLine(files.text("out/board.txt"), "picture: none, the snapshot could not be taken"));
  EXPECT_FALSE(files.files.contains("out/snapshot.bmp"));
  EXPECT_FALSE(files.files.contains("out/board.bmp"));
}

TEST_F(InspectRun, APictureWithoutTilesIsStillWrittenButFails) {
  // The overlay is what shows whether the grid missed the board, so it is written all the same.
  addGame({});
  const InspectOutcome outcome = run({"out", std::nullopt});
  EXPECT_EQ(outcome.exitStatus, kInspectNoBoard);
  EXPECT_EQ(outcome.errors, "autoplayer: no tile was read\n");
  EXPECT_TRUE(hasLine(files.text("out/board.txt"), "tiles: 0 in 209 cells, 209 empty"));
  EXPECT_TRUE(files.files.contains("out/snapshot.bmp"));
  EXPECT_TRUE(files.files.contains("out/board.bmp"));
}

TEST_F(InspectRun, ASavedCaptureReadsAsTheScreenDid) {
  addGame({"AB.A", "B.C..C", "#DD"});
  // ASSERT, because the replay below reads the snapshot that this run has to write.
  ASSERT_EQ(run({"live", std::nullopt}).exitStatus, kInspectBoardRead);
  // With the window gone, a replay that looked at the desktop could not find the same board again.
  desktop.removeWindow(desktop.findWindow("Vellomark"));
  // The live run has already taken a snapshot, so the replay is held to an unchanged count and not
  // to zero.
  const int snapshots = desktop.snapshots;

  const InspectOutcome outcome = run({"replay", "live/snapshot.bmp"});

  EXPECT_EQ(outcome.exitStatus, kInspectBoardRead);
  EXPECT_EQ(desktop.snapshots, snapshots);
  const std::string live = files.text("live/board.txt");
  const std::string replay = files.text("replay/board.txt");
  EXPECT_EQ(firstLine(replay), "source: file live/snapshot.bmp");
  EXPECT_EQ(withoutScreenPoints(replay), withoutScreenPoints(live));
  // Read row by row, A, B, C, # and D become types 1 to 5, so the lone "#" is type 4. The other
  // letters appear twice and are not odd.
  EXPECT_TRUE(hasLine(replay, "odd types: 4 (1 tile)")) << replay;  // the lone "#"
  EXPECT_EQ(files.files["replay/board.bmp"], files.files["live/board.bmp"]);
  EXPECT_EQ(files.files["replay/snapshot.bmp"], files.files["live/snapshot.bmp"]);
  expectNoInput();
}

// A frame of another size moves the whole board: the board is read where it is, the report says
// how far it was from its place, the overlay is drawn there, and a replay finds it again.
TEST_F(InspectRun, FindsABoardMovedByTheFrameAndSaysWhere) {
  const BoardOffset moved{9, 7};
  const PixelSource standard = boardPixels(boardFromText(kBoard));
  // The pixel at x, y is fetched from x - 9, y - 7, which shifts the picture right by 9 and down
  // by 7. Along the left and top edges this asks the standard picture for negative coordinates, so
  // it must answer those too.
  desktop.addWindow(titledWindow(
      "Vellomark", kGameRect, [&](int x, int y) { return standard(x - moved.dx, y - moved.dy); }));

  const InspectOutcome outcome = run({"out", std::nullopt});

  EXPECT_EQ(outcome.exitStatus, kInspectBoardRead);
  const std::string report = files.text("out/board.txt");
  EXPECT_TRUE(hasLine(report, "offset: +9,+7")) << report;
  EXPECT_TRUE(hasLine(outcome.output, "offset: +9,+7")) << outcome.output;
  EXPECT_TRUE(hasLine(report, "1 2 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0")) << report;
  EXPECT_TRUE(hasLine(report, "2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0")) << report;
  BitmapImage overlay;
  ASSERT_TRUE(overlay.loadFromBmp(files.files["out/board.bmp"]));
  const WindowPoint tile = cutCornerOf({1, 1}, moved);
  // The outline runs just outside the tile: one pixel left of its first column and, in the next
  // check, one pixel right of its last. Ten pixels down is a point on the side, away from the
  // corners.
  EXPECT_EQ(overlay.pixel(tile.x - 1, tile.y + 10), kTileOutline);
  EXPECT_EQ(overlay.pixel(tile.x + kTileWidth, tile.y + 10), kTileOutline);
  const WindowPoint standardPlace = cutCornerOf({1, 1});
  // The same point at the unmoved place must be free of outline, or the overlay would have ignored
  // the offset.
  EXPECT_NE(overlay.pixel(standardPlace.x - 1, standardPlace.y + 10), kTileOutline);

  const InspectOutcome replay = run({"replay", "out/snapshot.bmp"});
  EXPECT_EQ(replay.exitStatus, kInspectBoardRead);
  EXPECT_EQ(withoutScreenPoints(files.text("replay/board.txt")), withoutScreenPoints(report));
  // The window's corner was at 100, 50; the picture's is its own origin.
  EXPECT_TRUE(hasLine(report, "grid: 19 x 11 cells, pitch 31 x 35 px, first cell at 138,254"));
  // The offset of 9,7 is added to the usual 29,197 and gives 38,204 in the picture. The live
  // report adds the window's corner as well: 100 + 38 = 138 and 50 + 204 = 254.
  EXPECT_TRUE(hasLine(files.text("replay/board.txt"),
                      "grid: 19 x 11 cells, pitch 31 x 35 px, first cell at 38,204"));
  EXPECT_EQ(files.files["replay/board.bmp"], files.files["out/board.bmp"]);
  expectNoInput();
}

TEST_F(InspectRun, HostileSavedCapturesAreRefusedWithoutWritingAnything) {
  const ByteString good = makeBmp(800, 600, boardPixels(boardFromText(kBoard)));
  // The damaged files are copies of a good one with a single header field changed, so a refusal
  // can be put down to that field.
  ByteString hugeWidth = good;
  // The largest positive signed 32-bit number. Multiplied by the bytes of a pixel it no longer
  // fits in 32 bits, so a row size worked out that way would come out wrong.
  bmp::write32(hugeWidth, bmp::kWidthAt, 0x7FFFFFFF);
  ByteString compressed = good;
  bmp::write32(compressed, bmp::kCompressionAt, 1);
  ByteString badOffset = good;
  // This offset is 16 below the 32-bit limit, so adding the size of the pixels in 32 bits would
  // wrap to a small number that seems to lie inside the file.
  bmp::write32(badOffset, bmp::kPixelOffsetAt, 0xFFFFFFF0);
  const std::string text = "board 1 2 3\n";
  const std::pair<const char*, ByteString> cases[] = {
      {"empty", {}},
      {"text", ByteString(text.begin(), text.end())},
      {"headers only", ByteString(good.begin(), good.begin() + bmp::kHeadersSize)},
      {"half", ByteString(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
      {"one byte short", ByteString(good.begin(), good.end() - 1)},
      {"huge width", hugeWidth},
      {"compressed", compressed},
      {"pixels past the end", badOffset},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    FakeFiles hostile;
    // Put straight into the map, because write would first need a directory, and the check below
    // wants the set of directories to be empty.
    hostile.files["bad.bmp"] = bytes;
    const InspectOutcome outcome = runInspect({"out", "bad.bmp"}, desktop, hostile);
    EXPECT_EQ(outcome.exitStatus, kInspectFileError);
    EXPECT_EQ(outcome.errors,
              "autoplayer: bad.bmp is not a complete uncompressed 24- or 32-bit BMP picture\n");
    EXPECT_EQ(outcome.output, "");
    // The picture has to be checked before the output directory is made; otherwise a refused file
    // would leave an empty directory behind.
    EXPECT_TRUE(hostile.directories.empty());
    EXPECT_EQ(hostile.files.size(), 1u);
  }
  EXPECT_EQ(desktop.snapshots, 0);
}

TEST_F(InspectRun, AMissingSavedCaptureIsAnError) {
  const InspectOutcome outcome = run({"out", "nowhere.bmp"});
  EXPECT_EQ(outcome.exitStatus, kInspectFileError);
  EXPECT_EQ(outcome.errors, "autoplayer: cannot read nowhere.bmp\n");
  // Without a picture there is no report either, unlike a run whose window could not be captured.
  EXPECT_TRUE(files.files.empty());
}

TEST_F(InspectRun, FilesThatCannotBeWrittenAreErrors) {
  addGame(kBoard);
  files.refusedDirectory = "locked";
  InspectOutcome outcome = run({"locked", std::nullopt});
  EXPECT_EQ(outcome.exitStatus, kInspectFileError);
  EXPECT_EQ(outcome.errors, "autoplayer: cannot make the directory locked\n");

  // The refusal of "locked" stays in force, but this run goes to "out" and so gets as far as
  // writing its files. The error names the file that failed as well as the directory.
  files.refusedName = "board.bmp";
  outcome = run({"out", std::nullopt});
  EXPECT_EQ(outcome.exitStatus, kInspectFileError);
  EXPECT_EQ(outcome.errors, "autoplayer: cannot write board.bmp in out\n");
  expectNoInput();
}

TEST_F(InspectRun, ThePlannerIsAskedAboutTheAnalysedBoard) {
  addGame(kBoard);
  std::vector<std::int32_t> seen;
  const PlannerHook planner = [&](const TileBoard& board) -> std::optional<PlannerVerdict> {
    // Cells count from 1, so this reads the first four of the top row, "AB.A". The hook must
    // receive type numbers, 1 2 0 1, and not the letters of the drawing.
    for (int x = 1; x <= 4; ++x) seen.push_back(board.typeAt(x, 1));
    return PlannerVerdict{"cleared", 2};
  };
  ASSERT_EQ(run({"out", std::nullopt}, planner).exitStatus, kInspectBoardRead);
  EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 2, 0, 1}));
  EXPECT_TRUE(hasLine(files.text("out/board.txt"), "planner: cleared, plan of 2 pairs"));

  // Without tiles there is nothing to plan.
  desktop.removeWindow(desktop.findWindow("Vellomark"));
  // Clears what the first run recorded, so anything found in it below must come from the second.
  seen.clear();
  run({"empty", std::nullopt}, planner);
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(hasLine(files.text("empty/board.txt"), "planner: not run"));
}

// What the program does with its arguments: the usage for what it does not understand (and
// nothing read or written), the usage for --help, the version it is given for --version, an
// inspection for --inspect.
TEST(InspectCommandLine, DispatchesOnItsArguments) {
  struct Case {
    std::vector<std::string> arguments;
    int exitStatus;
    const char* printed;  // all of standard output, when it is one line known here
    bool complaint;       // what is wrong and the usage on standard error, nothing on output
    int snapshots;
    const char* written;  // the report written, if any
  };
  // Kept in a variable because the table stores usage.c_str(); the pointer stays valid as long as
  // this string lives unchanged.
  const std::string usage = usageLine();
  const Case cases[] = {
      {{"--bogus"}, kInspectUsage, "", true, 0, nullptr},
      {{"--inspect", "out", "--from"}, kInspectUsage, "", true, 0, nullptr},
      {{"out"}, kInspectUsage, "", true, 0, nullptr},
      {{"--version", "--help"}, kInspectUsage, "", true, 0, nullptr},
      {{"--help"}, 0, usage.c_str(), false, 0, nullptr},
      // The version handed in, not one of its own.
      {{"--version"}, 0, "autoplayer 2.10.3\n", false, 0, nullptr},
      {{"--inspect", "dir"}, kInspectBoardRead, nullptr, false, 1, "dir/board.txt"},
  };
  for (const Case& c : cases) {
    // front() needs at least one argument, so an empty list must not be added to this table. Just
    // the first two arguments are shown.
    SCOPED_TRACE(c.arguments.front() + (c.arguments.size() > 1 ? " " + c.arguments[1] : ""));
    // A new desktop and file store for each row, so the snapshot count and the emptiness checks
    // start from nothing.
    FakeDesktop desktop;
    desktop.addWindow(titledWindow("Vellomark", kGameRect, boardPixels(boardFromText(kBoard))));
    FakeFiles files;
    const InspectOutcome outcome = runCommandLine(c.arguments, "2.10.3", desktop, files);
    EXPECT_EQ(outcome.exitStatus, c.exitStatus);
    // Null means that the output is not compared for this row; comparing a string with a null
    // pointer would be undefined.
    if (c.printed != nullptr) {
      EXPECT_EQ(outcome.output, c.printed);
    }
    if (c.complaint) {
      EXPECT_TRUE(outcome.errors.starts_with("autoplayer: ")) << outcome.errors;
      // The reason comes first and the usage last, so the error text has to end with exactly what
      // usageLine returns.
      EXPECT_TRUE(outcome.errors.ends_with(usage)) << outcome.errors;
    } else if (c.exitStatus == 0) {
      EXPECT_EQ(outcome.errors, "");
    }
    EXPECT_EQ(desktop.snapshots, c.snapshots);
    if (c.written != nullptr) {
      EXPECT_TRUE(files.files.contains(c.written));
    } else {
      EXPECT_TRUE(files.directories.empty());
      EXPECT_TRUE(files.files.empty());
    }
  }
}

}  // namespace
}  // namespace autoplayer

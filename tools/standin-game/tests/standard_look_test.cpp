// The standard game, pinned: with none of the options for other boards, the window picture is
// the one the auto-player's reader was built against, pixel for pixel. A change to the shared
// drawing code that moves a single pixel of it shows here first.
#include <gtest/gtest.h>

#include <cstdint>

#include "board_generator.h"
#include "scene.h"

namespace standin {
namespace {

class NullLog : public EventLog {
 public:
  void line(const std::string&) override {}
};

// FNV-1a over the pixels, row by row.
std::uint64_t pictureHash(const Canvas& canvas) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const Rgb colour = canvas.pixel(x, y);
      for (int shift = 0; shift < 32; shift += 8) {
        hash ^= (colour >> shift) & 0xFF;
        hash *= 0x100000001b3ull;
      }
    }
  }
  return hash;
}

struct PinnedScene {
  const char* what;
  GeneratorSettings settings;
  SelectMark mark;
  std::uint64_t hash;
};

TEST(StandardLook, WindowPictureIsPinned) {
  const PinnedScene scenes[] = {
      {"full board, seed 1", {1, 30, 104}, SelectMark::Gap, 9614478418910815693ull},
      {"sparse board, seed 5, marked inside",
       {5, 30, 60},
       SelectMark::Inside,
       3852138975800922285ull},
      {"six types, seed 11", {11, 6, 104}, SelectMark::Gap, 12065116111061372681ull},
  };
  for (const PinnedScene& scene : scenes) {
    NullLog log;
    const std::optional<Board> board = generateBoard(scene.settings);
    ASSERT_TRUE(board) << scene.what;
    Quirks quirks;
    quirks.selectMark = scene.mark;
    GameSession game(*board, PathArea::InsideOnly, log, quirks);
    // Select the first tile, as a player would, so the selection mark is pinned too.
    for (int i = 0; i < kCellCount; ++i) {
      if (board->isEmpty(cellAtIndex(i))) continue;
      const PixelPoint aim = aimPoint(cellAtIndex(i));
      game.click(aim.x, aim.y, aim.x, aim.y);
      break;
    }
    ASSERT_TRUE(game.selection()) << scene.what;
    Canvas canvas(kWindowWidth, kWindowHeight, 0);
    drawScene(canvas, game, SceneText{"SEED 1  TYPES 30  PAIRS 104", false});
    EXPECT_EQ(pictureHash(canvas), scene.hash) << scene.what;
  }
}

}  // namespace
}  // namespace standin

// The stand-in game's own rules and pictures, played through the fake desktop: its window shows
// what the game draws at the fake clock's time, and the clicks sent land in it. A verified run is
// tested against the ways a real game takes clicks (busy times, dropped clicks, slow removals,
// marked selections, rearranged and falling tiles) without a window or a wait.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board_generator.h"
#include "game_session.h"
#include "options.h"
#include "scene.h"
#include "support/fake_desktop.h"

namespace autoplayer::testing {

class PlayedGame : public standin::EventLog {
 public:
  // The game window's outer top-left corner on the screen.
  static constexpr int kLeft = 100;
  static constexpr int kTop = 50;

  // Where the game shows: in a window titled "Vellomark" at kLeft, kTop, or untitled, filling
  // the screen from its top-left corner (what a run on the whole screen sees).
  enum class Shown { kInItsWindow, kOnTheWholeScreen };

  PlayedGame(FakeDesktop& desktop, const standin::Board& board, const standin::Quirks& quirks,
             Shown shown = Shown::kInItsWindow)
      : PlayedGame(desktop, board, quirks, shown, standin::kStandardLayout, {},
                   standin::PathArea::InsideOnly) {}

  // Another board than Vellomark's, as the game's options draw it (--layout, --pitch,
  // --tile-style, --background, --blank-tile, --ring), in its window titled "Vellomark" at kLeft,
  // kTop: the board comes from the options too.
  PlayedGame(FakeDesktop& desktop, const standin::Options& options)
      : PlayedGame(desktop, *standin::generateBoard(options.generator), options) {}
  // The same with the board given.
  PlayedGame(FakeDesktop& desktop, const standin::Board& board, const standin::Options& options)
      : PlayedGame(
            desktop, board, options.quirks, Shown::kInItsWindow, standin::layoutFor(options.shape),
            standin::SceneLook{options.background, options.blankTile},
            options.aroundBoard ? standin::PathArea::AroundBoard : standin::PathArea::InsideOnly) {}

  void line(const std::string& text) override { log.push_back(text); }

  // From now on each press reaches the game `ms` after it was sent, as on a loaded machine: the
  // game shows its answer no sooner.
  void takePressesLate(int ms) { pressDelayMs_ = ms; }

  const standin::GameSession& session() const { return session_; }
  int count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& l : log) n += l.rfind(prefix, 0) == 0;
    return n;
  }
  // Whether any two tiles of a type still link on the game's own board.
  bool anyPairLinks() const {
    return standin::firstLinkablePair(session_.board(), area_).has_value();
  }

  WindowHandle window = 0;
  std::vector<std::string> log;

 private:
  PlayedGame(FakeDesktop& desktop, const standin::Board& board, const standin::Quirks& quirks,
             Shown shown, const standin::BoardLayout& layout, standin::SceneLook look,
             standin::PathArea area)
      : desktop_(desktop),
        area_(area),
        look_(look),
        session_(board, area, *this, quirks, layout),
        canvas_(layout.windowWidth, layout.windowHeight, 0) {
    session_.logStart();
    redraw();
    const PixelSource pixels = [this](int x, int y) -> std::uint32_t {
      if (x >= canvas_.width() || y >= canvas_.height()) return 0;
      // The canvas holds 0x00RRGGBB; pictures here are 0x00BBGGRR.
      const std::uint32_t c = canvas_.pixel(x, y);
      return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
    };
    const int left = shown == Shown::kInItsWindow ? kLeft : 0;
    const int top = shown == Shown::kInItsWindow ? kTop : 0;
    if (shown == Shown::kInItsWindow) {
      window = desktop.addWindow(titledWindow(
          "Vellomark", {kLeft, kTop, kLeft + canvas_.width(), kTop + canvas_.height()}, pixels));
    } else {
      desktop.screenPixels = pixels;
    }
    desktop.beforeSnapshot = [this] { catchUp(); };
    desktop.onClick = [this, left, top](int x, int y) {
      catchUp();
      pending_.push_back({x, y, x - left, y - top, desktop_.now + pressDelayMs_});
      catchUp();
    };
  }

  // The game's time moves on to the clock's, taking each press that reached it on the way.
  void catchUp() {
    bool changed = false;
    while (!pending_.empty() && pending_.front().at <= desktop_.now) {
      const Press press = pending_.front();
      pending_.erase(pending_.begin());
      changed = session_.advance(press.at) || changed;
      changed = session_.click(press.x, press.y, press.windowX, press.windowY) || changed;
    }
    changed = session_.advance(desktop_.now) || changed;
    if (changed) redraw();
  }
  void redraw() {
    standin::drawScene(canvas_, session_,
                       standin::SceneText{"played", area_ == standin::PathArea::AroundBoard},
                       look_);
  }

  struct Press {
    int x, y, windowX, windowY;
    std::int64_t at;  // when it reaches the game
  };

  FakeDesktop& desktop_;
  int pressDelayMs_ = 0;
  std::vector<Press> pending_;  // sent, not yet reached the game, oldest first
  standin::PathArea area_;
  standin::SceneLook look_;
  standin::GameSession session_;
  standin::Canvas canvas_;
};

}  // namespace autoplayer::testing

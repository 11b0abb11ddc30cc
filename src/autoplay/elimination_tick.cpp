// The elimination tick: one pair per timer period, found by a row-major scan of the board model.
#include "autoplay/elimination_tick.h"

#include "autoplay/click_output.h"
#include "link/link_test.h"

namespace autoplayer {
namespace {

bool contains(const GameRect& r, ScreenPoint p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// A run started by F4 on a found game window only clicks while that window is where it was at
// the start and both points of the pair land inside it and on the screen. Otherwise the clicks
// would go to whatever window now lies under them.
bool pairStaysInGame(const ProgramState& state, Desktop& desktop, TilePoint a, TilePoint b) {
  if (state.guardedWindow == 0) return true;
  GameRect now;
  if (!desktop.windowRect(state.guardedWindow, now) || !(now == state.gameRect)) return false;
  const GameRect screen = desktop.screenRect();
  for (TilePoint cell : {a, b}) {
    const ScreenPoint p = screenPointOf(state.gameRect, cell);
    if (!contains(now, p) || !contains(screen, p)) return false;
  }
  return true;
}

}  // namespace

void setSpeedControlsEnabled(ControlPanel& panel, bool enabled) {
  for (Control c : {Control::按钮3, Control::编辑框1, Control::编辑框2, Control::滑块条1})
    panel.setEnabled(c, enabled);
}

void autoStop(ControlPanel& panel) {
  panel.setTimerPeriod(0);
  setSpeedControlsEnabled(panel, true);
  panel.setCaption(kStoppedCaption);
}

bool collectPartners(const TileBoard& board, int n, std::int32_t t, std::vector<TilePoint>& list) {
  const std::size_t before = list.size();
  for (int m = n + 1; m <= TileBoard::kCells; ++m)
    if (board.cell(m).typeId == t) list.push_back(TileBoard::pointOf(m));
  return list.size() > before;
}

void eliminateOnePair(ProgramState& state, Platform& platform, ControlPanel& panel) {
  TileBoard& board = state.board;
  std::vector<TilePoint> partners;
  partners.reserve(TileBoard::kCells);
  for (int n = 1; n <= TileBoard::kCells; ++n) {
    const std::int32_t currentType = board.cell(n).typeId;
    if (currentType == 0) continue;
    const TilePoint a = TileBoard::pointOf(n);
    partners.clear();
    if (!collectPartners(board, n, currentType, partners)) continue;
    for (TilePoint p : partners) {
      if (!canLink(board, a, p)) continue;
      if (!pairStaysInGame(state, platform.desktop, a, p)) {
        state.guardedWindow = 0;
        autoStop(panel);
        return;
      }
      clickPair(state.gameRect, platform, a, p);
      board.at(a).typeId = 0;
      board.at(p).typeId = 0;
      return;
    }
  }
  if (panel.isChecked(Control::选择框1)) autoStop(panel);
}

}  // namespace autoplayer

// The control window's captions: the only feedback the program gives.
#pragma once

#include <string>

namespace autoplayer {

inline constexpr const char* kInitialCaption = "Vellomark 自动点击 - F4开始/停止";
// The same, and the taken caption below, for a start key other than F4 (F4's are the constants).
inline std::string initialCaption(const std::string& key) {
  return "Vellomark 自动点击 - " + key + "开始/停止";
}
inline std::string hotkeyTakenCaption(const std::string& key) {
  return key + "已被其他程序占用，热键不可用";
}
// The start key was taken by another program, and another key was free.
inline std::string hotkeyFallbackCaption(const std::string& taken, const std::string& got) {
  return taken + " 已被占用，请用 " + got + " 开始和停止";
}
inline constexpr const char* kStartedCaption = "已经开始自动点击";
inline constexpr const char* kStoppedCaption = "已经停止自动点击";
// A stop of a run whose planning proved that no order empties the board.
inline constexpr const char* kStoppedNotClearableCaption = "已经停止自动点击（此局无法全部消除）";
inline constexpr const char* kHotkeyTakenCaption = "F4已被其他程序占用，热键不可用";
inline constexpr const char* kBadSpeedCaption = "速度无效（须大于0），未开始自动点击";
inline constexpr const char* kMinimisedCaption = "游戏窗口已最小化，未开始自动点击";
inline constexpr const char* kTimerFailedCaption = "计时器无法启动，未开始自动点击";
inline constexpr const char* kElevatedCaption = "游戏以管理员身份运行，请以管理员身份运行本程序";
// A run that checks the game's picture stopped by itself with tiles left that do not link.
inline std::string stoppedTilesLeftCaption(int tiles) {
  return "已经停止自动点击（还剩" + std::to_string(tiles) + "块，没有可消的对）";
}
// Another window (this program's own among them) lies over the game's tiles.
inline constexpr const char* kCoveredNotStartedCaption = "游戏窗口被遮住，未开始自动点击";
inline constexpr const char* kCoveredStoppedCaption = "游戏窗口被遮住，已经停止自动点击";
// The system took fewer input events than it was given: the game got no click, or half of one.
inline constexpr const char* kRefusedStoppedCaption = "点击没有被系统接受，已经停止自动点击";
// The user moved the mouse during a run: it is theirs again.
inline constexpr const char* kMouseMovedStoppedCaption = "鼠标被移动，已经停止自动点击";
// A run checked against the game's picture: the picture never held still long enough to read.
inline constexpr const char* kNeverSettlesCaption = "游戏画面一直在变，已经停止自动点击";
// The same: the game could not be captured, several times in a row.
inline constexpr const char* kNoPictureCaption = "无法截取游戏画面，已经停止自动点击";

}  // namespace autoplayer

// The stand-in game's Windows front end: command line, log file, the window, its painting
// and its mouse input. Everything it shows is drawn by the portable scene code into a
// pixel buffer laid out in window coordinates; this file only copies that buffer to the
// screen and hands clicks back to the game.
#ifndef UNICODE
#define UNICODE
#endif
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// These need windows.h first.
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board_file.h"
#include "board_generator.h"
#include "game_session.h"
#include "options.h"
#include "scene.h"
#include "tile_art.h"

namespace {

using namespace standin;

constexpr wchar_t kWindowClass[] = L"StandinGameWindow";
// The one timer: it wakes the game when something changes without a click (a vanishing
// pair goes, a stuck board is rearranged).
constexpr UINT_PTR kChangeTimer = 1;

std::wstring widen(const std::string& text) {
  if (text.empty()) return {};
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::string narrow(const wchar_t* text) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 1) return {};
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), length, nullptr, nullptr);
  utf8.pop_back();  // the terminating zero
  return utf8;
}

std::vector<std::string> commandLineArguments() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> utf8;
  for (int i = 1; arguments != nullptr && i < count; ++i) utf8.push_back(narrow(arguments[i]));
  LocalFree(arguments);
  return utf8;
}

std::optional<std::string> readWholeFile(const std::string& path) {
  FILE* file = _wfopen(widen(path).c_str(), L"rb");
  if (file == nullptr) return std::nullopt;
  std::string text;
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  std::fclose(file);
  return text;
}

// Lines go out unbuffered in effect: a test reading the file sees each event at once.
class FileLog : public EventLog {
 public:
  explicit FileLog(FILE* file) : file_(file) {}
  ~FileLog() override {
    if (file_ != nullptr) std::fclose(file_);
  }
  void line(const std::string& text) override {
    if (file_ == nullptr) return;
    std::fputs(text.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
  }

 private:
  FILE* file_;
};

void reportError(const std::string& message) {
  std::fprintf(stderr, "standin-game: %s\n", message.c_str());
  std::fflush(stderr);
}

struct GameWindow {
  explicit GameWindow(const BoardLayout& layout)
      : canvas(layout.windowWidth, layout.windowHeight, kBoardBackground) {}
  std::unique_ptr<FileLog> log;
  std::unique_ptr<GameSession> game;
  SceneText text;
  SceneLook look;
  Canvas canvas;
  HDC bufferDc = nullptr;
  HBITMAP buffer = nullptr;
  HGDIOBJ bufferDcOldBitmap = nullptr;
  void* bufferBits = nullptr;
  RECT loggedRect{};
  bool rectLogged = false;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// The game's time: milliseconds since the program set out to make the session.
Millis gameTime(const GameWindow& state) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               state.started)
      .count();
}

// Where the client area's top-left corner lies relative to the window's outer top-left.
// Measured each time: the frame size depends on the system, and with no window manager
// Wine draws no frame but still reserves room for it.
POINT clientOffset(HWND window) {
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  RECT outer{};
  GetWindowRect(window, &outer);
  return POINT{origin.x - outer.left, origin.y - outer.top};
}

// Logged once the window is shown (moves during creation are not news), then after moves.
void logWindowRect(GameWindow& state, HWND window) {
  RECT outer{};
  if (!IsWindowVisible(window) || !GetWindowRect(window, &outer)) return;
  if (state.rectLogged && EqualRect(&outer, &state.loggedRect)) return;
  state.loggedRect = outer;
  state.rectLogged = true;
  const POINT offset = clientOffset(window);
  state.log->line("window " + std::to_string(outer.left) + " " + std::to_string(outer.top) + " " +
                  std::to_string(outer.right) + " " + std::to_string(outer.bottom) + " client " +
                  std::to_string(offset.x) + " " + std::to_string(offset.y));
}

// A top-down 32-bit DIB section the size of the whole window: the canvas's own layout.
bool createBuffer(GameWindow& state) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = state.canvas.width();
  info.bmiHeader.biHeight = -state.canvas.height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  state.bufferDc = CreateCompatibleDC(nullptr);
  if (state.bufferDc == nullptr) return false;
  state.buffer =
      CreateDIBSection(state.bufferDc, &info, DIB_RGB_COLORS, &state.bufferBits, nullptr, 0);
  if (state.buffer == nullptr) return false;
  state.bufferDcOldBitmap = SelectObject(state.bufferDc, state.buffer);
  return true;
}

void destroyBuffer(GameWindow& state) {
  // The bitmap can only be deleted once no DC has it selected.
  if (state.bufferDc != nullptr && state.bufferDcOldBitmap != nullptr) {
    SelectObject(state.bufferDc, state.bufferDcOldBitmap);
  }
  if (state.buffer != nullptr) DeleteObject(state.buffer);
  if (state.bufferDc != nullptr) DeleteDC(state.bufferDc);
  state.buffer = nullptr;
  state.bufferDc = nullptr;
}

void redraw(GameWindow& state, HWND window) {
  drawScene(state.canvas, *state.game, state.text, state.look);
  GdiFlush();  // GDI must be done with the section before its bits are written directly
  std::memcpy(
      state.bufferBits, state.canvas.data(),
      static_cast<size_t>(state.canvas.width()) * state.canvas.height() * sizeof(std::uint32_t));
  InvalidateRect(window, nullptr, FALSE);
}

void paint(GameWindow& state, HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT client{};
  GetClientRect(window, &client);
  const POINT offset = clientOffset(window);
  // The buffer is in window coordinates; the client area starts `offset` into it.
  BitBlt(dc, 0, 0, client.right, client.bottom, state.bufferDc, offset.x, offset.y, SRCCOPY);
  EndPaint(window, &ps);
}

// Sets the timer for the game's next change, or stops it when none is coming. SetTimer with
// the same id replaces the previous timing.
void scheduleChange(GameWindow& state, HWND window) {
  const std::optional<Millis> due = state.game->nextChangeAt();
  if (!due) {
    KillTimer(window, kChangeTimer);
    return;
  }
  const Millis wait = std::max<Millis>(*due - gameTime(state), USER_TIMER_MINIMUM);
  SetTimer(window, kChangeTimer, static_cast<UINT>(wait), nullptr);
}

// Brings the game up to the present; repaints when that changed the picture.
void catchUp(GameWindow& state, HWND window) {
  if (state.game->advance(gameTime(state))) redraw(state, window);
  scheduleChange(state, window);
}

void leftButtonDown(GameWindow& state, HWND window, LPARAM lParam) {
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ClientToScreen(window, &point);
  RECT outer{};
  GetWindowRect(window, &outer);
  // The click happens at the present time, so whatever fell due before it goes first.
  catchUp(state, window);
  if (state.game->click(point.x, point.y, point.x - outer.left, point.y - outer.top)) {
    redraw(state, window);
  }
  scheduleChange(state, window);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    return DefWindowProcW(window, message, wParam, lParam);
  }
  auto* state = reinterpret_cast<GameWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (state == nullptr) return DefWindowProcW(window, message, wParam, lParam);

  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers the whole client area; erasing first would only flicker
    case WM_PAINT:
      paint(*state, window);
      return 0;
    case WM_LBUTTONDOWN:
      leftButtonDown(*state, window, lParam);
      return 0;
    case WM_MOVE:
      logWindowRect(*state, window);
      return 0;
    case WM_GETMINMAXINFO: {
      // By default a window may not grow past the screen; the window of a large board must
      // keep its full size, whatever part of it the screen shows.
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMaxTrackSize.x = std::max<LONG>(limits->ptMaxTrackSize.x, state->canvas.width());
      limits->ptMaxTrackSize.y = std::max<LONG>(limits->ptMaxTrackSize.y, state->canvas.height());
      return 0;
    }
    case WM_TIMER:
      if (wParam == kChangeTimer) catchUp(*state, window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

std::string describeGame(const Options& options) {
  const std::string board =
      options.shape.columns == kColumns && options.shape.rows == kRows
          ? ""
          : "  " + std::to_string(options.shape.columns) + "X" + std::to_string(options.shape.rows);
  if (!options.boardPath.empty()) return "BOARD FROM FILE" + board;
  return "SEED " + std::to_string(options.generator.seed) + "  TYPES " +
         std::to_string(options.generator.types) + "  PAIRS " +
         std::to_string(options.generator.pairs) + board;
}

// The heading inside the window: the title in the pixel font's capitals.
std::string headingFor(const Options& options) {
  std::string heading = options.title;
  for (char& c : heading) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return heading;
}

std::optional<Board> loadBoard(const Options& options) {
  if (options.boardPath.empty()) {
    std::optional<Board> board = generateBoard(options.generator);
    if (!board) reportError("no board could be made with these settings");
    return board;
  }
  const std::optional<std::string> text = readWholeFile(options.boardPath);
  if (!text) {
    reportError("cannot read board file " + options.boardPath);
    return std::nullopt;
  }
  const BoardParse parse = parseBoardText(*text, options.shape.columns, options.shape.rows);
  if (!parse.ok) {
    reportError(options.boardPath + ": " + parse.error);
    return std::nullopt;
  }
  return parse.board;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  const OptionsParse parse = parseOptions(commandLineArguments());
  if (!parse.ok) {
    reportError(parse.error + "\n" + usageText());
    return 2;
  }
  const Options& options = parse.options;
  if (options.help) {
    std::fputs(usageText().c_str(), stdout);
    return 0;
  }
  const std::optional<Board> board = loadBoard(options);
  if (!board) return 2;

  const BoardLayout layout = layoutFor(options.shape);
  GameWindow state(layout);
  FILE* logFile = nullptr;
  if (!options.logPath.empty()) {
    logFile = _wfopen(widen(options.logPath).c_str(), L"wb");
    if (logFile == nullptr) {
      reportError("cannot write log file " + options.logPath);
      return 2;
    }
  }
  state.log = std::make_unique<FileLog>(logFile);
  const PathArea area = options.aroundBoard ? PathArea::AroundBoard : PathArea::InsideOnly;
  state.game = std::make_unique<GameSession>(*board, area, *state.log, options.quirks, layout,
                                             LogDetail::Timed);
  state.text = SceneText{describeGame(options), options.aroundBoard, headingFor(options)};
  state.look = SceneLook{options.background, options.blankTile};
  state.game->logStart();

  if (!createBuffer(state)) {
    reportError("cannot create the drawing buffer");
    return 1;
  }

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // No CS_DBLCLKS: two quick clicks must arrive as two button-down messages, since a
  // fast player clicks the two tiles of a pair a few milliseconds apart.
  windowClass.style = 0;
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.lpszClassName = kWindowClass;
  if (!RegisterClassExW(&windowClass)) {
    reportError("cannot register the window class");
    return 1;
  }

  const std::wstring title = options.untitled ? L"" : widen(options.title);
  HWND window = CreateWindowExW(0, kWindowClass, title.c_str(),
                                WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                options.windowX, options.windowY, layout.windowWidth,
                                layout.windowHeight, nullptr, nullptr, instance, &state);
  if (window == nullptr) {
    reportError("cannot create the window");
    return 1;
  }
  state.game->advance(gameTime(state));
  redraw(state, window);
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  logWindowRect(state, window);
  scheduleChange(state, window);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  destroyBuffer(state);
  return static_cast<int>(message.wParam);
}

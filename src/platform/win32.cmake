# The Win32 platform layer: the only code that includes windows.h.
add_library(autoplayer_win32 STATIC
  win32_control_window.cpp
  win32_controls.cpp
  win32_desktop.cpp
  win32_hotkeys.cpp
  win32_text.cpp
  win32_tick_sources.cpp)
target_link_libraries(autoplayer_win32 PUBLIC autoplayer_core user32 gdi32 comctl32 winmm)
# Explicit ...W calls everywhere; UNICODE keeps any generic macro on the wide side too.
target_compile_definitions(autoplayer_win32 PUBLIC UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
autoplayer_warnings(autoplayer_win32)

// Sizes at a window's DPI. Control places and the GUI font are given for 96 DPI (100%); a
// per-monitor aware window lays itself out in physical pixels at its monitor's DPI. The DPI
// functions of newer Windows are looked up at run time, so that the program still starts where
// they are missing; there it falls back to the system's DPI.
#pragma once

#include <windows.h>

#include "platform/dpi_scaling.h"

namespace autoplayer::win32 {

// LOGPIXELSY of the screen: the DPI GDI made the stock fonts for.
int screenDpi();
// GetDpiForSystem where it exists; the screen's DPI elsewhere.
int systemDpi();
// GetDpiForWindow where it exists; the system's DPI elsewhere, which is then every window's.
int windowDpi(HWND window);
// The window rectangle around the client rectangle `rect` with the frame of `style` at `dpi`:
// AdjustWindowRectExForDpi where it exists; elsewhere AdjustWindowRectEx, which gives the frame
// at the system's DPI, with its edges scaled to `dpi`.
void adjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi);

// DEFAULT_GUI_FONT at `dpi`. The stock font is made for the screen's DPI: where that is `dpi`,
// the stock object itself (`created` false); otherwise a copy of its LOGFONT at `dpi`, which
// the caller deletes (`created` true), or the stock object if that copy cannot be made.
HFONT guiFontForDpi(int dpi, bool& created);

}  // namespace autoplayer::win32

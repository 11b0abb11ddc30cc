// What lies behind the tiles: the standard flat board colour, or a gradient, a felt texture or
// a painted landscape, all made here from coordinates alone.
#pragma once

#include "canvas.h"

namespace standin {

enum class Background { Plain, Gradient, Texture, Photo };

// Fills `area` of the canvas with the background, laid out over the area's own size.
void drawBackground(Canvas& canvas, const PixelRect& area, Background kind);

}  // namespace standin

// The window's F1 box: the keys of the window, in Italian, drawn over a copy
// of the page shown, never over the screen's own pages. Needs no display.
#pragma once

#include "screen.h"

namespace help_box {

// The box's rectangle on the page, edges included.
struct Area {
  int x0, y0, x1, y1;
};
Area area();

// The box's lines of text, top to bottom (printable ASCII).
constexpr int kLines = 14;
extern const char* const kText[kLines];

// Top-left pixel of the text's line `k`.
int text_x();
int text_y(int k);

// Colour indices: the box's fill, its border and its text. None is 0, so
// the box looks the same whatever colour the page's background shows.
constexpr int kFill = 1, kBorder = 14, kInk = 15;

// Draws the box on `page`: filled, bordered, each line in the 8x8 font.
void draw(gfx::Page& page);

}  // namespace help_box

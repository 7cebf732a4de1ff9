// The window's F1 box: lines of text the program gives (the window's keys),
// drawn over a copy of the page shown, never over the screen's own pages.
// Needs no display.
#pragma once

#include <string>

#include "screen.h"

namespace help_box {

// The box's rectangle on the page, edges included: the same whatever it
// shows, room for kLines lines of kColumns characters.
struct Area {
  int x0, y0, x1, y1;
};
Area area();
constexpr int kLines = 23;
constexpr int kColumns = 68;

// Top-left pixel of the text's line `k`.
int text_x();
int text_y(int k);

// Colour indices: the box's fill, its border and its text. None is 0, so
// the box looks the same whatever colour the page's background shows.
constexpr int kFill = 1, kBorder = 14, kInk = 15;

// For the window's boxes (this one and notice_box.h): the rectangle `a`,
// edges included, in `colour`; one line of printable ASCII in kInk, the 8x8
// font, its first character's top-left at (x, y), cut at `columns`
// characters. Both must lie within the page.
void fill(gfx::Page& page, Area a, int colour);
void write(gfx::Page& page, int x, int y, const std::string& text, int columns);

// Draws the box on `page`: filled, bordered, and `count` lines of printable
// ASCII, top to bottom, each in the 8x8 font; lines beyond kLines, and
// characters beyond kColumns, are left out.
void draw(gfx::Page& page, const std::string* lines, int count);

}  // namespace help_box

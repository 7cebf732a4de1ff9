// The window's one-line notice (what F12 or S saved), drawn at the bottom
// of a copy of the page shown, never on the screen's own pages, in the
// colours of F1's box. Needs no display.
#pragma once

#include <chrono>
#include <string>

#include "help_box.h"
#include "screen.h"

namespace notice_box {

// How long the window shows a notice.
constexpr std::chrono::milliseconds kDuration{2000};

// The box's rectangle on the page, edges included: the same whatever it
// says, room for kColumns characters on one line.
using Area = help_box::Area;
Area area();
constexpr int kColumns = 76;

// Top-left pixel of the text.
int text_x();
int text_y();

// Draws the box on `page`, filled and bordered, with `text` (printable
// ASCII; characters beyond kColumns are left out) in the 8x8 font.
void draw(gfx::Page& page, const std::string& text);

}  // namespace notice_box

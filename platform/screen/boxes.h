// The page as the window shows it: F1's box and the notice of what was
// saved over it, on a copy, while they are shown; the screen's pages, which
// F12 saves, never carry them. Needs no display.
#pragma once

#include <string>

#include "screen.h"

namespace boxes {

// What is shown over the page.
struct Shown {
  const std::string* help_lines = nullptr;  // F1's box, `help_count` lines (none: not shown)
  int help_count = 0;
  std::string notice;                       // the notice's line (empty: not shown)
};

// `page` itself when nothing is shown over it; else `copy`, made the page
// with F1's box (help_box.h) and then the notice (notice_box.h) drawn on it.
const gfx::Page& over(const gfx::Page& page, const Shown& shown, gfx::Page& copy);

}  // namespace boxes

// The F12 screenshot: the picture the window shows, as an 8-bit palette PNG
// of 640x480 pixels (the page's 350 rows repeated as the window repeats
// them, gfx::shown_row()), its palette the screen's 16 colours in their
// order, the page's indices its pixels. Needs libpng, not SDL,
// loaded when the first picture is taken (png_library.h). Internal to the
// window library.
#pragma once

#include <string>

#include "newfile.h"
#include "savefile.h"
#include "screen.h"

namespace platform {

// Writes `page` as PNG, colour index 0 showing `background`, to `file`,
// which open() has created, and commits it. False, with the file's
// reason() set, when any of it failed (libpng not loaded among them);
// nothing is left behind then.
bool write_png(const gfx::Page& page, int background, NewFile& file);

// F12: saves `page` (index 0 showing `background`) in `folder` (empty: the
// current one) under the name `stem` (dated_stem(), say) + ".png", or -2,
// -3... (never replacing anything). Tells the user nothing: the full path
// saved, or why not (in Italian) and the path wanted, are in the result;
// without libpng, why is that it could not be loaded, and nothing is
// created.
Saved take_screenshot(const gfx::Page& page, int background, const std::string& folder,
                      const std::string& stem);

}  // namespace platform

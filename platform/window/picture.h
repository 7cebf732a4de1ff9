// The page as the window shows it: its 640x350 colour indices turned into
// the RGB of a 640x480 picture, the 4:3 shape of the monitor the screen was
// made for, copied onto the window's renderer. Internal to platform/.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "screen.h"

namespace picture {

// The texture every function here writes: streaming, SDL_PIXELFORMAT_RGB888.
constexpr int kWidth = 640, kHeight = 480;

// The page row shown on row r (0 <= r < 480) of the 4:3 picture: the
// nearest row, as SDL's own stretch of 350 rows over 480 picks it (the
// source advances by floor(350 * 65536 / 480) / 65536 a row, from half a
// step).
int page_row(int r);

// The page's row `y` in RGB, 0xRRGGBB, colour index 0 showing `background`.
void convert_row(const gfx::Page& page, int y, int background, std::uint32_t* out);

// Draws `page` on `renderer` (software, its logical size 640x480, whatever
// the output's size): in the 4:3 area, letterboxed in black. When the area
// is 640x480 pixels (the window's own size, or a larger window at scale 1),
// the texture holds the 480 rows of the picture and is copied 1:1;
// otherwise it holds the page's 350 rows in its top part and SDL stretches
// them, exactly as it stretched a 640x350 texture. Only the letterbox bars
// are cleared, when there are any, never the area. Returns false when the
// texture could not be written (it then shows nothing new). Nothing is
// presented: whatever is drawn over the picture goes after this call.
bool draw(SDL_Renderer* renderer, SDL_Texture* texture, const gfx::Page& page, int background);

}  // namespace picture

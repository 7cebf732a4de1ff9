// The page as the window shows it: its 640x350 colour indices turned into
// the RGB of a 640x480 picture, the 4:3 shape of the monitor the screen was
// made for, in the window's surface. Internal to the window library, which
// calls SDL through its table (sdl_library.h).
#pragma once

#include <SDL.h>

#include <cstdint>

#include "screen.h"

namespace picture {

// The picture's size; its pixels are SDL_PIXELFORMAT_RGB888.
constexpr int kWidth = 640, kHeight = gfx::kShownHeight;

// The page row shown on row r (0 <= r < 480) of the 4:3 picture: the
// nearest row, as SDL's own stretch of 350 rows over 480 picks it (the
// source advances by floor(350 * 65536 / 480) / 65536 a row, from half a
// step).
int page_row(int r);

// The page's row `y` in RGB, 0xRRGGBB, colour index 0 showing `background`.
void convert_row(const gfx::Page& page, int y, int background, std::uint32_t* out);

// Where the window's picture is drawn: a surface, the window's own, whose
// pixels the display shows. Where the picture is not scaled (the 4:3 area
// is 640x480 pixels: the window's own size, or a larger window at scale 1)
// and the surface holds 0xRRGGBB pixels, the page's indices are turned
// straight into the surface's pixels, the one copy a frame makes; otherwise
// a software renderer on the surface, at the logical size 640x480, copies a
// texture onto it: the page's 350 rows stretched by SDL exactly as it
// stretched a 640x350 texture, or the 480 rows copied 1:1 into a surface of
// another format. The picture sits in the 4:3 area, letterboxed in black;
// only the bars are cleared, when there are any, never the area. Drawing
// directly, the canvas keeps the page it drew and, the next time, converts
// only the pixels that differ from it: the surface is the canvas's own, and
// what else writes on it must forget() it. Nothing is presented: the caller
// shows the surface, or the part that changed, afterwards.
class Canvas {
 public:
  Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas() { forget(); }

  // Draws `page` on `surface`, colour index 0 showing `background`. False
  // when nothing could be drawn (the surface then shows nothing new). The
  // part of the surface that changed, if asked for, in `changed`: none
  // (0 x 0) when the page is the one drawn last, the whole surface when
  // drawn anew.
  bool draw(SDL_Surface* surface, const gfx::Page& page, int background, SDL_Rect* changed = nullptr);

  // The surface drawn on last is gone, has changed or was written on by
  // another: what was made for it goes, the next draw starts afresh.
  void forget();

 private:
  bool prepare(SDL_Surface* surface);
  bool draw(SDL_Surface* surface, const gfx::Page& page, int background, SDL_Rect& changed);

  SDL_Surface* surface_ = nullptr;  // what the renderer was made for
  int w_ = 0, h_ = 0;               // and its size then
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;  // made when a copy needs it
  bool kept_ = false;               // the surface shows kept_page_, drawn directly
  int kept_background_ = -1;
  gfx::Page kept_page_{};
};

}  // namespace picture

// The in-memory screen. Coordinates are widened to 64 bits before the
// viewport origin is added, so any int the plots compute is safe: what falls
// outside the clipping rectangle is simply not drawn.
#include "screen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "font8x8.h"

namespace gfx {
namespace {

using Wide = std::int64_t;
// Wide enough for the line walk's numerator (a GCC and Clang extension).
__extension__ using Int128 = __int128;

// The place of pixel (x, y), on the screen, in a Page.
std::size_t pixel_index(Wide x, Wide y) { return static_cast<std::size_t>(y * kWidth + x); }

// The rectangle, in absolute screen coordinates, that drawing may touch.
struct Box {
  Wide x0, y0, x1, y1;
  bool contains(Wide x, Wide y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};


int clamp_to_int(Wide v) {
  return static_cast<int>(std::clamp<Wide>(v, std::numeric_limits<int>::min(),
                                           std::numeric_limits<int>::max()));
}

// One line in absolute coordinates, walked along its major axis `u` (the one
// with the larger extent n); the minor axis `v` moves by m over the line. The
// pixel at step i is offset by round(i * m / n) on the minor axis, an exact
// half going to the start's side: the pixels the integer line algorithm
// chooses. Only the steps whose major coordinate lies inside the box are
// walked, so a line of any length costs at most one screen width.
struct Walk {
  Wide u0, v0, n, m;
  int su, sv;
  Wide umin, umax;
};

template <typename Plot>
void walk(const Walk& w, Plot plot) {
  Wide first = w.su > 0 ? w.umin - w.u0 : w.u0 - w.umax;
  Wide last = w.su > 0 ? w.umax - w.u0 : w.u0 - w.umin;
  first = std::max<Wide>(first, 0);
  last = std::min<Wide>(last, w.n);
  if (first > last) return;
  // off(i) = floor((2*i*m + n - 1) / 2n); the numerator needs 128 bits at i = first.
  const Wide den = 2 * std::max<Wide>(w.n, 1);
  const Int128 num = static_cast<Int128>(2) * first * w.m + std::max<Wide>(w.n - 1, 0);
  Wide off = static_cast<Wide>(num / den);
  Wide rem = static_cast<Wide>(num % den);
  for (Wide i = first; i <= last; ++i) {
    plot(w.u0 + w.su * i, w.v0 + w.sv * off);
    rem += 2 * w.m;
    if (rem >= den) {
      rem -= den;
      ++off;
    }
  }
}

}  // namespace

void Screen::reset() {
  for (auto& p : pages_) p.fill(0);
  for (auto& v : versions_) ++v;
  viewport_ = Viewport{};
  clip_to_viewport();
  background_ = 0;
  colour_ = 15;
  active_ = visual_ = 0;
  pos_x_ = pos_y_ = 0;
}

void Screen::setbkcolor(int colour) { background_ = colour & 15; }

void Screen::setcolor(int colour) { colour_ = colour & 15; }

void Screen::setviewport(int left, int top, int right, int bottom, int clip) {
  viewport_ = Viewport{left, top, right, bottom, clip != 0};
  clip_to_viewport();
  pos_x_ = pos_y_ = 0;
}

void Screen::clip_to_viewport() {
  clip_ = Clip{};
  if (!viewport_.clip) return;
  clip_.x0 = std::max(clip_.x0, viewport_.left);
  clip_.y0 = std::max(clip_.y0, viewport_.top);
  clip_.x1 = std::min(clip_.x1, viewport_.right);
  clip_.y1 = std::min(clip_.y1, viewport_.bottom);
}

void Screen::cleardevice() {
  active().fill(0);
  ++active_version();
  pos_x_ = pos_y_ = 0;
}

void Screen::plot(int x, int y, int colour) {
  const Wide ax = Wide{viewport_.left} + x, ay = Wide{viewport_.top} + y;
  if (ax < clip_.x0 || ax > clip_.x1 || ay < clip_.y0 || ay > clip_.y1) return;
  active()[pixel_index(ax, ay)] = static_cast<std::uint8_t>(colour & 15);
}

void Screen::putpixel(int x, int y, int colour) {
  ++active_version();
  plot(x, y, colour);
}

void Screen::putpixels(std::span<const Point> points, int colour) {
  ++active_version();
  // Held locally: a byte stored to the page could alias any member. The
  // clipping rectangle is taken relative to the viewport's origin.
  const Wide left = viewport_.left, top = viewport_.top;
  const Box b{clip_.x0 - left, clip_.y0 - top, clip_.x1 - left, clip_.y1 - top};
  const auto c = static_cast<std::uint8_t>(colour & 15);
  Page& page = active();
  for (const Point& p : points) {
    if (b.contains(p.x, p.y)) page[pixel_index(left + p.x, top + p.y)] = c;
  }
}

void Screen::line(int x1, int y1, int x2, int y2) {
  ++active_version();
  const Box b{clip_.x0, clip_.y0, clip_.x1, clip_.y1};
  if (b.x0 > b.x1 || b.y0 > b.y1) return;
  const Wide ax1 = Wide{viewport_.left} + x1, ay1 = Wide{viewport_.top} + y1;
  const Wide ax2 = Wide{viewport_.left} + x2, ay2 = Wide{viewport_.top} + y2;
  const Wide dx = std::abs(ax2 - ax1), dy = std::abs(ay2 - ay1);
  const int sx = ax2 >= ax1 ? 1 : -1, sy = ay2 >= ay1 ? 1 : -1;
  Page& page = active();
  const auto colour = static_cast<std::uint8_t>(colour_);
  auto set = [&](Wide x, Wide y) {
    if (b.contains(x, y)) page[pixel_index(x, y)] = colour;
  };
  if (dy == 0) {  // the grid's lines: a clipped run of one row...
    if (ay1 < b.y0 || ay1 > b.y1) return;
    const Wide from = std::max(std::min(ax1, ax2), b.x0), to = std::min(std::max(ax1, ax2), b.x1);
    if (from <= to) std::memset(&page[pixel_index(from, ay1)], colour, static_cast<std::size_t>(to - from + 1));
    return;
  }
  if (dx == 0) {  // ...or of one column
    if (ax1 < b.x0 || ax1 > b.x1) return;
    const Wide from = std::max(std::min(ay1, ay2), b.y0), to = std::min(std::max(ay1, ay2), b.y1);
    for (Wide y = from; y <= to; ++y) page[pixel_index(ax1, y)] = colour;
    return;
  }
  if (dx >= dy) {
    walk({ax1, ay1, dx, dy, sx, sy, b.x0, b.x1}, set);
  } else {
    walk({ay1, ax1, dy, dx, sy, sx, b.y0, b.y1}, [&](Wide y, Wide x) { set(x, y); });
  }
}

void Screen::moveto(int x, int y) {
  pos_x_ = x;
  pos_y_ = y;
}

void Screen::outtext(const char* text) {
  ++active_version();
  if (text == nullptr) return;
  const std::size_t length = std::strlen(text);
  // Past this many characters the position is at the int limit anyway.
  const Wide count = static_cast<Wide>(std::min<std::size_t>(length, std::size_t{1} << 30));
  const Box b{clip_.x0, clip_.y0, clip_.x1, clip_.y1};
  for (Wide k = 0; k < count; ++k) {
    const Wide cx = Wide{viewport_.left} + pos_x_ + font8x8::kSize * k;
    const Wide cy = Wide{viewport_.top} + pos_y_;
    if (cx > b.x1) break;
    if (cx + font8x8::kSize <= b.x0) continue;
    const auto c = static_cast<unsigned char>(text[k]);
    for (int r = 0; r < font8x8::kSize; ++r) {
      const std::uint8_t bits = font8x8::row(c, r);
      if (bits == 0 || cy + r < b.y0 || cy + r > b.y1) continue;
      for (int col = 0; col < font8x8::kSize; ++col) {
        if ((bits & (0x80 >> col)) && cx + col >= b.x0 && cx + col <= b.x1) {
          active()[pixel_index(cx + col, cy + r)] = static_cast<std::uint8_t>(colour_);
        }
      }
    }
  }
  pos_x_ = clamp_to_int(pos_x_ + font8x8::kSize * count);
}

void Screen::setactivepage(int page) {
  if (page >= 0 && page < kPages) active_ = page;
}

void Screen::setvisualpage(int page) {
  if (page >= 0 && page < kPages) visual_ = page;
}

void Screen::putpage(int page, const Page& pixels) {
  if (page < 0 || page >= kPages) return;
  pages_[slot(page)] = pixels;
  for (std::uint8_t& p : pages_[slot(page)]) p &= 15;
  ++versions_[slot(page)];
}

Screen& screen() {
  static Screen the_screen;
  return the_screen;
}

std::uint32_t rgb(int index, int background) {
  static constexpr std::uint32_t kPalette[16] = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
  };
  const int i = index & 15;
  return kPalette[i == 0 ? background & 15 : i];
}

}  // namespace gfx

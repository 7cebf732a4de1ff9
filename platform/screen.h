// The graphics screen as a plain in-memory object: two pages of 640x350
// colour indices, the colour palette entry 0 shows, viewport, position and
// drawing colour. No window and no display are needed to draw on it or to
// inspect it; the window only shows it.
#pragma once

#include <array>
#include <cstdint>

namespace gfx {

constexpr int kWidth = 640;
constexpr int kHeight = 350;
constexpr int kPages = 2;

using Page = std::array<std::uint8_t, kWidth * kHeight>;

struct Viewport {
  int left = 0, top = 0, right = kWidth - 1, bottom = kHeight - 1;
  bool clip = true;
};

class Screen {
 public:
  // The state initgraph gives: both pages black (index 0), page 0 active and
  // visible, whole-screen viewport, position (0, 0), colour 15, background 0.
  void reset();

  void setbkcolor(int colour);
  void setcolor(int colour);
  void setviewport(int left, int top, int right, int bottom, int clip);
  void cleardevice();
  void line(int x1, int y1, int x2, int y2);
  void putpixel(int x, int y, int colour);
  void moveto(int x, int y);
  void outtext(const char* text);
  void setactivepage(int page);
  void setvisualpage(int page);

  // Inspection, in absolute screen coordinates.
  std::uint8_t at(int page, int x, int y) const { return pages_[page][y * kWidth + x]; }
  const Page& page(int p) const { return pages_[p]; }
  // Changes whenever a pixel of that page may have changed.
  std::uint64_t version(int p) const { return versions_[p]; }
  int background() const { return background_; }
  int colour() const { return colour_; }
  int active_page() const { return active_; }
  int visual_page() const { return visual_; }
  const Viewport& viewport() const { return viewport_; }
  int pos_x() const { return pos_x_; }
  int pos_y() const { return pos_y_; }

 private:
  void plot(int x, int y, int colour);  // viewport-relative, clipped

  std::array<Page, kPages> pages_{};
  std::array<std::uint64_t, kPages> versions_{};
  Viewport viewport_{};
  int background_ = 0, colour_ = 15, active_ = 0, visual_ = 0, pos_x_ = 0, pos_y_ = 0;
};

// The program's one screen, the one graphics.h draws on.
Screen& screen();

// The standard 16-colour palette as 0xRRGGBB; entry 0 shows `background`.
std::uint32_t rgb(int index, int background);

}  // namespace gfx

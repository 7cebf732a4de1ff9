/*
 * Paints a fixed-size text box straight into a page's colour indices, layer over layer: border
 * colour, fill, then text, each covering part of the one before.
 */
#include "help_box.h"

#include "font8x8.h"

namespace help_box {
namespace {

constexpr int kLineHeight = 12;  // 8x8 characters, 4 rows apart
constexpr int kPadding = 12;     // between the border and the text

}  // namespace

void fill(gfx::Page& page, Area a, int colour) {
  for (int y = a.y0; y <= a.y1; ++y) {
    for (int x = a.x0; x <= a.x1; ++x) page[gfx::pixel_index(x, y)] = static_cast<std::uint8_t>(colour);
  }
}

void write(gfx::Page& page, int x, int y, const std::string& text, int columns) {
  for (std::size_t c = 0; c < text.size() && c < static_cast<std::size_t>(columns); ++c) {
    for (int row = 0; row < font8x8::kSize; ++row) {
      const std::uint8_t bits = font8x8::row(static_cast<unsigned char>(text[c]), row);
      for (int col = 0; col < font8x8::kSize; ++col) {
        // Only set bits are stored, so the fill stays visible around the strokes; col 0 tests bit
        // 7, the leftmost pixel.
        if (bits & (0x80 >> col)) page[gfx::pixel_index(x + 8 * int(c) + col, y + row)] = kInk;
      }
    }
  }
}

Area area() {
  const int w = kColumns * font8x8::kSize + 2 * kPadding;
  // The last line needs its 8 rows but no gap below: 16 * 12 + 8 + 24 = 224 rows, 63 to 286.
  const int h = (kLines - 1) * kLineHeight + font8x8::kSize + 2 * kPadding;
  const int x0 = (gfx::kWidth - w) / 2, y0 = (gfx::kHeight - h) / 2;
  return {x0, y0, x0 + w - 1, y0 + h - 1};
}

int text_x() { return area().x0 + kPadding; }
int text_y(int k) { return area().y0 + kPadding + k * kLineHeight; }

void draw(gfx::Page& page, const std::string* lines, int count) {
  const Area a = area();
  fill(page, a, kBorder);
  // Two pixels in on each side, which leaves the first fill visible as the border.
  fill(page, {a.x0 + 2, a.y0 + 2, a.x1 - 2, a.y1 - 2}, kFill);
  for (int k = 0; k < count && k < kLines; ++k) write(page, text_x(), text_y(k), lines[k], kColumns);
}

}  // namespace help_box

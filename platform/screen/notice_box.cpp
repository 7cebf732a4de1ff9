/*
 * Places a one-line box near the page's bottom edge and paints it with help_box's fill and write,
 * border colour first, text last.
 */
#include "notice_box.h"

#include "font8x8.h"

namespace notice_box {
namespace {

constexpr int kPadding = 6;  // between the border and the text
constexpr int kBottom = 4;   // rows left under the box

}  // namespace

Area area() {
  const int w = kColumns * font8x8::kSize + 2 * kPadding;
  const int h = font8x8::kSize + 2 * kPadding;
  // With h = 20 the box takes rows 326 to 345, and 346 to 349 stay free.
  const int x0 = (gfx::kWidth - w) / 2, y0 = gfx::kHeight - kBottom - h;
  return {x0, y0, x0 + w - 1, y0 + h - 1};
}

int text_x() { return area().x0 + kPadding; }
int text_y() { return area().y0 + kPadding; }

void draw(gfx::Page& page, const std::string& text) {
  const Area a = area();
  help_box::fill(page, a, help_box::kBorder);
  help_box::fill(page, {a.x0 + 2, a.y0 + 2, a.x1 - 2, a.y1 - 2}, help_box::kFill);
  help_box::write(page, text_x(), text_y(), text, kColumns);
}

}  // namespace notice_box

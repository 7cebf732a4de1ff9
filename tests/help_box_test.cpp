// F1's box of the window's keys, drawn on a copy of a page: each line of
// the program's box where the box puts it, in the screen's font, within the
// box, and the rest of the page as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "font8x8.h"
#include "help_box.h"
#include "screen.h"
#include "tastifinestra.h"

namespace {

TEST(HelpBox, LinesInTheFontInsideTheBoxOverAnUntouchedPage) {
  gfx::Page page;
  for (std::size_t k = 0; k < page.size(); ++k) page[k] = static_cast<std::uint8_t>(k % 16);
  const gfx::Page before = page;
  const std::vector<std::string>& lines = tastifinestra::riquadro();
  ASSERT_EQ(lines.size(), std::size_t{help_box::kLines});
  help_box::draw(page, lines.data(), help_box::kLines);
  const help_box::Area a = help_box::area();
  ASSERT_TRUE(a.x0 >= 0 && a.y0 >= 0 && a.x1 < gfx::kWidth && a.y1 < gfx::kHeight);
  auto at = [&](int x, int y) { return int(page[gfx::pixel_index(x, y)]); };
  for (int y = 0; y < gfx::kHeight; ++y) {
    for (int x = 0; x < gfx::kWidth; ++x) {
      const bool inside = x >= a.x0 && x <= a.x1 && y >= a.y0 && y <= a.y1;
      if (!inside) {
        ASSERT_EQ(at(x, y), before[gfx::pixel_index(x, y)]) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(at(a.x0, a.y0), help_box::kBorder);
  EXPECT_EQ(at(a.x1, a.y1), help_box::kBorder);
  EXPECT_EQ(at(a.x0 + 3, a.y0 + 3), help_box::kFill);
  for (int k = 0; k < help_box::kLines; ++k) {
    const char* line = lines[static_cast<std::size_t>(k)].c_str();
    const int x0 = help_box::text_x(), y0 = help_box::text_y(k);
    SCOPED_TRACE(line);
    EXPECT_LE(x0 + 8 * int(std::strlen(line)), a.x1 - 2);
    EXPECT_LE(y0 + 8, a.y1 - 2);
    for (std::size_t c = 0; line[c] != '\0'; ++c) {
      for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
          const bool ink = font8x8::row(static_cast<unsigned char>(line[c]), row) & (0x80 >> col);
          ASSERT_EQ(at(x0 + 8 * int(c) + col, y0 + row), ink ? help_box::kInk : help_box::kFill);
        }
      }
    }
  }
}

}  // namespace

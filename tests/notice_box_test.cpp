// The window's one-line notice, drawn on a copy of a page: a box 620 x 20
// (76 characters of 8 pixels and 6 of margin each side) centred at the
// bottom, 4 rows above the page's last, its border yellow, its inside blue,
// the text white from 6 pixels inside; the rest of the page as it was. And
// the page as the window shows it, with F1's box and the notice over it.
#include <gtest/gtest.h>

#include <string>

#include "boxes.h"
#include "help_box.h"
#include "notice_box.h"
#include "screen.h"

namespace {

// The box worked out by hand over `page`: a yellow 620 x 20 rectangle at
// (10, 326), blue 2 pixels in, `text` in white from (16, 332).
gfx::Page expected(const gfx::Page& page, const char* text) {
  gfx::Screen s;
  s.reset();
  s.setcolor(14);
  for (int y = 326; y <= 345; ++y) s.line(10, y, 629, y);
  s.setcolor(1);
  for (int y = 328; y <= 343; ++y) s.line(12, y, 627, y);
  s.setcolor(15);
  s.moveto(16, 332);
  s.outtext(text);
  gfx::Page want = page;
  for (int y = 326; y <= 345; ++y) {
    for (int x = 10; x <= 629; ++x) want[gfx::pixel_index(x, y)] = s.at(0, x, y);
  }
  return want;
}

TEST(NoticeBox, OneLineAtTheBottomOverAnUntouchedPage) {
  gfx::Page page;
  for (std::size_t k = 0; k < page.size(); ++k) page[k] = static_cast<std::uint8_t>(k % 16);
  struct Case { std::string text, shown; };
  const std::string longest(76, 'x');
  const Case cases[] = {
      {"Salvato: simlinea-20261225-213000-inviluppo.svg e .csv", "Salvato: simlinea-20261225-213000-inviluppo.svg e .csv"},
      {"", ""},
      {longest + "yz", longest},  // cut at 76 characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    gfx::Page drawn = page;
    notice_box::draw(drawn, c.text);
    EXPECT_TRUE(drawn == expected(page, c.shown.c_str()));
  }
  const notice_box::Area a = notice_box::area();
  EXPECT_EQ(a.x0, 10);
  EXPECT_EQ(a.y1, 345);
  // Clear of F1's box, which may be shown at the same time.
  EXPECT_GT(a.y0, help_box::area().y1);
}

// The window's picture: the page itself with nothing over it; else a copy
// with F1's box, the notice, or both (the notice clear of the box), and
// the page left as it was, which F12 saves.
TEST(WindowBoxes, OverACopyOfThePageOnly) {
  gfx::Page page;
  for (std::size_t k = 0; k < page.size(); ++k) page[k] = static_cast<std::uint8_t>(k % 16);
  const gfx::Page before = page;
  const std::string help[] = {"TASTI DELLA FINESTRA", "", "F1                  questo elenco"};
  const char* const notice = "Salvato: simlinea-20261225-213000.png";
  gfx::Page with_help = page;
  help_box::draw(with_help, help, 3);
  struct Case { const char* name; const std::string* help; int count; const char* notice; gfx::Page want; };
  const Case cases[] = {
      {"the box", help, 3, "", with_help},
      {"the notice", nullptr, 0, notice, expected(page, notice)},
      {"both", help, 3, notice, expected(with_help, notice)},
  };
  gfx::Page copy{};
  EXPECT_EQ(&boxes::over(page, {}, copy), &page);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const gfx::Page& shown = boxes::over(page, {c.help, c.count, c.notice}, copy);
    EXPECT_EQ(&shown, &copy);
    EXPECT_TRUE(shown == c.want);
    EXPECT_TRUE(page == before);
  }
}

}  // namespace


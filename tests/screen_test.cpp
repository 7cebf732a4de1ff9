// The in-memory screen against pixels worked out by hand: the integer line
// algorithm, clipping at each viewport edge, extreme coordinates, pages,
// clearing, the background colour, the font and the initgraph state.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "graphics.h"
#include "screen.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;  // (x, y), absolute

// Every non-zero pixel of a page.
Pixels lit(const gfx::Screen& s, int page = 0) {
  Pixels out;
  for (int y = 0; y < gfx::kHeight; ++y) {
    for (int x = 0; x < gfx::kWidth; ++x) {
      if (s.at(page, x, y) != 0) out.insert({x, y});
    }
  }
  return out;
}

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { s->reset(); }
  std::unique_ptr<gfx::Screen> s = std::make_unique<gfx::Screen>();
};

TEST_F(ScreenTest, LinePixelsAreThoseOfTheIntegerAlgorithm) {
  struct Case {
    int x1, y1, x2, y2;
    Pixels want;
  };
  // Rounded y = 2x/5 (shallow) and x = 2y/5 (steep); an exact half goes to
  // the start's side.
  const Case cases[] = {
      {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {5, 2, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
      {2, 5, 0, 0, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
      {0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}},
      {4, 1, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
      {3, 4, 3, 4, {{3, 4}}},
      {7, 2, 7, 0, {{7, 0}, {7, 1}, {7, 2}}},
  };
  for (const Case& c : cases) {
    s->reset();
    s->line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(lit(*s), c.want) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
  EXPECT_EQ(s->at(0, 7, 1), 15);  // the drawing colour after initgraph
}

TEST_F(ScreenTest, ClipsLinesPixelsAndTextAtEveryViewportEdge) {
  s->setviewport(100, 50, 199, 149, 1);  // 100 x 100
  s->setcolor(14);
  s->line(-50, 10, 150, 10);      // across, left to right
  s->line(20, 150, 20, -50);      // across, bottom to top
  s->line(-1, -1, 100, -1);       // one row above
  s->line(100, 0, 100, 99);       // one column right
  s->putpixel(0, 0, 12);          // the corners are inside
  s->putpixel(99, 99, 12);
  s->putpixel(-1, 50, 12);
  s->putpixel(50, 100, 12);
  // 'H' rows 0-6 light columns 0, 1, 4, 5; row 3 lights 0-5.
  s->moveto(-4, 20);  s->outtext("H");  // only columns 4, 5 inside
  s->moveto(96, 40);  s->outtext("H");  // only columns 0-3 inside
  s->moveto(30, -3);  s->outtext("H");  // rows 3-7 inside
  s->moveto(50, 96);  s->outtext("H");  // rows 0-3 inside

  for (const auto& [x, y] : lit(*s)) {
    ASSERT_TRUE(x >= 100 && x <= 199 && y >= 50 && y <= 149) << x << "," << y;
  }
  EXPECT_EQ(s->at(0, 100, 60), 14);  // the crossing line at both edges
  EXPECT_EQ(s->at(0, 199, 60), 14);
  EXPECT_EQ(s->at(0, 120, 50), 14);
  EXPECT_EQ(s->at(0, 120, 149), 14);
  EXPECT_EQ(s->at(0, 100, 50), 12);
  EXPECT_EQ(s->at(0, 199, 149), 12);
  for (int y = 70; y <= 76; ++y) EXPECT_EQ(s->at(0, 100, y), 14);  // column 4, left 'H'
  for (int y = 90; y <= 96; ++y) EXPECT_EQ(s->at(0, 197, y), 14);  // column 1, right 'H'

  for (int x = 130; x <= 135; ++x) EXPECT_EQ(s->at(0, x, 50), 14);   // row 3 at the top
  for (int x = 150; x <= 155; ++x) EXPECT_EQ(s->at(0, x, 149), 14);  // row 3 at the bottom
  EXPECT_EQ(s->at(0, 154, 148), 14);  // row 2, column 4
}

TEST_F(ScreenTest, WithoutClipOnlyTheScreenEdgesLimit) {
  s->setviewport(100, 50, 199, 149, 0);
  s->putpixel(-100, -50, 9);  // the screen's corner
  s->putpixel(150, 0, 9);     // beyond the rectangle, still on the screen
  s->putpixel(540, 0, 9);     // x 640: off the screen
  s->line(-200, 299, 600, 299);
  Pixels want{{0, 0}, {250, 50}};
  for (int x = 0; x < gfx::kWidth; ++x) want.insert({x, 349});
  EXPECT_EQ(lit(*s), want);
}

TEST_F(ScreenTest, ExtremeCoordinatesAreSafe) {
  s->line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);  // slope 1 through the origin
  Pixels diagonal;
  for (int k = 0; k < gfx::kHeight; ++k) diagonal.insert({k, k});
  EXPECT_EQ(lit(*s), diagonal);

  // Rises one row over 2^32 - 1 columns: past the middle (x = 0) it is on row 1.
  s->reset();
  s->line(INT_MAX, 1, INT_MIN, 0);
  Pixels row1;
  for (int x = 0; x < gfx::kWidth; ++x) row1.insert({x, 1});
  EXPECT_EQ(lit(*s), row1);

  s->reset();
  s->line(-32768, -32768, 10, 10);
  EXPECT_EQ(lit(*s).size(), 11u);
  EXPECT_EQ(s->at(0, 10, 10), 15);

  s->reset();
  s->setviewport(INT_MAX, INT_MIN, INT_MIN, INT_MAX, 1);  // empty rectangle
  s->line(INT_MIN, INT_MAX, INT_MAX, INT_MIN);
  s->setviewport(600, 300, 639, 349, 0);
  s->putpixel(INT_MAX, INT_MAX, 15);
  s->line(INT_MAX, INT_MAX, INT_MAX - 1, INT_MAX);
  s->moveto(INT_MAX - 4, INT_MIN);
  s->outtext("OO");
  EXPECT_EQ(s->pos_x(), INT_MAX);  // the position stops at the limit
  s->outtext(nullptr);
  EXPECT_TRUE(lit(*s).empty());
}

// A batch of points lights exactly those whose absolute place lies in the
// clipping rectangle (the viewport within the screen, or the screen without
// clip), in the colour's low four bits, on the active page alone; coordinates
// at the 16-bit limits and viewports at the int limits are safe.
TEST_F(ScreenTest, PointsAreClippedEachOnItsOwn) {
  struct Caso { int left, top, right, bottom, clip; };
  const Caso casi[] = {{64, 70, 576, 315, 1}, {540, -98, 700, 10, 1}, {100, 50, 199, 149, 0},
                       {300, 200, 100, 100, 1}, {INT_MAX, INT_MIN, INT_MAX, INT_MIN, 0},
                       {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1}};
  const int valori[] = {-32768, -32767, -640, -101, -100, -51, -50, -1, 0, 1, 98, 99, 100,
                        349, 350, 511, 512, 513, 639, 640, 32767};
  std::vector<gfx::Point> punti;
  for (int x : valori) {
    for (int y : valori) punti.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
  }
  int drawn = 0;  // cases that light anything
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top));
    s->reset();
    s->setactivepage(1);
    s->setviewport(c.left, c.top, c.right, c.bottom, c.clip);
    const auto v0 = s->version(0), v1 = s->version(1);
    s->putpixels(punti, 0x1C);
    const long long x0 = c.clip ? std::max(c.left, 0) : 0, y0 = c.clip ? std::max(c.top, 0) : 0;
    const long long x1 = c.clip ? std::min(c.right, 639) : 639, y1 = c.clip ? std::min(c.bottom, 349) : 349;
    Pixels want;
    for (const gfx::Point& p : punti) {
      const long long x = 1LL * c.left + p.x, y = 1LL * c.top + p.y;
      if (x >= x0 && x <= x1 && y >= y0 && y <= y1) want.insert({int(x), int(y)});
    }
    EXPECT_EQ(lit(*s, 1), want);
    drawn += want.empty() ? 0 : 1;
    for (const auto& [x, y] : want) EXPECT_EQ(s->at(1, x, y), 12);
    EXPECT_TRUE(lit(*s, 0).empty());
    EXPECT_EQ(s->version(0), v0);
    EXPECT_NE(s->version(1), v1);
  }
  EXPECT_EQ(drawn, 3);
}

TEST_F(ScreenTest, DrawingOnTheActivePageLeavesTheOtherAlone) {
  const auto v0 = s->version(0), v1 = s->version(1);
  s->setactivepage(1);
  s->putpixel(5, 5, 10);
  s->line(0, 9, 9, 9);
  EXPECT_TRUE(lit(*s, 0).empty());
  EXPECT_EQ(s->at(1, 5, 5), 10);
  EXPECT_EQ(s->visual_page(), 0);
  EXPECT_EQ(s->version(0), v0);
  EXPECT_NE(s->version(1), v1);

  s->setactivepage(0);
  s->putpixel(1, 1, 12);
  s->setactivepage(1);
  s->cleardevice();  // clears page 1 only
  EXPECT_TRUE(lit(*s, 1).empty());
  EXPECT_EQ(lit(*s, 0), (Pixels{{1, 1}}));

  s->setvisualpage(1);
  s->setactivepage(2);   // not a page: ignored
  s->setvisualpage(-1);
  EXPECT_EQ(s->active_page(), 1);
  EXPECT_EQ(s->visual_page(), 1);
}

TEST_F(ScreenTest, CleardeviceKeepsTheViewportAndResetsThePosition) {
  s->setviewport(10, 20, 30, 40, 1);
  s->moveto(5, 6);
  s->line(0, 0, 20, 20);
  const auto before = s->version(0);
  s->cleardevice();
  EXPECT_TRUE(lit(*s).empty());
  EXPECT_NE(s->version(0), before);
  EXPECT_EQ(s->pos_x(), 0);
  EXPECT_EQ(s->pos_y(), 0);
  const gfx::Viewport& v = s->viewport();
  EXPECT_EQ(std::vector<int>({v.left, v.top, v.right, v.bottom, v.clip}),
            std::vector<int>({10, 20, 30, 40, 1}));
  s->putpixel(0, 0, 3);
  s->putpixel(21, 0, 3);  // still clipped at the right edge
  EXPECT_EQ(lit(*s), (Pixels{{10, 20}}));
}

TEST_F(ScreenTest, BackgroundColourRecoloursOnlyColourZero) {
  s->putpixel(3, 3, 14);
  s->setbkcolor(11);
  EXPECT_EQ(s->at(0, 3, 3), 14);  // page contents are indices: unchanged
  EXPECT_EQ(s->at(0, 4, 4), 0);
  EXPECT_EQ(gfx::rgb(0, s->background()), 0x55FFFFu);
  EXPECT_EQ(gfx::rgb(14, s->background()), 0xFFFF55u);
  // The standard palette, whatever the background.
  const std::pair<int, std::uint32_t> named[] = {
      {1, 0x0000AA}, {10, 0x55FF55}, {11, 0x55FFFF}, {12, 0xFF5555}, {14, 0xFFFF55}, {15, 0xFFFFFF}};
  for (const auto& [index, colour] : named) {
    EXPECT_EQ(gfx::rgb(index, 0), colour) << index;
    EXPECT_EQ(gfx::rgb(index, 1), colour) << index;
  }
  EXPECT_EQ(gfx::rgb(0, 0), 0x000000u);
  EXPECT_EQ(gfx::rgb(0, 1), 0x0000AAu);
}

TEST_F(ScreenTest, TextAdvancesEightPixelsACharacter) {
  s->moveto(10, 10);
  s->outtext(" ");
  EXPECT_TRUE(lit(*s).empty());
  EXPECT_EQ(s->pos_x(), 18);
  s->outtext("\x01\x7f\xf8");  // outside printable ASCII: blank cells
  EXPECT_TRUE(lit(*s).empty());
  EXPECT_EQ(s->pos_x(), 42);
  EXPECT_EQ(s->pos_y(), 10);

  // 'O' is a closed ring: a fill from the middle of its cell never gets out.
  s->moveto(100, 100);
  s->outtext("O");
  std::vector<std::pair<int, int>> todo{{103, 103}};
  std::set<std::pair<int, int>> seen;
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    if (s->at(0, x, y) != 0 || !seen.insert({x, y}).second) continue;
    ASSERT_TRUE(x > 100 && x < 107 && y > 100 && y < 107) << "leaks at " << x << "," << y;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  EXPECT_FALSE(seen.empty());
}

TEST_F(ScreenTest, EveryCharacterStaysInItsCell) {
  // The printable characters side by side: each lights something, and only
  // inside its own 8x8 cell.
  for (int c = 33; c <= 126; ++c) {
    s->reset();
    s->moveto(8 * (c % 64), 8 * (c / 64));
    const char text[2] = {static_cast<char>(c), '\0'};
    s->outtext(text);
    const Pixels p = lit(*s);
    ASSERT_FALSE(p.empty()) << char(c);
    for (const auto& [x, y] : p) {
      ASSERT_EQ(x / 8, c % 64) << char(c);
      ASSERT_EQ(y / 8, c / 64) << char(c);
    }
  }
}

TEST(Graphics, InitgraphGivesTheSameStateEveryTime) {
  initgraph(9, 1, " ");
  setbkcolor(11);
  setcolor(12);
  setviewport(64, 70, 576, 315, 1);
  moveto(3, 4);
  outtext("Y");
  setactivepage(1);
  setvisualpage(1);
  line(0, 0, 100, 100);
  const gfx::Screen& s = gfx::screen();
  const auto v0 = s.version(0), v1 = s.version(1);

  initgraph(9, 1, " ");
  EXPECT_NE(s.version(0), v0);  // the window must show the cleared pages
  EXPECT_NE(s.version(1), v1);
  EXPECT_TRUE(lit(s, 0).empty());
  EXPECT_TRUE(lit(s, 1).empty());
  EXPECT_EQ(s.active_page(), 0);
  EXPECT_EQ(s.visual_page(), 0);
  EXPECT_EQ(s.background(), 0);
  EXPECT_EQ(s.colour(), 15);
  EXPECT_EQ(s.pos_x(), 0);
  EXPECT_EQ(s.pos_y(), 0);
  const gfx::Viewport& v = s.viewport();
  EXPECT_EQ(std::vector<int>({v.left, v.top, v.right, v.bottom, v.clip}),
            std::vector<int>({0, 0, 639, 349, 1}));
  line(0, 349, 639, 349);  // the whole screen, in white
  EXPECT_EQ(s.at(0, 0, 349), 15);
  EXPECT_EQ(s.at(0, 639, 349), 15);
}

}  // namespace

// The page as a 4:3 monitor showed it (the window, F12): 480 rows, each the
// nearest page row, every page row on one or two of them in order, so that
// 350 page rows stand for 480 pixels as tall as they are wide. A height of
// 280 page rows, the Smith chart's 2 x 140, is shown as 384 (280 x 480 /
// 350), its width of 2 x 192 columns: round.
TEST(ShownRows, EachPageRowOnceOrTwiceAndInOrder) {
  std::array<int, gfx::kHeight> times{};
  int before = 0;
  for (int r = 0; r < gfx::kShownHeight; ++r) {
    const int y = gfx::shown_row(r);
    ASSERT_TRUE(y == before || y == before + 1) << r;
    ++times[static_cast<std::size_t>(y)];
    before = y;
  }
  EXPECT_EQ(gfx::shown_row(0), 0);
  EXPECT_EQ(gfx::shown_row(479), 349);
  for (int y = 0; y < gfx::kHeight; ++y) EXPECT_TRUE(times[std::size_t(y)] == 1 || times[std::size_t(y)] == 2) << y;
  int alto = -1, basso = -1;
  for (int r = 0; r < gfx::kShownHeight; ++r) {
    if (gfx::shown_row(r) == 182 - 140 && alto < 0) alto = r;
    if (gfx::shown_row(r) == 182 + 140) basso = r;
  }
  EXPECT_NEAR(basso - alto, 384, 2);
}

// The browser's platform against a page written in C++ (fake_page.h): the
// terminal's bytes turned into keys as a terminal's reader turns them, a
// lone Escape told from a sequence, Ctrl-C; the canvas given the page in
// the palette's colours; the window's keys from the canvas and its buttons,
// F1's box and Pause; the saves offered as downloads under the desktop's
// names.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "console.h"
#include "console_capture.h"
#include "fake_page.h"
#include "graphics.h"
#include "keyboard.h"
#include "page_window.h"
#include "page.h"
#include "pageinput.h"
#include "terminal.h"

namespace {

struct Ended {
  int status;
};

// Each test on an empty page and key queue, the canvas installed, output
// kept out of the way.
class Page : public testing::Test {
 protected:
  void SetUp() override {
    fake_page::reset();
    keyboard::reset();
    console::capture(&out_);
    console::on_exit([](int status) { throw Ended{status}; });
    page_window::install();
    page_input::start();
  }
  void TearDown() override {
    console::on_exit(nullptr);
    console::capture(nullptr);
    setwindowkeys(nullptr, 0);
    setwindowhandler(nullptr, nullptr);
  }
  static std::vector<int> keys() {
    std::vector<int> k;
    while (keyboard::waiting() > 0) k.push_back(keyboard::take());
    return k;
  }
  std::string out_;
};

// The RGBA bytes of pixel (x, y) of the picture last presented.
std::vector<int> rgba(int x, int y) {
  const std::vector<std::uint8_t>& p = fake_page::page().picture;
  const std::size_t at = (static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)) * 4;
  return {p.at(at), p.at(at + 1), p.at(at + 2), p.at(at + 3)};
}

TEST_F(Page, TheTerminalsBytesBecomeTheProgramsKeys) {
  fake_page::type("a\x1b[A\xc3\xa8\r\x1b[B");
  page_input::pump(-1);
  EXPECT_EQ(keys(), (std::vector<int>{'a', keyboard::kUp, keyboard::kOther, 13, keyboard::kDown}));
  EXPECT_EQ(fake_page::page().waits, std::vector<int>{-1});
}

TEST_F(Page, ALoneEscapeIsTheEscapeKeyAfterAShortWait) {
  fake_page::type("\x1b");
  page_input::pump(-1);
  EXPECT_EQ(keyboard::waiting(), 0u);  // perhaps the start of a sequence
  page_input::pump(-1);                // nothing more within 40 ms
  EXPECT_EQ(keys(), std::vector<int>{27});
  EXPECT_EQ(fake_page::page().waits, (std::vector<int>{-1, 40}));
}

TEST_F(Page, CtrlCEndsWithStatus130FromTheTerminalAndFromTheCanvas) {
  for (const bool canvas : {false, true}) {
    SCOPED_TRACE(canvas ? "canvas" : "terminal");
    fake_page::reset();
    if (canvas) fake_page::canvas_key(3);
    else fake_page::type("\x03");
    try {
      page_input::pump(0);
      ADD_FAILURE() << "not ended";
    } catch (const Ended& e) {
      EXPECT_EQ(e.status, 130);
    }
  }
}

TEST_F(Page, TheCanvasShowsTheVisiblePageInThePalettesColours) {
  initgraph(9, 1, "");
  EXPECT_EQ(fake_page::page().canvas, 1);
  putpixel(0, 0, 14);
  putpixel(639, 349, 4);
  setbkcolor(1);
  showframe(0);
  EXPECT_EQ(rgba(0, 0), (std::vector<int>{0xFF, 0xFF, 0x55, 0xFF}));      // yellow
  EXPECT_EQ(rgba(639, 349), (std::vector<int>{0xAA, 0x00, 0x00, 0xFF}));  // red
  EXPECT_EQ(rgba(1, 0), (std::vector<int>{0x00, 0x00, 0xAA, 0xFF}));      // index 0 shows the blue background
  const int presents = fake_page::page().presents;
  showframe(0);
  EXPECT_EQ(fake_page::page().presents, presents);  // nothing changed, nothing presented
  restorecrtmode();
  EXPECT_EQ(fake_page::page().canvas, 0);
}

// The canvas is put only where the picture changed: the whole of it when
// first shown and when the background changes, then the rectangle from the
// leftmost, topmost changed pixel to the rightmost, lowest.
TEST_F(Page, TheCanvasIsPutOnlyWhereThePictureChanged) {
  initgraph(9, 1, "");
  showframe(0);
  ASSERT_FALSE(fake_page::page().rects.empty());
  EXPECT_EQ(fake_page::page().rects.back(), (std::array<int, 4>{0, 0, 640, 350}));
  struct Case {
    std::vector<std::array<int, 3>> pixels;  // x, y, colour
    std::array<int, 4> rect;
  };
  // The colours of the palette these pixels use, as the EGA's.
  const std::map<int, std::vector<int>> kColours{{1, {0x00, 0x00, 0xAA, 0xFF}}, {2, {0x00, 0xAA, 0x00, 0xFF}},
                                                 {12, {0xFF, 0x55, 0x55, 0xFF}}, {14, {0xFF, 0xFF, 0x55, 0xFF}}};
  const Case cases[] = {
      {{{100, 50, 14}}, {100, 50, 1, 1}},
      {{{5, 7, 12}, {600, 300, 12}}, {5, 7, 596, 294}},
      {{{639, 0, 2}, {0, 349, 2}}, {0, 0, 640, 350}},
      {{{300, 10, 1}, {20, 11, 1}, {310, 12, 1}}, {20, 10, 291, 3}},
      // Either side of where 8 pixels meet (7 and 8, 631 and 632), and the
      // last row's last 8.
      {{{7, 200, 14}, {8, 201, 14}}, {7, 200, 2, 2}},
      {{{631, 60, 2}, {632, 61, 2}}, {631, 60, 2, 2}},
      {{{632, 349, 12}, {639, 349, 1}}, {632, 349, 8, 1}},
  };
  for (const Case& c : cases) {
    for (const auto& p : c.pixels) putpixel(p[0], p[1], p[2]);
    showframe(0);
    EXPECT_EQ(fake_page::page().rects.back(), c.rect);
    for (const auto& p : c.pixels) EXPECT_EQ(rgba(p[0], p[1]), kColours.at(p[2]));
  }
  // The same pixel drawn again: nothing changed, put nowhere.
  putpixel(100, 50, 14);
  showframe(0);
  EXPECT_EQ(fake_page::page().rects.back()[2], 0);
  setbkcolor(2);
  showframe(0);
  EXPECT_EQ(fake_page::page().rects.back(), (std::array<int, 4>{0, 0, 640, 350}));
  EXPECT_EQ(rgba(1, 1), (std::vector<int>{0x00, 0xAA, 0x00, 0xFF}));  // index 0 shows the green background
  restorecrtmode();
}

TEST_F(Page, PacedFramesWaitInThePageForTheirTime) {
  initgraph(9, 1, "");
  showframe(25);
  showframe(25);
  bool waited = false;
  for (const int w : fake_page::page().waits) {
    EXPECT_NE(w, -1);
    waited = waited || (w > 0 && w <= 40);
  }
  EXPECT_TRUE(waited);
  restorecrtmode();
}

std::vector<int> pressed;

TEST_F(Page, TheCanvasKeysAndButtonsReachTheWindowKeysTheProgramTook) {
  static const WindowKeyBinding taken[] = {{PhysicalKey::kNone, "tT"}, {PhysicalKey::kF1, ""}};
  pressed.clear();
  setwindowkeys(taken, 2);
  setwindowhandler([](void*, const WindowEvent& e) { pressed.push_back(e.value); }, nullptr);
  initgraph(9, 1, "");
  fake_page::own_key(0);
  fake_page::own_key(2);  // not taken: nothing
  fake_page::canvas_key('x');
  fake_page::canvas_key(keyboard::kLeft);
  page_input::pump(0);
  showframe(0);  // a frame boundary: the program's events handled
  EXPECT_EQ(pressed, std::vector<int>{0});
  EXPECT_EQ(keys(), (std::vector<int>{'x', keyboard::kLeft}));
  restorecrtmode();
  fake_page::own_key(0);  // the canvas hidden: no window keys
  page_input::pump(0);
  EXPECT_EQ(pressed.size(), 1u);
}

// The canvas's keys as the desktop's window takes them: a key of the
// program's table that types no character by its physical key, which the
// program's table gives for its index; a character as typed text, which a
// binding may take; Backspace and Esc by their codes; a repeat of a key
// taken queued no more. The controls beside the canvas and the pointer
// over it reach the program's handler as its events.
std::vector<std::pair<int, int>> handled;
TEST_F(Page, TheCanvasKeysAndControlsReachTheProgramAsTheWindowsDo) {
  static const WindowKeyBinding taken[] = {{PhysicalKey::kHome, ""}, {PhysicalKey::kNone, "vV"},
                                           {PhysicalKey::kBackspace, ""}, {PhysicalKey::kShiftLeft, ""}};
  handled.clear();
  page_window::install([](int index) {
    return index == 7 ? PhysicalKey::kHome : index == 8 ? PhysicalKey::kShiftLeft : PhysicalKey::kUp;
  });
  setwindowkeys(taken, 4);
  setwindowhandler([](void*, const WindowEvent& e) { handled.emplace_back(e.kind, e.value); }, nullptr);
  initgraph(9, 1, "");
  const auto table = [](int index, int code, bool repeat) {
    fake_page::page().events.push_back(kPageTableKey << 16 | (repeat ? 1 << 15 : 0) | index << 9 | (code + 1));
  };
  table(7, keyboard::kOther, false);  // Home
  table(8, keyboard::kLeft, false);   // Shift+Left
  table(8, keyboard::kLeft, true);    // held down: once
  table(9, keyboard::kUp, false);     // Up, not taken: the program's key
  fake_page::canvas_key('v');
  fake_page::canvas_key(8);
  fake_page::canvas_key(27);
  fake_page::page().events.push_back(kPageSlider << 16 | 6 << 12 | 0x800 | 45);
  fake_page::page().events.push_back(kPageTyped << 16 | 7 << 8 | '5');
  fake_page::page().events.push_back(kPagePointer << 16 | 320);
  fake_page::page().events.push_back(kPagePointer << 16 | 1 << 15 | 200);
  page_input::pump(0);
  showframe(0);
  using E = WindowEvent;
  EXPECT_EQ(handled, (std::vector<std::pair<int, int>>{{E::kOwnKey, 0},
                                                       {E::kOwnKey, 3},
                                                       {E::kOwnKey, 1},
                                                       {E::kOwnKey, 2},
                                                       {E::kSlider, 6 << 12 | 0x800 | 45},
                                                       {E::kTyped, 7 << 8 | '5'},
                                                       {E::kPointer, 200 << 10 | 320}}));
  EXPECT_EQ(keys(), (std::vector<int>{keyboard::kUp, 27}));
  restorecrtmode();
  page_window::install();
}

// A key the program took, pressed while a drawing goes on, waits: the
// drawing calls let the page run but hand the program nothing; the frame's
// end does, and so does a key wait.
TEST_F(Page, AWindowKeyPressedWhileDrawingWaitsForTheFrameOrTheKeyWait) {
  static const WindowKeyBinding taken[] = {{PhysicalKey::kNone, "zZ"}};
  pressed.clear();
  setwindowkeys(taken, 1);
  setwindowhandler([](void*, const WindowEvent& e) { pressed.push_back(e.value); }, nullptr);
  initgraph(9, 1, "");
  fake_page::own_key(0);
  for (int k = 0; k < 1000000 && !fake_page::page().events.empty(); ++k) putpixel(k % 640, 1, 14);
  ASSERT_TRUE(fake_page::page().events.empty());  // the drawing let the page run
  EXPECT_TRUE(pressed.empty());
  showframe(0);
  EXPECT_EQ(pressed, std::vector<int>{0});
  fake_page::own_key(0);
  fake_page::canvas_key_later('x');
  ASSERT_TRUE(keyboard::wait_key());
  EXPECT_EQ(pressed, (std::vector<int>{0, 0}));
  EXPECT_EQ(keys(), std::vector<int>{'x'});
  restorecrtmode();
}

TEST_F(Page, F1sBoxAndPauseTakeTheKeyThatEndsThem) {
  initgraph(9, 1, "");
  showframe(0);
  const std::vector<std::uint8_t> before = fake_page::page().picture;
  static const std::string lines[] = {"TASTI DELLA FINESTRA"};
  showhelp(lines, 1);
  EXPECT_NE(fake_page::page().picture, before);
  fake_page::type("a");  // from the terminal
  page_input::pump(0);
  EXPECT_EQ(fake_page::page().picture, before);
  EXPECT_EQ(keyboard::waiting(), 0u);

  pauseframes();
  fake_page::canvas_key_later('y');  // ends the pause the next frame is frozen in
  showframe(25);
  EXPECT_EQ(keyboard::waiting(), 0u);
  const std::vector<int>& waits = fake_page::page().waits;
  EXPECT_NE(std::find(waits.begin(), waits.end(), -1), waits.end());  // frozen, with no end in time
  restorecrtmode();
}

TEST_F(Page, SavesAreDownloadsUnderTheDesktopsNames) {
  initgraph(9, 1, "");
  putpixel(5, 0, 15);
  putpixel(9, 1, 12);
  putpixel(7, 349, 14);
  static const SaveFile files[] = {{"-inviluppo.svg", [] { return std::string("<svg/>"); }},
                                   {"-inviluppo.csv", [] { return std::string("a,b\n"); }}};
  setsavefiles(files, 2);
  Saved first, second, picture;
  ASSERT_TRUE(savefiles(first));
  ASSERT_TRUE(savefiles(second));
  ASSERT_TRUE(savescreen(picture));
  const auto& d = fake_page::page().downloads;
  ASSERT_EQ(d.size(), 5u);
  const std::regex dated("simlinea-\\d{8}-\\d{6}(-2)?-inviluppo\\.svg");
  EXPECT_TRUE(std::regex_match(d[0].name, dated)) << d[0].name;
  EXPECT_EQ(d[0].data, "<svg/>");
  EXPECT_EQ(d[0].type, "image/svg+xml");
  const std::string stem = d[0].name.substr(0, d[0].name.size() - std::string("-inviluppo.svg").size());
  EXPECT_EQ(d[1].name, stem + "-inviluppo.csv");
  EXPECT_EQ(d[1].type, "text/csv");
  EXPECT_EQ(first.paths, (std::vector<std::string>{d[0].name, d[1].name}));
  // The same second again: the next free name, as on the desktop.
  if (d[2].name.starts_with(stem)) EXPECT_EQ(d[2].name, stem + "-2-inviluppo.svg");
  EXPECT_EQ(second.paths.at(0), d[2].name);
  EXPECT_TRUE(std::regex_match(d[4].name, std::regex("simlinea-\\d{8}-\\d{6}(-2)?\\.png"))) << d[4].name;
  // The picture at 4:3, as the desktop's F12 saves it: 480 rows of indices,
  // then the 16 colours.
  ASSERT_EQ(d[4].data.size(), 640u * 480 + 48);
  EXPECT_EQ(d[4].data[5], '\x0F');                                 // the white pixel
  EXPECT_EQ(d[4].data.substr(640 * 480 + 15 * 3, 3), "\xFF\xFF\xFF");  // white in the palette
  EXPECT_EQ(d[4].data.substr(640 * 480 + 1 * 3, 3), std::string("\0\0\xAA", 3));  // blue
  // Page row 1 shown twice, on rows 1 and 2; row 349 the last.
  EXPECT_EQ(d[4].data[640 + 9], '\x0C');
  EXPECT_EQ(d[4].data[2 * 640 + 9], '\x0C');
  EXPECT_EQ(d[4].data[3 * 640 + 9], '\0');
  EXPECT_EQ(d[4].data[479 * 640 + 7], '\x0E');
  EXPECT_EQ(d[4].data[478 * 640 + 7], '\0');
  EXPECT_EQ(picture.paths, std::vector<std::string>{d[4].name});
  restorecrtmode();
}

// The envelope's two files are one download, a ZIP under the name they
// share; the Smith chart's one figure, and F12's picture, are not bundled.
TEST_F(Page, SeveralFilesAreOneZip) {
  initgraph(9, 1, "");
  static const SaveFile two[] = {{"-inviluppo.svg", [] { return std::string("<svg/>"); }},
                                 {"-inviluppo.csv", [] { return std::string("a,b\n"); }}};
  static const SaveFile one[] = {{"-smith.svg", [] { return std::string("<svg/>"); }}};
  Saved both, alone, picture;
  setsavefiles(two, 2);
  ASSERT_TRUE(savefiles(both));
  setsavefiles(one, 1);
  ASSERT_TRUE(savefiles(alone));
  ASSERT_TRUE(savescreen(picture));
  const fake_page::Page& p = fake_page::page();
  ASSERT_EQ(p.bundles.size(), 1u);
  const std::string svg = both.paths.at(0);
  EXPECT_EQ(p.bundles[0].name, svg.substr(0, svg.size() - 4) + ".zip");
  EXPECT_EQ(p.bundles[0].first, 0u);
  EXPECT_EQ(p.bundles[0].count, 2u);
  EXPECT_FALSE(p.bundles[0].open);
  EXPECT_EQ(p.downloads.size(), 4u);
  restorecrtmode();
}

// The lines typed at each prompt kept as text and put back in a run that
// starts afresh (the page across a reload): Up brings back the values
// typed before, newest first, and each prompt only its own.
TEST_F(Page, TheLinesTypedAtEachPromptSurviveAFreshStart) {
  static const NumberPrompt kAny{Unit::kNone, nullptr, ""};
  static double first = 0, second = 0;
  terminal::start();  // typed at the page's terminal: the lines are edited and kept
  fake_page::type("12\r7,5\r3\r");
  ASSERT_EQ(readnumber(first, kAny, false, false), Answer::kTaken);
  ASSERT_EQ(readnumber(first, kAny, false, false), Answer::kTaken);
  ASSERT_EQ(readnumber(second, kAny, false, false), Answer::kTaken);
  const std::string kept = console::histories_text();
  console::reset();
  console::restore_histories("not a prompt\tx\n\n" + kept);
  EXPECT_EQ(console::histories_text(), kept);
  struct Case {
    double* field;
    const char* keys;
    double value;
  };
  for (const Case& c : {Case{&first, "\x1b[A\r", 7.5}, Case{&first, "\x1b[A\x1b[A\r", 12},
                        Case{&second, "\x1b[A\r", 3}}) {
    SCOPED_TRACE(c.keys);
    fake_page::type(c.keys);
    ASSERT_EQ(readnumber(*c.field, kAny, false, false), Answer::kTaken);
    EXPECT_EQ(*c.field, c.value);
  }
}

}  // namespace

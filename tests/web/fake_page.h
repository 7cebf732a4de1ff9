// In place of the browser page, for the web platform's in-process tests:
// the calls of page.h answered in C++, the events a test queues handed out
// in order, and what the program asked of the page written down.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace fake_page {

struct Download {
  std::string name, data, type;
};

// Downloads offered as one ZIP: its name, and which of `downloads` it holds.
struct Bundle {
  std::string name;
  std::size_t first = 0, count = 0;
  bool open = true;  // simlinea_page_bundled() not called yet
};

struct Page {
  std::deque<int> events;      // what the page's user typed or pressed, in order
  std::deque<int> later;       // what comes only once the program waits with no end in time
  std::vector<int> waits;      // the timeout of each wait, in milliseconds
  int canvas = -1;             // the canvas shown (1), hidden (0), never told (-1)
  int presents = 0;
  std::vector<std::uint8_t> picture;  // the last RGBA presented
  std::vector<std::array<int, 4>> rects;  // each present's changed rectangle: x, y, width, height
  std::vector<Download> downloads;    // the PNGs among them as 640x480 indices and 48 bytes of palette, type "png"
  std::vector<Bundle> bundles;
  int fullscreen = -1;
};

// The one page; reset() empties it.
Page& page();
void reset();

// Events as the page queues them (page.h): a terminal's bytes, a key of the
// program's table, another key typed on the canvas.
void type(const std::string& bytes);
void own_key(int window_key);
void canvas_key(int code);
// The same, once the program waits with no end in time (a pause, a key wait).
void canvas_key_later(int code);

}  // namespace fake_page

// What the program asks of the browser page around it: the page's side is
// page_library.js, which hands each call to the page's script. Internal to
// platform/web.
#pragma once

#include <cstdint>

extern "C" {

// Events from the page, one int each: kind << 16 | value.
enum PageEvent : int {
  kPageByte = 0,       // a byte the page's terminal sends (UTF-8, escape sequences)
  kPageOwnKey = 1,     // a window key of the program's table (its binding's index), by key or button
  kPageWindowKey = 2,  // any other key typed on the canvas, as the program's key code; bit 15: a repeat
  // A key of the program's table typed on the canvas that types no
  // character (an arrow, Home, End, Enter...): repeat << 15 | its binding's
  // index << 9 | (its key code + 1).
  kPageTableKey = 3,
  kPageSlider = 4,   // a slider beside the canvas moved: as WindowEvent::kSlider
  kPageTyped = 5,    // a character typed into a value's field: as WindowEvent::kTyped
  // The pointer dragged over the canvas, in the page's pixels: x, then
  // 1 << 15 | y, two events.
  kPagePointer = 6,
};

// Waits until the page has an event queued, or `timeout_ms` have passed
// (-1: no limit; 0: only lets the page run). The program sleeps meanwhile
// (Asyncify) and the page stays live. Returns how many events are queued.
int simlinea_page_wait(int timeout_ms);
// The next event queued, or -1 when there is none.
int simlinea_page_next(void);
// The canvas shown (the graphics screen) or hidden (the terminal again).
void simlinea_page_canvas(int shown);
// The canvas shows these 640x350 RGBA pixels, which differ from those it
// shows only in the rectangle x, y, w, h (w or h 0: nowhere).
void simlinea_page_present(const std::uint8_t* rgba, int x, int y, int w, int h);
// `length` bytes offered as a download named `name`, of MIME type `type`.
void simlinea_page_download(const char* name, const char* data, int length, const char* type);
// The downloads offered from here to simlinea_page_bundled() go as one ZIP
// named `name`, offered then: one download for several files, which a
// browser takes with no question.
void simlinea_page_bundle(const char* name);
void simlinea_page_bundled(void);
// F12's picture offered as a PNG download named `name`: 640x480 palette
// indices, row by row (the page's rows repeated as the window shows them),
// and the 16 colours they index, red, green and blue each.
void simlinea_page_png(const char* name, const std::uint8_t* indices, const std::uint8_t* palette);
// Whether a download of this name was offered since the page opened.
int simlinea_page_taken(const char* name);
// What the page kept of the lines typed at each prompt by an earlier run
// of this same program (console::histories_text), in memory the caller
// frees with std::free; nullptr for nothing.
char* simlinea_page_kept(void);
// The canvas fills the screen, or goes back into the page.
void simlinea_page_fullscreen(int on);
// The controls beside the canvas show `text` (showvalues); "" hides them.
void simlinea_page_values(const char* text);
}

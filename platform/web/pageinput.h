// Keys from the browser page: the bytes its terminal sends, turned into
// keys as the terminal's reader turns them, and the keys typed on the
// canvas, handed to the window. Internal to platform/web.
#pragma once

#include "keyboard.h"

namespace page_input {

// What the canvas does with its keys (page_window). Each may end the
// program as a window's key does.
struct Window {
  void (*own)(int index);       // a key of the program's table (its binding's index), by key or button
  void (*key)(int code, bool repeat);  // any other key typed on the canvas
  // A key of the program's table typed on the canvas that types no
  // character: its binding's index and its key code (-1: none).
  void (*table)(int index, int code, bool repeat);
  // The controls beside the canvas, the pointer over it: kPageSlider or
  // kPageTyped with its value (page.h), kPagePointer with y << 10 | x.
  void (*post)(int kind, int value);
  // A key typed in the terminal: true when the canvas takes it as the press
  // that ends a pause or closes F1's box, and it goes no further.
  bool (*claims)();
};
void set_window(const Window* window);

// From now on a key wait waits for the page (keyboard::set_waiter).
void start();
// The waiter of the key queue that waits for the page alone.
const keyboard::Waiter* waiter();

// Sleeps until the page sends something, or `timeout_ms` have passed (-1:
// no limit, 0: only lets the page run), then handles everything queued.
void pump(int timeout_ms);
// Handles what is queued, without letting the page run.
void drain();

}  // namespace page_input

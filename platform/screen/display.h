// Where the in-memory screen is shown. Internal to platform/.
//
// The core draws on the screen and tells the display what happened; the
// display, when one is installed, shows the visible page somewhere (the
// desktop window of the window library). With none installed the screen
// lives in memory only: opening always succeeds and nothing is shown, which
// is what the in-process tests, the fuzzers and the benchmarks of drawing use.
#pragma once

#include "savefile.h"

namespace display {

// The operations a display provides; each is described at its caller below.
struct Display {
  bool (*show)();
  void (*hide)();
  void (*shutdown)();
  void (*drawn)();
  void (*follow)();
  void (*frame)(int per_second);
  void (*fullscreen)();  // follows fullscreen() now (nullptr: no such thing)
};

// From now on the screen is shown on `d` (nullptr: in memory only again).
void install(const Display* d);

// Shows the visible page, opening the display the first time. True when it
// is showing (always, in memory only); false when it cannot be opened.
bool show();
// Text mode again: the display is hidden, the terminal is the screen.
void hide();
// At exit: the display is closed.
void shutdown();
// A drawing call happened: an unpaced display catches up now and then.
void drawn();
// The display follows the visible page again instead of paced frames.
void follow();
// One paced frame: shows the visible page and waits until 1/per_second after
// the previous one.
void frame(int per_second);

// What the window's S key saves (setsavefiles), from now until the display
// is shown anew or hidden; offered() gives none (count 0) otherwise.
void offer(const SaveFile* files, int count);
const SaveFile* offered(int& count);
// Whether the display fills the whole screen (setfullscreen, the window's
// F11 key): the window opens so and follows each change.
void setfullscreen(bool on);
bool fullscreen();

}  // namespace display

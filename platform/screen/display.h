// Where the in-memory screen is shown: the one interface between the core
// and a window. Internal to platform/ and to the window that installs itself.
//
// The core draws on the screen and tells the display what happened; the
// display, when one is installed, shows the visible page somewhere (the
// desktop window of the window library). With none installed the screen
// lives in memory only: opening always succeeds and nothing is shown, which
// is what the in-process tests, the fuzzers and the benchmarks of drawing use.
#pragma once

#include <string>

#include "savefile.h"

namespace display {

// The operations a window provides, described here once. Those that handle
// the window's events (show, hide, drawn, frame, and the key waits the
// window registers with the keyboard) can end the program, by the End that
// control/ catches (console/ending.h): with status 0 when the window is
// closed (its close button, another client destroying it, the X server
// going away while it is shown), with status 130 on Ctrl-C typed in it (a
// signal). The X server gone while the window is hidden or opening ends
// show() as no display does (status 255, as graphics.h says). shutdown
// never ends it: it is called on the way out.
struct Display {
  // Shows the window with the visible page, creating it the first time and
  // reusing it afterwards. False when no window can be opened (no display).
  bool (*show)();
  // Text mode again: the window is hidden, the terminal is the screen.
  void (*hide)();
  // At exit: the window is closed.
  void (*shutdown)();
  // A drawing call happened: while frames are not paced, the window is
  // brought up to date, and its events handled, about 60 times a second.
  void (*drawn)();
  // The window follows the visible page again instead of the paced frames.
  void (*follow)();
  // One paced frame of showframe: shows the visible page and waits until
  // 1/per_second after the previous one, handling events; Pause freezes
  // here. Below 1 frame a second it only shows the page.
  void (*frame)(int per_second);
  // The window follows fullscreen() now (nullptr: it has no such thing).
  void (*fullscreen)();

  // The services the actions of the window's own keys call (graphics.h);
  // nullptr where the window has no such thing.
  // Shows F1's box with these `count` lines (kept by the caller) over the
  // picture, which freezes; the next key press only closes the box.
  void (*help)(const std::string* lines, int count);
  // Saves the picture shown as a PNG named after this moment, where the
  // window keeps files; tells the user nothing.
  Saved (*screenshot)();
  // The paced frame in progress, or the next, freezes until a key press,
  // which only ends the pause; while frozen, ends the pause.
  void (*pause)();
  // Saves these `count` files under one new name after this moment, where
  // the window keeps files; tells the user nothing.
  Saved (*save)(const SaveFile* files, int count);
  // Why the last show() was false, as one line for standard error, when it
  // was for another reason than no display (nullptr: no display).
  const char* (*failure)();
  // Shows `text` at the bottom of the picture for notice_box::kDuration,
  // over it (and over F1's box), never in the pages; a new one replaces it.
  void (*notice)(const std::string& text);
  // Gives the controls beside the picture `text` to show ("" hides them);
  // nullptr where there are none.
  void (*values)(const std::string& text) = nullptr;
};

// From now on the screen is shown on `d` (nullptr: in memory only again).
void install(const Display* d);

// Each calls the installed display's operation of the same name; in memory
// only, or where the window has no such service, show() is true and the
// others do nothing (failure() is nullptr).
bool show();
const char* failure();
void hide();
void shutdown();
void drawn();
void follow();
void frame(int per_second);
void help(const std::string* lines, int count);
void notice(const std::string& text);
void values(const std::string& text);
void pause();
// Saves the picture shown as Display::screenshot does, into `saved`. False,
// with nothing saved, when nothing can save it.
bool screenshot(Saved& saved);
// Saves the files on offer (offer()) as Display::save does, into `saved`.
// False, with nothing saved, when none are on offer or nothing can save them.
bool save(Saved& saved);

// What the window's S key saves (setsavefiles), from now until the display
// is shown anew or hidden; offered() gives none (count 0) otherwise.
void offer(const SaveFile* files, int count);
const SaveFile* offered(int& count);
// The picture held (holdframes in graphics.h), from now until the display is
// shown anew or hidden: while held(), paced frames freeze and the window
// queues the keys pressed in it that the program did not take, for the
// program's handler.
void hold(bool on);
bool held();
// Whether the display fills the whole screen (setfullscreen, the window's
// F11 key): the window opens so and follows each change.
void setfullscreen(bool on);
bool fullscreen();

}  // namespace display

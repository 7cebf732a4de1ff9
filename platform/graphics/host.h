// What every window that shows the screen does the same way, whatever it
// runs on (the desktop's window, the page's canvas): whether it is shown and
// paced, the page it keeps and when that is stale, F1's box and the notice
// over it, Pause through the Pacer, where a key pressed in it goes, and the
// queue of events for the program's handler (setwindowhandler), which runs
// only at the points the window calls run(): between frames and in key
// waits. Pure: it is told the time and the keys, and the window does the
// drawing and the sleeping. Internal to platform/.
#pragma once

#include <deque>
#include <string>

#include "boxes.h"
#include "framewait.h"
#include "graphics.h"
#include "pacing.h"
#include "screen.h"

namespace host {

using Clock = pacing::Clock;

// What became of a key pressed in the window.
enum class Routed {
  kIgnored,     // nothing: no key the program reads, or the window hidden
  kHelpClosed,  // it closed F1's box and did nothing else: the picture is due
  kQueued,      // queued for the program's handler (a key it took, or of the held picture)
  kReleased,    // it ended the pause and did nothing else
  kKeyboard,    // given to the keyboard queue, for getch
};

class Host {
 public:
  // ---- Shown, paced ----

  // Shown (anew, or again): unpaced, no box, no pause, no event queued.
  void show();
  // Hidden: the same, and nothing shown over the page.
  void hide();
  bool shown() const { return shown_; }
  // The window shows paced frames only (showframe), or the live page again.
  void pace(bool on) { paced_ = on; }
  bool paced() const { return paced_; }
  // A key wait, not a frame: the live page again, and a Pause asked for is
  // dropped.
  void unpaced();
  // A drawing call: true about 60 times a second while shown and unpaced,
  // when the window brings its picture up to date (framewait::Live); never
  // while run() hands events over, so that what an action draws (a whole
  // envelope redrawn for a value changed) is presented once it is done, not
  // half drawn.
  bool live_due();

  // ---- The page kept ----

  // Whether `g`'s visible page, its version or the background differ from
  // what the window keeps.
  bool stale(const gfx::Screen& g) const;
  // No page kept: the next refresh takes the visible one.
  void forget() { up_page_ = -1; }
  // Keeps `g`'s visible page if stale: true, and the picture is due.
  bool refresh(const gfx::Screen& g);
  // The same unless frames are paced, which keep the frame shown.
  bool refresh_live(const gfx::Screen& g) { return !paced_ && refresh(g); }
  const gfx::Page& page() const { return page_; }
  int background() const { return up_background_; }
  // The page kept with F1's box and the notice over it, while shown.
  const gfx::Page& picture();
  // The picture is to be presented again (it or what is over it changed);
  // presented() once it was.
  bool due() const { return due_; }
  void make_due() { due_ = true; }
  void presented() { due_ = false; }

  // ---- F1's box, the notice, Pause ----

  void open_help(const std::string* lines, int count);
  void close_help();
  bool help() const { return over_.help(); }
  void notice(const std::string& text, Clock::time_point now);
  // Takes the notice off when its time is over at `now`: true, and due.
  bool expire(Clock::time_point now);
  // How long a wait may sleep: `ms` (-1: no end in time), cut short when the
  // notice's time is over after `now`.
  int wake_ms(int ms, Clock::time_point now) const;
  // Display::pause: Pause asked for, or the pause ended if one holds.
  void pause();
  pacing::Pacer& pacer() { return pacer_; }
  // Whether paced frames freeze without a pause: F1's box, a held picture.
  bool frozen() const;

  // ---- Keys ----

  // A key pressed in the window that types no character: `key` what it is
  // among those the program may take, `code` the program's code for it
  // (-1: none it reads), `repeat` while held down. While F1's box shows,
  // any key closes it and does nothing else; else a key the program took is
  // queued once however long it is held; while the picture is held, a key
  // is queued for it as getch gives it; during a pause, it only ends the
  // pause; else it goes to the keyboard queue (repeats too). `modified`:
  // held with Ctrl or Alt, which makes a key the program took another key,
  // one that does nothing (Ctrl+S is not S).
  Routed key(PhysicalKey key, int code, bool repeat, bool modified = false);
  // The characters one key typed (UTF-8): the same order. A single
  // character the program took is its key, unless `modified`; each
  // character beyond ASCII is one key the program cannot read.
  Routed text(const char* utf8, bool repeat, bool modified = false);
  // The binding `index` pressed by name (a button of the page): closes F1's
  // box, or is queued if the program took it; one whose binding is off is
  // its first character typed (text).
  Routed own(int index);
  // A key typed in the terminal: while F1's box shows or a pause holds, it
  // is the press that ends them, and goes no further (true).
  bool claims();
  // Whether claims() would take a key now.
  bool claiming() const { return shown_ && (over_.help() || pacer_.paused()); }

  // ---- The program's events ----

  bool pending() const { return !queue_.empty(); }
  // An event of the window's own controls (a page's sliders and fields, the
  // pointer over the picture), queued while shown; F1's box closes first.
  void post(const WindowEvent& event);
  // Hands the events queued to the program's handler, in order, those its
  // actions queue meanwhile included. The window calls it between frames
  // and in key waits only.
  void run();

 private:
  void queue(WindowEvent::Kind kind, int value) { queue_.push_back({kind, value}); }

  bool shown_ = false;
  bool paced_ = false;  // paced frames only, until the next key wait or page change
  bool due_ = false;    // the picture is to be presented again
  boxes::Over over_;    // F1's box (the picture frozen meanwhile) and the notice
  framewait::Live live_;
  bool running_ = false;  // run() is handing events over
  pacing::Pacer pacer_;  // the frames' rhythm, Pause and the keys seen
  // What the window shows: the page, its version, the background colour,
  // and a copy of its pixels, which paced frames keep while the page changes.
  int up_page_ = -1;
  std::uint64_t up_version_ = 0;
  int up_background_ = -1;
  gfx::Page page_{};
  gfx::Page boxed_{};  // the page with what is over it
  std::deque<WindowEvent> queue_;  // for the program's handler
};

}  // namespace host

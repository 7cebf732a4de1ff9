/*
 * Keeps what a window shows and decides where its input goes. refresh() copies the visible page
 * when it is stale, picture() lays the box and the notice over that copy, and due_ stays set until
 * the window calls presented(). Presses come in by key(), text() and own(), which close the box,
 * end a pause, feed the keyboard queue or append to queue_. Queued events wait there until run()
 * hands them to windowkeys, so a press never starts its action by itself.
 */
#include "host.h"

#include <algorithm>

#include "display.h"
#include "keyboard.h"
#include "windowkeys.h"

namespace host {
namespace {

// A key code as getch gives it: a key of several codes is 0.
int as_getch(int code) { return code >= keyboard::kOther ? 0 : code; }

}  // namespace

void Host::show() {
  shown_ = true;
  paced_ = false;
  over_.close_help();
  pacer_.reset();
  queue_.clear();
}

void Host::hide() {
  shown_ = paced_ = due_ = false;
  over_.clear();
  pacer_.reset();
  queue_.clear();
}

void Host::unpaced() {
  paced_ = false;
  pacer_.unpaced();
}

// live_.due() comes last, so calls made while hidden, paced or inside run() do not advance its
// count.
bool Host::live_due() { return shown_ && !paced_ && !running_ && live_.due(); }

bool Host::stale(const gfx::Screen& g) const {
  const int p = g.visual_page();
  return p != up_page_ || g.version(p) != up_version_ || g.background() != up_background_;
}

bool Host::refresh(const gfx::Screen& g) {
  if (!stale(g)) return false;
  const int p = g.visual_page();
  page_ = g.page(p);
  up_page_ = p;
  up_version_ = g.version(p);
  up_background_ = g.background();
  due_ = true;
  return true;
}

const gfx::Page& Host::picture() { return over_.picture(page_, boxed_); }

void Host::open_help(const std::string* lines, int count) {
  over_.open_help(lines, count);
  due_ = true;
}

void Host::close_help() {
  over_.close_help();
  due_ = true;
}

void Host::notice(const std::string& text, Clock::time_point now) {
  over_.notice(text, now);
  due_ = true;
}

bool Host::expire(Clock::time_point now) {
  if (!over_.expire(now)) return false;
  due_ = true;
  return true;
}

// With ms = -1 and 300 ms of notice left the wait is 300; with ms = 16 it stays 16.
int Host::wake_ms(int ms, Clock::time_point now) const {
  const Clock::duration notice = over_.notice_left(now);
  if (notice == Clock::duration::max()) return ms;
  const int left = framewait::sleep_ms(notice);
  return ms < 0 ? left : std::min(ms, left);
}

void Host::pause() {
  // A new pause is asked for only when release() found none to end.
  if (!pacer_.release()) pacer_.ask_pause();
}

bool Host::frozen() const { return over_.help() || display::held(); }

Routed Host::key(PhysicalKey key, int code, bool repeat, bool modified) {
  if (!shown_) return Routed::kIgnored;
  if (over_.help()) {
    // Repeats are ignored here, or holding down the key that opened the box would close it at
    // once.
    if (repeat || (key == PhysicalKey::kNone && code < 0)) return Routed::kIgnored;
    close_help();
    return Routed::kHelpClosed;
  }
  if (const int own = windowkeys::find(key); own >= 0) {
    if (modified) return Routed::kIgnored;
    // While the picture is held, release() is not reached: the key is queued even if its binding
    // ends a pause.
    if (windowkeys::ends_pause(own) && !repeat && !display::held() && pacer_.release()) return Routed::kReleased;
    if (!repeat) queue(WindowEvent::kOwnKey, own);
    return Routed::kQueued;
  }
  if (code < 0) return Routed::kIgnored;
  if (display::held()) {
    if (!repeat) queue(WindowEvent::kHeldKey, as_getch(code));
    return Routed::kQueued;
  }
  if (pacer_.release()) return Routed::kReleased;
  keyboard::push(code);
  return Routed::kKeyboard;
}

Routed Host::text(const char* utf8, bool repeat, bool modified) {
  if (!shown_ || utf8[0] == '\0') return Routed::kIgnored;
  if (over_.help()) {
    close_help();
    return Routed::kHelpClosed;
  }
  if (const int own = utf8[1] == '\0' ? windowkeys::find(utf8[0]) : -1; own >= 0) {
    if (modified) return Routed::kIgnored;
    if (windowkeys::ends_pause(own) && !repeat && !display::held() && pacer_.release()) return Routed::kReleased;
    if (!repeat) queue(WindowEvent::kOwnKey, own);
    return Routed::kQueued;
  }
  const bool held = display::held();
  if (!held && pacer_.release()) return Routed::kReleased;
  for (const char* p = utf8; *p; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    // Only the lead byte of a character counts: C3 A9 gives one kOther for C3, and A9 is skipped.
    if (byte >= 0x80 && (byte & 0xC0) == 0x80) continue;  // within a character
    const int code = byte < 0x80 ? int{byte} : int{keyboard::kOther};
    if (held) queue(WindowEvent::kHeldKey, as_getch(code));
    else keyboard::push(code);
  }
  return held ? Routed::kQueued : Routed::kKeyboard;
}

Routed Host::own(int index) {
  if (!shown_) return Routed::kIgnored;
  if (over_.help()) {
    close_help();
    return Routed::kHelpClosed;
  }
  if (const char c = windowkeys::typed_when_off(index); c != '\0') {
    const char typed[] = {c, '\0'};
    return text(typed, false, false);
  }
  if (!windowkeys::taken(index)) return Routed::kIgnored;
  queue(WindowEvent::kOwnKey, index);
  return Routed::kQueued;
}

void Host::post(const WindowEvent& event) {
  if (!shown_) return;
  if (over_.help()) close_help();
  queue(event.kind, event.value);
}

bool Host::claims() {
  if (!claiming()) return false;
  // With the box open during a pause, one key closes the box and the pause holds until the next.
  if (over_.help()) close_help();
  else pacer_.release();
  return true;
}

void Host::run() {
  // An action may end the program (an exception): the flag is put back anyway.
  struct Running {
    bool& on;
    bool before;
    explicit Running(bool& flag) : on(flag), before(flag) { on = true; }
    ~Running() { on = before; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
  } running(running_);
  while (!queue_.empty()) {
    // The event is copied and popped before its action runs, since that action may add to the
    // queue, clear it through hide(), or leave by an exception.
    const WindowEvent event = queue_.front();
    queue_.pop_front();
    windowkeys::run(event);
  }
}

}  // namespace host

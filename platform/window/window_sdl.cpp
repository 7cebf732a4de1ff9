// Everything SDL: the window that shows the visible page, its events, the
// table from SDL keys to the program's key codes, and the services behind
// the window's own keys, which the program takes and acts on (graphics.h).
// The F12 picture is written by screenshot.cpp, the files saved by
// savefiles.cpp, X errors are taken by x_errors.cpp.
// All of it runs on the main thread, except wake(), which the reader of
// standard input calls after queueing a key. SDL is loaded when the first
// window opens, and called through its table (sdl_library.h).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "console.h"
#include "display.h"
#include "ending.h"
#include "framewait.h"
#include "graphics.h"
#include "host.h"
#include "keyboard.h"
#include "messages.h"
#include "pacing.h"
#include "picture.h"
#include "savefiles.h"
#include "screen.h"
#include "screenshot.h"
#include "sdl_library.h"
#include "window.h"
#include "x_errors.h"
#include "x_fullscreen.h"

namespace window {
namespace {

using Clock = pacing::Clock;

// A window shown waits this long at most for the display to expose it
// before the picture is presented anyway.
constexpr auto kExposeWait = std::chrono::milliseconds(200);

struct State {
  bool video = false;        // SDL video is up
  bool real = false;         // a real display, whose window gives keys
  SDL_Window* window = nullptr;
  picture::Canvas canvas;    // draws the picture on the window's surface
  Uint32 wake_event = SDL_USEREVENT;  // the event type of wake()
  // What every window shares: shown and paced, the page kept, F1's box and
  // the notice, Pause, the keys' routing and the program's events. Its
  // picture is due when it changed or F1's box came or went (what changed
  // is presented), or the window was shown, exposed, resized or hidden
  // (`whole`: all of it; drawing on a window destroyed under us tells,
  // through X's errors). Presented once, then not again until something
  // changes.
  host::Host core;
  bool whole = false;
  // Shown anew and not yet exposed by the display: the picture waits for
  // the exposure, so that it is presented once, not also before it.
  bool unexposed = false;
  Clock::time_point shown_at{};
};

// Made when the window is first asked for, not at start: a run that stays
// in the terminal never zeroes its two copies of a page (half a megabyte).
std::unique_ptr<State>& made() {
  static std::unique_ptr<State> s;
  return s;
}

State& state() {
  std::unique_ptr<State>& s = made();
  if (!s) s = std::make_unique<State>();
  return *s;
}

void wake();

// Errors about the window from X: it was closed under us, or the server
// went away.
void watch_x(SDL_Window* w) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdl::api().SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return;
  x_errors::watch(info.info.x11.display, info.info.x11.window, &wake);
}

// The program's own check of what X's handlers noted.
void closed_if_lost() { x_errors::end_if_lost(); }

// ---- Picture ----

// Whether the window waits for its exposure, which the display owes it
// since it was shown: for kExposeWait at most.
bool awaiting_exposure() {
  State& s = state();
  if (s.unexposed && Clock::now() - s.shown_at >= kExposeWait) s.unexposed = false;
  return s.unexposed;
}

// SDL made the window a new surface (resized): SDL tells its event watches
// as it drops the old one, before the event is queued.
std::atomic<bool> surface_changed{false};

int SDLCALL on_surface_event(void*, SDL_Event* e) {
  if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED) surface_changed = true;
  return 0;
}

// The page shown, in the 4:3 area, letterboxed in black: drawn on the
// window's surface and presented, once: what changed, or the whole window.
void render() {
  State& s = state();
  if (awaiting_exposure()) return;
  if (surface_changed.exchange(false)) {
    s.canvas.forget();
    s.whole = true;
  }
  const bool whole = s.whole;
  s.core.presented();
  s.whole = false;
  SDL_Rect changed;
  if (s.canvas.draw(sdl::api().SDL_GetWindowSurface(s.window), s.core.picture(), s.core.background(), &changed)) {
    if (whole) sdl::api().SDL_UpdateWindowSurface(s.window);
    else if (changed.w > 0 && changed.h > 0) sdl::api().SDL_UpdateWindowSurfaceRects(s.window, &changed, 1);
  }
  closed_if_lost();
}

// Shows the visible page if it changed since it was last shown, or the
// picture again if it is due; nothing when neither.
void refresh() {
  State& s = state();
  s.core.expire(Clock::now());
  s.core.refresh(gfx::screen());
  if (s.core.due()) render();
}

// After window events: the picture, if due, once for all the events
// handled together; the live page unless frames are paced, which keep the
// frame shown.
void present_due() {
  State& s = state();
  s.core.expire(Clock::now());
  if (!s.core.due()) return;
  s.core.refresh_live(gfx::screen());
  render();
}

// The whole window is to be presented again.
void due_whole() {
  state().core.make_due();
  state().whole = true;
}

// ---- The services of the window's own keys (Display) ----

// Display::screenshot: the picture shown, which paced frames keep while the
// next one is drawn.
Saved screenshot() {
  State& s = state();
  s.core.refresh_live(gfx::screen());
  return platform::take_screenshot(s.core.page(), s.core.background(), "", platform::dated_stem());
}

// Display::help: the box over the same page, which paced frames keep while
// the next one is drawn.
void open_help(const std::string* lines, int count) {
  state().core.open_help(lines, count);
  present_due();
}

// Display::notice.
void show_notice(const std::string& text) {
  state().core.notice(text, Clock::now());
  present_due();
}

// The window follows display::fullscreen(). Full screen that cannot be
// granted (X without a window manager) is not asked for: the window stays
// as it is, with its picture, the setting goes back to a window, and the
// user is told why.
void apply_fullscreen() {
  if (!made()) return;  // no window yet: it opens as asked
  State& s = state();
  if (!s.window) return;
  if (display::fullscreen() && !x_fullscreen::possible(s.window)) {
    platform::message("Schermo intero non disponibile senza un gestore di finestre: la finestra resta com'è\n");
    display::setfullscreen(false);  // comes back here, for a window
    return;
  }
  sdl::api().SDL_SetWindowFullscreen(s.window, display::fullscreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Display::save: in the current folder, named after this moment.
Saved save_files(const SaveFile* files, int count) {
  return platform::save_files(files, count, "", platform::dated_stem());
}

// Display::pause.
void pause_frames() { state().core.pause(); }

// ---- Keys ----

// The program's code for a key that sends no text, or -1 for none. Keys
// that send two codes on a PC keyboard give one code beyond a byte.
int key_code(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_ESCAPE: return 27;
    case SDLK_UP: return keyboard::kUp;
    case SDLK_DOWN: return keyboard::kDown;
    case SDLK_LEFT: return keyboard::kLeft;
    case SDLK_RIGHT: return keyboard::kRight;
    case SDLK_F1: case SDLK_F2: case SDLK_F3: case SDLK_F4: case SDLK_F5: case SDLK_F6:
    case SDLK_F7: case SDLK_F8: case SDLK_F9: case SDLK_F10: case SDLK_F11:
    case SDLK_HOME: case SDLK_END: case SDLK_PAGEUP: case SDLK_PAGEDOWN:
    case SDLK_INSERT: case SDLK_DELETE:
      return keyboard::kOther;
    default: return -1;
  }
}

// The keys the program may take that type no character, as SDL names them;
// the arrows held with Shift are keys of their own.
PhysicalKey physical_key(SDL_Keycode key, Uint16 mod) {
  const bool shift = (mod & KMOD_SHIFT) != 0;
  switch (key) {
    case SDLK_LEFT: return shift ? PhysicalKey::kShiftLeft : PhysicalKey::kLeft;
    case SDLK_RIGHT: return shift ? PhysicalKey::kShiftRight : PhysicalKey::kRight;
    case SDLK_HOME: return PhysicalKey::kHome;
    case SDLK_END: return PhysicalKey::kEnd;
    case SDLK_UP: return PhysicalKey::kUp;
    case SDLK_DOWN: return PhysicalKey::kDown;
    case SDLK_RETURN: case SDLK_KP_ENTER: return PhysicalKey::kEnter;
    case SDLK_BACKSPACE: return PhysicalKey::kBackspace;
    case SDLK_ESCAPE: return PhysicalKey::kEscape;
    case SDLK_F1: return PhysicalKey::kF1;
    case SDLK_F11: return PhysicalKey::kF11;
    case SDLK_F12: return PhysicalKey::kF12;
    case SDLK_PAUSE: return PhysicalKey::kPause;
    default: return PhysicalKey::kNone;
  }
}

// SDL reports the characters a key types after the key itself, and without
// its repeat or its modifiers: they repeat as it did, and are held with Ctrl
// or Alt as it was (Alt+S types "s", which is not S).
bool typing_repeat = false;
bool typing_modified = false;

void on_key(const SDL_KeyboardEvent& key) {
  // Ctrl-C ends the program, as in the terminal, whatever the window shows.
  if (key.keysym.sym == SDLK_c && (key.keysym.mod & KMOD_CTRL)) platform::interrupt();
  typing_repeat = key.repeat != 0;
  typing_modified = (key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) != 0;
  const host::Routed routed = state().core.key(physical_key(key.keysym.sym, key.keysym.mod), key_code(key.keysym.sym), typing_repeat,
                                               typing_modified);
  if (routed == host::Routed::kHelpClosed) present_due();
}

// Characters as typed (the letters of the keys the program took among them).
void on_text(const char* utf8) {
  if (state().core.text(utf8, typing_repeat, typing_modified) == host::Routed::kHelpClosed) present_due();
}

// A key queued by the reader of standard input: during a pause, or while
// F1's box shows, it is the press that ends it, and nothing else.
void on_wake() {
  host::Host& core = state().core;
  if (core.claiming() && core.pacer().unseen(keyboard::waiting())) {
    keyboard::take();
    core.claims();
    present_due();
  }
}

// ---- Events ----

void on_window(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_CLOSE:
      platform::end(0);
    case SDL_WINDOWEVENT_EXPOSED:
      state().unexposed = false;
      due_whole();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:  // a new surface, of the new size (on_surface_event)
      due_whole();
      break;
    case SDL_WINDOWEVENT_HIDDEN:  // minimised, or destroyed: drawing tells
      // (not the window hidden by hide(), which comes before it shows again)
      if (state().core.shown() && !state().unexposed) due_whole();
      break;
    default:
      break;
  }
}

void dispatch(const SDL_Event& e) {
  if (e.type == state().wake_event) return on_wake();
  switch (e.type) {
    case SDL_QUIT: platform::end(0);
    case SDL_WINDOWEVENT: return on_window(e.window);
    case SDL_KEYDOWN: return on_key(e.key);
    case SDL_TEXTINPUT: return on_text(e.text.text);
    default: return;
  }
}

void handle(const SDL_Event& e) {
  dispatch(e);
  closed_if_lost();
}

// The events queued, then the picture again if they asked for it.
void handle_pending() {
  SDL_Event e;
  while (sdl::api().SDL_PollEvent(&e)) handle(e);
  present_due();
  closed_if_lost();  // the server may have gone as SDL looked for events
}

// ---- Waiting for keys ----

// How long a wait may sleep: `ms` (-1: no end in time) cut short when the
// exposure waited for is overdue or the notice's time is over.
int wake_ms(int ms) {
  const int exposure = framewait::sleep_ms(kExposeWait);
  if (awaiting_exposure()) ms = ms < 0 ? exposure : std::min(ms, exposure);
  return state().core.wake_ms(ms, Clock::now());
}

// A key wait: the program's events queued are handled, the window shows
// the live page again, then sleeps in SDL until something happens, a key
// from the terminal included; the events that brings are handled too.
void wait_events() {
  State& s = state();
  s.core.unpaced();
  s.core.run();
  refresh();
  SDL_Event e;
  // Waiting for the exposure, or showing a notice, the picture is presented
  // anyway at its end, by the next wait's refresh.
  const int timeout = wake_ms(-1);
  const bool got = timeout >= 0 ? sdl::api().SDL_WaitEventTimeout(&e, timeout) != 0
                                : sdl::api().SDL_WaitEvent(&e) != 0;
  if (!got) {
    closed_if_lost();
    if (timeout < 0) sdl::api().SDL_Delay(10);  // SDL lost its events: do not spin
    return;
  }
  handle(e);
  handle_pending();
  s.core.run();
}

void wake() {
  SDL_Event e{};
  e.type = state().wake_event;
  sdl::api().SDL_PushEvent(&e);
}

const keyboard::Waiter kWindowWaiter{&wait_events, &wake, true};
const keyboard::Waiter kHeadlessWaiter{&wait_events, &wake, false};

// ---- Opening ----

// The headless drivers count as a window only when asked for by name.
bool asked_for(const char* driver) {
  const char* wanted = sdl::api().SDL_getenv("SDL_VIDEODRIVER");
  return wanted != nullptr && sdl::api().SDL_strcasecmp(wanted, driver) == 0;
}

bool start_video() {
  State& s = state();
  // No display named and no driver asked for: no window can open. SDL would
  // find that out too, after probes that print their own complaints.
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    return false;
  }
  if (!sdl::load()) return false;  // failure() says why
  x_errors::take_early();
  sdl::api().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl::api().SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  sdl::api().SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (sdl::api().SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = sdl::api().SDL_GetCurrentVideoDriver();
  const bool headless = driver == nullptr || sdl::api().SDL_strcasecmp(driver, "offscreen") == 0 ||
                        sdl::api().SDL_strcasecmp(driver, "dummy") == 0;
  if (headless && (driver == nullptr || !asked_for(driver))) {
    sdl::api().SDL_Quit();
    return false;
  }
  s.real = !headless;
  const Uint32 event = sdl::api().SDL_RegisterEvents(1);
  s.wake_event = event == static_cast<Uint32>(-1) ? Uint32{SDL_USEREVENT} : event;
  s.video = true;
  return true;
}

void destroy() {
  State& s = state();
  s.canvas.forget();
  if (s.window) {
    sdl::api().SDL_DelEventWatch(&on_surface_event, nullptr);
    sdl::api().SDL_DestroyWindow(s.window);
  }
  s.window = nullptr;
  s.core.forget();
}

bool create() {
  State& s = state();
  s.window = sdl::api().SDL_CreateWindow("simlinea", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                              picture::kWidth, picture::kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!s.window) return false;
  sdl::api().SDL_AddEventWatch(&on_surface_event, nullptr);
  watch_x(s.window);
  apply_fullscreen();
  sdl::api().SDL_SetWindowMinimumSize(s.window, picture::kWidth, picture::kHeight);
  return true;
}

// ---- Paced frames ----

// One sleep of a paced frame's wait (framewait::wait_out): in SDL, handling
// events, for `timeout` milliseconds at most (-1: no limit, the frame
// frozen, when the program's events are handled too), or until the exposure
// waited for or the notice's end is due.
void sleep_frame(int timeout) {
  SDL_Event e;
  if (sdl::api().SDL_WaitEventTimeout(&e, wake_ms(timeout))) {
    handle(e);
    handle_pending();
  } else {
    present_due();  // the exposure waited for is overdue, or the notice's time is over
    closed_if_lost();
  }
  if (timeout < 0) {
    state().core.run();
    present_due();
  }
}

bool frozen() { return state().core.frozen(); }

// ---- The display's operations (display.h) ----

// Display::show, as display.h describes it.
bool show() {
  State& s = state();
  if (!s.core.shown()) x_errors::showing(false);  // a server lost from here on is no display
  if (!s.video && !start_video()) return false;
  if (!s.window && !create()) return false;
  const bool anew = !s.core.shown();
  s.core.show();
  if (anew) {
    x_errors::mapping(true);
    sdl::api().SDL_ShowWindow(s.window);
    x_errors::mapping(false);
    sdl::api().SDL_StartTextInput();
    // A real display exposes the window it maps: the picture waits for that.
    due_whole();  // once, however many events the showing brings
    s.unexposed = s.real;
    s.shown_at = Clock::now();
    keyboard::set_waiter(s.real ? &kWindowWaiter : &kHeadlessWaiter);
  }
  refresh();
  closed_if_lost();  // a server gone as the window opened: no display
  x_errors::showing(true);  // the first picture is on the screen
  return true;
}

// Display::hide, as display.h describes it.
void hide() {
  if (!made()) return;  // no window was ever shown
  State& s = state();
  if (!s.core.shown()) return;
  handle_pending();  // keys typed ahead in the window still count
  keyboard::set_waiter(nullptr);
  x_errors::mapping(true);
  sdl::api().SDL_HideWindow(s.window);
  x_errors::mapping(false);
  x_errors::showing(false);
  s.core.hide();
  s.whole = s.unexposed = false;
}

// Display::shutdown, as display.h describes it.
void shutdown() {
  if (!made()) return;  // nothing was opened
  State& s = state();
  if (s.core.shown()) keyboard::set_waiter(nullptr);  // no more wakes after this
  s.core.hide();
  // With the window or the server gone, closing would only bring more X
  // errors, and SDL puts Xlib's fatal handler back as it quits.
  if (x_errors::window_lost() || x_errors::connection_lost()) return;
  destroy();
  if (s.video) sdl::api().SDL_Quit();
  s.video = false;
}

// Display::drawn, as display.h describes it: the keys the program took are
// only queued here.
void drawn() {
  if (!state().core.live_due()) return;
  handle_pending();
  refresh();
}

// Display::follow, as display.h describes it.
void follow() {
  State& s = state();
  if (!s.core.shown()) return;
  s.core.pace(false);
  refresh();
}

// Display::frame, as display.h describes it; the frame over, the program's
// events queued meanwhile are handled.
void frame(int per_second) {
  State& s = state();
  if (!s.core.shown()) return;
  s.core.pace(true);
  // Frames are for the eye: a headless window, which nobody sees, is neither
  // refreshed nor held.
  if (s.real) {
    refresh();
    handle_pending();
    if (s.core.pacer().begin(Clock::now(), per_second, keyboard::waiting())) {
      framewait::wait_out(s.core.pacer(), &frozen, &sleep_frame);
    }
  }
  s.core.run();
}

}  // namespace

void install() {
  static const display::Display kWindow{
      .show = &show,
      .hide = &hide,
      .shutdown = &shutdown,
      .drawn = &drawn,
      .follow = &follow,
      .frame = &frame,
      .fullscreen = &apply_fullscreen,
      .help = &open_help,
      .screenshot = &screenshot,
      .pause = &pause_frames,
      .save = &save_files,
      .failure = &sdl::failure,
      .notice = &show_notice,
  };
  display::install(&kWindow);
}

}  // namespace window

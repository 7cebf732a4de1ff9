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
#include "framewait.h"
#include "graphics.h"
#include "boxes.h"
#include "keyboard.h"
#include "messages.h"
#include "pacing.h"
#include "picture.h"
#include "savefiles.h"
#include "screen.h"
#include "screenshot.h"
#include "sdl_library.h"
#include "window.h"
#include "windowkeys.h"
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
  bool shown = false;
  // The picture is to be presented: it changed, or F1's box came or went
  // (what changed is presented), or the window was shown, exposed, resized
  // or hidden (the whole window; drawing on a window destroyed under us
  // tells, through X's errors). Presented once, then not again until
  // something changes.
  bool due = false;
  bool whole = false;
  // Shown anew and not yet exposed by the display: the picture waits for
  // the exposure, so that it is presented once, not also before it.
  bool unexposed = false;
  Clock::time_point shown_at{};
  bool paced = false;        // the window shows paced frames only
  boxes::Over over;          // F1's box (the picture frozen meanwhile) and the notice
  bool acting = false;       // a window key's action runs: its drawing handles no events
  framewait::Live live;      // refreshes while drawing unpaced
  pacing::Pacer pacer;       // the frames' rhythm, Pause and the keys seen
  // What the window shows: the page, its version, the background colour,
  // and a copy of its pixels, which paced frames keep while the page changes.
  int up_page = -1;
  std::uint64_t up_version = 0;
  int up_background = -1;
  gfx::Page page{};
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

// Errors about the window from X: it was closed under us.
void watch_x(SDL_Window* w) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdl::api().SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return;
  x_errors::watch(info.info.x11.window);
}

void closed_if_lost() {
  if (x_errors::window_lost()) exitprogram(0);
}

// ---- Picture ----

bool stale() {
  const State& s = state();
  const gfx::Screen& g = gfx::screen();
  const int p = g.visual_page();
  return p != s.up_page || g.version(p) != s.up_version || g.background() != s.up_background;
}

// `page` as the window shows it: F1's box and the notice over it, on a
// copy, when shown.
const gfx::Page& with_boxes(const gfx::Page& page) {
  const State& s = state();
  static gfx::Page copy;
  return s.over.picture(page, copy);
}

// The notice's time is over: the picture without it is due.
void expire_notice() {
  State& s = state();
  if (s.over.expire(Clock::now())) s.due = true;
}

// The visible page becomes the one the window shows.
void upload() {
  State& s = state();
  const gfx::Screen& g = gfx::screen();
  const int p = g.visual_page();
  s.page = g.page(p);
  s.up_page = p;
  s.up_version = g.version(p);
  s.up_background = g.background();
  s.due = true;
}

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
  s.due = s.whole = false;
  const gfx::Page& shown = with_boxes(s.page);
  SDL_Rect changed;
  if (s.canvas.draw(sdl::api().SDL_GetWindowSurface(s.window), shown, s.up_background, &changed)) {
    if (whole) sdl::api().SDL_UpdateWindowSurface(s.window);
    else if (changed.w > 0 && changed.h > 0) sdl::api().SDL_UpdateWindowSurfaceRects(s.window, &changed, 1);
  }
  closed_if_lost();
}

// Shows the visible page if it changed since it was last shown, or the
// picture again if it is due; nothing when neither.
void refresh() {
  expire_notice();
  if (stale()) upload();
  if (state().due) render();
}

// After window events: the picture, if due, once for all the events
// handled together; the live page unless frames are paced, which keep the
// frame shown.
void present_due() {
  State& s = state();
  expire_notice();
  if (!s.due) return;
  if (!s.paced && stale()) upload();
  render();
}

// ---- The services of the window's own keys (Display) ----

// Display::screenshot: the picture shown, which paced frames keep while the
// next one is drawn.
Saved screenshot() {
  State& s = state();
  if (!s.paced && stale()) upload();
  return platform::take_screenshot(s.page, s.up_background, "", platform::dated_stem());
}

// The picture shown again, the box having come or gone: the same page,
// which paced frames keep while the next one is drawn.
void repaint() {
  state().due = true;
  present_due();
}

// Display::help.
void open_help(const std::string* lines, int count) {
  state().over.open_help(lines, count);
  repaint();
}

// The key that closes the box does nothing else.
void close_help() {
  state().over.close_help();
  repaint();
}

// Display::notice.
void show_notice(const std::string& text) {
  state().over.notice(text, Clock::now());
  repaint();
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

// A key press meant for the program, while paused, only ends the pause:
// whether it was swallowed so.
bool release_pause() { return state().pacer.release(); }

// Display::pause.
void pause_frames() {
  if (!release_pause()) state().pacer.ask_pause();
}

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

// The keys the window may keep for itself (WindowKey), and the characters
// each types: none for keys that type no text.
struct OwnKey {
  SDL_Keycode sym;
  WindowKey key;
  const char* text;
};
constexpr OwnKey kOwnKeys[] = {
    {SDLK_F1, WindowKey::kF1, ""},       {SDLK_F11, WindowKey::kF11, ""}, {SDLK_F12, WindowKey::kF12, ""},
    {SDLK_PAUSE, WindowKey::kPause, ""}, {SDLK_s, WindowKey::kS, "sS"},   {SDLK_t, WindowKey::kT, "tT"},
    {SDLK_z, WindowKey::kZ, "zZ"},
    {SDLK_c, WindowKey::kC, "cC"},       {SDLK_a, WindowKey::kA, "aA"},
};

// The entry of kOwnKeys for `sym`, or nullptr.
const OwnKey* own_key_of(SDL_Keycode sym) {
  for (const OwnKey& k : kOwnKeys) {
    if (k.sym == sym) return &k;
  }
  return nullptr;
}

// Keys that the window may keep for itself and that type no character.
bool window_key(SDL_Keycode sym) {
  const OwnKey* own = own_key_of(sym);
  return own && *own->text == '\0';
}

// A press of a key the program took (setwindowkeys): reported once however
// long it is held. True when `key` is one.
bool own_key(const SDL_KeyboardEvent& key) {
  const OwnKey* own = own_key_of(key.keysym.sym);
  if (!own || !windowkeys::taken(own->key)) return false;
  if (!key.repeat) {
    state().acting = true;  // what it draws is shown once it is done
    windowkeys::press(own->key);
    state().acting = false;
  }
  return true;
}

// Whether `utf8` is the one character a key the program took types: its
// press was the window's (own_key), so the character is dropped.
bool own_text(const char* utf8) {
  if (utf8[0] == '\0' || utf8[1] != '\0') return false;
  for (const OwnKey& k : kOwnKeys) {
    if (std::strchr(k.text, utf8[0]) && windowkeys::taken(k.key)) return true;
  }
  return false;
}

void on_key(const SDL_KeyboardEvent& key) {
  // Ctrl-C ends the program, as in the terminal, whatever the window shows.
  if (key.keysym.sym == SDLK_c && (key.keysym.mod & KMOD_CTRL)) platform::interrupt();
  if (state().over.help()) {  // any key that is a key, and nothing more
    if (!key.repeat && (window_key(key.keysym.sym) || key_code(key.keysym.sym) >= 0)) close_help();
    return;
  }
  if (own_key(key)) return;
  if (const int code = key_code(key.keysym.sym); code >= 0) {
    if (const display::HeldKey held = display::held()) {
      if (!key.repeat) held(code >= 0x100 ? 0 : code);  // as getch gives it
    } else if (!release_pause()) {
      keyboard::push(code);
    }
  }
}

// Characters as typed; each character beyond ASCII is one key the program
// cannot read, as on the terminal.
void on_text(const char* utf8) {
  if (state().over.help()) return close_help();
  if (own_text(utf8)) return;
  const display::HeldKey held = display::held();
  if (!held && release_pause()) return;
  for (const char* p = utf8; *p; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    const int code = byte < 0x80 ? int{byte} : int{keyboard::kOther};
    if (byte >= 0x80 && (byte & 0xC0) == 0x80) continue;  // within a character
    if (held) held(code == keyboard::kOther ? 0 : code);  // as getch gives it
    else keyboard::push(code);
  }
}

// A key queued by the reader of standard input: during a pause, or while
// F1's box shows, it is the press that ends it, and nothing else.
void on_wake() {
  State& s = state();
  if ((s.pacer.paused() || s.over.help()) && s.pacer.unseen(keyboard::waiting())) {
    keyboard::take();
    if (s.over.help()) close_help();
    else release_pause();
  }
}

// ---- Events ----

void on_window(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_CLOSE:
      exitprogram(0);
    case SDL_WINDOWEVENT_EXPOSED:
      state().unexposed = false;
      state().due = state().whole = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:  // a new surface, of the new size (on_surface_event)
      state().due = state().whole = true;
      break;
    case SDL_WINDOWEVENT_HIDDEN:  // minimised, or destroyed: drawing tells
      // (not the window hidden by hide(), which comes before it shows again)
      if (state().shown && !state().unexposed) state().due = state().whole = true;
      break;
    default:
      break;
  }
}

void dispatch(const SDL_Event& e) {
  if (e.type == state().wake_event) return on_wake();
  switch (e.type) {
    case SDL_QUIT: exitprogram(0);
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
}

// ---- Waiting for keys ----

// How long a wait may sleep: `ms` (-1: no end in time) cut short when the
// exposure waited for is overdue or the notice's time is over.
int wake_ms(int ms) {
  const State& s = state();
  Clock::duration left = ms < 0 ? Clock::duration::max() : std::chrono::milliseconds(ms);
  if (awaiting_exposure()) left = std::min<Clock::duration>(left, kExposeWait);
  left = std::min(left, s.over.notice_left(Clock::now()));
  return left == Clock::duration::max() ? -1 : framewait::sleep_ms(left);
}

// A key wait: the window shows the live page again, then sleeps in SDL until
// something happens, a key from the terminal included.
void wait_events() {
  State& s = state();
  s.paced = false;
  s.pacer.unpaced();
  refresh();
  SDL_Event e;
  // Waiting for the exposure, or showing a notice, the picture is presented
  // anyway at its end, by the next wait's refresh.
  const int timeout = wake_ms(-1);
  const bool got = timeout >= 0 ? sdl::api().SDL_WaitEventTimeout(&e, timeout) != 0
                                : sdl::api().SDL_WaitEvent(&e) != 0;
  if (!got) {
    if (timeout < 0) sdl::api().SDL_Delay(10);  // SDL lost its events: do not spin
    return;
  }
  handle(e);
  handle_pending();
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
  s.up_page = -1;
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
// events, for `timeout` milliseconds at most (-1: no limit), or until the
// exposure waited for or the notice's end is due.
void sleep_frame(int timeout) {
  SDL_Event e;
  if (sdl::api().SDL_WaitEventTimeout(&e, wake_ms(timeout))) {
    handle(e);
    handle_pending();
  } else {
    present_due();  // the exposure waited for is overdue, or the notice's time is over
  }
}

bool help_shown() { return state().over.help() || display::held(); }

// ---- The display's operations (display.h) ----

// Display::show, as display.h describes it.
bool show() {
  State& s = state();
  if (!s.shown) x_errors::showing(false);  // a server lost from here on is no display
  if (!s.video && !start_video()) return false;
  if (!s.window && !create()) return false;
  s.paced = false;
  s.over.close_help();
  s.pacer.reset();
  if (!s.shown) {
    sdl::api().SDL_ShowWindow(s.window);
    sdl::api().SDL_StartTextInput();
    s.shown = true;
    // A real display exposes the window it maps: the picture waits for that.
    s.due = s.whole = true;  // once, however many events the showing brings
    s.unexposed = s.real;
    s.shown_at = Clock::now();
    keyboard::set_waiter(s.real ? &kWindowWaiter : &kHeadlessWaiter);
  }
  refresh();
  x_errors::showing(true);  // the first picture is on the screen
  return true;
}

// Display::hide, as display.h describes it.
void hide() {
  if (!made()) return;  // no window was ever shown
  State& s = state();
  if (!s.shown) return;
  handle_pending();  // keys typed ahead in the window still count
  keyboard::set_waiter(nullptr);
  sdl::api().SDL_HideWindow(s.window);
  x_errors::showing(false);
  s.shown = s.paced = false;
  s.over.clear();
  s.due = s.whole = s.unexposed = false;
  s.pacer.reset();
}

// Display::shutdown, as display.h describes it.
void shutdown() {
  if (!made()) return;  // nothing was opened
  State& s = state();
  if (s.shown) keyboard::set_waiter(nullptr);  // no more wakes after this
  s.shown = false;
  // With the window or the server gone, closing would only bring more X
  // errors, and SDL puts Xlib's fatal handler back as it quits.
  if (x_errors::window_lost() || x_errors::connection_lost()) return;
  destroy();
  if (s.video) sdl::api().SDL_Quit();
  s.video = false;
}

// Display::drawn, as display.h describes it.
void drawn() {
  State& s = state();
  if (!s.shown || s.paced || s.acting || !s.live.due()) return;
  handle_pending();
  refresh();
}

// Display::follow, as display.h describes it.
void follow() {
  State& s = state();
  if (!s.shown) return;
  s.paced = false;
  refresh();
}

// Display::frame, as display.h describes it.
void frame(int per_second) {
  State& s = state();
  if (!s.shown) return;
  s.paced = true;
  // Frames are for the eye: a headless window, which nobody sees, is neither
  // refreshed nor held.
  if (!s.real) return;
  refresh();
  handle_pending();
  if (s.pacer.begin(Clock::now(), per_second, keyboard::waiting())) {
    framewait::wait_out(s.pacer, &help_shown, &sleep_frame);
  }
}

}  // namespace

void install() {
  static const display::Display kWindow{&show,        &hide,       &shutdown, &drawn,
                                        &follow,      &frame,      &apply_fullscreen,
                                        &open_help,   &screenshot, &pause_frames, &save_files,
                                        &sdl::failure, &show_notice};
  display::install(&kWindow);
}

}  // namespace window

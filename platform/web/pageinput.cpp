/*
 * Turns the events the browser page queues into key presses. pump() sleeps until the page sends
 * something, then drain() passes each event to handle(), which splits it into a kind (upper bits)
 * and a 16-bit value. Terminal bytes go through the shared decoder to the key queue; canvas events
 * go to the installed window. With no window set, ordinary canvas keys are queued instead and the
 * other canvas events are dropped.
 */
#include "pageinput.h"

#include <vector>

#include "keyboard.h"
#include "keydecoder.h"
#include "messages.h"
#include "page.h"

namespace page_input {
namespace {

constexpr int kEscapeWaitMs = 40;  // tells a lone Escape from a sequence, as the terminal's reader does
constexpr int kCtrlC = 3;

keyboard::KeyDecoder decoder;
const Window* window = nullptr;

void deliver(std::vector<int>& keys) {
  for (const int k : keys) {
    // Asked anew for each key: one the window claims may end the pause, and the next is then
    // queued.
    if (!(window && window->claims())) keyboard::push(k);
  }
  keys.clear();
}

// Ctrl-C in the page's terminal ends the program as a terminal's SIGINT does.
void terminal_byte(int byte) {
  if (byte == kCtrlC) platform::interrupt();
  std::vector<int> keys;
  decoder.feed(static_cast<unsigned char>(byte), keys);
  deliver(keys);
}

constexpr int kRepeat = 1 << 15;

void window_key(int value) {
  const int code = value & ~kRepeat;
  if (code == kCtrlC) platform::interrupt();
  if (window) window->key(code, (value & kRepeat) != 0);
  else keyboard::push(code);
}

void table_key(int value) {
  // Bits 9-14 hold the index, bits 0-8 the code plus one, so that 0 gives -1: 1038 is index 2,
  // code 13.
  if (window) window->table(value >> 9 & 0x3F, (value & 0x1FF) - 1, (value & kRepeat) != 0);
}

// The pointer's x waits for its y, which follows it.
int pointer_x = -1;
void pointer(int value) {
  if (!(value & kRepeat)) {
    pointer_x = value;
  } else if (window && pointer_x >= 0) {
    // x fills the low ten bits: y 100 and x 200 give 102600.
    window->post(kPagePointer, (value & ~kRepeat) << 10 | pointer_x);
    pointer_x = -1;
  }
}

void post(int kind, int value) {
  if (window) window->post(kind, value);
}

void handle(int event) {
  const int value = event & 0xFFFF;
  switch (event >> 16) {
    case kPageByte: return terminal_byte(value & 0xFF);
    case kPageOwnKey: return window ? window->own(value) : void();
    case kPageWindowKey: return window_key(value);
    case kPageTableKey: return table_key(value);
    case kPageSlider:
    case kPageTyped: return post(event >> 16, value);
    case kPagePointer: return pointer(value);
    default: return;
  }
}

void wait_page() { pump(-1); }
void wake() {}  // keys are pushed on this thread, by pump itself

const keyboard::Waiter kPageWaiter{&wait_page, &wake, true};

}  // namespace

void set_window(const Window* w) { window = w; }

void start() { keyboard::set_waiter(&kPageWaiter); }

const keyboard::Waiter* waiter() { return &kPageWaiter; }

void drain() {
  for (int event = simlinea_page_next(); event >= 0; event = simlinea_page_next()) handle(event);
}

void pump(int timeout_ms) {
  const bool escape = decoder.pending();
  // A pending Escape cuts a wait of -1 or 500 to 40, while 10 stays 10.
  const int wait = escape && (timeout_ms < 0 || timeout_ms > kEscapeWaitMs) ? kEscapeWaitMs : timeout_ms;
  if (simlinea_page_wait(wait) == 0 && escape) {
    std::vector<int> keys;
    decoder.flush(keys);
    deliver(keys);
  }
  drain();
}

}  // namespace page_input

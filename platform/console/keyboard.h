// The key queue behind getch and kbhit, fed by the reader of standard input,
// by the graphics window and, in tests, directly. Internal to platform/.
#pragma once

#include <cstddef>

namespace keyboard {

// Key codes beyond a byte: keys that send several codes. getch reports them
// as 0; the line editor of number reads uses the arrows, Home, End and
// Delete.
enum Special : int {
  kOther = 0x100,  // a function key, a non-ASCII character...
  kUp,
  kDown,
  kRight,
  kLeft,
  kHome,
  kEnd,
  kDelete,
};

// Most keys the queue holds before the reader of standard input waits.
constexpr std::size_t kCapacity = 4096;

// Appends one key. Thread-safe; never waits (the window's keys, which the
// main thread itself takes later, come this way).
void push(int code);
// Appends one key, first waiting while the queue holds kCapacity keys: the
// reader of standard input, which must not run ahead of the program.
void push_waiting(int code);
// No more keys will come from standard input. Thread-safe.
void close_input();

// Number of keys waiting; a plain atomic read.
std::size_t waiting();
// True when the queue is empty and no key can ever come: input has ended
// and no window that gives keys is open. Atomic reads only.
bool exhausted();
// Takes the next key; the queue must not be empty.
int take();

// While a window is open, waiting for a key means pumping its events: the
// window registers how to wait, and how another thread wakes that wait.
// `wait` returns after at least one event has been handled or `wake` was
// called. With no window registered, waiting blocks on the queue itself.
struct Waiter {
  void (*wait)();
  void (*wake)();
  bool gives_keys;  // a real window, whose keys may still answer
};
void set_waiter(const Waiter* waiter);

// Blocks until a key is waiting. Returns false when none can ever come
// (input ended and no window that gives keys).
bool wait_key();

// Empties the queue and reopens input: for tests that run many sessions.
void reset();

}  // namespace keyboard

#include "terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "keyboard.h"
#include "keydecoder.h"
#include "messages.h"
#include "reason.h"

namespace terminal {
namespace {

// In order to restore at exit and on signals. Both mode sets are filled
// before any handler that uses them is installed.
struct termios saved_modes;
struct termios key_modes;
volatile sig_atomic_t modes_changed = 0;  // key modes are in force
volatile sig_atomic_t finished = 0;       // the final restore has run: modes stay the terminal's
volatile sig_atomic_t colour_set = 0;
bool in_tty = false, out_tty = false, use_sequences = false, use_colour = false;

// The last colour sequence, for a handler to write again after a stop: two
// slots, `colour_slot` naming the one that is whole.
char colour_sequence[2][32];
volatile sig_atomic_t colour_slot = 0;

constexpr char kReset[] = "\x1b[0m";
constexpr int kEscapeWaitMs = 40;  // tells a lone Escape from a sequence

// Signals that end the program and arrive from outside: the reader thread
// blocks them, so their handler runs on the main thread.
constexpr int kEnding[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGPIPE, SIGXFSZ,  SIGUSR1,
                           SIGUSR2, SIGALRM,   SIGVTALRM, SIGPROF, SIGPWR, SIGXCPU, SIGSTKFLT,
                           SIGIO};
// Signals of a fault in the thread that caused it (they may come from
// outside too): handled in whichever thread gets them.
constexpr int kFaults[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};

struct sigaction previous[NSIG];  // each signal's action before ours

// The temporaries a signal removes: a slot's name is whole before `listed`
// says so, and a handler reads it only then (atomics that need no lock are
// safe in a handler, and from the thread a fault stops).
constexpr int kTemporaries = 8;     // S writes one file at a time, F12 one
constexpr std::size_t kPathMax = 4096;
char temporary[kTemporaries][kPathMax];
std::atomic<bool> listed[kTemporaries];
static_assert(std::atomic<bool>::is_always_lock_free);

int held = 0;         // hold_signals() calls not yet released
sigset_t before_hold;  // the thread's mask before the outermost hold

void remove_temporaries() {
  for (int k = 0; k < kTemporaries; ++k) {
    if (listed[k].exchange(false)) unlink(temporary[k]);
  }
}

void write_all(const char* text, std::size_t length) {
  while (length > 0) {
    const ssize_t n = write(STDOUT_FILENO, text, length);
    if (n <= 0 && errno != EINTR) return;
    if (n > 0) text += n, length -= static_cast<std::size_t>(n);
  }
}

// Only async-signal-safe calls: this also runs inside signal handlers.
void restore_now() {
  if (colour_set) {
    write_all(kReset, sizeof kReset - 1);
    colour_set = 0;
  }
  if (modes_changed) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_modes);
    modes_changed = 0;
  }
}

void on_ending_signal(int sig) {
  remove_temporaries();
  restore_now();
  finished = 1;
  sigaction(sig, &previous[sig], nullptr);
  raise(sig);  // pending until this handler returns, then ends the program
               // with the signal's own status (130 for Ctrl-C)
}

void on_stop(int) {  // Ctrl-Z: hand the terminal back while suspended
  restore_now();
  raise(SIGSTOP);
}

void on_continue(int) {  // fg: key mode and the page's colours again
  if (finished) return;
  if (in_tty && tcsetattr(STDIN_FILENO, TCSANOW, &key_modes) == 0) modes_changed = 1;
  const char* colours = colour_sequence[colour_slot];
  if (colours[0] != '\0') {
    write_all(colours, std::strlen(colours));
    colour_set = 1;
  }
}

// Key-at-a-time, no echo; Enter arrives as 13.
void make_key_modes() {
  key_modes = saved_modes;
  key_modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  key_modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR);
  key_modes.c_cc[VMIN] = 1;
  key_modes.c_cc[VTIME] = 0;
}

void set_key_modes() {
  if (tcsetattr(STDIN_FILENO, TCSANOW, &key_modes) == 0) modes_changed = 1;
}

sigset_t ending_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kEnding) sigaddset(&set, sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigaddset(&set, sig);
  sigaddset(&set, SIGTSTP);
  sigaddset(&set, SIGCONT);
  return set;
}

// Our handler for `sig`, unless the program was started with it ignored
// (nohup, a background job), which it keeps.
void handle(int sig, void (*handler)(int), int flags) {
  struct sigaction sa = {};
  sa.sa_handler = handler;
  sa.sa_mask = ending_signals();
  sa.sa_flags = flags;
  if (sigaction(sig, nullptr, &previous[sig]) != 0 || previous[sig].sa_handler == SIG_IGN) return;
  sigaction(sig, &sa, nullptr);
}

// A stack of its own for the handlers, so that a stack overflow still
// restores the terminal. Kept when one is set already (a sanitizer's).
void alternate_stack() {
  static char memory[64 * 1024];
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE)) return;
  stack_t ours{};
  ours.ss_sp = memory;
  ours.ss_size = sizeof memory;
  sigaltstack(&ours, nullptr);
}

void install_handlers() {
  alternate_stack();
  for (int sig : kEnding) handle(sig, on_ending_signal, SA_ONSTACK);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) handle(sig, on_ending_signal, SA_ONSTACK);
  for (int sig : kFaults) handle(sig, on_ending_signal, SA_ONSTACK);
  if (in_tty || use_colour) {
    handle(SIGTSTP, on_stop, SA_ONSTACK);
    handle(SIGCONT, on_continue, SA_ONSTACK | SA_RESTART);
  }
}

void deliver(std::vector<int>& keys) {
  for (int k : keys) keyboard::push_waiting(k);
  keys.clear();
}

// Owns standard input for the whole run: waits in poll (no processor time),
// turns what arrives into keys and queues them, waiting while the queue is
// full so that input is never read faster than the program takes it.
void* read_input(void*) {
  keyboard::KeyDecoder decoder;
  std::vector<int> keys;
  unsigned char buf[512];
  for (;;) {
    struct pollfd p = {STDIN_FILENO, POLLIN, 0};
    int ready = poll(&p, 1, in_tty && decoder.pending() ? kEscapeWaitMs : -1);
    if (ready == 0) {
      decoder.flush(keys);
      deliver(keys);
      continue;
    }
    if (ready < 0) continue;  // EINTR
    ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t k = 0; k < n; ++k) {
      if (in_tty) decoder.feed(buf[k], keys);
      else keys.push_back(buf[k]);
    }
    deliver(keys);
  }
  decoder.flush(keys);
  deliver(keys);
  keyboard::close_input();
  return nullptr;
}

// The reader, started with the ending signals blocked (it inherits the
// mask), so that only the main thread ever runs their handlers.
void start_reader() {
  const sigset_t blocked = ending_signals();
  sigset_t old;
  pthread_sigmask(SIG_BLOCK, &blocked, &old);
  pthread_t reader;
  const int err = pthread_create(&reader, nullptr, read_input, nullptr);
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  if (err != 0) {
    platform::fail(1, "simlinea: impossibile leggere la tastiera: " + platform::reason(err) + "\n");
  }
  pthread_detach(reader);
}

bool sequences_understood() {
  const char* term = std::getenv("TERM");
  return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

}  // namespace

void keep_standard_descriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int opened = open("/dev/null", O_RDWR);  // the lowest free number: fd
    if (opened >= 0 && opened != fd) close(opened);
  }
}

void start() {
  in_tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved_modes) == 0;
  if (in_tty) make_key_modes();
  out_tty = isatty(STDOUT_FILENO);
  use_sequences = out_tty && sequences_understood();
  const char* no_colour = std::getenv("NO_COLOR");
  use_colour = use_sequences && !(no_colour && *no_colour);
  start_reader();
  install_handlers();
  if (in_tty) set_key_modes();
}

bool input_is_tty() { return in_tty; }
bool output_is_tty() { return out_tty; }
bool error_is_tty() { return isatty(STDERR_FILENO) != 0; }
bool sequences() { return use_sequences; }
bool echo() { return in_tty && out_tty; }
bool colours() { return use_colour; }

void colours_used(const char* sequence) {
  const int slot = 1 - colour_slot;
  std::snprintf(colour_sequence[slot], sizeof colour_sequence[slot], "%s", sequence);
  colour_slot = slot;
  colour_set = 1;
}

void restore() {
  finished = 1;
  restore_now();
}

void hold_signals() {
  if (held++ > 0) return;
  const sigset_t ending = ending_signals();
  pthread_sigmask(SIG_BLOCK, &ending, &before_hold);
}

void release_signals() {
  if (held == 0 || --held > 0) return;
  pthread_sigmask(SIG_SETMASK, &before_hold, nullptr);  // a signal held back arrives now
}

int list_temporary(const char* path) {
  const std::size_t length = std::strlen(path);
  if (length >= kPathMax) return -1;
  for (int k = 0; k < kTemporaries; ++k) {
    if (listed[k].load()) continue;
    std::memcpy(temporary[k], path, length + 1);
    listed[k].store(true);
    return k;
  }
  return -1;
}

void strike_temporary(int slot) {
  if (slot >= 0 && slot < kTemporaries) listed[slot].store(false);
}

}  // namespace terminal

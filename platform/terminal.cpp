#include "platform/terminal.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/keyboard.h"
#include "platform/keydecoder.h"

namespace terminal {
namespace {

// In order to restore at exit and on signals.
struct termios saved_modes;
struct termios key_modes;
volatile sig_atomic_t modes_changed = 0;
volatile sig_atomic_t colour_set = 0;
bool in_tty = false, out_tty = false, use_colour = false;

constexpr char kReset[] = "\x1b[0m";
constexpr int kEscapeWaitMs = 40;  // tells a lone Escape from a sequence

void set_key_modes() {
  key_modes = saved_modes;
  key_modes.c_lflag &= ~(ICANON | ECHO | IEXTEN);
  key_modes.c_iflag &= ~(ICRNL | INLCR | IGNCR);  // Enter arrives as 13
  key_modes.c_cc[VMIN] = 1;
  key_modes.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &key_modes) == 0) modes_changed = 1;
}

// Only async-signal-safe calls: this also runs inside signal handlers.
void restore_now() {
  if (colour_set) {
    ssize_t ignored = write(STDOUT_FILENO, kReset, sizeof kReset - 1);
    (void)ignored;
    colour_set = 0;
  }
  if (modes_changed) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_modes);
    modes_changed = 0;
  }
}

void on_fatal_signal(int sig) {
  restore_now();
  signal(sig, SIG_DFL);
  raise(sig);  // ends with the signal's own status (130 for Ctrl-C)
}

void on_stop(int) {  // Ctrl-Z: hand the terminal back while suspended
  restore_now();
  raise(SIGSTOP);
}

void on_continue(int) {
  if (in_tty && tcsetattr(STDIN_FILENO, TCSANOW, &key_modes) == 0) modes_changed = 1;
}

void install_handlers() {
  struct sigaction sa = {};
  sa.sa_handler = on_fatal_signal;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) sigaction(sig, &sa, nullptr);
  if (in_tty) {
    sa.sa_handler = on_stop;
    sigaction(SIGTSTP, &sa, nullptr);
    sa.sa_handler = on_continue;
    sa.sa_flags = SA_RESTART;
    sigaction(SIGCONT, &sa, nullptr);
  }
}

void deliver(std::vector<int>& keys) {
  for (int k : keys) keyboard::push(k);
  keys.clear();
}

// Owns standard input for the whole run: waits in poll (no processor time),
// turns what arrives into keys and queues them.
void read_input() {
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
}

}  // namespace

void start() {
  in_tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved_modes) == 0;
  out_tty = isatty(STDOUT_FILENO);
  const char* no_colour = std::getenv("NO_COLOR");
  use_colour = out_tty && !(no_colour && *no_colour);
  install_handlers();
  if (in_tty) set_key_modes();
  std::thread(read_input).detach();
}

bool input_is_tty() { return in_tty; }
bool output_is_tty() { return out_tty; }
bool echo() { return in_tty && out_tty; }
bool colours() { return use_colour; }
void colours_used() { colour_set = 1; }
void restore() { restore_now(); }

}  // namespace terminal

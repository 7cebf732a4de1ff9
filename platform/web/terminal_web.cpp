// The terminal of the browser page, in place of terminal.cpp: a terminal
// component that understands the escape sequences, always in key-at-a-time
// mode, whose keys come through page_input. There are no signals in the
// page and no other program to hand it back to; the page starts a new run
// in a new terminal.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console_capture.h"
#include "page.h"
#include "pageinput.h"
#include "terminal.h"

namespace terminal {
namespace {

bool started = false;    // before start(), as a test that never starts it sees: no terminal
bool colour_set = false;

constexpr char kReset[] = "\x1b[0m";

}  // namespace

void keep_standard_descriptors() {}

void start() {
  started = true;
  page_input::start();
  // The lines typed at each prompt before a reload, given back by the page.
  char* kept = simlinea_page_kept();
  if (kept) console::restore_histories(kept);
  std::free(kept);
}

bool input_is_tty() { return started; }
bool output_is_tty() { return started; }
bool error_is_tty() { return started; }  // both go to the page's one terminal
bool sequences() { return started; }
bool echo() { return started; }
bool colours() { return started; }

void colours_used(const char*) { colour_set = true; }

void restore() {
  if (!colour_set) return;
  std::fputs(kReset, stdout);
  std::fflush(stdout);
  colour_set = false;
}

void hold_signals() {}
void release_signals() {}
int list_temporary(const char*) { return -1; }
void strike_temporary(int) {}

}  // namespace terminal

// The page keeps the lines typed at each prompt in its own storage, and
// gives them back to the next run it starts of the same program.
extern "C" const char* simlinea_page_histories() {
  static std::string text;
  text = console::histories_text();
  return text.c_str();
}

#include "platform/console.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <string>
#include <vector>

#include "platform/console_capture.h"
#include "platform/keyboard.h"
#include "platform/messages.h"
#include "platform/numberscan.h"
#include "platform/terminal.h"
#include "platform/display.h"

namespace {

std::string* sink = nullptr;  // tests: output into a string
void (*exit_hook)(int) = nullptr;
bool at_line_start = true;    // where the next character will land
int foreground = 7, background = 0;
std::string pending;          // what the last number read left of its line
std::vector<std::string> history;  // lines typed at number prompts

void emit(const char* text, std::size_t length) {
  if (length == 0) return;
  at_line_start = text[length - 1] == '\n';
  if (sink) sink->append(text, length);
  else std::fwrite(text, 1, length, stdout);
}

void emit(const std::string& text) { emit(text.data(), text.size()); }

// Escape sequences go to a terminal only, never into a file or a pipe.
void control(const std::string& sequence) {
  if (!sink && terminal::output_is_tty()) std::fwrite(sequence.data(), 1, sequence.size(), stdout);
}

void flush() {
  if (!sink) std::fflush(stdout);
}

// The text palette's numbers in the terminal's colour order.
int ansi(int colour) {
  static const int order[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return order[colour & 7] + ((colour & 8) ? 60 : 0);
}

void apply_colours() {
  if (!terminal::colours()) return;
  control("\x1b[" + std::to_string(40 + ansi(background)) + ";" +
          std::to_string(30 + ansi(foreground)) + "m");
  terminal::colours_used();
}

int next_key() {
  flush();
  if (!keyboard::wait_key()) return -1;
  return keyboard::take();
}

void erase_echo(std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) emit("\b \b", 3);
}

// Replaces the line being edited, on screen too.
void replace_line(std::string& line, const std::string& with) {
  erase_echo(line.size());
  line = with;
  emit(line);
}

// One edit on the terminal: typing, Backspace, Ctrl-U, Up and Down through
// the lines typed before. Keys with no meaning in a number are ignored.
void edit(std::string& line, int key, std::size_t& recall) {
  if (key >= 0x20 && key < 0x7f) {
    line += static_cast<char>(key);
    if (terminal::echo()) emit(line.data() + line.size() - 1, 1);
  } else if ((key == 0x7f || key == 0x08) && !line.empty()) {
    line.pop_back();
    if (terminal::echo()) erase_echo(1);
  } else if (key == 0x15) {
    replace_line(line, "");
  } else if (key == keyboard::kUp && recall > 0) {
    replace_line(line, history[--recall]);
  } else if (key == keyboard::kDown && recall < history.size()) {
    ++recall;
    replace_line(line, recall < history.size() ? history[recall] : "");
  }
}

void remember(const std::string& line) {
  if (!line.empty() && (history.empty() || history.back() != line)) history.push_back(line);
}

// The next line of keystrokes, its line end included. From a terminal it is
// edited and echoed; from a pipe or a file it is taken as it comes. False at
// the end of input when nothing more was typed.
bool read_line(std::string& out) {
  const bool editing = terminal::input_is_tty();
  std::string line;
  std::size_t recall = history.size();
  for (;;) {
    int key = next_key();
    if (key < 0) {
      if (line.empty()) return false;
      break;
    }
    if (key == '\n' || (editing && key == 13)) break;
    if (editing) edit(line, key, recall);
    else if (key < 0x100) line += static_cast<char>(key);
  }
  if (terminal::echo()) emit("\n", 1);
  if (editing) remember(line);
  out = line + "\n";
  return true;
}

void invalid_number_notice() {
  if (!at_line_start) emit("\n", 1);
  emit("  VALORE NON VALIDO, REINSERIRE:");
}

}  // namespace

bool readreal(float& field) { return readreal(field, nullptr); }

bool readreal(float& field, bool (*accept)(float value)) {
  for (;;) {
    float value = 0;
    switch (console::scan_number(pending, value)) {
      case console::Scan::kNumber:
        if (!accept || accept(value)) {
          field = value;
          return true;
        }
        pending.clear();
        invalid_number_notice();
        break;
      case console::Scan::kInvalid:
        invalid_number_notice();
        break;
      case console::Scan::kEmpty:
        if (!read_line(pending)) return false;
        break;
    }
  }
}

void platform::message(const std::string& text) {
  flush();
  if (!at_line_start && terminal::output_is_tty() && isatty(STDERR_FILENO)) {
    std::fputs("\n", stderr);
    at_line_start = true;
  }
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
}

namespace console {
void capture(std::string* s) { sink = s; }
void on_exit(void (*hook)(int)) { exit_hook = hook; }
void reset() {
  pending.clear();
  history.clear();
  at_line_start = true;
}
}  // namespace console

void console_start() {
  terminal::start();
}

void textmode(int) {
  display::hide();
  foreground = 7;
  background = 0;
  if (terminal::colours()) control("\x1b[0m");
}

void textbackground(int colour) {
  background = colour & 15;
  apply_colours();
}

void textcolor(int colour) {
  foreground = colour & 15;
  apply_colours();
}

void clrscr() {
  control("\x1b[H\x1b[2J");
  at_line_start = true;
}

void print(const char* format, ...) {
  char small[512];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (n < 0) return;
  if (static_cast<std::size_t>(n) < sizeof small) return emit(small, n);
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  va_start(args, format);
  std::vsnprintf(big.data(), big.size(), format, args);
  va_end(args);
  emit(big.data(), static_cast<std::size_t>(n));
}

int getch() {
  int key = next_key();
  if (key < 0) exitprogram(0);  // no key can ever come
  return key >= 0x100 ? 0 : key;
}

int kbhit() {
  if (keyboard::waiting() > 0) return 1;
  // Input has ended with no window to type in: nothing could ever stop the
  // animation that polls here, so end as a key read would.
  if (keyboard::exhausted()) exitprogram(0);
  return 0;
}

[[noreturn]] void exitprogram(int status) {
  if (terminal::output_is_tty() && !at_line_start && !sink) std::fputs("\r\n", stdout);
  flush();
  // The terminal first: closing the window talks to the display, which may
  // be gone or fail, and must not leave the terminal in a mess.
  terminal::restore();
  display::shutdown();
  if (exit_hook) exit_hook(status);
  std::exit(status);
}

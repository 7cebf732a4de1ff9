#include "console.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>
#include <limits>
#include <map>
#include <string>

#include "console_capture.h"
#include "ending.h"
#include "keyboard.h"
#include "lineeditor.h"
#include "messages.h"
#include "numberscan.h"
#include "reason.h"
#include "report_file.h"
#include "terminal.h"
#include "display.h"

namespace {

std::string* sink = nullptr;  // tests: output into a string
void (*exit_hook)(int) = nullptr;
bool at_line_start = true;    // where the next character will land
bool output_broken = false;   // standard output failed: write nothing more
int foreground = 7, background = 0;
std::string pending;          // what the last number read left of its line
// The lines typed at each number prompt, known by the field it reads into:
// Up at the frequency's prompt offers frequencies, never the R just typed.
// Known by the field's address as a number, which a host may keep as text.
std::map<std::uintptr_t, console::History> histories;
std::uintptr_t prompt_key(const void* field) { return reinterpret_cast<std::uintptr_t>(field); }
// The line whose value each field took last, to edit when its prompt comes
// back in the same pass.
std::map<const void*, std::string> taken;

[[noreturn]] void leave(int status, const std::string& why);

// Standard output cannot be written. A reader that closed the pipe early
// ends the program quietly, as SIGPIPE does when it is not ignored; any
// other failure (a full disk, a closed descriptor) with status 1 and why.
[[noreturn]] void output_failed(int err) {
  output_broken = true;
  if (err == EPIPE) leave(128 + SIGPIPE, "");
  leave(1, "simlinea: impossibile scrivere sull'uscita standard: " + platform::reason(err) + "\n");
}

void write_out(const char* text, std::size_t length) {
  if (output_broken) return;
  if (std::fwrite(text, 1, length, stdout) != length) output_failed(errno);
}

// On the screen only: the echo of typing and its edits.
void show(const char* text, std::size_t length) {
  if (length == 0) return;
  at_line_start = text[length - 1] == '\n';
  if (sink) sink->append(text, length);
  else write_out(text, length);
}

void show(const std::string& text) { show(text.data(), text.size()); }

// What the program prints: on the screen and in the report file.
void emit(const char* text, std::size_t length) {
  show(text, length);
  report_file::text(text, length);
}

void emit(const std::string& text) { emit(text.data(), text.size()); }

// Escape sequences go to a terminal that reads them only, never into a
// file, a pipe or a terminal whose TERM is dumb or unset.
void control(const std::string& sequence) {
  if (!sink && terminal::sequences()) write_out(sequence.data(), sequence.size());
}

// Standard error, where every message for the user goes: `text` starts on a
// line of its own. When the report on the same terminal has left the cursor
// in the middle of a line, a line end comes first, unless `text` brings its
// own.
void tell(const std::string& text) {
  if (text.empty()) return;
  if (text[0] != '\n' && !at_line_start && terminal::output_is_tty() && terminal::error_is_tty()) {
    std::fputs("\n", stderr);
    at_line_start = true;
  }
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
}

// What was printed reaches the report file and the screen; a report that
// can no longer be written says so first.
void flush() {
  tell(report_file::flush());
  if (sink || output_broken) return;
  if (std::fflush(stdout) != 0) output_failed(errno);
}

// The text palette's numbers in the terminal's colour order.
int ansi(int colour) {
  static const int order[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return order[colour & 7] + ((colour & 8) ? 60 : 0);
}

void apply_colours() {
  if (!terminal::colours()) return;
  const std::string sequence = "\x1b[" + std::to_string(40 + ansi(background)) + ";" +
                               std::to_string(30 + ansi(foreground)) + "m";
  control(sequence);
  terminal::colours_used(sequence.c_str());
}

int next_key() {
  flush();
  if (!keyboard::wait_key()) return -1;
  return keyboard::take();
}

enum class LineEnd { kEnter, kBack, kEnded };

// The next line of keystrokes, without its line end, into `line`, which may
// hold a line ready to edit. From a terminal it is edited, Up and Down
// walking through `history`, Escape alone ending it as kBack when `back`,
// and echoed when the report goes to the terminal too; from a pipe or a
// file it is taken as it comes (an Escape there is a character of the
// line). Beyond LineEditor::kMaxLine characters a line is cut. kEnded at
// the end of input when nothing more was typed.
LineEnd read_line(std::string& line, const console::History& history, bool back) {
  const bool editing = terminal::input_is_tty();
  if (!editing) line.clear();
  console::LineEditor editor(history.lines(), terminal::echo(), line);
  if (editing && terminal::echo()) show(line);
  LineEnd end = LineEnd::kEnter;
  std::string shown;
  for (;;) {
    int key = next_key();
    if (key < 0) {
      if (editing ? editor.line().empty() : line.empty()) return LineEnd::kEnded;
      break;
    }
    if (key == '\n' || (editing && key == 13)) break;
    if (editing && key == 0x1b) {
      if (!back) continue;
      end = LineEnd::kBack;
      break;
    }
    if (editing) {
      editor.feed(key, shown);
      editor.place_cursor(shown);
      show(shown);
      shown.clear();
    } else if (key < 0x100 && line.size() < console::LineEditor::kMaxLine) {
      line += static_cast<char>(key);
    }
  }
  if (editing) {
    editor.feed(keyboard::kEnd, shown);  // a line end from the middle of a wrapped line would cut it
    editor.place_cursor(shown);
    show(shown);
    line = editor.line();
  }
  if (terminal::echo()) show("\n", 1);
  report_file::typed(line);  // as a terminal shows it, echoed or not
  return end;
}

constexpr char kNotice[] = "  VALORE NON VALIDO, REINSERIRE:";
bool reason_shown = false;  // a refusal's reason is on the screen, above its notice

// Why a value is refused, on the screen of a terminal that takes cursor
// sequences, on the line above the notice: the report keeps the notice
// alone, and so does the screen once the prompt is answered (drop_reason).
void show_reason(const std::string& reason) {
  if (sink || !terminal::echo() || !terminal::sequences()) return;
  show(reason + "\n");
  reason_shown = true;
}

// The line typed after a notice was ended (`typed` characters): the cursor,
// at the start of the line below it, goes up to the reason's line, which is
// deleted (the lines under it move up), and down again. A notice line that
// wrapped keeps its reason.
void drop_reason(std::size_t typed) {
  if (!reason_shown) return;
  reason_shown = false;
  if (sizeof kNotice - 1 + typed >= 80) return;
  control("\x1b[2A\x1b[M\x1b[B");
}

// On a line of its own, on the screen and in the report, which differ when
// nothing is echoed; the reason above it on the screen.
void invalid_number_notice(const std::string& reason = "") {
  if (!at_line_start) show("\n", 1);
  if (!report_file::at_line_start()) report_file::text("\n", 1);
  if (!reason.empty()) show_reason(reason);
  emit(kNotice);
}

}  // namespace

bool readreal(float& field) { return readreal(field, nullptr); }

namespace {

// A line typed at a terminal is remembered at its prompt once its number is
// taken there: Up never brings back a word or a value that was refused.
template <typename Real>
bool readnumber(Real& field, bool (*accept)(Real value)) {
  console::History& history = histories[prompt_key(&field)];
  std::string typed;  // the line read here, while its number is still to come
  for (;;) {
    Real value = 0;
    switch (console::scan_number(pending, value)) {
      case console::Scan::kNumber:
        if (!accept || accept(value)) {
          field = value;
          if (terminal::input_is_tty()) history.add(typed);
          return true;
        }
        pending.clear();
        invalid_number_notice();
        break;
      case console::Scan::kInvalid:
        invalid_number_notice();
        break;
      case console::Scan::kEmpty:
        typed.clear();
        if (read_line(typed, history, false) == LineEnd::kEnded) return false;
        pending = typed + "\n";
        break;
    }
  }
}

}  // namespace

bool readreal(float& field, bool (*accept)(float value)) { return readnumber(field, accept); }
bool readreal(double& field, bool (*accept)(double value)) { return readnumber(field, accept); }

// One answer per line: nothing an earlier read left of its line reaches this
// prompt. A line is remembered at its prompt once its value is taken: as the
// line to edit when the prompt is asked again in the same pass, and for Up.
Answer readnumber(double& field, const NumberPrompt& prompt, bool ready, bool back) {
  pending.clear();
  console::History& history = histories[prompt_key(&field)];
  const bool editing = terminal::input_is_tty();
  std::string line = ready && editing ? taken[&field] : "";
  for (;;) {
    const LineEnd end = read_line(line, history, back);
    drop_reason(line.size());
    if (end == LineEnd::kEnded) return Answer::kEnded;
    if (end == LineEnd::kBack) return Answer::kBack;
    double value = 0;
    const console::Verdict verdict = console::scan_answer(line, prompt.unit, value);
    // An open circuit is no number: its word stands for an infinite value.
    const bool open = prompt.open && console::open_word(line);
    if (open) value = std::numeric_limits<double>::infinity();
    if (open || (verdict == console::Verdict::kNumber && (!prompt.accept || prompt.accept(value)))) {
      field = value;
      if (editing) history.add(line);
      taken[&field] = line;
      return Answer::kTaken;
    }
    if (verdict != console::Verdict::kEmpty) invalid_number_notice(console::refusal(verdict, prompt));
    line.clear();
  }
}

void offernumber(const double& field, const char* line) { taken[&field] = line; }

void platform::message(const std::string& text) {
  flush();
  tell(text);
}

namespace console {
void capture(std::string* s) { sink = s; }
void on_exit(void (*hook)(int)) { exit_hook = hook; }
void reset() {
  pending.clear();
  histories.clear();
  taken.clear();
  reason_shown = false;
  at_line_start = true;
}
}  // namespace console

void keep_standard_streams() { terminal::keep_standard_descriptors(); }

void console_report(const char* path, const char* program) {
  const std::string why = report_file::open(path);
  if (why.empty()) return report_file::start(program);
  std::string line = "simlinea: impossibile creare il rapporto";
  if (*path != '\0') line.append(" ").append(path);  // no name, no space
  platform::fail(2, line + ": " + why + "\n");
}

void console_start() { terminal::start(); }

std::string console::histories_text() {
  std::string text;
  for (const auto& [key, history] : histories) {
    text += std::to_string(key);
    for (const std::string& line : history.lines()) text += "\t" + line;
    text += "\n";
  }
  return text;
}

void console::restore_histories(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string row = text.substr(at, end - at);
    at = end + 1;
    std::size_t tab = row.find('\t');
    const std::string digits = row.substr(0, tab);
    std::uintptr_t key = 0;
    const auto [end_of_key, error] = std::from_chars(digits.data(), digits.data() + digits.size(), key);
    if (digits.empty() || error != std::errc{} || end_of_key != digits.data() + digits.size()) continue;
    console::History& history = histories[key];
    while (tab != std::string::npos) {
      const std::size_t next = row.find('\t', tab + 1);
      history.add(row.substr(tab + 1, next == std::string::npos ? std::string::npos : next - tab - 1));
      tab = next;
    }
  }
}

void console_pass() { report_file::pass(); }

void console_note(const char* line) { report_file::note(line); }

void textmode(int) {
  display::hide();
  foreground = 7;
  background = 0;
  if (terminal::colours()) {
    control("\x1b[0m");
    terminal::colours_used("\x1b[0m");
  }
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
  if (static_cast<std::size_t>(n) < sizeof small) return emit(small, static_cast<std::size_t>(n));
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  va_start(args, format);
  std::vsnprintf(big.data(), big.size(), format, args);
  va_end(args);
  emit(big.data(), static_cast<std::size_t>(n));
}

int getch() {
  int key = next_key();
  if (key < 0) platform::end(0);  // no key can ever come
  return key >= 0x100 ? 0 : key;
}

int kbhit() {
  if (keyboard::waiting() > 0) return 1;
  // Input has ended with no window to type in: nothing could ever stop the
  // animation that polls here, so end as a key read would.
  if (keyboard::exhausted()) platform::end(0);
  return 0;
}

namespace {

// The one way out. The terminal first: closing the window talks to the
// display, which may be gone or fail, and must not leave the terminal in a
// mess. `why`, if any, goes to standard error once the terminal is itself.
[[noreturn]] void leave(int status, const std::string& why) {
  if (!output_broken && !sink && terminal::output_is_tty() && !at_line_start) write_out("\r\n", 2);
  flush();
  terminal::restore();
  tell(report_file::close());
  display::shutdown();
  if (!why.empty()) std::fputs(why.c_str(), stderr);
  if (exit_hook) exit_hook(status);
  std::exit(status);
}

}  // namespace

[[noreturn]] void exitprogram(int status) { leave(status, ""); }

[[noreturn]] void platform::interrupt() {
  flush();
  raise(SIGINT);
  leave(128 + SIGINT, "");
}

[[noreturn]] void platform::fail(int status, const std::string& why) { leave(status, why); }

[[noreturn]] void platform::end(int status, const std::string& why) {
#ifdef SIMLINEA_ENDS_AT_ONCE
  leave(status, why);
#else
  throw End{status, why};
#endif
}

// The text console and the keyboard, as the report pages and plots see them.
//
// Standard input is one stream of keystrokes, shared by key reads and number
// reads; keys pressed in the graphics window join the same stream. Output
// goes to standard output; colours and screen clearing are written only when
// standard output is a terminal.
#pragma once

// First thing at start-up, before anything opens a file: standard input,
// output and error that are closed are opened onto /dev/null, so that no
// file or display connection takes their place.
void keep_standard_streams();

// Starts the console for a whole run: the reader of standard input, signal
// handling, then the terminal's modes. Called once by the program, before
// any other console call. Ends the program with status 1 if the reader
// cannot start (the terminal untouched).
void console_start();

// Also writes the whole session to the file `path`, created or truncated
// now: a first line with `program` (its name and version) and the local
// date and time, then every page as printed, with each value typed at a
// number prompt where it was typed, as plain text, flushed at every key
// wait; the passes numbered (console_pass), and after the pages of each the
// files saved from its window (graphics.h). Called before console_start.
// When the file cannot be created, or is refused (the program's own standard
// input or output, a FIFO nobody reads), ends the program (exitprogram) with
// status 2 and one line on standard error saying why. A write that fails
// later stops the report alone.
void console_report(const char* path, const char* program);

// A pass of the program begins: the report file, if any, gets the line
// "--- simulazione N ---" (N = 1, 2...). Nothing shows on the screen.
void console_pass();
// A line of its own for the report file, if any, under the pass's number
// (what the pass was computed with, which the screen says otherwise).
// Nothing shows on the screen.
void console_note(const char* line);

// 80-column text mode: colours back to the terminal's own, and the graphics
// window (if any) hidden so the terminal is the screen again.
void textmode(int mode);
// Colours (0..15, the usual text palette) that clrscr and later text use.
void textbackground(int colour);
void textcolor(int colour);
// Blanks the whole screen in the current colours, cursor to the top-left.
void clrscr();

// printf-style output to standard output. When standard output cannot be
// written, here or at any later flush, the program ends: quietly (status
// 141) when its reader has gone, else with status 1 and the reason on
// standard error.
void print(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reads one real number, as "%f" input: skips white space and line ends, takes
// a new line of keystrokes when nothing is pending, and reads one number into
// `field`. A ',' is read as the decimal point. A word that is not a number is
// dropped with the rest of its line, a notice asks again, and the field keeps
// its value meanwhile. Returns false, leaving the field untouched, only when
// standard input has ended. Typed at a terminal, the line is edited, and Up
// and Down bring back the lines whose number this same field took before,
// the newest first: each prompt, which reads its own field, remembers its
// own values, and none that it refused.
bool readreal(float& field);
// As readreal, but a number for which `accept` is false is answered like a
// word that is not a number: the rest of its line is dropped and the notice
// asks again.
bool readreal(float& field, bool (*accept)(float value));
// As readreal, into a double: every digit typed, in the range of a float (a
// number beyond it is infinite, one below its smallest step 0).
bool readreal(double& field, bool (*accept)(double value));

// The unit a number prompt asks its value in. Typed after the number, with
// or without a space, the unit and an SI prefix that can only mean what it
// says are read into the prompt's own unit: "1 kHz" or "1k" at a frequency
// is 1000, "0,04 uF/km" at a capacitance in nF/km is 40.
enum class Unit {
  kNone,               // a bare number
  kOhmPerKm,           // OHM/Km: ohm/km or the letter omega, with m, k, M
  kNanofaradPerKm,     // nF/Km: F/km with p, n, u (or the micro sign)
  kMicrosiemensPerKm,  // uS/Km: S/km with p, n, u, m
  kMillihenryPerKm,    // mH/Km: H/km with u, m
  kHertz,              // Hz with k (or K), M, G
  kWavelengths,        // lambda, or the letter, without prefix
  kOhm,                // ohm or the letter omega, with m, k, M
  kVolt,               // V with u, m, k
  kAmpere,             // A with u, m, k
};

// What a number prompt takes: the unit of its value, the values that have a
// meaning there (nullptr: every number), and in one line of Italian, at most
// 76 characters, the rule that refuses the others. With `open`, the line
// "aperto", "inf" or "∞" alone (ASCII letters in any case) is taken too, as
// +infinity: an open circuit, which no number within range can stand for.
struct NumberPrompt {
  Unit unit;
  bool (*accept)(double value);
  const char* rule;
  bool open = false;
};

// How a number prompt was answered.
enum class Answer {
  kTaken,  // a value: the field holds it
  kBack,   // Escape: the previous prompt is wanted; the field is unchanged
  kEnded,  // input ended: the field is unchanged
};

// Reads the answer of one prompt: a whole line, which answers this prompt
// alone, as scan_answer reads it, into `field`. A line that is not one
// number in the prompt's unit, or whose value the prompt does not take, is
// refused: "VALORE NON VALIDO, REINSERIRE:" asks again on a line of its own
// and, on a terminal, the line above it says why, until the next line is
// ended. An empty line is passed over. Typed at a terminal, the line is
// edited (lineeditor.h), Up and Down walk through the lines taken at this
// prompt before; with `ready` the line taken here last is on the line,
// ready to edit; with `back`, Escape alone ends the read with kBack.
Answer readnumber(double& field, const NumberPrompt& prompt, bool ready, bool back);
// `line` becomes the line taken last at the prompt that reads `field`: what
// a read with `ready` puts on the line, for Enter to accept.
void offernumber(const double& field, const char* line);

// Waits for one key and returns its code without echo: characters as typed,
// Enter 13, and 0 for a key that sends several codes (arrows, function keys).
// Ends the program with status 0 when no key can ever come (input ended,
// no window open), and while the window is open with status 0 when it is
// closed, with status 130 on Ctrl-C typed in it.
int getch();

// Non-zero when a key is waiting; the key stays queued. Costs no system call.
// Ends the program with status 0 when input has ended and no window is
// open: no key could ever stop the animation that polls here.
int kbhit();

// The one way out, which every end of the program takes except a signal's
// (whose handler restores the terminal itself): flushes output, restores
// the terminal, closes the window and ends the program with `status`.
// Called by the program's entry alone: an end found inside a run (input
// ended, the window closed, the display lost) comes back up to it.
[[noreturn]] void exitprogram(int status);

// The text console and the keyboard, as the report pages and plots see them.
//
// Standard input is one stream of keystrokes, shared by key reads and number
// reads; keys pressed in the graphics window join the same stream. Output
// goes to standard output; colours and screen clearing are written only when
// standard output is a terminal.
#pragma once

// Starts the console for a whole run: terminal modes, signal handling and the
// reader of standard input. Called once by the program before anything else.
void console_start();

// 80-column text mode: colours back to the terminal's own, and the graphics
// window (if any) hidden so the terminal is the screen again.
void textmode(int mode);
// Colours (0..15, the usual text palette) that clrscr and later text use.
void textbackground(int colour);
void textcolor(int colour);
// Blanks the whole screen in the current colours, cursor to the top-left.
void clrscr();

// printf-style output to standard output.
void print(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reads one real number, as "%f" input: skips white space and line ends, takes
// a new line of keystrokes when nothing is pending, and reads one number into
// `field`. A ',' is read as the decimal point. A word that is not a number is
// dropped with the rest of its line, a notice asks again, and the field keeps
// its value meanwhile. Returns false, leaving the field untouched, only when
// standard input has ended.
bool readreal(float& field);
// As readreal, but a number for which `accept` is false is answered like a
// word that is not a number: the rest of its line is dropped and the notice
// asks again.
bool readreal(float& field, bool (*accept)(float value));

// Waits for one key and returns its code without echo: characters as typed,
// Enter 13, and 0 for a key that sends several codes (arrows, function keys).
// When no key can ever come (input ended, no window open) the program ends
// with status 0.
int getch();

// Non-zero when a key is waiting; the key stays queued. Costs no system call.
int kbhit();

// The one way out: restores the terminal, closes the window, flushes output
// and ends the program with `status`.
[[noreturn]] void exitprogram(int status);

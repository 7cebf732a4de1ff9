// The terminal under the console: whether standard input and output are
// terminals, their modes, the reader of standard input and the way back to
// the terminal's own state on every exit, signals included. Internal to
// platform/.
#pragma once

namespace terminal {

// Opens /dev/null on any of descriptors 0, 1 and 2 that is closed, so that no
// file or display connection opened later takes their place (the report
// would go into it). First thing at start-up.
void keep_standard_descriptors();

// In this order: detects the terminals and saves the input terminal's modes;
// starts the reader of standard input, which turns bytes into keys for the
// key queue (if it cannot start, the program ends with status 1 and the
// terminal untouched); installs the handlers that restore the terminal on
// every signal that ends or stops the program; then puts an input terminal
// in key-at-a-time mode without echo.
void start();

bool input_is_tty();   // keys come from a terminal: decode them, edit lines
bool output_is_tty();  // the report goes to a terminal
bool sequences();      // cursor and colour sequences may be written: output
                       // is a terminal whose TERM is set and not "dumb"
bool echo();           // typed text is echoed (both are terminals)
bool colours();        // sequences() and NO_COLOR is not set

// Colours were set with `sequence`: the restore path resets them, and after
// a stop (Ctrl-Z, then fg) `sequence` puts them back.
void colours_used(const char* sequence);

// The final restore: the terminal's own modes and colours back, for good (a
// later SIGCONT no longer sets key mode). Safe to call more than once.
void restore();

}  // namespace terminal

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
bool error_is_tty();   // messages go to a terminal (the report's, when both are)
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

// Temporaries: files written under a name of their own until they are
// whole (platform/files). A signal that ends the program removes those
// still listed, as its handler may: with unlink, on names copied here
// beforehand.
//
// The signals that end the program wait, on this thread, from hold_signals()
// to the matching release_signals(), so that creating a temporary and
// listing it, or naming it for good and striking it off, happen as one: a
// signal never finds a temporary unlisted, nor a listed name that is no
// longer the program's. Calls nest.
void hold_signals();
void release_signals();
// Lists `path` (between hold and release); the slot to strike it off with,
// or -1 when there is no room or the name is too long: a signal then leaves
// that one behind.
int list_temporary(const char* path);
void strike_temporary(int slot);

}  // namespace terminal

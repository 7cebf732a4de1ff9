// The terminal under the console: whether standard input and output are
// terminals, their modes, the reader of standard input and the way back to
// the terminal's own state on every exit. Internal to platform/.
#pragma once

namespace terminal {

// Detects the terminals, puts an input terminal in key-at-a-time mode without
// echo, installs the signal handlers and starts the reader of standard input,
// which turns bytes into keys for the key queue.
void start();

bool input_is_tty();   // keys come from a terminal: decode them, edit lines
bool output_is_tty();  // escape sequences may be written
bool echo();           // typed text is echoed (both are terminals)
bool colours();        // output is a terminal and NO_COLOR is not set

// Tells the restore path that colours were set, so they must be reset.
void colours_used();

// Back to the terminal's own modes and colours. Safe to call more than once.
void restore();

}  // namespace terminal

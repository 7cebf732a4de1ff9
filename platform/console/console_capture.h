// For tests: console output into a string instead of standard output.
#pragma once

#include <string>

namespace console {
// Every later print, prompt and notice is appended to *sink; nullptr goes
// back to standard output.
void capture(std::string* sink);
// Forgets what number reads left pending and the lines typed before, as at
// the start of a run.
void reset();
// Called by exitprogram, after the terminal and window are restored, in place
// of ending the process: a test throws from here back to its own frame. The
// ends found inside a run come up as platform::End (ending.h) instead,
// except in the browser build, where they leave through here. Returning
// from the hook still ends the process.
void on_exit(void (*hook)(int status));
// The lines typed at each number prompt, for a host that keeps them while
// the same program starts again (the browser page across a reload): one
// prompt a line, its key, then each of its lines after a tab, oldest first
// (a line holds printable ASCII alone).
std::string histories_text();
// Adds to each prompt's lines those of histories_text(), as if typed there
// in that order; a row that is not such a line is passed over.
void restore_histories(const std::string& text);
}  // namespace console

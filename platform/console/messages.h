// Messages for the user on standard error, beside the report: from
// platform/, and from the program's actions for the window's own keys.
#pragma once

#include <string>

namespace platform {

// Writes `text` (whole lines) on standard error, once what the report
// printed is flushed, starting on a line of its own: when the report on the
// same terminal has left the cursor in the middle of a line, a line end
// comes first, unless `text` begins with one. Nothing for an empty text.
void message(const std::string& text);

// Ends the program as exitprogram does (terminal restored, window closed),
// then writes `why` (whole lines) on standard error.
[[noreturn]] void fail(int status, const std::string& why);

// Ctrl-C typed where the terminal does not see it (in the window): ends the
// program as the terminal's Ctrl-C does, by SIGINT, so status 130 with the
// terminal restored; with SIGINT ignored by whoever started the program,
// through exitprogram with status 130.
[[noreturn]] void interrupt();

}  // namespace platform

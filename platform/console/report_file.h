// The session written to a file as it goes (--rapporto): every page as the
// console prints it, with the values typed at number prompts where they were
// typed, in plain UTF-8 text without colours or screen-control sequences.
// Internal to platform/: the console writes to it.
#pragma once

#include <cstddef>
#include <string>

namespace report_file {

// Creates `path`, or truncates it, for the whole run. False, with errno
// telling why, when it cannot be created.
bool open(const char* path);

// Text the console printed.
void text(const char* data, std::size_t length);
// A line typed at a number prompt, ended by Enter: what the terminal showed
// of it, its printable ASCII characters, then a line end.
void typed(const std::string& line);
// True when no report is written or its last character was a line end.
bool at_line_start();

// Everything written so far reaches the file: at every pause, so a session
// cut short keeps all up to its last pause. A write that fails stops the
// report there, the session going on, and is told once: the message for
// standard error, "\nsimlinea: rapporto non più scritto in FILE: <reason>\n",
// is returned then; "" otherwise.
std::string flush();
// At exit: flushed and closed. Returns flush's message, or, when closing
// fails, "\nsimlinea: rapporto non scritto per intero in FILE: <reason>\n";
// "" when all went well.
std::string close();

}  // namespace report_file

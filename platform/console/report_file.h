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
// cut short keeps all up to its last pause. A write that fails is told once
// on standard error, and the report stops there; the session goes on.
void flush();
// At exit: flushed and closed.
void close();

}  // namespace report_file

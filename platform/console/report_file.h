// The session written to a file as it goes (--rapporto): every page as the
// console prints it, with the values typed at number prompts where they were
// typed, in plain UTF-8 text without colours or screen-control sequences.
// Internal to platform/: the console writes to it.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

namespace report_file {

// Creates `path`, or empties it, for the whole run. "" when done, else why
// not, in Italian: an empty name; the program's own standard input or
// output (the same file: emptying it would lose the keys or the report);
// a FIFO nobody reads, after a short wait for its reader rather than
// blocking; or the system's reason for a file that cannot be created.
// Nothing is emptied when the file is refused.
std::string open(const char* path);

// The report's first line for `program` (its name and version) at the local
// time `when`: "simlinea 1.0 - sessione del 25/12/2026, ore 21:45:03", with
// its line end.
std::string heading(const char* program, const std::tm& when);
// Writes heading() for this moment, first thing after open().
void start(const char* program);
// A pass of the program begins: "--- simulazione N ---" on a line of its
// own, N counting the passes from 1 since open().
void pass();
// `line` (without its line end) on a line of its own, as the pass's number.
void note(const std::string& line);
// Files the user had saved (their full paths) during the pass: listed under
// "file salvati:", the first time in the pass, each on a line of its own
// after two spaces, and written to the file at once, so that they are there
// whatever ends the program. Nothing for none.
void saved(const std::vector<std::string>& paths);

// Text the console printed.
void text(const char* data, std::size_t length);
// A line typed at a number prompt, ended by Enter: what the terminal showed
// of it, its printable ASCII characters, then a line end.
void typed(const std::string& line);
// True when no report is written or its last character was a line end.
bool at_line_start();

// Everything written so far reaches the file: at every pause, so a session
// cut short keeps all up to its last pause. A write that fails, a reader of
// a pipe that went away or a limit on file sizes included (which never
// raise SIGPIPE or SIGXFSZ here), stops the report there, the session going
// on, and is told once: the message for
// standard error, "\nsimlinea: rapporto non più scritto in FILE: <reason>\n",
// is returned then; "" otherwise.
std::string flush();
// At exit: flushed and closed. Returns flush's message, or, when closing
// fails, "\nsimlinea: rapporto non scritto per intero in FILE: <reason>\n";
// "" when all went well.
std::string close();

}  // namespace report_file

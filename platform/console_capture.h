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
}  // namespace console

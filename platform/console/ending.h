// The end of the program found deep inside a run: input ended where a key
// or a number is read, the window closed, the display lost or missing. The
// platform raises it where it finds it and the pages and plots on the way
// unwind as from a return; control/ catches it around the run and leaves,
// through exitprogram, with its status and its words on standard error.
// Internal to platform/ and to control/: pages and plots never see it.
#pragma once

#include <string>

namespace platform {

struct End {
  int status;       // the exit status
  std::string why;  // whole lines for standard error once the terminal is restored, or ""
};

// Raises End{status, why}. In the browser build, whose program catches no
// exception (control/CMakeLists.txt says why), leaves at once instead, as
// platform::fail does.
[[noreturn]] void end(int status, const std::string& why = "");

}  // namespace platform

#include "options.h"
#include "simlinea.h"
#include "console.h"
#include "ending.h"
#include "graphics.h"
#include "messages.h"
#include "tastifinestra.h"
#include "window.h"

namespace {

// The command line asked to end at once (--help, --version, a mistake):
// its text printed, the program ends with its status.
[[noreturn]] void end_at_once(const Command& command) {
  if (!command.out.empty()) print("%s", command.out.c_str());
  platform::fail(command.status, command.err);
}

// The passes until the student leaves, or until their end is found inside
// one (input ended, the window closed, the display lost), which has come
// back up here through the pages and plots.
[[noreturn]] void run(Modello modello) {
  platform::End end{0, ""};
  try {
    end.status = simlinea(modello);
  } catch (const platform::End& found) {
    end = found;
  }
  platform::fail(end.status, end.why);
}

}  // namespace

int main(int argc, char** argv) {
  keep_standard_streams();
  const Command command = read_options(argc, argv);
  if (command.status >= 0) end_at_once(command);
  const Options& options = command.options;
  // Before the title page, and before the terminal changes mode.
  if (options.rapporto != nullptr) console_report(options.rapporto, name_and_version().c_str());
  if (options.schermo_intero) setfullscreen(1);
  console_start();
  window::install();
  tastifinestra::installa();
  run(options.modello);
}

#include "options.h"
#include "simlinea.h"
#include "console.h"
#include "graphics.h"
#include "tastifinestra.h"
#include "window.h"

int main(int argc, char** argv) {
  keep_standard_streams();
  const Options options = read_options(argc, argv);
  // Before the title page, and before the terminal changes mode.
  if (options.rapporto != nullptr) console_report(options.rapporto);
  if (options.schermo_intero) setfullscreen(1);
  console_start();
  window::install();
  tastifinestra::installa();
  exitprogram(simlinea());
}

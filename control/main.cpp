#include "control/options.h"
#include "control/simlinea.h"
#include "platform/console.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  keep_standard_streams();
  read_options(argc, argv);
  console_start();
  window::install();
  exitprogram(simlinea());
}

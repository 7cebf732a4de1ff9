#include "control/simlinea.h"
#include "platform/console.h"
#include "platform/window.h"

int main() {
  console_start();
  window::install();
  exitprogram(simlinea());
}

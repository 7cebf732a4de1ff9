#include "control/simlinea.h"
#include "platform/console.h"

int main() {
  console_start();
  exitprogram(simlinea());
}

// The program's outer loop: title page, report, plots, decision, until the
// student asks to leave, the line computed in `modello` until the title
// page's M switches it. Returns the exit status (0).
#pragma once

#include "datilinea.h"

int simlinea(Modello modello = Modello::semplificato);

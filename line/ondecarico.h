// The incident and reflected waves page: the reflection coefficient, the
// waves at the load, the voltage and current the generator gives.
#pragma once

#include "datilinea.h"

void ondecarico(DatiLinea& d);

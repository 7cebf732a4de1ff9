// The load page: the load impedance Rc + jXc and the RMS voltage Vc across
// it, then the load current.
#pragma once

#include "datilinea.h"

void caricolinea(DatiLinea& d);

// The primary constants page: R, C, G, L per kilometre, the frequency and
// the line's length; the phase velocity, attenuation and phase constants,
// the wavelength and the characteristic impedance.
#pragma once

#include "datilinea.h"

void costantilinea(DatiLinea& d);

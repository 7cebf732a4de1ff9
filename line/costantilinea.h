// The primary constants page: R, C, G, L per kilometre, the frequency and
// the line's length; the phase velocity, attenuation and phase constants,
// the wavelength and the characteristic impedance.
#pragma once

#include "datilinea.h"

// The page of a new pass, from its first prompt.
void costantilinea(DatiLinea& d);

// The same page again from its last prompt, the length, ready to edit: the
// student went back to it from the load page's first prompt.
void ripresacostanti(DatiLinea& d);

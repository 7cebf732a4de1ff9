// The standing-wave envelope: the modulus of the voltage and of the current
// times Ro at 20000 points from the generator (left) to the load (right).
#pragma once

#include <vector>

#include "datilinea.h"

// Drawn on page 1, point by point, with no key test; then one key read,
// usually the one that stopped the animation.
void plotnodi(const DatiLinea& d);

// One point of the envelope, the values computed for it while drawing.
struct PuntoInviluppo {
  float distcarico;  // distance from the load, m
  float Vx;          // voltage modulus there, V
  float Ix;          // current modulus there, A
};

// The envelope drawn last: the line it is of, and its points from the
// generator to the load.
struct Inviluppo {
  DatiLinea dati;
  std::vector<PuntoInviluppo> punti;
};
const Inviluppo& inviluppomostrato();

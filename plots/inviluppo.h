// The standing-wave envelope: the modulus of the voltage and of the current
// times Ro at 20000 points from the generator (left) to the load (right).
#pragma once

#include <vector>

#include "datilinea.h"

// Drawn on page 1, point by point, with no key test; then one key read,
// usually the one that stopped the animation. `precedente` is the line of
// the pass before (nullptr: none), whose envelope is drawn in dark grey
// under this one, both on the scale of the larger, while the window's C key
// shows it; the window's A key adds the values on the axes.
void plotnodi(const DatiLinea& d, const DatiLinea* precedente = nullptr);

// One point of the envelope, the values computed for it while drawing.
struct PuntoInviluppo {
  float distcarico;  // distance from the load, m
  float Vx;          // voltage modulus there, V
  float Ix;          // current modulus there, A
};

// An envelope: the line it is of, and its points from the generator to the
// load.
struct Inviluppo {
  DatiLinea dati;
  std::vector<PuntoInviluppo> punti;
};
// The envelope of the line `d`, its points as the envelope plot computes them.
Inviluppo calcolainviluppo(const DatiLinea& d);

// The envelope drawn last.
const Inviluppo& inviluppomostrato();
// The previous pass's envelope drawn under it, or nullptr when it shows none.
const Inviluppo* inviluppoconfrontato();

// The envelope drawn, and still shown, is drawn again if what C and A show
// has changed since; while it is being drawn, it is drawn again once done.
void ridisegnainviluppo();
// A new pass's plots: the envelope is no longer shown.
void nascondiinviluppo();

// The line's quantities as pure functions of the values the formulas read
// (Ingressi, 1e-10 added where it belongs: maggiorati()): no console, no
// keys, no record. Every value is computed in double and stored as single
// precision, in the order the report prints it, so a page and any other
// caller get the same bits.
//
// The model: Zo = sqrt(L/C), real, equal to the generator's internal
// resistance, so the one reflection is at the load; beta = w sqrt(LC) as on
// a line without loss, w = 2 pi F; phases in degrees.
#pragma once

#include <optional>

#include "datilinea.h"

// The phase velocity 1/sqrt(L'C'), m/s: needs only L and C.
float velocitafase(const Ingressi& u);

// The primary constants page's results.
Costanti costanti(const Ingressi& u);

// How far the line is from the model's low-loss line at its frequency:
// present when R/wL or G/wC is above 0.2 (or F is 0).
struct LimitiModello {
  double rl, gc;              // R/wL and G/wC
  std::complex<double> Zo;    // the exact sqrt((R + jwL)/(G + jwC)), ohm
  double beta;                // the exact Im sqrt((R + jwL)(G + jwC)), rad/m
  double Fmin;                // the frequency from which both ratios are 0.2 at most, Hz
};
std::optional<LimitiModello> limitimodello(const Ingressi& u);

// The load page's results.
Carico carico(const Ingressi& u);

// The line's length, num_onde wavelengths, m (double).
double lunghezza(const Ingressi& u, const Costanti& k);

// The voltage and current `distcarico` metres from the load, the sum of the
// two waves: V(d) = V+ e^((alfa + j beta) d) + V- e^(-(alfa + j beta) d),
// I(d) alike, every phasor referred to Vc. The report's generator values and
// the envelope's points both come from here, so they cannot disagree. Reads
// only the eight components at the load of `o`.
PuntoLinea puntolinea(const Costanti& k, const Onde& o, float distcarico);

// The waves page's results.
Onde onde(const Ingressi& u, const Costanti& k, const Carico& c);

// The line's whole attenuation alfa l, nepers.
double attenuazionetotale(const Ingressi& u, const Costanti& k);

// The values at the generator end are beyond the calculation's range (the
// generator's voltage is no finite number while the load's waves are): the
// line's attenuation is too large for it.
bool fuoriscala(const Onde& o);

// The last page's results.
Potenze potenze(const Onde& o);

// The standing-wave ratio Vmax / Vmin of one end; a minimum not above zero
// (total reflection) makes it infinite.
double ros(const Estremi& e);

// The whole report, page after page.
Risultati risultati(const Ingressi& u);

// The phasor re + j im's modulus and phase (degrees, in its own quadrant),
// from the stored components. A phasor whose modulus is below 5e-7 (it
// prints as 0.000000) has phase 0: the angle of a zero is only rounding.
float modulo(float re, float im);
float argomento(float re, float im);

// The line's quantities as pure functions of the values typed (Ingressi, as
// the formulas read them: letti()) and of the model: no console, no keys, no
// record. Every value is computed and kept in double, in the order the
// report prints it, so a page and any other caller get the same bits.
//
// Both models: the generator's internal impedance equals Zo, so the one
// reflection is at the load; alfa = Re sqrt((R + jwL)(G + jwC)), w = 2 pi F;
// phases in degrees. The simplified model: Zo = sqrt(L/C), real, and beta =
// w sqrt(LC) as on a line without loss. The exact model: Zo = sqrt((R + jwL)
// / (G + jwC)) and beta = Im sqrt((R + jwL)(G + jwC)).
#pragma once

#include <optional>

#include "datilinea.h"

// The lossless line's phase velocity 1/sqrt(L'C'), m/s: needs only L and C.
double velocitafase(const Ingressi& u);

// The primary constants page's results.
Costanti costanti(const Ingressi& u, Modello m = Modello::semplificato);

// How far the line is from the simplified model's low-loss line at its
// frequency: present when R/wL or G/wC is above 0.2 (or F is 0).
struct LimitiModello {
  double rl, gc;              // R/wL and G/wC
  std::complex<double> Zo;    // the exact sqrt((R + jwL)/(G + jwC)), ohm
  double beta;                // the exact Im sqrt((R + jwL)(G + jwC)), rad/m
  double Fmin;                // the frequency from which both ratios are 0.2 at most, Hz
};
std::optional<LimitiModello> limitimodello(const Ingressi& u);

// R/L and G/C, 1/s: the line distorts nothing (all frequencies travel alike,
// equally attenuated) where they are equal.
struct Distorsione {
  double rl, gc;       // R'/L' and G'/C', 1/s
  bool nondistorcente; // equal within 1 %
};
Distorsione distorsione(const Ingressi& u);

// The load page's results.
Carico carico(const Ingressi& u);

// The line's length, num_onde wavelengths, m.
double lunghezza(const Ingressi& u, const Costanti& k);

// The voltage and current `distcarico` metres from the load, the sum of the
// two waves: V(d) = V+ e^((alfa + j beta) d) + V- e^(-(alfa + j beta) d),
// I(d) alike, every phasor referred to Vc. The report's generator values and
// the envelope's points both come from here, so they cannot disagree. Reads
// only the eight components at the load of `o`.
PuntoLinea puntolinea(const Costanti& k, const Onde& o, double distcarico);
// The same where the waves have turned by `giri` turns, beta d / 2 pi.
PuntoLinea puntolinea(const Costanti& k, const Onde& o, double distcarico, double giri);

// The waves page's results.
Onde onde(const Ingressi& u, const Costanti& k, const Carico& c);

// The line's whole attenuation alfa l, nepers.
double attenuazionetotale(const Ingressi& u, const Costanti& k);

// The values at the generator end are beyond the calculation's range (the
// generator's voltage is no finite number while the load's waves are).
bool fuoriscala(const Onde& o);
// ... and the line's attenuation is why: the incident wave, grown by
// e^(alfa l) from a finite value at the load, is beyond the range itself.
bool fuoriscalaperattenuazione(const Onde& o);

// The last page's results.
Potenze potenze(const Ingressi& u, const Costanti& k, const Carico& c, const Onde& o);

// The standing-wave ratio Vmax / Vmin of one end; a minimum not above zero
// (total reflection) makes it infinite.
double ros(const Estremi& e);
// In the exact model the ratio has no meaning where the reflected wave is
// larger than the incident one (|Gamma| > 1, which a complex Zo allows);
// where the two are equal (a short, an open end) it is infinite, as in the
// simplified model.
bool rosdefinito(const Estremi& e);

// The whole report, page after page.
Risultati risultati(const Ingressi& u, Modello m = Modello::semplificato);

// The phasor re + j im's modulus (as hypot computes it, without overflow
// before the value itself) and phase (degrees, in its own quadrant). A
// phasor whose modulus is below 5e-7 (it prints as 0.000000) has phase 0:
// the angle of a zero is only rounding.
double modulo(double re, double im);
double argomento(double re, double im);

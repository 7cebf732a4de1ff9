// What a standing-wave meter reads at one point of the line: a pure
// function of the report's results, so that the window's probe and a test
// compute the same bits.
#pragma once

#include <complex>
#include <optional>

#include "datilinea.h"

struct Sonda {
  double dcarico, dgeneratore;  // distance from the load and from the generator, m
  double lcarico, lgeneratore;  // the same in wavelengths
  double V, I;                  // |V(d)| in V and |I(d)| in A, the sum of the two waves
  std::complex<double> Z;       // V(d) / I(d), ohm
  double gamma, arggamma;       // Gamma(d) = Gamma e^(-2 gamma d): modulus, phase in degrees
  // How far the nearest voltage maximum and minimum on the line are, m:
  // where arg Gamma(d) is 0 and 180 degrees, half a wavelength apart; none
  // on a line that reflects nothing, or beyond the line's ends.
  std::optional<double> massimo, minimo;
};

// The probe `dcarico` metres from the load of the line `d` (typed values,
// model and results as the report computed them).
Sonda sonda(const DatiLinea& d, double dcarico);

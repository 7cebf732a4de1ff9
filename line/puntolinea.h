// The voltage and current at any point of the line, as the sum of the two
// waves: V(d) = V+ e^((alfa + j beta) d) + V- e^(-(alfa + j beta) d), and
// I(d) alike, d being the distance from the load and every phasor referred
// to the load voltage Vc. The report's generator values and the envelope's
// points both come from here, so they cannot disagree.
#pragma once

namespace linea {

// The line's length, num_onde wavelengths, in metres (double).
double lunghezza();

// One point, each value rounded to single precision before the next one
// uses it: in phase with Vc, in quadrature, modulus.
struct Punto {
  float Vrex, Vimx, Vx;  // voltage, V
  float Irex, Iimx, Ix;  // current, A
};

// The point at `distcarico` metres from the load (the generator end is at
// lunghezza()).
Punto punto(float distcarico);

// The standing-wave ratio Vmax / Vmin of the end whose extremes were
// computed last; a minimum at or below zero (total reflection) makes it
// infinite.
double ros();

}  // namespace linea

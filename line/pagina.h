// What the four report pages share: reading a typed value and the pause key.
#pragma once

namespace pagina {

// A typed value read into `campo`. At the end of input the field keeps its
// value.
void leggi(float& campo);

// As leggi, then 1e-10 added (in double, stored back as single precision):
// it keeps a typed 0 from becoming an exact zero divisor.
void leggimaggiorato(float& campo);

// As leggimaggiorato, for a quantity that only a finite value above zero
// makes physical (a capacitance, an inductance): any other number typed is
// refused like a word that is not a number, and asked for again.
void leggipositivo(float& campo);

// Waits for one key and keeps its low byte in datilinea.c.
void pausa();

// The phase of the phasor re + j im, in degrees (with 3.14 for pi), in its
// own quadrant: the two-argument arctangent of the stored components.
float fase(float re, float im);

// The modulus of the phasor re + j im, from the stored components.
float modulo(float re, float im);

// x squared, in double.
constexpr double quadrato(double x) { return x * x; }

}  // namespace pagina

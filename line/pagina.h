// What the four report pages share: reading a typed value and the pause key.
#pragma once

namespace pagina {

// A typed value read into `campo`. At the end of input the field keeps its
// value.
void leggi(float& campo);

// As leggi, then 1e-10 added (in double, stored back as single precision):
// it keeps a typed 0 from becoming an exact zero divisor.
void leggimaggiorato(float& campo);

// Waits for one key and keeps its low byte in datilinea.c.
void pausa();

// x squared, in double.
constexpr double quadrato(double x) { return x * x; }

}  // namespace pagina

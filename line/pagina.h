// What the four report pages share: reading a typed value, the pause, the
// numbers as printed.
#pragma once

#include <cstdint>

namespace pagina {

// Which numbers a prompt takes: any other is refused like a word that is
// not a number, and asked for again.
using Accetta = bool (*)(double valore);
bool positivo(double v);     // finite and above 0: C, L, F, Vc, a short's Ic
bool nonnegativo(double v);  // finite and not below 0: R, G, Rc
bool finito(double v);       // finite: Xc
bool lunghezza(double v);    // finite, above 0 and at most 10 wavelengths

// A value typed at a prompt into `digitato`, and `usato` set from it as the
// formulas read it (as typed). At the end of input nothing new was typed:
// the value the pages used last stands for the typed one.
void leggi(double& digitato, double& usato, Accetta accetta);

// A value as "%f" prints it, less the signs that mean nothing: a value that
// rounds to 0.000000 prints with no minus sign, and a NaN prints as "nan".
double f(double v);
// The same for "%e" and "%g", which print a nonzero value's digits.
double e(double v);

// Waits for one key and returns its low byte.
std::uint8_t pausa();

}  // namespace pagina

// What the four report pages share: reading a typed value, the pause.
#pragma once

#include <cstdint>

namespace pagina {

// Which numbers a prompt takes: any other is refused like a word that is
// not a number, and asked for again.
using Accetta = bool (*)(float valore);
bool positivo(float v);     // finite and above 0: C, L, F, Vc, a short's Ic
bool nonnegativo(float v);  // finite and not below 0: R, G, Rc
bool finito(float v);       // finite: Xc
bool lunghezza(float v);    // finite, above 0 and at most 10 wavelengths

// A value typed at a prompt into `digitato`, and `usato` set from it as the
// formulas read it. At the end of input nothing new was typed: the value
// the pages used last stands for the typed one.
void leggi(float& digitato, float& usato, Accetta accetta);

// As leggi, `usato` being the typed value maggiorato (1e-10 added), so that
// a typed 0 is no exact zero divisor.
void leggimaggiorato(float& digitato, float& usato, Accetta accetta);

// Waits for one key and returns its low byte.
std::uint8_t pausa();

}  // namespace pagina

// What the four report pages share: reading a typed value, the pause.
#pragma once

#include <cstdint>

namespace pagina {

// A value typed at a prompt into `digitato`, and `usato` set from it as the
// formulas read it. At the end of input nothing new was typed: the value
// the pages used last stands for the typed one.
void leggi(float& digitato, float& usato);

// As leggi, `usato` being the typed value maggiorato (1e-10 added), so that
// a typed 0 is no exact zero divisor.
void leggimaggiorato(float& digitato, float& usato);

// As leggimaggiorato, for a quantity that only a finite value above zero
// makes physical (a capacitance, an inductance): any other number typed is
// refused like a word that is not a number, and asked for again.
void leggipositivo(float& digitato, float& usato);

// Waits for one key and returns its low byte.
std::uint8_t pausa();

}  // namespace pagina

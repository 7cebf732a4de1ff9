/*
 * Prompt input shared by the report pages: each reader hands its acceptance test to readreal,
 * which keeps asking until a number passes, and falls back on the value last used when input ends.
 */
#include "pagina.h"

#include <cmath>

#include "console.h"
#include "datilinea.h"

namespace pagina {

// An infinity would pass v > 0 alone, hence isfinite.
bool positivo(float v) { return std::isfinite(v) && v > 0; }
bool nonnegativo(float v) { return std::isfinite(v) && v >= 0; }
bool finito(float v) { return std::isfinite(v); }
bool lunghezza(float v) { return std::isfinite(v) && v > 0 && v <= 10; }

void leggi(float& digitato, float& usato, Accetta accetta) {
  if (!readreal(digitato, accetta)) digitato = usato;
  usato = digitato;
}

void leggimaggiorato(float& digitato, float& usato, Accetta accetta) {
  if (!readreal(digitato, accetta)) digitato = usato;
  usato = maggiorato(digitato);
}

std::uint8_t pausa() { return static_cast<std::uint8_t>(getch()); }

}  // namespace pagina

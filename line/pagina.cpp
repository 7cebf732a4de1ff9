#include "pagina.h"

#include <cmath>

#include "console.h"
#include "datilinea.h"

namespace pagina {

void leggi(float& digitato, float& usato) {
  if (!readreal(digitato)) digitato = usato;
  usato = digitato;
}

void leggimaggiorato(float& digitato, float& usato) {
  if (!readreal(digitato)) digitato = usato;
  usato = maggiorato(digitato);
}

namespace {
bool positivo(float v) { return std::isfinite(v) && v > 0; }
}  // namespace

void leggipositivo(float& digitato, float& usato) {
  if (!readreal(digitato, positivo)) digitato = usato;
  usato = maggiorato(digitato);
}

std::uint8_t pausa() { return static_cast<std::uint8_t>(getch()); }

}  // namespace pagina

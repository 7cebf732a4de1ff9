#include "line/pagina.h"

#include <cstdint>

#include "line/datilinea.h"
#include "platform/console.h"

namespace pagina {

void leggi(float& campo) { readreal(campo); }

void leggimaggiorato(float& campo) {
  readreal(campo);
  campo = reale(double(campo) + 1e-10);
}

void pausa() { datilinea.c = static_cast<std::uint8_t>(getch()); }

}  // namespace pagina

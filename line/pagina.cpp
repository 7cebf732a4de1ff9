#include "pagina.h"

#include <cmath>
#include <cstdint>

#include "datilinea.h"
#include "console.h"

namespace pagina {

void leggi(float& campo) { readreal(campo); }

void leggimaggiorato(float& campo) {
  readreal(campo);
  campo = reale(double(campo) + 1e-10);
}

namespace {
bool positivo(float v) { return std::isfinite(v) && v > 0; }
}  // namespace

void leggipositivo(float& campo) {
  readreal(campo, positivo);
  campo = reale(double(campo) + 1e-10);
}

float modulo(float re, float im) { return reale(std::sqrt(double(re) * re + double(im) * im)); }

float fase(float re, float im) { return reale(std::atan2(double(im), double(re)) * 180 / 3.14); }

void pausa() { datilinea.c = static_cast<std::uint8_t>(getch()); }

}  // namespace pagina

#include "line/pagina.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "line/datilinea.h"
#include "platform/console.h"

namespace pagina {

float reale(double v) {
  constexpr float kMax = std::numeric_limits<float>::max();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  // Halfway between the largest float and 2^128: from here on, rounding to
  // nearest gives infinity; below it, the largest float.
  constexpr double kSoglia = 0x1.ffffffp127;
  if (std::isnan(v)) return std::signbit(v) ? -kNaN : kNaN;
  const double a = std::fabs(v);
  if (a >= kSoglia) return v < 0 ? -kInf : kInf;
  if (a > kMax) return v < 0 ? -kMax : kMax;
  return static_cast<float>(v);
}

void leggi(float& campo) { readreal(campo); }

void leggimaggiorato(float& campo) {
  readreal(campo);
  campo = reale(double(campo) + 1e-10);
}

void pausa() { datilinea.c = static_cast<std::uint8_t>(getch()); }

}  // namespace pagina

/*
 * Words the grey curve's caption from the previous line's load, and settles whether two envelopes
 * can share a vertical scale and which one; the functions keep no state between calls.
 */
#include "confronto.h"

#include <cmath>
#include <cstdio>

#include "grandezze.h"

namespace confronto {

// An open end's Xc was not read: 0.
std::string didascalia(const DatiLinea& d) {
  char b[96];
  std::snprintf(b, sizeof b, "  precedente: grigio (Rc %.3g, Xc %.3g, ROS %.3g)", double(d.digitati.Rc),
                d.usati.aperto ? 0.0 : double(d.digitati.Xc), ros(d.risultati.potenze.uscita));
  return b;
}

double scalacomune(double attuale, double precedente) {
  if (!std::isfinite(attuale) || !std::isfinite(precedente)) return attuale;
  return std::fmax(attuale, precedente);
}

const char* ostacolo(double attuale, bool attualefuori, double precedente, bool precedentefuori) {
  // The previous pass is tested first, so its message wins when both are out of range.
  if (precedentefuori) return kPrecedenteFuoriScala;
  if (attualefuori) return kAttualeFuoriScala;
  // Products instead of a quotient keep zero scales defined: 0 and 0 are near, 5 and 0 are not.
  const bool vicine = attuale <= precedente * kRapportoMassimo && precedente <= attuale * kRapportoMassimo;
  return vicine ? nullptr : kScaleLontane;  // a NaN is near nothing
}

}  // namespace confronto

// What several tests make of typed values: a line computed as a pass
// computes it, and the four report pages of a pass from the keys typed.
#pragma once

#include <string>

#include "caricolinea.h"
#include "console_capture.h"
#include "costantilinea.h"
#include "datilinea.h"
#include "grandezze.h"
#include "keyboard.h"
#include "ondecarico.h"
#include "potenzelinea.h"

namespace prova {

// The line `typed` as the report computes it, in model `m`.
inline DatiLinea dati(const Ingressi& typed, Modello m = Modello::semplificato) {
  DatiLinea d{};
  d.modello = m;
  d.digitati = typed;
  d.usati = letti(typed);
  d.risultati = risultati(d.usati, m);
  return d;
}

// The four pages of one pass in model `m` from the keys `tasti` (then a
// key at each pause), into `d`; what they printed.
inline std::string pagine(const char* tasti, Modello m, DatiLinea& d) {
  std::string out;
  keyboard::reset();
  console::reset();
  console::capture(&out);
  d = DatiLinea{};
  d.modello = m;
  for (const char* k = tasti; *k; ++k) keyboard::push(static_cast<unsigned char>(*k));
  for (int k = 0; k < 6; ++k) keyboard::push('x');
  costantilinea(d);
  caricolinea(d);
  ondecarico(d);
  potenzelinea(d);
  console::capture(nullptr);
  return out;
}

// Whether `testo` holds `r` as a whole line.
inline bool riga(const std::string& testo, const std::string& r) {
  return testo.find("\n" + r + "\n") != std::string::npos;
}

}  // namespace prova

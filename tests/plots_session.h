// The tests' session: one for the whole test program, made anew by each
// test (reset()), and the plots of its pass while a test draws them, with
// the calls the tests make to draw them in the order a pass does.
#pragma once

#include <optional>

#include "cornici.h"
#include "datilinea.h"
#include "inviluppo.h"
#include "piano.h"
#include "sessione.h"

namespace prova {

inline Sessione sessione;
inline std::optional<Piano> piano;
inline bool totalescritto = false;  // the animation's page may hold the total's caption

// A new session: the plots gone, the line zeroed, every setting hidden.
inline void reset() {
  piano.reset();
  sessione = Sessione{};
  totalescritto = false;
}

inline void settotalwave(bool v) { sessione.impostazioni.totale = v; }
inline void setcomparison(bool v) { sessione.impostazioni.confronto = v; }
inline void setaxisvalues(bool v) { sessione.impostazioni.valori = v; }
inline bool comparison() { return sessione.impostazioni.confronto; }

// The animation's frame as it stands for the session's settings.
inline void gestwindow1() { ::gestwindow1(sessione.impostazioni.totale, totalescritto); }

// `d` (unless it is the session's own) as the session's pass, `precedente`
// as the pass before, and that pass's plots made.
inline Piano& passata(const DatiLinea& d, const DatiLinea* precedente) {
  piano.reset();
  if (&d != &sessione.linea) sessione.linea = d;
  if (precedente) sessione.precedente = *precedente;
  else sessione.precedente.reset();
  return piano.emplace(sessione);
}

// The envelope of `d`, beside that of `precedente` if any, as a pass draws
// it, and the key read that follows; its plots stay until the next.
inline void plotnodi(const DatiLinea& d, const DatiLinea* precedente = nullptr) {
  passata(d, precedente).inviluppo();
}

// The animation until a key, then the envelope.
inline void ondeplot(const DatiLinea& d) {
  Piano& p = passata(d, nullptr);
  p.anima();
  p.inviluppo();
}

inline const Inviluppo& inviluppomostrato() { return piano->vistainviluppo().mostrato(); }
inline const Inviluppo* inviluppoconfrontato() { return piano->vistainviluppo().confrontato(); }
inline void ridisegnainviluppo() { piano->vistainviluppo().ridisegna(); }

}  // namespace prova

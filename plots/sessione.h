// What one run of the program keeps from pass to pass: made by the main
// loop and handed down to the pages, the plots and the window's keys, so
// that nothing which changes lives at file scope and a test makes one and
// throws it away.
#pragma once

#include <optional>

#include "adattamento.h"
#include "datilinea.h"

// What the window's keys show or hide, for the rest of the run; all hidden
// when the program starts.
struct Impostazioni {
  bool totale = false;     // T: the animation draws the total wave, direct + reflected
  bool confronto = false;  // C: the envelope shows the previous pass's under it, in grey
  bool valori = false;     // A: the plots show the values on their axes
  bool parti = false;        // K: the frequency response shows Ri and Xi, not |Zi| and its phase
  bool logaritmica = false;  // L: the frequency response's axis from F/100 to 100 F, not 0 to 4 F
  bool ammettenze = false;  // Y: the Smith chart shows the admittance grid too
  bool adattamento = false;  // M: the chart and the envelope show the load's matches
  adattamento::Soluzione soluzione = adattamento::Soluzione::stub1;  // 1, 2, Q: the match drawn
};

struct Sessione {
  Modello modello = Modello::semplificato;  // the line's model, until M at the title page changes it
  DatiLinea linea{};                    // the pass in progress: typed, used, derived
  std::optional<DatiLinea> precedente;  // the pass before, once one is over
  Impostazioni impostazioni;
};

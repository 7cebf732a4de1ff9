#include "pagina.h"

#include <algorithm>
#include <cmath>

#include "console.h"
#include "datilinea.h"

namespace pagina {

bool positivo(float v) { return std::isfinite(v) && v > 0; }
bool nonnegativo(float v) { return std::isfinite(v) && v >= 0; }
bool finito(float v) { return std::isfinite(v); }
bool lunghezza(float v) { return std::isfinite(v) && v > 0 && v <= 10; }

bool leggi(float& digitato, float& usato, const NumberPrompt& domanda, Turno t) {
  const Answer a = readnumber(digitato, domanda, t.pronto, t.indietro);
  if (a == Answer::kBack) return false;
  if (a == Answer::kEnded) digitato = usato;
  usato = digitato;
  return true;
}

bool leggimaggiorato(float& digitato, float& usato, const NumberPrompt& domanda, Turno t) {
  const Answer a = readnumber(digitato, domanda, t.pronto, t.indietro);
  if (a == Answer::kBack) return false;
  if (a == Answer::kEnded) digitato = usato;
  usato = maggiorato(digitato);
  return true;
}

bool percorri(const Passo* passi, int n, int da, int& risposte, DatiLinea& d, bool indietro) {
  for (int k = da; k < n;) {
    if (passi[k](d, Turno{k < risposte, k > 0 || indietro})) {
      ++k;
      risposte = std::max(risposte, k);
    } else if (k == 0) {
      return false;
    } else {
      --k;
    }
  }
  return true;
}

std::uint8_t pausa() { return static_cast<std::uint8_t>(getch()); }

}  // namespace pagina

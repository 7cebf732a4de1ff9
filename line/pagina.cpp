/*
 * Carries a page's questions from prompt to stored value and tidies numbers for printing. percorri
 * calls the steps with a Turno, which leggi turns into the arguments of readnumber, and leggi's
 * false return is what moves percorri back. The prompts in domande pair a unit with one of the
 * range checks above them.
 */
#include "pagina.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "console.h"
#include "datilinea.h"

namespace pagina {

// Infinity would pass v > 0 alone, so isfinite must stay.
bool positivo(double v) { return std::isfinite(v) && v > 0; }
bool nonnegativo(double v) { return std::isfinite(v) && v >= 0; }
bool finito(double v) { return std::isfinite(v); }
bool lunghezza(double v) { return std::isfinite(v) && v > 0 && v <= 10; }

bool leggi(double& digitato, double& usato, const NumberPrompt& domanda, Turno t) {
  const Answer a = readnumber(digitato, domanda, t.pronto, t.indietro);
  if (a == Answer::kBack) return false;
  // Restoring digitato first makes the next assignment harmless: both end up holding the old
  // usato.
  if (a == Answer::kEnded) digitato = usato;
  usato = digitato;
  return true;
}

double f(double v) {
  if (std::isnan(v)) return std::fabs(v);
  char b[16];
  // Only a value below 1 in size can print as zero; its text is short.
  if (std::fabs(v) < 1 && std::snprintf(b, sizeof b, "%f", std::fabs(v)) > 0 && std::strcmp(b, "0.000000") == 0) {
    // -0.0000004 prints as 0.000000 and becomes 0.0; -0.0000006 rounds to 0.000001 and keeps its
    // sign.
    return 0.0;
  }
  return v;
}

bool percorri(const Passo* passi, int n, int da, int& risposte, DatiLinea& d, bool indietro) {
  bool avanti = true;
  for (int k = da; k < n;) {
    avanti = passi[k](d, Turno{k < risposte || d.proposti, k > 0 || indietro, avanti});
    if (avanti) {
      ++k;
      // The maximum keeps later answers ready after going back: with risposte 3, answering step 0
      // again leaves it 3, not 1.
      risposte = std::max(risposte, k);
    } else if (k == 0) {
      return false;
    } else {
      // k may drop below da, so earlier steps must be callable too.
      --k;
    }
  }
  return true;
}

namespace domande {

// The extern declarations in pagina.h give these constants external linkage; const alone would
// keep them local.
const NumberPrompt R{Unit::kOhmPerKm, nonnegativo,
                      "LA RESISTENZA R DEVE ESSERE UN NUMERO FINITO, NON NEGATIVO"};
const NumberPrompt C{Unit::kNanofaradPerKm, positivo,
                      "LA CAPACITA' C DEVE ESSERE UN NUMERO FINITO MAGGIORE DI 0"};
const NumberPrompt G{Unit::kMicrosiemensPerKm, nonnegativo,
                      "LA CONDUTTANZA G DEVE ESSERE UN NUMERO FINITO, NON NEGATIVO"};
const NumberPrompt L{Unit::kMillihenryPerKm, positivo,
                      "L'INDUTTANZA L DEVE ESSERE UN NUMERO FINITO MAGGIORE DI 0"};
const NumberPrompt F{Unit::kHertz, positivo, "LA FREQUENZA DEVE ESSERE UN NUMERO FINITO MAGGIORE DI 0"};
// Unqualified, lunghezza here would name the constant being defined, not the check.
const NumberPrompt lunghezza{Unit::kWavelengths, pagina::lunghezza, "LA LUNGHEZZA VA DA 0 (ESCLUSO) A 10 LAMBDA"};

// Rc also takes "aperto" (or inf, ∞): an open end.
const NumberPrompt Rc{Unit::kOhm, nonnegativo,
                      "LA RESISTENZA DI CARICO DEVE ESSERE UN NUMERO FINITO, NON NEGATIVO, O aperto", true};
const NumberPrompt Xc{Unit::kOhm, finito, "LA REATTANZA DEVE ESSERE UN NUMERO FINITO"};
const NumberPrompt Vc{Unit::kVolt, positivo, "LA TENSIONE DEVE ESSERE UN NUMERO FINITO MAGGIORE DI 0"};
const NumberPrompt Ic{Unit::kAmpere, positivo, "LA CORRENTE DEVE ESSERE UN NUMERO FINITO MAGGIORE DI 0"};

}  // namespace domande

// -0.0 == 0 holds, so fabs drops its sign too.
double e(double v) { return v == 0 || std::isnan(v) ? std::fabs(v) : v; }

std::uint8_t pausa() { return static_cast<std::uint8_t>(getch()); }

}  // namespace pagina

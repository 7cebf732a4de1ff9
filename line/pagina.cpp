#include "pagina.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "console.h"
#include "datilinea.h"

namespace pagina {

bool positivo(double v) { return std::isfinite(v) && v > 0; }
bool nonnegativo(double v) { return std::isfinite(v) && v >= 0; }
bool finito(double v) { return std::isfinite(v); }
bool lunghezza(double v) { return std::isfinite(v) && v > 0 && v <= 10; }

bool leggi(double& digitato, double& usato, const NumberPrompt& domanda, Turno t) {
  const Answer a = readnumber(digitato, domanda, t.pronto, t.indietro);
  if (a == Answer::kBack) return false;
  if (a == Answer::kEnded) digitato = usato;
  usato = digitato;
  return true;
}

double f(double v) {
  if (std::isnan(v)) return std::fabs(v);
  char b[16];
  // Only a value below 1 in size can print as zero; its text is short.
  if (std::fabs(v) < 1 && std::snprintf(b, sizeof b, "%f", std::fabs(v)) > 0 && std::strcmp(b, "0.000000") == 0) {
    return 0.0;
  }
  return v;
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

double e(double v) { return v == 0 || std::isnan(v) ? std::fabs(v) : v; }

Misura misura(double v, const char* unita) {
  if (!(std::fabs(v) < 1)) return {f(v), unita};  // 1 and above, NaN, infinities
  static const char* const kPrefissi[] = {"m", "µ", "n"};
  double scala = 1;
  for (const char* p : kPrefissi) {
    scala *= 1000;
    const double s = v * scala;
    if (std::fabs(s) >= 1 || p == kPrefissi[2]) {
      if (f(s) == 0) break;  // zero, or below what nano prints
      return {s, std::string(p) + unita};
    }
  }
  return {0.0, unita};
}

double dBm(double P) { return 10 * std::log10(P) + 30; }

std::uint8_t pausa() { return static_cast<std::uint8_t>(getch()); }

}  // namespace pagina

#include "etichette.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "colours.h"
#include "datilinea.h"
#include "geometria.h"
#include "graphics.h"

namespace {

constexpr int kSinistra = 64, kAlto = 70;   // the plot's corner on the screen
constexpr int kDestra = 576;                // its right edge
constexpr int kCarattere = 8;               // width of a character, px
constexpr int kRigheDistanze[2] = {318, 328};  // even and odd grid columns
constexpr int kRigaEstremi = 340;
constexpr int kCorrenteAnimazione = kAlto + 122;  // the current half's top line

// `v` with `cifre` significant digits.
std::string conprecisione(double v, int cifre) {
  char b[32];
  std::snprintf(b, sizeof b, "%.*g", cifre, v);
  return b;
}

// The most characters a value's label may have: the margins beside the
// plot are 63 and 62 pixels wide.
constexpr std::size_t kCaratteriValore = 7;

// `v` beyond the prefixes, in the exponent form that fits kCaratteriValore:
// one significant digit, since two would not fit beside a two-digit
// exponent and the unit ("3e15 V", "2e-13 A"), the space left out where the
// exponent has three digits and a sign ("1e-200V").
std::string esponenziale(double v, const char* unita) {
  char b[32];
  std::snprintf(b, sizeof b, "%.0e", v);  // "3e+15"
  const char* e = std::strchr(b, 'e');
  const std::string t = std::string(static_cast<const char*>(b), e) + "e" + std::to_string(std::atoi(e + 1));
  const std::string spaziato = t + " " + unita;
  return spaziato.size() <= kCaratteriValore ? spaziato : t + unita;
}

// A text whose last character ends at column `destra`, or that is centred
// on column `centro`, row `y`.
etichette::Scritta adestra(int destra, int y, std::string testo) {
  const int x = destra + 1 - kCarattere * int(testo.size());
  return {x, y, std::move(testo)};
}
etichette::Scritta centrata(int centro, int y, std::string testo) {
  const int x = centro - kCarattere * int(testo.size()) / 2;
  return {x, y, std::move(testo)};
}

// Under each of the 21 grid columns, k / 20 of the line from the generator,
// alternately on two rows so that six characters fit; then the two ends.
void distanze(std::vector<etichette::Scritta>& s, double num_onde) {
  const float passox = reale(gfx::kWidth * 0.8 / 20);
  for (int k = 0; k <= 20; ++k) {
    const int colonna = kSinistra + pixel(k * double(passox));
    s.push_back(centrata(colonna, kRigheDistanze[k % 2], etichette::lunghezzaonde(k * num_onde / 20)));
  }
  s.push_back({kSinistra, kRigaEstremi, "generatore"});
  s.push_back(centrata((kSinistra + kDestra) / 2, kRigaEstremi, "distanza dal generatore in lambda"));
  s.push_back(adestra(kDestra, kRigaEstremi, "carico"));
}

// A value's label, unless it has none (no finite value).
void aggiungi(std::vector<etichette::Scritta>& s, etichette::Scritta e) {
  if (!e.testo.empty()) s.push_back(std::move(e));
}

void scrivi(const std::vector<etichette::Scritta>& scritte, int colore) {
  setviewport(0, 0, gfx::kWidth - 1, gfx::kHeight - 1, 1);
  setcolor(colore);
  for (const etichette::Scritta& e : scritte) {
    moveto(e.x, e.y);
    outtext(e.testo.c_str());
  }
  geometria::finestra();
  setcolor(gfx::kYellow);  // as the frames leave it
}

}  // namespace

namespace etichette {

std::string valore(double v, const char* unita) {
  static const char* const kPrefissi[] = {"p", "n", "u", "m", "", "k", "M", "G", "T"};
  if (!std::isfinite(v) || v < 0) return "";
  if (v == 0) return std::string("0 ") + unita;
  int e = int(std::floor(std::log10(v) / 3)) * 3;
  std::string cifre = conprecisione(v / std::pow(10.0, e), 3);
  if (std::atof(cifre.c_str()) >= 1000) {  // 999.7 rounds up to the next prefix
    e += 3;
    cifre = conprecisione(v / std::pow(10.0, e), 3);
  }
  if (e < -12 || e > 12) return esponenziale(v, unita);
  return cifre + " " + kPrefissi[e / 3 + 4] + unita;
}

std::string lunghezzaonde(double n) {
  std::string t;
  for (int cifre = 3; cifre >= 1; --cifre) {
    t = conprecisione(n, cifre);
    if (t.size() <= 6) break;
  }
  return t;
}

std::vector<Scritta> animazione(double V, double I, double num_onde) {
  std::vector<Scritta> s;
  aggiungi(s, adestra(kSinistra - 2, kAlto - 4, valore(V, "V")));
  aggiungi(s, adestra(kSinistra - 2, kCorrenteAnimazione - 4, valore(I, "A")));
  distanze(s, num_onde);
  return s;
}

std::vector<Scritta> inviluppo(double S, double Ro, double num_onde) {
  std::vector<Scritta> s;
  // Beside the grid line the full scale lies on.
  const int riga = kAlto + pixel(geometria::altezza() * (1 - geometria::fondoinviluppo())) - 4;
  aggiungi(s, adestra(kSinistra - 2, riga, valore(S, "V")));
  aggiungi(s, {kDestra + 2, riga, valore(S / Ro, "A")});
  distanze(s, num_onde);
  return s;
}

Scritta statovalori() { return {kSinistra, 56, "valori sugli assi (A)"}; }

void nellafigura(disegno::Figura& f, const std::vector<Scritta>& scritte) {
  f << disegno::Finestra{0, 0, gfx::kWidth - 1, gfx::kHeight - 1};
  for (const Scritta& e : scritte) f << disegno::Testo{.at = {double(e.x), double(e.y)}, .testo = e.testo, .colore = kColore};
  const geometria::Riquadro r = geometria::riquadro();
  f << disegno::Finestra{r.sinistra, r.alto, r.destra, r.basso} << disegno::Colore{gfx::kYellow};
}

void Margini::mostra(const std::vector<Scritta>& scritte) {
  if (scritte == disegnate_) return;
  scrivi(disegnate_, gfx::kBlack);
  scrivi(scritte, kColore);
  disegnate_ = scritte;
}

}  // namespace etichette

#include "ritocchi.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "grandezze.h"
#include "numberscan.h"
#include "pagina.h"

namespace ritocchi {
namespace {

// The E24 series' mantissas, two digits each: 24 values a decade.
constexpr std::array<int, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                      33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr int kPassiLambda = 48;  // the length's step, 1/48 of a wavelength

// The mantissa m (10 to 91) times 10^(e - 1), as the same value typed reads:
// a product or a quotient by an exact power of ten, correctly rounded.
double serie(int m, int e) {
  const int p = e - 1;
  return p >= 0 ? m * std::pow(10.0, p) : m / std::pow(10.0, -p);
}

// The field typed for `v`.
double& campo(Ingressi& t, Valore v) {
  switch (v) {
    case Valore::R: return t.resistenzak;
    case Valore::C: return t.capacitak;
    case Valore::G: return t.conduttanzak;
    case Valore::L: return t.induttanzak;
    case Valore::F: return t.F;
    case Valore::lunghezza: return t.num_onde;
    case Valore::Rc: return t.Rc;
    case Valore::Xc: return t.Xc;
    default: break;  // the load's voltage, or its current on a short
  }
  return t.corto ? t.Ic : t.Vc;
}

// A magnitude's step through E24; from 0 up to 1, and down to 0 from 1 or
// less where the prompt takes 0.
double passomodulo(double x, int verso, bool zero) {
  if (x == 0) return verso > 0 ? 1 : 0;
  if (verso < 0 && zero && x <= 1) return 0;
  return e24(x, verso);
}

// The reactance: magnitudes through E24 and across 0 at 1 ohm, + toward
// the inductive side.
double passoreattanza(double x, int verso) {
  if (x == 0) return verso > 0 ? 1 : -1;
  const int segno = x > 0 ? 1 : -1;
  const double m = std::fabs(x);
  if (segno * verso < 0 && m <= 1) return 0;
  return segno * e24(m, segno * verso);
}

// The typed values of a load that becomes, or stops being, a short: the
// short is given by its current, the voltage kept aside for the way back.
void carico(Ingressi& t, double& vcprima) {
  const bool corto = cortocircuito(t.Rc, t.Xc);
  if (corto == t.corto) return;
  t.corto = corto;
  if (corto) {
    vcprima = t.Vc;
    t.Vc = 0;
  } else {
    t.Vc = vcprima;
  }
}

// The step of passo() from the value `x` of `v`.
double passoda(Valore v, double x, int verso) {
  switch (v) {
    case Valore::lunghezza: {
      // On the grid of 48ths where it lies on one, else to the next of them.
      const double n = x * kPassiLambda;
      const double r = std::round(n);
      const double k = std::fabs(n - r) < 1e-9 ? r + verso : (verso > 0 ? std::ceil(n) : std::floor(n));
      const double y = k / kPassiLambda;
      return pagina::lunghezza(y) ? y : x;
    }
    case Valore::Xc: return passoreattanza(x, verso);
    case Valore::R: case Valore::G: case Valore::Rc:
      return passomodulo(x, verso, true);
    default: {
      const double y = passomodulo(x, verso, false);
      return y > 0 ? y : x;
    }
  }
}

// A power of ten, exact as a typed value reads.
double decade(int e) { return serie(10, e); }

}  // namespace

double e24(double x, int verso) {
  const int e = static_cast<int>(std::floor(std::log10(x)));
  // The decade below and above too: log10 may round across a power of ten.
  double meglio = verso > 0 ? INFINITY : 0;
  for (int dec = e - 1; dec <= e + 1; ++dec) {
    for (int m : kE24) {
      const double s = serie(m, dec);
      if (verso > 0 && s > x * (1 + 1e-12) && s < meglio) meglio = s;
      if (verso < 0 && s < x * (1 - 1e-12) && s > meglio) meglio = s;
    }
  }
  return meglio;
}

const char* nome(const DatiLinea& d, Valore v) {
  static constexpr const char* kNomi[] = {"R", "C", "G", "L", "F", "l", "Rc", "Xc", "Vc"};
  if (v == Valore::Vc && d.digitati.corto) return "Ic";
  return kNomi[static_cast<int>(v)];
}

const char* unita(const DatiLinea& d, Valore v) {
  static constexpr const char* kUnita[] = {"ohm/km", "nF/km", "uS/km", "mH/km", "Hz", "lambda", "ohm", "ohm", "V"};
  if (v == Valore::Vc && d.digitati.corto) return "A";
  return kUnita[static_cast<int>(v)];
}

const char* descrizione(const DatiLinea& d, Valore v) {
  static constexpr const char* kDescrizioni[] = {
      "resistenza chilometrica", "capacità chilometrica", "conduttanza chilometrica",
      "induttanza chilometrica", "frequenza",            "lunghezza della linea",
      "resistenza del carico",   "reattanza del carico", "tensione sul carico"};
  if (v == Valore::Vc && d.digitati.corto) return "corrente nel carico";
  return kDescrizioni[static_cast<int>(v)];
}

double valore(const DatiLinea& d, Valore v) {
  Ingressi t = d.digitati;
  return campo(t, v);
}

const NumberPrompt& domanda(const DatiLinea& d, Valore v) {
  using namespace pagina;
  static const NumberPrompt* const kDomande[] = {&domande::R,         &domande::C,  &domande::G,
                                                 &domande::L,         &domande::F,  &domande::lunghezza,
                                                 &domande::Rc,        &domande::Xc, &domande::Vc};
  if (v == Valore::Vc && d.digitati.corto) return domande::Ic;
  return *kDomande[static_cast<int>(v)];
}

double passo(const DatiLinea& d, Valore v, int verso) { return passoda(v, valore(d, v), verso); }

std::vector<double> scala(const DatiLinea& d, Valore v, double ancora) {
  std::vector<double> s;
  double da = 0, a = 0;
  if (v == Valore::lunghezza) {
    da = 1.0 / kPassiLambda;
    a = 10;
  } else {
    const double m = std::fabs(ancora);
    int e = m > 0 ? static_cast<int>(std::floor(std::log10(m))) : 0;
    if (v == Valore::Xc) {
      e = std::max(e, 0);  // below 1 ohm the reactance steps to 0
      a = decade(e + 2);
      da = -a;
    } else {
      a = decade(e + 3);
      const bool zero = v == Valore::R || v == Valore::G || v == Valore::Rc;  // what their prompts allow
      da = zero && decade(e - 2) <= 1 ? 0 : decade(e - 2);
    }
  }
  // Every step is a value its prompt takes (passo).
  for (double x = da; x <= a * (1 + 1e-12);) {
    s.push_back(x);
    const double y = passoda(v, x, 1);
    if (!(y > x)) break;
    x = y;
  }
  const double x = valore(d, v);
  const std::size_t k = posizione(s, x);
  if (!s.empty() && x > s.front() && x < s.back() && s[k] != x) s.insert(s.begin() + static_cast<std::ptrdiff_t>(k) + 1, x);
  return s;
}

std::size_t posizione(const std::vector<double>& s, double x) {
  const auto dopo = std::upper_bound(s.begin(), s.end(), x);
  return dopo == s.begin() ? 0 : static_cast<std::size_t>(dopo - s.begin()) - 1;
}

bool cambia(DatiLinea& d, Valore v, double nuovo) {
  if (!domanda(d, v).accept(nuovo)) return false;
  Ingressi t = d.digitati;
  campo(t, v) = nuovo;
  double vcprima = d.digitati.corto ? d.vcaccantonata : d.digitati.Vc;
  carico(t, vcprima);
  if (t.corto && !(t.Ic > 0)) t.Ic = vcprima / std::abs(d.risultati.costanti.Zo);
  if (!t.corto && !(t.Vc > 0)) t.Vc = t.Ic * std::abs(d.risultati.costanti.Zo);
  if (t.corto) d.vcaccantonata = vcprima;
  d.digitati = t;
  d.usati = letti(t);
  d.risultati = risultati(d.usati, d.modello);
  return true;
}

std::string leggi(const DatiLinea& d, Valore v, const std::string& riga, double& nuovo) {
  const NumberPrompt& p = domanda(d, v);
  const console::Verdict verdetto = console::scan_answer(riga, p.unit, nuovo);
  if (verdetto == console::Verdict::kEmpty) return "VALORE NON VALIDO";
  if (verdetto == console::Verdict::kNumber && p.accept(nuovo)) return "";
  std::string perche = console::refusal(verdetto, p);
  return perche.substr(perche.find_first_not_of(' '));
}

#if __cpp_lib_to_chars >= 201611L
std::string testo(double x) {
  std::array<char, 32> b{};
  const auto [fine, errore] = std::to_chars(b.data(), b.data() + b.size(), x);
  if (errore != std::errc{}) return "?";
  return std::string(b.data(), fine);
}
#else
// A C++ library without floating-point to_chars (the browser build's): the
// fewest significant digits that read back as the same double, a whole
// number below 1e15 with all its digits.
std::string testo(double x) {
  std::array<char, 32> b{};
  if (std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 1e15) {
    std::snprintf(b.data(), b.size(), "%.0f", x);
    return b.data();
  }
  for (int cifre = 1; cifre <= 17; ++cifre) {
    std::snprintf(b.data(), b.size(), "%.*g", cifre, x);
    if (std::strtod(b.data(), nullptr) == x) break;
  }
  return b.data();
}
#endif

}  // namespace ritocchi

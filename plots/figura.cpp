// SVG is plain text: written here by hand, a few element kinds, numbers in
// the C locale's notation.
#include "figura.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "datilinea.h"
#include "grandezze.h"
#include "inviluppo.h"
#include "formato.h"
#include "svg.h"

namespace {

using svg::cifre;
using svg::coord;
using svg::scritta;
using svg::segmento;

// The line's length, m.
double lunghezzalinea(const Inviluppo& inv) {
  return lunghezza(inv.dati->usati, inv.dati->risultati.costanti);
}

// The shortest text that reads back as the same float: plain decimals for
// the usual sizes, an exponent for the very small and the very large.
bool fisso(float v) {
  const float a = std::fabs(v);
  return a == 0 || (a >= 1e-4f && a < 1e15f);
}

#if __cpp_lib_to_chars >= 201611L
std::string breve(float v) {
  char b[64];
  const auto formato = fisso(v) ? std::chars_format::fixed : std::chars_format::scientific;
  return std::string(b, std::to_chars(b, b + sizeof b, v, formato).ptr);
}

#else
// A C++ library without floating-point to_chars (the browser build's): the
// same texts from printf, which to_chars is defined by, the shortest digits
// found as the fewest that read back as the same float.
std::string breve(float v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : v < 0 ? "-inf" : "inf";
  char b[64];
  int cifre = 0;  // after the first
  while (cifre < 8) {
    std::snprintf(b, sizeof b, "%.*e", cifre, double(v));
    if (std::strtof(b, nullptr) == v) break;
    ++cifre;
  }
  std::snprintf(b, sizeof b, "%.*e", cifre, double(v));
  if (!fisso(v)) return b;
  const int esponente = std::atoi(std::strchr(b, 'e') + 1);
  // A whole float: every digit, as to_chars gives it (of the texts as short,
  // the one closest to the value), not the shortest digits padded by zeros.
  std::snprintf(b, sizeof b, "%.*f", std::max(cifre - esponente, 0), double(v));
  return b;
}
#endif

// Distance of a point from the generator, m, stored as the table gives it.
float dagen(const Inviluppo& inv, const PuntoInviluppo& p) {
  return reale(lunghezzalinea(inv) - double(p.distcarico));
}

}  // namespace

namespace {

// The four values of point `k` of `inv`, or four empty fields past its end.
std::string campi(const Inviluppo& inv, std::size_t k) {
  if (k >= inv.punti.size()) return ",,,";
  const PuntoInviluppo& p = inv.punti[k];
  return breve(dagen(inv, p)) + ',' + breve(p.distcarico) + ',' + breve(p.Vx) + ',' + breve(p.Ix);
}

// What the table's last column says of a row of a line beyond the
// calculation's range: "valori fuori scala" where a value is no finite number.
std::string nota(const Inviluppo& inv, std::size_t k) {
  if (k >= inv.punti.size()) return ",";
  const PuntoInviluppo& p = inv.punti[k];
  return std::isfinite(p.Vx) && std::isfinite(p.Ix) ? "," : ",valori fuori scala";
}

}  // namespace

std::string csvinviluppo(const Inviluppo& inv, const Inviluppo* precedente) {
  const bool fuori = fuoriscala(inv);
  std::string t = "distanza_dal_generatore_m,distanza_dal_carico_m,modulo_V_V,modulo_I_A";
  if (precedente) {
    t += ",precedente_distanza_dal_generatore_m,precedente_distanza_dal_carico_m,precedente_modulo_V_V,"
         "precedente_modulo_I_A";
  }
  if (fuori) t += ",nota";
  t += '\n';
  const std::size_t righe = std::max(inv.punti.size(), precedente ? precedente->punti.size() : 0);
  t.reserve(righe * (precedente ? 96 : 48));
  for (std::size_t k = 0; k < righe; ++k) {
    t += campi(inv, k);
    if (precedente) t += ',' + campi(*precedente, k);
    if (fuori) t += nota(inv, k);
    t += '\n';
  }
  return t;
}

namespace {

// The figure's page, in its own units (a viewBox of 1080 x 740 on 270 mm x
// 185 mm: A4 landscape with margins), and the plotting rectangle in it.
constexpr double kLarghezza = 1080, kAltezza = 740;
constexpr double kPiuPrecedente = 60;  // the page's extra height with the previous pass
constexpr double kSinistra = 120, kDestra = 960, kAlto = 80, kBasso = 460;

// A linear axis: the values v0..v1 over the units p0..p1.
struct Scala {
  double v0, v1, p0, p1;
  double at(double v) const { return p0 + (v - v0) * (p1 - p0) / (v1 - v0); }
};

// A round step (1, 2 or 5 times a power of ten) giving 4 to 9 ticks.
double passo(double span) {
  const double grezzo = span / 8;
  const double decade = std::pow(10.0, std::floor(std::log10(grezzo)));
  for (double m : {1.0, 2.0, 5.0}) {
    if (m * decade >= grezzo) return m * decade;
  }
  return 10 * decade;
}

bool utile(double a, double b) { return std::isfinite(a) && std::isfinite(b) && b > a && std::isfinite(b - a); }

// A modulus axis: from 0 to the first round tick at or above the largest
// finite value of both envelopes (1 when there is none).
Scala scalamodulo(const Inviluppo& inv, const Inviluppo* precedente, float PuntoInviluppo::*campo) {
  double massimo = 0;
  for (const Inviluppo* e : {&inv, precedente}) {
    if (!e) continue;
    for (const PuntoInviluppo& p : e->punti) {
      const double v = p.*campo;
      if (std::isfinite(v) && v > massimo) massimo = v;
    }
  }
  if (!utile(0, massimo)) return {0, 1, kBasso, kAlto};
  const double s = passo(massimo);
  return {0, std::ceil(massimo / s) * s, kBasso, kAlto};
}

// The distance axis, km: from the generator to the load, widened to every
// finite point (a last point may pass the load by a step) of both envelopes.
Scala scaladistanza(const Inviluppo& inv, const Inviluppo* precedente) {
  double a = 0, b = lunghezzalinea(inv) / 1000;
  if (!std::isfinite(b)) b = 0;
  for (const Inviluppo* e : {&inv, precedente}) {
    if (!e) continue;
    for (const PuntoInviluppo& p : e->punti) {
      const double x = dagen(*e, p) / 1000.0;
      if (!std::isfinite(x)) continue;
      a = std::fmin(a, x);
      b = std::fmax(b, x);
    }
  }
  if (!utile(a, b)) return {0, 1, kSinistra, kDestra};
  return {a, b, kSinistra, kDestra};
}

// The round values of an axis's ticks within its range.
std::vector<double> tacche(const Scala& s) {
  std::vector<double> v;
  const double p = passo(s.v1 - s.v0);
  for (double k = std::ceil(s.v0 / p); k * p <= s.v1 + p * 1e-9 && v.size() < 20; ++k) {
    v.push_back(k * p == 0 ? 0.0 : k * p);  // no -0
  }
  return v;
}

// The unit of a modulus axis: the SI prefix, a power of ten in steps of
// three, that keeps the tick labels of values up to `cima` short.
struct Unita {
  double fattore;
  std::string nome;
};

Unita unita(double cima, const char* simbolo) {
  static const char* const kPrefissi[] = {"p", "n", "µ", "m", "", "k", "M", "G", "T"};
  const double e = std::clamp(3 * std::floor(std::log10(cima) / 3), -12.0, 12.0);
  return {std::pow(10.0, e), kPrefissi[int(e) / 3 + 4] + std::string(simbolo)};
}

const std::string kGriglia = "stroke=\"#c8c8c8\" stroke-width=\"1\"";
const std::string kNero = "stroke=\"#000000\" stroke-width=\"1.5\"";

// The distance axis: ticks, their grid lines and labels, the axis title.
std::string assex(const Scala& x) {
  std::string t = "<g id=\"asse-distanza\" font-size=\"16\" text-anchor=\"middle\">\n";
  for (double v : tacche(x)) {
    const double p = x.at(v);
    t += "<g class=\"tacca-x\">" + segmento(p, kAlto, p, kBasso, kGriglia) + segmento(p, kBasso, p, kBasso + 6, kNero);
    t += scritta(p, kBasso + 24, "", cifre(v)) + "</g>\n";
  }
  t += scritta((kSinistra + kDestra) / 2, kBasso + 52, "font-size=\"18\"", "distanza dal generatore (km)");
  return t + "</g>\n";
}

// A modulus axis on the left (voltage, with the grid) or on the right; its
// title gets the unit.
std::string assey(const Scala& y, bool sinistra, const char* id, const char* classe, const char* modulo,
                  const char* simbolo) {
  const Unita u = unita(y.v1, simbolo);
  const double bordo = sinistra ? kSinistra : kDestra, verso = sinistra ? -1 : 1;
  std::string t = std::string("<g id=\"") + id + "\" font-size=\"16\" text-anchor=\"" +
                  (sinistra ? "end" : "start") + "\">\n";
  for (double v : tacche(y)) {
    const double p = y.at(v);
    t += std::string("<g class=\"") + classe + "\">";
    if (sinistra) t += segmento(kSinistra, p, kDestra, p, kGriglia);
    t += segmento(bordo, p, bordo + 6 * verso, p, kNero) + scritta(bordo + 10 * verso, p + 5, "", cifre(v / u.fattore)) + "</g>\n";
  }
  const double xt = bordo + 80 * verso;
  t += scritta(xt, (kAlto + kBasso) / 2,
               "font-size=\"18\" text-anchor=\"middle\" transform=\"rotate(-90 " + coord(xt) + " " +
                   coord((kAlto + kBasso) / 2) + ")\"",
               std::string(modulo) + " (" + u.nome + ")");
  return t + "</g>\n";
}

// The generator's and the load's ends, where they fall on the axis.
std::string estremi(const Inviluppo& inv, const Scala& x) {
  const double l = lunghezzalinea(inv) / 1000;
  std::string t = "<g id=\"estremi\" font-size=\"16\">\n";
  if (std::isfinite(l)) {
    const double g = x.at(0), c = x.at(l);
    const std::string spesso = "stroke=\"#000000\" stroke-width=\"3\"";
    t += segmento(g, kAlto, g, kBasso, spesso) + scritta(g, kAlto - 10, "text-anchor=\"start\"", "generatore");
    t += segmento(c, kAlto, c, kBasso, spesso) + scritta(c, kAlto - 10, "text-anchor=\"end\"", "carico");
  }
  return t + "</g>\n";
}

// One curve as polylines through its points; a value that is no modulus
// (not a finite number at least 0) breaks the line.
std::string curva(const Inviluppo& inv, const char* id, const std::string& stile, const Scala& x, const Scala& y,
                  float PuntoInviluppo::*campo) {
  std::string t = std::string("<g id=\"") + id + "\" fill=\"none\" " + stile + ">\n";
  std::string tratto;
  auto chiudi = [&] {
    if (!tratto.empty()) t += "<polyline points=\"" + tratto + "\"/>\n";
    tratto.clear();
  };
  for (const PuntoInviluppo& p : inv.punti) {
    const double px = x.at(dagen(inv, p) / 1000.0), py = y.at(p.*campo);
    if (!std::isfinite(px) || !std::isfinite(py) || !(p.*campo >= 0)) {
      chiudi();
      continue;
    }
    if (!tratto.empty()) tratto += ' ';
    tratto += coord(px) + ',' + coord(py);
  }
  chiudi();
  return t + "</g>\n";
}

const std::string kTensione = "stroke=\"#b00000\" stroke-width=\"2\"";
const std::string kCorrente = "stroke=\"#006400\" stroke-width=\"2\" stroke-dasharray=\"9 5\"";
// The previous pass's, grey and dashed, each in its own way.
const std::string kTensionePrecedente = "stroke=\"#808080\" stroke-width=\"2\" stroke-dasharray=\"3 3\"";
const std::string kCorrentePrecedente = "stroke=\"#808080\" stroke-width=\"2\" stroke-dasharray=\"9 3 3 3\"";

std::string legenda(bool precedente) {
  const double y = kBasso + 92;
  std::string t = "<g id=\"legenda\" font-size=\"17\">\n";
  t += segmento(240, y - 5, 300, y - 5, kTensione) + scritta(310, y, "", "|V|, tensione: asse a sinistra");
  t += segmento(600, y - 5, 660, y - 5, kCorrente) + scritta(670, y, "", "|I|, corrente: asse a destra");
  if (precedente) {
    t += segmento(240, y + 21, 300, y + 21, kTensionePrecedente) + scritta(310, y + 26, "", "|V| precedente");
    t += segmento(600, y + 21, 660, y + 21, kCorrentePrecedente) + scritta(670, y + 26, "", "|I| precedente");
  }
  return t + "</g>\n";
}

// The load end's standing-wave ratio, as the report gives it; an infinite
// one (total reflection) is written as such.
std::string rosalcarico(const Inviluppo& inv) {
  return formato::cifreoinfinito(ros(inv.dati->risultati.potenze.uscita));
}

std::string carico(const Inviluppo& inv) {
  const Ingressi& t = inv.dati->digitati;
  return formato::rettangolare({t.Rc, t.Xc}, cifre, " − j") + " Ω";
}

// The load as typed, |Γ| and the load end's ROS.
std::string datocarico(const Inviluppo& inv) {
  const Ingressi& d = inv.dati->digitati;
  const std::string dato = d.corto ? "cortocircuito,  Ic = " + cifre(d.Ic) + " A"
                                   : "Zc = " + carico(inv) + ",  Vc = " + cifre(d.Vc) + " V";
  return dato + ";  |Γ| = " + cifre(inv.dati->risultati.onde.R) + ",  ROS al carico = " + rosalcarico(inv);
}

// The previous pass's line: what usually changes from one pass to the next.
std::string didascaliaprecedente(const Inviluppo& prec, double y) {
  const Ingressi& d = prec.dati->digitati;
  return scritta(kLarghezza / 2, y, "",
                 "Precedente (grigio, tratteggiato): F = " + cifre(d.F) + " Hz,  " + cifre(d.num_onde) +
                     " λ;  " + datocarico(prec));
}

// Where the line is not low-loss at its frequency, what the report's notice
// says: the ratios, the exact Zo and beta, the frequency from which the
// model holds.
std::string limiti(const Inviluppo& inv, double y) {
  const std::optional<LimitiModello> m = limitimodello(inv.dati->usati);
  if (!m) return "";
  const double zi = m->Zo.imag();
  return scritta(kLarghezza / 2, y, "",
                 "Fuori dal modello a basse perdite: R/ωL = " + cifre(m->rl) + ",  G/ωC = " + cifre(m->gc) +
                     ";  il modello vale per F > " + cifre(m->Fmin) + " Hz") +
         scritta(kLarghezza / 2, y + 25, "",
                 "Zo esatta = " + cifre(m->Zo.real()) + (std::signbit(zi) ? " − j" : " + j") +
                     cifre(std::fabs(zi)) + " Ω,  β esatta = " + cifre(m->beta) + " rad/m");
}

std::string didascalia(const Inviluppo& inv, const Inviluppo* precedente) {
  const Ingressi& d = inv.dati->digitati;
  const double y = kBasso + 140 + (precedente ? 26 : 0);
  std::string t = "<g id=\"didascalia\" font-size=\"17\" text-anchor=\"middle\">\n";
  t += scritta(kLarghezza / 2, y, "",
               "Linea: R = " + cifre(d.resistenzak) + " Ω/km,  C = " + cifre(d.capacitak) +
                   " nF/km,  G = " + cifre(d.conduttanzak) + " µS/km,  L = " + cifre(d.induttanzak) +
                   " mH/km,  F = " + cifre(d.F) + " Hz");
  t += scritta(kLarghezza / 2, y + 30, "",
               "Lunghezza: " + cifre(d.num_onde) + " λ = " + cifre(lunghezzalinea(inv)) +
                   " m  (λ = " + cifre(inv.dati->risultati.costanti.lambda) + " m)");
  t += scritta(kLarghezza / 2, y + 60, "", "Carico: " + datocarico(inv));
  if (precedente) t += didascaliaprecedente(*precedente, y + 90);
  t += limiti(inv, y + (precedente ? 120 : 90));
  return t + "</g>\n";
}

// At the plot's top right, as the window writes it, where part of the line
// is beyond the calculation's range: its curves stop short of the generator.
std::string fuoriscalafigura(const Inviluppo& inv) {
  if (!fuoriscala(inv)) return "";
  return scritta(kDestra - 10, kAlto + 24, "id=\"fuori-scala\" font-size=\"18\" text-anchor=\"end\" fill=\"#aa0000\"",
                 "valori fuori scala: attenuazione totale oltre la portata del calcolo");
}

// The page, `altezza` units tall: a unit is a quarter of a millimetre.
std::string intestazione(double altezza) {
  return svg::apertura(kLarghezza, altezza, "Inviluppo delle onde stazionarie") +
         scritta(kLarghezza / 2, 40, "font-size=\"24\" text-anchor=\"middle\"",
                 "Inviluppo delle onde stazionarie lungo la linea");
}

}  // namespace

std::string svginviluppo(const Inviluppo& inv, const Inviluppo* precedente) {
  const Scala x = scaladistanza(inv, precedente);
  const Scala v = scalamodulo(inv, precedente, &PuntoInviluppo::Vx);
  const Scala i = scalamodulo(inv, precedente, &PuntoInviluppo::Ix);
  std::string t = intestazione(kAltezza + (precedente ? kPiuPrecedente : 0));
  t.reserve(inv.punti.size() * 30);
  t += assex(x) + assey(v, true, "asse-tensione", "tacca-v", "|V|", "V");
  t += assey(i, false, "asse-corrente", "tacca-i", "|I|", "A");
  t += "<rect id=\"cornice\" x=\"" + coord(kSinistra) + "\" y=\"" + coord(kAlto) + "\" width=\"" +
       coord(kDestra - kSinistra) + "\" height=\"" + coord(kBasso - kAlto) + "\" fill=\"none\" " + kNero + "/>\n";
  t += estremi(inv, x);
  if (precedente) {  // under the current curves
    t += curva(*precedente, "curva-tensione-precedente", kTensionePrecedente, x, v, &PuntoInviluppo::Vx);
    t += curva(*precedente, "curva-corrente-precedente", kCorrentePrecedente, x, i, &PuntoInviluppo::Ix);
  }
  t += curva(inv, "curva-tensione", kTensione, x, v, &PuntoInviluppo::Vx);
  t += curva(inv, "curva-corrente", kCorrente, x, i, &PuntoInviluppo::Ix);
  t += fuoriscalafigura(inv);
  return t + legenda(precedente != nullptr) + didascalia(inv, precedente) + "</svg>\n";
}

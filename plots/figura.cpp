// SVG is plain text: written here by hand, a few element kinds, numbers in
// the C locale's notation.
#include "figura.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "colours.h"
#include "confronto.h"
#include "cornici.h"
#include "datilinea.h"
#include "disegno.h"
#include "etichette.h"
#include "formato.h"
#include "geometria.h"
#include "grandezze.h"
#include "inviluppo.h"
#include "svg.h"

namespace {

using svg::cifre;

// The line's length, m.
double lunghezzalinea(const Inviluppo& inv) {
  return lunghezza(inv.dati->usati, inv.dati->risultati.costanti);
}

// The shortest text that reads back as the same double: plain decimals for
// the usual sizes, an exponent for the very small and the very large.
bool fisso(double v) {
  const double a = std::fabs(v);
  return a == 0 || (a >= 1e-4 && a < 1e15);
}

#if __cpp_lib_to_chars >= 201611L
std::string breve(double v) {
  char b[64];
  const auto formato = fisso(v) ? std::chars_format::fixed : std::chars_format::scientific;
  return std::string(b, std::to_chars(b, b + sizeof b, v, formato).ptr);
}

#else
// A C++ library without floating-point to_chars (the browser build's): the
// same texts from printf, which to_chars is defined by, the shortest digits
// found as the fewest that read back as the same double.
std::string breve(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : v < 0 ? "-inf" : "inf";
  char b[64];
  int cifre = 0;  // after the first
  while (cifre < 16) {
    std::snprintf(b, sizeof b, "%.*e", cifre, v);
    if (std::strtod(b, nullptr) == v) break;
    ++cifre;
  }
  std::snprintf(b, sizeof b, "%.*e", cifre, v);
  if (!fisso(v)) return b;
  const int esponente = std::atoi(std::strchr(b, 'e') + 1);
  // A whole number: every digit, as to_chars gives it (of the texts as short,
  // the one closest to the value), not the shortest digits padded by zeros.
  std::snprintf(b, sizeof b, "%.*f", std::max(cifre - esponente, 0), v);
  return b;
}
#endif

// Distance of a point from the generator, m, as the table gives it.
double dagen(const Inviluppo&, const PuntoInviluppo& p) { return p.dagen; }

}  // namespace

namespace {

// The four values of point `k` of `inv`, or four empty fields past its end.
std::string campi(const Inviluppo& inv, std::size_t k) {
  if (k >= inv.punti.size()) return ",,,";
  const PuntoInviluppo& p = inv.punti[k];
  return breve(dagen(inv, p)) + ',' + breve(p.distcarico) + ',' + breve(p.Vx) + ',' + breve(p.Ix);
}

// |V| and |I| of point `k` of the matched envelope, or two empty fields.
std::string campiadattati(const Inviluppo& inv, std::size_t k) {
  if (k >= inv.punti.size()) return ",";
  return breve(inv.punti[k].Vx) + ',' + breve(inv.punti[k].Ix);
}

// What the table's last column says of a row of a line beyond the
// calculation's range: "valori fuori scala" where a value is no finite
// number or beyond the pictures' range.
std::string nota(const Inviluppo& inv, std::size_t k) {
  if (k >= inv.punti.size()) return ",";
  const PuntoInviluppo& p = inv.punti[k];
  return oltreportata(p.Vx) || oltreportata(p.Ix) ? ",valori fuori scala" : ",";
}

// The model of a pass's points, by name.
const char* nomemodello(const Inviluppo& inv) {
  return inv.dati->modello == Modello::esatto ? "esatto" : "semplificato";
}

bool esatto(const Inviluppo* inv) { return inv && inv->dati->modello == Modello::esatto; }

}  // namespace

std::string csvinviluppo(const Inviluppo& inv, const Inviluppo* precedente, const Adattato* adattato) {
  const bool fuori = fuoriscala(inv);
  std::string t = "distanza_dal_generatore_m,distanza_dal_carico_m,modulo_V_V,modulo_I_A";
  if (precedente) {
    t += ",precedente_distanza_dal_generatore_m,precedente_distanza_dal_carico_m,precedente_modulo_V_V,"
         "precedente_modulo_I_A";
  }
  if (adattato) t += ",adattato_modulo_V_V,adattato_modulo_I_A";
  // Where the exact model computed a pass, the last columns name each pass's
  // model (the simplified model's file is as it always was).
  const bool modelli = esatto(&inv) || esatto(precedente);
  if (modelli) t += precedente ? ",modello,precedente_modello" : ",modello";
  if (fuori) t += ",nota";
  t += '\n';
  const std::size_t righe = std::max(inv.punti.size(), precedente ? precedente->punti.size() : 0);
  t.reserve(righe * (precedente ? 96 : 48));
  for (std::size_t k = 0; k < righe; ++k) {
    t += campi(inv, k);
    if (precedente) t += ',' + campi(*precedente, k);
    if (adattato) t += ',' + campiadattati(adattato->inviluppo, k);
    if (modelli) t += std::string(",") + nomemodello(inv) + (precedente ? std::string(",") + nomemodello(*precedente) : "");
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
Scala scalamodulo(const Inviluppo& inv, const Inviluppo* precedente, double PuntoInviluppo::*campo) {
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

// The distance axis's unit: mm, m or km, the one in which the longer line
// is at least 1 long and below 1000.
struct UnitaDistanza {
  double metri;  // of one unit
  const char* nome;
};
UnitaDistanza unitadistanza(const Inviluppo& inv, const Inviluppo* precedente) {
  double l = lunghezzalinea(inv);
  if (precedente) l = std::fmax(l, lunghezzalinea(*precedente));
  if (!(std::isfinite(l) && l > 0)) return {1000, "km"};
  if (l >= 1000) return {1000, "km"};
  if (l >= 1) return {1, "m"};
  return {0.001, "mm"};
}

// The distance axis, in `u`: from the generator to the load, widened to
// every finite point of both envelopes.
Scala scaladistanza(const Inviluppo& inv, const Inviluppo* precedente, UnitaDistanza u) {
  double a = 0, b = lunghezzalinea(inv) / u.metri;
  if (!std::isfinite(b)) b = 0;
  for (const Inviluppo* e : {&inv, precedente}) {
    if (!e) continue;
    for (const PuntoInviluppo& p : e->punti) {
      const double x = dagen(*e, p) / u.metri;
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

using disegno::Ancora;
using disegno::FineGruppo;
using disegno::Gruppo;
using disegno::Linea;
using disegno::Testo;
using disegno::Tratto;

const Tratto kGriglia{.rgb = "#c8c8c8", .spessore = 1};
const Tratto kNero{.rgb = "#000000", .spessore = 1.5};

Linea linea(disegno::Punto a, disegno::Punto b, const Tratto& t) { return {.a = a, .b = b, .tratto = t}; }

// A text of the figure at (x, y), in the group's font.
Testo testo(double x, double y, std::string t, int dimensione = 0, Ancora ancora = Ancora::eredita) {
  return {.at = {x, y}, .testo = std::move(t), .ancora = ancora, .dimensione = dimensione};
}

// The distance axis: ticks, their grid lines and labels, the axis title.
void assex(disegno::Figura& f, const Scala& x, UnitaDistanza u) {
  f << Gruppo{.id = "asse-distanza", .dimensione = 16, .ancora = Ancora::centro};
  for (double v : tacche(x)) {
    const double p = x.at(v);
    f << Gruppo{.classe = "tacca-x", .inlinea = true};
    f << linea({p, kAlto}, {p, kBasso}, kGriglia) << linea({p, kBasso}, {p, kBasso + 6}, kNero);
    f << testo(p, kBasso + 24, cifre(v)) << FineGruppo{};
  }
  f << testo((kSinistra + kDestra) / 2, kBasso + 52, std::string("distanza dal generatore (") + u.nome + ")", 18) << FineGruppo{};
}

// A modulus axis on the left (voltage, with the grid) or on the right; its
// title gets the unit.
void assey(disegno::Figura& f, const Scala& y, bool sinistra, const char* id, const char* classe, const char* modulo,
           const char* simbolo) {
  const Unita u = unita(y.v1, simbolo);
  const double bordo = sinistra ? kSinistra : kDestra, verso = sinistra ? -1 : 1;
  f << Gruppo{.id = id, .dimensione = 16, .ancora = sinistra ? Ancora::fine : Ancora::inizio};
  for (double v : tacche(y)) {
    const double p = y.at(v);
    f << Gruppo{.classe = classe, .inlinea = true};
    if (sinistra) f << linea({kSinistra, p}, {kDestra, p}, kGriglia);
    f << linea({bordo, p}, {bordo + 6 * verso, p}, kNero) << testo(bordo + 10 * verso, p + 5, cifre(v / u.fattore));
    f << FineGruppo{};
  }
  Testo titolo = testo(bordo + 80 * verso, (kAlto + kBasso) / 2, std::string(modulo) + " (" + u.nome + ")", 18,
                       Ancora::centro);
  titolo.ruotato = true;
  f << titolo << FineGruppo{};
}

// The generator's and the load's ends, where they fall on the axis.
void estremi(disegno::Figura& f, const Inviluppo& inv, const Scala& x, UnitaDistanza u) {
  const double l = lunghezzalinea(inv) / u.metri;
  f << Gruppo{.id = "estremi", .dimensione = 16};
  if (std::isfinite(l)) {
    const double g = x.at(0), c = x.at(l);
    const Tratto spesso{.rgb = "#000000", .spessore = 3};
    f << linea({g, kAlto}, {g, kBasso}, spesso) << testo(g, kAlto - 10, "generatore", 0, Ancora::inizio);
    f << linea({c, kAlto}, {c, kBasso}, spesso) << testo(c, kAlto - 10, "carico", 0, Ancora::fine);
  }
  f << FineGruppo{};
}

// One curve as polylines through its points; a value that is no modulus
// (not a finite number at least 0) breaks the line.
void curva(disegno::Figura& f, const Inviluppo& inv, const char* id, const Tratto& stile, const Scala& x,
           UnitaDistanza u, const Scala& y, double PuntoInviluppo::*campo) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  disegno::Polilinea linea;
  linea.punti.reserve(inv.punti.size());
  for (const PuntoInviluppo& p : inv.punti) {
    const double px = x.at(dagen(inv, p) / u.metri), py = y.at(p.*campo);
    const bool modulo = p.*campo >= 0;
    linea.punti.push_back(modulo ? disegno::Punto{px, py} : disegno::Punto{kNaN, kNaN});
  }
  f << Gruppo{.id = id, .riempimento = "none", .tratto = stile} << std::move(linea) << FineGruppo{};
}

const Tratto kTensione{.rgb = "#b00000", .spessore = 2};
const Tratto kCorrente{.rgb = "#006400", .spessore = 2, .trattini = "9 5"};
// The previous pass's, grey and dashed, each in its own way.
const Tratto kTensionePrecedente{.rgb = "#808080", .spessore = 2, .trattini = "3 3"};
const Tratto kCorrentePrecedente{.rgb = "#808080", .spessore = 2, .trattini = "9 3 3 3"};
// The matched line's, blue, over the others.
const Tratto kTensioneAdattata{.rgb = "#1f4fd0", .spessore = 2};
const Tratto kCorrenteAdattata{.rgb = "#1f4fd0", .spessore = 2, .trattini = "2 3"};
constexpr double kPiuAdattato = 60;  // the page's extra height with the match

// The match's name, in the captions.
std::string nomeadattato(const Adattato& a, bool ascii) {
  switch (a.soluzione) {
    case adattamento::Soluzione::stub1: return "stub 1";
    case adattamento::Soluzione::stub2: return "stub 2";
    case adattamento::Soluzione::massimo: return ascii ? "lambda/4 al massimo" : "λ/4 al massimo";
    case adattamento::Soluzione::minimo: return ascii ? "lambda/4 al minimo" : "λ/4 al minimo";
  }
  return "";
}

void legenda(disegno::Figura& f, bool precedente, const Adattato* adattato) {
  const double y = kBasso + 92;
  f << Gruppo{.id = "legenda", .dimensione = 17};
  f << linea({240, y - 5}, {300, y - 5}, kTensione) << testo(310, y, "|V|, tensione: asse a sinistra");
  f << linea({600, y - 5}, {660, y - 5}, kCorrente) << testo(670, y, "|I|, corrente: asse a destra");
  if (precedente) {
    f << linea({240, y + 21}, {300, y + 21}, kTensionePrecedente) << testo(310, y + 26, "|V| precedente");
    f << linea({600, y + 21}, {660, y + 21}, kCorrentePrecedente) << testo(670, y + 26, "|I| precedente");
  }
  if (adattato) {
    const double ya = y + (precedente ? 52 : 26);
    f << linea({240, ya - 5}, {300, ya - 5}, kTensioneAdattata) << testo(310, ya, "|V| adattato");
    f << linea({600, ya - 5}, {660, ya - 5}, kCorrenteAdattata) << testo(670, ya, "|I| adattato");
  }
  f << FineGruppo{};
}

// The match's place on the distance axis, and the matched curves.
void curveadattate(disegno::Figura& f, const Adattato& a, const Scala& x, UnitaDistanza u, const Scala& v,
                   const Scala& i) {
  const double p = x.at((lunghezzalinea(a.inviluppo) - a.d) / u.metri);
  f << Gruppo{.id = "adattamento", .dimensione = 16};
  f << linea({p, kAlto}, {p, kBasso}, {.rgb = "#1f4fd0", .spessore = 1.5, .trattini = "6 4"});
  f << testo(p, kBasso - 8, nomeadattato(a, false), 0, Ancora::centro) << FineGruppo{};
  curva(f, a.inviluppo, "curva-tensione-adattata", kTensioneAdattata, x, u, v, &PuntoInviluppo::Vx);
  curva(f, a.inviluppo, "curva-corrente-adattata", kCorrenteAdattata, x, u, i, &PuntoInviluppo::Ix);
}

// The load end's standing-wave ratio, as the report gives it; an infinite
// one (total reflection) is written as such.
std::string rosalcarico(const Inviluppo& inv) {
  const Estremi& e = inv.dati->risultati.potenze.uscita;
  if (esatto(&inv) && !rosdefinito(e)) return "non definito";
  return formato::cifreoinfinito(ros(e));
}

std::string carico(const Inviluppo& inv) {
  const Ingressi& t = inv.dati->digitati;
  return formato::rettangolare({t.Rc, t.Xc}, cifre, " − j") + " Ω";
}

// The load as typed, |Γ| and the load end's ROS.
std::string datocarico(const Inviluppo& inv) {
  const Ingressi& d = inv.dati->digitati;
  const std::string zc = inv.dati->usati.aperto ? "circuito aperto" : "Zc = " + carico(inv);
  const std::string dato = d.corto ? "cortocircuito,  Ic = " + cifre(d.Ic) + " A"
                                   : zc + ",  Vc = " + cifre(d.Vc) + " V";
  return dato + ";  |Γ| = " + formato::comeresoconto(inv.dati->risultati.onde.R) + ",  ROS al carico = " +
         rosalcarico(inv);
}

// The previous pass's line: what usually changes from one pass to the next.
std::string didascaliaprecedente(const Inviluppo& prec) {
  const Ingressi& d = prec.dati->digitati;
  return "Precedente (grigio, tratteggiato): F = " + formato::frequenza(d.F) + ",  " + cifre(d.num_onde) +
         " λ = " + formato::lunghezza(lunghezzalinea(prec)) + ";  " + datocarico(prec);
}

// Where the line is not low-loss at its frequency, what the report's notice
// says: the ratios, the exact Zo and beta, the frequency from which the
// model holds.
void limiti(disegno::Figura& f, const Inviluppo& inv, double y) {
  if (inv.dati->modello == Modello::esatto) {
    const std::complex<double> Zo = inv.dati->risultati.costanti.Zo;
    const Costanti& k = inv.dati->risultati.costanti;
    f << testo(kLarghezza / 2, y,
               "Modello esatto: Zo = " + formato::rettangolare(Zo, formato::comeresoconto, " − j") + " Ω,  α = " + cifre(k.alfa) + " /m,  β = " + cifre(k.beta) +
                   " rad/m");
    return;
  }
  const std::optional<LimitiModello> m = limitimodello(inv.dati->usati);
  if (!m) return;
  f << testo(kLarghezza / 2, y,
             "Fuori dal modello a basse perdite: R/ωL = " + cifre(m->rl) + ",  G/ωC = " + cifre(m->gc) +
                 ";  il modello vale per F > " + formato::frequenza(m->Fmin));
  f << testo(kLarghezza / 2, y + 25,
             "Zo esatta = " + formato::rettangolare(m->Zo, formato::comeresoconto, " − j") + " Ω,  β esatta = " + cifre(m->beta) + " rad/m");
}

// The caption's lines from row `y`, centred on the page.
void didascalia(disegno::Figura& f, const Inviluppo& inv, const Inviluppo* precedente, const Adattato* adattato,
                double y) {
  const Ingressi& d = inv.dati->digitati;
  const double x = kLarghezza / 2;
  f << Gruppo{.id = "didascalia", .dimensione = 17, .ancora = Ancora::centro};
  f << testo(x, y,
             "Linea: R = " + cifre(d.resistenzak) + " Ω/km,  C = " + cifre(d.capacitak) + " nF/km,  G = " +
                 cifre(d.conduttanzak) + " µS/km,  L = " + cifre(d.induttanzak) + " mH/km,  F = " +
                 formato::frequenza(d.F));
  f << testo(x, y + 30,
             "Lunghezza: " + cifre(d.num_onde) + " λ = " + formato::lunghezza(lunghezzalinea(inv)) + "  (λ = " +
                 formato::lunghezza(inv.dati->risultati.costanti.lambda) + ")");
  f << testo(x, y + 60, "Carico: " + datocarico(inv));
  double riga = y + 90;
  if (precedente) {
    f << testo(x, riga, didascaliaprecedente(*precedente));
    riga += 30;
  }
  if (adattato) {
    f << testo(x, riga,
               "Adattato (blu): " + nomeadattato(*adattato, false) + " a d = " + cifre(adattato->d) +
                   " m dal carico;  ROS verso il generatore = " + cifre(adattato->ros));
    riga += 30;
  }
  limiti(f, inv, riga);
  f << FineGruppo{};
}

// At the plot's top right, as the window writes it, where part of the line
// is beyond the calculation's range: its curves stop short of the generator.
void fuoriscalafigura(disegno::Figura& f, const Inviluppo& inv) {
  if (!fuoriscala(inv)) return;
  f << Gruppo{.id = "fuori-scala", .riempimento = "#aa0000", .inlinea = true};
  f << testo(kDestra - 10, kAlto + 24, "valori fuori scala: attenuazione totale oltre la portata del calcolo", 18,
             Ancora::fine);
  f << FineGruppo{};
}

// The page, A4 landscape; a unit is a quarter of a millimetre.
disegno::Figura foglio(const Inviluppo& inv, const Inviluppo* precedente, const Adattato* adattato) {
  disegno::Figura f;
  f.larghezza = kLarghezza;
  f.altezza = kAltezza + (precedente ? kPiuPrecedente : 0) + (adattato ? kPiuAdattato : 0);
  f.titolo = "Inviluppo delle onde stazionarie";
  f << testo(kLarghezza / 2, 40, "Inviluppo delle onde stazionarie lungo la linea", 24, Ancora::centro);
  const UnitaDistanza u = unitadistanza(inv, precedente);
  const Scala x = scaladistanza(inv, precedente, u);
  const Scala v = scalamodulo(inv, precedente, &PuntoInviluppo::Vx);
  const Scala i = scalamodulo(inv, precedente, &PuntoInviluppo::Ix);
  assex(f, x, u);
  assey(f, v, true, "asse-tensione", "tacca-v", "|V|", "V");
  assey(f, i, false, "asse-corrente", "tacca-i", "|I|", "A");
  f << disegno::Rettangolo{"cornice", kSinistra, kAlto, kDestra - kSinistra, kBasso - kAlto, kNero};
  estremi(f, inv, x, u);
  if (precedente) {  // under the current curves
    curva(f, *precedente, "curva-tensione-precedente", kTensionePrecedente, x, u, v, &PuntoInviluppo::Vx);
    curva(f, *precedente, "curva-corrente-precedente", kCorrentePrecedente, x, u, i, &PuntoInviluppo::Ix);
  }
  curva(f, inv, "curva-tensione", kTensione, x, u, v, &PuntoInviluppo::Vx);
  curva(f, inv, "curva-corrente", kCorrente, x, u, i, &PuntoInviluppo::Ix);
  if (adattato) curveadattate(f, *adattato, x, u, v, i);
  fuoriscalafigura(f, inv);
  legenda(f, precedente != nullptr, adattato);
  didascalia(f, inv, precedente, adattato, kBasso + 140 + (precedente ? 26 : 0) + (adattato ? 26 : 0));
  return f;
}

// The screen's: the plot's rectangle, 512 columns from the generator to the
// load, rows up from zero at row 244 to the full scale at row 24 (the
// grid's second line).
constexpr int kRosso = gfx::kLightRed;    // voltage
constexpr int kVerde = gfx::kLightGreen;  // current times |Zo|

// Full scale: the load end's maximum carried back to the generator.
double fondoscala(const DatiLinea& d) {
  const Risultati& r = d.risultati;
  return r.potenze.uscita.Vmax * std::exp(double(r.costanti.alfa) * lunghezza(d.usati, r.costanti));
}

double scalaschermo(const Inviluppo& inv, const Inviluppo* precedente) {
  const double S = fondoscala(*inv.dati);
  return precedente ? confronto::scalacomune(S, fondoscala(*precedente->dati)) : S;
}

// The row of a modulus, given H times it, on the full scale S.
std::int16_t riga(double Hvalore, double S) {
  return static_cast<std::int16_t>(pixel(geometria::altezza()) - pixel(geometria::fondoinviluppo() * Hvalore / S));
}

// The points [da, a) of `inv` on the full scale S, the voltage in `cv`, the
// current times |Zo| in `ci`, in the column of its distance from the generator.
void punti(disegno::Pixels& px, const Inviluppo& inv, std::size_t da, std::size_t a, double S, int cv, int ci) {
  const double H = geometria::altezza(), l = lunghezzalinea(inv), Zo = std::abs(inv.dati->risultati.costanti.Zo);
  for (std::size_t k = da; k < a && k < inv.punti.size(); ++k) {
    const PuntoInviluppo& p = inv.punti[k];
    const std::int16_t x = pixel(gfx::kWidth * 0.8 * (l - p.distcarico) / l);
    px.pixel.push_back({x, riga(H * p.Vx, S), std::uint8_t(cv)});
    px.pixel.push_back({x, riga(H * p.Ix * Zo, S), std::uint8_t(ci)});
  }
}

// The matched envelope over the plain one: its place a white line, its
// caption under the key prompt.
void adattatoschermo(disegno::Figura& f, const Inviluppo& inv, const Inviluppo* precedente, const Adattato& a) {
  const double l = lunghezzalinea(inv);
  const double x = std::floor(gfx::kWidth * 0.8 * (l - a.d) / l);
  f << disegno::Linea{.a = {x, 0}, .b = {x, geometria::altezza()}, .tratto = {.colore = gfx::kWhite}};
  char ros[32];
  std::snprintf(ros, sizeof ros, "%.4g", a.ros);
  f << Testo{.at = {0, 62}, .testo = "  adattato (" + nomeadattato(a, true) + "): bianco e blu, ROS " + ros,
             .colore = gfx::kWhite};
  disegno::Pixels px;
  punti(px, a.inviluppo, 0, a.inviluppo.punti.size(), scalaschermo(inv, precedente), gfx::kWhite, gfx::kLightBlue);
  f << std::move(px);
}

disegno::Figura schermo(const Inviluppo& inv, const Inviluppo* precedente, bool valori, const Adattato* adattato) {
  disegno::Figura f;
  const double S = scalaschermo(inv, precedente);
  if (fuoriscala(inv)) f << testofuoriscala();
  if (precedente) {
    // Above the plot, where no curve reaches, across the screen.
    const geometria::Riquadro r = geometria::riquadro();
    f << disegno::Finestra{0, 0, gfx::kWidth - 1, gfx::kHeight - 1};
    double y = 8;
    for (const std::string& riga : confronto::didascalie(*inv.dati, *precedente->dati)) {
      f << Testo{.at = {0, y}, .testo = riga, .colore = gfx::kYellow};
      y += 12;
    }
    f << disegno::Finestra{r.sinistra, r.alto, r.destra, r.basso} << disegno::Colore{gfx::kYellow};
    disegno::Pixels grigi;
    punti(grigi, *precedente, 0, precedente->punti.size(), S, confronto::kGrigio, confronto::kGrigio);
    f << std::move(grigi);
  }
  // Beyond the range, the distances alone.
  if (valori) {
    std::vector<etichette::Scritta> s = etichette::inviluppo(valoremostrato(S), std::abs(inv.dati->risultati.costanti.Zo),
                                                             inv.dati->usati.num_onde);
    s.push_back(etichette::statovalori());
    etichette::nellafigura(f, s);
  }
  f << pixelinviluppo(inv, precedente, 0, inv.punti.size());
  if (adattato) adattatoschermo(f, inv, precedente, *adattato);
  return f;
}

}  // namespace

disegno::Pixels pixelinviluppo(const Inviluppo& inv, const Inviluppo* precedente, std::size_t da, std::size_t a) {
  disegno::Pixels px;
  px.pixel.reserve(2 * (std::min(a, inv.punti.size()) - std::min(da, a)));
  punti(px, inv, da, a, scalaschermo(inv, precedente), kRosso, kVerde);
  return px;
}

disegno::Figura figurainviluppo(const Inviluppo& inv, const Inviluppo* precedente, disegno::Mezzo mezzo,
                                bool valori, const Adattato* adattato) {
  return mezzo == disegno::Mezzo::schermo ? schermo(inv, precedente, valori, adattato)
                                          : foglio(inv, precedente, adattato);
}

std::string svginviluppo(const Inviluppo& inv, const Inviluppo* precedente, const Adattato* adattato) {
  return disegno::svg(figurainviluppo(inv, precedente, disegno::Mezzo::figura, false, adattato));
}

std::string testonumero(double v) { return breve(v); }

void didascalialinea(disegno::Figura& f, const DatiLinea& d, double y) {
  const Inviluppo inv{&d, {}};
  didascalia(f, inv, nullptr, nullptr, y);
}

// The band's picture, one description for the screen and the SVG figure:
// three plots one over the other on a common frequency axis.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "colours.h"
#include "disegno.h"
#include "etichette.h"
#include "figura.h"
#include "formato.h"
#include "frequenza.h"
#include "grandezze.h"
#include "svg.h"

namespace frequenza {
namespace {

using disegno::Ancora;
using disegno::FineGruppo;
using disegno::Gruppo;
using disegno::Mezzo;
using disegno::Punto;
using disegno::Testo;
using disegno::Tratto;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One plot's rectangle on the page, and the values at its bottom and top.
struct Quadro {
  double sinistra, alto, destra, basso;
};
struct Asse {
  double v0, v1;
  // The row of `v`, held to the rectangle (a pole of Zi runs along its top).
  double riga(const Quadro& q, double v) const {
    if (std::isnan(v)) return kNaN;
    const double y = q.basso - (v - v0) * (q.basso - q.alto) / (v1 - v0);
    return std::clamp(y, q.alto, q.basso);
  }
};

// Where things go, on the 640x350 screen or the 1080-unit-wide page.
struct Pagina {
  Quadro quadri[3];
  double titoli;       // rows above each rectangle for its title
  double righefreq;    // the frequency labels' row under the last
  int dimensione;      // the figure's font
};
constexpr Pagina kSchermo{{{64, 34, 575, 102}, {64, 122, 575, 190}, {64, 210, 575, 278}}, 12, 282, 0};
constexpr Pagina kFoglio{{{130, 80, 930, 200}, {130, 250, 930, 370}, {130, 420, 930, 540}}, 14, 556, 16};

// The screen's palette and the figure's strokes, each quantity its own.
constexpr Tratto kPrima{.colore = gfx::kLightRed, .rgb = "#b00000", .spessore = 2};
constexpr Tratto kSeconda{.colore = gfx::kLightGreen, .rgb = "#006400", .spessore = 2, .trattini = "9 5"};
constexpr Tratto kCornice{.colore = gfx::kYellow, .rgb = "#000000", .spessore = 1.5};
constexpr Tratto kGriglia{.colore = gfx::kBlue, .rgb = "#c8c8c8", .spessore = 1};
constexpr Tratto kMarcaF{.colore = gfx::kWhite, .rgb = "#000000", .spessore = 1.5, .trattini = "6 4"};
constexpr int kTesto = gfx::kYellow;
constexpr int kValori = etichette::kColore;

// The first round value, 1, 2 or 5 times a power of ten, at or above `v`
// (1 for a value that is no positive finite number).
double tondo(double v) {
  if (!(v > 0) || !std::isfinite(v)) return 1;
  const double decade = std::pow(10.0, std::floor(std::log10(v)));
  for (double m : {1.0, 2.0, 5.0}) {
    if (m * decade >= v * (1 - 1e-12)) return m * decade;
  }
  return 10 * decade;
}

// The largest finite value of `campo` over the band, no more than `tetto`.
double massimo(const Risposta& r, double (*campo)(const Campione&), double tetto) {
  double m = 0;
  for (const Campione& c : r.punti) {
    const double v = std::fabs(campo(c));
    if (std::isfinite(v)) m = std::max(m, std::min(v, tetto));
  }
  return m;
}

// The column of frequency `f`.
double colonna(const Risposta& r, const Quadro& q, double f) {
  const double t = r.logaritmica ? (std::log10(f / r.dati->usati.F) + 2) / 4 : (f - r.fmin) / (r.fmax - r.fmin);
  return q.sinistra + t * (q.destra - q.sinistra);
}

// The frequencies labelled: 0, F ... 4F, or F/100 ... 100 F by decades.
std::vector<double> tacche(const Risposta& r) {
  const double F = r.dati->usati.F;
  if (r.logaritmica) return {F / 100, F / 10, F, F * 10, F * 100};
  return {0, F, 2 * F, 3 * F, 4 * F};
}

Testo testo(double x, double y, std::string t, int colore = kTesto, Ancora a = Ancora::eredita) {
  return {.at = {x, y}, .testo = std::move(t), .colore = colore, .ancora = a};
}

disegno::Linea linea(Punto a, Punto b, const Tratto& t) { return {.a = a, .b = b, .tratto = t}; }

// A curve of the band on one plot, in page units: a value that is no number
// breaks it.
disegno::Polilinea curva(const Risposta& r, const Quadro& q, const Asse& a,
                         double (*campo)(const Campione&), const Tratto& t) {
  disegno::Polilinea p{.tratto = t};
  p.punti.reserve(r.punti.size());
  for (const Campione& c : r.punti) {
    const double y = a.riga(q, campo(c));
    p.punti.push_back(std::isnan(y) ? Punto{kNaN, kNaN} : Punto{colonna(r, q, c.F), y});
  }
  return p;
}

// One plot: what it shows and on which axes.
struct Serie {
  double (*campo)(const Campione&);
  const Tratto* tratto;
  bool destra;  // on the right axis
};
struct Grafico {
  std::string titolo;                      // above it
  Asse sinistro;                           // its left axis
  std::optional<Asse> destro;              // a second quantity's, on the right
  std::string unitasinistra, unitadestra;  // as the axes' values carry them
  std::vector<Serie> serie;
};

// A value of an axis as A writes it ("200 ohm", "-90 gradi"), signed.
std::string valoreasse(double v, const std::string& unita, Mezzo m) {
  const bool schermo = m == Mezzo::schermo;
  const std::string u = unita == "ohm" ? (schermo ? "ohm" : "Ω") : unita == "gradi" ? (schermo ? "gr" : "°") : unita;
  std::string t = v < 0 ? "-" + etichette::valore(-v, u.c_str()) : etichette::valore(v, u.c_str());
  if (!t.empty() && t.back() == ' ') t.pop_back();  // a pure number
  return t;
}

// The rectangle, its grid at the labelled frequencies and at a symmetric
// axis's zero, the axes' end values, the title; the curves; F's mark.
void grafico(disegno::Figura& f, const Risposta& r, const Quadro& q, const Grafico& g, Mezzo m, const Pagina& p) {
  const bool schermo = m == Mezzo::schermo;
  f << Gruppo{.id = "grafico", .dimensione = p.dimensione};
  for (double t : tacche(r)) {
    const double x = colonna(r, q, t);
    f << linea({x, q.alto}, {x, q.basso}, kGriglia);
  }
  for (const Asse* a : {&g.sinistro, g.destro ? &*g.destro : nullptr}) {
    if (a && a->v0 < 0 && a->v1 > 0) f << linea({q.sinistra, a->riga(q, 0)}, {q.destra, a->riga(q, 0)}, kGriglia);
  }
  f << disegno::Rettangolo{"cornice", q.sinistra, q.alto, q.destra - q.sinistra, q.basso - q.alto, kCornice};
  if (schermo) {
    f << linea({q.sinistra, q.alto}, {q.destra, q.alto}, kCornice) << linea({q.destra, q.alto}, {q.destra, q.basso}, kCornice)
      << linea({q.destra, q.basso}, {q.sinistra, q.basso}, kCornice) << linea({q.sinistra, q.basso}, {q.sinistra, q.alto}, kCornice);
  }
  const double su = schermo ? 0 : 6, giu = schermo ? -8 : 0;
  const double sx = schermo ? q.sinistra - 1 : q.sinistra - 8, dx = schermo ? q.destra + 3 : q.destra + 8;
  auto adestra = [&](double y, const std::string& t) {
    const double x = schermo ? sx + 1 - 8.0 * double(t.size()) : sx;
    f << Testo{.at = {x, y}, .testo = t, .colore = kValori, .ancora = Ancora::fine};
  };
  adestra(q.alto + su, valoreasse(g.sinistro.v1, g.unitasinistra, m));
  adestra(q.basso + giu, valoreasse(g.sinistro.v0, g.unitasinistra, m));
  if (g.destro) {
    f << Testo{.at = {dx, q.alto + su}, .testo = valoreasse(g.destro->v1, g.unitadestra, m), .colore = kValori,
               .ancora = Ancora::inizio};
    f << Testo{.at = {dx, q.basso + giu}, .testo = valoreasse(g.destro->v0, g.unitadestra, m), .colore = kValori,
               .ancora = Ancora::inizio};
  }
  f << testo(q.sinistra, q.alto - p.titoli, g.titolo, kTesto, Ancora::inizio) << FineGruppo{};
  for (const Serie& s : g.serie) {
    const Asse& a = s.destra && g.destro ? *g.destro : g.sinistro;
    f << Gruppo{.id = "curva", .riempimento = "none", .tratto = *s.tratto} << curva(r, q, a, s.campo, *s.tratto)
      << FineGruppo{};
  }
  const double xF = colonna(r, q, r.dati->usati.F);
  disegno::Polilinea marca{.punti = {{xF, q.alto}, {xF, q.basso}}, .tratto = kMarcaF};
  f << Gruppo{.id = "frequenza-del-passo", .riempimento = "none", .tratto = kMarcaF, .inlinea = true} << marca
    << FineGruppo{};
}

// The columns, between two points of the band, where the simplified model
// does not hold: a light grey on the page, a sparse dark grey on the screen.
void fuorimodello(disegno::Figura& f, const Risposta& r, const Pagina& p, Mezzo m) {
  if (r.dati->modello == Modello::esatto) return;
  const std::vector<Campione>& c = r.punti;
  for (std::size_t a = 0; a < c.size(); ++a) {
    if (!c[a].fuorimodello) continue;
    std::size_t b = a;
    while (b + 1 < c.size() && c[b + 1].fuorimodello) ++b;
    for (const Quadro& q : p.quadri) {
      const double x0 = a == 0 ? colonna(r, q, r.fmin) : colonna(r, q, c[a].F);
      const double x1 = b + 1 == c.size() ? q.destra : colonna(r, q, c[b].F);
      if (m == Mezzo::figura) {
        f << disegno::Rettangolo{.id = "fuori-modello", .x = x0, .y = q.alto, .larghezza = x1 - x0,
                                 .altezza = q.basso - q.alto, .riempimento = "#e4e4e4"};
        continue;
      }
      disegno::Pixels px;
      for (int x = int(std::lround(x0)); x <= int(std::lround(x1)); ++x) {
        for (int y = int(q.alto) + 1; y < int(q.basso); ++y) {
          if ((x + y) % 4 == 0) px.pixel.push_back({std::int16_t(x), std::int16_t(y), std::uint8_t(gfx::kDarkGray)});
        }
      }
      f << std::move(px);
    }
    a = b;
  }
}

// The three plots' axes and curves, for `parti` (K) with Ri and Xi.
std::vector<Grafico> grafici(const Risposta& r, bool parti, Mezzo m) {
  const bool schermo = m == Mezzo::schermo;
  const Risultati& k = r.dati->risultati;
  // A pole of Zi would flatten the rest: the scale stops at ten times the
  // larger of |Zo| and the pass's |Zi|.
  const double Zi0 = std::abs(k.onde.Zi);
  const double tetto = 10 * std::max(std::abs(k.costanti.Zo), std::isfinite(Zi0) ? Zi0 : 0.0);
  std::vector<Grafico> g(3);
  const char* gammanome = schermo ? "|G|" : "|Γ|";
  if (parti) {
    const double M = tondo(std::max(massimo(r, [](const Campione& c) { return c.Zi.real(); }, tetto),
                                    massimo(r, [](const Campione& c) { return c.Zi.imag(); }, tetto)));
    g[0] = {schermo ? "Ri (rosso) e Xi (verde), ohm" : "Ri (rosso) e Xi (verde, tratteggio), Ω", {-M, M}, {}, "ohm", "",
            {}};
    g[0].serie = {{[](const Campione& c) { return c.Zi.real(); }, &kPrima, false},
                  {[](const Campione& c) { return c.Zi.imag(); }, &kSeconda, false}};
  } else {
    const double M = tondo(massimo(r, [](const Campione& c) { return c.modulo; }, tetto));
    g[0] = {schermo ? "|Zi| (rosso, a sinistra) e fase (verde, a destra)"
                    : "|Zi| (rosso, asse a sinistra) e fase di Zi (verde, tratteggio, asse a destra)",
            {0, M}, Asse{-90, 90}, "ohm", "gradi", {}};
    g[0].serie = {{[](const Campione& c) { return c.modulo; }, &kPrima, false},
                  {[](const Campione& c) { return c.fase; }, &kSeconda, true}};
  }
  g[1] = {std::string(gammanome) + (schermo ? " all'ingresso (rosso) e perdita di ritorno (verde)"
                                            : " all'ingresso (rosso, a sinistra) e perdita di ritorno (verde, tratteggio, a destra)"),
          {0, 1}, Asse{0, 40}, "", "dB", {}};
  g[1].serie = {{[](const Campione& c) { return c.gamma; }, &kPrima, false},
                {[](const Campione& c) { return c.ritorno; }, &kSeconda, true}};
  const double A = tondo(massimo(r, [](const Campione& c) { return c.attenuazione; }, 1e300));
  g[2] = {schermo ? "attenuazione della linea alfa*l (rosso)" : "attenuazione della linea α·l (rosso)", {0, A}, {}, "dB",
          "", {}};
  g[2].serie = {{[](const Campione& c) { return c.attenuazione; }, &kPrima, false}};
  return g;
}

// The labelled frequencies under the last plot, and the axis's name.
void assefrequenza(disegno::Figura& f, const Risposta& r, const Pagina& p, Mezzo m) {
  const Quadro& q = p.quadri[2];
  const bool schermo = m == Mezzo::schermo;
  f << Gruppo{.id = "asse-frequenza", .dimensione = p.dimensione, .ancora = Ancora::centro};
  for (double t : tacche(r)) {
    f << testo(colonna(r, q, t), p.righefreq + (schermo ? 0 : 8), etichette::valore(t, "Hz"), kValori, Ancora::centro);
  }
  const std::string scala = r.logaritmica ? "scala logaritmica, da F/100 a 100 F" : "scala lineare, da 0 a 4 F";
  f << testo((q.sinistra + q.destra) / 2, p.righefreq + (schermo ? 12 : 34), "frequenza (Hz), " + scala, kTesto,
             Ancora::centro);
  f << FineGruppo{};
}

// The source |Gamma| is taken against, in words.
std::string sorgente(const Risposta& r, Mezzo m) {
  const bool schermo = m == Mezzo::schermo;
  const std::string Zs = schermo ? formato::rettangolare(r.sorgente.Zs, [](double v) { return formato::decimali(v, 1); }, " - j")
                                 : formato::rettangolare(r.sorgente.Zs, svg::cifre, " − j");
  const std::string ohm = schermo ? " ohm" : " Ω";
  if (r.sorgente.adattata) {
    return (schermo ? "|G| rispetto a Zs = " : "|Γ| all'ingresso rispetto alla sorgente Zs = Zi(F)* = ") + Zs + ohm +
           (schermo ? ", adattata a F" : ", adattata alla linea a F");
  }
  return (schermo ? "|G| rispetto al generatore, Zs = Zo = " : "|Γ| all'ingresso rispetto al generatore, Zs = Zo = ") + Zs +
         ohm + (schermo ? "" : " (a F l'ingresso è una reattanza: nessuna sorgente vi si adatta)");
}

// The band's values at the pass's F, as the report has them.
std::string allaF(const Risposta& r, Mezzo m) {
  const Campione& c = r.punti[r.indiceF];
  const bool schermo = m == Mezzo::schermo;
  auto n = [&](double v) { return schermo ? formato::decimali(v, 2) : formato::cifreoinfinito(v); };
  return std::string(schermo ? "a F: Zi = " : "Alla frequenza del passo F: Zi = ") +
         formato::rettangolare(c.Zi, schermo ? +[](double v) { return formato::decimali(v, 2); } : svg::cifre,
                               schermo ? " - j" : " − j") +
         (schermo ? " ohm, att. " : " Ω,  α·l = ") + n(c.attenuazione) + " dB";
}

void screentesti(disegno::Figura& f, const Risposta& r) {
  f << testo(8, 2, "RISPOSTA IN FREQUENZA");
  if (r.dati->modello == Modello::esatto) f << testo(632 - 8 * 14, 2, "modello esatto");
  if (r.dati->modello == Modello::semplificato) {
    if (const std::optional<LimitiModello> l = limitimodello(r.dati->usati)) {
      f << testo(8, 12, "grigio: modello semplificato non valido, F < " + formato::decimali(l->Fmin, 0) + " Hz",
                 gfx::kLightGray);
    } else if (std::any_of(r.punti.begin(), r.punti.end(), [](const Campione& c) { return c.fuorimodello; })) {
      f << testo(8, 12, "grigio: modello semplificato non valido (R/wL o G/wC > 0.2)", gfx::kLightGray);
    }
  }
  f << testo(8, 308, allaF(r, Mezzo::schermo));
  f << testo(8, 320, sorgente(r, Mezzo::schermo));
  f << testo(8, 336, "K: Ri,Xi o |Zi|,fase  L: lin/log  S salva  B o INVIO torna");
}

void foglio(disegno::Figura& f, const Risposta& r) {
  constexpr double x = 540;
  f << Testo{.at = {x, 40}, .testo = "Risposta in frequenza della linea", .ancora = Ancora::centro, .dimensione = 24};
  f << Gruppo{.id = "didascalia", .dimensione = 17, .ancora = Ancora::centro};
  f << testo(x, 625, allaF(r, Mezzo::figura) + ",  |Γ| = " + formato::cifreoinfinito(r.punti[r.indiceF].gamma));
  f << testo(x, 650, sorgente(r, Mezzo::figura));
  f << testo(x, 675,
             std::to_string(r.punti.size()) + " frequenze, ciascuna calcolata come il rapporto; tratteggio verticale: F" +
                 (r.dati->modello == Modello::semplificato ? ";  in grigio: R/ωL o G/ωC > 0,2, il modello semplificato non vale" : ""));
  f << FineGruppo{};
  didascalialinea(f, *r.dati, 710);
}

}  // namespace

disegno::Figura figura(const Risposta& r, bool parti, Mezzo m) {
  const bool schermo = m == Mezzo::schermo;
  const Pagina& p = schermo ? kSchermo : kFoglio;
  disegno::Figura f;
  f.larghezza = 1080;
  f.altezza = 840;  // 210 mm
  f.titolo = "Risposta in frequenza";
  fuorimodello(f, r, p, m);
  const std::vector<Grafico> g = grafici(r, parti, m);
  for (std::size_t k = 0; k < g.size(); ++k) grafico(f, r, p.quadri[k], g[k], m, p);
  assefrequenza(f, r, p, m);
  if (schermo) screentesti(f, r);
  else foglio(f, r);
  return f;
}

void disegna(gfx::Screen& g, const Risposta& r, bool parti) {
  g.setviewport(0, 0, gfx::kWidth - 1, gfx::kHeight - 1, 1);
  g.cleardevice();
  disegno::disegna(g, figura(r, parti, Mezzo::schermo));
}

std::string svg(const Risposta& r, bool parti) { return disegno::svg(figura(r, parti, Mezzo::figura)); }

}  // namespace frequenza

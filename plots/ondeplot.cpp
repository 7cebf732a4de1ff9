// The travelling waves: direct voltage and current moving toward the load and
// decaying on the way, reflected ones moving back to the generator, redrawn
// frame after frame with the phase advanced by 6.28/48 rad.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "datilinea.h"
#include "console.h"
#include "graphics.h"
#include "animazione.h"
#include "geometria.h"
#include "plots.h"
#include "tastifinestra.h"


namespace {

constexpr int kRosso = 12;  // direct waves
constexpr int kVerde = 10;  // reflected waves
constexpr int kBianco = 15; // their sum, the total wave
constexpr int kFondo = 0;   // the background: erases
constexpr int kFotogrammi = 25;  // frames shown a second

// What every point of a trace shares, computed once a trace: each value is
// the same subexpression the point formulas would compute, so the pixels do
// not change.
struct Traccia {
  double l;         // line length, m
  double k;         // phase constant 6.28 / lambda, rad/m
  double s;         // step between points, m; 0 for a line of 0 wavelengths
  double larghezza; // plot width W, px
  double A;         // half-plot amplitude, px: full scale of the direct wave
  std::int16_t zeroV, zeroI;  // rows of the voltage and current zero lines
  double fVd, fId, fVr, fIr;  // the report's phases, back to radians
};

// A phase of the report, degrees, back to radians.
double radianti(float gradi) { return gradi * 3.14 / 180; }

Traccia traccia() {
  const double l = geometria::lunghezza();
  return {l,
          6.28 / datilinea.lambda,
          l / datilinea.num_punti,
          datilinea.ampx * 0.8,
          datilinea.ampy * 0.7 / 4,
          pixel(geometria::zerotensione()),
          pixel(geometria::zerocorrente()),
          radianti(datilinea.argVdc),
          radianti(datilinea.argIdc),
          radianti(datilinea.argVrc),
          radianti(datilinea.argIrc)};
}

// The column of a point; a line of 0 wavelengths makes it 0/0, which
// pixel() puts outside the viewport.
std::int16_t colonna(const Traccia& t, float xavanti) { return pixel(t.larghezza * xavanti / t.l); }

// The row of a wave's value around its zero row, scaled by the direct wave.
std::int16_t riga(const Traccia& t, std::int16_t zero, float valore, float scala) {
  return static_cast<std::int16_t>(zero - pixel(valore * t.A / scala));
}


// One pair of points as plotted: the column, the voltage's and the current's
// rows, and the distance reached after stepping on.
struct Coppia {
  std::int16_t x, tensione, corrente;
  float dopo;
};

// The pairs of the direct, reflected and total traces last drawn, so that
// erasing them at the same shift plots the same pixels without computing
// them again; and the two waves' values drawn, which the total adds.
std::vector<Coppia> puntidiretti, puntiriflessi, puntitotali;
std::vector<animazione::Istante> valoridiretti, valoririflessi;

// A wave at a point, up to the shift: its voltage and current amplitudes
// there (V, A) and its phase before the shift is added (rad).
struct Onda {
  double tensione, corrente, fase;
};

// At distance d = l - x from the load the direct wave leads its value at the
// load by beta d (it passes there earlier), so it travels toward the load as
// the shift grows; the reflected wave lags by beta d and travels back. With
// the phases taken at the load, their sum at every point swings within the
// envelope's |V(d)|.
Onda ondadiretta(const Traccia& t, double x) {
  const double decad = std::exp(-double(datilinea.alfa) * x);
  return {datilinea.Vdg * decad, datilinea.Idg * decad, (t.l - x) * t.k};
}

Onda ondariflessa(const Traccia& t, double x) {
  const double crescita = std::exp(double(datilinea.alfa) * x);
  return {datilinea.Vrg * crescita, datilinea.Irg * crescita, (x - t.l) * t.k};
}

// The wave's voltage and current at the current shift; fV and fI are their
// phases at the load.
animazione::Istante istante(const Onda& o, double fV, double fI) {
  const double fase = o.fase + datilinea.shift;
  return {reale(o.tensione * std::sin(fase + fV)), reale(o.corrente * std::sin(fase + fI))};
}

// One point of the traces, as every frame plots it: where it lies and what
// the two waves' formulas compute there before the shift enters, each the
// very subexpression the formulas evaluate, so the pixels do not change.
struct Punto {
  float xavanti, dopo;  // its distance from the generator and the next one's, m
  std::int16_t x;       // its column
  Onda diretta, riflessa;
};

// What the points depend on: the line, the amplitudes at the generator, the
// number of points and the screen, as bit patterns (a NaN equals itself).
using Chiave = std::array<std::uint32_t, 8>;

Chiave chiave() {
  const DatiLinea& d = datilinea;
  auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
  return {bits(d.lambda), bits(d.num_onde), bits(d.alfa), bits(d.Vdg), bits(d.Idg),
          bits(d.Vrg),    bits(d.Irg),
          std::uint32_t(std::uint16_t(d.num_punti)) << 16 | std::uint16_t(d.ampx)};
}

// The points of a trace as its loop visits them: from the generator, one
// step apart, as many as the loop runs (once at least).
std::vector<Punto> calcolapunti(const Traccia& t) {
  const int quanti = std::max<int>(1, datilinea.num_punti);
  std::vector<Punto> punti(quanti);
  float xavanti = 0;
  for (Punto& p : punti) {
    p.xavanti = xavanti;
    xavanti = reale(xavanti + t.s);
    p.dopo = xavanti;
    p.x = colonna(t, p.xavanti);
    p.diretta = ondadiretta(t, p.xavanti);
    p.riflessa = ondariflessa(t, p.xavanti);
  }
  return punti;
}

// The points of the line being animated: computed when the animation starts,
// and again only if the line changes.
const std::vector<Punto>& punti(const Traccia& t) {
  static Chiave calcolati{};
  static std::vector<Punto> tabella;
  const Chiave ora = chiave();
  if (tabella.empty() || ora != calcolati) {
    tabella = calcolapunti(t);
    calcolati = ora;
  }
  return tabella;
}

// One pair of points, voltage first, at the column of `p`, each row stored
// in `campo` (y1 for the direct waves, y2 for the reflected) as it is
// plotted.
Coppia coppia(const Traccia& t, const Punto& p, animazione::Istante v, std::int16_t& campo, int colore) {
  const Coppia c{p.x, riga(t, t.zeroV, v.tensione, datilinea.Vdg), riga(t, t.zeroI, v.corrente, datilinea.Idg),
                 p.dopo};
  datilinea.x = c.x;
  campo = c.tensione;
  putpixel(c.x, c.tensione, colore);
  campo = c.corrente;
  putpixel(c.x, c.corrente, colore);
  return c;
}

// A recorded pair plotted again in the background colour, its row field
// (`riga`) and the column and distance set as drawing it set them.
void ripassa(const Coppia& c, std::int16_t& riga) {
  datilinea.x = c.x;
  riga = c.tensione;
  putpixel(c.x, c.tensione, kFondo);
  riga = c.corrente;
  putpixel(c.x, c.corrente, kFondo);
  datilinea.xavanti = c.dopo;
}

}  // namespace

namespace animazione {

Istante diretta(float xavanti) {
  const Traccia t = traccia();
  return istante(ondadiretta(t, xavanti), t.fVd, t.fId);
}

Istante riflessa(float xavanti) {
  const Traccia t = traccia();
  return istante(ondariflessa(t, xavanti), t.fVr, t.fIr);
}

void impostazione() {
  datilinea.driver = 9;
  datilinea.mode = 1;
  initgraph(datilinea.driver, datilinea.mode, " ");
  setbkcolor(0);
  setcolor(11);
  datilinea.num_punti = 2000;
  setbkcolor(11);
  geometria::finestra();
  punti(traccia());
}

void dirette(int colore) {
  const Traccia t = traccia();
  const std::vector<Punto>& linea = punti(t);
  puntidiretti.clear();
  valoridiretti.clear();
  datilinea.xavanti = 0;
  datilinea.i = 0;
  std::size_t n = 0;
  do {
    const Punto& p = linea[n++];
    const Istante v = istante(p.diretta, t.fVd, t.fId);
    puntidiretti.push_back(coppia(t, p, v, datilinea.y1, colore));
    valoridiretti.push_back(v);
    ++datilinea.i;
    datilinea.xavanti = p.dopo;
  } while (datilinea.i < datilinea.num_punti);
}

void riflesse(int colore) {
  const Traccia t = traccia();
  const std::vector<Punto>& linea = punti(t);
  puntiriflessi.clear();
  valoririflessi.clear();
  datilinea.xavanti = 0;
  datilinea.j = datilinea.num_punti;
  std::size_t n = 0;
  do {
    const Punto& p = linea[n++];
    const Istante v = istante(p.riflessa, t.fVr, t.fIr);
    puntiriflessi.push_back(coppia(t, p, v, datilinea.y2, colore));
    valoririflessi.push_back(v);
    datilinea.xavanti = p.dopo;
    --datilinea.j;
  } while (datilinea.j > 0);
}

void totali(int colore) {
  const Traccia t = traccia();
  const std::vector<Punto>& linea = punti(t);
  puntitotali.clear();
  const std::size_t quanti = std::min(valoridiretti.size(), valoririflessi.size());
  for (std::size_t n = 0; n < quanti; ++n) {
    const Istante d = valoridiretti[n], r = valoririflessi[n];
    const float tensione = reale(double(d.tensione) + r.tensione);
    const float corrente = reale(double(d.corrente) + r.corrente);
    const Coppia c{linea[n].x, riga(t, t.zeroV, tensione, datilinea.Vdg),
                   riga(t, t.zeroI, corrente, datilinea.Idg), linea[n].dopo};
    putpixel(c.x, c.tensione, colore);
    putpixel(c.x, c.corrente, colore);
    puntitotali.push_back(c);
  }
}

void cancelladirette() {
  datilinea.xavanti = 0;
  datilinea.i = 0;
  for (const Coppia& c : puntidiretti) {
    ripassa(c, datilinea.y1);
    ++datilinea.i;
  }
}

std::vector<Righe> righetotali() {
  std::vector<Righe> righe;
  for (const Coppia& c : puntitotali) righe.push_back({c.x, c.tensione, c.corrente});
  return righe;
}

void cancellatotali() {
  for (const Coppia& c : puntitotali) {
    putpixel(c.x, c.tensione, kFondo);
    putpixel(c.x, c.corrente, kFondo);
  }
  puntitotali.clear();
}

void cancellariflesse() {
  datilinea.xavanti = 0;
  datilinea.j = datilinea.num_punti;
  for (const Coppia& c : puntiriflessi) {
    ripassa(c, datilinea.y2);
    --datilinea.j;
    if (kbhit()) return;  // the only place a key is looked for
  }
}

bool fotogramma() {
  setcolor(kVerde);
  gestwindow1();
  dirette(kRosso);
  riflesse(kVerde);
  if (totalwave()) totali(kBianco);
  showframe(kFotogrammi);
  cancelladirette();
  cancellatotali();
  cancellariflesse();
  return kbhit() != 0;
}

}  // namespace animazione

// Runs until a key is pressed, which is left for the envelope's key read.
void ondeplot() {
  animazione::impostazione();
  datilinea.shift = 0;
  while (datilinea.shift < 1000000) {
    if (animazione::fotogramma()) break;
    datilinea.shift = reale(datilinea.shift + 0.13083333333333333);
  }
  plotnodi();
}

// The travelling waves: direct voltage and current moving toward the load and
// decaying on the way, reflected ones moving back to the generator, redrawn
// frame after frame with the phase advanced by 6.28/48 rad.
#include <cmath>
#include <cstdint>
#include <vector>

#include "line/datilinea.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "plots/animazione.h"
#include "plots/geometria.h"
#include "plots/plots.h"


namespace {

constexpr int kRosso = 12;  // direct waves
constexpr int kVerde = 10;  // reflected waves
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

// The column of the current point; a line of 0 wavelengths makes it 0/0,
// which pixel() puts outside the viewport.
void colonna(const Traccia& t) { datilinea.x = pixel(t.larghezza * datilinea.xavanti / t.l); }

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

// The pairs of the direct and of the reflected trace last drawn, so that
// erasing them at the same shift plots the same pixels without computing
// them again.
std::vector<Coppia> puntidiretti, puntiriflessi;

// At distance d = l - x from the load the direct wave leads its value at the
// load by beta d (it passes there earlier), so it travels toward the load as
// the shift grows; the reflected wave lags by beta d and travels back. With
// the phases taken at the load, their sum at every point swings within the
// envelope's |V(d)|.
animazione::Istante istantediretto(const Traccia& t, double x) {
  const double decad = std::exp(-double(datilinea.alfa) * x);
  const double fase = (t.l - x) * t.k + datilinea.shift;
  return {reale(datilinea.Vdg * decad * std::sin(fase + t.fVd)),
          reale(datilinea.Idg * decad * std::sin(fase + t.fId))};
}

animazione::Istante istanteriflesso(const Traccia& t, double x) {
  const double crescita = std::exp(double(datilinea.alfa) * x);
  const double fase = (x - t.l) * t.k + datilinea.shift;
  return {reale(datilinea.Vrg * crescita * std::sin(fase + t.fVr)),
          reale(datilinea.Irg * crescita * std::sin(fase + t.fIr))};
}

// The pair of points of one wave at the current point, voltage first, each
// row stored in `riga` (y1 for the direct waves, y2 for the reflected) as it
// is plotted.
Coppia coppia(const Traccia& t, animazione::Istante v, std::int16_t& campo, int colore) {
  colonna(t);
  campo = riga(t, t.zeroV, v.tensione, datilinea.Vdg);
  putpixel(datilinea.x, campo, colore);
  const std::int16_t rigatensione = campo;
  campo = riga(t, t.zeroI, v.corrente, datilinea.Idg);
  putpixel(datilinea.x, campo, colore);
  return {datilinea.x, rigatensione, campo, 0};
}

Coppia coppiadiretta(const Traccia& t, int colore) {
  return coppia(t, istantediretto(t, datilinea.xavanti), datilinea.y1, colore);
}

Coppia coppiariflessa(const Traccia& t, int colore) {
  return coppia(t, istanteriflesso(t, datilinea.xavanti), datilinea.y2, colore);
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

void avanza(const Traccia& t) { datilinea.xavanti = reale(datilinea.xavanti + t.s); }

}  // namespace

namespace animazione {

Istante diretta(float xavanti) { return istantediretto(traccia(), xavanti); }
Istante riflessa(float xavanti) { return istanteriflesso(traccia(), xavanti); }

void impostazione() {
  datilinea.driver = 9;
  datilinea.mode = 1;
  initgraph(datilinea.driver, datilinea.mode, " ");
  setbkcolor(0);
  setcolor(11);
  datilinea.num_punti = 2000;
  setbkcolor(11);
  geometria::finestra();
}

void dirette(int colore) {
  const Traccia t = traccia();
  puntidiretti.clear();
  datilinea.xavanti = 0;
  datilinea.i = 0;
  do {
    Coppia c = coppiadiretta(t, colore);
    ++datilinea.i;
    avanza(t);
    c.dopo = datilinea.xavanti;
    puntidiretti.push_back(c);
  } while (datilinea.i < datilinea.num_punti);
}

void riflesse(int colore, bool fermabile) {
  const Traccia t = traccia();
  puntiriflessi.clear();
  datilinea.xavanti = 0;
  datilinea.j = datilinea.num_punti;
  do {
    Coppia c = coppiariflessa(t, colore);
    avanza(t);
    --datilinea.j;
    c.dopo = datilinea.xavanti;
    puntiriflessi.push_back(c);
  } while (!(fermabile && kbhit()) && datilinea.j > 0);
}

void cancelladirette() {
  datilinea.xavanti = 0;
  datilinea.i = 0;
  for (const Coppia& c : puntidiretti) {
    ripassa(c, datilinea.y1);
    ++datilinea.i;
  }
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
  riflesse(kVerde, false);
  showframe(kFotogrammi);
  cancelladirette();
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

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

// Phase of the current point along the line, rad.
double spazio() { return datilinea.xavanti * 6.28 / datilinea.lambda; }

// One pair of points as plotted: the column, the voltage's and the current's
// rows, and the distance reached after stepping on.
struct Coppia {
  std::int16_t x, tensione, corrente;
  float dopo;
};

// The pairs of the direct and of the reflected trace last drawn, so that
// erasing them at the same shift plots the same pixels without computing
// them again.
std::vector<Coppia> diretta, riflessa;

Coppia coppiadiretta(const Traccia& t, int colore) {
  const double decad = std::exp(-double(datilinea.alfa) * datilinea.xavanti);
  const double fase = spazio() - datilinea.shift;
  colonna(t);
  const float tensionedir = reale(datilinea.Vdg * decad * std::sin(fase + t.fVd));
  datilinea.y1 = riga(t, t.zeroV, tensionedir, datilinea.Vdg);
  putpixel(datilinea.x, datilinea.y1, colore);
  const float correntedir = reale(datilinea.Idg * decad * std::sin(fase + t.fId));
  const std::int16_t rigatensione = datilinea.y1;
  datilinea.y1 = riga(t, t.zeroI, correntedir, datilinea.Idg);
  putpixel(datilinea.x, datilinea.y1, colore);
  return {datilinea.x, rigatensione, datilinea.y1, 0};
}

// The reflected current carries an extra 3.14: it is the reflected voltage
// over -Ro, while its phase was taken from the same ratio as the voltage's.
Coppia coppiariflessa(const Traccia& t, int colore) {
  const double crescita = std::exp(double(datilinea.alfa) * datilinea.xavanti);
  const double fase = spazio() + datilinea.shift;
  colonna(t);
  const float tensionerif = reale(datilinea.Vrg * crescita * std::sin(fase + t.fVr));
  datilinea.y2 = riga(t, t.zeroV, tensionerif, datilinea.Vdg);
  putpixel(datilinea.x, datilinea.y2, colore);
  const float correnterif = reale(datilinea.Irg * crescita * std::sin(fase + 3.14 + t.fIr));
  const std::int16_t rigatensione = datilinea.y2;
  datilinea.y2 = riga(t, t.zeroI, correnterif, datilinea.Idg);
  putpixel(datilinea.x, datilinea.y2, colore);
  return {datilinea.x, rigatensione, datilinea.y2, 0};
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
  diretta.clear();
  datilinea.xavanti = 0;
  datilinea.i = 0;
  do {
    Coppia c = coppiadiretta(t, colore);
    ++datilinea.i;
    avanza(t);
    c.dopo = datilinea.xavanti;
    diretta.push_back(c);
  } while (datilinea.i < datilinea.num_punti);
}

void riflesse(int colore, bool fermabile) {
  const Traccia t = traccia();
  riflessa.clear();
  datilinea.xavanti = 0;
  datilinea.j = datilinea.num_punti;
  do {
    Coppia c = coppiariflessa(t, colore);
    avanza(t);
    --datilinea.j;
    c.dopo = datilinea.xavanti;
    riflessa.push_back(c);
  } while (!(fermabile && kbhit()) && datilinea.j > 0);
}

void cancelladirette() {
  datilinea.xavanti = 0;
  datilinea.i = 0;
  for (const Coppia& c : diretta) {
    ripassa(c, datilinea.y1);
    ++datilinea.i;
  }
}

void cancellariflesse() {
  datilinea.xavanti = 0;
  datilinea.j = datilinea.num_punti;
  for (const Coppia& c : riflessa) {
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

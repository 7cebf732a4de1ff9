// The travelling waves: direct voltage and current moving toward the load and
// decaying on the way, reflected ones moving back to the generator, redrawn
// frame after frame with the phase advanced by 6.28/48 rad.
#include <cmath>
#include <cstdint>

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

// Step between points, m. A line of 0 wavelengths gives 0, so every column
// below is 0/0, which pixel() puts outside the viewport.
double passo() { return geometria::lunghezza() / datilinea.num_punti; }
// A phase of the report, degrees, back to radians.
double radianti(float gradi) { return gradi * 3.14 / 180; }
// Half-plot amplitude A, px: full scale for the direct wave at the generator.
double ampiezza() { return datilinea.ampy * 0.7 / 4; }
// Phase of the point along the line, rad.
double spazio() { return datilinea.xavanti * 6.28 / datilinea.lambda; }

void colonna() {
  datilinea.x = pixel(datilinea.ampx * 0.8 * datilinea.xavanti / geometria::lunghezza());
}

// The row of a wave's value around its zero row, scaled by the direct wave.
std::int16_t riga(double zero, float valore, float scala) {
  return static_cast<std::int16_t>(pixel(zero) - pixel(valore * ampiezza() / scala));
}

void coppiadiretta(int colore) {
  const double decad = std::exp(-double(datilinea.alfa) * datilinea.xavanti);
  colonna();
  const float tensionedir = reale(datilinea.Vdg * decad *
      std::sin(spazio() - datilinea.shift + radianti(datilinea.argVdc)));
  datilinea.y1 = riga(geometria::zerotensione(), tensionedir, datilinea.Vdg);
  putpixel(datilinea.x, datilinea.y1, colore);
  colonna();
  const float correntedir = reale(datilinea.Idg * decad *
      std::sin(spazio() - datilinea.shift + radianti(datilinea.argIdc)));
  datilinea.y1 = riga(geometria::zerocorrente(), correntedir, datilinea.Idg);
  putpixel(datilinea.x, datilinea.y1, colore);
}

// The reflected current carries an extra 3.14: it is the reflected voltage
// over -Ro, while its phase was taken from the same ratio as the voltage's.
void coppiariflessa(int colore) {
  const double crescita = std::exp(double(datilinea.alfa) * datilinea.xavanti);
  colonna();
  const float tensionerif = reale(datilinea.Vrg * crescita *
      std::sin(spazio() + datilinea.shift + radianti(datilinea.argVrc)));
  datilinea.y2 = riga(geometria::zerotensione(), tensionerif, datilinea.Vdg);
  putpixel(datilinea.x, datilinea.y2, colore);
  colonna();
  const float correnterif = reale(datilinea.Irg * crescita *
      std::sin(spazio() + datilinea.shift + 3.14 + radianti(datilinea.argIrc)));
  datilinea.y2 = riga(geometria::zerocorrente(), correnterif, datilinea.Idg);
  putpixel(datilinea.x, datilinea.y2, colore);
}

void avanza() { datilinea.xavanti = reale(datilinea.xavanti + passo()); }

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
  datilinea.xavanti = 0;
  datilinea.i = 0;
  do {
    coppiadiretta(colore);
    ++datilinea.i;
    avanza();
  } while (datilinea.i < datilinea.num_punti);
}

void riflesse(int colore, bool fermabile) {
  datilinea.xavanti = 0;
  datilinea.j = datilinea.num_punti;
  do {
    coppiariflessa(colore);
    avanza();
    --datilinea.j;
  } while (!(fermabile && kbhit()) && datilinea.j > 0);
}

bool fotogramma() {
  setcolor(kVerde);
  gestwindow1();
  dirette(kRosso);
  riflesse(kVerde, false);
  showframe(kFotogrammi);
  dirette(kFondo);
  riflesse(kFondo, true);  // the only place a key is looked for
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

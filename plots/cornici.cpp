#include "cornici.h"

#include <cmath>
#include <cstdint>

#include "colours.h"
#include "datilinea.h"
#include "geometria.h"
#include "graphics.h"

using geometria::altezza;
using geometria::larghezza;
using geometria::zerocorrente;
using geometria::zerotensione;

namespace {

bool bordo(std::int16_t nline) { return nline == 0 || nline == 20; }
bool quinta(std::int16_t nline) { return nline % 5 == 0; }

// The grid, line pair by line pair. The vertical lines stop at trunc(H), one
// row above the last horizontal line. `assi`: the animation's frame, whose
// every fifth horizontal line (the zero lines and the divider) is yellow too.
void griglia(bool assi) {
  for (std::int16_t nline = 0; nline <= 20; ++nline) {
    const float passox = reale(gfx::kWidth * 0.8 / 20);
    const float passoy = reale(gfx::kHeight * 0.7 / 20);
    const std::int16_t x = pixel(nline * double(passox));
    const std::int16_t y = pixel(nline * double(passoy));
    setcolor(bordo(nline) ? gfx::kYellow : gfx::kLightCyan);
    line(x, 0, x, pixel(altezza()));
    setcolor(bordo(nline) || (assi && quinta(nline)) ? gfx::kYellow : gfx::kLightCyan);
    line(0, y, pixel(larghezza()), y);
  }
}

void scritta(double x, double y, const char* testo) {
  moveto(pixel(x), pixel(y));
  outtext(testo);
}

void didascalie1() {
  const double W = larghezza(), H = altezza();
  scritta(0, H - 4, "O");
  scritta(W - 16, zerotensione() + 2, "X");
  scritta(W - 16, zerocorrente() + 2, "X");
  scritta(W - 8, zerotensione() - 2, ">");
  scritta(W - 8, zerocorrente() - 2, ">");
  scritta(0, 2, "^");
  scritta(0, 14, "Y tensione diretta : rosso");
  scritta(0, 30, "  tensione riflessa: verde");
  scritta(0, zerotensione() - 8, "O");
  scritta(0, zerocorrente() - 8, "O");
  scritta(0, H / 2 + 14, "Y corrente diretta : rosso");
  scritta(0, H / 2 + 30, "  corrente riflessa: verde");
  scritta(0, 50, "  Premere INVIO per continuare, e per uscire, F1 = tasti");
}

// The total wave's line, under the two of each half: 10 rows below the
// second, since 16 would run into the key prompt at row 50.
void didascaliatotale() {
  scritta(0, 40, "  totale: bianco");
  scritta(0, altezza() / 2 + 40, "  totale: bianco");
}

// The total wave's line in yellow while the total is shown; once hidden,
// the line is wiped, before the grid and captions restore what it covered.
// `scritta`: the page may hold the line.
void didascaliatotale(bool mostrata, bool& scritta) {
  if (!mostrata && !scritta) return;
  setcolor(mostrata ? gfx::kYellow : gfx::kBlack);
  didascaliatotale();
  scritta = mostrata;
}

void didascalie2() {
  const double W = larghezza(), H = altezza();
  scritta(0, H - 10, "O");
  scritta(W - 16, H - 6, "X");
  scritta(W - 8, H - 6, ">");
  scritta(0, 2, "^");
  scritta(0, 14, "Y tensione: rosso");
  scritta(0, 26, "  corrente: verde");
  scritta(0, 50, "  Premere PAUSA/INVIO per continuare, e per uscire, F1 = tasti");
}

}  // namespace

void gestwindow1(bool totale, bool& totalescritto) {
  if (!totale) didascaliatotale(false, totalescritto);
  griglia(true);
  didascalie1();  // in the yellow the grid's last line left
  if (totale) didascaliatotale(true, totalescritto);
  setbkcolor(gfx::kBlack);
  setcolor(gfx::kYellow);
}

void gestwindow2() {
  setbkcolor(gfx::kLightCyan);
  geometria::finestra();
  cleardevice();
  griglia(false);
  didascalie2();
  setbkcolor(gfx::kBlack);
  setcolor(gfx::kYellow);
}

disegno::Testo testofuoriscala() {
  constexpr char kTesto[] = "valori fuori scala";
  return {.at = {std::floor(larghezza() - 8.0 * (sizeof kTesto - 1)), 2}, .testo = kTesto, .colore = gfx::kYellow};
}

bool oltreportata(double fondoscala) { return !(std::fabs(fondoscala) <= 1e15); }

double valoremostrato(double v) { return oltreportata(v) ? std::nan("") : v; }

void didascaliafuoriscala() { disegno::disegna(disegno::Figura{} << testofuoriscala()); }

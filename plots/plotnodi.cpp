// The standing-wave envelope: the modulus of the voltage and of the current
// times Ro at 20000 points from the generator (left) to the load (right),
// V(d) = V+ e^(a+jb)d + V- e^-(a+jb)d with d the distance from the load.
#include <cmath>
#include <cstdint>

#include "datilinea.h"
#include "puntolinea.h"
#include "console.h"
#include "graphics.h"
#include "geometria.h"
#include "inviluppo.h"
#include "plots.h"

namespace {

constexpr int kRosso = 12;  // voltage
constexpr int kVerde = 10;  // current times Ro
constexpr int kPunti = 20000;
constexpr int kPuntiPerQuadro = 334;  // 60 frames of points: about a second
constexpr int kQuadri = 60;           // frames shown a second while drawing

// The row of a modulus, given H times it, on the full scale S: row 244 for
// zero, row 0 for full scale.
std::int16_t riga(double Hvalore, double S) {
  return static_cast<std::int16_t>(pixel(geometria::altezza()) - pixel(Hvalore / S));
}

void punto(double l, double S) {
  const double H = geometria::altezza();
  DatiLinea& d = datilinea;
  const linea::Punto p = linea::punto(d.distcarico);
  d.x = pixel(d.ampx * 0.8 * (l - d.distcarico) / l);
  d.Vrex = p.Vrex, d.Vimx = p.Vimx, d.Vx = p.Vx;
  d.y1 = riga(H * d.Vx, S);
  putpixel(d.x, d.y1, kRosso);
  d.Irex = p.Irex, d.Iimx = p.Iimx, d.Ix = p.Ix;
  d.y2 = riga(H * d.Ix * d.Ro, S);
  putpixel(d.x, d.y2, kVerde);
  aggiungipunto({d.distcarico, d.Vx, d.Ix});
}

// What the window's S key saves while the envelope is shown.
const SaveFile kFile[] = {{"-inviluppo.svg", svginviluppo}, {"-inviluppo.csv", csvinviluppo}};

}  // namespace

// Drawn on page 1, point by point, with no key test; then one key read,
// usually the one that stopped the animation.
void plotnodi() {
  cleardevice();
  datilinea.videopage = 1;
  setactivepage(datilinea.videopage);
  setvisualpage(datilinea.videopage);
  setbkcolor(11);
  gestwindow2();
  const double l = geometria::lunghezza();
  // Full scale: the load end's maximum carried back to the generator.
  const double S = datilinea.Vmax * std::exp(double(datilinea.alfa) * l);
  datilinea.i = 0;
  datilinea.distcarico = reale(l);
  azzerainviluppo();
  while (datilinea.i < kPunti) {
    punto(l, S);
    datilinea.distcarico = reale(datilinea.distcarico - l / kPunti);
    ++datilinea.i;
    if (datilinea.i % kPuntiPerQuadro == 0) showframe(kQuadri);
  }
  showframe(kQuadri);
  setsavefiles(kFile, 2);
  datilinea.c = static_cast<std::uint8_t>(getch());
}

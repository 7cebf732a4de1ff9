// The standing-wave envelope: the modulus of the voltage and of the current
// times Ro at 20000 points from the generator (left) to the load (right),
// V(d) = V+ e^(a+jb)d + V- e^-(a+jb)d with d the distance from the load.
#include <cmath>
#include <cstdint>

#include "line/datilinea.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "plots/geometria.h"
#include "plots/plots.h"


namespace {

constexpr int kRosso = 12;  // voltage
constexpr int kVerde = 10;  // current times Ro
constexpr int kPunti = 20000;
constexpr int kPuntiPerQuadro = 334;  // 60 frames of points: about a second
constexpr int kQuadri = 60;           // frames shown a second while drawing

struct Onda {  // one wave at the load, in phase and in quadrature with Vc
  float r, i;
};

// The factors of the point at distance d = distcarico from the load: cos and
// sin of beta d, the growth e^(alfa d) toward the generator and its inverse.
struct Fattori {
  double c, s, cresce, cala;
};

Fattori fattori() {
  const double bd = double(datilinea.beta) * datilinea.distcarico;
  const double ad = double(datilinea.alfa) * datilinea.distcarico;
  return {std::cos(bd), std::sin(bd), std::exp(ad), std::exp(-ad)};
}

// Re and Im of W+ e^(a+jb)d + W- e^-(a+jb)d.
double partereale(const Fattori& f, Onda d, Onda r) {
  return (d.r * f.c - d.i * f.s) * f.cresce + (r.r * f.c + r.i * f.s) * f.cala;
}
double parteimmaginaria(const Fattori& f, Onda d, Onda r) {
  return (d.r * f.s + d.i * f.c) * f.cresce + (r.i * f.c - r.r * f.s) * f.cala;
}

double modulo(float re, float im) { return std::sqrt(double(re) * re + double(im) * im); }

// The row of a modulus, given H times it, on the full scale S: row 244 for
// zero, row 0 for full scale.
std::int16_t riga(double Hvalore, double S) {
  return static_cast<std::int16_t>(pixel(geometria::altezza()) - pixel(Hvalore / S));
}

void punto(double l, double S) {
  const double H = geometria::altezza();
  const Fattori f = fattori();
  datilinea.x = pixel(datilinea.ampx * 0.8 * (l - datilinea.distcarico) / l);
  datilinea.Vrex = reale(partereale(f, {datilinea.Vdcr, datilinea.Vdci}, {datilinea.Vrcr, datilinea.Vrci}));
  datilinea.Vimx = reale(parteimmaginaria(f, {datilinea.Vdcr, datilinea.Vdci}, {datilinea.Vrcr, datilinea.Vrci}));
  datilinea.Vx = reale(modulo(datilinea.Vrex, datilinea.Vimx));
  datilinea.y1 = riga(H * datilinea.Vx, S);
  putpixel(datilinea.x, datilinea.y1, kRosso);
  datilinea.Irex = reale(partereale(f, {datilinea.Idcr, datilinea.Idci}, {datilinea.Ircr, datilinea.Irci}));
  datilinea.Iimx = reale(parteimmaginaria(f, {datilinea.Idcr, datilinea.Idci}, {datilinea.Ircr, datilinea.Irci}));
  datilinea.Ix = reale(modulo(datilinea.Irex, datilinea.Iimx));
  datilinea.y2 = riga(H * datilinea.Ix * datilinea.Ro, S);
  putpixel(datilinea.x, datilinea.y2, kVerde);
}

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
  while (datilinea.i < kPunti) {
    punto(l, S);
    datilinea.distcarico = reale(datilinea.distcarico - l / kPunti);
    ++datilinea.i;
    if (datilinea.i % kPuntiPerQuadro == 0) showframe(kQuadri);
  }
  showframe(kQuadri);
  datilinea.c = static_cast<std::uint8_t>(getch());
}

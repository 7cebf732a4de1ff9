#include "inviluppo.h"

#include <cmath>
#include <cstdint>

#include "colours.h"
#include "console.h"
#include "cornici.h"
#include "figura.h"
#include "geometria.h"
#include "graphics.h"
#include "grandezze.h"

namespace {

constexpr int kRosso = gfx::kLightRed;     // voltage
constexpr int kVerde = gfx::kLightGreen;   // current times Ro
constexpr int kPunti = 20000;
constexpr int kPuntiPerQuadro = 800;  // 25 frames of points: about a second
constexpr int kQuadri = 25;           // frames shown a second while drawing
constexpr int kPagina = 1;            // the envelope's page

Inviluppo mostrato;

// The row of a modulus, given H times it, on the full scale S: row 244 for
// zero, row 0 for full scale.
std::int16_t riga(double Hvalore, double S) {
  return static_cast<std::int16_t>(pixel(geometria::altezza()) - pixel(Hvalore / S));
}

// The point `distcarico` metres from the load of a line `l` metres long:
// V(d) = V+ e^(a+jb)d + V- e^-(a+jb)d.
PuntoInviluppo punto(const Risultati& r, float distcarico, double l, double S) {
  const double H = geometria::altezza();
  const PuntoLinea p = puntolinea(r.costanti, r.onde, distcarico);
  const std::int16_t x = pixel(gfx::kWidth * 0.8 * (l - distcarico) / l);
  putpixel(x, riga(H * p.Vx, S), kRosso);
  putpixel(x, riga(H * p.Ix * r.costanti.Ro, S), kVerde);
  return {distcarico, p.Vx, p.Ix};
}

// What the window's S key saves while the envelope is shown.
const SaveFile kFile[] = {{"-inviluppo.svg", [] { return svginviluppo(mostrato); }},
                          {"-inviluppo.csv", [] { return csvinviluppo(mostrato); }}};

}  // namespace

const Inviluppo& inviluppomostrato() { return mostrato; }

void plotnodi(const DatiLinea& d) {
  cleardevice();
  setactivepage(kPagina);
  setvisualpage(kPagina);
  setbkcolor(gfx::kLightCyan);
  gestwindow2();
  const Risultati& r = d.risultati;
  const double l = lunghezza(d.usati, r.costanti);
  // Full scale: the load end's maximum carried back to the generator.
  const double S = r.potenze.uscita.Vmax * std::exp(double(r.costanti.alfa) * l);
  if (!std::isfinite(S)) didascaliafuoriscala();
  mostrato.dati = d;
  mostrato.punti.clear();
  float distcarico = reale(l);
  for (int i = 1; i <= kPunti; ++i) {
    mostrato.punti.push_back(punto(r, distcarico, l, S));
    distcarico = reale(distcarico - l / kPunti);
    if (i % kPuntiPerQuadro == 0) showframe(kQuadri);
  }
  showframe(kQuadri);
  setsavefiles(kFile, 2);
  getch();
}

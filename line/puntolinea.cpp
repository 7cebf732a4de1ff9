#include "puntolinea.h"

#include <cmath>
#include <limits>

#include "datilinea.h"
#include "pagina.h"

namespace linea {
namespace {

struct Onda {  // one wave at the load, in phase and in quadrature with Vc
  float r, i;
};

// The factors of the point at distance d from the load: cos and sin of
// beta d, the growth e^(alfa d) toward the generator and its inverse.
struct Fattori {
  double c, s, cresce, cala;
};

Fattori fattori(float d) {
  const double bd = double(datilinea.beta) * d;
  const double ad = double(datilinea.alfa) * d;
  return {std::cos(bd), std::sin(bd), std::exp(ad), std::exp(-ad)};
}

// Re and Im of W+ e^(a+jb)d + W- e^-(a+jb)d.
double partereale(const Fattori& f, Onda d, Onda r) {
  return (d.r * f.c - d.i * f.s) * f.cresce + (r.r * f.c + r.i * f.s) * f.cala;
}
double parteimmaginaria(const Fattori& f, Onda d, Onda r) {
  return (d.r * f.s + d.i * f.c) * f.cresce + (r.i * f.c - r.r * f.s) * f.cala;
}

}  // namespace

double lunghezza() { return double(datilinea.num_onde) * datilinea.lambda; }

Punto punto(float distcarico) {
  const DatiLinea& dl = datilinea;
  const Fattori f = fattori(distcarico);
  const Onda Vd{dl.Vdcr, dl.Vdci}, Vr{dl.Vrcr, dl.Vrci};
  const Onda Id{dl.Idcr, dl.Idci}, Ir{dl.Ircr, dl.Irci};
  Punto p;
  p.Vrex = reale(partereale(f, Vd, Vr));
  p.Vimx = reale(parteimmaginaria(f, Vd, Vr));
  p.Vx = pagina::modulo(p.Vrex, p.Vimx);
  p.Irex = reale(partereale(f, Id, Ir));
  p.Iimx = reale(parteimmaginaria(f, Id, Ir));
  p.Ix = pagina::modulo(p.Irex, p.Iimx);
  return p;
}

double ros() {
  const DatiLinea& d = datilinea;
  if (!(d.Vmin > 0)) return std::numeric_limits<double>::infinity();
  return double(d.Vmax) / d.Vmin;
}

}  // namespace linea

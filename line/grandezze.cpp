#include "grandezze.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDuePi = 2 * kPi;              // w = 2 pi F
constexpr double kQuattroPiQuadro = 4 * kPi * kPi;  // w^2 = 4 pi^2 F^2
constexpr double kZero = 5e-7;                  // a modulus that prints as 0.000000

constexpr double quadrato(double x) { return x * x; }

// ---- Secondary constants ----
// The constants keep the units typed (ohm/km, nF/km, uS/km, mH/km); the
// formulas turn them into SI units per metre with the factors 0.001, 1e-12,
// 1e-9 and 1e-6.

// alfa = sqrt(1/2 (R'G' - w^2 L'C') + 1/2 sqrt((G'^2 + w^2 C'^2)(R'^2 + w^2 L'^2))), 1/m.
// The radicand is never negative, since |Z'||Y'| >= |Re(Z'Y')|; on a line
// without loss its two terms cancel, and rounding may leave a tiny negative
// number whose root would make the whole report NaN: it is the zero it
// stands for.
float attenuazione(const Ingressi& u) {
  const double R = u.resistenzak, C = u.capacitak, G = u.conduttanzak, L = u.induttanzak, F = u.F;
  const double radicando =
      0.5 * (R * 0.001 * G * 1e-9 - F * kQuattroPiQuadro * F * L * 1e-6 * C * 1e-12) +
      0.5 * std::sqrt((F * kQuattroPiQuadro * F * C * C * 1e-24 + G * G * 1e-18) *
                      (F * kQuattroPiQuadro * F * L * L * 1e-12 + R * R * 1e-6));
  return reale(std::sqrt(radicando < 0 ? 0.0 : radicando));
}

// The lossless line's w sqrt(L'C'), rad/m, whatever R and G are.
float costantefase(const Ingressi& u) {
  const double L = u.induttanzak, C = u.capacitak, F = u.F;
  return reale(std::sqrt(L * 1e-6 * C * 1e-12) * (F * kDuePi));
}

// The lossless line's sqrt(L'/C'), ohm.
float impedenzacaratteristica(const Ingressi& u) {
  const double L = u.induttanzak, C = u.capacitak;
  return reale(std::sqrt(L * 1000000 / C));
}

// ---- Waves ----

// (Zc - Zo) / (Zc + Zo), Zo = Ro + jXo: its modulus, and its phase as the
// difference of the phases of numerator and denominator, brought back into
// (-pi, pi].
void coefficienteriflessione(const Ingressi& u, const Costanti& k, Onde& o) {
  const double Rc = u.Rc, Xc = u.Xc, Ro = k.Ro, Xo = 0;
  o.R = reale(std::sqrt((quadrato(Rc - Ro) + quadrato(Xc - Xo)) /
                        (quadrato(Rc + Ro) + quadrato(Xc + Xo))));
  double a = std::atan2(Xc - Xo, Rc - Ro) - std::atan2(Xc + Xo, Rc + Ro);
  if (a > M_PI) a -= 2 * M_PI;
  else if (a <= -M_PI) a += 2 * M_PI;
  o.argR = o.R < kZero ? 0.0f : reale(a * 180 / kPi);
}

// At the load the voltage and current split into an incident wave,
// (Vc + Zo Ic) / 2, and a reflected wave, (Vc - Zo Ic) / 2; going back to the
// generator the incident wave grows by the line's attenuation factor and the
// reflected wave shrinks by it.
void tensioni(const Ingressi& u, const Costanti& k, const Carico& c, Onde& o) {
  o.Vdcr = reale((double(k.Ro) * c.Icr + u.Vc) / 2);
  o.Vdci = reale(double(k.Ro) * c.Ici / 2);
  o.Vdc = modulo(o.Vdcr, o.Vdci);
  o.argVdc = argomento(o.Vdcr, o.Vdci);
  o.Vrcr = reale((double(u.Vc) - double(k.Ro) * c.Icr) / 2);
  o.Vrci = -o.Vdci;
  o.Vrc = modulo(o.Vrcr, o.Vrci);
  o.argVrc = argomento(o.Vrcr, o.Vrci);
  o.Vdg = reale(o.Vdc * std::exp(double(k.alfa) * u.num_onde * k.lambda));
  o.Vrg = reale(o.Vrc * std::exp(-double(k.alfa) * u.num_onde * k.lambda));
}

// The incident current is the incident voltage over Zo; the reflected
// current is the reflected voltage over -Zo.
void correnti(const Ingressi& u, const Costanti& k, const Carico& c, Onde& o) {
  o.Idcr = reale((double(k.Ro) * c.Icr + u.Vc) / (2 * double(k.Ro)));
  o.Idci = reale(double(c.Ici) / 2);
  o.Idc = modulo(o.Idcr, o.Idci);
  o.argIdc = argomento(o.Idcr, o.Idci);
  o.Ircr = reale(-(double(u.Vc) - double(k.Ro) * c.Icr) / (2 * double(k.Ro)));
  o.Irci = o.Idci;
  o.Irc = modulo(o.Ircr, o.Irci);
  o.argIrc = argomento(o.Ircr, o.Irci);
  o.Idg = reale(double(o.Vdg) / k.Ro);
  o.Irg = reale(double(o.Vrg) / k.Ro);
}

// ---- Points of the line ----

struct Onda {  // one wave at the load, in phase and in quadrature with Vc
  float r, i;
};

// The factors of the point at distance d from the load: cos and sin of
// beta d, the growth e^(alfa d) toward the generator and its inverse.
struct Fattori {
  double c, s, cresce, cala;
};

Fattori fattori(const Costanti& k, float d) {
  const double bd = double(k.beta) * d;
  const double ad = double(k.alfa) * d;
  return {std::cos(bd), std::sin(bd), std::exp(ad), std::exp(-ad)};
}

// Re and Im of W+ e^(a+jb)d + W- e^-(a+jb)d.
double partereale(const Fattori& f, Onda d, Onda r) {
  return (d.r * f.c - d.i * f.s) * f.cresce + (r.r * f.c + r.i * f.s) * f.cala;
}
double parteimmaginaria(const Fattori& f, Onda d, Onda r) {
  return (d.r * f.s + d.i * f.c) * f.cresce + (r.i * f.c - r.r * f.s) * f.cala;
}

// ---- Powers and standing waves ----

// Maxima where the two waves add, minima where they subtract. The small
// constants keep the ratios' divisors off an exact zero for a matched or
// lossless line.
Estremi estremi(float Vd, float Vr, float Id, float Ir) {
  return {reale(double(Vd) + Vr), reale(double(Vd) - Vr - 1e-10), reale(double(Id) + Ir),
          reale(double(Id) - Ir - 1e-9)};
}

// Power going in and none coming out (total reflection at the load) is an
// infinite loss, not the logarithm of a negative ratio.
float perdite(const Potenze& p) {
  const double ingresso = double(p.Pdg) - p.Prg - 1e-10;
  const double uscita = double(p.Pdc) - p.Prc - 1e-10;
  if (ingresso > 0 && uscita <= 0) return std::numeric_limits<float>::infinity();
  return reale(10 * std::log10(ingresso / uscita));
}

}  // namespace

float modulo(float re, float im) { return reale(std::sqrt(double(re) * re + double(im) * im)); }

float argomento(float re, float im) {
  if (modulo(re, im) < kZero) return 0;
  return reale(std::atan2(double(im), double(re)) * 180 / kPi);
}

float velocitafase(const Ingressi& u) {
  const double L = u.induttanzak, C = u.capacitak;
  return reale(1 / std::sqrt(L * 1e-6 * C * 1e-12));
}

Costanti costanti(const Ingressi& u) {
  Costanti k{};
  k.Vf = velocitafase(u);
  k.alfa = attenuazione(u);
  k.beta = costantefase(u);
  k.lambda = reale(kDuePi / k.beta);
  k.Ro = impedenzacaratteristica(u);
  return k;
}

// The model takes Zo real and beta as for a lossless line: right while R is
// small beside wL and G beside wC.
std::optional<LimitiModello> limitimodello(const Ingressi& u) {
  using Complesso = std::complex<double>;
  const double R = u.resistenzak * 0.001, L = u.induttanzak * 1e-6;
  const double G = u.conduttanzak * 1e-9, C = u.capacitak * 1e-12;
  const double w = kDuePi * u.F;
  const double rl = R / (w * L), gc = G / (w * C);
  if (!(u.F == 0 || rl > 0.2 || gc > 0.2)) return std::nullopt;
  const Complesso serie(R, w * L), parallelo(G, w * C);
  return LimitiModello{rl, gc, std::sqrt(serie / parallelo), std::sqrt(serie * parallelo).imag(),
                       std::max(R / (0.2 * kDuePi * L), G / (0.2 * kDuePi * C))};
}

// Icr + jIci = Vc / (Rc + jXc): an inductive load (Xc > 0) makes Ici
// negative. A short is given by its current, the phase reference then.
Carico carico(const Ingressi& u) {
  const double Vc = u.Vc, Rc = u.Rc, Xc = u.Xc;
  Carico c{};
  c.Icr = u.corto ? u.Ic : reale(Vc * Rc / (Rc * Rc + Xc * Xc));
  c.Ici = u.corto ? 0.0f : reale(-Vc * Xc / (Rc * Rc + Xc * Xc));
  c.Ic = modulo(c.Icr, c.Ici);
  c.argIc = argomento(c.Icr, c.Ici);
  return c;
}

double lunghezza(const Ingressi& u, const Costanti& k) { return double(u.num_onde) * k.lambda; }

PuntoLinea puntolinea(const Costanti& k, const Onde& o, float distcarico) {
  const Fattori f = fattori(k, distcarico);
  const Onda Vd{o.Vdcr, o.Vdci}, Vr{o.Vrcr, o.Vrci};
  const Onda Id{o.Idcr, o.Idci}, Ir{o.Ircr, o.Irci};
  PuntoLinea p{};
  p.Vrex = reale(partereale(f, Vd, Vr));
  p.Vimx = reale(parteimmaginaria(f, Vd, Vr));
  p.Vx = modulo(p.Vrex, p.Vimx);
  p.Irex = reale(partereale(f, Id, Ir));
  p.Iimx = reale(parteimmaginaria(f, Id, Ir));
  p.Ix = modulo(p.Irex, p.Iimx);
  return p;
}

// What the generator applies is the sum of the two waves as phasors there,
// l metres from the load; what the line looks like from it is the voltage
// over the current there.
Onde onde(const Ingressi& u, const Costanti& k, const Carico& c) {
  Onde o{};
  coefficienteriflessione(u, k, o);
  tensioni(u, k, c, o);
  correnti(u, k, c, o);
  o.generatore = puntolinea(k, o, reale(lunghezza(u, k)));
  const PuntoLinea& g = o.generatore;
  o.Zi = std::complex<double>(g.Vrex, g.Vimx) / std::complex<double>(g.Irex, g.Iimx);
  return o;
}

// Each wave carries the product of its voltage and current moduli.
Potenze potenze(const Onde& o) {
  Potenze p{};
  p.Pdg = reale(double(o.Vdg) * o.Idg);
  p.Prg = reale(double(o.Vrg) * o.Irg);
  p.Pdc = reale(double(o.Vdc) * o.Idc);
  p.Prc = reale(double(o.Vrc) * o.Irc);
  p.perditelineadB = perdite(p);
  p.ingresso = estremi(o.Vdg, o.Vrg, o.Idg, o.Irg);
  p.uscita = estremi(o.Vdc, o.Vrc, o.Idc, o.Irc);
  p.attenuazlineadB = reale(20 * std::log10(double(o.Vdg) / o.Vdc));
  return p;
}

double attenuazionetotale(const Ingressi& u, const Costanti& k) {
  return double(k.alfa) * lunghezza(u, k);
}

bool fuoriscala(const Onde& o) { return !std::isfinite(o.generatore.Vx) && std::isfinite(o.Vdc); }

double ros(const Estremi& e) {
  if (!(e.Vmin > 0)) return std::numeric_limits<double>::infinity();
  return double(e.Vmax) / e.Vmin;
}

Risultati risultati(const Ingressi& u) {
  Risultati r{};
  r.costanti = costanti(u);
  r.carico = carico(u);
  r.onde = onde(u, r.costanti, r.carico);
  r.potenze = potenze(r.onde);
  return r;
}

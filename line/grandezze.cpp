#include "grandezze.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace {

using Complesso = std::complex<double>;

constexpr double kPi = std::numbers::pi;
constexpr double kDuePi = 2 * kPi;  // w = 2 pi F
constexpr double kZero = 5e-7;      // a modulus that prints as 0.000000
constexpr double kInf = std::numeric_limits<double>::infinity();

// The principal square root, the same on every platform: the root of a
// negative real number is purely imaginary, its real part an exact 0 (a
// root taken through the phase, as some libraries take it, leaves
// cos(pi/2) = 6e-17 there: a lossless line would attenuate).
Complesso radice(Complesso z) {
  const double x = z.real(), y = z.imag();
  if (x == 0 && y == 0) return {0, y};
  if (std::isinf(y)) return {kInf, y};
  if (std::isnan(x) || std::isnan(y)) return std::sqrt(z);
  if (std::isinf(x)) return x > 0 ? Complesso(x, std::copysign(0.0, y)) : Complesso(0, std::copysign(kInf, y));
  // Near the largest double, halved first, so the sum cannot overflow before
  // the root; elsewhere as written, so no tiny value loses a digit.
  const bool grande = std::fabs(x) > 1e300 || std::fabs(y) > 1e300;
  const double t = grande ? std::sqrt(std::fabs(x) / 2 + std::hypot(x / 2, y / 2))
                          : std::sqrt((std::fabs(x) + std::hypot(x, y)) / 2);
  if (x >= 0) return {t, y / (2 * t)};
  return {std::fabs(y) / (2 * t), std::copysign(t, y)};
}

// ---- Secondary constants ----
// The constants keep the units typed (ohm/km, nF/km, uS/km, mH/km); the
// formulas turn them into SI units per metre with the factors 0.001, 1e-12,
// 1e-9 and 1e-6.

// The series impedance Z' = R' + jwL' and the shunt admittance Y' = G' +
// jwC' of a metre of line, and gamma = sqrt(Z'Y').
struct Primarie {
  Complesso Z, Y, gamma;
};

Primarie primarie(const Ingressi& u) {
  const double w = kDuePi * u.F;
  const double R = u.resistenzak * 0.001, wL = w * (u.induttanzak * 1e-6);
  const double G = u.conduttanzak * 1e-9, wC = w * (u.capacitak * 1e-12);
  // Z'Y' written out, so that a line without loss gives a real -w^2 L'C'
  // whose root is purely imaginary: alfa is then exactly 0.
  const Complesso ZY(R * G - wL * wC, R * wC + wL * G);
  return {Complesso(R, wL), Complesso(G, wC), radice(ZY)};
}

// The lossless line's w sqrt(L'C'), rad/m, whatever R and G are.
double costantefase(const Ingressi& u) {
  const double L = u.induttanzak, C = u.capacitak, F = u.F;
  return std::sqrt(L * 1e-6 * C * 1e-12) * (F * kDuePi);
}

// The lossless line's sqrt(L'/C'), ohm.
double impedenzacaratteristica(const Ingressi& u) {
  const double L = u.induttanzak, C = u.capacitak;
  return std::sqrt(L * 1000000 / C);
}

// ---- Waves ----

// (Zc - Zo) / (Zc + Zo): its modulus, and its phase. With a real Zo, the
// difference of the phases of numerator and denominator, brought back into
// (-pi, pi]; with a complex one, the phase of N D*, which is in (-pi, pi]
// already: a difference of two phases near pi may round past it, and a
// short's -1 would print -180 degrees. An open end reflects all, in phase.
void coefficienteriflessione(const Ingressi& u, const Costanti& k, Onde& o) {
  if (u.aperto) {
    o.R = 1;
    o.argR = 0;
    return;
  }
  const double Rc = u.Rc, Xc = u.Xc, Ro = k.Zo.real(), Xo = k.Zo.imag();
  o.R = std::hypot(Rc - Ro, Xc - Xo) / std::hypot(Rc + Ro, Xc + Xo);
  double a = 0;
  if (Xo == 0) {
    a = std::atan2(Xc - Xo, Rc - Ro) - std::atan2(Xc + Xo, Rc + Ro);
    if (a > kPi) a -= kDuePi;
    else if (a <= -kPi) a += kDuePi;
  } else {
    const double nr = Rc - Ro, ni = Xc - Xo, dr = Rc + Ro, di = Xc + Xo;
    a = std::atan2(ni * dr - nr * di, nr * dr + ni * di);
  }
  o.argR = o.R < kZero ? 0.0 : a * 180 / kPi;
}

// At the load the voltage and current split into an incident wave,
// (Vc + Zo Ic) / 2, and a reflected wave, (Vc - Zo Ic) / 2; going back to the
// generator the incident wave grows by the line's attenuation factor and the
// reflected wave shrinks by it.
void tensioni(const Ingressi& u, const Costanti& k, const Carico& c, Onde& o) {
  const double Ro = k.Zo.real(), Xo = k.Zo.imag();
  const double ZIr = Ro * c.Icr - Xo * c.Ici, ZIi = Ro * c.Ici + Xo * c.Icr;  // Zo Ic
  o.Vdcr = (ZIr + u.Vc) / 2;
  o.Vdci = ZIi / 2;
  o.Vdc = modulo(o.Vdcr, o.Vdci);
  o.argVdc = argomento(o.Vdcr, o.Vdci);
  o.Vrcr = (u.Vc - ZIr) / 2;
  o.Vrci = -o.Vdci;
  o.Vrc = modulo(o.Vrcr, o.Vrci);
  o.argVrc = argomento(o.Vrcr, o.Vrci);
  const double al = attenuazionetotale(u, k);
  o.Vdg = o.Vdc * std::exp(al);
  o.Vrg = o.Vrc * std::exp(-al);
}

// The incident current is the incident voltage over Zo; the reflected
// current is the reflected voltage over -Zo.
void correnti(const Ingressi& u, const Costanti& k, Onde& o) {
  const Complesso Id = Complesso(o.Vdcr, o.Vdci) / k.Zo;
  const Complesso Ir = -(Complesso(o.Vrcr, o.Vrci) / k.Zo);
  o.Idcr = Id.real();
  o.Idci = Id.imag();
  o.Idc = modulo(o.Idcr, o.Idci);
  o.argIdc = argomento(o.Idcr, o.Idci);
  o.Ircr = Ir.real();
  o.Irci = Ir.imag();
  o.Irc = modulo(o.Ircr, o.Irci);
  o.argIrc = argomento(o.Ircr, o.Irci);
  const double al = attenuazionetotale(u, k);
  o.Idg = o.Idc * std::exp(al);
  o.Irg = o.Irc * std::exp(-al);
}

// ---- Points of the line ----

struct Onda {  // one wave at the load, in phase and in quadrature with Vc
  double r, i;
};

// The factors of the point at distance d from the load: cos and sin of
// beta d, the growth e^(alfa d) toward the generator and its inverse.
struct Fattori {
  double c, s, cresce, cala;
};

// cos and sin of 2 pi t, t in turns: t is split into whole quarter turns
// and a remainder of at most an eighth (both exact), so that a line of a
// quarter or a half wavelength turns its waves by exactly 90 or 180 degrees.
struct Giro {
  double c, s;
};
Giro giro(double t) {
  const double q = std::nearbyint(t * 4);
  const double r = kDuePi * (t - q / 4);
  const double c = std::cos(r), s = std::sin(r);
  switch (static_cast<int>(std::fmod(q, 4.0) + 4) % 4) {
    case 0: return {c, s};
    case 1: return {-s, c};
    case 2: return {-c, -s};
    default: return {s, -c};
  }
}

// At d = l the waves have turned by num_onde whole turns (beta l = 2 pi
// num_onde, as lambda = 2 pi / beta), whatever the rounding of lambda.
Fattori fattori(const Costanti& k, double d, double giri) {
  const Giro g = giro(giri);
  const double ad = k.alfa * d;
  return {g.c, g.s, std::exp(ad), std::exp(-ad)};
}

// Re and Im of W+ e^(a+jb)d + W- e^-(a+jb)d.
double partereale(const Fattori& f, Onda d, Onda r) {
  return (d.r * f.c - d.i * f.s) * f.cresce + (r.r * f.c + r.i * f.s) * f.cala;
}
double parteimmaginaria(const Fattori& f, Onda d, Onda r) {
  return (d.r * f.s + d.i * f.c) * f.cresce + (r.i * f.c - r.r * f.s) * f.cala;
}

// ---- Powers and standing waves ----

// Maxima where the two waves add, minima where they subtract.
Estremi estremi(double Vd, double Vr, double Id, double Ir) { return {Vd + Vr, Vd - Vr, Id + Ir, Id - Ir}; }

// The power a wave of voltage modulus V carries: |V|^2 Re(Zo) / |Zo|^2.
double potenzaonda(const Costanti& k, double V) { return V * V * k.Zo.real() / std::norm(k.Zo); }

// What the line dissipates, P(l) - P(0) with P(d) = Re(V I*) at d, written
// so that nothing cancels: with a = V+ e^(gamma d), b = V- e^(-gamma d),
// Re(V I*) = ((|a|^2 - |b|^2) Re Zo + 2 Im(a b*) Im Zo) / |Zo|^2, where
// |a|^2 and |b|^2 change by the factors e^(+-2 alfa l) - 1 and Im(a b*) =
// Im(V+ V-* e^(2j beta d)) only turns. A line without loss (alfa = 0, Zo
// real) dissipates exactly 0.
double dissipata(const Ingressi& u, const Costanti& k, const Onde& o) {
  const double al = attenuazionetotale(u, k);
  const double onde = o.Vdc * o.Vdc * std::expm1(2 * al) - o.Vrc * o.Vrc * std::expm1(-2 * al);
  const double Pr = o.Vdcr * o.Vrcr + o.Vdci * o.Vrci;  // Re and Im of V+ V-*
  const double Pi = o.Vdci * o.Vrcr - o.Vdcr * o.Vrci;
  const double s = giro(u.num_onde).s;  // sin(beta l)
  const double giro2 = Pr * giro(2 * u.num_onde).s - 2 * Pi * (s * s);  // Im(P e^(2j beta l)) - Im(P)
  return (onde * k.Zo.real() + 2 * giro2 * k.Zo.imag()) / std::norm(k.Zo);
}

// 10 log10(Pin / Pout), Pin = Pout + Pdiss: no loss is 0 dB, and power going
// in with none coming out (total reflection at the load) an infinite loss.
double perdite(const Potenze& p) {
  if (p.Pdiss == 0) return 0;
  if (!(p.Pout > 0)) return p.Pdiss > 0 ? kInf : std::numeric_limits<double>::quiet_NaN();
  return 10 * std::log1p(p.Pdiss / p.Pout) / std::numbers::ln10;
}

}  // namespace

double modulo(double re, double im) { return std::hypot(re, im); }

double argomento(double re, double im) {
  if (modulo(re, im) < kZero) return 0;
  return std::atan2(im, re) * 180 / kPi;
}

double velocitafase(const Ingressi& u) {
  const double L = u.induttanzak, C = u.capacitak;
  return 1 / std::sqrt(L * 1e-6 * C * 1e-12);
}

Costanti costanti(const Ingressi& u, Modello m) {
  const Primarie p = primarie(u);
  Costanti k{};
  k.alfa = p.gamma.real();
  k.Ro = impedenzacaratteristica(u);
  if (m == Modello::esatto) {
    k.beta = p.gamma.imag();
    k.Vf = kDuePi * u.F / k.beta;
    k.Zo = radice(p.Z / p.Y);
  } else {
    k.beta = costantefase(u);
    k.Vf = velocitafase(u);
    k.Zo = k.Ro;
  }
  k.lambda = kDuePi / k.beta;
  return k;
}

// The simplified model takes Zo real and beta as for a lossless line: right
// while R is small beside wL and G beside wC.
std::optional<LimitiModello> limitimodello(const Ingressi& u) {
  const double R = u.resistenzak * 0.001, L = u.induttanzak * 1e-6;
  const double G = u.conduttanzak * 1e-9, C = u.capacitak * 1e-12;
  const double w = kDuePi * u.F;
  const double rl = R / (w * L), gc = G / (w * C);
  if (!(u.F == 0 || rl > 0.2 || gc > 0.2)) return std::nullopt;
  const Primarie p = primarie(u);
  return LimitiModello{rl, gc, radice(p.Z / p.Y), p.gamma.imag(),
                       std::max(R / (0.2 * kDuePi * L), G / (0.2 * kDuePi * C))};
}

Distorsione distorsione(const Ingressi& u) {
  const double rl = u.resistenzak * 0.001 / (u.induttanzak * 1e-6);
  const double gc = u.conduttanzak * 1e-9 / (u.capacitak * 1e-12);
  return {rl, gc, std::fabs(rl - gc) <= 0.01 * std::max(rl, gc)};
}

// Icr + jIci = Vc / (Rc + jXc): an inductive load (Xc > 0) makes Ici
// negative. Typed values keep a float's range, so Rc^2 + Xc^2 neither
// overflows nor underflows in double, and it is 0 only for the short, which
// is given by its current, the phase reference then. An open end takes no
// current at all: 0 exactly, not Vc over an infinite impedance.
Carico carico(const Ingressi& u) {
  Carico c{};
  const double Vc = u.Vc, Rc = u.Rc, Xc = u.Xc;
  if (u.aperto) return c;
  c.Icr = u.corto ? u.Ic : Vc * Rc / (Rc * Rc + Xc * Xc);
  c.Ici = u.corto ? 0.0 : -Vc * Xc / (Rc * Rc + Xc * Xc);
  c.Ic = modulo(c.Icr, c.Ici);
  c.argIc = argomento(c.Icr, c.Ici);
  return c;
}

double lunghezza(const Ingressi& u, const Costanti& k) { return u.num_onde * k.lambda; }

PuntoLinea puntolinea(const Costanti& k, const Onde& o, double distcarico) {
  return puntolinea(k, o, distcarico, k.beta * distcarico / kDuePi);
}

PuntoLinea puntolinea(const Costanti& k, const Onde& o, double distcarico, double giri) {
  const Fattori f = fattori(k, distcarico, giri);
  const Onda Vd{o.Vdcr, o.Vdci}, Vr{o.Vrcr, o.Vrci};
  const Onda Id{o.Idcr, o.Idci}, Ir{o.Ircr, o.Irci};
  PuntoLinea p{};
  p.Vrex = partereale(f, Vd, Vr);
  p.Vimx = parteimmaginaria(f, Vd, Vr);
  p.Vx = modulo(p.Vrex, p.Vimx);
  p.Irex = partereale(f, Id, Ir);
  p.Iimx = parteimmaginaria(f, Id, Ir);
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
  correnti(u, k, o);
  o.generatore = puntolinea(k, o, lunghezza(u, k), u.num_onde);
  const PuntoLinea& g = o.generatore;
  // No current at the input (an open end a whole number of half waves
  // away): the input is itself an open, an infinite resistance.
  const bool nessunacorrente = g.Irex == 0 && g.Iimx == 0 && (g.Vrex != 0 || g.Vimx != 0);
  o.Zi = nessunacorrente ? Complesso(kInf, 0) : Complesso(g.Vrex, g.Vimx) / Complesso(g.Irex, g.Iimx);
  return o;
}

// Each wave carries |V|^2 Re(Zo) / |Zo|^2; the load takes Re(Vc Ic*), and
// the line's input what the line dissipates on top of it.
Potenze potenze(const Ingressi& u, const Costanti& k, const Carico& c, const Onde& o) {
  Potenze p{};
  p.Pdg = potenzaonda(k, o.Vdg);
  p.Prg = potenzaonda(k, o.Vrg);
  p.Pdc = potenzaonda(k, o.Vdc);
  p.Prc = potenzaonda(k, o.Vrc);
  p.Pout = u.Vc * c.Icr;
  p.Pdiss = dissipata(u, k, o);
  p.Pin = p.Pout + p.Pdiss;
  p.perditelineadB = perdite(p);
  p.ingresso = estremi(o.Vdg, o.Vrg, o.Idg, o.Irg);
  p.uscita = estremi(o.Vdc, o.Vrc, o.Idc, o.Irc);
  // 20 log10 e^(alfa l), whatever the voltage at the load.
  p.attenuazlineadB = 20 * attenuazionetotale(u, k) / std::numbers::ln10;
  return p;
}

double attenuazionetotale(const Ingressi& u, const Costanti& k) { return k.alfa * lunghezza(u, k); }

bool fuoriscala(const Onde& o) { return !std::isfinite(o.generatore.Vx) && std::isfinite(o.Vdc); }

bool fuoriscalaperattenuazione(const Onde& o) { return fuoriscala(o) && std::isinf(o.Vdg); }

double ros(const Estremi& e) {
  if (!(e.Vmin > 0)) return kInf;
  return e.Vmax / e.Vmin;
}

bool rosdefinito(const Estremi& e) { return e.Vmin >= 0; }

Risultati risultati(const Ingressi& u, Modello m) {
  Risultati r{};
  r.costanti = costanti(u, m);
  r.carico = carico(u);
  r.onde = onde(u, r.costanti, r.carico);
  r.potenze = potenze(u, r.costanti, r.carico, r.onde);
  return r;
}

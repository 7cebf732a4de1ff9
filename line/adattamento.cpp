#include "adattamento.h"

#include <cmath>
#include <numbers>

namespace adattamento {
namespace {

constexpr double kPi = std::numbers::pi;

// Whether a reflection can be matched at all: a finite |Gamma| below 1 (at
// 1 the load takes no power, and no lossless network makes it take any).
bool riflessionefinita(const Linea& l) {
  const double r = std::abs(l.gamma);
  return std::isfinite(r) && r < 1 && std::isfinite(l.alfa) && l.alfa >= 0 && std::isfinite(l.beta) && l.beta > 0 &&
         std::isfinite(l.lambda) && l.lambda > 0;
}

// Gamma(d)'s phase, 0 to 2 pi, at the load.
double fase0(const Linea& l) {
  const double f = std::arg(l.gamma);
  return f < 0 ? f + 2 * kPi : f;
}

Trasformatore trasformatore(const Linea& l, bool massimo) {
  const double f = fase0(l);
  // Gamma(d) is real where its phase has turned by 2 beta d to 0 (a maximum)
  // or to pi (a minimum).
  const double giro = massimo ? f : (f >= kPi ? f - kPi : f + kPi);
  Trasformatore t{.possibile = true, .massimo = massimo, .d = giro / (2 * l.beta)};
  const double r = std::abs(gammad(l, t.d));
  t.R = massimo ? l.Zo * (1 + r) / (1 - r) : l.Zo * (1 - r) / (1 + r);
  t.Zt = std::sqrt(l.Zo * t.R);
  return t;
}

// g(d) = 1 where |Gamma + 1/2| = 1/2, i.e. where rho(d) + cos(phi(d)) = 0
// for Gamma(d) = rho e^(j phi), rho > 0.
double suunocerchio(const Linea& l, double d) {
  const Complesso g = gammad(l, d);
  return std::abs(g) + std::cos(std::arg(g));
}

// The root of suunocerchio between a and b, where it changes sign.
double radice(const Linea& l, double a, double b) {
  double fa = suunocerchio(l, a);
  for (int k = 0; k < 200 && b - a > 0; ++k) {
    const double m = a + (b - a) / 2;
    if (m <= a || m >= b) break;
    const double fm = suunocerchio(l, m);
    if (fm == 0) return m;
    if ((fm < 0) == (fa < 0)) {
      a = m;
      fa = fm;
    } else {
      b = m;
    }
  }
  return a + (b - a) / 2;
}

Stub stub(const Linea& l, double d) {
  Stub s{.possibile = true, .d = d, .y = ypsilond(l, d)};
  s.b = s.y.imag();
  s.B = s.b / l.Zo;
  // A short-circuited stub beta lc long has input admittance -j cot(beta lc),
  // an open one j tan(beta la): each must be -jb.
  double aperto = std::atan2(-s.b, 1.0);
  if (aperto < 0) aperto += kPi;
  s.corto = std::atan2(1.0, s.b) / (2 * kPi) * l.lambda;
  s.aperto = aperto / (2 * kPi) * l.lambda;
  return s;
}

// The first two points from the load where the locus meets g = 1: the
// locus crosses the circle twice each half wavelength, so a scan of a
// wavelength in steps of a four-thousandth brackets both.
void stub(const Linea& l, std::array<Stub, 2>& s) {
  constexpr int kPassi = 4000;
  std::size_t trovati = 0;
  double prima = suunocerchio(l, 0);
  if (prima == 0) s[trovati++] = stub(l, 0);
  for (int k = 1; k <= kPassi && trovati < s.size(); ++k) {
    const double a = l.lambda * (k - 1) / kPassi, b = l.lambda * k / kPassi;
    const double dopo = suunocerchio(l, b);
    if (dopo == 0) {
      s[trovati++] = stub(l, b);
    } else if (prima != 0 && (prima < 0) != (dopo < 0)) {
      s[trovati++] = stub(l, radice(l, a, b));
    }
    prima = dopo;
  }
}

}  // namespace

Complesso gammad(const Linea& l, double d) { return l.gamma * std::exp(Complesso(-2 * l.alfa * d, -2 * l.beta * d)); }

Complesso zetad(const Linea& l, double d) {
  const Complesso g = gammad(l, d);
  return (1.0 + g) / (1.0 - g);
}

Complesso ypsilond(const Linea& l, double d) {
  const Complesso g = gammad(l, d);
  return (1.0 - g) / (1.0 + g);
}

double ros(double moduloGamma) { return (1 + moduloGamma) / (1 - moduloGamma); }

Adattamenti adattamenti(const Linea& l) {
  Adattamenti a;
  if (std::abs(l.gamma) == 0) {
    a.adattato = true;
    return a;
  }
  if (!riflessionefinita(l)) return a;
  a.massimo = trasformatore(l, true);
  a.minimo = trasformatore(l, false);
  stub(l, a.stub);
  return a;
}

Posto posto(const Adattamenti& a, Soluzione s) {
  switch (s) {
    case Soluzione::stub1: return {a.stub[0].possibile, a.stub[0].d, true};
    case Soluzione::stub2: return {a.stub[1].possibile, a.stub[1].d, true};
    case Soluzione::massimo: return {a.massimo.possibile, a.massimo.d, false};
    case Soluzione::minimo: return {a.minimo.possibile, a.minimo.d, false};
  }
  return {};
}

}  // namespace adattamento

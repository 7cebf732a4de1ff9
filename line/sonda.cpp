#include "sonda.h"

#include <cmath>
#include <numbers>

#include "grandezze.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A phase in degrees brought into (-180, 180].
double giro(double gradi) {
  double g = std::fmod(gradi, 360.0);
  if (g > 180) g -= 360;
  if (g <= -180) g += 360;
  return g;
}

// Standing waves: at d from the load the two waves are in phase where
// arg Gamma - 2 beta d is a whole number of turns (a maximum of |V|), in
// opposition half a turn away (a minimum). `fase` is that argument's value
// at the extremes sought, rad; the nearest of them within the line.
std::optional<double> estremo(double argR, double beta, double l, double d, double fase) {
  if (!(beta > 0)) return std::nullopt;
  const double passo = kPi / beta;  // half a wavelength
  const double primo = (argR - fase) / (2 * beta);  // one of them, perhaps off the line
  const double k = std::round((d - primo) / passo);
  std::optional<double> meglio;
  for (int n = -1; n <= 1; ++n) {
    const double x = primo + (k + n) * passo;
    if (x < -1e-9 * l || x > l * (1 + 1e-9)) continue;
    if (!meglio || std::fabs(x - d) < *meglio) meglio = std::fabs(x - d);
  }
  return meglio;
}

}  // namespace

Sonda sonda(const DatiLinea& d, double dcarico) {
  const Risultati& r = d.risultati;
  const Costanti& k = r.costanti;
  const double l = lunghezza(d.usati, k);
  const PuntoLinea p = puntolinea(k, r.onde, dcarico);
  Sonda s{};
  s.dcarico = dcarico;
  s.dgeneratore = l - dcarico;
  s.lcarico = dcarico / k.lambda;
  s.lgeneratore = s.dgeneratore / k.lambda;
  s.V = p.Vx;
  s.I = p.Ix;
  s.Z = std::complex<double>(p.Vrex, p.Vimx) / std::complex<double>(p.Irex, p.Iimx);
  s.gamma = r.onde.R * std::exp(-2 * k.alfa * dcarico);
  const double argR = r.onde.argR * kPi / 180;
  s.arggamma = s.gamma == 0 ? 0 : giro((argR - 2 * k.beta * dcarico) * 180 / kPi);
  if (r.onde.R > 0) {
    s.massimo = estremo(argR, k.beta, l, dcarico, 0);
    s.minimo = estremo(argR, k.beta, l, dcarico, kPi);
  }
  return s;
}

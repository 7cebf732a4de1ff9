/*
 * Turns doubles into text for plots and figures, leaving the digits to svg::cifre except in
 * decimali, which uses snprintf; frequenza and lunghezza are si with fixed limits.
 */
#include "formato.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "svg.h"

namespace formato {

std::string rettangolare(std::complex<double> z, std::string (*parte)(double), const char* meno) {
  // -0.0 takes `meno` too; fabs keeps a second minus out of `parte`.
  return parte(z.real()) + (std::signbit(z.imag()) ? meno : " + j") + parte(std::fabs(z.imag()));
}

std::string decimali(double v, int decimali) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  char b[32];
  if (std::fabs(v) >= 1e5) std::snprintf(b, sizeof b, "%.3e", v);
  else std::snprintf(b, sizeof b, "%.*f", decimali, v);
  return b;
}

std::string cifreoinfinito(double v) {
  if (std::isinf(v)) return v < 0 ? "−∞" : "∞";
  return svg::cifre(v);
}

std::string comeresoconto(double v) {
  if (std::fabs(v) < 5e-7) return "0";  // below what "%f" prints
  return svg::cifre(v);
}

std::string si(double v, const char* unita, int minimo, int massimo) {
  if (!std::isfinite(v)) return svg::cifre(v) + " " + unita;
  if (v == 0) return std::string("0 ") + unita;
  static const char* const kPrefissi[] = {"p", "n", "µ", "m", "", "k", "M", "G", "T"};
  // Floor, not truncation, suits values below 1: 0.025 has log10 -1.6, so e = -3 and 25 m.
  int e = static_cast<int>(std::floor(std::log10(std::fabs(v)) / 3)) * 3;
  // 999.9996 rounds, in six digits, up to the next prefix's 1.
  if (std::fabs(v / std::pow(10.0, e)) >= 999.9995) e += 3;
  // Clamped last, so the step up cannot pass `massimo`; both limits must be multiples of three
  // within -12..12 to index kPrefissi.
  e = std::clamp(e, minimo, massimo);
  return svg::cifre(v / std::pow(10.0, e)) + " " + kPrefissi[e / 3 + 4] + unita;
}

std::string frequenza(double F) { return si(F, "Hz", 0, 9); }
std::string lunghezza(double metri) { return si(metri, "m", -3, 3); }

}  // namespace formato

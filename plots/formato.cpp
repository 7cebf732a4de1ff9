#include "formato.h"

#include <cmath>
#include <cstdio>

#include "svg.h"

namespace formato {

std::string rettangolare(std::complex<double> z, std::string (*parte)(double), const char* meno) {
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

}  // namespace formato

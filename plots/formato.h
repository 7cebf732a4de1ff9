// How the plots and their figures write numbers and complex values: one
// place for each way, whatever draws or saves them.
#pragma once

#include <complex>
#include <string>

namespace formato {

// A complex value as its real part, then " + j" or, when its imaginary part
// has its sign bit set, `meno` (" - j" in the window's ASCII, " − j" in a
// figure), then the imaginary part's modulus, each part as `parte` writes it.
std::string rettangolare(std::complex<double> z, std::string (*parte)(double), const char* meno);

// A value with `decimali` decimals, from 1e5 up in exponent notation with
// three ("1.500e+05"); "nan", "inf" and "-inf" for what is no finite number.
std::string decimali(double v, int decimali);

// Six significant digits as svg::cifre writes them, infinities as "∞" and
// "−∞".
std::string cifreoinfinito(double v);

}  // namespace formato

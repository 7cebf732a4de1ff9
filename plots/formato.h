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

// A value of a figure's caption that the report prints with six decimals
// (a phase, |Gamma|, a part of an impedance): six significant digits, and
// "0" where the report prints 0.000000, since below that it is rounding.
std::string comeresoconto(double v);

// A value with six significant digits and the SI prefix, a power of ten in
// steps of three between 10^`minimo` and 10^`massimo`, that gives it an
// integer part from 1 to 999 where it can ("10 MHz", "25 m", "3.2 km",
// "1.5 mm"); "0 " and the unit for zero; what is no finite number as
// svg::cifre writes it.
std::string si(double v, const char* unita, int minimo, int massimo);
// A frequency (Hz up to GHz) and a length (mm, m, km).
std::string frequenza(double F);
std::string lunghezza(double metri);

}  // namespace formato

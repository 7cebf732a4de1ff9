// Values on the axes, in the margins around the plot, where no curve or
// caption is drawn: the full scale's value in volts and amperes, the
// distance from the generator in wavelengths under each grid column, and
// which end is the generator and which the load.
#pragma once

#include <string>
#include <vector>

#include "disegno.h"

namespace etichette {

// One label: its text, in the 8x8 font, from (x, y) of the screen (not of
// the plot's viewport).
struct Scritta {
  int x, y;
  std::string testo;
  bool operator==(const Scritta&) const = default;
};

// The labels' own colour: no curve, grid or caption uses it.
constexpr int kColore = 13;  // light magenta

// A value with three significant digits and the SI prefix that puts it
// between 1 and 999 ("195 V", "23.4 mA", "1.5 kV"; "u" for micro); beyond
// the prefixes (p to T), the exponent form that fits the margins' seven
// characters ("3e15 V", "2e-13 V"); "0 V" for zero; empty for a value
// that is no finite number, or is negative.
std::string valore(double v, const char* unita);

// A distance in wavelengths, in six characters at most ("0.1", "1.25",
// "10"), with as many significant digits (three at most) as fit.
std::string lunghezzaonde(double n);

// The animation's: the voltage half's top line (full scale `V`, volts) and
// the current half's (`I`, amperes) in the left margin, at rows 70 and 192;
// then the distances of a line `num_onde` wavelengths long.
std::vector<Scritta> animazione(double V, double I, double num_onde);
// The envelope's: the full scale `S` in volts on the left, `S` / `Ro` in
// amperes on the right, beside the grid line it lies on (row 94); then the
// distances.
std::vector<Scritta> inviluppo(double S, double Ro, double num_onde);

// Above the plot while A is on, at row 56 from the plot's left edge, so
// that A's state shows however small its values are: "valori sugli assi (A)".
Scritta statovalori();

// `scritte` in kColore added to a picture of the screen: over the whole
// screen, then the plot's viewport again and the frames' yellow current.
void nellafigura(disegno::Figura& f, const std::vector<Scritta>& scritte);

// The labels on the animation's page, frame after frame: the page keeps
// them between frames (no wave reaches the margins), so they are drawn
// only when they change, and the ones drawn before are wiped first.
class Margini {
 public:
  // `scritte` on the page from now on (none: the margins black again).
  void mostra(const std::vector<Scritta>& scritte);

 private:
  std::vector<Scritta> disegnate_;
};

}  // namespace etichette

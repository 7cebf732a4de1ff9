// The Smith chart: the line as the path of its reflection coefficient. At
// d metres from the load Gamma(d) = Gamma e^(-2 gamma d), gamma = alfa +
// j beta: from the load toward the generator it turns clockwise, on a
// circle |Gamma| = const on a lossless line, spiralling inward on a lossy
// one. The window's Z key shows it on the screen's other page.
#pragma once

#include <complex>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "adattamento.h"
#include "datilinea.h"
#include "disegno.h"
#include "screen.h"
#include "sessione.h"

namespace smith {

using Complesso = std::complex<double>;

// Points of the locus, from the load (d = 0) to the generator (d = l).
constexpr int kPunti = 2000;

// The chart on the 640x350 page: the unit circle's centre and its radii,
// in pixels. The window shows the page 480/350 as tall as it is, so the
// rows' radius is the columns' one times 350/480: the circles look round.
constexpr double kCentroX = 216, kCentroY = 182;
constexpr double kRaggioY = 140;
constexpr double kRaggioX = kRaggioY * 480 / 350;  // 192

// The pixel of Gamma = u + jv on the page, rounded to nearest; NaN,
// infinities and values beyond the page give -32768 (drawn nowhere).
struct Pixel {
  std::int16_t x, y;
};
Pixel pixelgamma(Complesso gamma);

// The impedance z, normalised to Zo, as a reflection coefficient:
// (z - 1) / (z + 1).
Complesso dazeta(Complesso z);

// What the chart shows of one line, from the report's results.
struct Carta {
  Complesso gamma;              // at the load: R and argR of the report
  double alfa, beta, l;         // 1/m, rad/m, m
  Complesso zc, zi;             // load and input impedance over Zo (Ro in the simplified model)
  Modello modello;              // the line's model, named in the caption when exact
  Complesso Zo;                 // the model's characteristic impedance, ohm
  Complesso Zc, Zi;             // the load as typed and the report's input impedance, ohm
  double F;                     // the frequency, Hz
  Complesso gammaingresso;      // at the input: from zi, the report's Zi
  double roscarico, rosingresso;  // the standing-wave ratios of both ends
  bool rosdefinito[2];            // at the load, at the input: false where the exact model's is undefined
  std::vector<Complesso> luogo;   // Gamma(d), kPunti points, d = 0 to l
  // The input's Gamma over a frequency band (frequenza.h), in order of
  // frequency, when the chart shows it (B): empty otherwise.
  std::vector<Complesso> banda;
  std::size_t indicebanda = 0;    // the pass's F among them
  bool bandalogaritmica = false;  // from F/100 to 100 F, else from 0 to 4 F
  adattamento::Linea linea;       // the line as its matches see it: Gamma, alfa, beta, lambda, |Zo|, l
  adattamento::Adattamenti adattamenti;  // the load's matches on it
};
Carta carta(const DatiLinea& d);

// Gamma at d metres from the load: Gamma e^(-2 (alfa + j beta) d).
Complesso gammad(const Carta& c, double d);

// The chart of `c` for the screen or for the figure S saves: the grid of
// circles of constant r and arcs of constant x with their values, the unit
// circle and the real axis, the ROS circle dashed, the locus of Gamma(d)
// from the load to the generator, the load and input points (their names
// placed so that they never overlap), the caption (zc, zi, |Gamma| and its
// phase, the ROS of both ends, Zo, Zc and Zi in ohms, the frequency; the
// figure's the length and the constants too) and what the locus
// and the dashed circle are; the screen's in its 8x8 font, 24 characters
// right of the chart, the figure's (figurasmith.h) on an A4 page. Always
// the rim's scale of wavelengths toward the generator, ticks every 0.01
// lambda and values every 0.05; as `v` asks, the admittance grid (Y), and
// the matches (M): the chosen one's path from the load along the locus to
// the circle g = 1 (or the real axis) and on to the centre, and the list
// of them all in the caption; with a band (B), its locus, F marked on it.
disegno::Figura figura(const Carta& c, disegno::Mezzo m, const Impostazioni& v = Impostazioni{});

// The chart of `c` on the active page of `g`, over the whole of it (its
// viewport, colour and position are left as the chart needs them): grid,
// locus, the load and input points, the caption. The window shows it on a
// black background.
void disegna(gfx::Screen& g, const Carta& c, const Impostazioni& v = Impostazioni{});

// The matches as the session record gets them, a line each, every distance
// and length in wavelengths and metres.
std::vector<std::string> resoconto(const Carta& c);

}  // namespace smith

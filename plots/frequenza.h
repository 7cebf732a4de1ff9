// The line across frequencies: the same line, on the same load and of the
// same length in metres, computed by the report's own functions at each
// frequency of a band around the pass's F. What the line looks like from
// the generator (Zi), how much of a source's power it sends back (|Gamma|
// and the return loss) and how much the line attenuates (alfa l): the
// window's B key shows them, and on the Smith chart the input's Gamma
// over the band.
#pragma once

#include <complex>
#include <cstddef>
#include <string>
#include <vector>

#include "datilinea.h"
#include "disegno.h"
#include "screen.h"

namespace frequenza {

using Complesso = std::complex<double>;

// Frequencies of the band: F k / 500, k = 1..2000, from 0 to 4 F on a linear
// axis; F 10^(k / 500 - 2), k = 0..2000, from F / 100 to 100 F on a
// logarithmic one. Both hold the pass's F itself, at kIndiceLineare and
// kIndiceLogaritmico.
constexpr std::size_t kPuntiLineari = 2000, kPuntiLogaritmici = 2001;
constexpr std::size_t kIndiceLineare = 499, kIndiceLogaritmico = 1000;

// The line at one frequency.
struct Campione {
  double F;                 // Hz
  double num_onde;          // the line's length in wavelengths there
  Complesso Zi;             // input impedance, ohm: the report's Zi at F
  double modulo, fase;      // |Zi|, ohm, and its phase, degrees
  double gamma;             // |Gamma| at the input, against the source Zs
  double ritorno;           // return loss -20 log10 |Gamma|, dB
  double attenuazione;      // the line's attenuation alfa l, dB
  Complesso carta;          // (Zi - Zo) / (Zi + Zo), Zo the pass's: the Smith chart's Gamma
  bool fuorimodello;        // R/wL or G/wC above 0.2: the simplified model does not hold
};

// The line at frequency `f` (> 0), typed as `d` was but for F, its length
// in metres kept: at the pass's own F exactly the pass's values, so what
// is computed there is the report.
Campione campione(const DatiLinea& d, double f, Complesso Zs);

// The source |Gamma| is taken against: the one matched to the line at the
// pass's F (its impedance Zi(F)*, so that Gamma = (Zi - Zi(F)) / (Zi +
// Zi(F)*) vanishes at F, and 1 - |Gamma|^2 is the fraction of its available
// power the line takes); where no source can be matched at F (Zi(F)
// purely reactive, or beyond the range), the generator's Zo.
struct Sorgente {
  Complesso Zs;   // ohm
  bool adattata;  // matched at F (else the generator's Zo)
};
Sorgente sorgente(const DatiLinea& d);

struct Risposta {
  const DatiLinea* dati = nullptr;  // the pass (kept by whoever made it)
  bool logaritmica = false;         // the axis from F/100 to 100 F, else 0 to 4 F
  Sorgente sorgente{};
  std::size_t indiceF = 0;          // the pass's F among the points
  std::vector<Campione> punti;      // in order of frequency
  double fmin = 0, fmax = 0;        // the axis's ends, Hz
};
Risposta risposta(const DatiLinea& d, bool logaritmica);

// The band's CSV: one header line, then a row a frequency: F (Hz), Ri, Xi,
// |Zi| (ohm), the phase of Zi (degrees), |Gamma| at the input, the return
// loss and the attenuation (dB); commas between, each value the shortest
// text that reads back as the same double (as the envelope's table); a
// last column names the model where it is the exact one.
std::string csv(const Risposta& r);

// The picture for the screen or the figure S saves: three plots against
// frequency, one over the other: Zi (|Zi| and its phase, or with `parti`
// Ri and Xi), |Gamma| at the input and the return loss, the attenuation;
// the pass's F marked on each, the band where the simplified model does
// not hold shaded in that model, the values on the axes, a caption. The
// screen's in its 8x8 font, the figure's on an A4 page.
disegno::Figura figura(const Risposta& r, bool parti, disegno::Mezzo m);

// The picture on the active page of `g`, over the whole of it, on black.
void disegna(gfx::Screen& g, const Risposta& r, bool parti);

// The SVG file of the figure.
std::string svg(const Risposta& r, bool parti);

}  // namespace frequenza

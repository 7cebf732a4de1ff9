// The record of one line, by role: what the student typed, the values the
// formulas read, and what the report derives from them. The session holds
// one for the pass in progress (zeroed when the program starts; each pass
// overwrites it in the order the pages compute) and a copy of the previous
// pass's. The last key read and the plots' drawing variables are not here:
// the pauses return their key, and the plots keep their own.
#pragma once

#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>

// The values asked at the prompts, in the units typed.
struct Ingressi {
  float resistenzak;   // series resistance R, ohm/km
  float capacitak;     // shunt capacitance C, nF/km
  float conduttanzak;  // shunt conductance G, uS/km
  float induttanzak;   // series inductance L, mH/km
  float F;             // frequency, Hz
  float num_onde;      // line length, wavelengths
  float Rc;            // load resistance, ohm
  float Xc;            // load reactance, ohm
  float Vc;            // RMS voltage across the load (phase reference), V
  bool corto = false;  // the load is a short: Rc and Xc typed as 0, so the load
                       // is given by its current Ic and its voltage is 0
  float Ic = 0;        // RMS current in the short (its phase reference), A
};

// The secondary constants of the line (the primary constants page).
struct Costanti {
  float Vf;      // phase velocity, m/s
  float alfa;    // attenuation constant, 1/m
  float beta;    // phase constant, rad/m
  float lambda;  // wavelength, m
  float Ro;      // characteristic impedance (real; its reactance is 0), ohm
};

// The load current Ic = Vc / (Rc + jXc) (the load page).
struct Carico {
  float Icr;    // in phase with Vc, A
  float Ici;    // in quadrature with Vc, A
  float Ic;     // modulus, A
  float argIc;  // phase against Vc, degrees
};

// The voltage and current at one point of the line, each value rounded to
// single precision before the next one uses it.
struct PuntoLinea {
  float Vrex, Vimx, Vx;  // voltage in phase with Vc, in quadrature, modulus, V
  float Irex, Iimx, Ix;  // current alike, A
};

// The reflection coefficient and the incident and reflected waves (the waves
// page): at the load by their components in phase and in quadrature with Vc,
// moduli and phases (degrees); at the generator end by their moduli.
struct Onde {
  float R;     // modulus of the reflection coefficient
  float argR;  // its phase, degrees
  float Vdcr, Vdci, Vdc, argVdc;  // incident voltage at the load, V
  float Vrcr, Vrci, Vrc, argVrc;  // reflected voltage at the load, V
  float Idcr, Idci, Idc, argIdc;  // incident current at the load, A
  float Ircr, Irci, Irc, argIrc;  // reflected current at the load, A
  float Vdg, Vrg;  // incident and reflected voltage at the generator end, V
  float Idg, Irg;  // incident and reflected current at the generator end, A
  PuntoLinea generatore;         // the total voltage and current there
  std::complex<double> Zi;       // the input impedance V/I there, ohm
};

// The voltage and current maxima and minima at one end of the line.
struct Estremi {
  float Vmax, Vmin;  // V
  float Imax, Imin;  // A
};

// The powers and standing waves (the last page).
struct Potenze {
  float Pdg, Prg;        // powers of the direct and reflected waves at the input, W
  float Pdc, Prc;        // the same at the load, W
  float perditelineadB;  // power loss between input and output, dB
  Estremi ingresso;      // at the line's input (the generator end)
  Estremi uscita;        // at its output (the load end)
  float attenuazlineadB; // voltage and current attenuation over the line, dB
};

// Everything the report derives, page by page.
struct Risultati {
  Costanti costanti;
  Carico carico;
  Onde onde;
  Potenze potenze;
};

// How far the pass has come through the prompts of the two pages that ask
// for values: a prompt before its page's count was answered in this pass,
// and when the student goes back to it its value is ready to edit.
struct Percorso {
  int costanti = 0;  // prompts answered on the primary constants page
  int carico = 0;    // on the load page
};

struct DatiLinea {
  Ingressi digitati;  // as typed (0 until typed)
  Ingressi usati;     // what the formulas read: maggiorati(digitati), field by field
  Risultati risultati;
  Percorso percorso;  // this pass's answers so far, for the way back
};

// A real turned into a pixel coordinate: truncation toward zero into a 16-bit
// signed integer. NaN, infinities and values beyond 16 bits give -32768, a
// coordinate outside every viewport, so nothing is drawn for them.
constexpr std::int16_t pixel(double v) {
  if (!(v > -32768.0 && v < 32768.0)) return INT16_MIN;
  return static_cast<std::int16_t>(v);
}

// A value computed in double, stored as a single-precision real: rounded to
// nearest as the hardware does; beyond the single-precision range an infinity
// of the same sign, and a NaN stays a NaN of the same sign, so no conversion
// is ever out of range.
inline float reale(double v) {
  constexpr float kMax = std::numeric_limits<float>::max();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  // Halfway between the largest float and 2^128: from here on, rounding to
  // nearest gives infinity; below it, the largest float.
  constexpr double kSoglia = 0x1.ffffffp127;
  if (std::isnan(v)) return std::signbit(v) ? -kNaN : kNaN;
  const double a = std::fabs(v);
  if (a >= kSoglia) return v < 0 ? -kInf : kInf;
  if (a > kMax) return v < 0 ? -kMax : kMax;
  return static_cast<float>(v);
}

// A typed value with 1e-10 added (in double, stored as single precision): it
// keeps a typed 0 from becoming an exact zero divisor.
inline float maggiorato(float digitato) { return reale(double(digitato) + 1e-10); }

// Whether typed values of Rc and Xc make the load a short.
constexpr bool cortocircuito(float Rc, float Xc) { return Rc == 0 && Xc == 0; }

// The voltage across the load as the formulas read it: 0 on a short, else
// the typed value maggiorato.
inline float tensionecarico(bool corto, float Vc) { return corto ? 0.0f : maggiorato(Vc); }

// The values the formulas read for the values typed: the seven that may be
// typed as 0 and divide (R, C, G, L, Rc, Xc, Vc) maggiorati, F, the length
// and the short's current as typed.
inline Ingressi maggiorati(const Ingressi& d) {
  const bool corto = cortocircuito(d.Rc, d.Xc);
  return {maggiorato(d.resistenzak), maggiorato(d.capacitak), maggiorato(d.conduttanzak),
          maggiorato(d.induttanzak), d.F,                     d.num_onde,
          maggiorato(d.Rc),          maggiorato(d.Xc),        tensionecarico(corto, d.Vc),
          corto,                     d.Ic};
}

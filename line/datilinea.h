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

// Which line the formulas compute. The simplified model takes Zo = sqrt(L/C)
// real and the lossless beta = w sqrt(LC), right while R is small beside wL
// and G beside wC; the exact one takes Zo = sqrt((R + jwL)/(G + jwC)) and
// gamma = alfa + j beta = sqrt((R + jwL)(G + jwC)) as they are. In both the
// generator's internal impedance equals Zo, so the one reflection is at the
// load.
enum class Modello : std::uint8_t { semplificato, esatto };

// The values asked at the prompts, in the units typed.
struct Ingressi {
  double resistenzak;   // series resistance R, ohm/km
  double capacitak;     // shunt capacitance C, nF/km
  double conduttanzak;  // shunt conductance G, uS/km
  double induttanzak;   // series inductance L, mH/km
  double F;             // frequency, Hz
  double num_onde;      // line length, wavelengths
  double Rc;            // load resistance, ohm
  double Xc;            // load reactance, ohm
  double Vc;            // RMS voltage across the load (phase reference), V
  bool corto = false;   // the load is a short: Rc and Xc typed as 0, so the load
                        // is given by its current Ic and its voltage is 0
  double Ic = 0;        // RMS current in the short (its phase reference), A
  bool aperto = false;  // the load is an open circuit: Rc typed as "aperto"
                        // (infinite), so no current flows and Xc is not asked
};

// The secondary constants of the line (the primary constants page).
struct Costanti {
  double Vf;                // phase velocity, m/s: 1/sqrt(L'C'), or w/beta in the exact model
  double alfa;              // attenuation constant, 1/m
  double beta;              // phase constant, rad/m
  double lambda;            // wavelength, m
  double Ro;                // the lossless line's sqrt(L/C), ohm
  std::complex<double> Zo;  // the model's characteristic impedance: Ro + j0, or the exact one, ohm
};

// The load current Ic = Vc / (Rc + jXc) (the load page).
struct Carico {
  double Icr;    // in phase with Vc, A
  double Ici;    // in quadrature with Vc, A
  double Ic;     // modulus, A
  double argIc;  // phase against Vc, degrees
};

// The voltage and current at one point of the line.
struct PuntoLinea {
  double Vrex, Vimx, Vx;  // voltage in phase with Vc, in quadrature, modulus, V
  double Irex, Iimx, Ix;  // current alike, A
};

// The reflection coefficient and the incident and reflected waves (the waves
// page): at the load by their components in phase and in quadrature with Vc,
// moduli and phases (degrees); at the generator end by their moduli.
struct Onde {
  double R;     // modulus of the reflection coefficient
  double argR;  // its phase, degrees
  double Vdcr, Vdci, Vdc, argVdc;  // incident voltage at the load, V
  double Vrcr, Vrci, Vrc, argVrc;  // reflected voltage at the load, V
  double Idcr, Idci, Idc, argIdc;  // incident current at the load, A
  double Ircr, Irci, Irc, argIrc;  // reflected current at the load, A
  double Vdg, Vrg;  // incident and reflected voltage at the generator end, V
  double Idg, Irg;  // incident and reflected current at the generator end, A
  PuntoLinea generatore;    // the total voltage and current there
  std::complex<double> Zi;  // the input impedance V/I there, ohm
};

// The voltage and current maxima and minima at one end of the line.
struct Estremi {
  double Vmax, Vmin;  // V
  double Imax, Imin;  // A
};

// The powers and standing waves (the last page).
struct Potenze {
  double Pdg, Prg;         // powers of the direct and reflected waves at the input, W
  double Pdc, Prc;         // the same at the load, W
  double Pin, Pout;        // net power into the line and into the load, W
  double Pdiss;            // power dissipated along the line, W
  double perditelineadB;   // power loss between input and output, dB
  Estremi ingresso;        // at the line's input (the generator end)
  Estremi uscita;          // at its output (the load end)
  double attenuazlineadB;  // voltage and current attenuation over the line, dB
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
  Ingressi usati;     // what the formulas read: letti(digitati), field by field
  Modello modello = Modello::semplificato;  // the model the pass is computed in
  Risultati risultati;
  Percorso percorso;  // this pass's answers so far, for the way back
  double vcaccantonata = 0;  // V: the load's voltage kept while the window's panel made it a short
  bool proposti = false;     // the window changed values: the next pass's prompts have them ready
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

// Whether typed values of Rc and Xc make the load a short.
constexpr bool cortocircuito(double Rc, double Xc) { return Rc == 0 && Xc == 0; }

// The voltage across the load as the formulas read it: 0 on a short (given
// by its current), else as typed.
constexpr double tensionecarico(bool corto, double Vc) { return corto ? 0.0 : Vc; }

// Whether a typed Rc makes the load an open circuit: "aperto" is read as an
// infinite resistance, which no number typed within range can be.
constexpr bool circuitoaperto(double Rc) { return Rc == std::numeric_limits<double>::infinity(); }

// The values the formulas read for the values typed: as typed, a short's
// voltage 0, an open end's reactance 0 (it is not asked). No formula divides
// by a value that may be typed as 0, nor by an open end's infinite Rc.
constexpr Ingressi letti(const Ingressi& d) {
  Ingressi u = d;
  u.aperto = circuitoaperto(d.Rc);
  if (u.aperto) u.Xc = 0;
  u.corto = cortocircuito(u.Rc, u.Xc);
  u.Vc = tensionecarico(u.corto, d.Vc);
  return u;
}

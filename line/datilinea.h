// The program-wide record: everything the student types, everything the
// report derives from it, the last key read and the plots' drawing variables.
// One instance, zeroed at start, never reset; each pass overwrites it field by
// field in the order the pages compute.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

struct DatiLinea {
  std::uint8_t c;         // last key read at a pause or decision point
  std::int16_t driver;    // graphics driver number (9, VGA)
  std::int16_t videopage; // graphics page of the envelope plot (1)
  std::int16_t mode;      // graphics mode number (1: 640x350, two pages)
  std::int16_t ampx;      // screen width, pixels (640)
  std::int16_t ampy;      // screen height, pixels (350)
  std::int16_t x;         // column of the point being plotted
  std::int16_t y1;        // row of the direct-wave / voltage point
  std::int16_t y2;        // row of the reflected-wave / current point
  std::int16_t i;         // point counter
  std::int16_t j;         // countdown of the reflected-wave points
  std::int16_t num_punti; // points per animated trace (2000)
  float resistenzak;      // series resistance R, ohm/km
  float capacitak;        // shunt capacitance C, nF/km
  float induttanzak;      // series inductance L, mH/km
  float conduttanzak;     // shunt conductance G, uS/km
  float alfa;             // attenuation constant, 1/m
  float beta;             // phase constant, rad/m
  float xavanti;          // distance of the animated point from the generator, m
  float F;                // frequency, Hz
  float Vf;               // phase velocity, m/s
  float lambda;           // wavelength, m
  float num_onde;         // line length, wavelengths
  float shift;            // phase advance of the animation frame, rad
  float argIc;            // phase of the load current against Vc, degrees
  float argVdc;           // phase of the incident voltage at the load, degrees
  float argVrc;           // phase of the reflected voltage at the load, degrees
  float argIdc;           // phase of the incident current at the load, degrees
  float argIrc;           // phase of the reflected current at the load, degrees
  float argR;             // phase of the reflection coefficient, degrees
  float Rc;               // load resistance, ohm
  float Xc;               // load reactance, ohm
  float Ro;               // characteristic impedance (real), ohm
  float Xo;               // characteristic reactance: never written, always 0
  float Vc;               // RMS voltage across the load (phase reference), V
  float Icr;              // load current in phase with Vc, A
  float Ici;              // load current in quadrature with Vc, A
  float Ic;               // modulus of the load current, A
  float Vdg;              // incident voltage at the generator end, modulus, V
  float Vrg;              // reflected voltage at the generator end, modulus, V
  float Idg;              // incident current at the generator end, modulus, A
  float Irg;              // reflected current at the generator end, modulus, A
  float Vdcr;             // incident voltage at the load, in phase, V
  float Vdci;             // incident voltage at the load, in quadrature, V
  float Vrcr;             // reflected voltage at the load, in phase, V
  float Vrci;             // reflected voltage at the load, in quadrature, V
  float Vdc;              // incident voltage at the load, modulus, V
  float Vrc;              // reflected voltage at the load, modulus, V
  float Idcr;             // incident current at the load, in phase, A
  float Idci;             // incident current at the load, in quadrature, A
  float Ircr;             // reflected current at the load, in phase, A
  float Irci;             // reflected current at the load, in quadrature, A
  float Idc;              // incident current at the load, modulus, A
  float Irc;              // reflected current at the load, modulus, A
  float distcarico;       // distance of the envelope point from the load, m
  float Vrex;             // voltage there, in phase with Vc, V
  float Vimx;             // voltage there, in quadrature, V
  float Irex;             // current there, in phase, A
  float Iimx;             // current there, in quadrature, A
  float Vx;               // voltage modulus there, V
  float Ix;               // current modulus there, A
  float R;                // modulus of the reflection coefficient
  float Vmax;             // voltage maximum (input end, then load end), V
  float Vmin;             // voltage minimum (same two uses), V
  float Imax;             // current maximum (same two uses), A
  float Imin;             // current minimum (same two uses), A
  float Pdg;              // power of the direct wave at the input, W
  float Prg;              // power of the reflected wave at the input, W
  float Pdc;              // power of the direct wave at the load, W
  float Prc;              // power of the reflected wave at the load, W
  float perditelineadB;   // power loss between input and output, dB
  float attenuazlineadB;  // voltage/current attenuation over the line, dB
};

// The one instance, zero-initialised as every object of static storage.
extern DatiLinea datilinea;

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

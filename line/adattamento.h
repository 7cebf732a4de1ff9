// Matching a load to its line, from the line's reflection coefficient
// Gamma(d) = Gamma e^(-2 (alfa + j beta) d) at d metres from the load: the
// quarter-wave transformer and the single shunt stub, both lossless and of
// the line's Zo, found where the locus meets the real axis (the
// transformer) or the circle g = 1 (the stub). On a lossy line the locus
// spirals inward, so the points are found on the spiral itself: the
// reflection at each is the one the line really has there.
#pragma once

#include <array>
#include <complex>
#include <cstdint>

namespace adattamento {

using Complesso = std::complex<double>;

// The line as the matches see it.
struct Linea {
  Complesso gamma;  // the reflection coefficient at the load
  double alfa;      // attenuation constant, 1/m
  double beta;      // phase constant, rad/m
  double lambda;    // wavelength, m (the transformer's and the stub's too)
  double Zo;        // the line's characteristic impedance taken as a resistance, ohm
  double l;         // the line's length, m
};

// Gamma at d metres from the load.
Complesso gammad(const Linea& l, double d);
// The impedance and the admittance seen there, normalised to Zo and Yo.
Complesso zetad(const Linea& l, double d);
Complesso ypsilond(const Linea& l, double d);

// The quarter-wave transformer where the locus crosses the real axis: at a
// voltage maximum the resistance seen is Zo ROS(d), at a minimum Zo /
// ROS(d); the transformer's Zt = sqrt(Zo R) turns R into Zo.
struct Trasformatore {
  bool possibile = false;  // a finite, non-zero resistance there (no total reflection)
  bool massimo = false;    // at a voltage maximum (Gamma(d) > 0), else at a minimum
  double d = 0;            // distance from the load, m
  double R = 0;            // the resistance seen there, ohm
  double Zt = 0;           // the transformer's characteristic impedance, ohm
};

// The short-circuited or open stub in shunt where the locus meets g = 1:
// y(d) = 1 + jb, and the stub's input admittance -jb leaves y = 1.
struct Stub {
  bool possibile = false;
  double d = 0;        // distance from the load, m
  Complesso y{};       // the line's admittance there, over Yo
  double b = 0;        // its susceptance, over Yo: the stub's is -b
  double B = 0;        // the same in siemens, b / Zo
  double corto = 0;    // the short-circuited stub's length, m: cot(beta lc) = b
  double aperto = 0;   // the open stub's length, m: tan(beta la) = -b
};

// Everything M shows of one load: the transformer at the first maximum and
// at the first minimum from the load, and the stub's two solutions, the
// nearer to the load first.
struct Adattamenti {
  bool adattato = false;  // |Gamma| = 0: nothing to match
  Trasformatore massimo, minimo;
  std::array<Stub, 2> stub;
};
Adattamenti adattamenti(const Linea& l);

// Which match is drawn: a stub's solution, or the transformer at the first
// maximum or minimum.
enum class Soluzione : std::uint8_t { stub1, stub2, massimo, minimo };

// Where that match goes, if it can: distance from the load (m), and
// whether it is a stub.
struct Posto {
  bool possibile = false;
  double d = 0;
  bool stub = false;
};
Posto posto(const Adattamenti& a, Soluzione s);

// The standing-wave ratio of a reflection coefficient's modulus.
double ros(double moduloGamma);

}  // namespace adattamento

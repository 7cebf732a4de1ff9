// The open end: the load resistance typed as "aperto" (or inf, ∞). Its
// waves against the textbook standing wave, |V(d)| = Vc |cos beta d| on a
// lossless line, and its input impedance against -j Zo cot(beta l), or Zo
// coth(gamma l) on a lossy line in the exact model, in long double complex
// arithmetic written here; what its pages print, and its Smith chart.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <string>

#include "caricolinea.h"
#include "console_capture.h"
#include "costantilinea.h"
#include "datilinea.h"
#include "figura.h"
#include "figurasmith.h"
#include "grandezze.h"
#include "inviluppo.h"
#include "keyboard.h"
#include "numberscan.h"
#include "passata_prova.h"
#include "ondecarico.h"
#include "potenzelinea.h"
#include "smith.h"

namespace {

using Lungo = std::complex<long double>;
constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Linea {
  const char* nome;
  double R, C, G, L, F;  // ohm/km, nF/km, uS/km, mH/km, Hz
};

// Lossless lines: Zo = sqrt(L/C) of 100 and 50 ohm.
const Linea kSenzaPerdite[] = {{"100 ohm at 1 MHz", 0, 40, 0, 0.4, 1e6}, {"50 ohm at 50 kHz", 0, 100, 0, 0.25, 5e4}};
// Lengths that are no multiple of a quarter wavelength, where cot is finite
// and not 0, and where the input impedance is well-conditioned.
const double kLunghezze[] = {0.1, 0.3, 0.6, 1.15, 2.4};

Ingressi aperto(const Linea& l, double n, double Vc) { return letti(Ingressi{l.R, l.C, l.G, l.L, l.F, n, kInf, 0, Vc}); }

void vicino(double got, long double want, double rel, const char* cosa) {
  EXPECT_NEAR(got, static_cast<double>(want), rel * static_cast<double>(std::fabs(want) + 1e-300L)) << cosa;
}

TEST(CircuitoAperto, TypedAsInfinityIsAnOpenCircuit) {
  const Ingressi u = aperto(kSenzaPerdite[0], 1, 10);
  EXPECT_TRUE(u.aperto);
  EXPECT_FALSE(u.corto);
  EXPECT_EQ(u.Xc, 0);
  EXPECT_FALSE(letti(Ingressi{0, 40, 0, 0.4, 1e6, 1, 1e30, 0, 10}).aperto);  // large, not open
}

// Ic = 0 exactly, Gamma = 1 at 0 degrees, V+ = V- = Vc / 2 at the load in
// phase with Vc, no power into the load, ROS infinite there; in both models,
// on a lossless and a lossy line.
TEST(CircuitoAperto, LoadValuesAreThoseOfTotalReflectionInPhase) {
  const Linea linee[] = {kSenzaPerdite[0], {"telephone pair", 130, 50, 1, 0.6, 1000}};
  for (const Linea& l : linee) {
    for (Modello m : {Modello::semplificato, Modello::esatto}) {
      SCOPED_TRACE(std::string(l.nome) + (m == Modello::esatto ? " exact" : " simplified"));
      const Risultati r = risultati(aperto(l, 0.3, 10), m);
      EXPECT_EQ(r.carico.Icr, 0);
      EXPECT_EQ(r.carico.Ici, 0);
      EXPECT_EQ(r.carico.Ic, 0);
      EXPECT_EQ(r.carico.argIc, 0);
      EXPECT_EQ(r.onde.R, 1);
      EXPECT_EQ(r.onde.argR, 0);
      EXPECT_EQ(r.onde.Vdcr, 5);
      EXPECT_EQ(r.onde.Vrcr, 5);
      EXPECT_EQ(r.onde.Vdci, 0);
      EXPECT_EQ(r.onde.Vrci, 0);
      EXPECT_EQ(r.potenze.Pout, 0);
      EXPECT_EQ(r.potenze.uscita.Vmin, 0);
      EXPECT_TRUE(rosdefinito(r.potenze.uscita));
      EXPECT_TRUE(std::isinf(ros(r.potenze.uscita)));
      // The current at the load is the sum of the two waves' currents: 0.
      const PuntoLinea p = puntolinea(r.costanti, r.onde, 0);
      EXPECT_EQ(p.Ix, 0);
      EXPECT_EQ(p.Vx, 10);
    }
  }
}

// The standing wave of an open end on a lossless line: V(d) = Vc cos(beta d),
// I(d) = j (Vc / Zo) sin(beta d); Zi = -j Zo cot(beta l).
TEST(CircuitoAperto, LosslessLineAgainstTheTextbookStandingWave) {
  for (const Linea& l : kSenzaPerdite) {
    for (double n : kLunghezze) {
      for (Modello m : {Modello::semplificato, Modello::esatto}) {
        SCOPED_TRACE(std::string(l.nome) + " at " + std::to_string(n) + " lambda");
        const double Vc = 7.5;
        const Risultati r = risultati(aperto(l, n, Vc), m);
        const long double Zo = std::sqrt(l.L * 1e-6L / (l.C * 1e-12L));
        const long double beta = 2 * kPi * l.F * std::sqrt(l.L * 1e-6L * l.C * 1e-12L);
        const long double lung = n * 2 * kPi / beta;
        for (int k = 0; k <= 8; ++k) {
          const long double d = lung * k / 8;
          const PuntoLinea p = puntolinea(r.costanti, r.onde, static_cast<double>(d));
          EXPECT_NEAR(p.Vx, static_cast<double>(Vc * std::fabs(std::cos(beta * d))), 1e-9 * Vc) << "|V(d)|";
          EXPECT_NEAR(p.Ix, static_cast<double>(Vc / Zo * std::fabs(std::sin(beta * d))), 1e-9 * Vc / 50) << "|I(d)|";
        }
        const long double x = -Zo / std::tan(2 * kPi * n);  // -Zo cot(beta l)
        EXPECT_NEAR(r.onde.Zi.real(), 0, 1e-9 * static_cast<double>(Zo)) << "Re Zi";
        vicino(r.onde.Zi.imag(), x, 1e-9, "Im Zi");
        // A line without loss takes no net power at its input either.
        EXPECT_NEAR(r.potenze.Pin, 0, 1e-12);
        EXPECT_EQ(r.potenze.Pdiss, 0);
      }
    }
  }
}

// Where the input takes no current at all, it is itself an open: an open
// end whole half waves away, a short a quarter wave away, on a lossless
// line. Its impedance is an infinite resistance, never a NaN.
TEST(CircuitoAperto, AnInputWithNoCurrentIsAnOpenToo) {
  const Linea& l = kSenzaPerdite[0];
  const Ingressi casi[] = {aperto(l, 0.5, 7.5), aperto(l, 2, 7.5),
                           letti(Ingressi{l.R, l.C, l.G, l.L, l.F, 0.25, 0, 0, 0, true, 2})};
  for (const Ingressi& u : casi) {
    const Risultati r = risultati(u);
    EXPECT_EQ(r.onde.Zi.real(), kInf) << u.num_onde;
    EXPECT_EQ(r.onde.Zi.imag(), 0) << u.num_onde;
  }
}

// In the exact model a lossy line's open end gives Zi = Zo coth(gamma l) and
// V(d) = Vc cosh(gamma d), with the line's complex Zo and gamma.
TEST(CircuitoAperto, LossyLineInTheExactModelAgainstComplexArithmetic) {
  const Linea linee[] = {{"telephone pair", 130, 50, 1, 0.6, 1000}, {"coaxial", 20, 100, 0.01, 0.25, 1e7},
                         {"lossy", 500, 40, 50, 0.4, 1e4}};
  for (const Linea& l : linee) {
    for (double n : kLunghezze) {
      SCOPED_TRACE(std::string(l.nome) + " at " + std::to_string(n) + " lambda");
      const Risultati r = risultati(aperto(l, n, 1), Modello::esatto);
      const long double w = 2 * kPi * l.F;
      const Lungo Z(l.R * 1e-3L, w * l.L * 1e-6L), Y(l.G * 1e-9L, w * l.C * 1e-12L);
      const Lungo gamma = std::sqrt(Z * Y), Zo = std::sqrt(Z / Y);
      const long double lung = n * 2 * kPi / gamma.imag();
      const Lungo Zi = Zo / std::tanh(gamma * lung);
      EXPECT_NEAR(r.onde.Zi.real(), static_cast<double>(Zi.real()), 1e-9 * static_cast<double>(std::abs(Zi)));
      EXPECT_NEAR(r.onde.Zi.imag(), static_cast<double>(Zi.imag()), 1e-9 * static_cast<double>(std::abs(Zi)));
      for (long double d : {lung / 5, lung / 2, lung}) {
        const PuntoLinea p = puntolinea(r.costanti, r.onde, static_cast<double>(d));
        vicino(p.Vx, std::abs(std::cosh(gamma * d)), 1e-9, "|V(d)|");
        vicino(p.Ix, std::abs(std::sinh(gamma * d) / Zo), 1e-9, "|I(d)|");
      }
    }
  }
}

TEST(CircuitoAperto, WordsThatMeanAnOpenCircuit) {
  for (const char* s : {"aperto", "APERTO", " Aperto ", "inf", "INF", "\xe2\x88\x9e", " \xe2\x88\x9e\n"}) {
    EXPECT_TRUE(console::open_word(s)) << s;
  }
  for (const char* s : {"", "aperta", "infinito", "+inf", "-inf", "1e39", "aperto 2", "0", "inf ohm"}) {
    EXPECT_FALSE(console::open_word(s)) << s;
  }
}

using prova::pagine;
using prova::riga;

// "aperto" at Rc: the Xc prompt is not asked and the next line typed is Vc;
// the load page says in one line that the load is open; the waves are
// referred to Vc and the ROS at the load is infinite, in both models.
TEST(CircuitoAperto, PagesSkipXcAndSaySo) {
  for (Modello m : {Modello::semplificato, Modello::esatto}) {
    for (const char* parola : {"aperto", "inf", "\xe2\x88\x9e"}) {
      SCOPED_TRACE(parola);
      DatiLinea d;
      const std::string tasti = std::string("0\n40\n0\n0,4\n1e6\n0,3\nx") + parola + "\n12\n";
      const std::string t = pagine(tasti.c_str(), m, d);
      EXPECT_EQ(t.find("Xc (OHM):"), std::string::npos);
      EXPECT_TRUE(riga(t, "  PARTE REALE DELL'IMPEDENZA DI CARICO, Rc(OHM):"));
      EXPECT_TRUE(t.find("Rc(OHM):\n  TENSIONE (VALORE EFFICACE) AI CAPI DEL CARICO Vc (V):") != std::string::npos);
      EXPECT_TRUE(riga(t, "  IL CARICO E' UN CIRCUITO APERTO: Zc INFINITA, NESSUNA CORRENTE (Ic = 0)"));
      EXPECT_TRUE(riga(t, "  SI ASSUME COME VETTORE DI RIFERIMENTO LA TENSIONE Vc"));
      EXPECT_TRUE(riga(t, "  MODULO DELLA TENSIONE INCIDENTE SUL CARICO:6.000000 (V)"));
      EXPECT_TRUE(riga(t, "  MODULO DELLA TENSIONE RIFLESSA DAL CARICO:6.000000 (V)"));
      EXPECT_TRUE(riga(t, "  POTENZA FORNITA AL CARICO:0.000000 (W)"));
      EXPECT_TRUE(riga(t, "                 ROS = Vmax/Vmin =Imax/Imin :inf"));
      EXPECT_EQ(t.find("nan"), std::string::npos);
      EXPECT_EQ(t.find("VALORE NON VALIDO"), std::string::npos);
      EXPECT_EQ(d.usati.Vc, 12);
      EXPECT_TRUE(d.usati.aperto);
    }
  }
  // Elsewhere the words are no number: refused, as before.
  DatiLinea d;
  const std::string t = pagine("0\n40\n0\n0,4\n1e6\n0,3\nx50\naperto\n30\n10\n", Modello::semplificato, d);
  EXPECT_EQ(d.usati.Xc, 30);
  EXPECT_TRUE(t.find("VALORE NON VALIDO") != std::string::npos);
}

// The chart's load point is Gamma = 1, zc infinite and real, and nothing
// of the chart, the envelope's figure or its data is NaN.
TEST(CircuitoAperto, PicturesHaveNoNaN) {
  for (Modello m : {Modello::semplificato, Modello::esatto}) {
    DatiLinea d{};
    d.modello = m;
    d.digitati = d.usati = aperto({"telephone pair", 130, 50, 1, 0.6, 1000}, 0.3, 1);
    d.digitati.Xc = 30;  // typed before the load was made open: not read
    d.risultati = risultati(d.usati, d.modello);
    const smith::Carta c = smith::carta(d);
    EXPECT_EQ(c.gamma, std::complex<double>(1, 0));
    EXPECT_TRUE(std::isinf(c.zc.real()));
    EXPECT_EQ(c.zc.imag(), 0);
    const std::string svg = svgsmith(c);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    const Inviluppo inv = calcolainviluppo(d);
    const std::string csv = csvinviluppo(inv, nullptr);
    EXPECT_EQ(csv.find("nan"), std::string::npos);
    const std::string figura = svginviluppo(inv, nullptr);
    EXPECT_EQ(figura.find("nan"), std::string::npos);
    EXPECT_NE(figura.find("circuito aperto"), std::string::npos);
  }
}

}  // namespace

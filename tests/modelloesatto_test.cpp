// The exact line model: its results against complex arithmetic in long
// double written here (gamma, Zo, Gamma, Zi, V(d)), the telephone pair of
// every course against its textbook values, the envelope's points, the
// Smith chart's normalisation, and what its pages print.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>

#include "caricolinea.h"
#include "console_capture.h"
#include "costantilinea.h"
#include "datilinea.h"
#include "grandezze.h"
#include "inviluppo.h"
#include "keyboard.h"
#include "ondecarico.h"
#include "potenzelinea.h"
#include "smith.h"
#include "passata_prova.h"

namespace {

using Lungo = std::complex<long double>;

struct Linea {
  const char* nome;
  double R, C, G, L, F;  // ohm/km, nF/km, uS/km, mH/km, Hz
};
struct Carico {
  double Rc, Xc, Vc;
};

// The telephone pair at 1 kHz, a coaxial cable at 10 MHz, a lossy line
// (R well above wL) at 10 kHz.
const Linea kLinee[] = {
    {"telephone pair", 130, 50, 1, 0.6, 1000},
    {"coaxial", 20, 100, 0.01, 0.25, 1e7},
    {"lossy", 500, 40, 50, 0.4, 1e4},
};
const Carico kCarichi[] = {{600, 0, 0.775}, {50, 30, 100}, {20, -300, 10}};

// The line's constants per metre in SI units, long double.
struct Esatta {
  Lungo gamma, Zo;
};
Esatta esatta(const Linea& l) {
  const long double w = 2 * std::numbers::pi_v<long double> * l.F;
  const Lungo Z(l.R * 1e-3L, w * l.L * 1e-6L), Y(l.G * 1e-9L, w * l.C * 1e-12L);
  return {std::sqrt(Z * Y), std::sqrt(Z / Y)};
}

Ingressi ingressi(const Linea& l, const Carico& c, double n) {
  return letti(Ingressi{l.R, l.C, l.G, l.L, l.F, n, c.Rc, c.Xc, c.Vc});
}

void vicino(double got, long double want, double rel, const char* cosa) {
  EXPECT_NEAR(got, static_cast<double>(want), rel * static_cast<double>(std::fabs(want) + 1e-300L)) << cosa;
}

// A phasor's components, each within `rel` of the phasor's modulus: a part
// near zero is only rounding of the other.
void vicino(std::complex<double> got, Lungo want, double rel, const char* cosa) {
  const double tol = rel * static_cast<double>(std::abs(want));
  EXPECT_NEAR(got.real(), static_cast<double>(want.real()), tol) << "Re " << cosa;
  EXPECT_NEAR(got.imag(), static_cast<double>(want.imag()), tol) << "Im " << cosa;
}

// The waves at the load from Vc and Ic = Vc / Zc; V(d) = V+ e^(gamma d) +
// V- e^(-gamma d), I(d) = (V+ e^(gamma d) - V- e^(-gamma d)) / Zo.
struct Onde {
  Lungo Vd, Vr;
};
Onde ondealcarico(const Esatta& e, const Carico& c) {
  const Lungo Vc(c.Vc, 0), Ic = Vc / Lungo(c.Rc, c.Xc);
  return {(Vc + e.Zo * Ic) / 2.0L, (Vc - e.Zo * Ic) / 2.0L};
}
Lungo V(const Esatta& e, const Onde& o, long double d) {
  return o.Vd * std::exp(e.gamma * d) + o.Vr * std::exp(-e.gamma * d);
}
Lungo I(const Esatta& e, const Onde& o, long double d) {
  return (o.Vd * std::exp(e.gamma * d) - o.Vr * std::exp(-e.gamma * d)) / e.Zo;
}

TEST(ModelloEsatto, LinesAndLoadsAgainstComplexArithmetic) {
  for (const Linea& l : kLinee) {
    for (const Carico& c : kCarichi) {
      for (double n : {0.1, 0.25, 1.3}) {
        SCOPED_TRACE(std::string(l.nome) + " on " + std::to_string(c.Rc) + " " + std::to_string(c.Xc) + " at " +
                     std::to_string(n) + " lambda");
        const Ingressi u = ingressi(l, c, n);
        const Risultati r = risultati(u, Modello::esatto);
        const Esatta e = esatta(l);
        const Costanti& k = r.costanti;
        vicino(k.alfa, e.gamma.real(), 1e-12, "alfa");
        vicino(k.beta, e.gamma.imag(), 1e-12, "beta");
        vicino(k.Zo, e.Zo, 1e-12, "Zo");
        vicino(k.lambda, 2 * std::numbers::pi_v<long double> / e.gamma.imag(), 1e-12, "lambda");
        vicino(k.Vf, 2 * std::numbers::pi_v<long double> * l.F / e.gamma.imag(), 1e-12, "w/beta");
        const Lungo Zc(c.Rc, c.Xc), G = (Zc - e.Zo) / (Zc + e.Zo);
        vicino(r.onde.R, std::abs(G), 1e-12, "|Gamma|");
        vicino(r.onde.argR, std::arg(G) * 180 / std::numbers::pi_v<long double>, 1e-10, "arg Gamma");
        const Onde o = ondealcarico(e, c);
        const long double lung = n * 2 * std::numbers::pi_v<long double> / e.gamma.imag();
        for (long double d : {0.0L, lung / 3, lung}) {
          const PuntoLinea p = puntolinea(k, r.onde, static_cast<double>(d));
          vicino({p.Vrex, p.Vimx}, V(e, o, d), 1e-9, "V(d)");
          vicino({p.Irex, p.Iimx}, I(e, o, d), 1e-9, "I(d)");
        }
        // Zi from the line's own transformation of the load.
        const Lungo t = std::tanh(e.gamma * lung), Zi = e.Zo * (Zc + e.Zo * t) / (e.Zo + Zc * t);
        vicino(r.onde.Zi, Zi, 1e-9, "Zi");
        // The powers at each end are Re(V I*) of the sum; each wave's is
        // |V|^2 Re Zo / |Zo|^2; Vmax and Vmin are |V+| +- |V-|.
        const Lungo Vg = V(e, o, lung), Ig = I(e, o, lung);
        vicino(r.potenze.Pin, (Vg * std::conj(Ig)).real(), 1e-9, "Pin");
        vicino(r.potenze.Pout, (Lungo(c.Vc) * std::conj(I(e, o, 0))).real(), 1e-9, "Pout");
        const long double Vd = std::abs(o.Vd * std::exp(e.gamma * lung));
        vicino(r.potenze.Pdg, Vd * Vd * e.Zo.real() / std::norm(e.Zo), 1e-9, "Pdg");
        vicino(r.potenze.ingresso.Vmax, Vd + std::abs(o.Vr * std::exp(-e.gamma * lung)), 1e-9, "Vmax");
        vicino(r.potenze.uscita.Vmin, std::abs(o.Vd) - std::abs(o.Vr), 1e-9, "Vmin");
      }
    }
  }
}

// The course's first exercise: lambda 43.4 km, Gamma 0.406 at 95.7 degrees,
// ROS 2.37 at the load; Zi at 0.1 lambda, Zo (Zc + Zo tanh gamma l) / (Zo +
// Zc tanh gamma l), worked out here as 626.7 - j498.7 ohm (the line's Zo
// itself is 462.2 - j447.6).
TEST(ModelloEsatto, TelephonePairAtOneKilohertz) {
  const Risultati r = risultati(ingressi(kLinee[0], kCarichi[0], 0.1), Modello::esatto);
  EXPECT_NEAR(r.costanti.lambda, 43400, 50);
  EXPECT_NEAR(r.onde.R, 0.406, 0.0005);
  EXPECT_NEAR(r.onde.argR, 95.7, 0.05);
  EXPECT_NEAR(ros(r.potenze.uscita), 2.37, 0.005);
  EXPECT_NEAR(r.costanti.Zo.real(), 462.2, 0.05);
  EXPECT_NEAR(r.costanti.Zo.imag(), -447.6, 0.05);
  EXPECT_NEAR(r.onde.Zi.real(), 626.7, 0.05);
  EXPECT_NEAR(r.onde.Zi.imag(), -498.7, 0.05);
}

// The envelope's points are |V(d)| and |I(d)| of the same arithmetic.
TEST(ModelloEsatto, EnvelopePointsAgainstComplexArithmetic) {
  for (const Linea& l : kLinee) {
    SCOPED_TRACE(l.nome);
    DatiLinea d{};
    d.modello = Modello::esatto;
    d.digitati = d.usati = ingressi(l, kCarichi[1], 1.3);
    d.risultati = risultati(d.usati, d.modello);
    const Inviluppo inv = calcolainviluppo(d);
    ASSERT_FALSE(inv.punti.empty());
    const Esatta e = esatta(l);
    const Onde o = ondealcarico(e, kCarichi[1]);
    for (const PuntoInviluppo& p : inv.punti) {
      vicino(p.Vx, std::abs(V(e, o, p.distcarico)), 1e-9, "|V(d)|");
      vicino(p.Ix, std::abs(I(e, o, p.distcarico)), 1e-9, "|I(d)|");
    }
  }
}

// On the chart z is Z over the complex Zo: the load's point is Gamma.
TEST(ModelloEsatto, SmithChartNormalisedToTheComplexZo) {
  DatiLinea d{};
  d.modello = Modello::esatto;
  d.digitati = d.usati = ingressi(kLinee[0], kCarichi[0], 0.1);
  d.risultati = risultati(d.usati, d.modello);
  const smith::Carta c = smith::carta(d);
  const Esatta e = esatta(kLinee[0]);
  const Lungo zc = Lungo(600, 0) / e.Zo;
  vicino(c.zc, zc, 1e-12, "zc");
  const std::complex<double> g = smith::dazeta(c.zc);
  EXPECT_NEAR(g.real(), c.gamma.real(), 1e-12);
  EXPECT_NEAR(g.imag(), c.gamma.imag(), 1e-12);
}

// The pages of one pass in the exact model, from the keys typed.
std::string pagine(const char* tasti) {
  DatiLinea d{};
  return prova::pagine(tasti, Modello::esatto, d);
}

using prova::riga;

// What the exact model's pages say, line by line, for the telephone pair,
// a loaded line with R/L = G/C (10 / 0.01 = 1000 = 50e-3 / 50e-6) and a
// load on the telephone pair whose reflection exceeds the incident wave.
TEST(ModelloEsatto, PagesSayWhatTheModelIs) {
  const std::string t = pagine("130\n50\n1\n0,6\n1000\n0,1\nx600\n0\n0,775\n");
  for (const char* r : {"  LA VELOCITA' DI FASE SENZA PERDITE V = 1/√(LC) 182574.185835 (km/s)",
                        "  LA VELOCITA' DI FASE A QUESTA FREQUENZA V = ω/β 43403.367847 (km/s)",
                        "  L'IMPEDENZA CARATTERISTICA Zo VALE 462.218430 -447.581095 j (OHM)",
                        "  MODULO DI Zo 643.408668 (OHM), FASE DI Zo -44.078275 °",
                        "  R/L = 2.166667e+05 (1/s), G/C = 2.000000e+01 (1/s)",
                        "  LINEA CHE DISTORCE: R/L E G/C DIFFERISCONO DI PIU' DELL'1 %",
                        "  MODELLO ESATTO: NESSUNA IPOTESI DI BASSE PERDITE",
                        "  LA LUNGHEZZA D'ONDA LAMBDA = 2π/β VALE:43403.367847 (m)",
                        "  LA LUNGHEZZA DELLA LINEA VALE 4340.336785 (m)",
                        "  L'IMPEDENZA CARATTERISTICA COMPLESSA Zo VALE 462.218430 -447.581095 j (OHM)",
                        "  MODULO DEL COEFFICIENTE DI RIFLESSIONE:0.406283",
                        "  (CON Zo COMPLESSA LA POTENZA NETTA NON E' DIRETTA MENO RIFLESSA)"}) {
    EXPECT_TRUE(riga(t, r)) << r;
  }
  EXPECT_EQ(t.find("ATTENZIONE: A QUESTA FREQUENZA"), std::string::npos);
  EXPECT_EQ(t.find("(0 <= R <= 1)"), std::string::npos);
  const std::string nd = pagine("10\n50\n50\n10\n1000\n1\nx1000\n0\n1\n");
  EXPECT_TRUE(riga(nd, "  R/L = 1.000000e+03 (1/s), G/C = 1.000000e+03 (1/s)"));
  EXPECT_TRUE(riga(nd, "  LINEA NON DISTORCENTE: R/L = G/C ENTRO L'1 %"));
  // A capacitive load near the conjugate of Zo: |Zc - Zo| > |Zc + Zo|.
  const std::string oltre = pagine("130\n50\n1\n0,6\n1000\n0,1\nx10\n500\n1\n");
  EXPECT_TRUE(riga(oltre, "                 ROS = Vmax/Vmin =Imax/Imin :non definito"));
  EXPECT_TRUE(riga(oltre, "                 (|V-| >= |V+|: Vmin = |V+| - |V-| NON E' POSITIVO)"));
}

}  // namespace

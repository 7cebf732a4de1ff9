// The line's quantities computed from the values typed, with no keys and no
// console: against complex arithmetic worked out here, against the textbook
// cases (a matched load reflects nothing, an open end doubles the incident
// voltage, a short reverses it), and against what the pages store.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

#include "caricolinea.h"
#include "console_capture.h"
#include "costantilinea.h"
#include "datilinea.h"
#include "ending.h"
#include "grandezze.h"
#include "keyboard.h"
#include "ondecarico.h"
#include "pagina.h"
#include "potenzelinea.h"

namespace {

// The record the pages of each test fill, as a pass fills the session's.
DatiLinea datilinea{};

}  // namespace

namespace {

using Complesso = std::complex<double>;

// Relative closeness, for values computed in single precision.
void vicino(double got, double want, double tolleranza, const char* cosa) {
  EXPECT_NEAR(got, want, tolleranza * (std::fabs(want) + 1e-12)) << cosa;
}

struct Linea {
  float R, C, G, L, F;  // ohm/km, nF/km, uS/km, mH/km, Hz
};
struct Carico {
  float Rc, Xc, Vc;
};

// For a line and a load: Zo = sqrt(L/C) real, gamma = alfa + j beta with
// alfa from the report itself (its own formula is checked below) and beta =
// w sqrt(LC), w = 2 pi F; Ic = Vc / Zc, V+ = (Vc + Zo Ic) / 2, V- = (Vc - Zo
// Ic) / 2, I+ = V+ / Zo, I- = -V- / Zo; l metres from the load V = V+
// e^(gamma l) + V- e^(-gamma l), I alike; each wave carries |V||I|; the
// standing-wave ratio is (1 + |G|) / (1 - |G|) with |G| = |V-| / |V+| at
// that end.
TEST(Grandezze, LinesAndLoadsAgainstComplexArithmetic) {
  const Linea linee[] = {
      {0, 40, 0, 0.4f, 1e6f}, {10, 40, 1, 0.4f, 1e6f}, {5, 55, 0.5f, 0.3f, 2e5f}, {30, 60, 1, 0.35f, 5e4f}};
  const Carico carichi[] = {{50, 30, 100},  {100, 0, 100}, {300, -50, 50}, {20, 80, 10},
                            {1e6f, 0, 100}, {0, -200, 10}, {75, -75, 230}};
  for (const Linea& li : linee) {
    for (const Carico& ca : carichi) {
      for (float n : {0.0f, 0.25f, 1.3f, 4.0f}) {
        SCOPED_TRACE(std::to_string(li.R) + " ohm/km at " + std::to_string(li.F) + " Hz, Zc " +
                     std::to_string(ca.Rc) + " " + std::to_string(ca.Xc) + " j, n " + std::to_string(n));
        const Ingressi typed{li.R, li.C, li.G, li.L, li.F, n, ca.Rc, ca.Xc, ca.Vc};
        const Risultati r = risultati(letti(typed));
        const Costanti& k = r.costanti;
        const Onde& o = r.onde;

        const double Zo = std::sqrt(li.L * 1e-6 / (li.C * 1e-12));
        const double beta = 2 * M_PI * li.F * std::sqrt(li.L * 1e-6 * li.C * 1e-12);
        vicino(k.Ro, Zo, 1e-6, "Ro");
        vicino(k.beta, beta, 1e-6, "beta");
        vicino(k.lambda, 2 * M_PI / beta, 1e-6, "lambda");
        vicino(k.Vf, 1 / std::sqrt(li.L * 1e-6 * li.C * 1e-12), 1e-6, "Vf");

        const Complesso Zc(ca.Rc, ca.Xc), Ic = double(ca.Vc) / Zc;
        const Complesso Vd = (double(ca.Vc) + Zo * Ic) / 2.0, Vr = (double(ca.Vc) - Zo * Ic) / 2.0;
        const Complesso Id = Vd / Zo, Ir = -Vr / Zo;
        vicino(r.carico.Ic, std::abs(Ic), 1e-5, "Ic");
        EXPECT_NEAR(o.R, std::abs((Zc - Zo) / (Zc + Zo)), 1e-6);
        const double scala = std::abs(Vd) + std::abs(Vr);
        EXPECT_NEAR(o.Vdcr, Vd.real(), 1e-6 * scala);
        EXPECT_NEAR(o.Vdci, Vd.imag(), 1e-6 * scala);
        EXPECT_NEAR(o.Vrcr, Vr.real(), 1e-6 * scala);
        EXPECT_NEAR(o.Vrci, Vr.imag(), 1e-6 * scala);
        EXPECT_NEAR(o.Ircr * Zo, Ir.real() * Zo, 1e-6 * scala);
        EXPECT_NEAR(o.Irci * Zo, Ir.imag() * Zo, 1e-6 * scala);

        const double l = double(n) * k.lambda;
        const Complesso gl(double(k.alfa) * l, beta * l);
        const Complesso Vg = Vd * std::exp(gl) + Vr * std::exp(-gl);
        const Complesso Ig = Id * std::exp(gl) + Ir * std::exp(-gl);
        const double alto = scala * std::exp(gl.real());
        EXPECT_NEAR(o.generatore.Vx, std::abs(Vg), 1e-5 * alto);
        EXPECT_NEAR(o.generatore.Ix * Zo, std::abs(Ig) * Zo, 1e-5 * alto);
        EXPECT_NEAR(o.Vdg, std::abs(Vd) * std::exp(gl.real()), 1e-5 * alto);
        EXPECT_NEAR(o.Vrg, std::abs(Vr) * std::exp(-gl.real()), 1e-5 * alto);
        if (std::abs(Ig) * Zo > 1e-3 * alto) {
          const Complesso Zi = Vg / Ig;
          EXPECT_NEAR(std::abs(o.Zi - Zi), 0.0, 1e-3 * std::abs(Zi));
        }

        const Potenze& p = r.potenze;
        const double potenza = alto * alto / Zo;
        EXPECT_NEAR(p.Pdc, std::norm(Vd) / Zo, 1e-5 * potenza);
        EXPECT_NEAR(p.Prc, std::norm(Vr) / Zo, 1e-5 * potenza);
        EXPECT_NEAR(p.Pdg, std::norm(Vd) * std::exp(2 * gl.real()) / Zo, 1e-5 * potenza);
        vicino(p.attenuazlineadB, 20 * std::log10(std::exp(gl.real())), 1e-4, "attenuation");
        const double G[2] = {std::abs(Vr) / std::abs(Vd) * std::exp(-2 * gl.real()), std::abs(Vr) / std::abs(Vd)};
        const Estremi* estremi[2] = {&p.ingresso, &p.uscita};
        for (int e : {0, 1}) {
          if (G[e] > 0.9999) continue;  // the ratio keeps few digits there
          const double atteso = (1 + G[e]) / (1 - G[e]);
          EXPECT_NEAR(ros(*estremi[e]), atteso, 1e-4 * atteso * atteso) << (e == 0 ? "input" : "load");
        }
      }
    }
  }
}

// The textbook cases at the load, on a lossless line: a matched load takes
// the whole incident wave (nothing reflected, the generator sees Zo, ROS 1);
// an open end reflects the voltage whole and in phase, so the load sees
// twice the incident voltage; a short reflects it reversed; a pure
// reactance reflects everything with some phase, the ratio infinite.
TEST(Grandezze, TextbookLoads) {
  const Linea senzaperdite{0, 40, 0, 0.4f, 1e6f};  // Zo = 100 ohm, lambda = 250 m
  auto su = [&](Carico c, float n) {
    return risultati(letti({senzaperdite.R, senzaperdite.C, senzaperdite.G, senzaperdite.L,
                                 senzaperdite.F, n, c.Rc, c.Xc, c.Vc}));
  };
  const Risultati adattato = su({100, 0, 100}, 1.3f);
  EXPECT_NEAR(adattato.onde.R, 0, 1e-6);
  EXPECT_NEAR(adattato.onde.Vrc, 0, 1e-4);
  EXPECT_NEAR(adattato.onde.Vdc, 100, 1e-4);
  EXPECT_NEAR(adattato.onde.Zi.real(), 100, 1e-3);
  EXPECT_NEAR(adattato.onde.Zi.imag(), 0, 1e-3);
  EXPECT_NEAR(ros(adattato.potenze.uscita), 1, 1e-5);
  EXPECT_NEAR(adattato.potenze.Pdc - adattato.potenze.Prc, 100.0 * 100 / 100, 1e-3);

  const Risultati aperto = su({1e9f, 0, 100}, 0.5f);
  EXPECT_NEAR(aperto.onde.R, 1, 1e-6);
  EXPECT_NEAR(aperto.onde.Vdc, 50, 1e-4);  // Vc = V+ + V- = 2 V+
  EXPECT_NEAR(aperto.onde.Vrc, 50, 1e-4);
  EXPECT_NEAR(aperto.onde.argVrc, aperto.onde.argVdc, 1e-4);
  EXPECT_GT(ros(aperto.potenze.uscita), 1e6);  // |Gamma| = 1 - 2e-7

  // Nearly short (the load is given by its voltage): V- = -V+, and a
  // quarter wave away the line looks open.
  const Risultati corto = su({1e-3f, 0, 1e-3f}, 0.25f);
  EXPECT_NEAR(corto.onde.R, 1, 1e-4);
  EXPECT_NEAR(corto.onde.Vrcr, -corto.onde.Vdcr, 1e-4 * corto.onde.Vdc);  // |Gamma| = 1 - 2e-5
  EXPECT_GT(std::abs(corto.onde.Zi), 1e5);

  const Risultati reattivo = su({0, 100, 10}, 2);
  EXPECT_NEAR(reattivo.onde.R, 1, 1e-6);
  EXPECT_NEAR(reattivo.onde.argR, 90, 1e-5);  // Gamma = j
  EXPECT_EQ(adattato.onde.argR, 0.0f);        // no reflection, no phase
  EXPECT_EQ(adattato.onde.argVrc, 0.0f);
  EXPECT_EQ(adattato.onde.argIrc, 0.0f);
  EXPECT_TRUE(std::isinf(ros(reattivo.potenze.uscita)));
}

// A short (Rc = Xc = 0) given by its current Ic, the phase reference: V+ =
// Zo Ic / 2, V- = -Zo Ic / 2, I+ = I- = Ic / 2, and on a lossless line
// |V(d)| = Zo |Ic| |sin(beta d)|, |I(d)| = |Ic| |cos(beta d)|: a voltage node
// at the load and every half wave from it.
TEST(Grandezze, ShortCircuitGivenByItsCurrent) {
  const Ingressi typed{0, 40, 0, 0.4f, 1e6f, 2.3f, 0, 0, 0, false, 3};
  const Risultati r = risultati(letti(typed));
  const Onde& o = r.onde;
  EXPECT_TRUE(letti(typed).corto);
  EXPECT_EQ(r.carico.Icr, 3.0f);
  EXPECT_EQ(r.carico.Ici, 0.0f);
  EXPECT_EQ(r.carico.argIc, 0.0f);
  EXPECT_NEAR(o.Vdcr, 150, 1e-4);
  EXPECT_NEAR(o.Vrcr, -150, 1e-4);
  EXPECT_NEAR(o.Idcr, 1.5, 1e-6);
  EXPECT_NEAR(o.Ircr, 1.5, 1e-6);
  EXPECT_NEAR(o.R, 1, 1e-6);
  EXPECT_TRUE(std::isinf(ros(r.potenze.uscita)));
  const double beta = 2 * M_PI * 1e6 / 2.5e8;
  for (float d : {0.0f, 10.0f, 62.5f, 125.0f, 300.0f, 575.0f}) {
    const PuntoLinea p = puntolinea(r.costanti, o, d);
    EXPECT_NEAR(p.Vx, 300 * std::fabs(std::sin(beta * d)), 1e-3) << d;
    EXPECT_NEAR(p.Ix, 3 * std::fabs(std::cos(beta * d)), 1e-5) << d;
  }
}

// alfa = Re sqrt((R + jwL)(G + jwC)): the report's closed form against the
// complex root, lossy lines of every kind.
TEST(Grandezze, AttenuationIsTheRealPartOfGamma) {
  const Linea linee[] = {{10, 40, 1, 0.4f, 1000}, {100000, 40, 1, 0.4f, 1000}, {5, 55, 100000, 0.3f, 50000},
                         {30, 60, 0, 0.35f, 1e6f}, {0, 50, 1, 0.4f, 10}};
  for (const Linea& li : linee) {
    SCOPED_TRACE(std::to_string(li.R) + " " + std::to_string(li.G) + " at " + std::to_string(li.F));
    const double w = 2 * M_PI * li.F;
    const Complesso g = std::sqrt(Complesso(li.R * 1e-3, w * li.L * 1e-6) * Complesso(li.G * 1e-9, w * li.C * 1e-12));
    vicino(costanti(letti({li.R, li.C, li.G, li.L, li.F, 1, 50, 0, 100})).alfa, g.real(), 1e-5, "alfa");
  }
}

// The model-limit notice comes when R/wL or G/wC passes 0.2 (or at F = 0),
// and not a hair before: at 1 kHz with L = 0.4 mH/km the ratio R/wL is 0.2
// at R = 0.50265 ohm/km; with C = 40 nF/km, G/wC is 0.2 at G = 50.265 uS/km.
// Fmin is where the larger ratio falls to 0.2.
TEST(Grandezze, ModelLimitAtARatioOf02) {
  struct Caso { float R, G, F; bool avviso; };
  const Caso casi[] = {
      {0.5022f, 0, 1000, false}, {0.5031f, 0, 1000, true},     // R/wL 0.19991, 0.20027
      {0, 50.22f, 1000, false}, {0, 50.31f, 1000, true},       // G/wC alike
      {0.50265f, 50.265f, 1000.5f, false}, {0.50265f, 50.265f, 999.5f, true},
      {0, 0, 0, true},  // direct current: the ratios are infinite
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.R) + " " + std::to_string(c.G) + " at " + std::to_string(c.F));
    const std::optional<LimitiModello> m = limitimodello(letti({c.R, 40, c.G, 0.4f, c.F, 1, 50, 0, 100}));
    ASSERT_EQ(m.has_value(), c.avviso);
    if (!m || c.F == 0) continue;
    const double w = 2 * M_PI * c.F;
    EXPECT_NEAR(m->rl, c.R * 1e-3 / (w * 0.4e-6), 1e-6);
    EXPECT_NEAR(m->gc, c.G * 1e-9 / (w * 40e-12), 1e-6);
    EXPECT_GT(std::max(m->rl, m->gc), 0.2);
    // Just above Fmin the line is low-loss enough.
    EXPECT_GT(m->Fmin, c.F);
    EXPECT_FALSE(limitimodello(letti({c.R, 40, c.G, 0.4f, float(m->Fmin * 1.0001), 1, 50, 0, 100})));
  }
}

// The bits of a record of results (floats and doubles, no padding).
template <class T>
std::array<std::uint32_t, sizeof(T) / 4> bit(const T& v) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % 4 == 0);
  std::array<std::uint32_t, sizeof(T) / 4> bits;  // std::bit_cast, where the library has none
  std::memcpy(bits.data(), &v, sizeof(T));
  return bits;
}

// The pages store exactly what the pure functions compute from the values
// typed: bit for bit, NaNs and infinities included.
TEST(Grandezze, PagesStoreThePureResults) {
  struct Tasti { const char* nome; const char* valori; };
  const Tasti casi[] = {
      {"example", "10\n40\n1\n0.4\n1000\n2\nx50\n30\n100\n"},
      {"lossless, capacitive", "0\n50\n0\n0.35\n50000\n2.35\nx30\n-80\n230\n"},
      {"a short", "10\n40\n1\n0.4\n1000\n2\nx0\n0\n5\n"},
      {"overflow", "100000\n40\n1\n0.4\n1000\n1\nx50\n30\n1e30\n"},
  };
  std::string out;
  for (const Tasti& t : casi) {
    SCOPED_TRACE(t.nome);
    keyboard::reset();
    console::reset();
    console::capture(&out);
    datilinea = DatiLinea{};
    for (const char* k = t.valori; *k; ++k) keyboard::push(static_cast<unsigned char>(*k));
    for (int k = 0; k < 6; ++k) keyboard::push('x');
    costantilinea(datilinea);
    caricolinea(datilinea);
    ondecarico(datilinea);
    potenzelinea(datilinea);
    console::capture(nullptr);
    const Risultati puri = risultati(letti(datilinea.digitati));
    const Risultati& pagine = datilinea.risultati;
    EXPECT_EQ(bit(puri.costanti), bit(pagine.costanti));
    EXPECT_EQ(bit(puri.carico), bit(pagine.carico));
    EXPECT_EQ(bit(puri.onde), bit(pagine.onde));
    EXPECT_EQ(bit(puri.potenze), bit(pagine.potenze));
  }
}

// At the end of input the value last used stands for the one not typed: in
// the first pass that is the zeroed record (0, read as it is), in later
// passes the previous pass's value.
TEST(Grandezze, EndOfInputKeepsTheValueUsed) {
  std::string out;
  keyboard::reset();
  console::reset();
  console::capture(&out);
  datilinea = DatiLinea{};
  for (const char* k = "10\n40\n"; *k; ++k) keyboard::push(static_cast<unsigned char>(*k));
  keyboard::close_input();
  // The page's pause finds no key: the run's end comes up, with status 0.
  // (The browser build leaves there instead, through the exit hook, which
  // throws the same end back here.)
  console::on_exit([](int status) { throw platform::End{status, ""}; });
  int status = -1;
  try {
    costantilinea(datilinea);
  } catch (const platform::End& end) {
    status = end.status;
  }
  console::on_exit(nullptr);
  EXPECT_EQ(status, 0);
  console::capture(nullptr);
  EXPECT_EQ(datilinea.usati.resistenzak, 10.0);
  EXPECT_EQ(datilinea.usati.conduttanzak, 0.0);
  EXPECT_EQ(datilinea.usati.induttanzak, 0.0);
  EXPECT_EQ(datilinea.usati.F, 0.0);
  keyboard::reset();
}

}  // namespace

namespace {

// ---- Every printed number against long double complex arithmetic ----

using Lungo = std::complex<long double>;

// What "%f" prints, a zero with no sign.
std::string sei(long double v) {
  char b[512];
  std::snprintf(b, sizeof b, "%.6Lf", v);
  return std::string(b) == "-0.000000" ? "0.000000" : b;
}

// A well-conditioned quantity prints the digits of the exact one, all six
// decimals (beyond 1e7 the double itself has fewer: twelve significant digits
// there); an ill-conditioned one agrees to twelve significant digits of
// `scala`, its natural size.
void cifre(const char* cosa, double got, long double want, long double scala = 0) {
  if (scala == 0 && std::fabs(double(want)) < 1e7) {
    EXPECT_EQ(sei(pagina::f(got)), sei(want)) << cosa;
  } else {
    const long double s = std::max(std::fabs(want), scala);
    EXPECT_LE(std::fabs(got - want), 1e-12L * s) << cosa << " " << got << " " << double(want);
  }
}

struct LineaLD {
  const char* nome;
  double R, C, G, L, F;
};
struct CaricoLD {
  const char* nome;
  double Rc, Xc, Vc;  // Rc = Xc = 0: a short of current Vc
};

TEST(Grandezze, PrintedNumbersAreThoseOfLongDoubleComplexArithmetic) {
  const LineaLD linee[] = {{"example", 10, 40, 1, 0.4, 1000},      {"example 50 kHz", 10, 40, 1, 0.4, 50000},
                           {"lossless 1 MHz", 0, 40, 0, 0.4, 1e6}, {"telephone pair", 130, 50, 1, 0.6, 1000},
                           {"R = 100000", 100000, 40, 1, 0.4, 50000}};
  const CaricoLD carichi[] = {{"50 + j30", 50, 30, 100}, {"matched", 100, 0, 100}, {"open", 1e9, 0, 100},
                              {"short", 0, 0, 2},        {"reactance", 0, 100, 10}, {"600 ohm", 600, 0, 0.775}};
  const long double pi = 3.141592653589793238462643383279502884L;
  for (const LineaLD& li : linee) {
    for (const CaricoLD& ca : carichi) {
      for (double n : {0.1, 0.25, 0.5, 2.0}) {
        SCOPED_TRACE(std::string(li.nome) + ", " + ca.nome + ", " + std::to_string(n) + " lambda");
        const bool corto = ca.Rc == 0 && ca.Xc == 0;
        const Ingressi typed{li.R, li.C, li.G, li.L, li.F, n, ca.Rc, ca.Xc, corto ? 0 : ca.Vc, corto, corto ? ca.Vc : 0};
        const Risultati r = risultati(letti(typed));
        // The line, per metre.
        const long double w = 2 * pi * li.F, Rm = li.R * 1e-3L, Lm = li.L * 1e-6L, Gm = li.G * 1e-9L,
                          Cm = li.C * 1e-12L;
        const Lungo g = std::sqrt(Lungo(Rm, w * Lm) * Lungo(Gm, w * Cm));
        const long double Ro = std::sqrt(Lm / Cm), beta = w * std::sqrt(Lm * Cm), lambda = 2 * pi / beta;
        // Without R and G the root is purely imaginary: alfa is 0 exactly
        // (a library that roots through the phase leaves cos(pi/2) there).
        const long double alfa = li.R == 0 && li.G == 0 ? 0 : g.real(), l = n * lambda;
        cifre("V", r.costanti.Vf * 1e-3, 1 / std::sqrt(Lm * Cm) * 1e-3L);
        cifre("alfa", r.costanti.alfa * 1e6, alfa * 1e6);  // printed "%e": six digits of a micro-unit at least
        cifre("lambda", r.costanti.lambda, lambda);
        cifre("Ro", r.costanti.Ro, Ro);
        // The load and the waves at it.
        const Lungo Zc(ca.Rc, ca.Xc);
        const Lungo Ic = corto ? Lungo(ca.Vc) : Lungo(ca.Vc) / Zc, Vc = corto ? 0 : ca.Vc;
        const Lungo Vd = (Vc + Ro * Ic) / 2.0L, Vr = (Vc - Ro * Ic) / 2.0L, Id = Vd / Ro, Ir = -Vr / Ro;
        cifre("Icr", r.carico.Icr, Ic.real());
        cifre("Ici", r.carico.Ici, Ic.imag());
        cifre("|Gamma|", r.onde.R, std::abs((Zc - Ro) / (Zc + Ro)));
        cifre("Vdcr", r.onde.Vdcr, Vd.real());
        cifre("Vdci", r.onde.Vdci, Vd.imag());
        cifre("Vrcr", r.onde.Vrcr, Vr.real());
        cifre("|V-|", r.onde.Vrc, std::abs(Vr));
        cifre("Idcr", r.onde.Idcr, Id.real());
        cifre("|I-|", r.onde.Irc, std::abs(Ir));
        // The generator's end, l from the load: the line's exact alfa with
        // the simplified model's beta.
        const Lungo gl(alfa * l, 2 * pi * n);  // beta l: n whole turns
        const Lungo Vg = Vd * std::exp(gl) + Vr * std::exp(-gl), Ig = Id * std::exp(gl) + Ir * std::exp(-gl);
        const long double alto = (std::abs(Vd) + std::abs(Vr)) * std::exp(alfa * l);
        cifre("|Vg|", r.onde.generatore.Vx, std::abs(Vg), alto);
        cifre("|Ig|", r.onde.generatore.Ix, std::abs(Ig), alto / Ro);
        // Zi moves by ohms on a lossless open end when beta l is rounded
        // once: twelve digits of its size; where the input is itself an
        // open (a short a quarter wave away) it is only huge.
        // The load's voltage or current is the difference of the two waves
        // there: near an open or a short it keeps fewer digits than they do.
        const Lungo Zi = Vg / Ig;
        const long double Vmin = std::abs(Vc) > 0 ? std::min(std::abs(Vc), Ro * std::abs(Ic)) : Ro * std::abs(Ic);
        const long double k = (std::abs(Vd) + std::abs(Vr)) / Vmin;
        if (std::abs(Zi) > 1e9L * Ro) {
          EXPECT_GT(std::abs(r.onde.Zi), 1e9 * double(Ro));
        } else {
          cifre("Re Zi", r.onde.Zi.real(), Zi.real(), k * (std::abs(Zi) + Ro));
          cifre("Im Zi", r.onde.Zi.imag(), Zi.imag(), k * (std::abs(Zi) + Ro));
        }
        // Powers, losses and standing waves.
        const Potenze& p = r.potenze;
        const long double Pout = (Vc * std::conj(Ic)).real(), Pin = (Vg * std::conj(Ig)).real();
        const long double e2 = std::exp(2 * alfa * l);
        cifre("Pdg", p.Pdg, std::norm(Vd) * e2 / Ro);
        cifre("Prg", p.Prg, std::norm(Vr) / e2 / Ro);
        cifre("Pdc", p.Pdc, std::norm(Vd) / Ro);
        cifre("Pout", p.Pout, Pout);
        cifre("Pin", p.Pin, Pin);
        cifre("Pdiss", p.Pdiss, Pin - Pout);
        EXPECT_GE(p.Pdiss, 0);
        if (Pout > 0) {
          cifre("loss dB", p.perditelineadB, 10 * std::log10(Pin / Pout));
        } else {
          EXPECT_EQ(p.perditelineadB, alfa > 0 ? INFINITY : 0.0);
        }
        cifre("attenuation dB", p.attenuazlineadB, 20 * alfa * l / std::log(10.0L));
        const long double attesi[2] = {(std::abs(Vd) * std::exp(alfa * l) + std::abs(Vr) * std::exp(-alfa * l)) /
                                        (std::abs(Vd) * std::exp(alfa * l) - std::abs(Vr) * std::exp(-alfa * l)),
                                    (std::abs(Vd) + std::abs(Vr)) / (std::abs(Vd) - std::abs(Vr))};
        const Estremi* estremi[2] = {&p.ingresso, &p.uscita};
        for (int e : {0, 1}) {
          if (!std::isfinite(double(attesi[e])) || attesi[e] > 1e12L) {
            EXPECT_GT(ros(*estremi[e]), 1e12) << e;
          } else {
            cifre("ROS", ros(*estremi[e]), attesi[e], 1e-1L * attesi[e] * attesi[e]);
          }
        }
      }
    }
  }
}

}  // namespace

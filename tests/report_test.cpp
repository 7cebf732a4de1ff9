// The four report pages, driven by typed keys as a student types them, their
// output captured: the values the line's physics gives, worked out here by
// hand, and a report that runs to its end through every arithmetic fault.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "datilinea.h"
#include "caricolinea.h"
#include "costantilinea.h"
#include "ondecarico.h"
#include "potenzelinea.h"
#include "console.h"
#include "console_capture.h"
#include "keyboard.h"

namespace {

// What the student types, in the order the pages ask for it.
struct Dati {
  const char* R;  // ohm/km
  const char* C;  // nF/km
  const char* G;  // uS/km
  const char* L;  // mH/km
  const char* F;  // Hz
  const char* lunghezza;  // wavelengths
  const char* Rc;
  const char* Xc;
  const char* Vc;
};

// The example line: Ro = sqrt(0.4e-3 / 40e-9) = 100 ohm, v = 1/sqrt(LC) = 2.5e8 m/s.
constexpr Dati kEsempio = {"10", "40", "1", "0.4", "1000", "2", "50", "30", "100"};
constexpr double kRo = 100;
constexpr double kGradi = 180 / 3.14;  // the report's radians to degrees

// A read that would wait for a key nobody typed fails the test, instead of
// ending the program (end of input) or hanging.
struct TastoMancante {};
void nessuntasto() { throw TastoMancante{}; }
void niente() {}
const keyboard::Waiter kTastiFiniti = {nessuntasto, niente, true};

class Report : public ::testing::Test {
 protected:
  void SetUp() override {
    keyboard::reset();
    console::reset();
    keyboard::set_waiter(&kTastiFiniti);
    datilinea = DatiLinea{};
    out.clear();
    console::capture(&out);
  }
  void TearDown() override {
    console::capture(nullptr);
    keyboard::set_waiter(nullptr);
  }

  void type(const std::string& keys) {
    for (char k : keys) keyboard::push(static_cast<unsigned char>(k));
  }
  void number(const char* typed) { type(std::string(typed) + "\n"); }

  // The four pages, on the keys typed so far.
  void pagine() {
    ASSERT_NO_THROW({
      costantilinea();
      caricolinea();
      ondecarico();
      ultimo = potenzelinea();
    });
  }

  // One whole report: the numbers each with Enter, a key at every pause and
  // `e` at the last prompt.
  void report(const Dati& d) {
    for (const char* v : {d.R, d.C, d.G, d.L, d.F, d.lunghezza}) number(v);
    type("x");
    for (const char* v : {d.Rc, d.Xc, d.Vc}) number(v);
    type("xxxxxe");
    pagine();
    EXPECT_EQ(ultimo, 'e');
    EXPECT_EQ(keyboard::waiting(), 0u);
    const std::string last = "  PREMERE INVIO PER CONTINUARE, e PER USCIRE";
    ASSERT_GE(out.size(), last.size());
    EXPECT_EQ(out.substr(out.size() - last.size()), last);
  }

  // The word printed right after the k-th occurrence of `label`.
  std::string word(const std::string& label, int k = 0) {
    std::size_t at = out.find(label);
    while (at != std::string::npos && k-- > 0) at = out.find(label, at + 1);
    if (at == std::string::npos) return "(no " + label + ")";
    at += label.size();
    return out.substr(at, out.find_first_of(" \n", at) - at);
  }
  double value(const std::string& label, int k = 0) {
    return std::strtod(word(label, k).c_str(), nullptr);
  }
  bool has(const std::string& text) { return out.find(text) != std::string::npos; }

  std::string out;
  int ultimo = -1;  // the key the last page returned
};

const char kRos[] = "ROS = Vmax/Vmin =Imax/Imin :";
const char kArgOnda[] = "RISPETTO A Vc:";  // incident V, reflected V, incident I, reflected I

TEST_F(Report, ValuesOfTheExampleLine) {
  report(kEsempio);
  EXPECT_TRUE(has("  LA VELOCITA' DI FASE VALE V = 1/√(LC) 250000.000000 (km/s)\n"));
  EXPECT_TRUE(has("  LA COSTANTE DI ATTENUAZIONE ALFA VALE 3.138306e-05 (/m):\n"));
  EXPECT_TRUE(has("  LA COSTANTE DI FASE BETA VALE 2.512000e-05 (rad/m)\n"));
  EXPECT_TRUE(has("  LA LUNGHEZZA D'ONDA LAMBDA VALE:250000.000000 (m)\n"));
  EXPECT_TRUE(has("  L'IMPEDENZA CARATTERISTICA Zo (REALE) VALE 100.000000 (OHM)\n"));
  EXPECT_EQ(datilinea.risultati.costanti.Ro, 100.0f);
}

TEST_F(Report, PureInductanceDrawsALaggingCurrent) {
  Dati d = kEsempio;
  d.Rc = "0", d.Xc = "100", d.Vc = "10";
  report(d);
  // Ic = 10 / (j 100) = -j 0.1 A: a quarter period behind Vc.
  EXPECT_NEAR(datilinea.risultati.carico.Icr, 0.0, 1e-9);
  EXPECT_FLOAT_EQ(datilinea.risultati.carico.Ici, -0.1f);
  EXPECT_TRUE(has("  IN QUADRATURA CON LA TENSIONE Vc :-0.100000 (A)\n"));
  EXPECT_NEAR(datilinea.risultati.carico.argIc, -M_PI / 2 * kGradi, 1e-4);  // -90.05
}

// An angle printed in the report's degrees (3.14 for pi) against the
// argument of a complex value, both as radians on the circle.
void stessafase(double stampata, std::complex<double> z) {
  const double a = std::remainder(stampata * 3.14 / 180 - std::arg(z), 2 * M_PI);
  EXPECT_NEAR(a, 0.0, 1e-5) << stampata << " against " << z;
}

// Loads on a lossless and on a low-loss line at 1 MHz (Zo = 100 ohm, lambda =
// 250 m), against complex arithmetic: Gamma = (Zc - Zo) / (Zc + Zo); at the
// load V+ = (Vc + Zo Ic) / 2, V- = (Vc - Zo Ic) / 2, I+ = V+ / Zo,
// I- = -V- / Zo; at the generator, l metres away, V = V+ e^(gamma l) +
// V- e^(-gamma l) and I alike, gamma = alfa + j beta; each wave carries
// |V|^2 / Zo; the standing-wave ratio is (1 + |G|) / (1 - |G|) with |G| =
// |Gamma| at the load and |Gamma| e^(-2 alfa l) at the input, infinite at
// total reflection.
TEST_F(Report, LoadsAgainstComplexArithmetic) {
  struct Carico { const char* nome; const char* Rc; const char* Xc; const char* Vc; };
  const Carico carichi[] = {
      {"below Zo, inductive", "50", "30", "100"},   {"below Zo, resistive", "50", "0", "100"},
      {"Zo, capacitive", "100", "-100", "10"},      {"above Zo, inductive", "200", "80", "100"},
      {"above Zo, capacitive", "300", "-50", "50"}, {"near short", "0.1", "0", "10"},
      {"near open", "100000", "0", "100"},          {"pure reactance", "0", "50", "10"},
      {"pure capacitance", "0", "-200", "10"},      {"negative Vc", "50", "30", "-100"},
  };
  const char* const lunghezze[] = {"2", "2.125", "2.25"};
  for (const char* R : {"0", "10"}) {
    for (const Carico& k : carichi) {
      for (const char* n : lunghezze) {
        SCOPED_TRACE(std::string("R ") + R + ", " + k.nome + ", n " + n);
        SetUp();
        report({R, "40", R, "0.4", "1000000", n, k.Rc, k.Xc, k.Vc});
        const Costanti& d = datilinea.risultati.costanti;
        const Potenze& p = datilinea.risultati.potenze;
        const bool perdite = std::string(R) != "0";
        ASSERT_EQ(d.alfa > 1e-6, perdite);

        const double Vc = std::atof(k.Vc);
        const std::complex<double> Zc(std::atof(k.Rc), std::atof(k.Xc) + 1e-10);
        const std::complex<double> Ic = Vc / Zc, gamma = (Zc - kRo) / (Zc + kRo);
        const std::complex<double> Vd = (Vc + kRo * Ic) / 2.0, Vr = (Vc - kRo * Ic) / 2.0;
        const std::complex<double> Id = Vd / kRo, Ir = -Vr / kRo;
        stessafase(value("RISPETTO ALLA TENSIONE AI CAPI DEL CARICO ,Vc:"), Ic);
        stessafase(value("FASE DEL COEFFICIENTE DI RIFLESSIONE "), gamma);
        stessafase(value(kArgOnda, 0), Vd);
        stessafase(value(kArgOnda, 1), Vr);
        stessafase(value(kArgOnda, 2), Id);
        stessafase(value(kArgOnda, 3), Ir);

        const double l = std::atof(n) * d.lambda;
        const std::complex<double> gl(double(d.alfa) * l, double(d.beta) * l);
        const std::complex<double> Vg = Vd * std::exp(gl) + Vr * std::exp(-gl);
        const std::complex<double> Ig = Id * std::exp(gl) + Ir * std::exp(-gl);
        const double scala = (std::abs(Vd) + std::abs(Vr)) * std::exp(gl.real());
        EXPECT_NEAR(value("ALLA LINEA:"), std::abs(Vg), 1e-5 * scala);
        EXPECT_NEAR(value("EROGATA DAL GENERATORE:"), std::abs(Ig), 1e-5 * scala / kRo);

        const double Prg = std::norm(Vr) * std::exp(-2 * gl.real()) / kRo;
        EXPECT_NEAR(value("D'INGRESSO TRASPORTATA DALL'ONDA RIFLESSA:"), Prg, 1e-5 * Prg + 1e-6);
        const double G[2] = {std::abs(gamma) * std::exp(-2 * gl.real()), std::abs(gamma)};
        for (int estremo : {0, 1}) {
          SCOPED_TRACE(estremo == 0 ? "input" : "load");
          if (G[estremo] > 0.99999) {
            EXPECT_EQ(word(kRos, estremo), "inf");
          } else {
            const double ros = (1 + G[estremo]) / (1 - G[estremo]);
            EXPECT_NEAR(value(kRos, estremo), ros, 2e-4 * ros * ros);
          }
        }
        if (!perdite) {
          EXPECT_NEAR(value("PERDITE OHMICHE DELLA LINEA:"), 0.0, 1e-6 * p.Pdg);
          // The net power is the difference of the waves' powers, each
          // rounded to single precision: close to total reflection it keeps
          // few exact digits.
          const double netta = 1 - std::norm(gamma);
          if (netta > 1e-5) {
            EXPECT_NEAR(p.perditelineadB, 0.0, 5e-6 / netta);
          }
          EXPECT_NEAR(p.attenuazlineadB, 0.0, 1e-5);
        } else if (std::abs(gamma) > 0.99999) {
          EXPECT_EQ(word("E L'USCITA DELLA LINEA:"), "inf");  // all reflected, some lost
        }
      }
    }
  }
}

// A capacitance or an inductance that is not a finite number above zero has
// no physical line behind it (the report would be all nan): it is refused
// like a word, the rest of its line with it, and asked for again.
TEST_F(Report, CapacitanceAndInductanceMustBePositive) {
  for (const char* v : {"10", "0", "-40 55", "1e999", "40", "1", "-0.4", "0,4"}) number(v);
  for (const char* v : {"1000", "2"}) number(v);
  type("x");
  for (const char* v : {"50", "30", "100"}) number(v);
  type("xxxxxe");
  pagine();
  const std::string rifiuto = "\n  VALORE NON VALIDO, REINSERIRE:";
  EXPECT_TRUE(has("  CAPACITA'  KILOMETRICA C (da 40 a 60 nF/Km):" + rifiuto + rifiuto + rifiuto +
                  "\n  CONDUTTANZA"));
  EXPECT_TRUE(has("  INDUTTANZA KILOMETRICA  L:(da 0.3  a 0.4 mH/Km):" + rifiuto + "\n\n"));
  EXPECT_EQ(datilinea.digitati.capacitak, 40.0f);
  EXPECT_EQ(datilinea.digitati.induttanzak, 0.4f);
  EXPECT_TRUE(has("  L'IMPEDENZA CARATTERISTICA Zo (REALE) VALE 100.000000 (OHM)\n"));
  EXPECT_EQ(out.find("nan"), std::string::npos);
}

// With R = G = 0 the two terms under alfa's root cancel; at many
// frequencies rounding leaves a tiny negative radicand. A line without
// loss has alfa = 0 and a report without NaN: the generator sees the load's
// waves turned by beta l, the loss is 0 dB.
TEST_F(Report, LosslessLineAtAnyFrequency) {
  struct Caso { const char* C; const char* L; const char* F; };
  const Caso casi[] = {{"40", "0.4", "12345"}, {"40", "0.4", "39730"}, {"60", "0.5", "286"},
                       {"40", "0.4", "1000000"}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.F);
    SetUp();
    report({"0", k.C, "0", k.L, k.F, "2", "50", "30", "100"});
    EXPECT_LT(datilinea.risultati.costanti.alfa, 1e-9);
    EXPECT_EQ(out.find("nan"), std::string::npos);
    EXPECT_NEAR(datilinea.risultati.potenze.perditelineadB, 0.0, 1e-4);
  }
}

// The line seen from the generator, V/I there, on a lossless line (Zo = 100
// ohm, lambda = 250 m at 1 MHz) against the textbook input impedance
// Zo (Zc + j Zo tan(beta l)) / (Zo + j Zc tan(beta l)): a quarter wave turns
// Zc into Zo^2 / Zc, a half wave gives Zc back, no line at all is the load.
TEST_F(Report, InputImpedanceOfALosslessLine) {
  struct Caso { const char* Rc; const char* Xc; const char* n; };
  const Caso casi[] = {
      {"50", "30", "0.25"}, {"200", "0", "0.25"}, {"50", "30", "0.5"},  {"20", "-70", "0.5"},
      {"50", "30", "0"},    {"300", "-50", "0"},  {"50", "30", "0.1"},  {"10", "80", "2.375"},
  };
  const std::string etichetta = "  IMPEDENZA D'INGRESSO DELLA LINEA Zi = V/I:";
  for (const Caso& k : casi) {
    SCOPED_TRACE(std::string(k.Rc) + " " + k.Xc + " j, n " + k.n);
    SetUp();
    report({"0", "40", "0", "0.4", "1000000", k.n, k.Rc, k.Xc, "100"});
    const std::complex<double> Zc(std::atof(k.Rc), std::atof(k.Xc));
    const std::complex<double> j(0, 1);
    const Costanti& c = datilinea.risultati.costanti;
    const double t = std::tan(double(c.beta) * std::atof(k.n) * c.lambda);
    const std::complex<double> Zi = kRo * (Zc + j * kRo * t) / (kRo + j * Zc * t);
    // The line ends with the two parts, "re +im j (OHM)", right after the
    // generator's current.
    const std::size_t at = out.find(etichetta);
    ASSERT_NE(at, std::string::npos);
    const std::string prima = "  MODULO DELLA CORRENTE EROGATA DAL GENERATORE:";
    EXPECT_EQ(out.compare(out.rfind('\n', at - 2) + 1, prima.size(), prima), 0);
    double re = 0, im = 0;
    char resto[16] = {};
    ASSERT_EQ(std::sscanf(out.c_str() + at + etichetta.size(), "%lf %lf %15[^\n]", &re, &im, resto), 3);
    EXPECT_STREQ(resto, "j (OHM)");
    EXPECT_NEAR(re, Zi.real(), 1e-4 * std::abs(Zi));
    EXPECT_NEAR(im, Zi.imag(), 1e-4 * std::abs(Zi));
  }
}

// The model's real Zo and lossless beta hold while R is small beside wL and
// G beside wC (w = 6.28 F). The example line at 1 kHz is not low-loss: the
// notice gives the ratios, the exact Zo = sqrt((R + jwL)/(G + jwC)) and beta
// = Im sqrt((R + jwL)(G + jwC)), and the frequency from which both ratios
// are at most 0.2. At 1 MHz it says nothing.
TEST_F(Report, NoticeOfTheModelsLimits) {
  const std::string zo = "  L'IMPEDENZA CARATTERISTICA Zo (REALE) VALE 100.000000 (OHM)\n";
  const std::string attenzione = "  ATTENZIONE: A QUESTA FREQUENZA LA LINEA NON E' A BASSE PERDITE\n";
  report(kEsempio);
  ASSERT_TRUE(has(zo + attenzione + "  (R/ωL = 3.98, G/ωC = 0.00398): Zo ESATTA = "));
  const double w = 6.28 * 1000;
  const std::complex<double> serie(10e-3, w * 0.4e-6), parallelo(1e-9, w * 40e-12);
  const std::complex<double> Zo = std::sqrt(serie / parallelo);
  EXPECT_NEAR(Zo.real(), 159.97, 0.05);
  EXPECT_NEAR(Zo.imag(), -124.23, 0.05);
  EXPECT_NEAR(value("Zo ESATTA = "), Zo.real(), 1e-5);
  EXPECT_NEAR(std::strtod(word("Zo ESATTA = " + word("Zo ESATTA = ") + " ").c_str(), nullptr),
              Zo.imag(), 1e-5);
  EXPECT_NEAR(value("BETA ESATTA = "), std::sqrt(serie * parallelo).imag(), 1e-11);
  // R/wL = 0.01 / (6.28 F 0.4e-6) falls to 0.2 at F = 19904 Hz.
  EXPECT_TRUE(has(" (rad/m)\n  IL MODELLO SEMPLIFICATO VALE PER F > 1.99e+04 Hz\n\n  PARTE REALE"));

  SetUp();
  Dati mega = kEsempio;
  mega.F = "1000000";
  report(mega);
  EXPECT_TRUE(has(zo + "\n  PARTE REALE DELL'IMPEDENZA DI CARICO, Rc(OHM):"));
  EXPECT_FALSE(has("ATTENZIONE"));

  // Direct current: no frequency is low-loss, the ratios are infinite.
  SetUp();
  Dati continua = kEsempio;
  continua.F = "0";
  report(continua);
  EXPECT_TRUE(has(zo + attenzione + "  (R/ωL = inf, G/ωC = inf)"));
}

// Zero divisors, square roots and logarithms of negatives, floats that
// overflow: the report still runs to its last prompt and prints what IEEE
// arithmetic gives.
TEST_F(Report, ArithmeticFaults) {
  struct Atteso { const char* label; int k; const char* word; };  // word "nan" takes either sign
  struct Caso { const char* nome; Dati dati; std::vector<Atteso> attesi; };
  const Caso casi[] = {
      // beta = 0, so lambda = 6.28 / 0; the incident wave grows without bound
      // over an infinite line, the input's ratio is inf / inf, and the phase
      // beta d of the generator's sum is 0 * inf.
      {"F = 0", {"10", "40", "1", "0.4", "0", "2", "50", "30", "100"},
       {{"LAMBDA VALE:", 0, "inf"}, {"ALLA LINEA:", 0, "nan"}, {kRos, 0, "nan"},
        {"TRA L'INGRESSO E L'USCITA DELLA LINEA:", 0, "inf"}}},
      // exp(888) is beyond even double precision ...
      {"888 nepers", {"100000", "40", "1", "0.4", "1000", "1", "50", "30", "100"},
       {{"ALLA LINEA:", 0, "inf"}, {"EROGATA DAL GENERATORE:", 0, "inf"},
        {"ONDA DIRETTA:", 0, "inf"}, {kRos, 0, "nan"}, {"E L'USCITA DELLA LINEA:", 0, "inf"}}},
      // ... exp(178) is not, but Vdg is a single-precision field.
      {"178 nepers", {"100000", "40", "1", "0.4", "1000", "0.2", "50", "30", "100"},
       {{"ALLA LINEA:", 0, "inf"}, {"ONDA DIRETTA:", 0, "inf"}, {kRos, 0, "nan"}}},
      // A reactive load returns all the power it receives: Pdc - Prc = 0,
      // while the line takes some in and loses it all: an infinite loss.
      {"total reflection", {"10", "40", "1", "0.4", "1000", "2", "0", "100", "10"},
       {{"E L'USCITA DELLA LINEA:", 0, "inf"}, {kRos, 1, "inf"}}},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    SetUp();
    report(k.dati);
    for (const Atteso& a : k.attesi) {
      const std::string w = word(a.label, a.k);
      if (std::string(a.word) == "nan") {
        EXPECT_TRUE(w == "nan" || w == "-nan") << a.label << w;
      } else {
        EXPECT_EQ(w, a.word) << a.label;
      }
    }
    // The load end knows nothing of the line: Gamma = (-50 + 30j) / (150 + 30j)
    // gives a ratio of 2.231967 whatever happened at the input.
    if (std::string(k.dati.Rc) == "50") {
      EXPECT_NEAR(value(kRos, 1), 2.231967, 1e-4);
    }
  }
}

// Divisors that come out exactly zero without harm: a phasor on the
// imaginary axis is at +-90 degrees (90.05 with 3.14 for pi).
TEST_F(Report, ExactZeroDivisors) {
  const double novanta = M_PI / 2 * kGradi;
  // Rc = Ro: the reflection coefficient's first ratio is 1e-10 / 0, and the
  // reflected voltage's in-phase part Vc - Ro Vc / Rc is 0.
  Dati adattato = kEsempio;
  adattato.Rc = "100", adattato.Xc = "0";
  report(adattato);
  EXPECT_EQ(word("(0 <= R <= 1):"), "0.000000");
  EXPECT_NEAR(value("FASE DEL COEFFICIENTE DI RIFLESSIONE "), novanta, 1e-3);
  EXPECT_EQ(datilinea.risultati.onde.Vrcr, 0.0f);
  EXPECT_NEAR(value(kArgOnda, 1), novanta, 1e-3);
  EXPECT_EQ(out.find("nan"), std::string::npos);
  EXPECT_EQ(out.find("inf"), std::string::npos);

  // Rc^2 + Xc^2 = Ro Rc: Ic = 100 / (50 + 50j) = 1 - j, so Ro Icr = Vc and
  // the reflected wave has no in-phase part: V- = +50j, I- = -V- / Ro = -0.5j.
  SetUp();
  report({"10", "40", "1", "0.4", "1000", "2", "50", "50", "100"});
  EXPECT_EQ(datilinea.risultati.onde.Vrcr, 0.0f);
  EXPECT_EQ(datilinea.risultati.onde.Ircr, 0.0f);
  EXPECT_NEAR(value(kArgOnda, 1), novanta, 1e-3);
  EXPECT_NEAR(value(kArgOnda, 3), -novanta, 1e-3);

  // A line of no length: the generator sees the load's waves unchanged.
  SetUp();
  Dati corta = kEsempio;
  corta.lunghezza = "0";
  report(corta);
  EXPECT_EQ(datilinea.risultati.onde.Vdg, datilinea.risultati.onde.Vdc);
  EXPECT_EQ(word("TRA L'INGRESSO E L'USCITA DELLA LINEA:"), "0.000000");
  EXPECT_EQ(out.find("nan"), std::string::npos);
}

// A value stored in a field rounds to nearest; past the largest float the
// rounding goes to infinity from the halfway point 2^128 - 2^103 on, and a
// NaN keeps its sign (printed "-nan" or "nan").
TEST(Reale, StoresLikeTheHardwareWithoutOverflow) {
  const float inf = std::numeric_limits<float>::infinity();
  const float max = std::numeric_limits<float>::max();
  struct Caso { double v; float want; };
  const Caso casi[] = {
      {0.1, 0.1f},           {-1e-50, -0.0f},       {0x1.fffffep127, max},
      {0x1.fffffefp127, max}, {0x1.ffffffp127, inf}, {-0x1.ffffffp127, -inf},
      {1e39, inf},           {-1e300, -inf},        {std::numeric_limits<double>::infinity(), inf},
  };
  for (const Caso& k : casi) {
    const float got = reale(k.v);
    EXPECT_EQ(got, k.want) << k.v;
    EXPECT_EQ(std::signbit(got), std::signbit(k.want)) << k.v;
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(reale(nan)) && !std::signbit(reale(nan)));
  EXPECT_TRUE(std::isnan(reale(-nan)) && std::signbit(reale(-nan)));
}

}  // namespace
